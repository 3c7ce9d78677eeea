/*
 * Checks the timeline drawer from outside: a test sets up a fixture holding an owner bar and its
 * drawer, calls the drawing calls and then compares exact pixels, button geometry or mapped
 * positions. Most expected numbers rest on one scale, 960 columns for 86400 seconds, so 90 seconds
 * a column and 40 columns an hour. BeginToDraw comes first, because mapping, zooming and thumb
 * drawing need the picture it makes. Drawing variants that must look alike are compared with each
 * other instead of with stored images. Table-driven cases keep their rows in a function of the
 * same name ending in _data.
 */
#include "TimelineFixture.h"

#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>
#include <timeline/SectionColumns_p.h>
#include <timeline/TimeMap_p.h>
#include <timeline/TimelineMath_p.h>

#include <QBitmap>
#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWheelEvent>

#include <algorithm>
#include <limits>

using namespace KWC;
using namespace KwcTimelineTest;

// Qt Test carries table cells as meta types, so addColumn<TITLEPOS> and QFETCH would not compile
// without this. The macro specialises a Qt template and therefore has to stand at global scope,
// outside the anonymous namespace, with the type's full name.
Q_DECLARE_METATYPE(KWC::TITLEPOS)
Q_DECLARE_METATYPE(KWC::ColorBlock)

namespace {

// Sections are recognised by exact colour. A new colour here has to be opaque and differ from the
// fixture's kProgressBack, kScaleBack, kScalePen and kThumb, or pixel counts would mix sections
// with background, scale or thumb.
const QColor kSection(0, 160, 0);
const QColor kOtherSection(0, 0, 200);

// Names an instant whatever the zone of the process. The clock-change rows need this: on the
// autumn day 02:30 occurs twice, and a local time could not say which of the two is meant.
uint utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return uint(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch());
}

// Reads the fields as the local clock of the process, by QDateTime's default time spec. Begin and
// end of a row therefore shift together with the zone, and the expected seconds of the day stay
// the same on an ordinary day.
uint local(int year, int month, int day, int hour, int minute, int second = 0)
{
    return uint(QDateTime(QDate(year, month, day), QTime(hour, minute, second)).toSecsSinceEpoch());
}

// The font the scale labels are drawn in, as a painter on a pixmap sees it.
QFont scaleFont(QWidget* widget)
{
    // Works on a copy, so the widget keeps its own font. Size and weight are forced while the
    // family stays the widget's, which lets a reference label match under whatever font the
    // platform supplies.
    QFont font = widget->font();
    font.setPointSize(9);
    font.setBold(false);
    return font;
}

// Pixels differing from the background, inside a rectangle of the image.
QVector<QPoint> inkIn(const QImage& image, const QRect& rect, const QColor& background)
{
    // Points are collected row by row from the top, so first() is the leftmost pixel of the
    // highest inked row, not the leftmost of the whole text. Two results compare equal when the
    // same pixels are inked, whatever shade antialiasing gave them.
    QVector<QPoint> ink;
    // Clipping keeps pixelColor inside the image. The cell of the last hour label reaches one
    // column past the right edge; without this the read would be out of range. A rectangle wholly
    // outside gives an empty area and no points.
    const QRect area = rect & image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixelColor(x, y) != background)
                ink.append(QPoint(x, y));
        }
    }
    return ink;
}

// Section colours of the two-way drawing tests; type 4 has no image.
const QColor kTypeColors[] = {QColor(0, 160, 0), QColor(0, 0, 200), QColor(230, 180, 50)};

// A day that exercises every rule of the section pass: short sections of
// four types, long ones laid over them and short ones over those, a stretch
// second by second, sections stored over midnight and at the day's end.
void addBusyDay(Timeline& timeline)
{
    // Steps of 7 minutes with 5 minutes covered leave gaps of 2 minutes, or 120 seconds, a little
    // over one column of the whole day. The last section begins at 23:55 and QTime wraps its end
    // to 00:00, so its end lies before its begin.
    for (int nMinute = 0, i = 0; nMinute < 24 * 60; nMinute += 7, ++i) {
        const QTime begin(nMinute / 60, nMinute % 60);
        timeline.addLocal(1 + i % 4, begin, begin.addSecs(5 * 60));
    }
    // Order of adding matters here, since later sections lie over earlier ones: type 2 covers the
    // short ones from 02:00 to 09:00, then half an hour of type 3 goes on top. The type 4 stretch
    // from 15:00 has no image and lies over short sections that do.
    timeline.addLocal(2, QTime(2, 0), QTime(9, 0));
    timeline.addLocal(3, QTime(4, 0), QTime(4, 30));
    timeline.addLocal(4, QTime(15, 0), QTime(18, 0));
    // From 12:00:00 to 12:09:59 a section starts at each second. Even seconds give a section whose
    // end equals its begin, odd ones end a second later, so neighbours overlap. Over a whole day
    // many of them fall on one column; in a 900-second window on 960 columns they spread out.
    for (int nSecond = 0; nSecond < 600; ++nSecond) {
        const QTime begin = QTime(12, 0).addSecs(nSecond);
        timeline.addLocal(1 + nSecond % 3, begin, begin.addSecs(nSecond % 2));
    }
    timeline.addLocal(1, QTime(23, 30), QTime(0, 30));
    timeline.addLocal(3, QTime(20, 0), QTime(23, 59, 59));
}

// Fills types 1 to 3 and leaves type 4 out, which addBusyDay relies on. A second call replaces
// these three images and leaves other keys alone, so a test can switch image size between two
// passes over the same stored sections.
void setTypeImages(Timeline& timeline, const QSize& size)
{
    for (int i = 0; i < 3; ++i)
        timeline.bar.GetAlarmColorMap()[i + 1] = QPixmap::fromImage(KwcTest::solidImage(size, kTypeColors[i]));
}

// What a host sees of the drawer's children: in stacking order each one's
// kind, geometry, visibility, hover and focus, then the Tab order of those
// that are Tab stops.
QStringList childState(QPlayProgressDrawer* drawer)
{
    // QObject::children() is also the stacking order of child widgets, lowest first, and raise()
    // moves a widget to its end. The list index therefore stands for the place in the stack, and
    // the Tab order below refers to it.
    QList<QWidget*> widgets;
    for (QObject* child : drawer->children()) {
        if (child->isWidgetType())
            widgets.append(static_cast<QWidget*>(child));
    }
    QStringList state;
    // A widget can be neither hidden nor visible, when its parent is not shown, so both flags are
    // written. Focus is read from the window's focusWidget() rather than hasFocus(), which would
    // be false whenever the test window is not the active one.
    for (QWidget* widget : widgets) {
        const QString kind = widget == drawer->GetVideoTypeBtn()     ? QStringLiteral("type")
                             : widget == drawer->GetChannelInfoBtn() ? QStringLiteral("channel")
                                                                     : QStringLiteral("marker");
        const QRect rc = widget->geometry();
        state << QStringLiteral("%1 %2,%3 %4x%5%6%7%8%9")
                     .arg(kind)
                     .arg(rc.x())
                     .arg(rc.y())
                     .arg(rc.width())
                     .arg(rc.height())
                     .arg(widget->isHidden() ? QStringLiteral(" hidden") : QString())
                     .arg(widget->isVisible() ? QStringLiteral(" visible") : QString())
                     .arg(widget->underMouse() ? QStringLiteral(" hovered") : QString())
                     .arg(widget == drawer->window()->focusWidget() ? QStringLiteral(" focus") : QString());
    }
    QStringList tabOrder;
    QWidget* window = drawer->window();
    // The focus chain is a ring, so the walk ends on coming back to the window. Tab stops that are
    // not children of the drawer, such as a host's button, give -1 from indexOf; they stay in the
    // string, so the drawer's place among them is compared too.
    for (QWidget* widget = window->nextInFocusChain(); widget != window; widget = widget->nextInFocusChain()) {
        if (widget->focusPolicy() & Qt::TabFocus)
            tabOrder << QString::number(widgets.indexOf(widget));
    }
    state << QStringLiteral("tab ") + tabOrder.join(QLatin1Char(' '));
    return state;
}

} // namespace

// Qt Test runs the private slots in the order declared here and calls a slot once for each row of
// its _data partner, which it finds by name. A renamed test needs its _data slot renamed with it,
// or QFETCH finds no columns.
class tst_QPlayProgressDrawer : public QObject
{
    Q_OBJECT

private slots:
    void shouldStartWithDefaults();
    void shouldStoreEachWindowFieldAlone();

    void shouldCutSectionsToTheOwnersDay_data();
    void shouldCutSectionsToTheOwnersDay();
    void shouldRefuseSectionsWithoutAValidDay();

    void shouldMapTimeToPosition_data();
    void shouldMapTimeToPosition();
    void shouldPlaceTagPosAtTopOfProgressArea_data();
    void shouldPlaceTagPosAtTopOfProgressArea();
    void shouldLeaveThePointWhenNothingMaps_data();
    void shouldLeaveThePointWhenNothingMaps();

    void shouldZoomAboutTheCursorOfAWheel();
    void shouldNotZoomWithoutAPicture();

    void shouldPaintBothBackgrounds_data();
    void shouldPaintBothBackgrounds();
    void shouldDrawHourLinesAndTicksOfABottomBand();
    void shouldDrawTickRowsOfATopBand_data();
    void shouldDrawTickRowsOfATopBand();
    void shouldLabelEveryHour_data();
    void shouldLabelEveryHour();
    void shouldDrawSectionsOverTheProgressArea();
    void shouldDrawASectionOverTheDayEndInTwoPieces();
    void shouldSkipOnlySectionsWithoutImage();
    void shouldStretchTheSectionImage();
    void shouldBlendATranslucentSectionImage();
    void shouldDrawOnePixelImagesAsTheirStretchesDo_data();
    void shouldDrawOnePixelImagesAsTheirStretchesDo();
    void shouldDrawAOneBitImageAsItsStretchDoes();
    void shouldDrawTheThumb_data();
    void shouldDrawTheThumb();
    void shouldShowTagMarkersInsideTheRange_data();
    void shouldShowTagMarkersInsideTheRange();
    void shouldMakeOneMarkerPerTagTime();
    void shouldMakeOneMarkerPerColumn_data();
    void shouldMakeOneMarkerPerColumn();
    void shouldDrawAHundredThousandTagTimes();
    void shouldRecreateMarkersWhenTheThumbMoves();
    void shouldLeaveMarkersAsRecreationDoesAfterAThumbRedraw_data();
    void shouldLeaveMarkersAsRecreationDoesAfterAThumbRedraw();
    void shouldLeaveMarkersAsRecreationDoesAfterADrawingPass();
    void shouldReplaceTheOptionalButtons_data();
    void shouldReplaceTheOptionalButtons();
    void shouldShowWhatFitsOfALongChannelText();
    void shouldClearButtonsButKeepSections();
    void shouldDrawNothingWithoutOwner();
    void shouldSurviveAnEmptyWindowAndNoPicture();
    void shouldStayDefinedWithExtremeSettings_data();
    void shouldStayDefinedWithExtremeSettings();
    void shouldBoundThePictureToWhatQtPaints_data();
    void shouldBoundThePictureToWhatQtPaints();
    void shouldKeepAnEmbeddedTimelineOnEscape();
    void shouldDeleteItsButtons();
};

// A drawer made alone covers the whole day, with the benchmark in its middle, and has no owner.
// The play time starts at the largest uint, which is -1 as an int: other cases show that this
// value maps to no position.
void tst_QPlayProgressDrawer::shouldStartWithDefaults()
{
    QPlayProgressDrawer drawer;
    QCOMPARE(drawer.GetPlayProgressTimeStart(), 0);
    QCOMPARE(drawer.GetPlayProgressTimeStop(), 86400);
    QCOMPARE(drawer.GetPlayProgressTimeBenchmark(), 43200);
    QCOMPARE(drawer.GetPlayProgressTimeOffset(), 0);
    QCOMPARE(drawer.GetCurPlayTime(), 0xFFFFFFFFu);
    QVERIFY(!drawer.GetPlayVideoState());
    QVERIFY(!drawer.GetOwner());
    QVERIFY(!drawer.GetVideoTypeBtn());
    QVERIFY(!drawer.GetChannelInfoBtn());
    QVERIFY(!drawer.isVisible());
}

// Setting the offset must not move the window or the benchmark, and a start past the stop is
// stored as given. A host can thus set start and stop in either order, without a half-changed
// window being refused or altered in between.
void tst_QPlayProgressDrawer::shouldStoreEachWindowFieldAlone()
{
    QPlayProgressDrawer drawer;
    drawer.SetPlayProgressTimeOffset(3600);
    QCOMPARE(drawer.GetPlayProgressTimeOffset(), 3600);
    QCOMPARE(drawer.GetPlayProgressTimeStart(), 0);
    QCOMPARE(drawer.GetPlayProgressTimeStop(), 86400);
    QCOMPARE(drawer.GetPlayProgressTimeBenchmark(), 43200);

    // Not validated against each other.
    drawer.SetPlayProgressTimeStart(90000);
    drawer.SetPlayProgressTimeStop(-5);
    drawer.SetPlayProgressTimeBenchmark(7);
    QCOMPARE(drawer.GetPlayProgressTimeStart(), 90000);
    QCOMPARE(drawer.GetPlayProgressTimeStop(), -5);
    QCOMPARE(drawer.GetPlayProgressTimeBenchmark(), 7);
    QCOMPARE(drawer.GetPlayProgressTimeOffset(), 3600);

    drawer.SetCurPlayTime(123);
    drawer.SetPlayVideoState(true);
    QCOMPARE(drawer.GetCurPlayTime(), 123u);
    QVERIFY(drawer.GetPlayVideoState());
}

// Rows give absolute begin and end times and the local seconds the section should occupy on the
// owner's day. A result of -1 means the section was refused, and start and stop are then not
// looked at. The end counts as outside the section when it is exactly midnight: 00:00:00 is
// refused, 00:00:01 gives 0 to 1.
void tst_QPlayProgressDrawer::shouldCutSectionsToTheOwnersDay_data()
{
    QTest::addColumn<QDate>("day");        // the owner's date
    QTest::addColumn<uint>("begin");       // seconds since 1970
    QTest::addColumn<uint>("end");
    QTest::addColumn<int>("result");
    QTest::addColumn<int>("start");        // stored local seconds of the day
    QTest::addColumn<int>("stop");

    const QDate day(2021, 3, 2);
    QTest::newRow("from the day before") << day << local(2021, 3, 1, 23, 0) << local(2021, 3, 2, 1, 30)
                                         << 0 << 0 << 5400;
    QTest::newRow("into the next day") << day << local(2021, 3, 2, 22, 0) << local(2021, 3, 3, 2, 0)
                                       << 0 << 79200 << 86399;
    QTest::newRow("inside the day") << day << local(2021, 3, 2, 8, 0) << local(2021, 3, 2, 9, 15, 30)
                                    << 0 << 28800 << 33330;
    // The refused rows use 0 and 0 as fillers. A section that runs past the day is cut to 86399,
    // the last second, while one that merely touches the day's first instant does not belong to
    // it.
    QTest::newRow("ends at midnight") << day << local(2021, 3, 1, 20, 0) << local(2021, 3, 2, 0, 0)
                                      << -1 << 0 << 0;
    QTest::newRow("ends a second later") << day << local(2021, 3, 1, 20, 0) << local(2021, 3, 2, 0, 0, 1)
                                         << 0 << 0 << 1;
    QTest::newRow("starts at the last second") << day << local(2021, 3, 2, 23, 59, 59)
                                               << local(2021, 3, 3, 1, 0) << 0 << 86399 << 86399;
    QTest::newRow("starts the next day") << day << local(2021, 3, 3, 0, 0) << local(2021, 3, 3, 1, 0)
                                         << -1 << 0 << 0;
    // A begin after the end is not an error. 20:00 to 02:00 on the same day keeps 72000 and 7200
    // in that order, and drawing then treats the section as running over midnight.
    QTest::newRow("begin after end") << day << local(2021, 3, 2, 20, 0) << local(2021, 3, 2, 2, 0)
                                     << 0 << 72000 << 7200;
    // Europe/Berlin moves from 02:00 CET to 03:00 CEST on 2021-03-28 and
    // back from 03:00 CEST to 02:00 CET on 2021-10-31: stored times are the
    // local clock's.
    QTest::newRow("over the spring change") << QDate(2021, 3, 28) << utc(2021, 3, 28, 0, 30)
                                            << utc(2021, 3, 28, 1, 30) << 0 << 5400 << 12600;
    QTest::newRow("whole spring change day") << QDate(2021, 3, 28) << utc(2021, 3, 27, 12, 0)
                                             << utc(2021, 3, 29, 12, 0) << 0 << 0 << 86399;
    // 01:30 UTC is 02:30 CET, after the clock went back, so it is stored as 9000; 03:00 UTC is
    // 04:00 CET, or 14400. The row after it ends at 22:00 UTC, which is 00:00 CEST of the 31st,
    // and is refused like any end at midnight.
    QTest::newRow("second 02:30 of the autumn day") << QDate(2021, 10, 31) << utc(2021, 10, 31, 1, 30)
                                                    << utc(2021, 10, 31, 3, 0) << 0 << 9000 << 14400;
    QTest::newRow("ends at the autumn day's start") << QDate(2021, 10, 31) << utc(2021, 10, 30, 20, 0)
                                                    << utc(2021, 10, 30, 22, 0) << -1 << 0 << 0;
}

void tst_QPlayProgressDrawer::shouldCutSectionsToTheOwnersDay()
{
    QFETCH(QDate, day);
    QFETCH(uint, begin);
    QFETCH(uint, end);
    QFETCH(int, result);
    QFETCH(int, start);
    QFETCH(int, stop);

    // A picture 20 columns wide and one row high without a title band: a section covers the single
    // row, and no scale can paint over the pixel that is read.
    Timeline timeline(TITLE_NONE, 0, 20, 1);
    timeline.bar.SetDate(day.year(), day.month(), day.day());
    timeline.addImage(1, kSection);
    QCOMPARE(timeline.drawer->AddTimeSectionColor(1, begin, end), result);
    timeline.drawer->BeginToDraw();
    // For a refused section the return code alone is not enough; the picture must also show no
    // trace of it. The window is still the whole day here, so a wrongly stored section anywhere in
    // it would be in view.
    if (result != 0) {
        QCOMPARE(KwcTest::countPixels(timeline.picture(), kSection), 0);
        return;
    }
    // A 20-second window about a time puts one second in each column and
    // that time in column 10.
    auto colourNear = [&timeline](int time, int delta) {
        timeline.drawer->SetPlayProgressTimeStart(time - 10);
        timeline.drawer->SetPlayProgressTimeStop(time + 10);
        timeline.drawer->DrawProgressBar();
        return timeline.picture().pixelColor(10 + delta, 0);
    };
    QCOMPARE(colourNear(start, 0), kSection);
    QCOMPARE(colourNear(stop, 0), kSection);
    // The seconds next to the section must be free, which pins both ends to the exact second. At 0
    // and 86399 there is no neighbour inside the day, so these two checks are left out there.
    if (start > 0)
        QCOMPARE(colourNear(start, -1), kProgressBack);
    if (stop < 86399)
        QCOMPARE(colourNear(stop, 1), kProgressBack);
}

// Two reasons for refusal: a drawer without an owner has no date, and 30 February is no date. The
// second call spans the whole uint range, so it would overlap any real day and can fail for no
// reason but the date.
void tst_QPlayProgressDrawer::shouldRefuseSectionsWithoutAValidDay()
{
    QPlayProgressDrawer alone;
    QCOMPARE(alone.AddTimeSectionColor(1, local(2021, 3, 2, 8, 0), local(2021, 3, 2, 9, 0)), -1);

    Timeline timeline(TITLE_NONE, 0, 960, 10);
    timeline.addImage(1, kSection);
    timeline.bar.SetDate(2021, 2, 30);
    QCOMPARE(timeline.drawer->AddTimeSectionColor(1, 0u, 0xFFFFFFFFu), -1);
    // Nothing was stored: a valid date later draws no section.
    timeline.bar.SetDate(2021, 3, 2);
    timeline.drawer->BeginToDraw();
    QCOMPARE(KwcTest::countPixels(timeline.picture(), kSection), 0);
}

// The position is the left edge plus the display time less the offset, wrapped into one day and
// rounded at 90 seconds a column. With offset 3600, midnight becomes -3600, wraps to 82800 and
// gives 920 + 10 = 930. An offset of 90000 acts as 3600, and 86399 rounds up to column 960, one
// past the last.
void tst_QPlayProgressDrawer::shouldMapTimeToPosition_data()
{
    QTest::addColumn<int>("left");   // progress-bar left
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("time");   // display time
    QTest::addColumn<int>("x");      // widget x

    QTest::newRow("noon") << 10 << 0 << 43200 << 490;
    QTest::newRow("midnight") << 10 << 0 << 0 << 10;
    QTest::newRow("last second rounds to the end") << 10 << 0 << 86399 << 970;
    QTest::newRow("no left") << 0 << 0 << 45 << 1;
    QTest::newRow("offset, its own time") << 10 << 3600 << 3600 << 10;
    QTest::newRow("offset, midnight wraps") << 10 << 3600 << 0 << 930;
    QTest::newRow("offset, noon") << 10 << 3600 << 43200 << 450;
    QTest::newRow("negative offset") << 10 << -3600 << 82800 << 10;
    QTest::newRow("offset over a day") << 10 << 90000 << 3600 << 10;
}

void tst_QPlayProgressDrawer::shouldMapTimeToPosition()
{
    QFETCH(int, left);
    QFETCH(int, offset);
    QFETCH(int, time);
    QFETCH(int, x);
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60, left);
    timeline.drawer->SetPlayProgressTimeOffset(offset);
    timeline.drawer->BeginToDraw();
    // Starts from a point that no row expects, so a call that left it untouched could not pass by
    // chance.
    QPoint pt(-7, -7);
    timeline.drawer->GetTagPos(time, pt);
    QCOMPARE(pt, QPoint(x, 0));
}

// With the band on top the progress area starts below it, at row 18. For the other positions, a
// value outside the enumeration included, it starts at row 0. The time is noon, so x stays 480
// throughout.
void tst_QPlayProgressDrawer::shouldPlaceTagPosAtTopOfProgressArea_data()
{
    QTest::addColumn<TITLEPOS>("pos");
    QTest::addColumn<int>("y");
    QTest::newRow("top") << TITLE_TOP << 18;
    QTest::newRow("bottom") << TITLE_BOTTOM << 0;
    QTest::newRow("none") << TITLE_NONE << 0;
    QTest::newRow("unlisted") << TITLEPOS(5) << 0;
}

void tst_QPlayProgressDrawer::shouldPlaceTagPosAtTopOfProgressArea()
{
    QFETCH(TITLEPOS, pos);
    QFETCH(int, y);
    Timeline timeline(pos, 18);
    timeline.drawer->BeginToDraw();
    QPoint pt;
    timeline.drawer->GetTagPos(43200, pt);
    QCOMPARE(pt, QPoint(480, y));
}

// Each row breaks a single condition and leaves the others in order, so each one is shown to be
// enough on its own. GetTagPos reports nothing about this: the caller only sees that its point has
// not changed.
void tst_QPlayProgressDrawer::shouldLeaveThePointWhenNothingMaps_data()
{
    QTest::addColumn<int>("time");
    QTest::addColumn<bool>("owner");
    QTest::addColumn<bool>("picture");   // BeginToDraw made the picture
    QTest::addColumn<int>("stop");       // window end; start stays 0

    QTest::newRow("no play time yet") << -1 << true << true << 86400;
    QTest::newRow("no owner") << 43200 << false << true << 86400;
    QTest::newRow("no picture") << 43200 << true << false << 86400;
    QTest::newRow("empty window") << 43200 << true << true << 0;
}

void tst_QPlayProgressDrawer::shouldLeaveThePointWhenNothingMaps()
{
    QFETCH(int, time);
    QFETCH(bool, owner);
    QFETCH(bool, picture);
    QFETCH(int, stop);
    Timeline timeline;
    // The picture is made before the window is emptied and the owner taken away. In those rows it
    // therefore exists, and the missing owner or the empty window is what stops the mapping.
    if (picture)
        timeline.drawer->BeginToDraw();
    timeline.drawer->SetPlayProgressTimeStop(stop);
    if (!owner)
        timeline.drawer->SetOwner(nullptr);
    QPoint pt(33, 44);
    timeline.drawer->GetTagPos(time, pt);
    QCOMPARE(pt, QPoint(33, 44));
}

void tst_QPlayProgressDrawer::shouldZoomAboutTheCursorOfAWheel()
{
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60, 10);
    timeline.drawer->BeginToDraw();
    QSignalSpy wheel(timeline.drawer, SIGNAL(wheelSignal(QPlayProgressDrawer*)));
    // Widget x 490 less the left of 10 is column 480, which is noon and becomes the benchmark. One
    // notch of 120 takes the level from 96 to 95 at 900 seconds a level: 85500 seconds, half of
    // them on either side of 43200, gives 450 and 85950.
    sendWheel(timeline.drawer, QPoint(490, 20), 120);
    QCOMPARE(wheel.count(), 1);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeBenchmark(), 43200);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStart(), 450);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStop(), 85950);

    // Back out by two notches: the level is held at 96, the whole day again.
    sendWheel(timeline.drawer, QPoint(490, 20), -240);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStart(), 0);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStop(), 86400);
    // The hour lines follow the window: 12:00 is at column 480 again.
    QCOMPARE(timeline.picture().pixelColor(480, 57), kScalePen);
}

// Without BeginToDraw no column can be turned into a time, so the wheel must change neither
// benchmark nor window. A zoom about a made-up time would show up later, when the picture is first
// drawn.
void tst_QPlayProgressDrawer::shouldNotZoomWithoutAPicture()
{
    Timeline timeline;
    sendWheel(timeline.drawer, QPoint(480, 20), 120);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeBenchmark(), 43200);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStart(), 0);
    QCOMPARE(timeline.drawer->GetPlayProgressTimeStop(), 86400);
}

// The row where band and progress area meet takes the band's colour. At the bottom the band fills
// rows 42 to 59; on top it fills rows 0 to 18, one more than its height of 18, so the progress
// colour starts at row 19. Without a band the configured height of 18 has no effect.
void tst_QPlayProgressDrawer::shouldPaintBothBackgrounds_data()
{
    QTest::addColumn<TITLEPOS>("pos");
    QTest::addColumn<int>("left");
    QTest::addColumn<QRect>("progress");  // picture rows in the progress colour
    QTest::addColumn<QRect>("band");      // picture rows in the title-band colour

    // At column 22 no tick, line or label is drawn.
    QTest::newRow("bottom") << TITLE_BOTTOM << 0 << QRect(0, 0, 960, 42) << QRect(22, 42, 1, 18);
    // Same rectangles as without a shift: the progress-bar left moves the picture inside the
    // widget and leaves the picture's own contents alone.
    QTest::newRow("bottom, shifted") << TITLE_BOTTOM << 10 << QRect(0, 0, 960, 42) << QRect(22, 42, 1, 18);
    QTest::newRow("unlisted") << TITLEPOS(9) << 0 << QRect(0, 0, 960, 42) << QRect(22, 42, 1, 18);
    QTest::newRow("top") << TITLE_TOP << 0 << QRect(0, 19, 960, 41) << QRect(22, 0, 1, 19);
    QTest::newRow("none, no scale") << TITLE_NONE << 0 << QRect(0, 0, 960, 60) << QRect();
}

void tst_QPlayProgressDrawer::shouldPaintBothBackgrounds()
{
    QFETCH(TITLEPOS, pos);
    QFETCH(int, left);
    QFETCH(QRect, progress);
    QFETCH(QRect, band);
    Timeline timeline(pos, 18, 960, 60, left);
    timeline.drawer->BeginToDraw();
    const QImage picture = timeline.picture();
    QVERIFY(KwcTest::isFilledWith(picture, progress, kProgressBack));
    if (!band.isNull())
        QVERIFY(KwcTest::isFilledWith(picture, band, kScaleBack));
    if (left > 0) {
        // Left of the picture the widget shows its own background.
        const QImage widget = KwcTest::grabImage(timeline.drawer);
        QCOMPARE(widget.pixelColor(left - 1, 10), timeline.drawer->palette().color(QPalette::Window));
        QCOMPARE(widget.pixelColor(left, 10), kProgressBack);
    }
}

void tst_QPlayProgressDrawer::shouldDrawHourLinesAndTicksOfABottomBand()
{
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60);
    timeline.drawer->BeginToDraw();
    const QImage picture = timeline.picture();
    // Hour lines run from row 54 (60 - 18 / 3) down, ticks over rows 58 and
    // 59; rows 55..57 are below every label.
    for (int x = 0; x < 960; ++x) {
        // 960 columns for 24 hours put an hour line on every 40th column and a 6-minute tick on
        // every 4th, 360 seconds being 4 columns. Since 40 is a multiple of 4, hour columns are in
        // the pen colour in both groups of rows.
        const QColor line = x % 40 == 0 ? kScalePen : kScaleBack;
        const QColor tick = x % 4 == 0 ? kScalePen : kScaleBack;
        for (int y = 55; y <= 57; ++y)
            QVERIFY2(picture.pixelColor(x, y) == line, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        for (int y = 58; y <= 59; ++y)
            QVERIFY2(picture.pixelColor(x, y) == tick, qPrintable(QString("(%1, %2)").arg(x).arg(y)));
    }
}

// Under a top band the marks have different extents and not all of them reach the progress area:
// column 20 is 00:30, column 440 is 11:00, and column 4 is the plain tick that runs down to the
// border row 18.
void tst_QPlayProgressDrawer::shouldDrawTickRowsOfATopBand_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("top");      // first row in the scale's pen colour
    QTest::addColumn<int>("bottom");   // last one

    QTest::newRow("6-minute tick") << 4 << 16 << 18;
    QTest::newRow("half-hour tick") << 20 << 15 << 16;
    QTest::newRow("hour line and tick") << 440 << 12 << 17;
}

void tst_QPlayProgressDrawer::shouldDrawTickRowsOfATopBand()
{
    QFETCH(int, x);
    QFETCH(int, top);
    QFETCH(int, bottom);
    Timeline timeline(TITLE_TOP, 18, 960, 60);
    timeline.drawer->BeginToDraw();
    const QImage picture = timeline.picture();
    for (int y = top; y <= bottom; ++y)
        QCOMPARE(picture.pixelColor(x, y), kScalePen);
    // The hour line starts at row 12, and the row above it may hold ink of the label, so nothing
    // is claimed there. For the two shorter marks the row above lies below the labels and must be
    // blank.
    if (top - 1 >= 12)
        QCOMPARE(picture.pixelColor(x, top - 1), kScaleBack);
    // The row after the mark lies either still in the band, which includes row 18, or already in
    // the progress area. The tick of column 4 ends at 18, so its next row, 19, has the progress
    // colour.
    QCOMPARE(picture.pixelColor(x, bottom + 1), bottom + 1 <= 18 ? kScaleBack : kProgressBack);
}

void tst_QPlayProgressDrawer::shouldLabelEveryHour_data()
{
    QTest::addColumn<int>("offset");
    QTest::newRow("offset 0") << 0;
    QTest::newRow("offset 3600") << 3600;
}

void tst_QPlayProgressDrawer::shouldLabelEveryHour()
{
    QFETCH(int, offset);
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60);
    timeline.drawer->SetPlayProgressTimeOffset(offset);
    timeline.drawer->BeginToDraw();
    const QImage picture = timeline.picture();

    // Each label is drawn again, alone, into a reference picture.
    QPixmap measure(1, 1);
    QPainter measuring(&measure);
    measuring.setFont(scaleFont(timeline.drawer));
    const QFontMetrics metrics = measuring.fontMetrics();
    measuring.end();

    int firstInkLeft = -1;
    int lastInkRight = -1;
    for (int hour = 0; hour <= 24; ++hour) {
        const int x = hour * 40;
        // The label is the hour of the day at that column, offset included: with offset 3600,
        // column 0 reads 1, hour 23 reads 0 and the last column reads 1 again. Without an offset
        // the end of the day reads 0, not 24.
        const QString text = QString::number(((hour * 3600 + offset) % 86400) / 3600);
        const int width = metrics.horizontalAdvance(text) + 1;
        // Centres the label on its line and then pushes it into the picture. At hour 0 half the
        // width would lie left of column 0, so left becomes 0; at hour 24 half would lie past 960,
        // so left becomes 960 less the width.
        int left = qMax(0, x - width / 2);
        if (960 - left < width)
            left = 960 - width;
        // Rows above the hour lines, which start at row 54.
        const QRect cell(left, 42, width + 1, 12);

        QPixmap reference(960, 60);
        // The reference has the band's colour under the text, so antialiased edges blend with the
        // same background as in the real picture. On another background, faint pixels could count
        // as ink in one picture and not in the other.
        reference.fill(kScaleBack);
        QPainter painter(&reference);
        painter.setFont(scaleFont(timeline.drawer));
        painter.setPen(kScalePen);
        painter.drawText(QRectF(QRect(QPoint(left, 42), QPoint(left + width, 42 + metrics.height() + 1))),
                         text, QTextOption());
        painter.end();

        const QVector<QPoint> expected = inkIn(reference.toImage(), cell, kScaleBack);
        // Two empty lists would compare equal. This makes sure the reference really shows a digit
        // before the comparison is taken as proof.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(inkIn(picture, cell, kScaleBack), expected);
        if (hour == 0)
            firstInkLeft = expected.first().x();
        if (hour == 24) {
            // Ink points come row by row, so the rightmost one can be anywhere in the list and has
            // to be searched for.
            for (const QPoint& p : expected)
                lastInkRight = qMax(lastInkRight, p.x());
        }
    }
    // The first label is pushed right to the picture's start, the last one
    // left to its end.
    QVERIFY(firstInkLeft >= 0 && firstInkLeft <= 2);
    QVERIFY(lastInkRight >= 950 && lastInkRight <= 959);
}

void tst_QPlayProgressDrawer::shouldDrawSectionsOverTheProgressArea()
{
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60);
    timeline.addImage(1, kSection);
    QCOMPARE(timeline.addLocal(1, QTime(1, 0), QTime(2, 0)), 0);
    timeline.drawer->BeginToDraw();
    const QImage picture = timeline.picture();
    // 01:00 to 02:00 is column 40 to 80; rows 0 to 42, the band's border row
    // included.
    QCOMPARE(KwcTest::boundingRectOf(picture, kSection), QRect(QPoint(40, 0), QPoint(80, 42)));
    // 41 columns by 43 rows: both end columns count, as 3600 / 90 is 40 and 7200 / 90 is 80.
    // Matching the area of the bounding rectangle proves that the section is filled without holes.
    QCOMPARE(KwcTest::countPixels(picture, kSection), 41 * 43);
}

void tst_QPlayProgressDrawer::shouldDrawASectionOverTheDayEndInTwoPieces()
{
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60);
    timeline.drawer->SetPlayProgressTimeOffset(3600);
    timeline.addImage(1, kSection);
    QCOMPARE(timeline.addLocal(1, QTime(0, 0), QTime(2, 0)), 0);
    timeline.drawer->BeginToDraw();
    const QImage picture = timeline.picture();
    for (int x = 0; x < 960; ++x) {
        // With offset 3600, 00:00 lands on column 920 and 02:00 on column 40. The section
        // therefore runs from 920 to the right edge and goes on from column 0 to 40, and the
        // columns between must stay free.
        const bool covered = x <= 40 || x >= 920;
        QVERIFY2((picture.pixelColor(x, 20) == kSection) == covered, qPrintable(QString::number(x)));
    }
    QCOMPARE(picture.pixelColor(940, 42), kSection);
    // Column 942 is not a multiple of 4, so no tick or line can colour it, and row 43 is the first
    // one below the section. It shows that the second piece stops at the border row as well.
    QCOMPARE(picture.pixelColor(942, 43), kScaleBack);
}

// The section without an image lies between the two others in time and in order of adding. Its
// middle, 04:30 at column 180, stays background, and the one added after it is still drawn at
// column 300, so a missing image must not end the pass.
void tst_QPlayProgressDrawer::shouldSkipOnlySectionsWithoutImage()
{
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60);
    timeline.addImage(1, kSection);
    timeline.addImage(3, kOtherSection);
    QCOMPARE(timeline.addLocal(1, QTime(1, 0), QTime(2, 0)), 0);
    QCOMPARE(timeline.addLocal(2, QTime(4, 0), QTime(5, 0)), 0);
    QCOMPARE(timeline.addLocal(3, QTime(7, 0), QTime(8, 0)), 0);
    timeline.drawer->BeginToDraw();
    const QImage picture = timeline.picture();
    QCOMPARE(picture.pixelColor(60, 20), kSection);
    QCOMPARE(picture.pixelColor(180, 20), kProgressBack);
    QCOMPARE(picture.pixelColor(300, 20), kOtherSection);
}

void tst_QPlayProgressDrawer::shouldStretchTheSectionImage()
{
    Timeline timeline(TITLE_NONE, 0, 960, 20);
    // Two columns: scaled over the section, not tiled.
    timeline.bar.GetAlarmColorMap()[1] = QPixmap::fromImage(KwcTest::columnImage(
        QSize(2, 1), [](int x) { return x == 0 ? kSection : kOtherSection; }));
    // 02:58:30 is 10710 seconds, or column 119, which makes 120 columns. Halves of 60 columns show
    // one stretch of the two-column image; tiling would alternate the colours at each column.
    QCOMPARE(timeline.addLocal(1, QTime(0, 0), QTime(2, 58, 30)), 0);  // columns 0 to 119
    timeline.drawer->BeginToDraw();
    const QImage picture = timeline.picture();
    QCOMPARE(KwcTest::boundingRectOf(picture, kSection), QRect(0, 0, 60, 20));
    QCOMPARE(KwcTest::boundingRectOf(picture, kOtherSection), QRect(60, 0, 60, 20));
}

void tst_QPlayProgressDrawer::shouldBlendATranslucentSectionImage()
{
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60);
    const QPixmap halfWhite = QPixmap::fromImage(KwcTest::solidImage(QSize(1, 1), QColor(255, 255, 255, 128)));
    timeline.bar.GetAlarmColorMap()[1] = halfWhite;
    QCOMPARE(timeline.addLocal(1, QTime(1, 0), QTime(2, 0)), 0);
    timeline.drawer->BeginToDraw();

    // The expected colour comes from a painter blending the same pixmap over the same background,
    // so rounding of the blend matches. The painter is a temporary and ends with its statement,
    // before the pixel is read.
    QImage expected(1, 1, QImage::Format_ARGB32_Premultiplied);
    expected.fill(kProgressBack);
    QPainter(&expected).drawPixmap(expected.rect(), halfWhite);
    QCOMPARE(timeline.picture().pixelColor(60, 20), expected.pixelColor(0, 0));
}

void tst_QPlayProgressDrawer::shouldDrawOnePixelImagesAsTheirStretchesDo_data()
{
    QTest::addColumn<TITLEPOS>("pos");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<bool>("translucent");  // stretched because of a translucent image, else of 2 x 1 images

    // Windows chosen for their edges: an offset of 19234 seconds is not a whole number of columns,
    // so rounding differs from section to section; 42900 to 43800 spreads the 600 one-second
    // starts of the busy day over more columns than there are seconds; others cut sections at the
    // window's ends or at midnight.
    const struct
    {
        const char* name;
        TITLEPOS pos;
        int offset;
        int start;
        int stop;
    } windows[] = {
        {"whole day, bottom band", TITLE_BOTTOM, 0, 0, 86400},
        {"whole day, top band", TITLE_TOP, 0, 0, 86400},
        {"whole day, no band", TITLE_NONE, 0, 0, 86400},
        {"offset cutting sections at midnight", TITLE_BOTTOM, 5 * 3600 + 1234, 0, 86400},
        {"negative offset", TITLE_TOP, -7200, 0, 86400},
        {"narrowest window over the seconds", TITLE_BOTTOM, 0, 42900, 43800},
        {"window at the day's end", TITLE_TOP, 3600, 80000, 86400},
        {"zoomed window", TITLE_BOTTOM, 0, 3000, 40000},
    };
    for (const auto& window : windows) {
        for (bool translucent : {false, true}) {
            QTest::addRow("%s, %s", window.name, translucent ? "translucent image" : "2 x 1 images")
                << window.pos << window.offset << window.start << window.stop << translucent;
        }
    }
}

// One-pixel images take the per-column pass; any other map takes one
// stretch per section. Both must give the same picture.
void tst_QPlayProgressDrawer::shouldDrawOnePixelImagesAsTheirStretchesDo()
{
    QFETCH(TITLEPOS, pos);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(bool, translucent);
    Timeline timeline(pos, pos == TITLE_NONE ? 0 : 18, 960, 60, 10);
    timeline.drawer->SetPlayProgressTimeOffset(offset);
    timeline.drawer->SetPlayProgressTimeStart(start);
    timeline.drawer->SetPlayProgressTimeStop(stop);
    timeline.drawer->SetPlayProgressTimeBenchmark((start + stop) / 2);
    addBusyDay(timeline);

    setTypeImages(timeline, QSize(1, 1));
    timeline.drawer->BeginToDraw();
    const QImage perColumn = timeline.picture();

    // Key 9 belongs to no section, yet one translucent image anywhere in the map is enough to send
    // the whole map through the stretching pass. The other variant swaps in images of two columns
    // in the same colours. Either way the expected picture is unchanged.
    if (translucent)
        timeline.bar.GetAlarmColorMap()[9] = QPixmap::fromImage(KwcTest::solidImage(QSize(1, 1), QColor(9, 9, 9, 128)));
    else
        setTypeImages(timeline, QSize(2, 1));
    timeline.drawer->BeginToDraw();
    const QImage stretched = timeline.picture();

    // Guards against two pictures that agree because nothing was drawn: the three colours must
    // appear in each window, which a new window row has to satisfy too.
    for (const QColor& color : kTypeColors)
        QVERIFY(KwcTest::countPixels(perColumn, color) > 0);
    for (int y = 0; y < perColumn.height(); ++y) {
        for (int x = 0; x < perColumn.width(); ++x) {
            if (perColumn.pixel(x, y) != stretched.pixel(x, y))
                QFAIL(qPrintable(QStringLiteral("pixel %1, %2 differs").arg(x).arg(y)));
        }
    }
}

// A one-bit image is stretched in the painter's pen colour, not its own.
void tst_QPlayProgressDrawer::shouldDrawAOneBitImageAsItsStretchDoes()
{
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60);
    QBitmap bitmap(1, 1);
    bitmap.fill(Qt::color1);
    timeline.bar.GetAlarmColorMap()[1] = bitmap;
    QCOMPARE(timeline.addLocal(1, QTime(1, 0), QTime(2, 0)), 0);
    timeline.drawer->BeginToDraw();
    const QImage alone = timeline.picture();

    // A translucent image in the map keeps every section to its stretch.
    timeline.bar.GetAlarmColorMap()[9] = QPixmap::fromImage(KwcTest::solidImage(QSize(1, 1), QColor(9, 9, 9, 128)));
    timeline.drawer->BeginToDraw();
    QCOMPARE(alone, timeline.picture());
}

void tst_QPlayProgressDrawer::shouldDrawTheThumb_data()
{
    // The outline has inclusive edges: thumb width 6 gives 7 columns, and rows 0 to 42 give 43.
    // Its pixels are two rows of 7 and two sides of 41, together 96. Under a top band the lower
    // edge falls off the picture, leaving 7 + 2 * 41 = 89.
    QTest::addColumn<TITLEPOS>("pos");
    QTest::addColumn<int>("left");
    QTest::addColumn<uint>("playTime");
    QTest::addColumn<QRect>("outline");  // its bounds in the picture, null when off it
    QTest::addColumn<int>("pixels");     // outline pixels inside the picture

    QTest::newRow("noon, bottom band") << TITLE_BOTTOM << 0 << 43200u << QRect(480, 0, 7, 43) << 96;
    // Its bottom edge falls on row 60, just below the picture.
    QTest::newRow("noon, top band") << TITLE_TOP << 0 << 43200u << QRect(480, 18, 7, 42) << 89;
    QTest::newRow("noon, shifted") << TITLE_BOTTOM << 10 << 43200u << QRect(480, 0, 7, 43) << 96;
    // A time that maps nowhere leaves the thumb at widget x 0. Without a left that is column 0 and
    // the outline is visible; with a left of 10 it is column -10, and 7 columns from there end
    // before the picture begins.
    QTest::newRow("no play time, no left") << TITLE_BOTTOM << 0 << 0xFFFFFFFFu << QRect(0, 0, 7, 43) << 96;
    QTest::newRow("no play time, shifted") << TITLE_BOTTOM << 10 << 0xFFFFFFFFu << QRect() << 0;
}

void tst_QPlayProgressDrawer::shouldDrawTheThumb()
{
    QFETCH(TITLEPOS, pos);
    QFETCH(int, left);
    QFETCH(uint, playTime);
    QFETCH(QRect, outline);
    QFETCH(int, pixels);
    Timeline timeline(pos, 18, 960, 60, left);
    timeline.bar.SetThumbWidth(6);
    timeline.drawer->BeginToDraw();
    timeline.drawer->SetCurPlayTime(playTime);
    timeline.drawer->DrawThumb();
    const QImage picture = timeline.picture();
    if (outline.isNull()) {
        QCOMPARE(KwcTest::countPixels(picture, kThumb), 0);
        return;
    }
    // Outlined in the thumb colour, filled with the title band's colour.
    QCOMPARE(KwcTest::boundingRectOf(picture, kThumb), outline);
    QCOMPARE(KwcTest::countPixels(picture, kThumb), pixels);
    const QRect inside = outline.adjusted(1, 1, -1, -1) & picture.rect().adjusted(0, 0, 0, -1);
    QVERIFY(KwcTest::isFilledWith(picture, inside, kScaleBack));
}

void tst_QPlayProgressDrawer::shouldShowTagMarkersInsideTheRange_data()
{
    // The column type is uint, and Qt Test checks the type of each value streamed into a row, so
    // the literals need their u suffix; a plain 90 would stop the test run.
    QTest::addColumn<uint>("tag");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<int>("x");    // widget x of a shown marker

    // Progress-bar left 10, width 480: markers strictly between x 10 and 490.
    QTest::newRow("at the left exactly") << 0u << false << 0;
    // The bar's width of 480 limits where markers show but does not change the scale, which stays
    // 960 columns a day. 90 seconds is thus column 1 at x 11, and 43110 is column 479 at x 489,
    // the last place before the excluded 490.
    QTest::newRow("just right of the left") << 90u << true << 11;
    QTest::newRow("just before the end") << 43110u << true << 489;
    QTest::newRow("at the end exactly") << 43200u << false << 0;
    QTest::newRow("beyond the end") << 86399u << false << 0;
}

void tst_QPlayProgressDrawer::shouldShowTagMarkersInsideTheRange()
{
    QFETCH(uint, tag);
    QFETCH(bool, shown);
    QFETCH(int, x);
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60, 10);
    timeline.bar.SetProgressBarPos(10, 480);
    timeline.bar.SetTagBtnWidth(4);
    timeline.bar.GetTagTimeVec().push_back(tag);
    timeline.drawer->BeginToDraw();
    // Shown after drawing, as hosts do: a marker out of range must not
    // appear with its parent.
    timeline.drawer->show();
    const QList<QPushButton*> markers = timeline.buttons();
    // A tag out of range still has its marker, merely hidden, so the count is 1 in each row.
    // Markers are 42 rows high, without the extra border row that the optional buttons cover.
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers.first()->isVisible(), shown);
    if (shown)
        QCOMPARE(markers.first()->geometry(), QRect(x, 0, 4, 42));
}

void tst_QPlayProgressDrawer::shouldMakeOneMarkerPerTagTime()
{
    Timeline timeline(TITLE_TOP, 18, 960, 60);
    timeline.bar.SetTagBtnWidth(5);
    // 3600 is listed twice and must give one marker. The geometries are sorted by x below, so this
    // test says nothing about the stacking order.
    timeline.bar.GetTagTimeVec() = {3600, 7200, 3600};
    timeline.drawer->BeginToDraw();
    const QList<QPushButton*> markers = timeline.buttons();
    QCOMPARE(markers.size(), 2);
    QVector<QRect> geometries;
    for (QPushButton* marker : markers) {
        QVERIFY(marker->text().isEmpty());
        geometries.append(marker->geometry());
    }
    std::sort(geometries.begin(), geometries.end(),
              [](const QRect& a, const QRect& b) { return a.x() < b.x(); });
    QCOMPARE(geometries, (QVector<QRect>{QRect(40, 18, 5, 42), QRect(80, 18, 5, 42)}));
}

void tst_QPlayProgressDrawer::shouldMakeOneMarkerPerColumn_data()
{
    QTest::addColumn<QVector<int>>("tags");
    QTest::addColumn<QVector<int>>("columns");  // widget x of each marker, in stacking order; -1 hidden

    // 960 columns over the day: 90 seconds a column, 45 s rounding up.
    QTest::newRow("same column") << QVector<int>{3600, 3630, 7200} << QVector<int>{40, 80};
    QTest::newRow("neighbouring columns") << QVector<int>{3600, 3645} << QVector<int>{40, 41};
    QTest::newRow("later time first") << QVector<int>{7200, 3630, 3600} << QVector<int>{80, 40};
    // Hidden markers on a column of the picture keep one marker each.
    QTest::newRow("hidden at both ends") << QVector<int>{0, 86399, 44} << QVector<int>{-1, -1};
}

void tst_QPlayProgressDrawer::shouldMakeOneMarkerPerColumn()
{
    QFETCH(QVector<int>, tags);
    QFETCH(QVector<int>, columns);
    Timeline timeline;
    timeline.bar.SetTagBtnWidth(3);
    timeline.bar.GetTagTimeVec().assign(tags.begin(), tags.end());
    // The first pass makes the markers through BeginToDraw, the second redraws for a new play
    // time. Both routes must merge tags by column in the same way.
    for (int nPass = 0; nPass < 2; ++nPass) {
        if (nPass == 0)
            timeline.drawer->BeginToDraw();
        else
            timeline.setPlayTime(43200);
        QVector<int> actual;
        for (QPushButton* marker : timeline.buttons())
            actual << (marker->isHidden() ? -1 : marker->x());
        QCOMPARE(actual, columns);
    }
}

// Every tag time a push button would stack them past what Qt's sibling
// painting survives; one marker per column keeps them to the picture's width.
void tst_QPlayProgressDrawer::shouldDrawAHundredThousandTagTimes()
{
    Timeline timeline;
    timeline.bar.SetTagBtnWidth(2);
    std::vector<unsigned int>& vecTags = timeline.bar.GetTagTimeVec();
    for (unsigned int i = 0; i < 100000; ++i)
        vecTags.push_back(i * 86400u / 100000u);
    timeline.drawer->show();
    QVERIFY(QTest::qWaitForWindowExposed(timeline.drawer));
    timeline.drawer->BeginToDraw();
    // Rounding can yield columns 0 to 960, which is 961 values and the upper limit for markers.
    // The zoomed check allows one more for the hidden marker shared by tags outside the window.
    QVERIFY(timeline.buttons().size() <= 961);
    // Zoomed in, the tags off the window share one hidden marker.
    for (int n = 0; n < 90; ++n)
        sendWheel(timeline.drawer, QPoint(480, 20), 120);
    QVERIFY2(timeline.buttons().size() <= 962, qPrintable(QString::number(timeline.buttons().size())));
    timeline.setPlayTime(43200);
    QCOMPARE(timeline.picture().size(), QSize(960, 60));
}

// Swaps the only tag between two redraws. DrawThumb reads the list anew, so a host need not call
// BeginToDraw after editing it. The QPointer turns null at once, which shows that the old marker
// is deleted directly and not left for the event loop.
void tst_QPlayProgressDrawer::shouldRecreateMarkersWhenTheThumbMoves()
{
    Timeline timeline;
    timeline.bar.SetTagBtnWidth(4);
    timeline.bar.GetTagTimeVec().push_back(3600);
    timeline.drawer->BeginToDraw();
    QPointer<QPushButton> before = timeline.buttons().value(0);
    QVERIFY(before);
    // A tag taken off the list goes at the next thumb redraw.
    timeline.bar.GetTagTimeVec() = {7200};
    timeline.drawer->SetCurPlayTime(43200);
    timeline.drawer->DrawThumb();
    QVERIFY(before.isNull());
    const QList<QPushButton*> markers = timeline.buttons();
    QCOMPARE(markers.size(), 1);
    QCOMPARE(markers.first()->geometry().x(), 80);
}

void tst_QPlayProgressDrawer::shouldLeaveMarkersAsRecreationDoesAfterAThumbRedraw_data()
{
    QTest::addColumn<QVector<int>>("tagsBefore");
    QTest::addColumn<QVector<int>>("tagsAfter");
    QTest::addColumn<QPoint>("windowBefore");  // start, stop
    QTest::addColumn<QPoint>("windowAfter");
    QTest::addColumn<bool>("optionalButtons");
    QTest::addColumn<QPoint>("cursor");        // widget position, null for none
    QTest::addColumn<bool>("focusMarker");     // a marker has focus before the redraw
    QTest::addColumn<int>("hostChange");       // after the first pass: 0 none, 1 a widget made in an
                                               // embedding host, 2 the channel button raised
    QTest::addColumn<bool>("kept");            // markers of the first pass are moved, not recreated
    QTest::addColumn<bool>("hovered");         // a marker is under the cursor afterwards

    // Windows are packed as points, x being the start and y the stop. In the morning window a
    // column is 45 seconds, so a marker kept through the change has to move: 3600 goes from column
    // 40 to column 80.
    const QPoint day(0, 86400);
    const QPoint morning(0, 43200);   // 43200 and later off the range
    const QPoint none;
    const QVector<int> three{3600, 43200, 86000};
    const QVector<int> four{1800, 3600, 43200, 80000};
    const QVector<int> two{3600, 43200};
    // Columns: tags before, after; window before, after; optional buttons;
    // cursor; focus on a marker; host change; kept; hovered.
    QTest::newRow("thumb step") << three << three << day << day << false << none << false << 0 << true << false;
    QTest::newRow("zoom hides markers") << four << four << day << morning << false << none << false << 0 << true
                                        << false;
    QTest::newRow("zoom shows hidden markers") << four << four << morning << day << false << none << false << 0
                                               << true << false;
    QTest::newRow("tag taken off") << QVector<int>{3600, 7200, 43200} << two << day << day << false << none << false
                                   << 0 << true << false;
    // The new marker is slotted in below and before the kept one after it.
    QTest::newRow("tag added among kept ones") << two << QVector<int>{3600, 7200, 43200} << day << day << false
                                               << none << false << 0 << true << false;
    QTest::newRow("tag added before kept ones") << two << QVector<int>{1800, 3600, 43200} << day << day << false
                                                << none << false << 0 << true << false;
    QTest::newRow("tag added before kept ones after the buttons") << two << QVector<int>{1800, 3600, 43200} << day
                                                                  << day << true << none << false << 0 << true
                                                                  << false;
    // Kept markers cannot simply be moved here, because the stacking order follows the list and it
    // is reversed. Recreating them is the expected outcome, as it is for a focused marker or a
    // raised channel button.
    QTest::newRow("list reordered") << QVector<int>{43200, 3600} << two << day << day << false << none << false << 0
                                    << false << false;
    QTest::newRow("time listed twice") << QVector<int>{3600, 7200, 3600} << QVector<int>{3600, 7200, 3600} << day
                                       << morning << false << none << false << 0 << true << false;
    QTest::newRow("optional buttons") << three << three << day << morning << true << none << false << 0 << true
                                      << false;
    // 1800 moves from column 20 to 40 under the cursor, 3600 from 40 away.
    QTest::newRow("marker moves under the cursor") << four << four << day << morning << false << QPoint(51, 20)
                                                   << false << 0 << true << true;
    QTest::newRow("marker stays under the cursor") << three << three << day << day << false << QPoint(51, 20)
                                                   << false << 0 << true << true;
    QTest::newRow("marker with focus") << three << three << day << morning << false << none << true << 0 << false
                                       << false;
    QTest::newRow("channel button raised") << three << three << day << day << true << none << false << 2 << false
                                           << false;
    // Markers are no Tab stops, so one made after them changes nothing.
    QTest::newRow("host widget made after the markers") << three << three << day << day << false << none << true
                                                        << 1 << false << false;
}

void tst_QPlayProgressDrawer::shouldLeaveMarkersAsRecreationDoesAfterAThumbRedraw()
{
    QFETCH(QVector<int>, tagsBefore);
    QFETCH(QVector<int>, tagsAfter);
    QFETCH(QPoint, windowBefore);
    QFETCH(QPoint, windowAfter);
    QFETCH(bool, optionalButtons);
    QFETCH(QPoint, cursor);
    QFETCH(bool, focusMarker);
    QFETCH(int, hostChange);
    QFETCH(bool, kept);
    QFETCH(bool, hovered);
    QWidget host;  // outlives the timeline, which deletes the drawer
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60, 10);
    QPlayProgressDrawer* drawer = timeline.drawer;
    timeline.bar.SetTagBtnWidth(4);
    timeline.bar.SetChannelInfoState(optionalButtons);
    timeline.bar.SetChannelInfoPos(100, 50);
    timeline.bar.SetVideoTypeBtnState(optionalButtons);
    timeline.bar.SetVideoTypeBtnPos(300, 30);
    auto setTags = [&timeline](const QVector<int>& tags) {
        timeline.bar.GetTagTimeVec().assign(tags.begin(), tags.end());
    };
    auto setWindow = [drawer](const QPoint& window) {
        drawer->SetPlayProgressTimeStart(window.x());
        drawer->SetPlayProgressTimeStop(window.y());
    };
    if (hostChange == 1) {
        // Must come before show(): QWidget::setParent hides the widget and, in this form, clears
        // its window flags, so the drawer becomes an ordinary child. The host is then the window
        // whose focus chain childState walks.
        drawer->setParent(&host);
        host.resize(drawer->size());
    }
    drawer->show();
    drawer->window()->show();
    QVERIFY(QTest::qWaitForWindowExposed(drawer->window()));
    if (!cursor.isNull())
        QCursor::setPos(drawer->mapToGlobal(cursor));

    setTags(tagsBefore);
    setWindow(windowBefore);
    drawer->BeginToDraw();
    drawer->SetCurPlayTime(43200);
    drawer->DrawThumb();
    // Hover follows from enter and leave events, so the queue is emptied before any state is
    // taken. The same is done after the later redraws, to compare settled states with each other.
    QCoreApplication::processEvents();
    // QPointers tell afterwards whether a marker object survived, which plain pointers could not.
    // Both optional buttons are left out, since they are not markers and would spoil the kept
    // check.
    QList<QPointer<QPushButton>> firstMarkers;
    for (QPushButton* button : timeline.buttons()) {
        if (button != drawer->GetChannelInfoBtn() && button != drawer->GetVideoTypeBtn())
            firstMarkers.append(button);
    }
    if (focusMarker)
        firstMarkers.first()->setFocus();
    if (hostChange == 1)
        (new QPushButton(&host))->show();
    if (hostChange == 2)
        drawer->GetChannelInfoBtn()->raise();

    setTags(tagsAfter);
    setWindow(windowAfter);
    drawer->DrawThumb();
    QCoreApplication::processEvents();
    // The state and look after the quick redraw are saved now, as the steps below destroy those
    // markers to build the reference from the same tags and window.
    const QStringList moved = childState(drawer);
    const QImage movedLook = KwcTest::grabImage(drawer);
    const bool anyKept = std::any_of(firstMarkers.cbegin(), firstMarkers.cend(),
                                     [](const QPointer<QPushButton>& marker) { return !marker.isNull(); });

    // The same redraw with every marker made anew.
    drawer->ClearTagBtn();
    drawer->DrawThumb();
    QCoreApplication::processEvents();
    const QStringList recreated = childState(drawer);
    // Takes the cursor away so that a later row without a cursor does not start with a hovered
    // marker. It stands before the comparisons because a failing QCOMPARE returns from the
    // function at once.
    QCursor::setPos(QPoint(-1000, -1000));

    QCOMPARE(anyKept, kept);
    QCOMPARE(moved.filter(QStringLiteral(" hovered")).size(), hovered ? 1 : 0);
    QCOMPARE(moved, recreated);
    QCOMPARE(KwcTest::grabImage(drawer), movedLook);
}

// A second drawing pass makes new optional buttons; the markers it keeps
// must stand over and after them as markers made after them would.
void tst_QPlayProgressDrawer::shouldLeaveMarkersAsRecreationDoesAfterADrawingPass()
{
    // Declared before the timeline and so destroyed after it. A host destroyed first would delete
    // the drawer as its child, ahead of the timeline that deletes it too.
    QWidget host;
    // Gives the focus chain a Tab stop outside the drawer, shown as -1 in childState, so a wrong
    // place of the new optional buttons relative to the host's widgets would be seen.
    QPushButton hostButton(&host);
    Timeline timeline(TITLE_BOTTOM, 18, 960, 60, 10);
    QPlayProgressDrawer* drawer = timeline.drawer;
    drawer->setParent(&host);
    host.resize(drawer->size());
    timeline.bar.SetTagBtnWidth(4);
    timeline.bar.SetChannelInfoState(true);
    timeline.bar.SetChannelInfoPos(100, 50);
    timeline.bar.SetVideoTypeBtnState(true);
    timeline.bar.SetVideoTypeBtnPos(300, 30);
    timeline.bar.GetTagTimeVec() = {3600, 43200, 80000};
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    drawer->BeginToDraw();
    // Markers are stacked after the optional buttons, so the last button is a marker. It must
    // outlive the second pass, or the comparison would set recreated markers against recreated
    // ones.
    QPointer<QPushButton> firstMarker = timeline.buttons().last();
    drawer->BeginToDraw();
    QCoreApplication::processEvents();
    const QStringList kept = childState(drawer);
    QVERIFY(!firstMarker.isNull());

    drawer->ClearTagBtn();
    drawer->BeginToDraw();
    QCoreApplication::processEvents();
    QCOMPARE(kept, childState(drawer));
}

void tst_QPlayProgressDrawer::shouldReplaceTheOptionalButtons_data()
{
    QTest::addColumn<TITLEPOS>("pos");
    QTest::addColumn<QRect>("channel");
    QTest::addColumn<QRect>("videoType");

    // Inclusive edges: one pixel wider and taller than configured.
    QTest::newRow("bottom") << TITLE_BOTTOM << QRect(100, 0, 51, 43) << QRect(300, 0, 31, 43);
    QTest::newRow("top") << TITLE_TOP << QRect(100, 18, 51, 43) << QRect(300, 18, 31, 43);
}

void tst_QPlayProgressDrawer::shouldReplaceTheOptionalButtons()
{
    QFETCH(TITLEPOS, pos);
    QFETCH(QRect, channel);
    QFETCH(QRect, videoType);
    Timeline timeline(pos, 18, 960, 60, 10);
    timeline.bar.SetChannelInfoState(true);
    timeline.bar.SetChannelInfoPos(100, 50);
    timeline.bar.SetChannelText(QStringLiteral("Channel 3"));
    timeline.bar.SetVideoTypeBtnState(true);
    timeline.bar.SetVideoTypeBtnPos(300, 30);
    timeline.drawer->BeginToDraw();
    QPointer<QPushButton> firstChannel = timeline.drawer->GetChannelInfoBtn();
    // A second pass must replace the optional buttons, not add to them: the old channel button is
    // gone and the total is still two. Hosts therefore have to fetch the buttons again and
    // reconnect after drawing.
    timeline.drawer->BeginToDraw();

    QVERIFY(firstChannel.isNull());
    QCOMPARE(timeline.buttons().size(), 2);
    QPushButton* channelBtn = timeline.drawer->GetChannelInfoBtn();
    QPushButton* videoTypeBtn = timeline.drawer->GetVideoTypeBtn();
    QVERIFY(channelBtn && videoTypeBtn);
    QCOMPARE(channelBtn->text(), QStringLiteral("Channel 3"));
    QVERIFY(videoTypeBtn->text().isEmpty());
    QCOMPARE(channelBtn->geometry(), channel);
    QCOMPARE(videoTypeBtn->geometry(), videoType);
    QVERIFY(!channelBtn->isHidden());
    QVERIFY(!videoTypeBtn->isHidden());
    // The click is the host's to connect.
    QSignalSpy clicked(videoTypeBtn, &QPushButton::clicked);
    videoTypeBtn->click();
    QCOMPARE(clicked.count(), 1);
}

void tst_QPlayProgressDrawer::shouldClearButtonsButKeepSections()
{
    Timeline timeline;
    timeline.addImage(1, kSection);
    timeline.addLocal(1, QTime(1, 0), QTime(2, 0));
    timeline.bar.SetVideoTypeBtnState(true);
    timeline.bar.SetChannelInfoState(true);
    timeline.bar.SetTagBtnWidth(4);
    timeline.bar.GetTagTimeVec().push_back(43200);
    timeline.drawer->BeginToDraw();
    QCOMPARE(timeline.buttons().size(), 3);

    // ClearPicture takes away the buttons and the drawn sections but repaints backgrounds and
    // scale, as the pixels at (60, 20) and (40, 57) show. The stored sections remain, so
    // DrawProgressBar brings them back without a new AddTimeSectionColor.
    timeline.drawer->ClearPicture();
    QVERIFY(timeline.buttons().isEmpty());
    QVERIFY(!timeline.drawer->GetVideoTypeBtn());
    QVERIFY(!timeline.drawer->GetChannelInfoBtn());
    QImage picture = timeline.picture();
    QCOMPARE(KwcTest::countPixels(picture, kSection), 0);
    QCOMPARE(picture.pixelColor(60, 20), kProgressBack);
    QCOMPARE(picture.pixelColor(40, 57), kScalePen);

    timeline.drawer->DrawProgressBar();
    QCOMPARE(timeline.picture().pixelColor(60, 20), kSection);
}

void tst_QPlayProgressDrawer::shouldDrawNothingWithoutOwner()
{
    QPlayProgressBar bar;
    bar.SetPixMapRect(100, 20);
    bar.SetProgressBarBackColor(kProgressBack);
    bar.SetVideoTypeBtnState(true);
    bar.GetTagTimeVec().push_back(100);
    // The drawer comes from a bar here but has no owner set, so it can read neither sizes nor
    // colours. The drawing calls are made in turn and must leave both the look and the children as
    // they were.
    QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    drawer->resize(100, 20);
    const QImage before = KwcTest::grabImage(drawer);

    drawer->BeginToDraw();
    drawer->SetCurPlayTime(100);
    drawer->DrawThumb();
    drawer->DrawProgressBar();
    drawer->ClearPicture();
    QCOMPARE(KwcTest::grabImage(drawer), before);
    QVERIFY(drawer->findChildren<QPushButton*>().isEmpty());
    QCOMPARE(KwcTest::countPixels(before, kProgressBack), 0);
}

void tst_QPlayProgressDrawer::shouldSurviveAnEmptyWindowAndNoPicture()
{
    // No picture size: buttons are still made, nothing is painted.
    Timeline noPicture(TITLE_TOP, 18, 0, 0);
    noPicture.drawer->resize(50, 20);
    noPicture.bar.SetVideoTypeBtnState(true);
    noPicture.bar.GetTagTimeVec().push_back(100);
    noPicture.drawer->BeginToDraw();
    noPicture.drawer->SetCurPlayTime(100);
    noPicture.drawer->DrawThumb();
    noPicture.drawer->ClearPicture();
    QVERIFY(!noPicture.drawer->grab().isNull());

    // An empty window maps nothing: backgrounds only, no scale, no section.
    Timeline empty(TITLE_BOTTOM, 18, 960, 60);
    empty.addImage(1, kSection);
    empty.addLocal(1, QTime(1, 0), QTime(2, 0));
    // A window of zero seconds cannot be divided into columns. Hour lines, labels and the section
    // are left out, even though the section was stored.
    empty.drawer->SetPlayProgressTimeStart(3600);
    empty.drawer->SetPlayProgressTimeStop(3600);
    empty.drawer->BeginToDraw();
    empty.drawer->SetCurPlayTime(3600);
    empty.drawer->DrawThumb();
    const QImage picture = empty.picture();
    QCOMPARE(KwcTest::countPixels(picture, kSection), 0);
    QCOMPARE(KwcTest::countPixels(picture, kScalePen), 0);
    // The thumb has nowhere to go and stays at column 0.
    QVERIFY(KwcTest::isFilledWith(picture, QRect(2, 0, 958, 42), kProgressBack));
    QVERIFY(KwcTest::isFilledWith(picture, QRect(0, 43, 960, 17), kScaleBack));
}

// Pushes one kind of setting at a time to the limits of int, where sums such as left plus width or
// stop less start would overflow if done in int. The width column feeds the bar, thumb, markers
// and both buttons together.
void tst_QPlayProgressDrawer::shouldStayDefinedWithExtremeSettings_data()
{
    QTest::addColumn<TITLEPOS>("pos");
    QTest::addColumn<int>("titleHeight");
    QTest::addColumn<int>("left");       // progress-bar left
    QTest::addColumn<int>("width");      // progress-bar, thumb, marker and button widths
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<QSize>("picture");

    const int nMax = std::numeric_limits<int>::max();
    const int nMin = std::numeric_limits<int>::min();
    QTest::newRow("huge top band") << TITLE_TOP << nMax << 0 << 960 << 0 << 0 << 86400 << QSize(960, 60);
    QTest::newRow("negative band") << TITLE_BOTTOM << nMin << 0 << 960 << 0 << 0 << 86400 << QSize(960, 60);
    QTest::newRow("huge left and widths") << TITLE_BOTTOM << 18 << nMax << nMax << 0 << 0 << 86400
                                          << QSize(960, 60);
    QTest::newRow("negative left") << TITLE_TOP << 18 << nMin << nMax << 0 << 0 << 86400 << QSize(960, 60);
    QTest::newRow("widest window and offset") << TITLE_BOTTOM << 18 << 0 << 960 << nMin << nMin << nMax
                                              << QSize(960, 60);
    QTest::newRow("reversed window") << TITLE_TOP << 18 << 0 << 960 << nMax << 86400 << 0 << QSize(960, 60);
    QTest::newRow("impossible picture") << TITLE_BOTTOM << 18 << 0 << 960 << 0 << 0 << 86400
                                        << QSize(nMax, nMax);
    QTest::newRow("negative picture") << TITLE_BOTTOM << 18 << 0 << 960 << 0 << 0 << 86400
                                      << QSize(-960, -60);
}

// Setters store anything a host passes; drawing, mapping and zooming must
// stay defined (the sanitizer build checks) and quiet.
void tst_QPlayProgressDrawer::shouldStayDefinedWithExtremeSettings()
{
    QFETCH(TITLEPOS, pos);
    QFETCH(int, titleHeight);
    QFETCH(int, left);
    QFETCH(int, width);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(QSize, picture);

    Timeline timeline(pos, titleHeight, 960, 60);
    timeline.bar.SetPixMapRect(picture.width(), picture.height());
    timeline.bar.SetProgressBarPos(left, width);
    timeline.bar.SetThumbWidth(width);
    timeline.bar.SetTagBtnWidth(width);
    timeline.bar.SetChannelInfoState(true);
    timeline.bar.SetChannelInfoPos(left, width);
    timeline.bar.SetVideoTypeBtnState(true);
    timeline.bar.SetVideoTypeBtnPos(left, width);
    // Besides the day's ends, the list holds the largest uint, which is far beyond any time of
    // day. The section from 20:00 to 02:00 adds the case that is drawn in two pieces.
    timeline.bar.GetTagTimeVec() = {0, 43200, 86399, 0xFFFFFFFFu};
    timeline.addImage(1, kSection);
    QCOMPARE(timeline.addLocal(1, QTime(20, 0), QTime(2, 0)), 0);
    timeline.drawer->SetPlayProgressTimeOffset(offset);
    timeline.drawer->SetPlayProgressTimeStart(start);
    timeline.drawer->SetPlayProgressTimeStop(stop);

    timeline.drawer->BeginToDraw();
    timeline.drawer->SetCurPlayTime(43200);
    timeline.drawer->DrawThumb();
    // However large the settings, no shown child button is wider than Qt can
    // paint or taller than the picture (an impossible or negative one is
    // none) and the row the inclusive button rectangle adds. Hidden markers
    // keep a new child's geometry.
    const int nMaxHeight = picture == QSize(960, 60) ? 61 : 1;
    for (QPushButton* button : timeline.buttons()) {
        if (button->isHidden())
            continue;
        QVERIFY2(button->width() <= 32767, qPrintable(QString::number(button->width())));
        QVERIFY2(button->height() <= nMaxHeight, qPrintable(QString::number(button->height())));
    }
    QPoint pt;
    timeline.drawer->GetTagPos(43200, pt);
    // Besides drawing, the wheel and double-click handlers turn a position back into a time, so
    // they run on the same extreme values. The negative left is raised to 0, which keeps the click
    // inside the widget on that side.
    sendWheel(timeline.drawer, QPoint(qMax(left, 0), 1), 120);
    QTest::mouseDClick(timeline.drawer, Qt::LeftButton, Qt::NoModifier, QPoint(qMax(left, 0), 1));
    timeline.drawer->ClearPicture();
    QCOMPARE(timeline.drawer->grab().size(), timeline.drawer->size());
    QVERIFY(timeline.buttons().isEmpty());
}

void tst_QPlayProgressDrawer::shouldBoundThePictureToWhatQtPaints_data()
{
    QTest::addColumn<QSize>("requested");  // SetPixMapRect
    QTest::addColumn<int>("noonX");        // GetTagPos(43200), -1 when it maps nothing
    QTest::addColumn<QSize>("channel");    // the channel button, band 18 at the bottom

    const int nMax = std::numeric_limits<int>::max();
    // Columns and rows beyond 32767 are cut, not allocated.
    QTest::newRow("widest") << QSize(nMax, 60) << 16384 << QSize(51, 43);
    // The height of 32768 is the limit of 32767 plus the inclusive row. The band's 18 rows are not
    // missing from it, as they come off the requested height, which remains far above the limit.
    QTest::newRow("tallest") << QSize(1, nMax) << 1 << QSize(51, 32768);
    // No width, so no picture: the buttons still get the band asked for.
    QTest::newRow("no width") << QSize(0, 60) << -1 << QSize(51, 43);
    QTest::newRow("negative width") << QSize(-5, 60) << -1 << QSize(51, 43);
    // Too large to make: the buttons get no height from it.
    QTest::newRow("too large to make") << QSize(20000, 20000) << -1 << QSize(51, 1);
}

void tst_QPlayProgressDrawer::shouldBoundThePictureToWhatQtPaints()
{
    QFETCH(QSize, requested);
    QFETCH(int, noonX);
    QFETCH(QSize, channel);
    Timeline timeline;
    timeline.drawer->resize(200, 60);
    timeline.bar.SetPixMapRect(requested.width(), requested.height());
    timeline.bar.SetChannelInfoState(true);
    timeline.bar.SetChannelInfoPos(100, 50);
    timeline.bar.SetVideoTypeBtnState(true);
    timeline.bar.SetVideoTypeBtnPos(0, 50);
    timeline.drawer->BeginToDraw();

    QPoint pt(-1, -1);
    timeline.drawer->GetTagPos(43200, pt);
    QCOMPARE(pt.x(), noonX);
    QCOMPARE(timeline.drawer->GetChannelInfoBtn()->size(), channel);
    QCOMPARE(timeline.drawer->GetVideoTypeBtn()->size(), channel);
    QCOMPARE(timeline.drawer->grab().size(), QSize(200, 60));
}

void tst_QPlayProgressDrawer::shouldKeepAnEmbeddedTimelineOnEscape()
{
    // Counts Escape presses that reach the host. A key event goes on to the parent widget when the
    // child ignores it, so a count of 1 shows that the drawer passed the key on instead of using
    // it up.
    class KeyCounter : public QWidget
    {
    public:
        int escapes = 0;

    protected:
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() == Qt::Key_Escape)
                ++escapes;
        }
    };

    KeyCounter host;
    Timeline timeline;
    timeline.drawer->setParent(&host);
    // The drawer has the rejected() signal of a dialog, and a dialog's usual answer to Escape is
    // to reject and hide itself. Embedded in a host, that would make the timeline vanish, so it
    // must stay visible and silent.
    QSignalSpy rejected(timeline.drawer, SIGNAL(rejected()));
    host.resize(960, 60);
    host.show();
    timeline.drawer->show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    timeline.drawer->BeginToDraw();

    QTest::keyClick(timeline.drawer, Qt::Key_Escape);
    QVERIFY(timeline.drawer->isVisible());
    QCOMPARE(rejected.count(), 0);
    QCOMPARE(host.escapes, 1);
}

void tst_QPlayProgressDrawer::shouldDeleteItsButtons()
{
    // The pointers live outside the inner block so that they can be read once the timeline is
    // destroyed. The QVERIFY inside the block first proves that the three buttons existed; without
    // it, null pointers at the end would mean nothing.
    QPointer<QPushButton> channelBtn;
    QPointer<QPushButton> videoTypeBtn;
    QPointer<QPushButton> marker;
    {
        Timeline timeline;
        timeline.bar.SetChannelInfoState(true);
        timeline.bar.SetVideoTypeBtnState(true);
        timeline.bar.GetTagTimeVec().push_back(43200);
        timeline.drawer->BeginToDraw();
        channelBtn = timeline.drawer->GetChannelInfoBtn();
        videoTypeBtn = timeline.drawer->GetVideoTypeBtn();
        // Takes the last button as the marker, given that there are exactly three. With another
        // count it becomes null and the next check fails, instead of last() being called on a list
        // that may be empty.
        marker = timeline.buttons().size() == 3 ? timeline.buttons().last() : nullptr;
        QVERIFY(channelBtn && videoTypeBtn && marker);
    }
    QVERIFY(channelBtn.isNull());
    QVERIFY(videoTypeBtn.isNull());
    QVERIFY(marker.isNull());
}

// The caption is painted as a push button paints the elided text, while
// the host and screen readers read it whole.
void tst_QPlayProgressDrawer::shouldShowWhatFitsOfALongChannelText()
{
    Timeline timeline;
    // 200005 characters, far more than 120 pixels can show. Starting with a different word lets
    // the test see that the beginning of the caption is what remains after eliding.
    const QString strText = QStringLiteral("Yard ") + QString(200000, QLatin1Char('W'));
    timeline.bar.SetChannelInfoState(true);
    timeline.bar.SetChannelInfoPos(0, 120);
    timeline.bar.SetChannelText(strText);
    timeline.bar.PaintDrawer();
    QPushButton* channel = timeline.drawer->GetChannelInfoBtn();
    QCOMPARE(timeline.bar.GetChannelText(), strText);
    QCOMPARE(channel->text(), strText);

    // The reference button is a child of the drawer, so it inherits the same font, palette and
    // style. A push button inside a dialog is auto-default unless told otherwise, and some styles
    // give such a button a wider frame, hence the switch-off.
    QPushButton plain(timeline.drawer);
    plain.setAutoDefault(false);
    plain.setGeometry(channel->geometry());
    QStyleOptionButton option;
    option.initFrom(&plain);
    // The text space is asked from the style, since frame and margins differ between styles; a
    // fixed margin would elide at another character. TextShowMnemonic measures an ampersand as a
    // button paints it.
    const int nWidth = plain.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &plain).width();
    const QString strShown = plain.fontMetrics().elidedText(strText, Qt::ElideRight, nWidth, Qt::TextShowMnemonic);
    QVERIFY(strShown.startsWith(QStringLiteral("Yard W")));
    QVERIFY(strShown.endsWith(QChar(0x2026)));
    plain.setText(strShown);
    // Compares whole images, so the elided caption, its position and the frame must agree pixel
    // for pixel, while text() above still returned the full string.
    QCOMPARE(channel->grab().toImage(), plain.grab().toImage());
}

// The moc include after the main macro is needed because a class with Q_OBJECT is declared in a
// .cpp; without it the meta-object that lists the test slots would not be linked in.
KWC_TEST_MAIN(tst_QPlayProgressDrawer)
#include "tst_qplayprogressdrawer.moc"
