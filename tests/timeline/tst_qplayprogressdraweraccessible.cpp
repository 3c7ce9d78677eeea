// The offscreen platform has no accessibility bridge: interfaces are queried
// directly and events are caught with an installed update handler.
#include <AccessibleEvents.h>
#include "TimelineFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPushButton>

using KWC::QPlayProgressBar;
using KWC::QPlayProgressDrawer;
using namespace KwcTimelineTest;

// A host's own subclass is a timeline too.
class HostTimeline : public QPlayProgressDrawer
{
    Q_OBJECT
};

class tst_QPlayProgressDrawerAccessible : public QObject
{
    Q_OBJECT

private slots:
    void shouldBeASliderOverTheSecondsOfTheDay();
    void shouldStepAsTheArrowKeysDo();
    void shouldBeNamedAfterTheShownChannel();
    void shouldSayThePlayTimeAsAClock_data();
    void shouldSayThePlayTimeAsAClock();
    void shouldReportEveryPlayTimeChange_data();
    void shouldReportEveryPlayTimeChange();
    void shouldSeekWhenAScreenReaderSetsTheValue();
};

void tst_QPlayProgressDrawerAccessible::shouldBeASliderOverTheSecondsOfTheDay()
{
    Host host;
    host.setPlayTime(43200);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(host.drawer);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Slider);
    QCOMPARE(iface->object(), host.drawer);
    QAccessibleValueInterface* value = iface->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 86399);
    QCOMPARE(value->currentValue().toInt(), 43200);
    QVERIFY(iface->state().focusable);

    HostTimeline own;
    QAccessibleInterface* ownIface = QAccessible::queryAccessibleInterface(&own);
    QVERIFY(ownIface);
    QCOMPARE(ownIface->role(), QAccessible::Slider);
}

void tst_QPlayProgressDrawerAccessible::shouldStepAsTheArrowKeysDo()
{
    Host host;
    host.setPlayTime(43200);
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(host.drawer)->valueInterface();
    QCOMPARE(value->minimumStepSize().toInt(), 90);

    QVERIFY(host.show());
    host.drawer->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(host.drawer, Qt::Key_Plus, Qt::ShiftModifier);
    // 85500 seconds on 960 columns.
    QCOMPARE(value->minimumStepSize().toInt(), 89);
    QTest::keyClick(host.drawer, Qt::Key_Right);
    QCOMPARE(host.drawer->GetCurPlayTime(), 43289u);
}

void tst_QPlayProgressDrawerAccessible::shouldBeNamedAfterTheShownChannel()
{
    Host host;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(host.drawer);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Timeline"));

    host.bar.SetChannelInfoState(true);
    host.bar.SetChannelInfoPos(0, 8);
    host.bar.SetChannelText(QStringLiteral("Channel 07 - Yard"));
    // Not shown until the timeline is drawn anew.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Timeline"));
    host.bar.PaintDrawer();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Channel 07 - Yard"));

    host.drawer->setAccessibleName(QStringLiteral("Yard, today"));
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Yard, today"));
    host.drawer->setAccessibleName(QString());

    // Closing the video takes the channel button away.
    host.bar.CloseVideo();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Timeline"));
}

void tst_QPlayProgressDrawerAccessible::shouldSayThePlayTimeAsAClock_data()
{
    QTest::addColumn<unsigned int>("playTime");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("none yet") << kNoTime << QVariant() << QString();
    QTest::newRow("midnight") << 0u << QVariant(0) << QStringLiteral("00:00:00");
    QTest::newRow("one hour, two minutes, three seconds") << 3723u << QVariant(3723) << QStringLiteral("01:02:03");
    QTest::newRow("afternoon") << 50400u << QVariant(50400) << QStringLiteral("14:00:00");
    QTest::newRow("the last second") << 86399u << QVariant(86399) << QStringLiteral("23:59:59");
}

void tst_QPlayProgressDrawerAccessible::shouldSayThePlayTimeAsAClock()
{
    QFETCH(unsigned int, playTime);
    QFETCH(QVariant, value);
    QFETCH(QString, text);

    Host host;
    host.setPlayTime(playTime);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(host.drawer);
    QCOMPARE(iface->valueInterface()->currentValue(), value);
    QCOMPARE(iface->text(QAccessible::Value), text);
}

void tst_QPlayProgressDrawerAccessible::shouldReportEveryPlayTimeChange_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QVector<QVariant>>("values");

    QTest::newRow("set by the host") << "set" << QVector<QVariant>{QVariant(43200)};
    QTest::newRow("set again to the same time") << "set twice" << QVector<QVariant>{QVariant(43200)};
    QTest::newRow("closed") << "close" << QVector<QVariant>{QVariant(43200), QVariant(0)};
    QTest::newRow("arrow key") << "key" << QVector<QVariant>{QVariant(43200), QVariant(43290)};
    QTest::newRow("key held at the window's end") << "end twice"
                                                  << QVector<QVariant>{QVariant(43200), QVariant(86399)};
    QTest::newRow("double-click") << "double-click" << QVector<QVariant>{QVariant(43200), QVariant(21600)};
    // 490 is the thumb at 43200; each move inside the area reports.
    QTest::newRow("drag") << "drag"
                          << QVector<QVariant>{QVariant(43200), QVariant(21600), QVariant(64800)};
}

void tst_QPlayProgressDrawerAccessible::shouldReportEveryPlayTimeChange()
{
    QFETCH(QString, action);
    QFETCH(QVector<QVariant>, values);

    Host host;
    QVERIFY(host.show());
    host.drawer->setFocus(Qt::OtherFocusReason);
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility cannot be turned on without Qt's private GUI headers");
    KwcTest::AccessibleEvents events;

    host.setPlayTime(43200);
    if (action == QLatin1String("set twice")) {
        host.setPlayTime(43200);
    } else if (action == QLatin1String("close")) {
        host.bar.CloseVideo();
    } else if (action == QLatin1String("key")) {
        QTest::keyClick(host.drawer, Qt::Key_Right);
    } else if (action == QLatin1String("end twice")) {
        QTest::keyClick(host.drawer, Qt::Key_End);
        QTest::keyClick(host.drawer, Qt::Key_End);
    } else if (action == QLatin1String("double-click")) {
        QTest::mouseDClick(host.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(250, kRow));
    } else if (action == QLatin1String("drag")) {
        sendMouse(host.drawer, QEvent::MouseButtonPress, QPoint(492, kRow));
        sendMouse(host.drawer, QEvent::MouseMove, QPoint(250, kRow));
        // Outside the area: the time stays, nothing to report.
        sendMouse(host.drawer, QEvent::MouseMove, QPoint(600, 50));
        sendMouse(host.drawer, QEvent::MouseMove, QPoint(730, kRow));
        sendMouse(host.drawer, QEvent::MouseButtonRelease, QPoint(730, kRow));
    }

    QCOMPARE(events.valueChanges(host.drawer), values);
}

void tst_QPlayProgressDrawerAccessible::shouldSeekWhenAScreenReaderSetsTheValue()
{
    Host host;
    host.setPlayTime(43200);
    QSignalSpy seeked(host.drawer, &QPlayProgressDrawer::doubleclickedSignal);
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(host.drawer)->valueInterface();

    value->setCurrentValue(QVariant(21600));
    QCOMPARE(host.drawer->GetCurPlayTime(), 21600u);
    QCOMPARE(seeked.count(), 1);
    QVERIFY(host.drawer->GetPlayVideoState());
    QVERIFY(host.thumbAt(kLeft + 240));

    // Held to the day; a value that is no number is no seek.
    value->setCurrentValue(QVariant(90000));
    QCOMPARE(host.drawer->GetCurPlayTime(), 86399u);
    value->setCurrentValue(QVariant(QStringLiteral("noon")));
    QCOMPARE(host.drawer->GetCurPlayTime(), 86399u);
    QCOMPARE(seeked.count(), 2);
}

KWC_TEST_MAIN(tst_QPlayProgressDrawerAccessible)

#include "tst_qplayprogressdraweraccessible.moc"
