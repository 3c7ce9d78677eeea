/*
 * Checks the calendar's month arithmetic on plain values, without building a widget. Tables of
 * months, dates and step counts go through the functions, and one further test walks the whole
 * range of years to show that the mapping from cell to day and the mapping back undo each other.
 * Failure shows in the returned value: -1 for no cell, 0 for no day, and the unchanged start for a
 * refused step. Many rows sit at the ends of the range, January 1989 and December 2048, or at the
 * ends of int.
 */
#include <calendar/CalendarMath_p.h>

#include "KwcTest.h"

#include <QtTest>

#include <limits>

using namespace KWC::CalendarMath;

// Month travels through the data columns and QFETCH inside a QVariant, which holds a program's own
// type only once it is declared as a metatype.
Q_DECLARE_METATYPE(KWC::CalendarMath::Month)

namespace {

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

} // namespace

class tst_CalendarMath : public QObject
{
    Q_OBJECT

private slots:
    void shouldPlaceTheFirstInTheColumnOfItsWeekday_data();
    void shouldPlaceTheFirstInTheColumnOfItsWeekday();
    void shouldMapCellsAndDaysAsInversesOverTheWholeRange();
    void shouldStepMonthsInsideTheRangeOnly_data();
    void shouldStepMonthsInsideTheRangeOnly();
    void shouldStepDaysInsideTheRangeOnly_data();
    void shouldStepDaysInsideTheRangeOnly();
};

void tst_CalendarMath::shouldPlaceTheFirstInTheColumnOfItsWeekday_data()
{
    QTest::addColumn<Month>("month");
    QTest::addColumn<int>("cell");          // of the 1st, -1: no days
    QTest::addColumn<int>("days");

    QTest::newRow("September 2024, a Sunday") << Month{2024, 9} << 0 << 30;
    // 1 March 2025 is a Saturday. Weeks start on Sunday in column 0, so Saturday is column 6 and
    // the 1st falls in cell 6, the last of the first row.
    QTest::newRow("March 2025, a Saturday") << Month{2025, 3} << 6 << 31;
    QTest::newRow("May 2024, a Wednesday") << Month{2024, 5} << 3 << 31;
    QTest::newRow("February 2024, leap") << Month{2024, 2} << 4 << 29;
    QTest::newRow("month 13") << Month{2024, 13} << -1 << 0;
    QTest::newRow("month 0") << Month{2024, 0} << -1 << 0;
    QTest::newRow("year 0") << Month{0, 5} << -1 << 0;
    QTest::newRow("month INT_MIN") << Month{2024, kMin} << -1 << 0;
}

void tst_CalendarMath::shouldPlaceTheFirstInTheColumnOfItsWeekday()
{
    QFETCH(Month, month);
    QFETCH(int, cell);
    QFETCH(int, days);

    QCOMPARE(firstDayCell(month), cell);
    QCOMPARE(daysInMonth(month), days);
    QCOMPARE(cellOfDay(month, 1), cell);
    // A month that is no month has neither a first cell nor days, so each cell of the grid must
    // read 0 as well.
    if (cell < 0) {
        for (int nCell = 0; nCell < kDayCells; ++nCell)
            QCOMPARE(dayInCell(month, nCell), 0);
    }
}

void tst_CalendarMath::shouldMapCellsAndDaysAsInversesOverTheWholeRange()
{
    for (int y = kFirstYear; y <= kLastYear; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const Month month{y, m};
            int nDaysSeen = 0;
            for (int nCell = 0; nCell < kDayCells; ++nCell) {
                const int nDay = dayInCell(month, nCell);
                if (nDay == 0)
                    continue;
                // The inverse check alone would pass for a grid that left days out, because blank
                // cells are skipped. Counting the filled cells and comparing with the month's
                // length closes that gap.
                ++nDaysSeen;
                QCOMPARE(cellOfDay(month, nDay), nCell);
                // Qt numbers the weekdays from Monday as 1 to Sunday as 7. The remainder by 7
                // turns Sunday into 0 and leaves the others alone, which gives the column.
                QCOMPARE(QDate(y, m, nDay).dayOfWeek() % 7, nCell % kDayColumns);
            }
            QCOMPARE(nDaysSeen, daysInMonth(month));
        }
    }
    // Days outside the month, and cells outside the grid, have no partner.
    QCOMPARE(cellOfDay(Month{2024, 9}, 0), -1);
    QCOMPARE(cellOfDay(Month{2024, 9}, 31), -1);
    QCOMPARE(dayInCell(Month{2024, 9}, -1), 0);
    QCOMPARE(dayInCell(Month{2024, 9}, kDayCells), 0);
}

void tst_CalendarMath::shouldStepMonthsInsideTheRangeOnly_data()
{
    QTest::addColumn<Month>("from");
    QTest::addColumn<int>("steps");
    QTest::addColumn<Month>("to");

    QTest::newRow("into the next year") << Month{2023, 12} << 1 << Month{2024, 1};
    QTest::newRow("into the previous year") << Month{2000, 1} << -1 << Month{1999, 12};
    QTest::newRow("refused before January 1989") << Month{1989, 1} << -1 << Month{1989, 1};
    QTest::newRow("refused after December 2048") << Month{2048, 12} << 1 << Month{2048, 12};
    QTest::newRow("month 13 back to December") << Month{2024, 13} << -1 << Month{2024, 12};
    QTest::newRow("month 0 on to January") << Month{2024, 0} << 1 << Month{2024, 1};
    // A step toward the range from outside lands on the nearer end, here January 1989, and not on
    // June 1980.
    QTest::newRow("from before the range, toward it") << Month{1980, 5} << 1 << Month{1989, 1};
    QTest::newRow("from before the range, away") << Month{1980, 5} << -1 << Month{1980, 5};
    QTest::newRow("from after the range, toward it") << Month{2050, 6} << -1 << Month{2048, 12};
    QTest::newRow("from after the range, away") << Month{2050, 6} << 1 << Month{2050, 6};
    QTest::newRow("year INT_MAX, back") << Month{kMax, 12} << -1 << Month{2048, 12};
    QTest::newRow("year INT_MAX, on") << Month{kMax, 12} << 1 << Month{kMax, 12};
    QTest::newRow("year INT_MIN, on") << Month{kMin, 1} << 1 << Month{1989, 1};
    QTest::newRow("year INT_MIN, back") << Month{kMin, 1} << -1 << Month{kMin, 1};
    QTest::newRow("month INT_MAX, on") << Month{2024, kMax} << 1 << Month{2024, kMax};
    QTest::newRow("month INT_MIN, back") << Month{2024, kMin} << -1 << Month{2024, kMin};
    QTest::newRow("both INT_MIN, on") << Month{kMin, kMin} << 1 << Month{1989, 1};
    // A jump past the far end is refused as a whole. It is not cut down to December 2048.
    QTest::newRow("many steps at once") << Month{1989, 1} << kMax << Month{1989, 1};
}

void tst_CalendarMath::shouldStepMonthsInsideTheRangeOnly()
{
    QFETCH(Month, from);
    QFETCH(int, steps);
    QFETCH(Month, to);

    const Month reached = stepMonth(from, steps);
    QCOMPARE(reached.nYear, to.nYear);
    QCOMPARE(reached.nMonth, to.nMonth);
    // A step may return a month outside the range only if it started there and was refused.
    QVERIFY(isInRange(reached) || reached == from);
}

void tst_CalendarMath::shouldStepDaysInsideTheRangeOnly_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<int>("days");
    QTest::addColumn<QDate>("to");

    QTest::newRow("a day on") << QDate(2024, 9, 18) << 1 << QDate(2024, 9, 19);
    QTest::newRow("a week back over a month") << QDate(2024, 9, 3) << -7 << QDate(2024, 8, 27);
    QTest::newRow("into a leap day") << QDate(2024, 2, 28) << 1 << QDate(2024, 2, 29);
    QTest::newRow("refused before 1 January 1989") << QDate(1989, 1, 3) << -7 << QDate(1989, 1, 3);
    QTest::newRow("refused after 31 December 2048") << QDate(2048, 12, 31) << 1 << QDate(2048, 12, 31);
    // Day steps differ from month steps here: a date outside the range stays where it is, even
    // when the step points toward the range.
    QTest::newRow("refused outside the range") << QDate(1980, 5, 10) << 1 << QDate(1980, 5, 10);
    QTest::newRow("no date stays no date") << QDate() << 1 << QDate();
}

void tst_CalendarMath::shouldStepDaysInsideTheRangeOnly()
{
    QFETCH(QDate, from);
    QFETCH(int, days);
    QFETCH(QDate, to);

    QCOMPARE(stepDay(from, days), to);
}

KWC_TEST_MAIN(tst_CalendarMath)
#include "tst_calendarmath.moc"
