/*
 * Feeds wheel, press, move, release and double-click events to the timeline and checks the shown
 * window, the play time, the signals and the drawn thumb that result. Most tests use the local
 * Timeline, a 960-column picture at x 10 on which one column of the whole day is 90 seconds; the
 * expected numbers follow from that. Events go either straight to the drawer, which tests its own
 * handlers, or through the window, which also tests how Qt routes them to a marker, the drawer or
 * the host. The play time must be set and the timeline drawn before a press can find the thumb
 * where a test expects it.
 */
#include "TimelineFixture.h"

#include <KwcTest.h>
#include <Pixels.h>

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>
#include <QWindow>

#include <cstdlib>
#include <limits>
#include <vector>

using KWC::QPlayProgressBar;
using KWC::QPlayProgressDrawer;
using KWC::TITLEPOS;
using KwcTimelineTest::kProgressBack;
using KwcTimelineTest::kScaleBack;
using KwcTimelineTest::kThumb;
using KwcTimelineTest::sendWheel;
using KwcTimelineTest::sendMouse;
using KwcTimelineTest::kLeft;
using KwcTimelineTest::kWidth;
using KwcTimelineTest::kHeight;
using KwcTimelineTest::kTitle;
using KwcTimelineTest::kThumbWidth;
using KwcTimelineTest::kTagWidth;
using KwcTimelineTest::kRow;
using KwcTimelineTest::kNoTime;

// Lets the two types travel through the QVariants in which addColumn and QFETCH keep a row's
// values.
Q_DECLARE_METATYPE(TITLEPOS)
Q_DECLARE_METATYPE(Qt::MouseButton)

namespace {

// A timeline set up the way a host does it: a 960 x 60 picture drawn at
// x = left with an 18-pixel title band, the mouse area as wide as the picture.
struct Timeline : KwcTimelineTest::Timeline
{
    // `left` is where the picture starts in the widget, `tags` are marker times in seconds, and
    // `drawn` = false leaves the first drawing out, for the test that needs a picture without a
    // width.
    explicit Timeline(TITLEPOS pos = KWC::TITLE_BOTTOM, int left = kLeft,
                      const std::vector<unsigned int>& tags = {}, bool drawn = true)
        : KwcTimelineTest::Timeline(pos, kTitle, kWidth, kHeight, left)
    {
        // Widths and tags are set before PaintDrawer below, because the drawing is what turns them
        // into a thumb and marker buttons.
        bar.SetThumbWidth(kThumbWidth);
        bar.SetTagBtnWidth(kTagWidth);
        bar.GetTagTimeVec() = tags;
        // Ten pixels more than the picture needs, so that a point such as x 971 is still on the
        // widget but outside its sensitive area.
        drawer->resize(left + kWidth + 10, kHeight);
        if (drawn)
            bar.PaintDrawer();
    }
};

// Display time under widget x on the whole-day window with offset 0.
unsigned int timeAt(int x, int left = kLeft)
{
    // 86400 seconds on 960 columns make 90 per column, so x 250 gives (250 - 10) x 90 = 21600. x
    // must not lie left of `left`, or the unsigned result wraps to a huge time.
    return unsigned(x - left) * 90u;
}

// A move with the left button held: QTest::mouseMove carries no buttons.
void dragTo(QWidget* widget, const QPoint& pos)
{
    sendMouse(widget, QEvent::MouseMove, pos);
}

// The thumb is outlined in this colour and filled with another, so x must be a column of its
// outline. The tests pass the left edge, which is the column of the play time.
bool thumbAt(QWidget* drawer, int x)
{
    return KwcTest::pixelAt(drawer, x, kRow) == kThumb;
}

} // namespace

// A listener as a host writes one: the slot is found by its signature text.
class WheelListener : public QObject
{
    Q_OBJECT

public:
    int nCalls = 0;
    QPlayProgressDrawer* pDrawer = nullptr;
    // -1 is no window bound the timeline produces, so a listener that was never called can be told
    // from one that saw 0.
    int nStart = -1;
    int nStop = -1;

public slots:
    void DealWithWheelEvent(QPlayProgressDrawer* drawer)
    {
        ++nCalls;
        pDrawer = drawer;
        // The window is copied during the call and not read later, which is what lets a test prove
        // that it had already changed when the slot ran.
        nStart = drawer->GetPlayProgressTimeStart();
        nStop = drawer->GetPlayProgressTimeStop();
    }
};

// A host's own widget, recording the input that reaches it.
class HostWidget : public QWidget
{
public:
    // Event types as plain numbers, which QCOMPARE can compare without further help.
    QVector<int> received;

protected:
    // Qt passes a mouse or wheel event that a child ignores on to its parent, and event() sees it
    // there before the special handlers do. Only input types are recorded, so paint, show and
    // resize events cannot spoil the comparison with an empty list.
    bool event(QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Wheel:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            received << int(event->type());
            break;
        default:
            break;
        }
        return QWidget::event(event);
    }
};

// The tests are grouped by what they drive: the sensitive area and event routing, the wheel, the
// double-click, the drag, and then the cases where these meet. Every test builds its own timeline,
// so no zoom level or play time carries over.
class tst_QPlayProgressDrawerInput : public QObject
{
    Q_OBJECT

private slots:
    void shouldTakeInputOnlyInsideTheSensitiveArea_data();
    void shouldTakeInputOnlyInsideTheSensitiveArea();
    void shouldIgnoreInputWithoutOwner();
    void shouldKeepEveryEventToItself_data();
    void shouldKeepEveryEventToItself();

    void shouldZoomAboutTheCursor_data();
    void shouldZoomAboutTheCursor();
    void shouldReadTheWheelsLargerAxis_data();
    void shouldReadTheWheelsLargerAxis();
    void shouldRedrawMarkersAndThumbForTheNewWindow();
    void shouldStopZoomingInAtTheNarrowestLevel();
    void shouldCallEveryListenerBeforeWheelEventReturns();

    void shouldSeekOnDoubleClick_data();
    void shouldSeekOnDoubleClick();
    void shouldNotMoveThePlayTimeWhereNoTimeIsMapped();

    void shouldStartDragOnlyOnTheThumb_data();
    void shouldStartDragOnlyOnTheThumb();
    void shouldDragTheThumbAndSignalOnceAtRelease();

    void shouldLeaveMarkerPressesToTheMarkerButTakeItsWheel();
    void shouldDragThenSeekOnDoubleClickOverTheThumb();
    void shouldNotMoveOrRedrawOnResize();
};

void tst_QPlayProgressDrawerInput::shouldTakeInputOnlyInsideTheSensitiveArea_data()
{
    // Some points, such as y -1 or 70, lie outside the 60-pixel widget. They still arrive because
    // the events are sent to the drawer itself, so its own bounds check is what turns them away.
    QTest::addColumn<TITLEPOS>("titlePos");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("inside");

    // Bottom band: x 10..970, y 0..42 (60 - 18), every bound inclusive.
    QTest::newRow("bottom: top-left corner") << KWC::TITLE_BOTTOM << QPoint(10, 0) << true;
    QTest::newRow("bottom: bottom-right corner") << KWC::TITLE_BOTTOM << QPoint(970, 42) << true;
    QTest::newRow("bottom: left of the picture") << KWC::TITLE_BOTTOM << QPoint(9, 20) << false;
    QTest::newRow("bottom: right of the area") << KWC::TITLE_BOTTOM << QPoint(971, 20) << false;
    QTest::newRow("bottom: above") << KWC::TITLE_BOTTOM << QPoint(500, -1) << false;
    QTest::newRow("bottom: title band") << KWC::TITLE_BOTTOM << QPoint(500, 43) << false;
    QTest::newRow("bottom: below the picture") << KWC::TITLE_BOTTOM << QPoint(500, 70) << false;
    // Top band: y 18..60.
    QTest::newRow("top: first progress row") << KWC::TITLE_TOP << QPoint(500, 18) << true;
    // The area is 42 rows high and starts below the 18-pixel band: 18 + 42 = 60, with the last
    // bound included.
    QTest::newRow("top: picture height") << KWC::TITLE_TOP << QPoint(500, 60) << true;
    QTest::newRow("top: title band") << KWC::TITLE_TOP << QPoint(500, 17) << false;
    QTest::newRow("top: row 0") << KWC::TITLE_TOP << QPoint(500, 0) << false;
    QTest::newRow("top: below the picture") << KWC::TITLE_TOP << QPoint(500, 61) << false;
    // No band: the height is held at 0, so the area is the whole picture.
    QTest::newRow("none: picture height") << KWC::TITLE_NONE << QPoint(500, 60) << true;
    QTest::newRow("none: below") << KWC::TITLE_NONE << QPoint(500, 61) << false;
    // Any other value lays out as a bottom band.
    QTest::newRow("unlisted: progress row") << TITLEPOS(7) << QPoint(500, 42) << true;
    QTest::newRow("unlisted: title band") << TITLEPOS(7) << QPoint(500, 43) << false;
}

void tst_QPlayProgressDrawerInput::shouldTakeInputOnlyInsideTheSensitiveArea()
{
    QFETCH(TITLEPOS, titlePos);
    QFETCH(QPoint, point);
    QFETCH(bool, inside);

    Timeline timeline(titlePos);
    QSignalSpy wheeled(timeline.drawer, &QPlayProgressDrawer::wheelSignal);
    QSignalSpy seeked(timeline.drawer, &QPlayProgressDrawer::doubleclickedSignal);

    sendWheel(timeline.drawer, point, 120);
    QCOMPARE(wheeled.count(), inside ? 1 : 0);
    // The whole day is 96 levels of 900 seconds. One notch forward goes to level 95, so 95 x 900 =
    // 85500 seconds remain in view.
    QCOMPARE(timeline.windowLength(), inside ? 95 * 900 : 86400);

    QTest::mouseDClick(timeline.drawer, Qt::LeftButton, Qt::NoModifier, point);
    QCOMPARE(seeked.count(), inside ? 1 : 0);
    QCOMPARE(timeline.drawer->GetPlayVideoState(), inside);
    // Only the presence of a time is checked, because the wheel event before has already zoomed
    // the window and the columns are no longer 90 seconds each.
    QCOMPARE(timeline.drawer->GetCurPlayTime() != kNoTime, inside);
}

void tst_QPlayProgressDrawerInput::shouldIgnoreInputWithoutOwner()
{
    // The drawer is made on its own, with no bar behind it, so each handler has to cope without an
    // owner.
    QPlayProgressDrawer drawer;
    drawer.resize(200, 60);
    QSignalSpy wheeled(&drawer, &QPlayProgressDrawer::wheelSignal);
    QSignalSpy seeked(&drawer, &QPlayProgressDrawer::doubleclickedSignal);
    QSignalSpy dragged(&drawer, &QPlayProgressDrawer::dragSignal);

    // Before any play time the thumb's press range is x 0..width, so (0, 0)
    // would start a drag if an owner were there.
    const QPoint origin(0, 0);
    sendWheel(&drawer, origin, 120);
    sendMouse(&drawer, QEvent::MouseButtonPress, origin);
    dragTo(&drawer, QPoint(50, 10));
    sendMouse(&drawer, QEvent::MouseButtonRelease, QPoint(50, 10));
    QTest::mouseDClick(&drawer, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));

    // One sum is enough, since counts cannot be negative.
    QCOMPARE(wheeled.count() + seeked.count() + dragged.count(), 0);
    // The values a new drawer starts with: the whole day, with the benchmark in its middle.
    QCOMPARE(drawer.GetPlayProgressTimeStart(), 0);
    QCOMPARE(drawer.GetPlayProgressTimeStop(), 86400);
    QCOMPARE(drawer.GetPlayProgressTimeBenchmark(), 43200);
    QCOMPARE(drawer.GetCurPlayTime(), kNoTime);
    QVERIFY(!drawer.GetPlayVideoState());
}

void tst_QPlayProgressDrawerInput::shouldKeepEveryEventToItself_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QPoint>("point");

    const QPoint inside(300, kRow);
    // 43200 puts the thumb at x 490 and it is 6 wide, so 493 is its middle. The title band starts
    // below y 42, hence the 50 for the third point.
    const QPoint onThumb(493, kRow);
    const QPoint titleBand(600, 50);
    QTest::newRow("wheel inside") << "wheel" << inside;
    QTest::newRow("wheel over the title band") << "wheel" << titleBand;
    QTest::newRow("click inside") << "click" << inside;
    QTest::newRow("click over the title band") << "click" << titleBand;
    QTest::newRow("double-click inside") << "double-click" << inside;
    QTest::newRow("double-click over the title band") << "double-click" << titleBand;
    QTest::newRow("thumb drag") << "drag" << onThumb;
}

// Embedded in a host window, the timeline passes none of its input on to the
// host's widget, inside its area or not.
void tst_QPlayProgressDrawerInput::shouldKeepEveryEventToItself()
{
    QFETCH(QString, action);
    QFETCH(QPoint, point);

    // Declared first, so that the bar deletes its drawer before the host goes.
    HostWidget host;
    Timeline timeline;
    timeline.setPlayTime(43200);
    // Turns the drawer from a window into a child of the host. setParent hides the widget, so it
    // has to be shown again, and at (0, 0) its coordinates are those of the window.
    timeline.drawer->setParent(&host, Qt::Widget);
    timeline.drawer->move(0, 0);
    timeline.drawer->show();
    host.resize(timeline.drawer->size());
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Sending to the window makes Qt pick the receiver under the cursor, as it does with real
    // input.
    QWindow* window = host.windowHandle();
    QSignalSpy wheeled(timeline.drawer, &QPlayProgressDrawer::wheelSignal);
    QSignalSpy dragged(timeline.drawer, &QPlayProgressDrawer::dragSignal);

    if (action == QLatin1String("wheel")) {
        sendWheel(window, point, 120, true);
    } else if (action == QLatin1String("click")) {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, point);
    } else if (action == QLatin1String("double-click")) {
        QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, point);
    } else {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, point);
        QTest::mouseMove(window, QPoint(300, kRow));
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(300, kRow));
        // Proves that the drag really took place; otherwise the empty list below could also mean
        // that nothing was delivered.
        QCOMPARE(dragged.count(), 1);
    }

    QCOMPARE(host.received, QVector<int>());
    // Over the title band the wheel does nothing, yet the host must not see it either; the empty
    // list above covers both rows.
    if (action == QLatin1String("wheel"))
        QCOMPARE(wheeled.count(), point == QPoint(300, kRow) ? 1 : 0);
}

void tst_QPlayProgressDrawerInput::shouldZoomAboutTheCursor_data()
{
    QTest::addColumn<QVector<int>>("deltas");     // one wheel event each
    QTest::addColumn<int>("x");                   // cursor, widget x
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("benchmark");

    // Level 95 is 85500 seconds. The cursor is on the middle column, so half of that, 42750, lies
    // on each side of 43200: 450 to 85950.
    QTest::newRow("forward notch in the middle") << QVector<int>{120} << 490 << 450 << 85950 << 43200;
    // Level 96 is the widest and the step out is held there, so the window stays the whole day.
    QTest::newRow("backward notch at the widest level") << QVector<int>{-120} << 490 << 0 << 86400 << 43200;
    QTest::newRow("half a notch: no step") << QVector<int>{60} << 490 << 0 << 86400 << 43200;
    // The window stays, but the benchmark still moves to the time under the cursor: column 240 x
    // 90 = 21600.
    QTest::newRow("no delta at all") << QVector<int>{0} << 250 << 0 << 86400 << 21600;
    // 480 is four steps in (level 92, [1800, 84600]); -240 two out, level 94.
    QTest::newRow("two steps out in one event") << QVector<int>{480, -240} << 490 << 900 << 85500 << 43200;
    // -119 / 120 is cut towards zero and gives no step. Rounding down would give -1 and zoom out
    // to level 93, which starts at 1350.
    QTest::newRow("notch short of a step backward") << QVector<int>{480, -119} << 490 << 1800 << 84600 << 43200;
    // The time under the cursor, 0, keeps its column, so the whole 900 seconds come off the right
    // end.
    QTest::newRow("forward notch at the left edge") << QVector<int>{120} << 10 << 0 << 85500 << 0;
    // Anchored at a quarter of the day: 21600 - 85500 / 4 rounds to 225.
    QTest::newRow("forward notch at a quarter") << QVector<int>{120} << 250 << 225 << 85725 << 21600;
}

void tst_QPlayProgressDrawerInput::shouldZoomAboutTheCursor()
{
    QFETCH(QVector<int>, deltas);
    QFETCH(int, x);
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(int, benchmark);

    Timeline timeline;
    QSignalSpy wheeled(timeline.drawer, &QPlayProgressDrawer::wheelSignal);
    for (int delta : deltas)
        sendWheel(timeline.drawer, QPoint(x, kRow), delta);

    // The signal is sent for every wheel event inside the area, also for those that change no
    // level.
    QCOMPARE(wheeled.count(), deltas.size());
    QCOMPARE(wheeled.last().at(0).value<QPlayProgressDrawer*>(), timeline.drawer);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStart(), start);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStop(), stop);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeBenchmark(), benchmark);
}

void tst_QPlayProgressDrawerInput::shouldReadTheWheelsLargerAxis_data()
{
    QTest::addColumn<int>("notchesFirst");   // vertical notches before, in the middle
    // At the widest level a step out cannot be seen, so the rows that zoom out first zoom in by
    // this many notches.
    QTest::addColumn<QPoint>("angleDelta");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");

    // Tilt wheels, sideways swipes and Alt+wheel arrive horizontal.
    QTest::newRow("sideways notch") << 0 << QPoint(120, 0) << 450 << 85950;
    QTest::newRow("sideways notch backward") << 1 << QPoint(-120, 0) << 0 << 86400;
    // Level 92, [1800, 84600], then two levels out: level 94.
    QTest::newRow("two sideways notches out, a little y") << 4 << QPoint(-240, 30) << 900 << 85500;
    QTest::newRow("y larger than x") << 0 << QPoint(30, 120) << 450 << 85950;
    // -120 outweighs 110, so the level goes from 92 to 93: 83700 seconds, half of which before
    // 43200 is 1350.
    QTest::newRow("y larger, backward") << 4 << QPoint(110, -120) << 1350 << 85050;
    // Reading x here would zoom in to level 91 and start at 2250, so the result shows which axis
    // was used.
    QTest::newRow("a tie reads y") << 4 << QPoint(120, -120) << 1350 << 85050;
    // The larger axis, 60, still makes only half a notch; the two axes are not added up.
    QTest::newRow("sideways half notch: no step") << 0 << QPoint(60, 10) << 0 << 86400;
    // The most negative delta is the larger: all the way out.
    QTest::newRow("the most negative sideways delta") << 4 << QPoint(std::numeric_limits<int>::min(), 120)
                                                      << 0 << 86400;
}

void tst_QPlayProgressDrawerInput::shouldReadTheWheelsLargerAxis()
{
    QFETCH(int, notchesFirst);
    QFETCH(QPoint, angleDelta);
    QFETCH(int, start);
    QFETCH(int, stop);

    Timeline timeline;
    // The middle column anchors every step at 43200, which keeps the expected windows symmetrical
    // about noon.
    const QPointF middle(490, kRow);
    for (int i = 0; i < notchesFirst; ++i)
        sendWheel(timeline.drawer, middle.toPoint(), 120);
    // The spy is made after the preparing notches so that it counts only the event under test.
    QSignalSpy wheeled(timeline.drawer, &QPlayProgressDrawer::wheelSignal);

    // Built by hand because sendWheel takes a single delta, while this test needs both axes in one
    // event.
    QWheelEvent event(middle, middle, QPoint(), angleDelta, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(timeline.drawer, &event);

    QCOMPARE(wheeled.count(), 1);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStart(), start);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStop(), stop);
}

void tst_QPlayProgressDrawerInput::shouldRedrawMarkersAndThumbForTheNewWindow()
{
    Timeline timeline(KWC::TITLE_BOTTOM, kLeft, {21600});
    timeline.setPlayTime(64800);
    QPointer<QPushButton> before = timeline.marker(21600);
    QVERIFY(before);
    // 21600 / 90 is column 240, and the picture starts at x 10.
    QCOMPARE(before->x(), 250);
    QVERIFY(thumbAt(timeline.drawer, 730));

    sendWheel(timeline.drawer, QPoint(490, kRow), 120);

    // [450, 85950] on 960 columns: 21600 lands on column 237, 64800 on 723.
    // One marker still, at its new place and nowhere else.
    QCOMPARE(timeline.drawer->findChildren<QPushButton*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QPushButton* after = timeline.marker(21600);
    QVERIFY(after);
    // (21600 - 450) x 960 / 85500 = 237.47, which rounds to 237. For the thumb (64800 - 450) x 960
    // / 85500 = 722.53 rounds up to 723.
    QCOMPARE(after->x(), kLeft + 237);
    QVERIFY(thumbAt(timeline.drawer, kLeft + 723));
    // The old thumb must be painted over and not left beside the new one.
    QVERIFY(!thumbAt(timeline.drawer, 730));
}

void tst_QPlayProgressDrawerInput::shouldStopZoomingInAtTheNarrowestLevel()
{
    Timeline timeline;
    QSignalSpy wheeled(timeline.drawer, &QPlayProgressDrawer::wheelSignal);
    const QPoint middle(490, kRow);

    // 95 steps lead from level 96 to level 1, a window of 900 seconds.
    for (int i = 0; i < 95; ++i)
        sendWheel(timeline.drawer, middle, 120);
    QCOMPARE(wheeled.count(), 95);
    // Start and stop are rounded to whole seconds at each step, so the length may be off by one
    // second.
    QVERIFY2(std::abs(timeline.windowLength() - 900) <= 1, qPrintable(QString::number(timeline.windowLength())));

    // At level 1 a further notch still notifies but keeps the span.
    sendWheel(timeline.drawer, middle, 120);
    QCOMPARE(wheeled.count(), 96);
    QVERIFY2(std::abs(timeline.windowLength() - 900) <= 1, qPrintable(QString::number(timeline.windowLength())));

    // Held at 1, not pushed below it: one notch back is level 2.
    sendWheel(timeline.drawer, middle, -120);
    // Had the level dropped to 0 unseen, this notch would bring it only to 1 and the window would
    // still be 900 seconds long.
    QVERIFY2(std::abs(timeline.windowLength() - 1800) <= 1, qPrintable(QString::number(timeline.windowLength())));
}

void tst_QPlayProgressDrawerInput::shouldCallEveryListenerBeforeWheelEventReturns()
{
    Timeline timeline;
    WheelListener first;
    WheelListener second;
    // 0 is the answer for success. The slot is looked up by its text, so a renamed slot or changed
    // parameter fails here at run time and not in the compiler.
    QCOMPARE(timeline.bar.SetPlayProgressListener(&first), 0);

    sendWheel(timeline.drawer, QPoint(490, kRow), 120);
    // No event loop ran: the slot was called from inside the handler, after
    // the window had changed.
    QCOMPARE(first.nCalls, 1);
    QCOMPARE(first.pDrawer, timeline.drawer);
    QCOMPARE(first.nStart, 450);
    QCOMPARE(first.nStop, 85950);

    // A second listener is added and does not replace the first: the getter gives the latest one,
    // but both are called from now on.
    timeline.bar.SetPlayProgressListener(&second);
    QCOMPARE(timeline.bar.GetPlayProgressListener(), &second);
    sendWheel(timeline.drawer, QPoint(490, kRow), -120);
    // The first listener has now seen both notches, the second only the last one.
    QCOMPARE(first.nCalls, 2);
    QCOMPARE(second.nCalls, 1);
    // The notch back restores the whole day, and both listeners read the restored window.
    QCOMPARE(first.nStart, 0);
    QCOMPARE(second.nStop, 86400);

    // y 50 is in the title band, so there is no zoom and no call.
    sendWheel(timeline.drawer, QPoint(490, 50), 120);
    QCOMPARE(first.nCalls, 2);
    QCOMPARE(second.nCalls, 1);
}

void tst_QPlayProgressDrawerInput::shouldSeekOnDoubleClick_data()
{
    // The offset is added to the time of a column to give the clock time that the timeline shows
    // and reports.
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("x");          // widget x; the thumb is drawn there
    QTest::addColumn<unsigned int>("time");

    QTest::newRow("middle of the day") << 0 << 490 << 43200u;
    // One pixel is one column, so the next column is 90 seconds later.
    QTest::newRow("one column on") << 0 << 491 << 43290u;
    QTest::newRow("quarter of the day") << 0 << 250 << 21600u;
    QTest::newRow("picture start") << 0 << 10 << 0u;
    QTest::newRow("offset shifts the clock") << 3600 << 10 << 3600u;
    // Column 440 x 90 = 39600, and the offset of 3600 brings it to 43200.
    QTest::newRow("offset, noon") << 3600 << 450 << 43200u;
}

void tst_QPlayProgressDrawerInput::shouldSeekOnDoubleClick()
{
    QFETCH(int, offset);
    QFETCH(int, x);
    QFETCH(unsigned int, time);

    Timeline timeline;
    timeline.drawer->SetPlayProgressTimeOffset(offset);
    // The thumb and scale on the picture still belong to the old offset until this redraw.
    timeline.bar.PaintDrawer();
    unsigned int nSignalledTime = 0;
    bool bSignalledState = false;
    QSignalSpy seeked(timeline.drawer, &QPlayProgressDrawer::doubleclickedSignal);
    // The time and state are read while the signal is being sent. This shows that both are set
    // beforehand, so a host may use them in its slot.
    connect(timeline.drawer, &QPlayProgressDrawer::doubleclickedSignal, this,
            [&](QPlayProgressDrawer* drawer) {
                nSignalledTime = drawer->GetCurPlayTime();
                bSignalledState = drawer->GetPlayVideoState();
            });

    QTest::mouseDClick(timeline.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(x, kRow));

    QCOMPARE(seeked.count(), 1);
    QCOMPARE(timeline.drawer->GetCurPlayTime(), time);
    QCOMPARE(nSignalledTime, time);
    QVERIFY(bSignalledState);
    QVERIFY(thumbAt(timeline.drawer, x));
    // The two mappings are inverses at whole columns.
    QPoint pt;
    // GetTagPos goes the other way, from clock time to widget x, and so has to take off the offset
    // again. A time between two columns would not come back exactly.
    timeline.drawer->GetTagPos(int(time), pt);
    QCOMPARE(pt.x(), x);
}

// Before the first drawing the picture has no width, so no column maps to a
// time; a seek or drag there would report "no play time" as the new position.
void tst_QPlayProgressDrawerInput::shouldNotMoveThePlayTimeWhereNoTimeIsMapped()
{
    Timeline timeline(KWC::TITLE_BOTTOM, 0, {}, false);
    QSignalSpy seeked(timeline.drawer, &QPlayProgressDrawer::doubleclickedSignal);

    QTest::mouseDClick(timeline.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(480, kRow));
    QCOMPARE(seeked.count(), 0);
    QVERIFY(!timeline.drawer->GetPlayVideoState());

    // With no play time the thumb's press range is x 0..width.
    timeline.drawer->SetCurPlayTime(43200);
    // The play time is a known 43200 by now, so a drag that wrote "no play time" over it would
    // show in the comparison.
    sendMouse(timeline.drawer, QEvent::MouseButtonPress, QPoint(3, kRow));
    dragTo(timeline.drawer, QPoint(240, kRow));
    QCOMPARE(timeline.drawer->GetCurPlayTime(), 43200u);
}

void tst_QPlayProgressDrawerInput::shouldStartDragOnlyOnTheThumb_data()
{
    // With `left` at 0 the thumb's place without a play time falls inside the area; with kLeft it
    // falls outside. Both are needed to tell the two conditions apart.
    QTest::addColumn<int>("left");           // progress-bar left
    QTest::addColumn<unsigned int>("playTime");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<bool>("drags");

    // 43200 puts the thumb at x 490; it takes presses at 490..496.
    QTest::newRow("thumb's left edge") << kLeft << 43200u << QPoint(490, kRow) << Qt::LeftButton << true;
    // Both ends count, so a thumb of width 6 takes presses on seven columns, 490 to 496.
    QTest::newRow("thumb's right edge") << kLeft << 43200u << QPoint(496, kRow) << Qt::LeftButton << true;
    QTest::newRow("any button") << kLeft << 43200u << QPoint(493, kRow) << Qt::RightButton << true;
    QTest::newRow("left of the thumb") << kLeft << 43200u << QPoint(489, kRow) << Qt::LeftButton << false;
    QTest::newRow("right of the thumb") << kLeft << 43200u << QPoint(497, kRow) << Qt::LeftButton << false;
    // The column is right but y 50 is below the area, which alone stops the drag.
    QTest::newRow("thumb column in the title band") << kLeft << 43200u << QPoint(493, 50) << Qt::LeftButton << false;
    // A closed video leaves 0 (thumb at x 10): nothing to drag.
    QTest::newRow("play time 0") << kLeft << 0u << QPoint(12, kRow) << Qt::LeftButton << false;
    // No play time yet: the thumb counts as standing at widget x 0.
    QTest::newRow("no play time, at x 0..width") << 0 << kNoTime << QPoint(6, kRow) << Qt::LeftButton << true;
    QTest::newRow("no play time, past the width") << 0 << kNoTime << QPoint(7, kRow) << Qt::LeftButton << false;
    // x 3 is within the thumb's 0 to 6, but the area begins at x 10, so the press is refused.
    QTest::newRow("no play time, left outside the area") << kLeft << kNoTime << QPoint(3, kRow) << Qt::LeftButton << false;
}

void tst_QPlayProgressDrawerInput::shouldStartDragOnlyOnTheThumb()
{
    QFETCH(int, left);
    QFETCH(unsigned int, playTime);
    QFETCH(QPoint, press);
    QFETCH(Qt::MouseButton, button);
    QFETCH(bool, drags);

    Timeline timeline(KWC::TITLE_BOTTOM, left);
    timeline.setPlayTime(playTime);
    QSignalSpy dragged(timeline.drawer, &QPlayProgressDrawer::dragSignal);

    sendMouse(timeline.drawer, QEvent::MouseButtonPress, press, button);
    // The press alone never moves the play time.
    QCOMPARE(timeline.drawer->GetCurPlayTime(), playTime);
    // Column 240 is 21600 whatever `left` is, so the same expected time serves both layouts.
    sendMouse(timeline.drawer, QEvent::MouseMove, QPoint(left + 240, kRow), button);
    sendMouse(timeline.drawer, QEvent::MouseButtonRelease, QPoint(left + 240, kRow), button);

    // Move and release are sent in every row; without an accepted press they must leave the time,
    // the state and the signal alone.
    QCOMPARE(dragged.count(), drags ? 1 : 0);
    QCOMPARE(timeline.drawer->GetCurPlayTime(), drags ? 21600u : playTime);
    QCOMPARE(timeline.drawer->GetPlayVideoState(), drags);
}

void tst_QPlayProgressDrawerInput::shouldDragTheThumbAndSignalOnceAtRelease()
{
    Timeline timeline;
    timeline.setPlayTime(43200);
    QSignalSpy dragged(timeline.drawer, &QPlayProgressDrawer::dragSignal);
    QSignalSpy seeked(timeline.drawer, &QPlayProgressDrawer::doubleclickedSignal);
    unsigned int nSignalledTime = 0;
    connect(timeline.drawer, &QPlayProgressDrawer::dragSignal, this,
            [&](QPlayProgressDrawer* drawer) { nSignalledTime = drawer->GetCurPlayTime(); });

    // The press is three pixels right of the thumb's left edge. The move to 250 must still give
    // exactly the time of column 240, so the place where the thumb was caught is not carried
    // along.
    QTest::mousePress(timeline.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(493, kRow));

    dragTo(timeline.drawer, QPoint(250, kRow));
    QCOMPARE(timeline.drawer->GetCurPlayTime(), timeAt(250));
    QVERIFY(thumbAt(timeline.drawer, 250));
    QVERIFY(!thumbAt(timeline.drawer, 490));

    // y 0 is the first row of the area, so the height of the cursor does not matter as long as it
    // stays inside.
    dragTo(timeline.drawer, QPoint(730, 0));
    QCOMPARE(timeline.drawer->GetCurPlayTime(), timeAt(730));
    QVERIFY(thumbAt(timeline.drawer, 730));
    QVERIFY(!thumbAt(timeline.drawer, 250));

    // Outside the area the time stays and the drag goes on.
    dragTo(timeline.drawer, QPoint(600, 50));
    dragTo(timeline.drawer, QPoint(990, kRow));
    // Neither point counts: the first is in the title band, the second beyond x 970. The time is
    // not pulled to the nearest edge.
    QCOMPARE(timeline.drawer->GetCurPlayTime(), timeAt(730));
    QCOMPARE(dragged.count(), 0);
    // The state changes at the release only, together with the one signal.
    QVERIFY(!timeline.drawer->GetPlayVideoState());
    // One column further gives 64890, which shows that leaving the area did not end the drag.
    dragTo(timeline.drawer, QPoint(731, kRow));
    QCOMPARE(timeline.drawer->GetCurPlayTime(), timeAt(731));

    // Released outside the area: the last inside move's time stands.
    QTest::mouseRelease(timeline.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(600, 50));
    QCOMPARE(dragged.count(), 1);
    QCOMPARE(dragged.first().at(0).value<QPlayProgressDrawer*>(), timeline.drawer);
    QCOMPARE(nSignalledTime, timeAt(731));
    QVERIFY(timeline.drawer->GetPlayVideoState());
    QCOMPARE(seeked.count(), 0);

    // The drag is over: later moves and releases change nothing.
    dragTo(timeline.drawer, QPoint(100, kRow));
    // A release without a drag under way must not signal a second time.
    QTest::mouseRelease(timeline.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(100, kRow));
    QCOMPARE(timeline.drawer->GetCurPlayTime(), timeAt(731));
    QCOMPARE(dragged.count(), 1);
}

// Through the window, as the window system delivers input: Qt routes the
// events to the child under the cursor.
void tst_QPlayProgressDrawerInput::shouldLeaveMarkerPressesToTheMarkerButTakeItsWheel()
{
    // Tag and play time are both 43200, so marker and thumb share x 490 and the press could go to
    // either.
    Timeline timeline(KWC::TITLE_BOTTOM, kLeft, {43200});
    timeline.setPlayTime(43200);
    timeline.drawer->show();
    QVERIFY(QTest::qWaitForWindowExposed(timeline.drawer));
    QWindow* window = timeline.drawer->windowHandle();
    QVERIFY(window);

    QPushButton* marker = timeline.marker(43200);
    QVERIFY(marker);
    QVERIFY(marker->isVisible());
    const QPoint onMarker = marker->geometry().center();
    // Checks the setup: unless the marker is the child at this point, the presses below would test
    // the drawer instead.
    QCOMPARE(timeline.drawer->childAt(onMarker), marker);
    QSignalSpy markerPressed(marker, &QPushButton::pressed);
    QSignalSpy dragged(timeline.drawer, &QPlayProgressDrawer::dragSignal);
    QSignalSpy seeked(timeline.drawer, &QPlayProgressDrawer::doubleclickedSignal);
    QSignalSpy wheeled(timeline.drawer, &QPlayProgressDrawer::wheelSignal);

    // The marker stands on the thumb: a press there would start a drag.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, onMarker);
    QTest::mouseMove(window, QPoint(250, kRow));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(250, kRow));
    // Qt keeps sending the mouse to the widget that took the press until the button is released,
    // so the move and release off the marker do not reach the drawer either.
    QCOMPARE(markerPressed.count(), 1);
    QCOMPARE(dragged.count(), 0);

    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, onMarker);
    // The double-click adds two: its first press, and the double-click event, which a button
    // treats as another press.
    QCOMPARE(markerPressed.count(), 3);
    QCOMPARE(seeked.count(), 0);
    QCOMPARE(timeline.drawer->GetCurPlayTime(), 43200u);
    QVERIFY(!timeline.drawer->GetPlayVideoState());

    sendWheel(window, onMarker, 120, true);
    // The button has no use for the wheel, so the event passes to the drawer, which zooms by one
    // level to 85500 seconds.
    QCOMPARE(wheeled.count(), 1);
    QCOMPARE(timeline.windowLength(), 95 * 900);
}

void tst_QPlayProgressDrawerInput::shouldDragThenSeekOnDoubleClickOverTheThumb()
{
    Timeline timeline;
    timeline.setPlayTime(43200);
    timeline.drawer->show();
    QVERIFY(QTest::qWaitForWindowExposed(timeline.drawer));
    QWindow* window = timeline.drawer->windowHandle();
    QVERIFY(window);

    // Both signals write into one list, so the comparison covers their order and number and the
    // time each one reports.
    QStringList signalled;
    connect(timeline.drawer, &QPlayProgressDrawer::dragSignal, this, [&](QPlayProgressDrawer* d) {
        signalled << QStringLiteral("drag %1").arg(d->GetCurPlayTime());
    });
    connect(timeline.drawer, &QPlayProgressDrawer::doubleclickedSignal, this, [&](QPlayProgressDrawer* d) {
        signalled << QStringLiteral("seek %1").arg(d->GetCurPlayTime());
    });

    // Column 483 x 90 = 43470 is the time of the seek, slightly later than the 43200 the drag
    // reports, so the two entries cannot be mixed up.
    QTest::mouseDClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(493, kRow));

    // The first click is a drag without a move; the double-click then seeks
    // to the clicked column.
    QCOMPARE(signalled, (QStringList{QStringLiteral("drag 43200"),
                                     QStringLiteral("seek %1").arg(timeAt(493))}));
    QVERIFY(timeline.drawer->GetPlayVideoState());
    // The thumb's left edge moves to the clicked column, three pixels from where it stood.
    QVERIFY(thumbAt(timeline.drawer, 493));
}

void tst_QPlayProgressDrawerInput::shouldNotMoveOrRedrawOnResize()
{
    Timeline timeline(KWC::TITLE_BOTTOM, kLeft, {21600});
    timeline.setPlayTime(64800);
    timeline.drawer->show();
    QVERIFY(QTest::qWaitForWindowExposed(timeline.drawer));
    // A QPointer becomes null if the button is deleted, so a redraw that replaces the markers
    // would be noticed after the resize.
    QPointer<QPushButton> marker = timeline.marker(21600);
    QVERIFY(marker);
    const QRect markerGeometry = marker->geometry();
    // Only the picture is compared, because the larger widget has extra space to the right and
    // below that was not there before.
    const QRect picture(0, 0, kLeft + kWidth, kHeight);
    const QImage before = KwcTest::grabImage(timeline.drawer).copy(picture);

    int nResizes = 0;
    struct ResizeCounter : QObject
    {
        int* pCount;
        explicit ResizeCounter(int* count) : pCount(count) {}
        // Returning false lets the event go on to the drawer, so the counting does not change what
        // is being tested.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Resize)
                ++*pCount;
            return false;
        }
    } counter(&nResizes);
    timeline.drawer->installEventFilter(&counter);

    timeline.drawer->resize(kLeft + kWidth + 200, kHeight + 40);
    // Waits until a resize event has really arrived; without it the comparisons below would hold
    // simply because nothing had happened yet.
    QTRY_VERIFY(nResizes > 0);
    QTRY_COMPARE(timeline.drawer->size(), QSize(kLeft + kWidth + 200, kHeight + 40));
    timeline.drawer->removeEventFilter(&counter);

    // The marker must be the same button as before, not a new one at the same place.
    QVERIFY(marker);
    QCOMPARE(marker->geometry(), markerGeometry);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStart(), 0);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStop(), 86400);
    QCOMPARE(timeline.drawer->GetCurPlayTime(), 64800u);
    // Pixel for pixel the same: the picture is neither stretched to the new size nor drawn again
    // with other columns.
    QCOMPARE(KwcTest::grabImage(timeline.drawer).copy(picture), before);
}

KWC_TEST_MAIN(tst_QPlayProgressDrawerInput)

#include "tst_qplayprogressdrawerinput.moc"
