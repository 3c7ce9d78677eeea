// Arithmetic of the record calendar: which day a grid cell shows and which
// cell shows a day, and the steps of the arrows and keys through months,
// days and year pages. Plain value functions, apart from the widgets, so
// that tests can pin them down. Internal; not installed.
//
// A cell is numbered row by row from 0 at (0, 0) to 41 at (5, 6); column 0
// is Sunday. A month is a year and a month number as the host set them,
// which may form no date at all (month 13, year 0, INT_MAX).
#pragma once

#include <QDate>

namespace KWC {
namespace CalendarMath {

constexpr int kDayRows = 6;
constexpr int kDayColumns = 7;
constexpr int kDayCells = kDayRows * kDayColumns;

// The arrows and keys reach January 1989 to December 2048.
constexpr int kFirstYear = 1989;
constexpr int kLastYear = 2048;
// Year pages list twelve years and are aligned on the first year.
constexpr int kPageYears = 12;
constexpr int kLastPageStart = kFirstYear + (kLastYear - kFirstYear) / kPageYears * kPageYears;

struct Month
{
    int nYear = 0;
    int nMonth = 0;

    bool operator==(const Month& other) const { return nYear == other.nYear && nMonth == other.nMonth; }
    bool operator!=(const Month& other) const { return !(*this == other); }
};

// 0 when the year and month form no date.
inline int daysInMonth(const Month& month)
{
    return QDate(month.nYear, month.nMonth, 1).daysInMonth();
}

// The cell of the 1st, or -1 when the month has no days.
inline int firstDayCell(const Month& month)
{
    const QDate dtFirst(month.nYear, month.nMonth, 1);
    // dayOfWeek numbers Sunday 7, which lands in column 0.
    return dtFirst.isValid() ? dtFirst.dayOfWeek() % kDayColumns : -1;
}

// The day that cell nCell shows, 0 for a blank cell. Inverse of cellOfDay.
inline int dayInCell(const Month& month, int nCell)
{
    const int nFirst = firstDayCell(month);
    if (nFirst < 0 || nCell < nFirst || nCell >= kDayCells)
        return 0;
    const int nDay = nCell - nFirst + 1;
    return nDay <= daysInMonth(month) ? nDay : 0;
}

// The cell that shows nDay, -1 when the month has no such day. Inverse of
// dayInCell.
inline int cellOfDay(const Month& month, int nDay)
{
    if (nDay < 1 || nDay > daysInMonth(month))
        return -1;
    return firstDayCell(month) + nDay - 1;
}

// Months counted from year 0 in 64 bits, so that no year or month of int
// can overflow; a month past 12 or below 1 counts on into the years around.
inline qint64 monthIndex(const Month& month)
{
    return qint64(month.nYear) * 12 + (qint64(month.nMonth) - 1);
}

constexpr qint64 kFirstMonthIndex = qint64(kFirstYear) * 12;
constexpr qint64 kLastMonthIndex = qint64(kLastYear) * 12 + 11;

inline Month monthAt(qint64 nIndex)
{
    // Only called inside the range, where both parts fit an int.
    return Month{int(nIndex / 12), int(nIndex % 12) + 1};
}

inline bool isInRange(const Month& month)
{
    return month.nMonth >= 1 && month.nMonth <= 12 && month.nYear >= kFirstYear && month.nYear <= kLastYear;
}

// The month nSteps months from month (negative: back). A step that would
// leave the range is refused and gives month itself. From a month outside
// the range, a step toward the range lands on its nearer end and a step
// away from it is refused, so every step ends inside or where it started.
inline Month stepMonth(const Month& month, int nSteps)
{
    const qint64 nFrom = monthIndex(month);
    const qint64 nTo = nFrom + nSteps;
    if (nTo >= kFirstMonthIndex && nTo <= kLastMonthIndex)
        return monthAt(nTo);
    if (nFrom < kFirstMonthIndex && nSteps > 0)
        return monthAt(kFirstMonthIndex);
    if (nFrom > kLastMonthIndex && nSteps < 0)
        return monthAt(kLastMonthIndex);
    return month;
}

// The date nDays days from date, or date itself when that leaves the range
// (or date is no date): the keys move the day inside the range only.
inline QDate stepDay(const QDate& date, int nDays)
{
    if (!date.isValid())
        return date;
    const QDate dtTo = date.addDays(nDays);
    if (dtTo < QDate(kFirstYear, 1, 1) || dtTo > QDate(kLastYear, 12, 31))
        return date;
    return dtTo;
}

// The first year of the page that holds year; a year outside the range
// opens the page at the nearer end.
inline int yearPageStart(int nYear)
{
    if (nYear <= kFirstYear)
        return kFirstYear;
    if (nYear >= kLastPageStart)
        return kLastPageStart;
    return (nYear - kFirstYear) / kPageYears * kPageYears + kFirstYear;
}

// The first year of the page nPages pages from the one starting at
// nPageFirst, or nPageFirst itself when that page lies outside the range.
inline int stepYearPage(int nPageFirst, int nPages)
{
    const qint64 nTo = qint64(yearPageStart(nPageFirst)) + qint64(nPages) * kPageYears;
    if (nTo < kFirstYear || nTo > kLastPageStart)
        return nPageFirst;
    return int(nTo);
}

} // namespace CalendarMath
} // namespace KWC
