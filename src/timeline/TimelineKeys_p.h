// Where the timeline's move keys take the play time. Plain value functions
// over the visible window, kept apart from the key handling so that tests can
// pin them down. Internal; not installed.
//
// A move is made in scale time, so that the visible window bounds it; the
// result is turned back into display time.
#pragma once

#include "TimelineMath_p.h"

#include <QtGlobal>

namespace KWC {
namespace TimelineKeys {

// Seconds one picture column shows, rounded, never less than one second: a
// press of Left or Right moves the thumb by about a column.
inline int columnStep(int start, int stop, int width)
{
    const double length = TimelineMath::windowLength(start, stop);
    if (width <= 0 || length <= 0)
        return 1;
    return int(qBound(1.0, double(qRound64(length / width)), double(TimelineMath::kDaySeconds)));
}

// A tenth of the visible window, never less than one second.
inline int tenthStep(int start, int stop)
{
    const double length = TimelineMath::windowLength(start, stop);
    return int(qBound(1.0, double(qRound64(length / 10)), double(TimelineMath::kDaySeconds)));
}

inline qint64 scaleTimeOf(unsigned int displayTime, int offset)
{
    return TimelineMath::reduceToDay(qint64(displayTime) - TimelineMath::reduceToDay(offset));
}

// The display time at scale time `scaleTime` once held inside the visible
// window and inside the day, whose last second is 86399.
inline unsigned int clampedDisplayTime(qint64 scaleTime, int offset, int start, int stop)
{
    const qint64 nFirst = qMax<qint64>(start, 0);
    const qint64 nLast = qMin<qint64>(stop, TimelineMath::kDaySeconds - 1);
    const qint64 nScale = qMax(nFirst, qMin(nLast, scaleTime));
    return unsigned(TimelineMath::reduceToDay(nScale + offset));
}

// The play time moved by `delta` seconds (later when positive).
inline unsigned int movedDisplayTime(unsigned int playTime, qint64 delta, int offset, int start, int stop)
{
    return clampedDisplayTime(scaleTimeOf(playTime, offset) + delta, offset, start, stop);
}

} // namespace TimelineKeys
} // namespace KWC
