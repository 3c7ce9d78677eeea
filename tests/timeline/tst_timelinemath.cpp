// The timeline's arithmetic on its own: the time map, the zoom step, the
// per-column sections and the bounds, each against values worked out by hand.
#include <KwcTest.h>

#include <timeline/DayClock_p.h>
#include <timeline/SectionColumns_p.h>
#include <timeline/TimeMap_p.h>
#include <timeline/TimelineMath_p.h>

#include <QtTest>

#include <limits>

using namespace KWC;

// Checks each calculation against rows of expected numbers. TimeMap turns times into columns and
// back, zooms and splits sections at midnight, SectionColumns colours columns through a TimeMap,
// and DayClock cuts UTC sections to one local day. Most picture tests use a whole day of 86400
// seconds over 960 columns, so one column is 90 seconds. The day tests need Europe/Berlin as the
// local time zone, and one of them compares DayClock with plain QDateTime arithmetic. The
// declaration below lets a QVector of ColorBlock travel as a test data column.
Q_DECLARE_METATYPE(KWC::ColorBlock)

class tst_TimelineMath : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the rows for a slot by its name plus _data and runs the slot once for each
    // row, so both names must change together.
    void shouldMapTimeToColumn_data();
    void shouldMapTimeToColumn();
    void shouldMapPositionToTime_data();
    void shouldMapPositionToTime();
    void shouldPlaceHourTicksThroughTheAnchor_data();
    void shouldPlaceHourTicksThroughTheAnchor();
    void shouldCutSectionsIntoSpans_data();
    void shouldCutSectionsIntoSpans();
    void shouldZoomAboutAColumn_data();
    void shouldZoomAboutAColumn();
    void shouldReachTheNarrowestLevelInNinetyFiveSteps();
    void shouldTakeEachColumnFromTheLastSectionCoveringIt_data();
    void shouldTakeEachColumnFromTheLastSectionCoveringIt();
    void shouldBoundThePicture_data();
    void shouldBoundThePicture();
    void shouldCutSectionsToTheLocalDay_data();
    void shouldCutSectionsToTheLocalDay();
    void shouldCutAsLocalDateTimesDo_data();
    void shouldCutAsLocalDateTimesDo();
};

namespace {

// Gives the instant independently of the local zone, so a row's input stays fixed and just its
// expected local seconds depend on the zone.
unsigned int utc(int year, int month, int day, int hour, int minute, int second)
{
    return unsigned(QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC).toSecsSinceEpoch());
}

// The cut as local QDateTimes make it, one instant at a time.
bool cutByDateTimes(const QDate& date, unsigned int begin, unsigned int end, unsigned int& nStart,
                    unsigned int& nEnd)
{
    // Both outputs are written only after the last check, so a rejected section leaves the
    // caller's values as they were.
    if (!date.isValid())
        return false;
    QDateTime dtStart = QDateTime::fromSecsSinceEpoch(qint64(begin));
    QDateTime dtEnd = QDateTime::fromSecsSinceEpoch(qint64(end));
    const QDateTime dtFirst(date, QTime(0, 0, 0));
    const QDateTime dtLast(date, QTime(23, 59, 59));
    // The two ends are treated differently: a section ending exactly at 00:00:00 is dropped, while
    // one starting exactly at 23:59:59 is kept as a single second.
    if (dtEnd <= dtFirst || dtStart > dtLast)
        return false;
    dtStart = qMax(dtStart, dtFirst);
    dtEnd = qMin(dtEnd, dtLast);
    // Takes the wall clock reading, not the time elapsed since midnight. On a day of 23 or 25
    // hours the two differ after the change, and the result still lies within 0 to 86399.
    nStart = unsigned(QTime(0, 0).secsTo(dtStart.time()));
    nEnd = unsigned(QTime(0, 0).secsTo(dtEnd.time()));
    return true;
}

} // namespace

void tst_TimelineMath::shouldMapTimeToColumn_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("time");     // display time
    QTest::addColumn<bool>("maps");
    QTest::addColumn<int>("column");

    // 43200 * 960 / 86400 = 480. In the rows below half a column is added before the fraction is
    // cut off: 45 s is 0.5 of a column and gives 1, while 44 s is 0.49 and gives 0.
    QTest::newRow("noon, whole day") << 0 << 0 << 86400 << 960 << 43200 << true << 480;
    QTest::newRow("45 s rounds up") << 0 << 0 << 86400 << 960 << 45 << true << 1;
    QTest::newRow("44 s rounds down") << 0 << 0 << 86400 << 960 << 44 << true << 0;
    QTest::newRow("last second") << 0 << 0 << 86400 << 960 << 86399 << true << 960;
    // The offset is subtracted and the result wrapped into the day: 0 - 3600 becomes 82800, which
    // is column 920. In the next two rows 82800 + 3600 and 3600 - 90000 both wrap to 0.
    QTest::newRow("offset, midnight wraps") << 3600 << 0 << 86400 << 960 << 0 << true << 920;
    QTest::newRow("negative offset") << -3600 << 0 << 86400 << 960 << 82800 << true << 0;
    QTest::newRow("offset over a day") << 90000 << 0 << 86400 << 960 << 3600 << true << 0;
    // -199.5 truncates toward zero.
    QTest::newRow("zoomed, before the window") << 0 << 43200 << 44100 << 900 << 43000 << true << -199;
    // The window is 900 seconds over 900 columns, one second a column, so 43650 - 43200 is column
    // 450 exactly.
    QTest::newRow("zoomed") << 0 << 43200 << 44100 << 900 << 43650 << true << 450;
    // Here the map itself is valid and just the time is refused. The two rows after it fail
    // because the map has no window or no width to divide by.
    QTest::newRow("negative time") << 0 << 0 << 86400 << 960 << -1 << false << 0;
    QTest::newRow("empty window") << 0 << 500 << 500 << 960 << 43200 << false << 0;
    QTest::newRow("no width") << 0 << 0 << 86400 << 0 << 43200 << false << 0;
}

void tst_TimelineMath::shouldMapTimeToColumn()
{
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(int, width);
    QFETCH(int, time);
    QFETCH(bool, maps);
    QFETCH(int, column);
    const TimeMap map(offset, start, stop, (start + stop) / 2, width);
    // Validity depends on the window and the width alone, so the row with a negative time still
    // expects a valid map.
    QCOMPARE(map.isValid(), stop != start && width > 0);
    // Rows that do not map expect 0, so this start value also shows that a refused time leaves no
    // other number behind.
    int nColumn = 0;
    QCOMPARE(map.columnOfTime(time, nColumn), maps);
    QCOMPARE(nColumn, column);
}

void tst_TimelineMath::shouldMapPositionToTime_data()
{
    QTest::addColumn<double>("column");  // widget x minus progress-bar left
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("width");
    QTest::addColumn<uint>("time");

    QTest::newRow("noon") << 480.0 << 0 << 0 << 86400 << 960 << 43200u;
    QTest::newRow("left edge") << 0.0 << 0 << 0 << 86400 << 960 << 0u;
    // One column left is -90 seconds. Adding a half and truncating toward zero gives -89, and a
    // day added to that makes 86311, not 86310.
    QTest::newRow("left of the picture wraps") << -1.0 << 0 << 0 << 86400 << 960 << 86311u;
    // Column 960 is 86400 seconds, which wraps to 0, so the right edge reads the same as the left
    // one.
    QTest::newRow("right edge wraps") << 960.0 << 0 << 0 << 86400 << 960 << 0u;
    QTest::newRow("offset") << 0.0 << 3600 << 0 << 86400 << 960 << 3600u;
    // The window spans 85500 seconds, so column 480 is 42750 seconds into it, and 450 + 42750 =
    // 43200.
    QTest::newRow("zoomed") << 480.0 << 0 << 450 << 85950 << 960 << 43200u;
    // With no window or no width there is no time to return, and the largest unsigned value stands
    // for that. It cannot be mistaken for a time of day, which stays below 86400.
    QTest::newRow("empty window") << 480.0 << 0 << 500 << 500 << 960 << 0xFFFFFFFFu;
    QTest::newRow("no picture") << 480.0 << 0 << 0 << 86400 << 0 << 0xFFFFFFFFu;
}

void tst_TimelineMath::shouldMapPositionToTime()
{
    QFETCH(double, column);
    QFETCH(int, offset);
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(int, width);
    QFETCH(uint, time);
    QCOMPARE(TimeMap(offset, start, stop, 43200, width).timeOfColumn(column), time);
}

void tst_TimelineMath::shouldZoomAboutAColumn_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("steps");    // positive zooms in
    QTest::addColumn<int>("column");   // picture column under the cursor
    QTest::addColumn<int>("width");    // picture width
    QTest::addColumn<bool>("changed");
    QTest::addColumn<int>("newLevel");
    QTest::addColumn<int>("newBenchmark");
    QTest::addColumn<int>("newStart");
    QTest::addColumn<int>("newStop");

    // A level is 900 seconds of window, so level 95 spans 85500. The time under the cursor, 43200,
    // keeps its place halfway along: 43200 - 42750 = 450 and 43200 + 42750 = 85950.
    QTest::newRow("in about the middle") << 96 << 0 << 86400 << 1 << 480 << 960
                                         << true << 95 << 43200 << 450 << 85950;
    QTest::newRow("in at the left edge") << 96 << 0 << 86400 << 1 << 0 << 960
                                         << true << 95 << 0 << 0 << 85500;
    // A level already at its limit still counts as a change, because the benchmark moves to the
    // time under the cursor. The narrowest level behaves alike: its benchmark becomes 43000 + 450
    // = 43450.
    QTest::newRow("out at the widest level") << 96 << 0 << 86400 << -1 << 480 << 960
                                             << true << 96 << 43200 << 0 << 86400;
    QTest::newRow("in at the narrowest level") << 1 << 43000 << 43900 << 1 << 480 << 960
                                               << true << 1 << 43450 << 43000 << 43900;
    // The level is clamped before the window is computed: 96 - 500 stops at 1, so the window is
    // 900 seconds around 43200.
    QTest::newRow("far in stops at level 1") << 96 << 0 << 86400 << 500 << 480 << 960
                                             << true << 1 << 43200 << 42750 << 43650;
    // Column 240 is a quarter of the width, so the benchmark becomes 21600 while level and window
    // stay.
    QTest::newRow("no step re-anchors") << 96 << 0 << 86400 << 0 << 240 << 960
                                        << true << 96 << 21600 << 0 << 86400;
    // Level 12 spans 10800 seconds, and half of that on each side of 44500 gives 39100 and 49900.
    QTest::newRow("two out") << 10 << 40000 << 49000 << -2 << 480 << 960
                             << true << 12 << 44500 << 39100 << 49900;
    // Column 48 is 5% of the width, time 1450. Level 60 spans 54000 seconds, so the start would be
    // 1450 - 2700 = -1250. The window is moved to begin at 0 with its length kept, and the
    // benchmark becomes its middle, 27000.
    QTest::newRow("pushed back from the start") << 10 << 1000 << 10000 << -50 << 48 << 960
                                                << true << 60 << 27000 << 0 << 54000;
    // The mirror case: column 912 is time 84950, and the end would fall at 87650. The window moves
    // back to end at 86400, and its middle, 59400, becomes the benchmark.
    QTest::newRow("pushed back from the end") << 10 << 76400 << 85400 << -50 << 912 << 960
                                              << true << 60 << 59400 << 32400 << 86400;
    // The last column is the end of the window: at the day's end it stays
    // there instead of wrapping to midnight.
    QTest::newRow("in at the right edge") << 96 << 0 << 86400 << 1 << 960 << 960
                                          << true << 95 << 86400 << 900 << 86400;
    // Level 1 spans 900 seconds and the cursor holds the window's end, so the start is 86400 - 900
    // = 85500.
    QTest::newRow("in at the right edge of a late window") << 2 << 84600 << 86400 << 1 << 960 << 960
                                                           << true << 1 << 86400 << 85500 << 86400;
    // A map without a window or a width refuses to zoom, and the expected values are the ones the
    // test put in, so the result must stay unwritten.
    QTest::newRow("empty window") << 50 << 1000 << 1000 << 1 << 480 << 960
                                  << false << 50 << 43200 << 1000 << 1000;
    QTest::newRow("no picture width") << 96 << 0 << 86400 << 1 << 480 << 0
                                      << false << 96 << 43200 << 0 << 86400;
}

void tst_TimelineMath::shouldZoomAboutAColumn()
{
    QFETCH(int, level);
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(int, steps);
    QFETCH(int, column);
    QFETCH(int, width);
    QFETCH(bool, changed);
    QFETCH(int, newLevel);
    QFETCH(int, newBenchmark);
    QFETCH(int, newStart);
    QFETCH(int, newStop);

    // Filled with the input level and window, and with 43200 as the benchmark, so a refused zoom
    // can be told from one that wrote its result.
    ZoomWindow zoom{level, 43200, start, stop};
    // The 1 and 96 are the narrowest and widest levels allowed, 900 seconds and the whole day.
    QCOMPARE(TimeMap(0, start, stop, 43200, width).zoomAbout(level, steps, column, 1, 96, zoom), changed);
    QCOMPARE(zoom.nLevel, newLevel);
    QCOMPARE(zoom.nBenchmark, newBenchmark);
    QCOMPARE(zoom.nStart, newStart);
    QCOMPARE(zoom.nStop, newStop);
}

void tst_TimelineMath::shouldReachTheNarrowestLevelInNinetyFiveSteps()
{
    ZoomWindow zoom{96, 43200, 0, 86400};
    // Each step builds a new map from the window the step before it wrote, so rounding errors of
    // the window ends can add up over the run.
    auto step = [&zoom] {
        TimeMap(0, zoom.nStart, zoom.nStop, zoom.nBenchmark, 960).zoomAbout(zoom.nLevel, 1, 480, 1, 96, zoom);
    };
    for (int n = 0; n < 95; ++n)
        step();
    QCOMPARE(zoom.nLevel, 1);
    // The ends are whole seconds, so one second of difference from the 900 of level 1 is accepted
    // after 95 roundings.
    QVERIFY2(qAbs(zoom.nStop - zoom.nStart - 900) <= 1,
             qPrintable(QString("window [%1, %2]").arg(zoom.nStart).arg(zoom.nStop)));
    // One step more than needed must leave the level at 1 instead of reaching 0, which would be an
    // empty window.
    step();
    QCOMPARE(zoom.nLevel, 1);
}

void tst_TimelineMath::shouldTakeEachColumnFromTheLastSectionCoveringIt_data()
{
    QTest::addColumn<QVector<ColorBlock>>("blocks");  // in the order added
    QTest::addColumn<int>("offset");
    QTest::addColumn<QString>("columns");             // a colour letter per column, '.' for none

    // Ten columns over the window [0, 100]: a section from s to e covers
    // columns round(s / 10) to round(e / 10). Type 3 has no colour.
    QTest::newRow("later over earlier") << QVector<ColorBlock>{{1, 0, 50}, {2, 30, 40}} << 0
                                        << QStringLiteral("aaabba....");
    QTest::newRow("long over short") << QVector<ColorBlock>{{2, 30, 40}, {1, 0, 100}} << 0
                                     << QStringLiteral("aaaaaaaaaa");
    QTest::newRow("type without colour left out") << QVector<ColorBlock>{{1, 0, 50}, {3, 0, 100}} << 0
                                                  << QStringLiteral("aaaaaa....");
    // The end lies before the start, so the section runs over midnight. Just the piece from 0 to
    // 20 falls into the window, as columns 0 to 2.
    QTest::newRow("over the end of the day") << QVector<ColorBlock>{{2, 86350, 20}} << 0
                                             << QStringLiteral("bbb.......");
    // An offset of -10 adds ten seconds: 86390 and 86400 wrap to 0 and 10, columns 0 and 1, while
    // 10 and 30 become 20 and 40, columns 2 to 4.
    QTest::newRow("moved by the offset") << QVector<ColorBlock>{{1, 86390, 86400}, {2, 10, 30}} << -10
                                         << QStringLiteral("aabbb.....");
    // The section would cover columns 20 to 30. It must be left out, not squeezed into the last
    // column.
    QTest::newRow("outside the window") << QVector<ColorBlock>{{1, 200, 300}} << 0 << QStringLiteral("..........");
}

void tst_TimelineMath::shouldTakeEachColumnFromTheLastSectionCoveringIt()
{
    QFETCH(QVector<ColorBlock>, blocks);
    QFETCH(int, offset);
    QFETCH(QString, columns);
    // The red value carries the type, so a resulting colour can be read back as a letter: 1
    // becomes a and 2 becomes b. Type 3 is absent on purpose.
    const std::map<int, QRgb> colors{{1, qRgb(1, 0, 0)}, {2, qRgb(2, 0, 0)}};
    const QVector<QRgb> result = SectionColumns::columnColors(blocks, colors, TimeMap(offset, 0, 100, 50, 10));
    QString letters;
    for (QRgb rgb : result)
        letters += rgb == SectionColumns::kNoSection ? QLatin1Char('.') : QLatin1Char(char('a' + qRed(rgb) - 1));
    // Comparing the whole string also checks the number of colours, since each column adds exactly
    // one letter.
    QCOMPARE(letters, columns);
}

void tst_TimelineMath::shouldPlaceHourTicksThroughTheAnchor_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("benchmark");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("stop");
    QTest::addColumn<int>("time");     // scale time
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("label");

    QTest::newRow("midnight") << 0 << 43200 << 0 << 86400 << 0 << 0 << "0";
    QTest::newRow("one o'clock") << 0 << 43200 << 0 << 86400 << 3600 << 40 << "1";
    // Unlike a display time, a scale time is not wrapped: 86400 stays at the right edge, column
    // 960, and just its label turns to 0.
    QTest::newRow("end of the day") << 0 << 43200 << 0 << 86400 << 86400 << 960 << "0";
    // The offset changes the label and not the place: scale time 0 stays at column 0 but reads as
    // hour 1. In the next row 82800 + 3600 is a full day and reads 0.
    QTest::newRow("offset relabels") << 3600 << 43200 << 0 << 86400 << 0 << 0 << "1";
    QTest::newRow("offset, last hour") << 3600 << 43200 << 0 << 86400 << 82800 << 920 << "0";
    QTest::newRow("zoomed about noon") << 0 << 43200 << 42750 << 43650 << 43200 << 480 << "12";
    // 3600 seconds before the anchor are 3840 columns, so the tick belongs at 480 - 3840 = -3360.
    // Adding a half and truncating toward zero makes it -3359.
    QTest::newRow("zoomed, off the left") << 0 << 43200 << 42750 << 43650 << 39600 << -3359 << "11";
}

void tst_TimelineMath::shouldPlaceHourTicksThroughTheAnchor()
{
    QFETCH(int, offset);
    QFETCH(int, benchmark);
    QFETCH(int, start);
    QFETCH(int, stop);
    QFETCH(int, time);
    QFETCH(int, column);
    QFETCH(QString, label);
    const TimeMap map(offset, start, stop, benchmark, 960);
    QCOMPARE(map.scaleColumn(time), column);
    QCOMPARE(map.hourLabel(time), label);
}

void tst_TimelineMath::shouldCutSectionsIntoSpans_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<uint>("begin");   // display times of the section
    QTest::addColumn<uint>("end");
    QTest::addColumn<QVector<int>>("spans");  // left, right of each piece

    // Whole day over 960 columns: 90 seconds a column.
    QTest::newRow("inside") << 0 << 3600u << 7200u << QVector<int>{40, 80};
    // The end maps left of the start, so two pieces result, with the one at the left edge first:
    // columns 0 to 40, then 920 to 960.
    QTest::newRow("over midnight") << 0 << 82800u << 3600u << QVector<int>{0, 40, 920, 960};
    // The section does not cross midnight in display time, but subtracting 3600 moves its start to
    // 82800 and its end to 3600, so it is split all the same.
    QTest::newRow("cut by the offset") << 3600 << 0u << 7200u << QVector<int>{0, 40, 920, 960};
    // Equal times still give a piece, whose left and right are the same column.
    QTest::newRow("one second") << 0 << 43200u << 43200u << QVector<int>{480, 480};
    // Its last second is midnight, column 0: a piece of one column.
    QTest::newRow("ends at midnight") << 0 << 86000u << 0u << QVector<int>{0, 0, 956, 960};
}

void tst_TimelineMath::shouldCutSectionsIntoSpans()
{
    QFETCH(int, offset);
    QFETCH(uint, begin);
    QFETCH(uint, end);
    QFETCH(QVector<int>, spans);
    const SectionSpans result = TimeMap(offset, 0, 86400, 43200, 960).sectionSpans(begin, end);
    QVector<int> actual;
    // The count says how many pieces are filled in, so no entries beyond it are read.
    for (int n = 0; n < result.nCount; ++n)
        actual << result.nLeft[n] << result.nRight[n];
    QCOMPARE(actual, spans);
}

void tst_TimelineMath::shouldBoundThePicture_data()
{
    QTest::addColumn<QSize>("requested");
    QTest::addColumn<QSize>("bounded");
    QTest::addColumn<bool>("made");

    const int nMax = std::numeric_limits<int>::max();
    QTest::newRow("ordinary") << QSize(1920, 60) << QSize(1920, 60) << true;
    QTest::newRow("widest") << QSize(nMax, 60) << QSize(32767, 60) << true;
    QTest::newRow("tallest") << QSize(1, nMax) << QSize(1, 32767) << true;
    // Negative sides become 0, and an empty size still passes the check for making a picture.
    QTest::newRow("negative") << QSize(-5, -1) << QSize(0, 0) << true;
    // The limit is on the area as well as on each side: 8192 * 8192 = 67108864 pixels pass, and
    // one more row does not. The size that fails is reported as it is, not shrunk to fit.
    QTest::newRow("largest made") << QSize(8192, 8192) << QSize(8192, 8192) << true;
    QTest::newRow("too large") << QSize(8192, 8193) << QSize(8192, 8193) << false;
    // Each side is cut to 32767 first, and the area is judged afterwards, where it is still far
    // above the limit.
    QTest::newRow("both sides at the end of int") << QSize(nMax, nMax) << QSize(32767, 32767) << false;
}

void tst_TimelineMath::shouldBoundThePicture()
{
    QFETCH(QSize, requested);
    QFETCH(QSize, bounded);
    QFETCH(bool, made);
    const QSize size = TimelineMath::boundedPictureSize(requested.width(), requested.height());
    QCOMPARE(size, bounded);
    // The check receives the bounded size, as the sides must be limited before they are
    // multiplied.
    QCOMPARE(TimelineMath::canMakePicture(size), made);
}

// Europe/Berlin: CET (UTC+1), CEST (UTC+2) from 2026-03-29 01:00 UTC to
// 2026-10-25 01:00 UTC.
void tst_TimelineMath::shouldCutSectionsToTheLocalDay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<unsigned int>("begin");  // seconds since 1970, UTC
    QTest::addColumn<unsigned int>("end");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<unsigned int>("start");  // local seconds of the day
    QTest::addColumn<unsigned int>("stop");

    // In winter local time is UTC plus one hour, so 07:00 UTC is 08:00, or 28800 seconds, and the
    // local day runs from 23:00 UTC to 23:00 UTC.
    const QDate winter(2026, 3, 2);
    QTest::newRow("inside") << winter << utc(2026, 3, 2, 7, 0, 0) << utc(2026, 3, 2, 9, 30, 15) << true << 28800u
                            << 37815u;
    QTest::newRow("over the start") << winter << utc(2026, 3, 1, 20, 0, 0) << utc(2026, 3, 2, 0, 0, 0) << true << 0u
                                    << 3600u;
    QTest::newRow("over the end") << winter << utc(2026, 3, 2, 22, 0, 0) << utc(2026, 3, 3, 5, 0, 0) << true
                                  << 82800u << 86399u;
    // 23:00 UTC is local midnight. A section that merely touches the day's first second with its
    // end is dropped.
    QTest::newRow("ends on the first second") << winter << utc(2026, 3, 1, 20, 0, 0) << utc(2026, 3, 1, 23, 0, 0)
                                              << false << 0u << 0u;
    // 22:59:59 UTC is 23:59:59 local, the last second that belongs to the day, so start and stop
    // are both 86399.
    QTest::newRow("starts on the last second") << winter << utc(2026, 3, 2, 22, 59, 59) << utc(2026, 3, 3, 1, 0, 0)
                                               << true << 86399u << 86399u;
    QTest::newRow("starts after the day") << winter << utc(2026, 3, 2, 23, 0, 0) << utc(2026, 3, 3, 1, 0, 0)
                                          << false << 0u << 0u;
    QTest::newRow("invalid date") << QDate() << utc(2026, 3, 2, 7, 0, 0) << utc(2026, 3, 2, 8, 0, 0) << false << 0u
                                  << 0u;

    const QDate spring(2026, 3, 29);
    // 01:59:59 is followed by 03:00:00: the skipped hour holds nothing.
    QTest::newRow("over the skipped hour") << spring << utc(2026, 3, 29, 0, 59, 59) << utc(2026, 3, 29, 1, 0, 0)
                                           << true << 7199u << 10800u;
    // Summer time holds by now, so 21:00 UTC is 23:00. The expected 82800 is the clock reading,
    // although just 22 hours have passed since midnight.
    QTest::newRow("23-hour day's end") << spring << utc(2026, 3, 29, 21, 0, 0) << utc(2026, 3, 29, 23, 0, 0) << true
                                       << 82800u << 86399u;

    const QDate autumn(2026, 10, 25);
    // 02:30 comes twice; both read as 02:30.
    QTest::newRow("over the repeated hour") << autumn << utc(2026, 10, 25, 0, 30, 0) << utc(2026, 10, 25, 1, 30, 0)
                                            << true << 9000u << 9000u;
    // The day still starts in summer time, at 22:00 UTC of the day before, so 23:00 UTC is 01:00
    // local, 3600 seconds.
    QTest::newRow("25-hour day's start") << autumn << utc(2026, 10, 24, 21, 0, 0) << utc(2026, 10, 24, 23, 0, 0)
                                         << true << 0u << 3600u;
    // After the change the offset is one hour again: 22:00 UTC is 23:00 local. The end falls on
    // the next day and is cut to 86399.
    QTest::newRow("25-hour day's end") << autumn << utc(2026, 10, 25, 22, 0, 0) << utc(2026, 10, 26, 0, 0, 0)
                                       << true << 82800u << 86399u;
}

void tst_TimelineMath::shouldCutSectionsToTheLocalDay()
{
    QFETCH(QDate, date);
    QFETCH(unsigned int, begin);
    QFETCH(unsigned int, end);
    QFETCH(bool, kept);
    QFETCH(unsigned int, start);
    QFETCH(unsigned int, stop);

    const DayClock clock(date);
    unsigned int nStart = 0;
    unsigned int nEnd = 0;
    QCOMPARE(clock.cut(begin, end, nStart, nEnd), kept);
    // The numbers have a meaning just for a section that was kept, so rows that are dropped
    // compare the answer alone.
    if (kept) {
        QCOMPARE(nStart, start);
        QCOMPARE(nEnd, stop);
    }
}

void tst_TimelineMath::shouldCutAsLocalDateTimesDo_data()
{
    QTest::addColumn<QDate>("date");
    QTest::newRow("plain day") << QDate(2026, 3, 2);
    QTest::newRow("spring forward") << QDate(2026, 3, 29);
    QTest::newRow("fall back") << QDate(2026, 10, 25);
    QTest::newRow("summer") << QDate(2026, 7, 14);
}

// Sections of every length and place around the day, the clock against
// QDateTime second for second at the changes.
void tst_TimelineMath::shouldCutAsLocalDateTimesDo()
{
    QFETCH(QDate, date);
    const DayClock clock(date);
    const qint64 nDayStart = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
    // Starts two hours before the day and runs to 30 hours after its start, past the end of even a
    // 25-hour day. The step of 613 seconds does not divide an hour, so the starts fall on changing
    // minutes and seconds.
    for (qint64 begin = nDayStart - 7200; begin < nDayStart + 30 * 3600; begin += 613) {
        // The lengths range from an empty section, where begin equals end, to 40000 seconds, which
        // is over eleven hours and can span a clock change or either end of the day.
        for (qint64 length : {0, 1, 599, 3600, 40000}) {
            unsigned int nStart = 0, nEnd = 0, nExpectedStart = 0, nExpectedEnd = 0;
            const bool bKept = clock.cut(unsigned(begin), unsigned(begin + length), nStart, nEnd);
            const bool bExpected =
                cutByDateTimes(date, unsigned(begin), unsigned(begin + length), nExpectedStart, nExpectedEnd);
            QCOMPARE(bKept, bExpected);
            if (bKept) {
                QCOMPARE(nStart, nExpectedStart);
                QCOMPARE(nEnd, nExpectedEnd);
            }
        }
    }
    // Each second of the ten minutes around a clock change.
    auto offsetAt = [](qint64 t) { return QDateTime::fromSecsSinceEpoch(t).offsetFromUtc(); };
    for (qint64 t = nDayStart; t < nDayStart + 25 * 3600; t += 600) {
        // On the two change days the offsets differ just for the step whose end is the change
        // itself, so the loop below covers the ten minutes leading up to it. The other days have
        // no such step.
        if (offsetAt(t) == offsetAt(t + 600))
            continue;
        for (qint64 second = t; second <= t + 600; ++second) {
            unsigned int nStart = 0, nEnd = 0, nExpectedStart = 0, nExpectedEnd = 0;
            QCOMPARE(clock.cut(unsigned(second), unsigned(second + 1), nStart, nEnd),
                     cutByDateTimes(date, unsigned(second), unsigned(second + 1), nExpectedStart, nExpectedEnd));
            // Compared without asking whether the section was kept: both clock changes lie well
            // inside the day, so these sections are all kept.
            QCOMPARE(nStart, nExpectedStart);
            QCOMPARE(nEnd, nExpectedEnd);
        }
    }
}

KWC_TEST_MAIN(tst_TimelineMath)
#include "tst_timelinemath.moc"
