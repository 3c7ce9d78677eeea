// KWC::DayClock: the wall clock of one local day, for cutting recorded
// sections (seconds since 1970, UTC) to that day and reading their bounds as
// local seconds of the day. Turning an instant into local time through
// QDateTime costs microseconds, and a day of one-second sections is a
// million of them; the clock asks QDateTime once per date instead and keeps
// the day's UTC offsets, so that each cut is a few integer comparisons.
//
// The result is that of building the local QDateTimes: on a day with a clock
// change the scale is the wall clock, so a skipped hour shows nothing and a
// repeated one reads its local time for both occurrences.
// Internal; not installed.
#pragma once

#include "TimelineMath_p.h"

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <utility>
#include <vector>

namespace KWC {

class DayClock
{
public:
    // The clock of no day: it cuts nothing.
    DayClock() = default;

    explicit DayClock(const QDate& date)
        : m_date(date)
    {
        if (!date.isValid())
            return;
        const QDateTime dtFirst(date, QTime(0, 0, 0, 0));
        const QDateTime dtLast(date, QTime(23, 59, 59, 0));
        m_nFirst = dtFirst.toSecsSinceEpoch();
        m_nLast = dtLast.toSecsSinceEpoch();
        m_nFirstSecond = secondsOf(dtFirst.time());
        m_nLastSecond = secondsOf(dtLast.time());
        // Clock changes are hours apart: one sample per half hour sees each,
        // and halving the interval between two samples finds its second.
        qint64 nPrevious = m_nFirst;
        int nPreviousOffset = offsetAt(nPrevious);
        m_vecOffsets.emplace_back(m_nFirst, nPreviousOffset);
        for (qint64 t = m_nFirst + kSampleStep;; t += kSampleStep) {
            const qint64 nSample = qMin(t, m_nLast);
            const int nOffset = offsetAt(nSample);
            if (nOffset != nPreviousOffset) {
                qint64 nLow = nPrevious;
                qint64 nHigh = nSample;
                while (nHigh - nLow > 1) {
                    const qint64 nMiddle = nLow + (nHigh - nLow) / 2;
                    (offsetAt(nMiddle) == nPreviousOffset ? nLow : nHigh) = nMiddle;
                }
                m_vecOffsets.emplace_back(nHigh, nOffset);
            }
            nPrevious = nSample;
            nPreviousOffset = nOffset;
            if (nSample >= m_nLast)
                break;
        }
        m_bValid = true;
    }

    QDate date() const { return m_date; }

    // Cuts [begin, end] to the day and writes its bounds as local seconds of
    // the day; false when it misses the day (ends at or before its first
    // second, starts after its last) or the date is invalid.
    bool cut(unsigned int begin, unsigned int end, unsigned int& nStart, unsigned int& nEnd) const
    {
        if (!m_bValid || qint64(end) <= m_nFirst || qint64(begin) > m_nLast)
            return false;
        nStart = qint64(begin) < m_nFirst ? m_nFirstSecond : secondOfDay(begin);
        nEnd = qint64(end) > m_nLast ? m_nLastSecond : secondOfDay(end);
        return true;
    }

private:
    static constexpr qint64 kSampleStep = 1800;

    static unsigned int secondsOf(const QTime& tm)
    {
        return unsigned(tm.hour() * 3600 + tm.minute() * 60 + tm.second());
    }

    static int offsetAt(qint64 t) { return QDateTime::fromSecsSinceEpoch(t).offsetFromUtc(); }

    // The local second of the day of an instant inside the day.
    unsigned int secondOfDay(qint64 t) const
    {
        auto itor = m_vecOffsets.crbegin();
        while (itor + 1 != m_vecOffsets.crend() && t < itor->first)
            ++itor;
        return unsigned(TimelineMath::reduceToDay(t + itor->second));
    }

    QDate m_date;
    bool m_bValid = false;
    // The day's first and last second as instants, and as local times.
    qint64 m_nFirst = 0;
    qint64 m_nLast = 0;
    unsigned int m_nFirstSecond = 0;
    unsigned int m_nLastSecond = 0;
    // From each instant on (ascending), the local clock's offset from UTC.
    std::vector<std::pair<qint64, int>> m_vecOffsets;
};

} // namespace KWC
