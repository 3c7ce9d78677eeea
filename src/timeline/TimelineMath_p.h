// Arithmetic of the playback timeline besides the time map (TimeMap_p.h):
// the hour-scale geometry, the reading of a screen reader's value and the
// bounds that keep odd host settings defined. Plain value functions,
// kept apart from the painting code so that tests can pin them down.
// Internal; not installed.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTime>
#include <QVariant>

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

// The length of the window [start, stop] in seconds, in double precision:
// the difference of two ints does not always fit one.
inline double windowLength(int start, int stop)
{
    return double(qint64(stop) - qint64(start));
}

constexpr int kScaleStep = 360;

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

// A time of the day as a screen reader reads it: "07:12:33".
inline QString clockText(qint64 time)
{
    return QTime(0, 0).addSecs(reduceToDay(time)).toString(QStringLiteral("HH:mm:ss"));
}

// The second of the day a screen reader's value asks for, held as a
// number to the day: beyond it to its last second, below it to 0 (whatever
// the type, so that a huge value cannot wrap round to the other end), and
// rounded as QVariant rounds. False for NaN and what is no number.
inline bool secondOfDayFromValue(const QVariant& value, unsigned int& nTime)
{
    bool bOk = false;
    const double dValue = value.toDouble(&bOk);
    if (!bOk || std::isnan(dValue))
        return false;
    nTime = unsigned(qRound64(qBound(0.0, dValue, double(kDaySeconds - 1))));
    return true;
}

} // namespace TimelineMath
} // namespace KWC
