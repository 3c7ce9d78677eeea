/*
 * Drives a timeline widget with synthetic key, mouse and wheel events and checks its focus frame,
 * seeking by key, zooming by key and which keys it leaves to the window around it. Most tests
 * build a Host, whose line edit holds the focus the drawer is to take over, while three set up a
 * bar and its drawer themselves to control buttons or parentage. Seeks are observed through
 * doubleclickedSignal and zooms through wheelSignal plus a listener. Painting is checked by
 * comparing grabbed pictures pixel by pixel, so focus must be in the same state for both pictures
 * of a pair.
 */
#include "TimelineFixture.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWheelEvent>

using KWC::QPlayProgressBar;
using KWC::QPlayProgressDrawer;
using namespace KwcTimelineTest;

// Needed before these types can be used in addColumn and QFETCH, which carry cell values through
// Qt's meta-type system.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The picture with nothing over it, as the widget paints it.
QImage grabbed(QWidget* widget)
{
    // Both sides of a comparison go through one fixed format, so a difference in the result means
    // different pixels and not a different storage format.
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// What the style draws as the focus frame of the progress area of a focused
// widget, painted the way the widget paints it: over its unfocused look.
QImage withStyleFocusFrame(QPixmap pixmap, QWidget* widget, const QRect& area, const QColor& background)
{
    {
        // The inner block ends the painter before the pixmap is converted. The pixmap came in by
        // value, so the caller's unfocused picture stays as it was.
        QPainter painter(&pixmap);
        QStyleOptionFocusRect option;
        option.initFrom(widget);
        option.rect = area;
        // These two states stand for focus that arrived by keyboard, whatever initFrom() took from
        // the widget. The expected frame therefore doesn't depend on the widget's focus at this
        // moment.
        option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
        option.backgroundColor = background;
        widget->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, widget);
    }
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Leaves out the kLeft columns at the left and the kTitle rows at the bottom.
const QRect kProgressArea(kLeft, 0, kWidth, kHeight - kTitle);

// A listener as hosts write one.
class WheelListener : public QObject
{
    Q_OBJECT

public:
    int nCalls = 0;

public slots:
    // Counts calls only. The zoom test compares the count with the number of keys pressed.
    void DealWithWheelEvent(QPlayProgressDrawer*) { ++nCalls; }
};

// A host window that records the keys handed on to it.
class KeyRecorder : public QWidget
{
public:
    // In order of arrival, so a test can check the sequence as well as the set.
    QVector<int> keys;

protected:
    // Qt passes a key event on to the parent widget when the child ignores it, so a key lands here
    // only if the focused child declined it. The base class isn't called, which ends the event's
    // journey here.
    void keyPressEvent(QKeyEvent* event) override { keys << event->key(); }
};

} // namespace

// Qt Test runs the private slots as tests and takes the rows for a slot from the one of the same
// name ending in _data.
class tst_QPlayProgressDrawerKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void shouldTakeFocusByTabAndByClick();
    void shouldFrameTheProgressAreaOnlyForKeyboardFocus();
    void shouldKeepChildButtonsFromTakingEnter();

    void shouldMoveThePlayTimeByKey_data();
    void shouldMoveThePlayTimeByKey();
    void shouldSeekOncePerPressEvenAtTheWindowEdge();
    void shouldLeaveThePlayTimeAloneWithoutOne();

    void shouldZoomAsOneWheelNotchAtTheThumb_data();
    void shouldZoomAsOneWheelNotchAtTheThumb();

    void shouldHandEscapeToTheHostWhileEmbedded();
    void shouldCloseOnEscapeAsItsOwnDialog();
};

void tst_QPlayProgressDrawerKeyboard::shouldTakeFocusByTabAndByClick()
{
    Host host;
    // Noon, column 480 of 960 when the whole day is shown, so the click at x 200 further down is
    // well clear of the thumb.
    host.setPlayTime(43200);
    QVERIFY(host.show());
    host.edit->setFocus(Qt::OtherFocusReason);
    QCOMPARE(host.drawer->focusPolicy(), Qt::StrongFocus);

    QTest::keyClick(host.edit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), host.drawer);

    host.edit->setFocus(Qt::OtherFocusReason);
    // Away from the thumb and from the mouse area: a click anywhere focuses.
    QTest::mouseClick(host.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(200, 50));
    QCOMPARE(QApplication::focusWidget(), host.drawer);
    // The click that gave focus must not seek as well.
    QCOMPARE(host.drawer->GetCurPlayTime(), 43200u);
}

void tst_QPlayProgressDrawerKeyboard::shouldFrameTheProgressAreaOnlyForKeyboardFocus()
{
    Host host;
    host.setPlayTime(43200);
    QVERIFY(host.show());
    host.edit->setFocus(Qt::OtherFocusReason);
    // Taken while the line edit has the focus. It serves both as the reference without a frame and
    // as the base onto which the expected frame is painted.
    const QPixmap unfocusedPixmap = host.drawer->grab();
    const QImage unfocused = unfocusedPixmap.toImage().convertToFormat(QImage::Format_ARGB32);

    QTest::keyClick(host.edit, Qt::Key_Tab);
    QVERIFY(host.drawer->hasFocus());
    const QImage framed = grabbed(host.drawer);
    QCOMPARE(framed, withStyleFocusFrame(unfocusedPixmap, host.drawer, kProgressArea, kProgressBack));
    // Guards the comparison above: with a style that draws nothing for the frame, the two pictures
    // would match without proving anything.
    QVERIFY(framed != unfocused);
    // Nothing of it outside the progress area.
    const QImage outside = unfocused.copy(0, kHeight - kTitle, unfocused.width(), kTitle);
    QCOMPARE(framed.copy(0, kHeight - kTitle, framed.width(), kTitle), outside);

    // A redraw while framed leaves no frame in the picture itself.
    host.drawer->DrawThumb();
    // With the focus gone the frame is no longer painted over the picture, so anything still
    // visible would have been drawn into the picture by DrawThumb().
    host.edit->setFocus(Qt::OtherFocusReason);
    QCOMPARE(grabbed(host.drawer), unfocused);

    QTest::mouseClick(host.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(200, 50));
    QVERIFY(host.drawer->hasFocus());
    // The drawer does have the focus here, but it came from the mouse, so the picture must equal
    // the unfocused one.
    QCOMPARE(grabbed(host.drawer), unfocused);

    // Back by Shift+Tab from the line edit, which is last in the chain too.
    host.edit->setFocus(Qt::OtherFocusReason);
    // Qt reports Shift+Tab as Key_Backtab with the Shift modifier still set, not as Key_Tab.
    QTest::keyClick(host.edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QVERIFY(host.drawer->hasFocus());
    QCOMPARE(grabbed(host.drawer), framed);
}

// Every child button of a timeline is a QPushButton in a QDialog, which would
// make it auto-default: Enter would click it whenever it had focus.
void tst_QPlayProgressDrawerKeyboard::shouldKeepChildButtonsFromTakingEnter()
{
    QPlayProgressBar bar;
    // The left margin is 150 here, which is why the drawer is made 150 + kWidth wide below.
    configureHosted(bar, 150);
    bar.SetChannelInfoState(true);
    bar.SetChannelInfoPos(0, 100);
    bar.SetChannelText(QStringLiteral("Channel 01"));
    bar.SetVideoTypeBtnState(true);
    bar.SetVideoTypeBtnPos(110, 30);
    // The getter hands out a reference, so this assignment changes the bar's own list. It comes
    // before PaintDrawer() so that the two tags are there when the buttons are made.
    bar.GetTagTimeVec() = {21600, 43200};
    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->resize(150 + kWidth, kHeight);
    bar.PaintDrawer();
    drawer->show();
    QVERIFY(QTest::qWaitForWindowActive(drawer));

    const auto buttons = drawer->findChildren<QPushButton*>();
    // The channel info button, the video type button and one for each of the two tags. The exact
    // count keeps the loop below from passing on an empty list.
    QCOMPARE(buttons.size(), 4);
    // Held by pointer because a QSignalSpy can't be copied into a list.
    QList<QSignalSpy*> spies;
    for (QPushButton* button : buttons) {
        QVERIFY(!button->autoDefault());
        // A dialog's default button would be clicked by Enter even with the focus elsewhere, so
        // both properties have to be off.
        QVERIFY(!button->isDefault());
        spies << new QSignalSpy(button, &QPushButton::clicked);
    }
    QSignalSpy rejected(drawer, &QDialog::rejected);
    QSignalSpy accepted(drawer, &QDialog::accepted);

    drawer->GetChannelInfoBtn()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(drawer->GetChannelInfoBtn(), Qt::Key_Return);
    QTest::keyClick(drawer->GetChannelInfoBtn(), Qt::Key_Enter, Qt::KeypadModifier);
    // The second round sends Enter to the drawer itself, where QDialog would look for a default
    // button to click.
    drawer->setFocus(Qt::TabFocusReason);
    QTest::keyClick(drawer, Qt::Key_Return);
    QTest::keyClick(drawer, Qt::Key_Space);

    for (QSignalSpy* spy : qAsConst(spies))
        QCOMPARE(spy->count(), 0);
    // Neither signal may fire, as either would mean that a key had ended the dialog.
    QCOMPARE(accepted.count() + rejected.count(), 0);
    QVERIFY(drawer->isVisible());
    qDeleteAll(spies);

    // Buttons made anew while the timeline is on screen are no different; a
    // button of the host's own stays as Qt makes it.
    auto* hostButton = new QPushButton(QStringLiteral("OK"), drawer);
    // A child added to a parent that is already visible stays hidden until it is shown.
    hostButton->show();
    bar.PaintDrawer();
    const auto redrawn = drawer->findChildren<QPushButton*>();
    // The same four plus the host's one: the repaint leaves no old buttons behind next to the new
    // ones.
    QCOMPARE(redrawn.size(), 5);
    for (QPushButton* button : redrawn)
        QCOMPARE(button->autoDefault(), button == hostButton);
}

// The expected time follows from taking the offset off the start time, stepping, holding the
// result inside the window, then adding the offset again and wrapping at 86400. A column is worth
// (stop - start) / 960 seconds, but a step is at least one second.
void tst_QPlayProgressDrawerKeyboard::shouldMoveThePlayTimeByKey_data()
{
    QTest::addColumn<int>("start");      // visible window, scale time
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("offset");
    // Clock time, as is "to", while start and stop are scale time. The two differ by the offset.
    QTest::addColumn<unsigned int>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<unsigned int>("to");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // The whole day on 960 columns: 90 seconds a column.
    QTest::newRow("right: one column") << 0 << 86400 << 0 << 43200u << Qt::Key_Right << none << 43290u;
    QTest::newRow("left: one column") << 0 << 86400 << 0 << 43200u << Qt::Key_Left << none << 43110u;
    QTest::newRow("keypad right") << 0 << 86400 << 0 << 43200u << Qt::Key_Right
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier) << 43290u;
    // A tenth of the visible window: 86400 / 10 = 8640, and 43200 + 8640 = 51840.
    QTest::newRow("shift+right: a tenth") << 0 << 86400 << 0 << 43200u << Qt::Key_Right << shift << 51840u;
    QTest::newRow("shift+left: a tenth") << 0 << 86400 << 0 << 43200u << Qt::Key_Left << shift << 34560u;
    QTest::newRow("page up: an hour later") << 0 << 86400 << 0 << 43200u << Qt::Key_PageUp << none << 46800u;
    QTest::newRow("page down: an hour earlier") << 0 << 86400 << 0 << 43200u << Qt::Key_PageDown << none << 39600u;
    QTest::newRow("home") << 0 << 86400 << 0 << 43200u << Qt::Key_Home << none << 0u;
    // The window stops at 86400, which is already the next midnight, so the last time that can be
    // reached is 86399.
    QTest::newRow("end: the day's last second") << 0 << 86400 << 0 << 43200u << Qt::Key_End << none << 86399u;
    // 30 - 90 would be negative, so the step stops at 0 and doesn't wrap to the evening before.
    QTest::newRow("left at midnight stays") << 0 << 86400 << 0 << 30u << Qt::Key_Left << none << 0u;
    QTest::newRow("page up near the end") << 0 << 86400 << 0 << 84000u << Qt::Key_PageUp << none << 86399u;
    // 85500 seconds on 960 columns: 89.06 a column.
    QTest::newRow("right, one level in") << 450 << 85950 << 0 << 43200u << Qt::Key_Right << none << 43289u;
    // Fifteen minutes: under a second a column, so one second.
    QTest::newRow("right, narrowest level") << 36000 << 36900 << 0 << 36450u << Qt::Key_Right << none << 36451u;
    // The window is 900 seconds long, so a tenth is 90: 36450 - 90 = 36360.
    QTest::newRow("shift+left, narrowest level") << 36000 << 36900 << 0 << 36450u << Qt::Key_Left << shift << 36360u;
    // 36450 + 3600 = 40050 lies past the window, so the result is its end, 36900. Unlike at the
    // day's end, the stop value itself can be reached here.
    QTest::newRow("page up held in the window") << 36000 << 36900 << 0 << 36450u << Qt::Key_PageUp << none << 36900u;
    QTest::newRow("page down held in the window") << 36000 << 36900 << 0 << 36450u << Qt::Key_PageDown << none << 36000u;
    QTest::newRow("home of a window") << 36000 << 36900 << 0 << 36450u << Qt::Key_Home << none << 36000u;
    QTest::newRow("end of a window") << 36000 << 36900 << 0 << 36450u << Qt::Key_End << none << 36900u;
    // One step from 100 is still far before the window, so the result is held at its start, 36000.
    QTest::newRow("a time before the window comes in") << 36000 << 36900 << 0 << 100u << Qt::Key_Right << none << 36000u;
    // The offset shifts the clock: scale 0 shows 01:00:00.
    QTest::newRow("home with an offset") << 0 << 86400 << 3600 << 43200u << Qt::Key_Home << none << 3600u;
    // Scale time 86399 plus 3600 is 89999, which wraps to 3599.
    QTest::newRow("end with an offset") << 0 << 86400 << 3600 << 43200u << Qt::Key_End << none << 3599u;
    // 86370 is 82770 on the scale. One column more makes 82860, and adding 3600 gives 86460, which
    // wraps to 60. The limit applies to scale time, so clock midnight doesn't stop the step.
    QTest::newRow("right over midnight with an offset") << 0 << 86400 << 3600 << 86370u << Qt::Key_Right << none << 60u;
}

void tst_QPlayProgressDrawerKeyboard::shouldMoveThePlayTimeByKey()
{
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(int, offset);
    QFETCH(unsigned int, from);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(unsigned int, to);

    Host host;
    host.drawer->SetPlayProgressTimeStart(start);
    host.drawer->SetPlayProgressTimeStop(stop);
    host.drawer->SetPlayProgressTimeOffset(offset);
    host.setPlayTime(from);
    QVERIFY(host.show());
    // Focused without the frame, whose tint would hide the thumb's colour.
    host.drawer->setFocus(Qt::OtherFocusReason);
    QSignalSpy seeked(host.drawer, &QPlayProgressDrawer::doubleclickedSignal);
    // Filled in while the signal is being emitted, which shows that the new play time is already
    // set when a host's slot reads it. The spy alone would only give the count.
    unsigned int nSignalledTime = 0;
    connect(host.drawer, &QPlayProgressDrawer::doubleclickedSignal, this,
            [&](QPlayProgressDrawer* drawer) { nSignalledTime = drawer->GetCurPlayTime(); });

    QTest::keyClick(host.drawer, key, modifiers);

    QCOMPARE(host.drawer->GetCurPlayTime(), to);
    QCOMPARE(seeked.count(), 1);
    QCOMPARE(nSignalledTime, to);
    QVERIFY(host.drawer->GetPlayVideoState());
    // A key moves the thumb inside the window and never scrolls or zooms the window itself.
    QCOMPARE(host.drawer->GetPlayProgressTimeStart(), start);
    QCOMPARE(host.drawer->GetPlayProgressTimeStop(), stop);
    const int x = host.thumbX();
    QVERIFY(x >= kLeft && x <= kLeft + kWidth);
    // A time at the window's end falls on column 960, one past the last column of the area: 36900
    // in [36000, 36900] gives x = kLeft + 960. There is no thumb colour to look for there.
    if (x < kLeft + kWidth)
        QVERIFY(host.thumbAt(x));
}

void tst_QPlayProgressDrawerKeyboard::shouldSeekOncePerPressEvenAtTheWindowEdge()
{
    Host host;
    // Already the last second of the day, so neither End nor Right can change the time. Both still
    // have to signal a seek.
    host.setPlayTime(86399);
    QVERIFY(host.show());
    host.drawer->setFocus(Qt::TabFocusReason);
    QSignalSpy seeked(host.drawer, &QPlayProgressDrawer::doubleclickedSignal);

    QTest::keyClick(host.drawer, Qt::Key_End);
    QTest::keyClick(host.drawer, Qt::Key_Right);
    QCOMPARE(seeked.count(), 2);
    QCOMPARE(host.drawer->GetCurPlayTime(), 86399u);

    // Ctrl and Alt belong to the host's shortcuts.
    QTest::keyClick(host.drawer, Qt::Key_Left, Qt::ControlModifier);
    QTest::keyClick(host.drawer, Qt::Key_Home, Qt::AltModifier);
    QCOMPARE(seeked.count(), 2);
    QCOMPARE(host.drawer->GetCurPlayTime(), 86399u);
}

void tst_QPlayProgressDrawerKeyboard::shouldLeaveThePlayTimeAloneWithoutOne()
{
    Host host;
    QVERIFY(host.show());
    host.drawer->setFocus(Qt::TabFocusReason);
    // Taken with the keyboard focus already set, so the frame is in this picture and in the one
    // compared at the end.
    const QImage before = grabbed(host.drawer);
    QSignalSpy seeked(host.drawer, &QPlayProgressDrawer::doubleclickedSignal);

    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End})
        QTest::keyClick(host.drawer, key);

    QCOMPARE(seeked.count(), 0);
    QCOMPARE(host.drawer->GetCurPlayTime(), kNoTime);
    QVERIFY(!host.drawer->GetPlayVideoState());
    QCOMPARE(grabbed(host.drawer), before);
}

// With the whole day visible the thumb is at x = 10 + time / 90, so 21600 gives 250 and 64800
// gives 730. The entries of keys, wheelX and deltas belong together by index.
void tst_QPlayProgressDrawerKeyboard::shouldZoomAsOneWheelNotchAtTheThumb_data()
{
    QTest::addColumn<int>("notchesAtTheEnd");     // zoom both in at x 970 first
    QTest::addColumn<unsigned int>("playTime");
    QTest::addColumn<QVector<int>>("keys");       // pressed in turn
    QTest::addColumn<QVector<int>>("wheelX");     // where the matching notches fall
    QTest::addColumn<QVector<int>>("deltas");

    QTest::newRow("+ at the thumb") << 0 << 21600u << QVector<int>{Qt::Key_Plus} << QVector<int>{250}
                                    << QVector<int>{120};
    QTest::newRow("= at the thumb") << 0 << 64800u << QVector<int>{Qt::Key_Equal} << QVector<int>{730}
                                    << QVector<int>{120};
    QTest::newRow("+ without play time: the middle") << 0 << kNoTime << QVector<int>{Qt::Key_Plus}
                                                     << QVector<int>{490} << QVector<int>{120};
    // [225, 85725] keeps 21600 on column 240.
    QTest::newRow("+ then -") << 0 << 21600u << QVector<int>{Qt::Key_Plus, Qt::Key_Minus}
                              << QVector<int>{250, 250} << QVector<int>{120, -120};
    // The window is already the whole day and can't grow, yet the step still has to give its
    // wheelSignal and listener call.
    QTest::newRow("- at the widest level") << 0 << 43200u << QVector<int>{Qt::Key_Minus}
                                           << QVector<int>{490} << QVector<int>{-120};
    // [81000, 86400] does not show 100 s: a wheel there would do nothing.
    QTest::newRow("thumb out of view: the middle") << 90 << 100u << QVector<int>{Qt::Key_Plus, Qt::Key_Minus}
                                                   << QVector<int>{490, 490} << QVector<int>{120, -120};
}

// A second timeline takes the wheel notches; both must end alike, each with
// one wheelSignal and one listener call per step.
void tst_QPlayProgressDrawerKeyboard::shouldZoomAsOneWheelNotchAtTheThumb()
{
    QFETCH(int, notchesAtTheEnd);
    QFETCH(unsigned int, playTime);
    QFETCH(QVector<int>, keys);
    QFETCH(QVector<int>, wheelX);
    QFETCH(QVector<int>, deltas);

    Host keyed;
    Host wheeled;
    // Both timelines reach the starting window by the same wheel events. A notch takes 900 seconds
    // off the window, so 90 notches at the right end turn [0, 86400] into [81000, 86400].
    for (Host* host : {&keyed, &wheeled}) {
        for (int i = 0; i < notchesAtTheEnd; ++i) {
            const QPointF end(kLeft + kWidth, kRow);
            QWheelEvent wheel(end, end, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // sendEvent() delivers at once and doesn't take ownership, so the event can live on
            // the stack. It also reaches the wheeled timeline, which is never shown.
            QApplication::sendEvent(host->drawer, &wheel);
        }
        host->setPlayTime(playTime);
    }
    QVERIFY(keyed.show());
    keyed.drawer->setFocus(Qt::TabFocusReason);
    WheelListener keyListener;
    WheelListener wheelListener;
    // Listeners and spies are attached after the preparing notches, so their counts cover the key
    // steps alone.
    keyed.bar.SetPlayProgressListener(&keyListener);
    wheeled.bar.SetPlayProgressListener(&wheelListener);
    QSignalSpy keyZooms(keyed.drawer, &QPlayProgressDrawer::wheelSignal);
    QSignalSpy seeked(keyed.drawer, &QPlayProgressDrawer::doubleclickedSignal);

    for (int i = 0; i < keys.size(); ++i) {
        // '+' is Shift+'=' on most keyboards.
        QTest::keyClick(keyed.drawer, Qt::Key(keys[i]),
                        keys[i] == Qt::Key_Plus ? Qt::ShiftModifier : Qt::NoModifier);
        const QPointF point(wheelX[i], kRow);
        QWheelEvent wheel(point, point, QPoint(), QPoint(0, deltas[i]), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(wheeled.drawer, &wheel);
        // Compared after every step, since a wrong "+" followed by an equally wrong "-" could
        // cancel out by the end.
        QCOMPARE(keyed.drawer->GetPlayProgressTimeStart(), wheeled.drawer->GetPlayProgressTimeStart());
        QCOMPARE(keyed.drawer->GetPlayProgressTimeStop(), wheeled.drawer->GetPlayProgressTimeStop());
        QCOMPARE(keyed.drawer->GetPlayProgressTimeBenchmark(), wheeled.drawer->GetPlayProgressTimeBenchmark());
    }
    QCOMPARE(keyZooms.count(), keys.size());
    QCOMPARE(keyListener.nCalls, keys.size());
    QCOMPARE(wheelListener.nCalls, keys.size());
    // Zooming isn't seeking: the play time stays, and a play time that isn't set stays unset.
    QCOMPARE(seeked.count(), 0);
    QCOMPARE(keyed.drawer->GetCurPlayTime(), playTime);
    // The picture was redrawn for the new window.
    const QRect picture(kLeft, 0, kWidth, kHeight);
    // Takes the focus frame off the keyed timeline. The other one never had the focus, so the
    // pictures could not match otherwise.
    keyed.edit->setFocus(Qt::OtherFocusReason);
    QCOMPARE(grabbed(keyed.drawer).copy(picture), grabbed(wheeled.drawer).copy(picture));
}

void tst_QPlayProgressDrawerKeyboard::shouldHandEscapeToTheHostWhileEmbedded()
{
    KeyRecorder window;
    QPlayProgressBar bar;
    configureHosted(bar);
    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    // The drawer is a QDialog and would otherwise be a window of its own. Qt::Widget makes it a
    // plain child, so keys it ignores go on to the window.
    drawer->setParent(&window, Qt::Widget);
    drawer->resize(kLeft + kWidth, kHeight);
    bar.PaintDrawer();
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    drawer->setFocus(Qt::TabFocusReason);
    QSignalSpy rejected(drawer, &QDialog::rejected);

    QTest::keyClick(drawer, Qt::Key_Escape);
    QTest::keyClick(drawer, Qt::Key_Return);
    // No play time was set in this test, so the key has nothing to move, but it must still be kept
    // from the window.
    QTest::keyClick(drawer, Qt::Key_Left);

    // Left is the timeline's own key even without a play time.
    QCOMPARE(window.keys, (QVector<int>{Qt::Key_Escape, Qt::Key_Return}));
    // QDialog by itself rejects on Escape, which would hide the timeline inside its host.
    QCOMPARE(rejected.count(), 0);
    QVERIFY(drawer->isVisible());
}

void tst_QPlayProgressDrawerKeyboard::shouldCloseOnEscapeAsItsOwnDialog()
{
    QPlayProgressBar bar;
    configureHosted(bar);
    // No parent is set this time, so the drawer stays a top-level dialog and Escape keeps its
    // usual QDialog meaning: reject and hide.
    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->resize(kLeft + kWidth, kHeight);
    bar.PaintDrawer();
    drawer->show();
    QVERIFY(QTest::qWaitForWindowActive(drawer));
    QSignalSpy rejected(drawer, &QDialog::rejected);

    QTest::keyClick(drawer, Qt::Key_Escape);

    QCOMPARE(rejected.count(), 1);
    QVERIFY(!drawer->isVisible());
}

// The .moc include has to stay below the classes marked Q_OBJECT, because they are defined in this
// source file and the generated code needs their full definitions.
KWC_TEST_MAIN(tst_QPlayProgressDrawerKeyboard)

#include "tst_qplayprogressdrawerkeyboard.moc"
