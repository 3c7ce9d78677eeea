// KWC::PlaybackTimeline as a host uses it: properties, recordings, tags and
// times in local QDateTime, real mouse, wheel and key events, and pixels.
// TZ is Europe/Berlin: 29 March 2026 has no 02:00-03:00, 25 October 2026
// has it twice.
#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>

using KWC::PlaybackTimeline;
using KWC::Recording;
using KWC::SeekReason;

namespace {

// A 960-pixel picture with an 18-pixel bottom band: on the whole day one
// column shows 90 seconds, and row 20 lies in the recordings' band.
constexpr int kWidth = 960;
constexpr int kHeight = 60;
constexpr int kRow = 20;
const QDate kDay(2026, 6, 10);
const QDate kSpring(2026, 3, 29);
const QDate kAutumn(2026, 10, 25);
const QColor kGreen(0, 200, 0);
const QColor kRed(200, 0, 0);

// One pixel is enough because the checks compare plain colours, whatever way the image is spread
// over a recording. A QPixmap needs a running application object, so these are made inside the
// tests and not as constants beside the colours.
QPixmap solid(const QColor& color)
{
    return QPixmap::fromImage(KwcTest::solidImage(QSize(1, 1), color));
}

QDateTime at(const QDate& date, int h, int m, int s = 0)
{
    // Local time, so the result follows TZ. On kAutumn a time between 02:00 and 03:00 names two
    // instants; tests that need a certain pass count epoch seconds from midnight instead.
    return QDateTime(date, QTime(h, m, s));
}

// The column of a wall-clock second on the whole day.
int column(int second)
{
    // 86400 seconds over 960 columns makes 90 each: 11:00 is second 39600 and gives column 440.
    // The division rounds down to the column that holds the second. It holds only while the whole
    // day is shown on kWidth columns with no buttons at the left; zoomed tests work out their own
    // scale.
    return second / 90;
}

// A timeline of the hosted size with solid type images, shown.
struct Fixture
{
    PlaybackTimeline timeline;

    // The timeline is shown last, with images, date and size already in place. Linear zoom, the
    // bottom band and hidden buttons are left at their defaults, and column() and kRow rely on
    // that.
    explicit Fixture(const QDate& date = kDay)
    {
        timeline.setTypeImage(0, solid(kGreen));
        timeline.setTypeImage(1, solid(kRed));
        timeline.setDate(date);
        timeline.resize(kWidth, kHeight);
        timeline.show();
    }

    QColor pixel(int x, int y = kRow) { return KwcTest::pixelAt(&timeline, x, y); }
    QImage image() { return KwcTest::grabImage(&timeline); }
    // Real elapsed seconds between the two ends. On kDay they equal wall-clock seconds; on a
    // clock-change day midnight to midnight is 82800 or 90000, so the tests that use this stay on
    // kDay.
    int span() const
    {
        return int(timeline.visibleStart().secsTo(timeline.visibleEnd()));
    }
};

// Builds the event as Qt reports it: a move names no changed button but has the left one held, and
// a release names the left button with none held any more. sendEvent delivers directly, so signals
// and play time can be checked as soon as this returns.
void sendMouse(QWidget* widget, QEvent::Type type, const QPoint& pos)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), changed, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// The delta is given in angleDelta units, where 120 is one notch of a common wheel: positive zooms
// in here, negative zooms out. Larger multiples stand for several notches in a single event.
void sendWheel(QWidget* widget, const QPoint& pos, int delta)
{
    const QPointF point(pos);
    QWheelEvent event(point, point, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(widget, &event);
}

} // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the rows for the test
// of the same name. The tests share no widget: each makes its own, so one may be run, moved or
// removed without the others.
class tst_PlaybackTimeline : public QObject
{
    Q_OBJECT

private slots:
    void shouldStartWithTheGalleryLook();
    void shouldRoundTripAndRedrawEveryProperty_data();
    void shouldRoundTripAndRedrawEveryProperty();
    void shouldDrawAsThePairConfiguredInItsOrder();
    void shouldGiveTheSamePictureInAnyOrder();
    void shouldFollowItsSize();
    void shouldReplaceAndClearRecordingsInPlace();
    void shouldKeepZoomAndConnectionsAcrossDays();
    void shouldShowOnlyTheTagsOfTheDay();
    void shouldDrawClockChangeDaysByTheWallClock_data();
    void shouldDrawClockChangeDaysByTheWallClock();
    void shouldSeekIntoTheRepeatedHourAtItsFirstPass();
    void shouldEmitSeekRequestedOncePerSeek_data();
    void shouldEmitSeekRequestedOncePerSeek();
    void shouldReportPlayTimeOncePerChange();
    void shouldZoomLinearlyByDefault();
    void shouldZoomProportionallyAboutTheCursor();
    void shouldBoundProportionalZoom();
    void shouldZoomAboutThePlayTimeWhenInView();
    void shouldSetAndReportTheVisibleRange();
    void shouldTakePropertiesFromAStyleSheet();
    void shouldBeOneTabStopWithNamedButtons();
};

// Uses a bare widget instead of Fixture, since Fixture sets the date, size and type images whose
// defaults are checked here.
void tst_PlaybackTimeline::shouldStartWithTheGalleryLook()
{
    PlaybackTimeline timeline;
    QCOMPARE(timeline.sizeHint(), QSize(600, 60));
    // A height above 18 leaves some room for recordings beside the default band of 18.
    QVERIFY(timeline.minimumSizeHint().width() > 0 && timeline.minimumSizeHint().height() > 18);
    QCOMPARE(timeline.date(), QDate::currentDate());
    QVERIFY(!timeline.playTime().isValid());
    QCOMPARE(timeline.zoomMode(), KWC::ZoomMode::Linear);
    QCOMPARE(timeline.titlePosition(), KWC::TITLE_BOTTOM);
    QCOMPARE(timeline.visibleStart(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    QCOMPARE(timeline.visibleEnd(), QDateTime(QDate::currentDate().addDays(1), QTime(0, 0)));
    // Embedded, not a window of its own.
    QCOMPARE(timeline.drawer()->parentWidget(), &timeline);
    QVERIFY(!timeline.drawer()->isWindow());

    timeline.resize(kWidth, kHeight);
    timeline.show();
    const QImage image = KwcTest::grabImage(&timeline);
    QCOMPARE(image.pixelColor(500, kRow), timeline.progressColor());
    QCOMPARE(image.pixelColor(502, kHeight - 1), timeline.scaleColor());
    // Without this the two pixel checks above would prove little: with equal colours they would
    // pass even if no band were drawn.
    QVERIFY(timeline.progressColor() != timeline.scaleColor());
    // The default images fill recordings of the three types.
    timeline.setRecordings({{at(QDate::currentDate(), 10, 0), at(QDate::currentDate(), 12, 0), 1}});
    // 11:00 is column 440, in the middle of the 10:00-12:00 recording. The default image's colour
    // is not fixed here, only that it differs from the empty bar.
    const QColor section = KwcTest::pixelAt(&timeline, column(11 * 3600), kRow);
    QVERIFY(section != timeline.progressColor());
    QVERIFY(!timeline.typeImage(0).isNull() && !timeline.typeImage(2).isNull());
}

void tst_PlaybackTimeline::shouldRoundTripAndRedrawEveryProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");
    // Whether the picture changes: the date and channel text only show
    // with content or a button.
    QTest::addColumn<bool>("redraws");

    // The next day has a longer recording, 03:00-09:00 against 03:00-05:00, and neither the tag
    // nor the play time, so the picture must differ.
    QTest::newRow("date") << QByteArray("date") << QVariant(kDay.addDays(1)) << true;
    // Moves the thumb from 06:00, column 240, to noon, column 480.
    QTest::newRow("playTime") << QByteArray("playTime") << QVariant(at(kDay, 12, 0)) << true;
    QTest::newRow("channelText") << QByteArray("channelText") << QVariant(QStringLiteral("Hall")) << false;
    QTest::newRow("channelButtonVisible") << QByteArray("channelButtonVisible") << QVariant(true) << true;
    QTest::newRow("typeButtonVisible") << QByteArray("typeButtonVisible") << QVariant(true) << true;
    QTest::newRow("titlePosition") << QByteArray("titlePosition") << QVariant::fromValue(KWC::TITLE_TOP) << true;
    QTest::newRow("titleHeight") << QByteArray("titleHeight") << QVariant(24) << true;
    QTest::newRow("progressColor") << QByteArray("progressColor") << QVariant(QColor(1, 2, 3)) << true;
    QTest::newRow("scaleColor") << QByteArray("scaleColor") << QVariant(QColor(4, 5, 6)) << true;
    QTest::newRow("thumbColor") << QByteArray("thumbColor") << QVariant(QColor(7, 8, 9)) << true;
    QTest::newRow("thumbWidth") << QByteArray("thumbWidth") << QVariant(9) << true;
    QTest::newRow("tagWidth") << QByteArray("tagWidth") << QVariant(12) << true;
    QTest::newRow("scaleOffset") << QByteArray("scaleOffset") << QVariant(1800) << true;
    // The mode decides how the next zoom step is reckoned and leaves the present window alone, so
    // there is nothing to redraw.
    QTest::newRow("zoomMode") << QByteArray("zoomMode") << QVariant::fromValue(KWC::ZoomMode::Proportional)
                              << false;
}

void tst_PlaybackTimeline::shouldRoundTripAndRedrawEveryProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);
    QFETCH(bool, redraws);

    Fixture f;
    // The content gives each row something to act on: the tag for tagWidth, the play time for the
    // thumb's colour and width, and a different recording on the next day for date. A new row
    // marked as redrawing may need more content here.
    f.timeline.setRecordings({{at(kDay, 3, 0), at(kDay, 5, 0), 0}, {at(kDay.addDays(1), 3, 0), at(kDay.addDays(1), 9, 0), 0}});
    f.timeline.setTags({at(kDay, 8, 0)});
    f.timeline.setPlayTime(at(kDay, 6, 0));
    const QImage before = f.image();

    // setProperty returns true only for a declared property. With a mistyped name it would quietly
    // add a dynamic property and return false, and reading that back would still give the value.
    QVERIFY(f.timeline.setProperty(name, value));
    QCOMPARE(f.timeline.property(name), value);
    if (redraws)
        QVERIFY(f.image() != before);
    // Designer and style sheets find it by name too.
    QVERIFY(f.timeline.metaObject()->indexOfProperty(name) >= 0);
}

// The pair as a host configures it, in the order it needs, beside the new
// widget set the same way: the same picture.
void tst_PlaybackTimeline::shouldDrawAsThePairConfiguredInItsOrder()
{
    Fixture f;
    f.timeline.setRecordings({{at(kDay, 3, 0), at(kDay, 5, 0), 0}, {at(kDay, 13, 0), at(kDay, 14, 30), 1}});
    f.timeline.setPlayTime(at(kDay, 9, 0));

    // Declared before bar, host is destroyed after it, so the drawer placed in host still exists
    // when bar's destructor runs.
    QWidget host;
    KWC::QPlayProgressBar bar;
    KWC::QPlayProgressDrawer* drawer = bar.GetPlayProgressDrawer();
    // The owner must be set before PaintDrawer, which draws nothing without one.
    drawer->SetOwner(&bar);
    // Setting a parent with the flag Qt::Widget makes the drawer a plain child of host, not a
    // window of its own.
    drawer->setParent(&host, Qt::Widget);
    drawer->setGeometry(0, 0, kWidth, kHeight);
    drawer->setAutoFillBackground(true);
    QPalette palette = drawer->palette();
    // With the background filled automatically, this colour shows wherever the picture does not
    // cover the widget, so it counts in the comparison at the end.
    palette.setColor(QPalette::Window, QColor(32, 36, 44));
    drawer->setPalette(palette);
    // Position before height: while the position is TITLE_NONE the bar keeps the height at 0, and
    // the 18 would be lost.
    bar.SetTitlePos(KWC::TITLE_BOTTOM);
    bar.SetTitleHeight(18);
    bar.SetPixMapRect(kWidth, kHeight);
    bar.SetProgressBarPos(0, kWidth);
    // Colours and widths are read from the timeline, so a changed default reaches both sides and
    // the test goes on comparing the drawing alone.
    bar.SetProgressBarBackColor(f.timeline.progressColor());
    bar.SetScaleBarBackColor(f.timeline.scaleColor());
    bar.SetThumbColor(f.timeline.thumbColor());
    bar.SetThumbWidth(f.timeline.thumbWidth());
    bar.SetTagBtnWidth(f.timeline.tagWidth());
    bar.GetAlarmColorMap()[0] = solid(kGreen);
    bar.GetAlarmColorMap()[1] = solid(kRed);
    bar.SetDate(kDay.year(), kDay.month(), kDay.day());
    // Sections are given to the drawer in epoch seconds, type first, while the play time below is
    // in seconds of the day: 09:00 is 32400, column 360.
    drawer->AddTimeSectionColor(0, uint(at(kDay, 3, 0).toSecsSinceEpoch()), uint(at(kDay, 5, 0).toSecsSinceEpoch()));
    drawer->AddTimeSectionColor(1, uint(at(kDay, 13, 0).toSecsSinceEpoch()),
                                uint(at(kDay, 14, 30).toSecsSinceEpoch()));
    bar.PaintDrawer();
    // Set after PaintDrawer, so DrawThumb is called to bring the new time into the picture.
    drawer->SetCurPlayTime(9 * 3600);
    drawer->DrawThumb();
    host.resize(kWidth, kHeight);
    host.show();

    QCOMPARE(f.image(), KwcTest::grabImage(drawer));
}

void tst_PlaybackTimeline::shouldGiveTheSamePictureInAnyOrder()
{
    const QVector<Recording> recordings{{at(kDay, 3, 0), at(kDay, 5, 0), 0}};
    Fixture first;
    // The height is set first and the position then passes through TITLE_NONE. The bar alone would
    // drop the height to 0 at that point, so the timeline has to remember 24 and give it back once
    // there is a band again.
    first.timeline.setTitleHeight(24);
    first.timeline.setTitlePosition(KWC::TITLE_NONE);
    first.timeline.setTitlePosition(KWC::TITLE_TOP);
    first.timeline.setRecordings(recordings);
    first.timeline.setThumbColor(Qt::blue);
    first.timeline.setPlayTime(at(kDay, 7, 0));

    // Starts three days earlier with a play time of that day and sets the band in the opposite
    // order. Moving to kDay drops the old play time, so it is set again; no trace of the earlier
    // day may be left in the picture.
    Fixture second(kDay.addDays(-3));
    second.timeline.setPlayTime(at(kDay.addDays(-3), 7, 0));
    second.timeline.setRecordings(recordings);
    second.timeline.setThumbColor(Qt::blue);
    second.timeline.setTitlePosition(KWC::TITLE_TOP);
    second.timeline.setTitleHeight(24);
    second.timeline.setDate(kDay);
    second.timeline.setPlayTime(at(kDay, 7, 0));

    QCOMPARE(first.image(), second.image());
    // The band on top, 24 high, holds the scale.
    QCOMPARE(first.pixel(500, 2), first.timeline.scaleColor());
    // 04:00 is column 160, inside the 03:00-05:00 recording, and row 30 lies below the 24-pixel
    // band.
    QCOMPARE(first.pixel(column(4 * 3600), 30), kGreen);
}

void tst_PlaybackTimeline::shouldFollowItsSize()
{
    Fixture f;
    f.timeline.setPlayTime(at(kDay, 12, 0));
    f.timeline.setVisibleRange(at(kDay, 8, 0), at(kDay, 16, 0));
    // Created after setVisibleRange, so the count at the end covers the resize alone.
    QSignalSpy windowSpy(&f.timeline, &PlaybackTimeline::visibleRangeChanged);

    f.timeline.resize(480, 40);
    QCOMPARE(f.timeline.drawer()->size(), QSize(480, 40));
    const QImage image = f.image();
    QCOMPARE(image.size(), QSize(480, 40));
    // The bottom right corner shows that the picture was drawn anew at 480x40. The band keeps its
    // 18 pixels and takes rows 22 to 39, so row 5 belongs to the bar above it.
    QCOMPARE(image.pixelColor(479, 39), f.timeline.scaleColor());
    QCOMPARE(image.pixelColor(479, 5), f.timeline.progressColor());
    // Window and play time stay: noon is in the middle of 08:00-16:00.
    QCOMPARE(f.timeline.visibleStart(), at(kDay, 8, 0));
    QCOMPARE(f.timeline.visibleEnd(), at(kDay, 16, 0));
    QCOMPARE(f.timeline.playTime(), at(kDay, 12, 0));
    QCOMPARE(image.pixelColor(240, 5), f.timeline.thumbColor());
    // A resize changes how many seconds a column covers, not the window, so no range may be
    // reported.
    QCOMPARE(windowSpy.count(), 0);

    // With both buttons the picture starts after them.
    f.timeline.setChannelButtonVisible(true);
    f.timeline.setTypeButtonVisible(true);
    QPushButton* channel = f.timeline.drawer()->GetChannelInfoBtn();
    QVERIFY(channel && channel->isVisible());
    QVERIFY(f.timeline.drawer()->GetVideoTypeBtn());
    // The buttons take the first 150 columns. Column 152 is just inside the picture and 479 is its
    // right edge, so the two checks below show the scale filling all that is left.
    QCOMPARE(f.timeline.bar()->GetProgressBarLeft(), 150);
    QCOMPARE(f.pixel(479, 39), f.timeline.scaleColor());
    QCOMPARE(f.pixel(152, 39), f.timeline.scaleColor());
    f.timeline.setChannelButtonVisible(false);
    // Hiding the button removes it: the getter gives null, not a hidden button, and callers must
    // test the pointer.
    QVERIFY(!f.timeline.drawer()->GetChannelInfoBtn());
}

// Replacing and clearing must redraw at once and keep the same drawer, because hosts hold that
// pointer and have signals connected to it.
void tst_PlaybackTimeline::shouldReplaceAndClearRecordingsInPlace()
{
    Fixture f;
    KWC::QPlayProgressDrawer* drawer = f.timeline.drawer();
    f.timeline.setRecordings({{at(kDay, 2, 0), at(kDay, 4, 0), 0}});
    // 03:00 is column 120, inside 02:00-04:00. After the replacement it must be empty, while
    // 10:30, column 420, shows the new recording.
    QCOMPARE(f.pixel(column(3 * 3600)), kGreen);

    const QVector<Recording> replaced{{at(kDay, 10, 0), at(kDay, 11, 0), 1}};
    f.timeline.setRecordings(replaced);
    QCOMPARE(f.timeline.recordings(), replaced);
    QCOMPARE(f.pixel(column(3 * 3600)), f.timeline.progressColor());
    QCOMPARE(f.pixel(column(10 * 3600 + 1800)), kRed);

    f.timeline.clearRecordings();
    QVERIFY(f.timeline.recordings().isEmpty());
    QCOMPARE(f.pixel(column(10 * 3600 + 1800)), f.timeline.progressColor());
    QCOMPARE(f.timeline.drawer(), drawer);

    // A type without an image is left out, not the end of the drawing.
    f.timeline.setRecordings({{at(kDay, 1, 0), at(kDay, 2, 0), 7}, {at(kDay, 5, 0), at(kDay, 6, 0), 0}});
    // The recording without an image comes first in the list, so green at 05:30, column 220,
    // proves that drawing went on past it.
    QCOMPARE(f.pixel(column(5 * 3600 + 1800)), kGreen);
    // The image arrives after the recording that needs it. Column 60, at 01:30, must turn blue
    // without the recordings being set again.
    f.timeline.setTypeImage(7, solid(Qt::blue));
    QCOMPARE(f.pixel(column(3600 + 1800)), QColor(Qt::blue));
}

void tst_PlaybackTimeline::shouldKeepZoomAndConnectionsAcrossDays()
{
    Fixture f;
    // A week of recordings, each day's part shown on its day.
    f.timeline.setRecordings({{at(kDay, 23, 0), at(kDay.addDays(1), 2, 0), 0}});
    f.timeline.setPlayTime(at(kDay, 23, 30));
    // The window is kept as seconds of the day, so 00:00-04:00 moves with the date. The play time
    // of 23:30 lies outside it, which is allowed: a play time need not be in view.
    f.timeline.setVisibleRange(at(kDay, 0, 0), at(kDay, 4, 0));
    KWC::QPlayProgressDrawer* drawer = f.timeline.drawer();
    QSignalSpy dateSpy(&f.timeline, &PlaybackTimeline::dateChanged);
    QSignalSpy playSpy(&f.timeline, &PlaybackTimeline::playTimeChanged);
    QSignalSpy windowSpy(&f.timeline, &PlaybackTimeline::visibleRangeChanged);
    QSignalSpy wheelSpy(drawer, &KWC::QPlayProgressDrawer::wheelSignal);

    f.timeline.setDate(kDay.addDays(1));
    QCOMPARE(dateSpy.count(), 1);
    QCOMPARE(dateSpy.at(0).at(0).toDate(), kDay.addDays(1));
    QCOMPARE(f.timeline.drawer(), drawer);
    // The window is kept; its times are the new day's.
    QCOMPARE(f.timeline.visibleStart(), at(kDay.addDays(1), 0, 0));
    // The same hours on another day are other QDateTime values, so the range is reported although
    // the zoom is unchanged.
    QCOMPARE(windowSpy.count(), 1);
    // 00:00-04:00 on 960 columns: 15 seconds each; 01:00 lies in the recording.
    QCOMPARE(f.pixel(3600 / 15), kGreen);
    // The recording ends at 02:00, column 480; 03:00 is column 720 and must be empty.
    QCOMPARE(f.pixel(3 * 3600 / 15), f.timeline.progressColor());
    // The play time was on the other day.
    QVERIFY(!f.timeline.playTime().isValid());
    // Dropping the play time counts as a change and is reported once, with the date change as its
    // cause.
    QCOMPARE(playSpy.count(), 1);

    f.timeline.setDate(kDay.addDays(1));
    QCOMPARE(dateSpy.count(), 1);

    // The spy was connected before the date changed. If the drawer had been replaced, this wheel
    // event would no longer reach it.
    sendWheel(drawer, QPoint(480, kRow), -120);
    QCOMPARE(wheelSpy.count(), 1);
}

void tst_PlaybackTimeline::shouldShowOnlyTheTagsOfTheDay()
{
    Fixture f;
    const QVector<QDateTime> tags{at(kDay, 6, 0), at(kDay.addDays(1), 6, 0), QDateTime()};
    f.timeline.setTags(tags);
    // The list comes back as it was given, with the other day's tag and the invalid one still in
    // it. Choosing happens only on the way to the bar, so a later setDate can show the other day's
    // tag.
    QCOMPARE(f.timeline.tags(), tags);
    const std::vector<unsigned int>& shown = f.timeline.bar()->GetTagTimeVec();
    QCOMPARE(shown.size(), size_t(1));
    // The bar holds tags as seconds of the day: 06:00 is 21600.
    QCOMPARE(shown.front(), 6u * 3600);
    // The channel and type buttons are off by default, so a visible push button under the drawer
    // is a tag marker. Hidden ones do not count.
    int visibleMarkers = 0;
    for (QPushButton* button : f.timeline.drawer()->findChildren<QPushButton*>())
        visibleMarkers += button->isVisible() ? 1 : 0;
    QCOMPARE(visibleMarkers, 1);
}

void tst_PlaybackTimeline::shouldDrawClockChangeDaysByTheWallClock_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");
    QTest::addColumn<QVector<int>>("recorded");   // wall seconds drawn
    QTest::addColumn<QVector<int>>("empty");      // wall seconds not drawn

    const QDateTime springStart = at(kSpring, 1, 30);
    // One real hour from 01:30 ends at 03:30 on the wall clock, as 02:00 jumps to 03:00. It is
    // drawn in two parts, seconds 5400-7200 and 10800-12600. The empty seconds are 02:15, 02:30
    // and 02:55 in the gap and 03:45 past the end.
    QTest::newRow("over the skipped hour") << kSpring << springStart << springStart.addSecs(3600)
                                           << QVector<int>{5400 + 300, 10800 + 900}
                                           << QVector<int>{7200 + 900, 9000, 10800 - 300, 12600 + 900};

    // 02:30 summer time to 02:15 winter time: 45 minutes over both passes.
    const QDateTime firstPass = QDateTime::fromSecsSinceEpoch(at(kAutumn, 0, 0).toSecsSinceEpoch() + 2 * 3600 + 1800);
    // 30 minutes run to the end of the first pass, then the clock goes back to 02:00 and 15 more
    // follow. On the wall clock that covers seconds 9000-10800 and 7200-8100, so the end lies left
    // of the start. 8550, or 02:22:30, falls between the two parts and stays empty.
    QTest::newRow("over the repeated hour") << kAutumn << firstPass << firstPass.addSecs(45 * 60)
                                            << QVector<int>{7200 + 300, 9000 + 900}
                                            << QVector<int>{8100 + 450, 43200, 6000};
}

void tst_PlaybackTimeline::shouldDrawClockChangeDaysByTheWallClock()
{
    QFETCH(QDate, date);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QFETCH(QVector<int>, recorded);
    QFETCH(QVector<int>, empty);

    Fixture f(date);
    f.timeline.setRecordings({{start, end, 0}});
    // The message names the wall-clock second, since a failure inside a loop would not otherwise
    // tell which one it was.
    for (int second : recorded)
        QVERIFY2(f.pixel(column(second)) == kGreen, qPrintable(QString::number(second)));
    for (int second : empty)
        QVERIFY2(f.pixel(column(second)) == f.timeline.progressColor(), qPrintable(QString::number(second)));
}

void tst_PlaybackTimeline::shouldSeekIntoTheRepeatedHourAtItsFirstPass()
{
    Fixture f(kAutumn);
    const qint64 midnight = at(kAutumn, 0, 0).toSecsSinceEpoch();
    // 02:00-02:30 of the first pass and 02:30-03:00 of the second side by side.
    const QDateTime first = QDateTime::fromSecsSinceEpoch(midnight + 2 * 3600);
    // Summer time ends three real hours after midnight, when the clock goes back to 02:00. Half an
    // hour later, 12600 seconds after midnight, it is 02:30 of the second pass.
    const QDateTime second = QDateTime::fromSecsSinceEpoch(midnight + 3 * 3600 + 1800);
    f.timeline.setRecordings({{first, first.addSecs(1800), 0}, {second, second.addSecs(1800), 1}});
    QCOMPARE(f.pixel(column(7200 + 900)), kGreen);
    QCOMPARE(f.pixel(column(9000 + 900)), kRed);

    QSignalSpy seekSpy(&f.timeline, &PlaybackTimeline::seekRequested);
    // Column 110 is 02:45, under the red recording of the second pass. A column knows only the
    // wall-clock time, so the seek still names the first pass, with an offset of 7200 seconds from
    // UTC. A host that wants the second must ask for it itself.
    QTest::mouseDClick(f.timeline.drawer(), Qt::LeftButton, Qt::NoModifier, QPoint(column(9000 + 900), kRow));
    QCOMPARE(seekSpy.count(), 1);
    const QDateTime chosen = seekSpy.at(0).at(0).toDateTime();
    QCOMPARE(chosen.time().hour(), 2);
    QCOMPARE(chosen.offsetFromUtc(), 7200);
    QCOMPARE(f.timeline.playTime(), chosen);

    // The second pass set by the host reads back as itself.
    const QDateTime secondPass = second.addSecs(60);
    // 02:31 is the same wall-clock second in both passes, so the timeline has to remember the pass
    // beside it. The offset of 3600 shows that it did.
    f.timeline.setPlayTime(secondPass);
    QCOMPARE(f.timeline.playTime(), secondPass);
    QCOMPARE(f.timeline.playTime().offsetFromUtc(), 3600);
}

void tst_PlaybackTimeline::shouldEmitSeekRequestedOncePerSeek_data()
{
    QTest::addColumn<SeekReason>("reason");
    QTest::newRow("double-click") << SeekReason::DoubleClick;
    QTest::newRow("drag") << SeekReason::Drag;
    QTest::newRow("key") << SeekReason::Keyboard;
    QTest::newRow("screen reader") << SeekReason::Accessibility;
}

// Each way of seeking must emit seekRequested once, with its own reason, and leave the play time
// at the target. The spies are created after the play time is set, so that call is not counted.
void tst_PlaybackTimeline::shouldEmitSeekRequestedOncePerSeek()
{
    QFETCH(SeekReason, reason);
    Fixture f;
    f.timeline.setPlayTime(at(kDay, 12, 0));
    KWC::QPlayProgressDrawer* drawer = f.timeline.drawer();
    QSignalSpy seekSpy(&f.timeline, &PlaybackTimeline::seekRequested);
    QSignalSpy playSpy(&f.timeline, &PlaybackTimeline::playTimeChanged);
    QDateTime expected;

    switch (reason) {
    case SeekReason::DoubleClick:
        // Column 240 times 90 seconds is 21600, or 06:00.
        QTest::mouseDClick(drawer, Qt::LeftButton, Qt::NoModifier, QPoint(240, kRow));
        expected = at(kDay, 6, 0);
        break;
    case SeekReason::Drag:
        // Noon is at column 480, so a press one column beside it takes hold of the thumb. The
        // target follows the pointer and not the distance from the grip: 720 times 90 seconds is
        // exactly 18:00.
        sendMouse(drawer, QEvent::MouseButtonPress, QPoint(481, kRow));
        sendMouse(drawer, QEvent::MouseMove, QPoint(600, kRow));
        // The play time already follows the pointer during the drag, but the seek waits for the
        // release. A host can thus show the time live and load the video once.
        QCOMPARE(playSpy.count(), 1);
        sendMouse(drawer, QEvent::MouseMove, QPoint(720, kRow));
        QCOMPARE(seekSpy.count(), 0);
        sendMouse(drawer, QEvent::MouseButtonRelease, QPoint(720, kRow));
        expected = at(kDay, 18, 0);
        break;
    case SeekReason::Keyboard:
        QTest::keyClick(drawer, Qt::Key_Home);
        expected = at(kDay, 0, 0);
        break;
    case SeekReason::Accessibility:
        // Goes through the value interface that assistive tools use; the value is in seconds of
        // the day, so 3600 is 01:00.
        QAccessible::queryAccessibleInterface(drawer)->valueInterface()->setCurrentValue(3600);
        expected = at(kDay, 1, 0);
        break;
    }
    QCOMPARE(seekSpy.count(), 1);
    QCOMPARE(seekSpy.at(0).at(0).toDateTime(), expected);
    QCOMPARE(seekSpy.at(0).at(1).value<SeekReason>(), reason);
    QCOMPARE(f.timeline.playTime(), expected);
    // The last report and not the count, because a drag also reports the times on its way.
    QCOMPARE(playSpy.last().at(0).toDateTime(), expected);
}

void tst_PlaybackTimeline::shouldReportPlayTimeOncePerChange()
{
    Fixture f;
    QSignalSpy playSpy(&f.timeline, &PlaybackTimeline::playTimeChanged);
    f.timeline.setPlayTime(at(kDay, 12, 0));
    f.timeline.setPlayTime(at(kDay, 12, 0));
    // The second call sets the same time and must stay silent, or a host that feeds its player's
    // position back would get a signal for each call.
    QCOMPARE(playSpy.count(), 1);
    QCOMPARE(f.pixel(480), f.timeline.thumbColor());

    // Another day's time, and none at all, are no play time.
    f.timeline.setPlayTime(at(kDay.addDays(1), 12, 0));
    QVERIFY(!f.timeline.playTime().isValid());
    QCOMPARE(f.pixel(480), f.timeline.progressColor());
    f.timeline.setPlayTime(QDateTime());
    // Two reports, not three: the other day's time had already cleared the play time, so clearing
    // it again changes nothing.
    QCOMPARE(playSpy.count(), 2);
    QVERIFY(!playSpy.last().at(0).toDateTime().isValid());

    // A time in another zone is the same instant in local time.
    f.timeline.setPlayTime(at(kDay, 10, 0).toUTC());
    // 10:00 in June is 08:00 UTC; the widget turns it back into local time before placing it on
    // the day.
    QCOMPARE(f.timeline.playTime(), at(kDay, 10, 0));
    QCOMPARE(playSpy.count(), 3);
}

void tst_PlaybackTimeline::shouldZoomLinearlyByDefault()
{
    Fixture f;
    QSignalSpy windowSpy(&f.timeline, &PlaybackTimeline::visibleRangeChanged);
    sendWheel(f.timeline.drawer(), QPoint(480, kRow), 120);
    // One notch takes 900 seconds off the window, leaving 85500, and zoomOut gives the same amount
    // back.
    QCOMPARE(f.span(), 86400 - 900);
    QCOMPARE(windowSpy.count(), 1);
    QCOMPARE(windowSpy.at(0).at(0).toDateTime(), f.timeline.visibleStart());
    f.timeline.zoomOut();
    QCOMPARE(f.span(), 86400);
    QCOMPARE(windowSpy.count(), 2);
    // At the bound nothing changes, so nothing is reported.
    f.timeline.zoomOut();
    QCOMPARE(windowSpy.count(), 2);
}

void tst_PlaybackTimeline::shouldZoomProportionallyAboutTheCursor()
{
    Fixture f;
    f.timeline.setZoomMode(KWC::ZoomMode::Proportional);
    KWC::QPlayProgressDrawer* drawer = f.timeline.drawer();
    QSignalSpy wheelSpy(drawer, &KWC::QPlayProgressDrawer::wheelSignal);
    QSignalSpy windowSpy(&f.timeline, &PlaybackTimeline::visibleRangeChanged);

    // The time under column 240 (06:00) keeps its column.
    sendWheel(drawer, QPoint(240, kRow), 120);
    // One notch keeps 0.8 of the window: 69120 seconds. Column 240 is a quarter of the width, so
    // 06:00 must lie 17280 seconds after the start, which puts the start at 01:12.
    QCOMPARE(f.span(), qRound(86400 * 0.8));
    QCOMPARE(wheelSpy.count(), 1);
    QCOMPARE(windowSpy.count(), 1);
    const QDateTime start = f.timeline.visibleStart();
    QCOMPARE(start.secsTo(at(kDay, 6, 0)), qint64(f.span() / 4));

    // A delta of 240 is two notches in one event, so the factor applies twice: 86400 * 0.512 is
    // 44236.8. The window is kept in whole seconds, hence the tolerance of one.
    sendWheel(drawer, QPoint(240, kRow), 240);
    QVERIFY(qAbs(f.span() - qRound(86400 * 0.8 * 0.8 * 0.8)) <= 1);
    QVERIFY(qAbs(f.timeline.visibleStart().secsTo(at(kDay, 6, 0)) - f.span() / 4) <= 1);

    // A key zooms once, by the factor, not by the pair's step as well.
    const int before = f.span();
    QTest::keyClick(drawer, Qt::Key_Minus);
    QVERIFY(qAbs(f.span() - qRound(before / 0.8)) <= 1);
    // Two wheel events and one key: the double notch counts as one signal, and a zoom by key emits
    // wheelSignal as well.
    QCOMPARE(wheelSpy.count(), 3);

    // Over the scale's band the wheel does nothing.
    const int spanNow = f.span();
    // Row 58 is inside the band, which begins at row 42.
    sendWheel(drawer, QPoint(240, kHeight - 2), 120);
    QCOMPARE(f.span(), spanNow);
    QCOMPARE(wheelSpy.count(), 3);
}

void tst_PlaybackTimeline::shouldBoundProportionalZoom()
{
    Fixture f;
    f.timeline.setZoomMode(KWC::ZoomMode::Proportional);
    // The window is down to 900 seconds after 21 notches, as 0.8 to the 21st power is less than
    // 1/96; the rest must change nothing. The pointer stands at the right end, so that end is the
    // fixed point and stays at midnight.
    for (int i = 0; i < 40; ++i)
        sendWheel(f.timeline.drawer(), QPoint(kWidth, kRow), 120);
    QCOMPARE(f.span(), 900);
    QCOMPARE(f.timeline.visibleEnd(), QDateTime(kDay.addDays(1), QTime(0, 0)));
    for (int i = 0; i < 40; ++i)
        f.timeline.zoomOut();
    QCOMPARE(f.span(), 86400);
    QCOMPARE(f.timeline.visibleStart(), at(kDay, 0, 0));

    // Back to the pair's steps, it goes on from the window it has.
    f.timeline.setVisibleRange(at(kDay, 8, 0), at(kDay, 10, 0));
    f.timeline.setZoomMode(KWC::ZoomMode::Linear);
    f.timeline.zoomOut();
    // Two hours are eight steps of 900 seconds, and one step out makes nine. A step count kept
    // from before the proportional zoom would give another span.
    QCOMPARE(f.span(), 9 * 900);
}

void tst_PlaybackTimeline::shouldZoomAboutThePlayTimeWhenInView()
{
    Fixture f;
    f.timeline.setZoomMode(KWC::ZoomMode::Proportional);
    f.timeline.setPlayTime(at(kDay, 6, 0));
    f.timeline.zoomIn();
    // 06:00 is a quarter into the day and must stay a quarter into the smaller window, without a
    // pointer to zoom about.
    QCOMPARE(f.timeline.visibleStart().secsTo(at(kDay, 6, 0)), qint64(f.span() / 4));

    // Out of view: about the middle.
    f.timeline.setVisibleRange(at(kDay, 12, 0), at(kDay, 14, 0));
    f.timeline.zoomIn();
    // 7200 seconds shrink to 5760 about 13:00, giving 12:12-13:48. The play time of 06:00 is out
    // of view and must not pull the window towards it.
    QCOMPARE(f.timeline.visibleStart().addSecs(f.span() / 2), at(kDay, 13, 0));
}

void tst_PlaybackTimeline::shouldSetAndReportTheVisibleRange()
{
    Fixture f;
    QSignalSpy windowSpy(&f.timeline, &PlaybackTimeline::visibleRangeChanged);
    // The end of the day is given, and reported, as midnight of the next day.
    f.timeline.setVisibleRange(at(kDay, 20, 0), at(kDay.addDays(1), 0, 0));
    QCOMPARE(windowSpy.count(), 1);
    QCOMPARE(windowSpy.at(0).at(0).toDateTime(), at(kDay, 20, 0));
    QCOMPARE(windowSpy.at(0).at(1).toDateTime(), QDateTime(kDay.addDays(1), QTime(0, 0)));
    QCOMPARE(f.pixel(12, kHeight - 1), f.timeline.scaleColor());

    // Shorter than 15 minutes: widened about its middle; out of the day: cut.
    f.timeline.setVisibleRange(at(kDay, 10, 0), at(kDay, 10, 1));
    QCOMPARE(f.span(), 900);
    // The middle of the one-minute range is 10:00:30; 450 seconds to each side start the window at
    // 09:53.
    QCOMPARE(f.timeline.visibleStart(), at(kDay, 10, 0).addSecs(30 - 450));
    f.timeline.setVisibleRange(at(kDay.addDays(-1), 12, 0), at(kDay, 1, 0));
    QCOMPARE(f.timeline.visibleStart(), at(kDay, 0, 0));
    QCOMPARE(f.span(), 3600);
    // Refused: nothing changes.
    const int count = windowSpy.count();
    // An end before the start, an invalid start and a range wholly on another day. The last
    // differs from the range above, which is cut because part of it lies on the day.
    f.timeline.setVisibleRange(at(kDay, 5, 0), at(kDay, 4, 0));
    f.timeline.setVisibleRange(QDateTime(), at(kDay, 4, 0));
    f.timeline.setVisibleRange(at(kDay.addDays(2), 5, 0), at(kDay.addDays(2), 6, 0));
    QCOMPARE(windowSpy.count(), count);

    f.timeline.showWholeDay();
    QCOMPARE(f.span(), 86400);
    QCOMPARE(windowSpy.count(), count + 1);
}

void tst_PlaybackTimeline::shouldTakePropertiesFromAStyleSheet()
{
    QWidget window;
    // A style sheet writes the :: of a namespace as --. The qproperty values are applied when the
    // widget is polished for showing, so they are checked once the window is exposed. TITLE_TOP by
    // name works only while the enum is known to the meta-object.
    window.setStyleSheet(QStringLiteral("KWC--PlaybackTimeline { qproperty-thumbColor: #102030;"
                                        " qproperty-progressColor: rgb(1, 100, 2); qproperty-titlePosition: TITLE_TOP; }"));
    auto* timeline = new PlaybackTimeline(&window);
    timeline->setDate(kDay);
    timeline->setGeometry(0, 0, kWidth, kHeight);
    timeline->setPlayTime(at(kDay, 12, 0));
    window.resize(kWidth, kHeight);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(timeline->thumbColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(timeline->titlePosition(), KWC::TITLE_TOP);
    // With the band now on top, row 40 belongs to the bar. Noon is column 480, where the thumb
    // stands; column 100 has nothing over the bar colour.
    QCOMPARE(KwcTest::pixelAt(timeline, 480, 40), QColor(0x10, 0x20, 0x30));
    QCOMPARE(KwcTest::pixelAt(timeline, 100, 40), QColor(1, 100, 2));
}

void tst_PlaybackTimeline::shouldBeOneTabStopWithNamedButtons()
{
    Fixture f;
    f.timeline.setChannelButtonVisible(true);
    f.timeline.setTypeButtonVisible(true);
    f.timeline.setChannelText(QStringLiteral("Gate"));
    QPushButton* channel = f.timeline.drawer()->GetChannelInfoBtn();
    QPushButton* type = f.timeline.drawer()->GetVideoTypeBtn();
    QVERIFY(channel && type);
    QCOMPARE(channel->text(), QStringLiteral("Gate"));
    // The buttons refuse the focus, so Tab stops once at the timeline and does not walk through
    // its parts.
    QCOMPARE(channel->focusPolicy(), Qt::NoFocus);
    QCOMPARE(type->focusPolicy(), Qt::NoFocus);
    QVERIFY(!type->toolTip().isEmpty());
    // Tooltip and accessible name must carry the same text, so a screen reader announces what a
    // sighted user reads.
    QCOMPARE(type->accessibleName(), type->toolTip());
    f.timeline.activateWindow();
    // focusWidget() stays null until the window is active, so the wait has to come before the
    // focus is checked.
    QVERIFY(QTest::qWaitForWindowActive(&f.timeline));
    f.timeline.setFocus(Qt::TabFocusReason);
    // Focus given to the timeline lands on the drawer, the widget that handles the keys.
    QCOMPARE(QApplication::focusWidget(), f.timeline.drawer());
}

KWC_TEST_MAIN(tst_PlaybackTimeline)
#include "tst_playbacktimeline.moc"
