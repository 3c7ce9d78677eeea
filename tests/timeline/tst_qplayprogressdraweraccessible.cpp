// The offscreen platform has no accessibility bridge: interfaces are queried
// directly and events are caught with an installed update handler.
#include <AccessibleEvents.h>
#include "TimelineFixture.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QPushButton>
#include <QSignalSpy>

#include <limits>

using KWC::QPlayProgressBar;
using KWC::QPlayProgressDrawer;
using namespace KwcTimelineTest;

// A host's own subclass is a timeline too.
class HostTimeline : public QPlayProgressDrawer
{
    Q_OBJECT
};

// QtTest runs the private slots in the order they are declared and feeds a slot from its `_data`
// partner, so a row added there becomes a run of its own. The tests ask for the drawer's interface
// directly and compare it with what the drawer itself reports. Those that record events skip
// themselves where accessibility cannot be turned on.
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
    void shouldHoldAScreenReadersValueToTheDayAsANumber_data();
    void shouldHoldAScreenReadersValueToTheDayAsANumber();
    void shouldNotReadATimelineAsOneWhileItDies();
    void shouldDescribeTheShownWindow();
    void shouldAnnounceOnlyRealChangesOfTheShownWindow();
    void shouldKeepNamelessButtonsOutOfTheTabChain();
};

namespace {

// A client that reads what it can of every interface it is handed.
void readEveryValidInterface(QAccessibleEvent* event)
{
    // Qt looks the interface up when asked, so the answer may be null for an object without one,
    // and may be invalid for an object that is being destroyed.
    QAccessibleInterface* iface = event->accessibleInterface();
    // Reading on past this guard would dereference null or ask a half-destroyed widget for its
    // text.
    if (!iface || !iface->isValid())
        return;
    (void)iface->text(QAccessible::Name);
    (void)iface->text(QAccessible::Description);
    // Only widgets with a value, such as the slider, have this part; for a plain button the
    // pointer is null. The results are thrown away, because the reading itself is what the test
    // exercises.
    if (QAccessibleValueInterface* value = iface->valueInterface())
        (void)value->currentValue();
}

} // namespace

void tst_QPlayProgressDrawerAccessible::shouldBeASliderOverTheSecondsOfTheDay()
{
    // The limits are the first and last second of the day, 0 and 86399. The end of the shown
    // window, 86400, is not a play time, so it must not appear as the maximum.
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

    // HostTimeline has a meta-object of its own and so a different class name. Qt offers the
    // interface factories the class name and then those of the base classes, so the subclass must
    // still be recognised as a timeline and not as a plain dialog.
    HostTimeline own;
    QAccessibleInterface* ownIface = QAccessible::queryAccessibleInterface(&own);
    QVERIFY(ownIface);
    QCOMPARE(ownIface->role(), QAccessible::Slider);
}

void tst_QPlayProgressDrawerAccessible::shouldStepAsTheArrowKeysDo()
{
    Host host;
    host.setPlayTime(43200);
    // The pointer is fetched once and used again after the zoom, so the interface has to work the
    // step out at each call. A step stored when the interface was made would still read 90 below.
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(host.drawer)->valueInterface();
    // One step is one column of the picture: 86400 seconds on 960 columns is 90 seconds.
    QCOMPARE(value->minimumStepSize().toInt(), 90);

    QVERIFY(host.show());
    host.drawer->setFocus(Qt::OtherFocusReason);
    // One zoom step takes 900 seconds off the window, 86400 - 900 = 85500, and 85500 / 960 = 89.06
    // gives a whole step of 89.
    QTest::keyClick(host.drawer, Qt::Key_Plus, Qt::ShiftModifier);
    // 85500 seconds on 960 columns.
    QCOMPARE(value->minimumStepSize().toInt(), 89);
    // The key must move by the step the interface announces: 43200 + 89 = 43289.
    QTest::keyClick(host.drawer, Qt::Key_Right);
    QCOMPARE(host.drawer->GetCurPlayTime(), 43289u);
}

void tst_QPlayProgressDrawerAccessible::shouldBeNamedAfterTheShownChannel()
{
    Host host;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(host.drawer);
    // With neither a name from the host nor a shown channel, the fixed word is the fallback, so a
    // screen reader never meets an empty name.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Timeline"));

    host.bar.SetChannelInfoState(true);
    host.bar.SetChannelInfoPos(0, 8);
    host.bar.SetChannelText(QStringLiteral("Channel 07 - Yard"));
    // Not shown until the timeline is drawn anew.
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Timeline"));
    // Setting the text changes only the bar; this call brings it onto the drawer, and the name
    // follows what is on screen.
    host.bar.PaintDrawer();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Channel 07 - Yard"));

    // A name set by the host ranks above the channel's text. It is cleared again below because it
    // would otherwise also hide the fallback that is checked after the video is closed.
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
    // The column holds a QVariant because "no play time" is an invalid variant. A plain number
    // would leave no way to tell it from midnight, which is 0.
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("text");

    // Without a play time both the value and its text are empty; the row after it shows that 0 is
    // a real time and is spoken.
    QTest::newRow("none yet") << kNoTime << QVariant() << QString();
    QTest::newRow("midnight") << 0u << QVariant(0) << QStringLiteral("00:00:00");
    // 3723 is 1 x 3600 + 2 x 60 + 3, with different digits in each field, so swapped fields or
    // missing leading zeros would show.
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
    // The expected values are the complete list in order, starting with the 43200 that is set
    // before the action takes place.
    QTest::addColumn<QVector<QVariant>>("values");

    QTest::newRow("set by the host") << "set" << QVector<QVariant>{QVariant(43200)};
    // Setting the time it already has must add no second entry.
    QTest::newRow("set again to the same time") << "set twice" << QVector<QVariant>{QVariant(43200)};
    // Closing the video puts the play time back to 0, and that is reported like any other change.
    QTest::newRow("closed") << "close" << QVector<QVariant>{QVariant(43200), QVariant(0)};
    // The right arrow moves one column on the whole-day window: 43200 + 90 = 43290.
    QTest::newRow("arrow key") << "key" << QVector<QVariant>{QVariant(43200), QVariant(43290)};
    // End goes to 86399. The second press finds the time already there, so the list must not end
    // with 86399 twice.
    QTest::newRow("key held at the window's end") << "end twice"
                                                  << QVector<QVariant>{QVariant(43200), QVariant(86399)};
    // Widget x 250 is column 240 of a picture that starts at x 10, and 240 x 90 = 21600.
    QTest::newRow("double-click") << "double-click" << QVector<QVariant>{QVariant(43200), QVariant(21600)};
    // 490 is the thumb at 43200; each move inside the area reports.
    QTest::newRow("drag") << "drag"
                          << QVector<QVariant>{QVariant(43200), QVariant(21600), QVariant(64800)};
}

void tst_QPlayProgressDrawerAccessible::shouldReportEveryPlayTimeChange()
{
    QFETCH(QString, action);
    QFETCH(QVector<QVariant>, values);

    // The window is shown and focused before recording starts, which keeps the events of showing
    // and focusing out of the record.
    Host host;
    QVERIFY(host.show());
    host.drawer->setFocus(Qt::OtherFocusReason);
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility cannot be turned on without Qt's private GUI headers");
    KwcTest::AccessibleEvents events;

    // This must come after the recorder is made, because every expected list begins with this
    // value.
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
        // The press lands two pixels inside the thumb. It starts the drag but moves nothing, so
        // the first new value comes from the move to column 240.
        sendMouse(host.drawer, QEvent::MouseButtonPress, QPoint(492, kRow));
        sendMouse(host.drawer, QEvent::MouseMove, QPoint(250, kRow));
        // Outside the area: the time stays, nothing to report.
        sendMouse(host.drawer, QEvent::MouseMove, QPoint(600, 50));
        // Column 720 gives 720 x 90 = 64800, which also shows that the move outside the area did
        // not end the drag. The release at the same place adds no value.
        sendMouse(host.drawer, QEvent::MouseMove, QPoint(730, kRow));
        sendMouse(host.drawer, QEvent::MouseButtonRelease, QPoint(730, kRow));
    }

    // Comparing the whole list catches a repeated or extra report as well as a missing one.
    QCOMPARE(events.valueChanges(host.drawer), values);
}

void tst_QPlayProgressDrawerAccessible::shouldSeekWhenAScreenReaderSetsTheValue()
{
    Host host;
    host.setPlayTime(43200);
    // A value set through the interface is announced with the same signal as a double-click, so a
    // host needs no separate handling for screen readers.
    QSignalSpy seeked(host.drawer, &QPlayProgressDrawer::doubleclickedSignal);
    QAccessibleValueInterface* value = QAccessible::queryAccessibleInterface(host.drawer)->valueInterface();

    value->setCurrentValue(QVariant(21600));
    QCOMPARE(host.drawer->GetCurPlayTime(), 21600u);
    QCOMPARE(seeked.count(), 1);
    QVERIFY(host.drawer->GetPlayVideoState());
    // 21600 / 90 is column 240; the thumb must be redrawn there and not merely remembered.
    QVERIFY(host.thumbAt(kLeft + 240));

    // Held to the day; a value that is no number is no seek.
    value->setCurrentValue(QVariant(90000));
    QCOMPARE(host.drawer->GetCurPlayTime(), 86399u);
    value->setCurrentValue(QVariant(QStringLiteral("noon")));
    QCOMPARE(host.drawer->GetCurPlayTime(), 86399u);
    // Two signals for three calls: the value beyond the day still seeks, to 86399, while the text
    // "noon" does not.
    QCOMPARE(seeked.count(), 2);
}

void tst_QPlayProgressDrawerAccessible::shouldHoldAScreenReadersValueToTheDayAsANumber_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<unsigned int>("playTime"); // 43200, where it was, when nothing changes

    // This does not fit in an int or a 64-bit integer, so the limits must be applied to the number
    // as a double, before any conversion to a whole number.
    QTest::newRow("1e300") << QVariant(1e300) << 86399u;
    QTest::newRow("+inf") << QVariant(std::numeric_limits<double>::infinity()) << 86399u;
    // Taken as a signed 64-bit number this would be -1 and would end at 0 instead of at the last
    // second.
    QTest::newRow("ULLONG_MAX") << QVariant(std::numeric_limits<qulonglong>::max()) << 86399u;
    QTest::newRow("LLONG_MAX") << QVariant(std::numeric_limits<qlonglong>::max()) << 86399u;
    QTest::newRow("a day") << QVariant(86400) << 86399u;
    QTest::newRow("-1e300") << QVariant(-1e300) << 0u;
    QTest::newRow("-inf") << QVariant(-std::numeric_limits<double>::infinity()) << 0u;
    QTest::newRow("LLONG_MIN") << QVariant(std::numeric_limits<qlonglong>::min()) << 0u;
    QTest::newRow("-1") << QVariant(-1) << 0u;
    // 3600.6 goes to the nearest second, 3601; cutting off the fraction would give 3600.
    QTest::newRow("a fraction rounds") << QVariant(3600.6) << 3601u;
    QTest::newRow("a number as text") << QVariant(QStringLiteral("3600")) << 3600u;
    // NaN compares false with both limits, so clamping alone does not catch it. It has to be
    // refused like a value that is no number.
    QTest::newRow("NaN") << QVariant(std::numeric_limits<double>::quiet_NaN()) << 43200u;
    QTest::newRow("no number") << QVariant(QStringLiteral("noon")) << 43200u;
    QTest::newRow("no value") << QVariant() << 43200u;
}

void tst_QPlayProgressDrawerAccessible::shouldHoldAScreenReadersValueToTheDayAsANumber()
{
    QFETCH(QVariant, value);
    QFETCH(unsigned int, playTime);

    Host host;
    host.setPlayTime(43200);
    QSignalSpy seeked(host.drawer, &QPlayProgressDrawer::doubleclickedSignal);
    QAccessible::queryAccessibleInterface(host.drawer)->valueInterface()->setCurrentValue(value);
    QCOMPARE(host.drawer->GetCurPlayTime(), playTime);
    // The rows that expect 43200 are exactly those whose value is no number, so an unchanged time
    // also means no signal. A new row with a valid 43200 would break this shortcut.
    QCOMPARE(seeked.count(), playTime == 43200u ? 0 : 1);
}

// Qt 5 hands out the interface while ~QDialog hides the dying widget: read
// as a timeline then, it is a downcast of a QDialog (UBSan catches it).
void tst_QPlayProgressDrawerAccessible::shouldNotReadATimelineAsOneWhileItDies()
{
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility cannot be turned on without Qt's private GUI headers");
    // Turns accessibility on for the length of the test; without it the update handler would have
    // nothing to receive.
    KwcTest::AccessibleEvents events;
    // installUpdateHandler returns the handler it replaces, which is kept so that it can be put
    // back at the end.
    const QAccessible::UpdateHandler previous = QAccessible::installUpdateHandler(readEveryValidInterface);

    auto* bar = new QPlayProgressBar;
    configureHosted(*bar);
    // The channel button gives the drawer a child with an interface of its own, so the teardown
    // covers a child as well as the drawer.
    bar->SetChannelInfoState(true);
    bar->SetChannelInfoPos(0, 8);
    bar->PaintDrawer();
    bar->GetPlayProgressDrawer()->show();
    // The drawer must really be visible, because only a visible dialog is hidden by its
    // destructor, and it is the hiding that sends the event.
    QVERIFY(QTest::qWaitForWindowExposed(bar->GetPlayProgressDrawer()));
    // Asking once makes Qt create and cache the interface, so there is one to hand out during the
    // destruction.
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(bar->GetPlayProgressDrawer());
    QVERIFY(iface->isValid());
    // The deletion is the test: the handler reads whatever it is handed meanwhile. Nothing is
    // compared afterwards; a bad read shows as a crash or a sanitizer report.
    delete bar;

    QAccessible::installUpdateHandler(previous);
}

void tst_QPlayProgressDrawerAccessible::shouldDescribeTheShownWindow()
{
    Host host;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(host.drawer);
    // A screen reader's 0 would read as midnight.
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("No play time"));
    host.setPlayTime(43200);
    // The end of the window, 86400, is spoken as 24:00:00; wrapped to the day it would read
    // 00:00:00, the same as the start.
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Showing 00:00:00 to 24:00:00"));

    // 28364 is 7 x 3600 + 52 x 60 + 44, and the stop lies 21600 seconds, six hours, later. No
    // redraw follows, so the text is worked out from the current window whenever it is asked for.
    host.drawer->SetPlayProgressTimeStart(28364);
    host.drawer->SetPlayProgressTimeStop(49964);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Showing 07:52:44 to 13:52:44"));
    // Display times: the offset moves the clock the window reads.
    host.drawer->SetPlayProgressTimeOffset(3600);
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Showing 08:52:44 to 14:52:44"));

    // As with the name, a description set by the host replaces the generated one.
    host.drawer->setAccessibleDescription(QStringLiteral("Yard"));
    QCOMPARE(iface->text(QAccessible::Description), QStringLiteral("Yard"));
}

void tst_QPlayProgressDrawerAccessible::shouldAnnounceOnlyRealChangesOfTheShownWindow()
{
    Host host;
    QVERIFY(host.show());
    host.drawer->setFocus(Qt::OtherFocusReason);
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility cannot be turned on without Qt's private GUI headers");
    KwcTest::AccessibleEvents events;
    // The text is read when the list is built, not when the event came in. After several events
    // the entries therefore all show the present description, so the checks below rely on the
    // count and on the latest text only.
    auto descriptions = [&events, &host]() {
        QStringList list;
        for (const KwcTest::AccessibleEvents::Event& event : events.events(QAccessible::DescriptionChanged)) {
            if (event.object == host.drawer)
                list << QAccessible::queryAccessibleInterface(host.drawer)->text(QAccessible::Description);
        }
        return list;
    };

    host.setPlayTime(43200);
    // The first play time turns "No play time" into the window text, which makes one change.
    QCOMPARE(descriptions(), QStringList{QStringLiteral("Showing 00:00:00 to 24:00:00")});
    // Redraws and thumb moves that leave the window as it is say nothing.
    host.bar.PaintDrawer();
    // This moves the thumb by a column but leaves the window at the whole day.
    QTest::keyClick(host.drawer, Qt::Key_Right);
    QCOMPARE(descriptions().size(), 1);

    QTest::keyClick(host.drawer, Qt::Key_Plus);
    QCOMPARE(descriptions().size(), 2);
    // The middle column of the picture; a positive angle delta of 120 is one notch forward and
    // zooms in.
    const QPointF pos(kLeft + 480, kRow);
    QWheelEvent wheel(pos, QPointF(host.drawer->mapToGlobal(pos.toPoint())), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(host.drawer, &wheel);
    QCOMPARE(descriptions().size(), 3);
    // Zoomed out all the way, a further notch changes no window.
    host.drawer->SetPlayProgressTimeStart(0);
    host.drawer->SetPlayProgressTimeStop(86400);
    // Setting start and stop and drawing add one announcement together, not one for each setter.
    host.drawer->DrawProgressBar();
    QCOMPARE(descriptions().size(), 4);
    QCOMPARE(descriptions().last(), QStringLiteral("Showing 00:00:00 to 24:00:00"));
    // Closing leaves the play time at 0, which still counts as a time, and the window at the whole
    // day, so the description does not change.
    host.bar.CloseVideo();
    QCOMPARE(descriptions().size(), 4);
}

// Screen readers and the Tab key meet only children that do something and
// say what they are.
void tst_QPlayProgressDrawerAccessible::shouldKeepNamelessButtonsOutOfTheTabChain()
{
    Host host;
    // 25953 is 7 x 3600 + 12 x 60 + 33, the clock time by which the marker is found below.
    host.bar.GetTagTimeVec() = {25953, 43200};
    host.bar.SetChannelInfoState(true);
    host.bar.SetChannelInfoPos(0, 8);
    host.bar.SetChannelText(QStringLiteral("Channel 07"));
    host.bar.SetVideoTypeBtnState(true);
    host.bar.SetVideoTypeBtnPos(0, 8);
    host.bar.PaintDrawer();

    QPushButton* marker = nullptr;
    // Markers have no accessor, so the search leaves out the two known buttons and goes by the
    // accessible name.
    for (QPushButton* button : host.drawer->findChildren<QPushButton*>()) {
        if (button != host.drawer->GetChannelInfoBtn() && button != host.drawer->GetVideoTypeBtn()
            && button->accessibleName() == QStringLiteral("Tag at 07:12:33"))
            marker = button;
    }
    QVERIFY(marker);
    // The marker has a name for screen readers but is no Tab stop, otherwise many tags would put
    // as many stops into the chain.
    QCOMPARE(marker->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QAccessible::queryAccessibleInterface(host.drawer->GetChannelInfoBtn())->text(QAccessible::Name),
             QStringLiteral("Channel 07"));

    // The video-type button does nothing of itself: a Tab stop only while
    // a host listens to it, named after its tool tip.
    QPushButton* type = host.drawer->GetVideoTypeBtn();
    QCOMPARE(type->focusPolicy(), Qt::NoFocus);
    QCOMPARE(QAccessible::queryAccessibleInterface(type)->text(QAccessible::Name), QStringLiteral("Video types"));
    type->setToolTip(QStringLiteral("Motion, alarm"));
    QCOMPARE(QAccessible::queryAccessibleInterface(type)->text(QAccessible::Name), QStringLiteral("Motion, alarm"));
    QObject listener;
    // The policy must change as soon as the connection is made, with no event loop or redraw
    // between.
    QMetaObject::Connection connection = connect(type, &QPushButton::clicked, &listener, [] {});
    QCOMPARE(type->focusPolicy(), Qt::StrongFocus);
    disconnect(connection);
    QCOMPARE(type->focusPolicy(), Qt::NoFocus);
    // The text form of connect has to be noticed too. deleteLater serves only as a slot that any
    // QObject has; the button is never clicked, so the listener lives on.
    connect(type, SIGNAL(clicked()), &listener, SLOT(deleteLater()));
    QCOMPARE(type->focusPolicy(), Qt::StrongFocus);
    disconnect(type, SIGNAL(clicked()), &listener, SLOT(deleteLater()));
    // A policy and a name the host chose stand.
    type->setFocusPolicy(Qt::TabFocus);
    type->setAccessibleName(QStringLiteral("Types"));
    // Without the host's own choice this connection would turn the policy into StrongFocus and the
    // new tool tip would rename the button.
    connect(type, &QPushButton::clicked, &listener, [] {});
    type->setToolTip(QStringLiteral("Motion"));
    QCOMPARE(type->focusPolicy(), Qt::TabFocus);
    QCOMPARE(type->accessibleName(), QStringLiteral("Types"));

    // Nothing that Tab reaches inside the timeline is without a name.
    host.bar.SetChannelText(QString());
    host.bar.PaintDrawer();
    for (QPushButton* button : host.drawer->findChildren<QPushButton*>()) {
        // StrongFocus contains the TabFocus bit, so the mask finds both policies.
        if (button->focusPolicy() & Qt::TabFocus)
            QVERIFY(!QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name).isEmpty());
    }
}

KWC_TEST_MAIN(tst_QPlayProgressDrawerAccessible)

#include "tst_qplayprogressdraweraccessible.moc"
