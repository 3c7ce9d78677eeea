// Arithmetic of the playback timeline: time <-> picture column, the zoom
// step, the hour-scale geometry and the cutting of recorded sections. Plain
// value functions, kept apart from the painting code so that tests can pin
// them down. Internal; not installed.
//
// Times are whole seconds of one day. Scale time is the position along the
// drawn scale, display time is scale time plus the offset (modulo a day).
// Columns are picture columns: widget x minus the progress-bar left.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTime>

#include <cmath>
#include <limits>

namespace KWC {
namespace TimelineMath {

constexpr int kDaySeconds = 86400;
constexpr unsigned int kNoTime = 0xFFFFFFFFu;
constexpr int kZoomLevelSeconds = 900;

inline int reduceToDay(qint64 value)
{
    return int(((value % kDaySeconds) + kDaySeconds) % kDaySeconds);
}

// Conversion of a double to an integer dropping the fraction, held inside the
// target's range so that odd host settings never make it undefined.
inline qint64 truncToInt64(double value)
{
    constexpr double kLimit = 9.0e18;
    if (std::isnan(value))
        return 0;
    if (value >= kLimit)
        return qint64(kLimit);
    if (value <= -kLimit)
        return -qint64(kLimit);
    return qint64(value);
}


inline int clampToInt(qint64 value)
{
    if (value > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return int(value);
}

inline int truncToInt(double value)
{
    return clampToInt(truncToInt64(value));
}

// Pixel coordinates built from host settings are held within a range far
// beyond any picture or widget, so that the sums and differences taken of
// them while painting cannot overflow. What is visible does not change.
constexpr qint64 kCoordLimit = qint64(1) << 24;

inline int toCoord(qint64 value)
{
    return int(qBound(-kCoordLimit, value, kCoordLimit));
}

// Qt's raster engine paints nothing beyond 32767 pixels, and a style may
// cache a push button's whole face in one image of its size: a child button
// of the timeline is never wider than that, nor taller than maxHeight (what
// the picture it stands on allows), however large the settings are.
constexpr int kMaxButtonExtent = 32767;

inline QRect boundedButtonRect(const QRect& rc, qint64 maxHeight)
{
    return QRect(rc.left(), rc.top(), qMin(rc.width(), kMaxButtonExtent),
                 int(qMin<qint64>(rc.height(), qMax<qint64>(maxHeight, 0))));
}

// A picture side beyond what the raster engine paints would hold nothing
// more that shows, so it is cut there. A picture larger than kMaxPicturePixels
// is not made at all, as if it could not be allocated: the timeline keeps two
// copies of its picture, and a gigabyte apiece is no timeline.
constexpr int kMaxPictureSide = 32767;
constexpr qint64 kMaxPicturePixels = qint64(1) << 26;

inline QSize boundedPictureSize(int width, int height)
{
    return QSize(qBound(0, width, kMaxPictureSide), qBound(0, height, kMaxPictureSide));
}

inline bool canMakePicture(const QSize& size)
{
    return qint64(size.width()) * size.height() <= kMaxPicturePixels;
}

inline double windowLength(int start, int stop)
{
    return double(qint64(stop) - qint64(start));
}

// An empty window or a picture without width maps nothing.
inline bool canMap(int start, int stop, int width)
{
    return stop != start && width > 0;
}

// Picture column of a display time. False (column untouched) for a negative
// time or a window that maps nothing.
inline bool columnOfTime(int time, int offset, int start, int stop, int width, int& column)
{
    if (time < 0 || !canMap(start, stop, width))
        return false;
    const double k = width / windowLength(start, stop);
    const qint64 scaleTime = (qint64(time) - reduceToDay(offset) + kDaySeconds) % kDaySeconds;
    column = truncToInt(double(scaleTime - start) * k + 0.5);
    return true;
}

// Display time at a picture column, or kNoTime when the window maps nothing.
// The inverse of columnOfTime to within the rounding of one column.
inline unsigned int timeOfColumn(double column, int offset, int start, int stop, int width)
{
    if (!canMap(start, stop, width))
        return kNoTime;
    const double secondsPerPixel = windowLength(start, stop) / width;
    const double t = column * secondsPerPixel + start + offset;
    return unsigned(reduceToDay(truncToInt64(t + 0.5)));
}

struct ZoomWindow
{
    int nLevel;
    int nBenchmark;
    int nStart;
    int nStop;
};

// One zoom step of `steps` levels (positive zooms in) about a picture column.
// The scale time under the column keeps its fraction of the window; a window
// pushed past either end of the day is moved back with its length kept.
// Returns false, changing nothing, when the window maps nothing.
inline bool zoomAbout(ZoomWindow& zoom, int steps, double column, int width, int levelMin, int levelMax)
{
    if (!canMap(zoom.nStart, zoom.nStop, width))
        return false;
    qint64 level = qint64(zoom.nLevel) - steps;
    if (level < levelMin)
        level = levelMin;
    if (level > levelMax)
        level = levelMax;
    zoom.nLevel = int(level);
    const double span = double(level) * kZoomLevelSeconds;

    const double length = windowLength(zoom.nStart, zoom.nStop);
    const double anchor = column * (length / width) + zoom.nStart;
    // The area's last column maps to the window's end; at the end of the day
    // that is 86400, which must not wrap to midnight and pull the window
    // back to the start of the day.
    const qint64 rounded = truncToInt64(anchor + 0.5);
    zoom.nBenchmark = rounded == kDaySeconds ? kDaySeconds : reduceToDay(rounded);

    const double before = (double(zoom.nBenchmark) - zoom.nStart) / length;
    const double after = (double(zoom.nStop) - zoom.nBenchmark) / length;
    zoom.nStart = truncToInt(zoom.nBenchmark - span * before + 0.5);
    zoom.nStop = truncToInt(zoom.nBenchmark + span * after + 0.5);

    const int nSpan = truncToInt(span);
    if (zoom.nStart < 0) {
        zoom.nBenchmark = nSpan / 2;
        zoom.nStart = 0;
        zoom.nStop = nSpan;
    }
    if (zoom.nStop > kDaySeconds) {
        zoom.nBenchmark = kDaySeconds - nSpan / 2;
        zoom.nStart = kDaySeconds - nSpan;
        zoom.nStop = kDaySeconds;
    }
    return true;
}

// Column of scale time `time` on the hour scale. Computed through the anchor,
// which differs from columnOfTime by at most the rounding of one column.
inline int scaleColumn(int time, int benchmark, int start, int stop, int width)
{
    const double length = windowLength(start, stop);
    const double ratio = (double(benchmark) - start) / length;
    const double k = width / length;
    return truncToInt(width * ratio - (double(benchmark) - time) * k + 0.5);
}

constexpr int kScaleStep = 360;

// Label of the full hour at scale time `time`: the display hour, "0" to "23".
inline QString hourLabel(int time, int offset)
{
    return QString::number(reduceToDay(qint64(time) + offset) / 3600);
}

// Rows of the scale's marks; titleHeight and height are coordinates as
// toCoord gives them.
struct Rows
{
    int nTop;
    int nBottom;
};

inline Rows hourLineRows(bool topBand, int titleHeight, int height)
{
    if (topBand)
        return {2 * (titleHeight / 3), titleHeight - 1};
    return {height - titleHeight / 3, height};
}

// A tick every 6 minutes; in a top band half hours and hours reach higher.
inline Rows tickRows(int time, bool topBand, int titleHeight, int height)
{
    if (!topBand)
        return {height - 2, height};
    if (time % 3600 == 0)
        return {titleHeight - 2, titleHeight - 4};
    if (time % 1800 == 0)
        return {titleHeight - 2, titleHeight - 3};
    return {titleHeight - 2, titleHeight};
}

// Left edge of a label centred on column x, kept inside the picture.
inline int labelLeft(int x, int labelWidth, int width)
{
    int left = x - labelWidth / 2;
    if (left < 0)
        left = 0;
    if (width - left < labelWidth)
        left = width - labelWidth;
    return left;
}

// Up to two column spans [left, right] (inclusive) that a recorded section
// covers in the picture; two when it runs over the end of the scale day.
struct SectionSpans
{
    int nCount = 0;
    int nLeft[2] = {0, 0};
    int nRight[2] = {0, 0};
};

inline SectionSpans sectionSpans(unsigned int nStart, unsigned int nEnd, int offset,
                                 int start, int stop, int width)
{
    SectionSpans spans;
    if (!canMap(start, stop, width))
        return spans;
    const double k = width / windowLength(start, stop);
    const qint64 o = reduceToDay(offset);
    const qint64 s = (qint64(nStart) - o + kDaySeconds) % kDaySeconds;
    const qint64 e = (qint64(nEnd) - o + kDaySeconds) % kDaySeconds;
    int left = truncToInt(double(s - start) * k + 0.5);
    int right = truncToInt(double(e - start) * k + 0.5);

    if ((left <= right && right <= 0) || (right >= left && left >= width)
        || (right <= 0 && left >= width))
        return spans;
    if (left < 0)
        left = 0;
    if (right > width)
        right = width;

    auto add = [&spans](int l, int r) {
        // A piece that ends before it starts covers no column.
        if (r < l)
            return;
        spans.nLeft[spans.nCount] = l;
        spans.nRight[spans.nCount] = r;
        ++spans.nCount;
    };
    if (right < left) {
        add(0, right);
        add(left, width);
    } else {
        add(left, right);
    }
    return spans;
}

// Cuts a section given in seconds since 1970 to the local day `date` and
// returns its bounds as local seconds of that day. False when it misses the
// day or the date is invalid.
inline bool cutToDay(const QDate& date, unsigned int begin, unsigned int end,
                     unsigned int& nStart, unsigned int& nEnd)
{
    if (!date.isValid())
        return false;
    QDateTime dtStart = QDateTime::fromSecsSinceEpoch(qint64(begin));
    QDateTime dtEnd = QDateTime::fromSecsSinceEpoch(qint64(end));
    const QDateTime dtCurrentStart(date, QTime(0, 0, 0, 0));
    const QDateTime dtCurrentEnd(date, QTime(23, 59, 59, 0));
    if (dtEnd <= dtCurrentStart || dtStart > dtCurrentEnd)
        return false;
    if (dtStart < dtCurrentStart)
        dtStart = dtCurrentStart;
    if (dtEnd > dtCurrentEnd)
        dtEnd = dtCurrentEnd;
    const QTime tmStart = dtStart.time();
    const QTime tmEnd = dtEnd.time();
    nStart = unsigned(tmStart.hour() * 3600 + tmStart.minute() * 60 + tmStart.second());
    nEnd = unsigned(tmEnd.hour() * 3600 + tmEnd.minute() * 60 + tmEnd.second());
    return true;
}

} // namespace TimelineMath
} // namespace KWC
