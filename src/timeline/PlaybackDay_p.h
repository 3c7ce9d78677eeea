// One local day as PlaybackTimeline shows it: the wall clock from midnight to
// the next. It turns date-times into the compatible pair's units and back.
// Internal; not installed.
//
// Wall seconds are what a clock on the wall reads, 0..86399. On the day the
// clocks go forward some of them never happen; on the day they go back some
// happen twice. The pair cuts sections by wall clock, so a recording that
// runs over a clock change is handed over in pieces, each within one UTC
// offset: over the skipped hour nothing is drawn, and the two passes of a
// repeated hour are each drawn where their wall clock falls.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <QVector>

namespace KWC {

class PlaybackDay
{
public:
    static constexpr int kDaySeconds = 86400;

    // A piece of a recording in seconds since 1970, both ends included.
    struct Piece
    {
        qint64 nBegin;
        qint64 nEnd;
    };

    explicit PlaybackDay(const QDate& date = QDate())
        : m_date(date)
    {
        if (!date.isValid())
            return;
        m_nStart = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
        m_nEnd = QDateTime(date.addDays(1), QTime(0, 0)).toSecsSinceEpoch();
        m_nUtcMidnight = QDateTime(date, QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        m_nOffsetBefore = offsetAt(m_nStart);
        m_nOffsetAfter = offsetAt(m_nEnd - 1);
    }

    bool isValid() const { return m_date.isValid(); }
    QDate date() const { return m_date; }
    // Midnight and the next midnight, as instants.
    qint64 startSecs() const { return m_nStart; }
    qint64 endSecs() const { return m_nEnd; }

    // The wall second of a time on this day; -1 for an invalid time or one
    // on another local day.
    int secondOf(const QDateTime& time) const
    {
        if (!isValid() || !time.isValid())
            return -1;
        const QDateTime local = time.toLocalTime();
        if (local.date() != m_date)
            return -1;
        return local.time().msecsSinceStartOfDay() / 1000;
    }

    // The first instant at which the wall clock of this day reads `second`;
    // in a skipped hour the instant the clock jumped. 86400 and more read
    // on into the next day's clock.
    QDateTime timeAt(int second) const
    {
        if (!isValid())
            return QDateTime();
        if (second >= kDaySeconds)
            return PlaybackDay(m_date.addDays(1)).timeAt(second - kDaySeconds);
        second = qMax(second, 0);
        const qint64 nEarly = m_nUtcMidnight + second - qMax(m_nOffsetBefore, m_nOffsetAfter);
        const qint64 nLate = m_nUtcMidnight + second - qMin(m_nOffsetBefore, m_nOffsetAfter);
        if (reads(nEarly, second))
            return QDateTime::fromSecsSinceEpoch(nEarly);
        if (reads(nLate, second))
            return QDateTime::fromSecsSinceEpoch(nLate);
        // Neither offset gives that wall clock: the clock jumped over it,
        // between the two readings.
        if (offsetAt(nEarly) == offsetAt(nLate))
            return QDateTime::fromSecsSinceEpoch(nLate);
        return QDateTime::fromSecsSinceEpoch(firstWithOffsetOtherThan(nEarly, nLate, offsetAt(nEarly)));
    }

    // The part of [begin, end] on this day, cut where the UTC offset changes.
    QVector<Piece> cut(const QDateTime& begin, const QDateTime& end) const
    {
        QVector<Piece> pieces;
        if (!isValid() || !begin.isValid() || !end.isValid())
            return pieces;
        qint64 nBegin = qMax(begin.toSecsSinceEpoch(), m_nStart);
        const qint64 nEnd = qMin(end.toSecsSinceEpoch(), m_nEnd);
        if (nEnd <= nBegin)
            return pieces;
        while (offsetAt(nBegin) != offsetAt(nEnd)) {
            const qint64 nChange = firstWithOffsetOtherThan(nBegin, nEnd, offsetAt(nBegin));
            if (nChange > nBegin)
                pieces.append({nBegin, nChange - 1});
            nBegin = nChange;
        }
        pieces.append({nBegin, nEnd});
        return pieces;
    }

private:
    static int offsetAt(qint64 secs) { return QDateTime::fromSecsSinceEpoch(secs).offsetFromUtc(); }

    bool reads(qint64 secs, int second) const
    {
        const QDateTime local = QDateTime::fromSecsSinceEpoch(secs);
        return local.date() == m_date && local.time().msecsSinceStartOfDay() / 1000 == second;
    }

    // The first instant in (lo, hi] whose offset is not `offset`, where the
    // offset at hi is another: a clock change lies between, found by halving.
    static qint64 firstWithOffsetOtherThan(qint64 lo, qint64 hi, int offset)
    {
        while (hi - lo > 1) {
            const qint64 mid = lo + (hi - lo) / 2;
            if (offsetAt(mid) == offset)
                lo = mid;
            else
                hi = mid;
        }
        return hi;
    }

    QDate m_date;
    qint64 m_nStart = 0;
    qint64 m_nEnd = 0;
    qint64 m_nUtcMidnight = 0;
    int m_nOffsetBefore = 0;
    int m_nOffsetAfter = 0;
};

} // namespace KWC
