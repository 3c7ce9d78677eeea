// The calendar as its tests meet it: a shown QCalendarCtrl and its children,
// found the way a host would find them, and readers of its day table.
#pragma once

#include <calendar/QCalendarCtrl.h>
#include <skin/PixmapButtonEx.h>

#include "KwcTest.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QItemSelectionModel>
#include <QStringList>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

namespace CalendarTest {

using KWC::PixmapButtonEx;
using KWC::QCalendarCtrl;

inline const QStringList kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// A shown calendar and its children, found the way a host would find them.
struct Calendar
{
    QCalendarCtrl ctrl;
    PixmapButtonEx* prev = nullptr;
    PixmapButtonEx* year = nullptr;
    PixmapButtonEx* month = nullptr;
    PixmapButtonEx* next = nullptr;
    QTableWidget* chooser = nullptr;
    QLabel* week = nullptr;
    QTableView* days = nullptr;
    bool exposed = false;

    Calendar()
    {
        const auto buttons = ctrl.findChildren<PixmapButtonEx*>(QString(), Qt::FindDirectChildrenOnly);
        const auto tables = ctrl.findChildren<QTableView*>(QString(), Qt::FindDirectChildrenOnly);
        const auto labels = ctrl.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        if (buttons.size() == 4 && tables.size() == 2 && labels.size() == 1) {
            prev = buttons[0];
            year = buttons[1];
            month = buttons[2];
            next = buttons[3];
            chooser = qobject_cast<QTableWidget*>(tables[0]);
            days = tables[1];
            week = labels[0];
        }
        ctrl.show();
        exposed = QTest::qWaitForWindowExposed(&ctrl);
    }

    bool isComplete() const { return exposed && prev && year && month && next && chooser && week && days; }

    // "year-month-day" as GetSelDate writes it; a part it leaves alone reads -7.
    QString selDate()
    {
        int y = -7;
        int m = -7;
        int d = -7;
        ctrl.GetSelDate(&y, &m, &d);
        return QStringLiteral("%1-%2-%3").arg(y).arg(m).arg(d);
    }

    PixmapButtonEx* arrow(const QString& name) const { return name == "prev" ? prev : next; }
};

inline QModelIndex cell(const QTableView* table, int r, int c)
{
    return table->model()->index(r, c);
}

inline QString cellText(const QTableView* table, int r, int c)
{
    return cell(table, r, c).data(Qt::DisplayRole).toString();
}

// One comma-separated string of cell texts per row.
inline QStringList rowTexts(const QTableView* table)
{
    QStringList rows;
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table->model()->columnCount(); ++c)
            cells << cellText(table, r, c);
        rows << cells.join(',');
    }
    return rows;
}

// "row,column" of each selected cell.
inline QStringList selectedCells(const QTableView* table)
{
    QStringList cells;
    const auto indexes = table->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : indexes)
        cells << QStringLiteral("%1,%2").arg(index.row()).arg(index.column());
    return cells;
}

inline QModelIndex cellOfDay(const QTableView* table, int day)
{
    for (int r = 0; r < table->model()->rowCount(); ++r) {
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            if (cellText(table, r, c) == QString::number(day))
                return cell(table, r, c);
        }
    }
    return QModelIndex();
}

inline void clickCell(QTableView* table, const QModelIndex& index)
{
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(index).center());
}

// Where a cell lies in a grab of its table (the viewport sits at the
// table's origin, as the tables have neither frame nor headers).
inline QRect cellRect(const QTableView* table, const QModelIndex& index)
{
    return table->visualRect(index).translated(table->viewport()->pos());
}

} // namespace CalendarTest
