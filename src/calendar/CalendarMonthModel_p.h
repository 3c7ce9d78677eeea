// The record calendar's state as a 6 x 7 table: the shown month, the
// selected day, the marked dates and the mark image. The day grid only
// shows it; every change of the state goes through the setters below,
// which tell the views what changed. Internal; not installed.
//
// Marks are kept by date, whether or not their month is shown, so that a
// month shows its marks whenever it comes back.
#pragma once

#include "calendar/CalendarMath_p.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QDate>
#include <QLocale>
#include <QPixmap>
#include <QSet>

namespace KWC {

class CalendarMonthModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit CalendarMonthModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // Display and edit: the day as an int, "" for a blank cell. Alignment:
    // centred. Background: the mark image on a marked day, the cleared
    // colour on any other cell once marks were cleared. Accessible
    // text: the long date, and whether it has recordings.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Blank cells are enabled (a click on one still clears the selection)
    // but neither selectable nor, to assistive technology, focusable.
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Columns are named by weekday, Sunday first; rows have no names.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    CalendarMath::Month month() const { return m_month; }
    int selectedDay() const { return m_nDay; }
    // The selected day's date; invalid while the month is no date.
    QDate selectedDate() const;

    // Shows month with nDay selected. A day past the month's end selects
    // its last day; for a month that is no date the day is kept as given,
    // for the next valid month.
    void setMonth(const CalendarMath::Month& month, int nDay);

    // Whether the mark changed.
    bool setMarked(const QDate& date, bool bMarked);
    void setMarkedDates(const QSet<QDate>& dates);
    QSet<QDate> markedDates() const { return m_setMarked; }
    bool isMarked(const QDate& date) const { return m_setMarked.contains(date); }
    // Removes the marks of the shown month, except that of dtSpared.
    void clearShownMarks(const QDate& dtSpared);
    // The background of unmarked cells once marks have been cleared: a
    // cleared cell shows the grid palette's window colour, while a grid
    // whose marks were never cleared shows the table's own background.
    void setClearedColor(const QColor& color);

    void setMarkImage(const QPixmap& pixMark);
    void setLocale(const QLocale& locale);

    // The day a cell shows, 0 for a blank cell or an invalid index.
    int dayAt(const QModelIndex& index) const;
    // The cell of nDay in the shown month; invalid when there is none.
    QModelIndex indexOfDay(int nDay) const;
    QModelIndex indexOfDate(const QDate& date) const;

private:
    void dayChanged(const QDate& date);
    void allChanged();

    CalendarMath::Month m_month;
    int m_nDay = 0;
    QSet<QDate> m_setMarked;
    QPixmap m_pixMark;
    QColor m_clrCleared;
    QLocale m_locale;
};

} // namespace KWC
