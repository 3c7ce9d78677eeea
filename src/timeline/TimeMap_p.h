// KWC::TimeMap: the map between times of the day and picture columns for
// one drawing pass, made from the offset, the visible window, the zoom anchor
// and the picture width. Every part of the timeline that turns a time into a
// column or back (positions, the zoom step, the scale, the sections, the
// markers, the thumb) asks it. A plain value; internal, not installed.
//
// Times are whole seconds of one day. Scale time is the position along the
// drawn scale, display time is scale time plus the offset (modulo a day).
// Columns are picture columns: widget x minus the progress-bar left.
#pragma once

#include "TimelineMath_p.h"

namespace KWC {

// Up to two column spans [left, right] (inclusive) that a recorded section
// covers in the picture; two when it runs over the end of the scale day.
struct SectionSpans
{
    int nCount = 0;
    int nLeft[2] = {0, 0};
    int nRight[2] = {0, 0};
};

struct ZoomWindow
{
    int nLevel;
    int nBenchmark;
    int nStart;
    int nStop;
};

class TimeMap
{
public:
    // Maps nothing.
    TimeMap() = default;

    TimeMap(int offset, int start, int stop, int benchmark, int width)
        : m_nOffset(offset)
        , m_nDayOffset(TimelineMath::reduceToDay(offset))
        , m_nStart(start)
        , m_nStop(stop)
        , m_nBenchmark(benchmark)
        , m_nWidth(width)
        , m_dLength(TimelineMath::windowLength(start, stop))
    {
        // An empty window or a picture without width maps nothing.
        if (stop == start || width <= 0)
            return;
        m_bValid = true;
        m_dPixelsPerSecond = width / m_dLength;
        m_dSecondsPerPixel = m_dLength / width;
    }

    bool isValid() const { return m_bValid; }
    int width() const { return m_nWidth; }
    int start() const { return m_nStart; }
    int stop() const { return m_nStop; }

    // Picture column of a display time. False (column untouched) for a
    // negative time or a map of nothing.
    bool columnOfTime(int time, int& column) const
    {
        if (time < 0 || !m_bValid)
            return false;
        column = columnOfScaleTime(toScaleTime(time));
        return true;
    }

    // Display time at a picture column, or kNoTime for a map of nothing. The
    // inverse of columnOfTime to within the rounding of one column. The raw
    // offset is added before rounding, as the picture always did.
    unsigned int timeOfColumn(double column) const
    {
        if (!m_bValid)
            return TimelineMath::kNoTime;
        const double t = column * m_dSecondsPerPixel + m_nStart + m_nOffset;
        return unsigned(TimelineMath::reduceToDay(TimelineMath::truncToInt64(t + 0.5)));
    }

    // Column of scale time `time` on the hour scale. Computed through the
    // anchor, which differs from columnOfTime by at most one column.
    int scaleColumn(int time) const
    {
        const double ratio = (double(m_nBenchmark) - m_nStart) / m_dLength;
        return TimelineMath::truncToInt(m_nWidth * ratio - (double(m_nBenchmark) - time) * m_dPixelsPerSecond + 0.5);
    }

    // The display hour labelling scale time `time`, "0" to "23".
    QString hourLabel(int time) const
    {
        return QString::number(TimelineMath::reduceToDay(qint64(time) + m_nOffset) / 3600);
    }

    SectionSpans sectionSpans(unsigned int nStart, unsigned int nEnd) const
    {
        SectionSpans spans;
        if (!m_bValid)
            return spans;
        int left = columnOfScaleTime(toScaleTime(nStart));
        int right = columnOfScaleTime(toScaleTime(nEnd));
        if ((left <= right && right <= 0) || (right >= left && left >= m_nWidth)
            || (right <= 0 && left >= m_nWidth))
            return spans;
        if (left < 0)
            left = 0;
        if (right > m_nWidth)
            right = m_nWidth;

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
            add(left, m_nWidth);
        } else {
            add(left, right);
        }
        return spans;
    }

    // One zoom step of `steps` levels (positive zooms in) from `level` about
    // a picture column. The scale time under the column keeps its fraction of
    // the window; a window pushed past either end of the day is moved back
    // with its length kept. False, leaving `zoom` alone, for a map of nothing.
    bool zoomAbout(int level, int steps, double column, int levelMin, int levelMax, ZoomWindow& zoom) const
    {
        if (!m_bValid)
            return false;
        const int nLevel = int(qBound(qint64(levelMin), qint64(level) - steps, qint64(levelMax)));
        const double span = double(nLevel) * TimelineMath::kZoomLevelSeconds;
        const double anchor = column * m_dSecondsPerPixel + m_nStart;
        // The area's last column maps to the window's end; at the end of the
        // day that is 86400, which must not wrap to midnight and pull the
        // window back to the start of the day.
        const qint64 rounded = TimelineMath::truncToInt64(anchor + 0.5);
        const int nBenchmark =
            rounded == TimelineMath::kDaySeconds ? TimelineMath::kDaySeconds : TimelineMath::reduceToDay(rounded);

        const double before = (double(nBenchmark) - m_nStart) / m_dLength;
        const double after = (double(m_nStop) - nBenchmark) / m_dLength;
        zoom = {nLevel, nBenchmark, TimelineMath::truncToInt(nBenchmark - span * before + 0.5),
                TimelineMath::truncToInt(nBenchmark + span * after + 0.5)};

        const int nSpan = TimelineMath::truncToInt(span);
        if (zoom.nStart < 0)
            zoom = {nLevel, nSpan / 2, 0, nSpan};
        if (zoom.nStop > TimelineMath::kDaySeconds)
            zoom = {nLevel, TimelineMath::kDaySeconds - nSpan / 2, TimelineMath::kDaySeconds - nSpan,
                    TimelineMath::kDaySeconds};
        return true;
    }

private:
    qint64 toScaleTime(qint64 time) const
    {
        // Times of the day land within two days of the offset; a subtraction
        // spares the division that a day of second-long sections pays twice
        // per section.
        const qint64 shifted = time - m_nDayOffset + TimelineMath::kDaySeconds;
        if (shifted >= 0 && shifted < 2 * qint64(TimelineMath::kDaySeconds))
            return shifted < TimelineMath::kDaySeconds ? shifted : shifted - TimelineMath::kDaySeconds;
        return shifted % TimelineMath::kDaySeconds;
    }

    int columnOfScaleTime(qint64 scaleTime) const
    {
        return TimelineMath::truncToInt(double(scaleTime - m_nStart) * m_dPixelsPerSecond + 0.5);
    }

    int m_nOffset = 0;
    int m_nDayOffset = 0;
    int m_nStart = 0;
    int m_nStop = 0;
    int m_nBenchmark = 0;
    int m_nWidth = 0;
    double m_dLength = 0;
    double m_dPixelsPerSecond = 0;
    double m_dSecondsPerPixel = 0;
    bool m_bValid = false;
};

} // namespace KWC
