// The calendar from the keyboard and through screen readers: real key
// events to the focused widget, and the accessible interfaces Qt builds.
#include "CalendarFixture.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QLocale>
#include <QSignalSpy>

using namespace CalendarTest;

namespace {

// A calendar in an active window, so that focus and key events go where a
// user's would.
struct FocusedCalendar : Calendar
{
    bool active = false;

    FocusedCalendar()
    {
        ctrl.activateWindow();
        active = QTest::qWaitForWindowActive(&ctrl);
    }

    void press(int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(nKey), modifiers);
    }
};

QString longDate(const QCalendarCtrl& ctrl, int y, int m, int d)
{
    return ctrl.locale().toString(QDate(y, m, d), QLocale::LongFormat);
}

QString accessibleName(QWidget* widget)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QStringLiteral("<none>");
}

QString cellName(QTableView* table, int nCell)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(table);
    if (!iface || !iface->tableInterface())
        return QStringLiteral("<none>");
    QAccessibleInterface* cellIface = iface->tableInterface()->cellAt(nCell / 7, nCell % 7);
    return cellIface ? cellIface->text(QAccessible::Name) : QStringLiteral("<none>");
}

} // namespace

class tst_QCalendarCtrlKeys : public QObject
{
    Q_OBJECT

private slots:
    void shouldMoveTheDayWithTheKeysInsideTheRange_data();
    void shouldMoveTheDayWithTheKeysInsideTheRange();
    void shouldPickTheSelectedDayWithReturnOrEnterAsAClickDoes_data();
    void shouldPickTheSelectedDayWithReturnOrEnterAsAClickDoes();
    void shouldReachEveryControlWithTab();
    void shouldChooseAYearAndAMonthFromTheKeyboard();
    void shouldNameEachDayCellWithItsDateAndItsMark();
    void shouldNameTheArrowsAndButtonsForWhatTheyDo();
};

void tst_QCalendarCtrlKeys::shouldMoveTheDayWithTheKeysInsideTheRange_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QDate>("shown");
    QTest::addColumn<int>("monthSignals");

    QTest::newRow("right") << QDate(2024, 9, 18) << int(Qt::Key_Right) << QDate(2024, 9, 19) << 0;
    QTest::newRow("left") << QDate(2024, 9, 18) << int(Qt::Key_Left) << QDate(2024, 9, 17) << 0;
    QTest::newRow("up a week") << QDate(2024, 9, 18) << int(Qt::Key_Up) << QDate(2024, 9, 11) << 0;
    QTest::newRow("down a week") << QDate(2024, 9, 18) << int(Qt::Key_Down) << QDate(2024, 9, 25) << 0;
    QTest::newRow("home") << QDate(2024, 9, 18) << int(Qt::Key_Home) << QDate(2024, 9, 1) << 0;
    QTest::newRow("end") << QDate(2024, 9, 18) << int(Qt::Key_End) << QDate(2024, 9, 30) << 0;
    QTest::newRow("right into the next month") << QDate(2024, 9, 30) << int(Qt::Key_Right) << QDate(2024, 10, 1) << 1;
    QTest::newRow("up into the previous year") << QDate(2024, 1, 3) << int(Qt::Key_Up) << QDate(2023, 12, 27) << 1;
    QTest::newRow("page down clamps the day") << QDate(2024, 1, 31) << int(Qt::Key_PageDown) << QDate(2024, 2, 29) << 1;
    QTest::newRow("page up") << QDate(2024, 3, 10) << int(Qt::Key_PageUp) << QDate(2024, 2, 10) << 1;
    QTest::newRow("left at the first day") << QDate(1989, 1, 1) << int(Qt::Key_Left) << QDate(1989, 1, 1) << 0;
    QTest::newRow("down at the last week") << QDate(2048, 12, 28) << int(Qt::Key_Down) << QDate(2048, 12, 28) << 0;
    QTest::newRow("page up at January 1989") << QDate(1989, 1, 20) << int(Qt::Key_PageUp) << QDate(1989, 1, 20) << 0;
    QTest::newRow("page down at December 2048") << QDate(2048, 12, 20) << int(Qt::Key_PageDown) << QDate(2048, 12, 20) << 0;
    QTest::newRow("right outside the range") << QDate(1980, 5, 10) << int(Qt::Key_Right) << QDate(1980, 5, 10) << 0;
    QTest::newRow("page down from before the range") << QDate(1980, 5, 10) << int(Qt::Key_PageDown) << QDate(1989, 1, 10) << 1;
}

void tst_QCalendarCtrlKeys::shouldMoveTheDayWithTheKeysInsideTheRange()
{
    QFETCH(QDate, start);
    QFETCH(int, key);
    QFETCH(QDate, shown);
    QFETCH(int, monthSignals);

    FocusedCalendar cal;
    QVERIFY(cal.isComplete() && cal.active);
    cal.ctrl.SetSelDate(start.year(), start.month(), start.day());
    cal.days->setFocus(Qt::TabFocusReason);
    QVERIFY(cal.days->hasFocus());
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));
    QSignalSpy spyShow(&cal.ctrl, SIGNAL(sgnWidgetShow()));

    cal.press(key);

    QCOMPARE(cal.selDate(), QStringLiteral("%1-%2-%3").arg(shown.year()).arg(shown.month()).arg(shown.day()));
    QCOMPARE(cal.year->text(), QString::number(shown.year()));
    QCOMPARE(cal.month->text(), kMonthNames[shown.month() - 1]);
    QCOMPARE(spyMonth.count(), monthSignals);
    if (monthSignals)
        QCOMPARE(spyMonth.at(0), (QVariantList{shown.year(), shown.month()}));
    QCOMPARE(spyShow.count(), 0);
    // The key's cell is the one selected, and the view's current one.
    const QModelIndex index = cellOfDay(cal.days, shown.day());
    QCOMPARE(selectedCells(cal.days), QStringList{QStringLiteral("%1,%2").arg(index.row()).arg(index.column())});
    if (shown != start)
        QCOMPARE(cal.days->currentIndex(), index);
    QVERIFY(cal.days->hasFocus());
}

void tst_QCalendarCtrlKeys::shouldPickTheSelectedDayWithReturnOrEnterAsAClickDoes_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter on the keypad") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void tst_QCalendarCtrlKeys::shouldPickTheSelectedDayWithReturnOrEnterAsAClickDoes()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    FocusedCalendar cal;
    QVERIFY(cal.isComplete() && cal.active);
    cal.ctrl.SetSelDate(2024, 9, 18);
    cal.days->setFocus(Qt::TabFocusReason);
    QSignalSpy spyShow(&cal.ctrl, SIGNAL(sgnWidgetShow()));
    QStringList seenByHost;
    connect(&cal.ctrl, &QCalendarCtrl::sgnWidgetShow, &cal.ctrl, [&] { seenByHost << cal.selDate(); });

    cal.press(Qt::Key_Right);
    cal.press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spyShow.count(), 1);
    QCOMPARE(seenByHost, QStringList{"2024-9-19"});

    // With no day selected (a blank cell was clicked), nothing is picked.
    clickCell(cal.days, cell(cal.days, 5, 3));
    QVERIFY(cal.days->selectionModel()->selectedIndexes().isEmpty());
    cal.press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spyShow.count(), 1);
}

void tst_QCalendarCtrlKeys::shouldReachEveryControlWithTab()
{
    FocusedCalendar cal;
    QVERIFY(cal.isComplete() && cal.active);
    cal.prev->setFocus(Qt::TabFocusReason);
    QList<QWidget*> reached{QApplication::focusWidget()};
    for (int i = 0; i < 4; ++i) {
        cal.press(Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QCOMPARE(reached, (QList<QWidget*>{cal.prev, cal.year, cal.month, cal.next, cal.days}));
    // Tab into the grid starts at the selected day, not at the first cell.
    QCOMPARE(cal.days->currentIndex().data(Qt::DisplayRole).toInt(), cal.selDate().section('-', 2).toInt());
}

void tst_QCalendarCtrlKeys::shouldChooseAYearAndAMonthFromTheKeyboard()
{
    FocusedCalendar cal;
    QVERIFY(cal.isComplete() && cal.active);
    cal.ctrl.SetSelDate(2024, 5, 10);
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));

    // Space on the year button opens the years and hands them the keys.
    cal.year->setFocus(Qt::TabFocusReason);
    cal.press(Qt::Key_Space);
    QVERIFY(cal.chooser->isVisible());
    QVERIFY(cal.chooser->hasFocus());
    QCOMPARE(cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(), 2013);
    cal.press(Qt::Key_PageDown);
    QCOMPARE(cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(), 2025);
    cal.press(Qt::Key_PageDown);
    cal.press(Qt::Key_PageDown);                // past the last page: refused
    QCOMPARE(cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(), 2037);
    cal.press(Qt::Key_PageUp);
    QCOMPARE(cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(), 2025);
    cal.chooser->setCurrentCell(0, 1);
    cal.press(Qt::Key_Right);
    cal.press(Qt::Key_Down);
    QCOMPARE(cal.chooser->currentItem()->data(Qt::UserRole).toInt(), 2031);
    cal.press(Qt::Key_Return);

    QCOMPARE(spyMonth.count(), 1);
    QCOMPARE(spyMonth.at(0), (QVariantList{2031, 5}));
    QVERIFY(!cal.chooser->isVisible());
    QVERIFY(cal.days->hasFocus());
    QCOMPARE(cal.selDate(), QString("2031-5-10"));

    // The month list from the keyboard; Page keys do nothing there.
    cal.month->setFocus(Qt::TabFocusReason);
    cal.press(Qt::Key_Space);
    QVERIFY(cal.chooser->hasFocus());
    cal.press(Qt::Key_PageDown);
    QCOMPARE(cellText(cal.chooser, 0, 0), QString("Jan"));
    cal.chooser->setCurrentCell(2, 3);
    cal.press(Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(spyMonth.count(), 2);
    QCOMPARE(cal.selDate(), QString("2031-12-10"));
    QVERIFY(cal.days->hasFocus());
}

void tst_QCalendarCtrlKeys::shouldNameEachDayCellWithItsDateAndItsMark()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 1);            // the 1st in cell 0, 30 days

    QCOMPARE(cellName(cal.days, 0), longDate(cal.ctrl, 2024, 9, 1));
    QCOMPARE(cellName(cal.days, 17), longDate(cal.ctrl, 2024, 9, 18));
    QCOMPARE(cellName(cal.days, 30), QString());

    cal.ctrl.SetRecordDate(2024, 9, 18, true);
    QCOMPARE(cellName(cal.days, 17), longDate(cal.ctrl, 2024, 9, 18) + ", has recordings");
    cal.ctrl.SetRecordDate(2024, 9, 18, false);
    QCOMPARE(cellName(cal.days, 17), longDate(cal.ctrl, 2024, 9, 18));

    // The word goes with the date's mark, not with the cell.
    cal.ctrl.SetRecordDate(2024, 9, 18, true);
    cal.ctrl.SetRecordDate(2024, 10, 20, true);
    QTest::mouseClick(cal.next, Qt::LeftButton);
    QCOMPARE(cellName(cal.days, 17), longDate(cal.ctrl, 2024, 10, 16));
    QCOMPARE(cellName(cal.days, 21), longDate(cal.ctrl, 2024, 10, 20) + ", has recordings");
    cal.ctrl.ClearHasRecord();
    QCOMPARE(cellName(cal.days, 21), longDate(cal.ctrl, 2024, 10, 20));

    // The locale decides the long format.
    cal.ctrl.setLocale(QLocale(QLocale::German, QLocale::Germany));
    cal.ctrl.SetSelDate(2024, 9, 1);
    QCOMPARE(cellName(cal.days, 17), QLocale(QLocale::German, QLocale::Germany).toString(QDate(2024, 9, 18), QLocale::LongFormat)
                                         + ", has recordings");
}

void tst_QCalendarCtrlKeys::shouldNameTheArrowsAndButtonsForWhatTheyDo()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 1);

    QCOMPARE(accessibleName(cal.prev), QString("Previous month"));
    QCOMPARE(accessibleName(cal.next), QString("Next month"));
    // The year and month buttons read what they show, and say what they do.
    QCOMPARE(accessibleName(cal.year), QString("2024"));
    QCOMPARE(accessibleName(cal.month), QString("Sep"));
    QCOMPARE(cal.year->accessibleDescription(), QString("Choose year"));
    QCOMPARE(cal.month->accessibleDescription(), QString("Choose month"));

    QTest::mouseClick(cal.year, Qt::LeftButton);
    QCOMPARE(accessibleName(cal.prev), QString("Previous year"));
    QCOMPARE(accessibleName(cal.next), QString("Next year"));
    QTest::mouseClick(cal.month, Qt::LeftButton);
    QCOMPARE(accessibleName(cal.prev), QString("Previous month"));
    clickCell(cal.chooser, cell(cal.chooser, 0, 0));
    QCOMPARE(accessibleName(cal.next), QString("Next month"));
    QCOMPARE(cal.selDate(), QString("2024-1-1"));
}

KWC_TEST_MAIN(tst_QCalendarCtrlKeys)
#include "tst_qcalendarctrl_keys.moc"
