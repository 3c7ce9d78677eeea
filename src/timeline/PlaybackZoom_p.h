// The window arithmetic of PlaybackTimeline: proportional zoom and a window
// asked for by the host, as plain functions of scale seconds of the day
// (0..86400). Internal; not installed.
#pragma once

#include <QtGlobal>

#include <cmath>

namespace KWC {
namespace PlaybackZoom {

constexpr int kDaySeconds = 86400;
// The compatible pair's narrowest window: one zoom level.
constexpr int kMinSpan = 900;
// What one wheel notch or zoom key keeps of the window.
constexpr double kNotchFactor = 0.8;

struct Window
{
    int nStart;
    int nStop;
    bool operator==(const Window& other) const { return nStart == other.nStart && nStop == other.nStop; }
};

// A window of `span` seconds with `anchor` at `fraction` of it, moved back
// inside the day with its length kept.
inline Window placed(double anchor, double fraction, int span)
{
    const int nSpan = qBound(kMinSpan, span, kDaySeconds);
    const qint64 nStart = qBound(qint64(0), qRound64(anchor - fraction * nSpan), qint64(kDaySeconds - nSpan));
    return {int(nStart), int(nStart + nSpan)};
}

// The window scaled by kNotchFactor per notch (`notches` > 0 narrows,
// fractions of a notch scale by part of the factor) about the scale time at
// `fraction` of it (0 the left edge, 1 the right), which keeps its place.
// Bounded by 15 minutes and the whole day.
inline Window zoomed(const Window& window, double notches, double fraction)
{
    const int nSpan = qMax(1, window.nStop - window.nStart);
    fraction = qBound(0.0, fraction, 1.0);
    const double anchor = window.nStart + fraction * nSpan;
    const double span = qBound(double(kMinSpan), nSpan * std::pow(kNotchFactor, notches), double(kDaySeconds));
    return placed(anchor, fraction, int(std::lround(span)));
}

// [start, stop] held inside the day and widened about its middle to the
// narrowest window; an empty or inverted one is refused (false).
inline bool fitted(qint64 start, qint64 stop, Window& window)
{
    start = qMax<qint64>(start, 0);
    stop = qMin<qint64>(stop, kDaySeconds);
    if (stop <= start)
        return false;
    const int nSpan = int(stop - start);
    window = nSpan >= kMinSpan ? Window{int(start), int(stop)} : placed((start + stop) / 2.0, 0.5, kMinSpan);
    return true;
}

} // namespace PlaybackZoom
} // namespace KWC
