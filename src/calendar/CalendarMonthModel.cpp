/*
 * Turns a month, a selected day and a set of marked dates into what a table view asks for. A
 * cell's row and column make a cell number, the CalendarMath helpers map that to a day and back,
 * and data() derives text, background and accessible text from the day alone. The setters store
 * the new state before they signal, because a view reads back through data() once told, and a call
 * that changes nothing sends no signal.
 */
#include "calendar/CalendarMonthModel_p.h"

#include <QCoreApplication>

namespace KWC {

using namespace CalendarMath;

namespace {

// Column 0 is Sunday, which QLocale numbers 7.
int weekdayOfColumn(int nColumn)
{
    return nColumn == 0 ? 7 : nColumn;
}

} // namespace

CalendarMonthModel::CalendarMonthModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int CalendarMonthModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kDayRows;
}

int CalendarMonthModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kDayColumns;
}

QVariant CalendarMonthModel::data(const QModelIndex& index, int role) const
{
    const int nDay = dayAt(index);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return nDay > 0 ? QVariant(nDay) : QVariant(QString(""));
    case Qt::TextAlignmentRole:
        return nDay > 0 ? QVariant(int(Qt::AlignCenter)) : QVariant();
    case Qt::BackgroundRole:
        // A marked day answers with a QPixmap, any other cell with a colour or nothing.
        // DayCellDelegate recognises a mark by that type, so the type must stay distinct.
        if (nDay > 0 && isMarked(QDate(m_month.nYear, m_month.nMonth, nDay)))
            return m_pixMark;
        return m_clrCleared.isValid() ? QVariant(m_clrCleared) : QVariant();
    case Qt::AccessibleTextRole: {
        if (nDay == 0)
            return QString("");
        const QDate date(m_month.nYear, m_month.nMonth, nDay);
        QString strText = m_locale.toString(date, QLocale::LongFormat);
        if (isMarked(date))
            strText += QCoreApplication::translate("KWC::QCalendarCtrl", ", has recordings");
        return strText;
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags CalendarMonthModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return dayAt(index) > 0 ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}

QVariant CalendarMonthModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= kDayColumns)
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_locale.dayName(weekdayOfColumn(section), QLocale::ShortFormat);
    if (role == Qt::AccessibleTextRole)
        return m_locale.dayName(weekdayOfColumn(section), QLocale::LongFormat);
    return QVariant();
}

QDate CalendarMonthModel::selectedDate() const
{
    return QDate(m_month.nYear, m_month.nMonth, m_nDay);
}

void CalendarMonthModel::setMonth(const Month& month, int nDay)
{
    const int nDays = daysInMonth(month);
    // Only a day past the end is cut, and the cut value is stored: 31 taken into a 30-day month
    // becomes 30 and stays 30 in a following month of 31.
    if (nDays > 0 && nDay > nDays)
        nDay = nDays;
    const bool bMonthChanged = month != m_month;
    m_month = month;
    // The view draws the selection: a new day changes no cell's data.
    m_nDay = nDay;
    // The table keeps its 6 x 7 shape, so changed data is enough and no reset is needed. The
    // view's selection therefore stays on its old cell until the caller moves it.
    if (bMonthChanged)
        allChanged();
}

bool CalendarMonthModel::setMarked(const QDate& date, bool bMarked)
{
    if (!date.isValid() || isMarked(date) == bMarked)
        return false;
    if (bMarked)
        m_setMarked.insert(date);
    else
        m_setMarked.remove(date);
    dayChanged(date);
    return true;
}

void CalendarMonthModel::setMarkedDates(const QSet<QDate>& dates)
{
    // Invalid dates are dropped before the comparison, so a set that differs only by them counts
    // as unchanged and m_setMarked holds valid dates only.
    QSet<QDate> setValid;
    for (const QDate& date : dates) {
        if (date.isValid())
            setValid.insert(date);
    }
    if (setValid == m_setMarked)
        return;
    m_setMarked = setValid;
    allChanged();
}

void CalendarMonthModel::clearShownMarks(const QDate& dtSpared)
{
    const int nDays = daysInMonth(m_month);
    // Going through setMarked() repaints just the cells that lose a mark. An invalid dtSpared
    // matches no day, so it spares none.
    for (int nDay = 1; nDay <= nDays; ++nDay) {
        const QDate date(m_month.nYear, m_month.nMonth, nDay);
        if (date != dtSpared)
            setMarked(date, false);
    }
}

void CalendarMonthModel::setClearedColor(const QColor& color)
{
    if (color == m_clrCleared)
        return;
    m_clrCleared = color;
    allChanged();
}

void CalendarMonthModel::setMarkImage(const QPixmap& pixMark)
{
    // A pixmap compares by its data's identity: the same decode twice is
    // no change, and a new decode repaints the marks once.
    if (pixMark.cacheKey() == m_pixMark.cacheKey())
        return;
    m_pixMark = pixMark;
    allChanged();
}

void CalendarMonthModel::setLocale(const QLocale& locale)
{
    if (locale == m_locale)
        return;
    m_locale = locale;
    allChanged();
    // dataChanged covers cells only; the weekday names need their own signal.
    emit headerDataChanged(Qt::Horizontal, 0, kDayColumns - 1);
}

int CalendarMonthModel::dayAt(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this)
        return 0;
    // Cells count along the rows: row 2, column 3 is cell 2 * 7 + 3 = 17. indexOfDay() reverses
    // this with 17 / 7 = 2 and 17 % 7 = 3.
    return dayInCell(m_month, index.row() * kDayColumns + index.column());
}

QModelIndex CalendarMonthModel::indexOfDay(int nDay) const
{
    const int nCell = cellOfDay(m_month, nDay);
    return nCell < 0 ? QModelIndex() : index(nCell / kDayColumns, nCell % kDayColumns);
}

QModelIndex CalendarMonthModel::indexOfDate(const QDate& date) const
{
    if (!date.isValid() || date.year() != m_month.nYear || date.month() != m_month.nMonth)
        return QModelIndex();
    return indexOfDay(date.day());
}

void CalendarMonthModel::dayChanged(const QDate& date)
{
    // A date outside the shown month has no cell, so its mark changes without a signal.
    const QModelIndex index = indexOfDate(date);
    if (index.isValid())
        emit dataChanged(index, index);
}

void CalendarMonthModel::allChanged()
{
    emit dataChanged(index(0, 0), index(kDayRows - 1, kDayColumns - 1));
}

} // namespace KWC
