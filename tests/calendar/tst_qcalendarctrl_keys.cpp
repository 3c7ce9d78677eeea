// The calendar from the keyboard and through screen readers: real key
// events to the focused widget, and the accessible interfaces Qt builds.
#include "AccessibleEvents.h"
#include "CalendarFixture.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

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
    // Whether the window became active in time. A constructor cannot fail a test, so each test
    // checks this with isComplete() before it sends a key.
    bool active = false;

    FocusedCalendar()
    {
        ctrl.activateWindow();
        active = QTest::qWaitForWindowActive(&ctrl);
    }

    // Looks up the focused widget anew at each call, so a run of presses follows the focus as it
    // moves: Space on the year button opens the chooser, and the next key goes to the chooser.
    // Something must hold the focus already, which is why the tests set it first.
    void press(int nKey, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(nKey), modifiers);
    }
};

// Formats with the calendar's own locale rather than the system's, so an expected name still
// matches after a test changes the locale.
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
    // Cell 17, for example, is row 17 / 7 = 2 and column 17 % 7 = 3.
    QAccessibleInterface* cellIface = iface->tableInterface()->cellAt(nCell / 7, nCell % 7);
    return cellIface ? cellIface->text(QAccessible::Name) : QStringLiteral("<none>");
}

} // namespace

// Qt Test calls each slot by itself, once per row where a slot of the same name ending in _data
// supplies rows. Each test builds its own calendar, so no state passes from one to the next.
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

    void shouldBeOneTabStopPerTable_data();
    void shouldBeOneTabStopPerTable();
    void shouldNameTheChooserTheWeekdaysAndTheColumns();
    void shouldLeaveBlankCellsUnfocusableAndUnselectable();
    void shouldSendANameEventOnlyForANameThatChanged_data();
    void shouldSendANameEventOnlyForANameThatChanged();
    void shouldEmitOncePerUserActionInTheDocumentedOrder_data();
    void shouldEmitOncePerUserActionInTheDocumentedOrder();
    void shouldSurviveBeingDeletedFromItsOwnSignal_data();
    void shouldSurviveBeingDeletedFromItsOwnSignal();
};

namespace {

// A window with a line edit on each side of a calendar made on the heap,
// so that a test may delete it, and Tab has somewhere to go.
struct Surroundings
{
    // Must stay the first member: the initialisers below pass it as parent, and as the last member
    // destroyed it deletes those children that are still alive.
    QWidget window;
    QLineEdit* before = new QLineEdit(&window);
    // Turns null by itself when the calendar is deleted, so the deletion test can check for that,
    // and the window then has no calendar left to delete.
    QPointer<QCalendarCtrl> ctrl = new QCalendarCtrl(&window);
    QLineEdit* after = new QLineEdit(&window);
    bool active = false;

    // The three children were constructed in the order before, calendar, after, and Qt's Tab order
    // follows construction, so Tab past the calendar reaches the second line edit.
    Surroundings()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(before);
        layout->addWidget(ctrl);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
    }

    // Tells the calendar's tables apart by row count alone: six rows for the day grid, three for
    // the chooser. The calendar must still exist when this is called, and the result is null if no
    // table has that many rows.
    QTableView* table(int nRows) const
    {
        for (QTableView* view : ctrl->findChildren<QTableView*>())
            if (view->model()->rowCount() == nRows)
                return view;
        return nullptr;
    }
    QTableView* days() const { return table(6); }
    QTableWidget* chooser() const { return qobject_cast<QTableWidget*>(table(3)); }
    // Finds a button by position, ten pixels below the calendar's top edge. The tests use x = 100
    // for the month button and x = 150 for the next arrow; a spot with no such button gives null.
    PixmapButtonEx* button(int nX) const { return qobject_cast<PixmapButtonEx*>(ctrl->childAt(nX, 10)); }
};

// The name events of a step, by object, and whether one came with an
// unchanged name.
QString describeNameEvents(const QList<KwcTest::AccessibleEvents::Event>& events, const QHash<QObject*, QString>& before)
{
    QStringList lstSeen;
    QHash<QObject*, int> hashCount;
    for (const auto& event : events) {
        if (!event.object)
            continue;
        // A missing key starts at zero, so the first event of an object makes its count 1.
        ++hashCount[event.object];
        // The names in before were taken ahead of the step, so an equal name means the event
        // announced nothing new. An object missing from before counts as having had an empty name.
        if (before.value(event.object) == event.name)
            lstSeen << QStringLiteral("unchanged \"%1\"").arg(event.name);
        // Reports the second event of an object and any further one, even when each brought a
        // different name.
        if (hashCount[event.object] > 1)
            lstSeen << QStringLiteral("twice \"%1\"").arg(event.name);
    }
    // An empty result means that no event was repeated or needless. It is also what an empty event
    // list gives, so a caller that expects an event must look for it separately.
    return lstSeen.join(", ");
}

} // namespace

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
    // Seven days back from 3 January 2024 is 27 December 2023, so one key changes the week, the
    // month and the year but still gives one month signal.
    QTest::newRow("up into the previous year") << QDate(2024, 1, 3) << int(Qt::Key_Up) << QDate(2023, 12, 27) << 1;
    // February 2024 has 29 days, so the 31st becomes the 29th and does not run over into March.
    QTest::newRow("page down clamps the day") << QDate(2024, 1, 31) << int(Qt::Key_PageDown) << QDate(2024, 2, 29) << 1;
    QTest::newRow("page up") << QDate(2024, 3, 10) << int(Qt::Key_PageUp) << QDate(2024, 2, 10) << 1;
    // The range runs from 1 January 1989 to the end of December 2048. A move that would leave it
    // is refused whole, with no signal: 28 December 2048 plus a week would be 4 January 2049, so
    // the day stays on the 28th and does not stop at the 31st.
    QTest::newRow("left at the first day") << QDate(1989, 1, 1) << int(Qt::Key_Left) << QDate(1989, 1, 1) << 0;
    QTest::newRow("down at the last week") << QDate(2048, 12, 28) << int(Qt::Key_Down) << QDate(2048, 12, 28) << 0;
    QTest::newRow("page up at January 1989") << QDate(1989, 1, 20) << int(Qt::Key_PageUp) << QDate(1989, 1, 20) << 0;
    QTest::newRow("page down at December 2048") << QDate(2048, 12, 20) << int(Qt::Key_PageDown) << QDate(2048, 12, 20) << 0;
    // A date before the range can be set from code. A day step from there is refused, while Page
    // Down enters the range at its first month and keeps the day: 10 May 1980 becomes 10 January
    // 1989.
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
    // Done before the spies exist, so that any signal from setting the start date is not counted.
    cal.ctrl.SetSelDate(start.year(), start.month(), start.day());
    cal.days->setFocus(Qt::TabFocusReason);
    QVERIFY(cal.days->hasFocus());
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));
    QSignalSpy spyShow(&cal.ctrl, SIGNAL(sgnWidgetShow()));

    cal.press(key);

    // Months and days are written without leading zeros, as in 2024-9-19.
    QCOMPARE(cal.selDate(), QStringLiteral("%1-%2-%3").arg(shown.year()).arg(shown.month()).arg(shown.day()));
    QCOMPARE(cal.year->text(), QString::number(shown.year()));
    QCOMPARE(cal.month->text(), kMonthNames[shown.month() - 1]);
    QCOMPARE(spyMonth.count(), monthSignals);
    // Guarded because the spy is empty for the rows that expect no signal, and at(0) would then be
    // out of range.
    if (monthSignals)
        QCOMPARE(spyMonth.at(0), (QVariantList{shown.year(), shown.month()}));
    // Moving the day is not picking it, so the signal a pick sends must stay silent.
    QCOMPARE(spyShow.count(), 0);
    // The key's cell is the one selected, and the view's current one.
    const QModelIndex index = cellOfDay(cal.days, shown.day());
    QCOMPARE(selectedCells(cal.days), QStringList{QStringLiteral("%1,%2").arg(index.row()).arg(index.column())});
    // A refused key need not have made the cell current, so this is checked only for the rows
    // where the day moved.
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
    // Takes the date at the moment of the signal, which shows that the calendar already holds the
    // picked day when a host's slot runs. The spy alone would give only the count.
    QStringList seenByHost;
    connect(&cal.ctrl, &QCalendarCtrl::sgnWidgetShow, &cal.ctrl, [&] { seenByHost << cal.selDate(); });

    // Moves from the 18th to the 19th first, so the single signal counted below must come from the
    // pick and not from the arrow key.
    cal.press(Qt::Key_Right);
    cal.press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spyShow.count(), 1);
    QCOMPARE(seenByHost, QStringList{"2024-9-19"});

    // With no day selected (a blank cell was clicked), nothing is picked.
    clickCell(cal.days, cell(cal.days, 5, 3));
    // September 2024 fills cells 0 to 29, and row 5, column 3 is cell 38, so the click landed on a
    // blank. The signal count below stays at 1 from the earlier pick.
    QVERIFY(cal.days->selectionModel()->selectedIndexes().isEmpty());
    cal.press(key, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spyShow.count(), 1);
}

void tst_QCalendarCtrlKeys::shouldReachEveryControlWithTab()
{
    FocusedCalendar cal;
    QVERIFY(cal.isComplete() && cal.active);
    cal.prev->setFocus(Qt::TabFocusReason);
    // Starts with the widget that really took the focus, so a previous arrow that refuses it shows
    // up as a wrong first entry.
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
    // A page holds twelve years in three rows of four, and the cell's user data carries the year.
    // 2024 is the last year on the page that starts at 2013; the pages after it start at 2025 and
    // 2037.
    QCOMPARE(cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(), 2013);
    cal.press(Qt::Key_PageDown);
    QCOMPARE(cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(), 2025);
    cal.press(Qt::Key_PageDown);
    cal.press(Qt::Key_PageDown);                // past the last page: refused
    // This page ends at 2037 + 11 = 2048, the last year of the range, so the third Page Down has
    // nowhere to go.
    QCOMPARE(cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(), 2037);
    cal.press(Qt::Key_PageUp);
    QCOMPARE(cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(), 2025);
    // On the page that starts at 2025 this cell is 2026. Right makes it 2027, and Down adds a row
    // of four, which gives 2031.
    cal.chooser->setCurrentCell(0, 1);
    cal.press(Qt::Key_Right);
    cal.press(Qt::Key_Down);
    QCOMPARE(cal.chooser->currentItem()->data(Qt::UserRole).toInt(), 2031);
    cal.press(Qt::Key_Return);

    QCOMPARE(spyMonth.count(), 1);
    // Paging and moving within the chooser sent nothing; only Return did, with the month kept at
    // May.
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
    // Row 2, column 3 is 2 * 4 + 3 = 11 counted from zero, which is December.
    cal.chooser->setCurrentCell(2, 3);
    cal.press(Qt::Key_Enter, Qt::KeypadModifier);
    // The spy still holds the signal of the year pick, so the month pick makes two.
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
    // Cell 30 is the first one after the 30 days: it has an interface, but nothing to read out.
    QCOMPARE(cellName(cal.days, 30), QString());

    cal.ctrl.SetRecordDate(2024, 9, 18, true);
    QCOMPARE(cellName(cal.days, 17), longDate(cal.ctrl, 2024, 9, 18) + ", has recordings");
    cal.ctrl.SetRecordDate(2024, 9, 18, false);
    QCOMPARE(cellName(cal.days, 17), longDate(cal.ctrl, 2024, 9, 18));

    // The word goes with the date's mark, not with the cell.
    cal.ctrl.SetRecordDate(2024, 9, 18, true);
    // October 2024 starts on a Tuesday, in cell 2, so day d sits in cell d + 1. Cell 17, which
    // held the marked 18 September, then shows the unmarked 16 October, and the 20th is in cell
    // 21.
    cal.ctrl.SetRecordDate(2024, 10, 20, true);
    QTest::mouseClick(cal.next, Qt::LeftButton);
    QCOMPARE(cellName(cal.days, 17), longDate(cal.ctrl, 2024, 10, 16));
    QCOMPARE(cellName(cal.days, 21), longDate(cal.ctrl, 2024, 10, 20) + ", has recordings");
    // Called while October is shown, this takes the mark off 20 October. The mark on 18 September
    // is expected to remain, and the last check of this test relies on it.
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

    // With the years open, the arrows step by year and their names must follow. The month list
    // that replaces the years brings the month names back.
    QTest::mouseClick(cal.year, Qt::LeftButton);
    QCOMPARE(accessibleName(cal.prev), QString("Previous year"));
    QCOMPARE(accessibleName(cal.next), QString("Next year"));
    QTest::mouseClick(cal.month, Qt::LeftButton);
    QCOMPARE(accessibleName(cal.prev), QString("Previous month"));
    // Picks January. The 1st is kept as the day, so the date becomes 2024-1-1.
    clickCell(cal.chooser, cell(cal.chooser, 0, 0));
    QCOMPARE(accessibleName(cal.next), QString("Next month"));
    QCOMPARE(cal.selDate(), QString("2024-1-1"));
}

void tst_QCalendarCtrlKeys::shouldBeOneTabStopPerTable_data()
{
    QTest::addColumn<bool>("chooser");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("reached");   // "after" or "next arrow"

    // Gives eight rows, four key combinations for each table. Qt reports Shift+Tab as the Backtab
    // key, so the backward rows send that key along with the modifier.
    for (bool bChooser : {false, true}) {
        const char* table = bChooser ? "chooser" : "grid";
        QTest::addRow("%s, Tab", table) << bChooser << int(Qt::Key_Tab) << int(Qt::NoModifier) << "after";
        QTest::addRow("%s, Ctrl+Tab", table) << bChooser << int(Qt::Key_Tab) << int(Qt::ControlModifier) << "after";
        QTest::addRow("%s, Shift+Tab", table) << bChooser << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << "next arrow";
        QTest::addRow("%s, Ctrl+Shift+Tab", table)
            << bChooser << int(Qt::Key_Backtab) << int(Qt::ControlModifier | Qt::ShiftModifier) << "next arrow";
    }
}

void tst_QCalendarCtrlKeys::shouldBeOneTabStopPerTable()
{
    QFETCH(bool, chooser);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, reached);

    Surroundings host;
    QVERIFY(host.active);
    host.ctrl->setSelectedDate(QDate(2024, 12, 24));
    PixmapButtonEx* next = host.button(150);
    QVERIFY(next);
    QSignalSpy spySelection(host.ctrl.data(), SIGNAL(selectionChanged(QDate)));

    // One Tab from the next arrow enters the table shown.
    if (chooser)
        QTest::mouseClick(host.button(100), Qt::LeftButton);
    QTableView* table = chooser ? static_cast<QTableView*>(host.chooser()) : host.days();
    // Puts the focus back on the arrow whichever table is open, so both kinds of row enter their
    // table by the same single Tab.
    next->setFocus(Qt::TabFocusReason);
    QTest::keyClick(next, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), table);

    QTest::keyClick(table, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(QApplication::focusWidget(), reached == "after" ? static_cast<QWidget*>(host.after) : next);
    // Qt's item views can use Tab to step from cell to cell. An unchanged date and no selection
    // signal show that the key only moved the focus.
    QCOMPARE(host.ctrl->selectedDate(), QDate(2024, 12, 24));
    QCOMPARE(spySelection.count(), 0);
}

void tst_QCalendarCtrlKeys::shouldNameTheChooserTheWeekdaysAndTheColumns()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    const QLocale locale = cal.ctrl.locale();
    QStringList lstDays;
    // QLocale numbers the days from Monday = 1 to Sunday = 7, while the columns start on Sunday:
    // column 0 asks for day 7, column 1 for day 1.
    for (int c = 0; c < 7; ++c)
        lstDays << locale.dayName(c == 0 ? 7 : c, QLocale::LongFormat);
    QCOMPARE(accessibleName(cal.week), lstDays.join(", "));

    // What Qt's header cells read first (their interfaces from
    // columnHeaderCells are the caller's to free, differently per Qt).
    for (int c = 0; c < 7; ++c)
        QCOMPARE(cal.days->model()->headerData(c, Qt::Horizontal, Qt::AccessibleTextRole).toString(), lstDays[c]);

    QTest::mouseClick(cal.year, Qt::LeftButton);
    // One chooser widget serves both lists, so its name has to change with what it offers.
    QCOMPARE(accessibleName(cal.chooser), QString("Choose year"));
    QTest::mouseClick(cal.month, Qt::LeftButton);
    QCOMPARE(accessibleName(cal.chooser), QString("Choose month"));
}

void tst_QCalendarCtrlKeys::shouldLeaveBlankCellsUnfocusableAndUnselectable()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.setSelectedDate(QDate(2024, 9, 18));   // cells 30 to 41 blank
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(cal.days);
    QVERIFY(iface && iface->tableInterface());
    // Tries both sides of each edge: 0 and 29 hold the first and last day, 30 and 41 are the first
    // and last blank cells.
    for (int nCell : {0, 29, 30, 41}) {
        const QAccessible::State state = iface->tableInterface()->cellAt(nCell / 7, nCell % 7)->state();
        const bool bDay = nCell < 30;
        QCOMPARE(bool(state.focusable), bDay);
        QCOMPARE(bool(state.selectable), bDay);
    }
    // A click on a blank cell selects nothing and keeps the day.
    clickCell(cal.days, cell(cal.days, 5, 0));
    QVERIFY(cal.days->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(cal.ctrl.selectedDate(), QDate(2024, 9, 18));
}

void tst_QCalendarCtrlKeys::shouldSendANameEventOnlyForANameThatChanged_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QString>("tableName");  // the day table's name after the step

    // Crossing into January changes the text of the year button as well. In the other row the year
    // stays 2026, so a name event from that button would be reported as unchanged.
    QTest::newRow("into the next year") << QDate(2026, 12, 24) << "January 2027";
    QTest::newRow("within a year") << QDate(2026, 3, 24) << "April 2026";
}

void tst_QCalendarCtrlKeys::shouldSendANameEventOnlyForANameThatChanged()
{
    QFETCH(QDate, from);
    QFETCH(QString, tableName);

    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Qt's private GUI headers are missing: accessibility events cannot be recorded offscreen");
    Calendar cal;
    QVERIFY(cal.isComplete());
    // The expected table names are English text, so the locale is fixed here and not left to the
    // machine.
    cal.ctrl.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    cal.ctrl.setSelectedDate(from);
    QHash<QObject*, QString> hashBefore;
    // Taken after the locale and date are set and before the click, so each name is the one in
    // force just before the step.
    for (QWidget* widget : cal.ctrl.findChildren<QWidget*>())
        hashBefore.insert(widget, accessibleName(widget));

    // Created only now, so that the name changes of the set-up do not mix with those of the click.
    KwcTest::AccessibleEvents recorder;
    QTest::mouseClick(cal.next, Qt::LeftButton);
    const auto events = recorder.events(QAccessible::NameChanged);

    QCOMPARE(describeNameEvents(events, hashBefore), QString());
    QCOMPARE(accessibleName(cal.days), tableName);
    // The check for needless events would also pass with no events at all, so this asks for the
    // day table's own event. It must be found before its name is read below.
    const auto it = std::find_if(events.begin(), events.end(), [&](const KwcTest::AccessibleEvents::Event& event) {
        return event.object == cal.days;
    });
    QVERIFY(it != events.end());
    QCOMPARE(it->name, tableName);
}

void tst_QCalendarCtrlKeys::shouldEmitOncePerUserActionInTheDocumentedOrder_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("emitted");

    // All rows start from 31 October 2024. November has 30 days, so each way of moving a whole
    // month ends on the 30th.
    const QStringList lstMonth{"sgnMonthChanged(2024,11)", "currentPageChanged(2024,11)", "selectionChanged(2024-11-30)"};
    QTest::newRow("next arrow") << "next" << lstMonth;
    QTest::newRow("Page Down") << "PageDown" << lstMonth;
    QTest::newRow("a chooser pick") << "pick November" << lstMonth;
    // Neither page nor day changes here, so only the month signal is sent, once for the pick
    // itself.
    QTest::newRow("a chooser pick of the month shown") << "pick October" << QStringList{"sgnMonthChanged(2024,10)"};
    // A day step is not clamped as a month step is: the day after the 31st is 1 November.
    QTest::newRow("Right on the 31st")
        << "Right" << QStringList{"sgnMonthChanged(2024,11)", "currentPageChanged(2024,11)", "selectionChanged(2024-11-1)"};
    QTest::newRow("a click on another day")
        << "click 5" << QStringList{"selectionChanged(2024-10-5)", "sgnWidgetShow", "activated(2024-10-5)"};
    // The day is already selected, so there is no selectionChanged; the pick itself is still
    // announced.
    QTest::newRow("a click on the selected day") << "click 31" << QStringList{"sgnWidgetShow", "activated(2024-10-31)"};
    QTest::newRow("Return") << "Return" << QStringList{"sgnWidgetShow", "activated(2024-10-31)"};
    QTest::newRow("Left") << "Left" << QStringList{"selectionChanged(2024-10-30)"};
}

void tst_QCalendarCtrlKeys::shouldEmitOncePerUserActionInTheDocumentedOrder()
{
    QFETCH(QString, action);
    QFETCH(QStringList, emitted);

    FocusedCalendar cal;
    QVERIFY(cal.isComplete() && cal.active);
    cal.ctrl.setSelectedDate(QDate(2024, 10, 31));
    cal.days->setFocus(Qt::TabFocusReason);
    // All five handlers write to this one list, which keeps the order across signals. Separate
    // spies would give only the counts.
    QStringList lstSeen;
    const auto date = [](const QDate& d) { return QStringLiteral("%1-%2-%3").arg(d.year()).arg(d.month()).arg(d.day()); };
    connect(&cal.ctrl, &QCalendarCtrl::sgnMonthChanged, &cal.ctrl,
            [&](int y, int m) { lstSeen << QStringLiteral("sgnMonthChanged(%1,%2)").arg(y).arg(m); });
    connect(&cal.ctrl, &QCalendarCtrl::currentPageChanged, &cal.ctrl,
            [&](int y, int m) { lstSeen << QStringLiteral("currentPageChanged(%1,%2)").arg(y).arg(m); });
    connect(&cal.ctrl, &QCalendarCtrl::selectionChanged, &cal.ctrl, [&](const QDate& d) {
        // The new date must already be in place when the signal arrives. On a mismatch the macro
        // leaves only this lambda, so the entry is not added either.
        QCOMPARE(cal.ctrl.selectedDate(), d);
        lstSeen << "selectionChanged(" + date(d) + ")";
    });
    connect(&cal.ctrl, &QCalendarCtrl::sgnWidgetShow, &cal.ctrl, [&] { lstSeen << "sgnWidgetShow"; });
    connect(&cal.ctrl, &QCalendarCtrl::activated, &cal.ctrl, [&](const QDate& d) { lstSeen << "activated(" + date(d) + ")"; });

    if (action == "next") {
        QTest::mouseClick(cal.next, Qt::LeftButton);
    } else if (action.startsWith("pick")) {
        QTest::mouseClick(cal.month, Qt::LeftButton);
        // Row 2, column 2 is 2 * 4 + 2 = 10 counted from zero, which is November; column 1 is
        // October, the month already shown.
        clickCell(cal.chooser, cell(cal.chooser, 2, action.endsWith("November") ? 2 : 1));
    } else if (action.startsWith("click")) {
        clickCell(cal.days, cellOfDay(cal.days, action.section(' ', 1).toInt()));
    } else {
        const QMap<QString, int> mapKeys{{"PageDown", Qt::Key_PageDown}, {"Right", Qt::Key_Right},
                                         {"Return", Qt::Key_Return}, {"Left", Qt::Key_Left}};
        // Without this an action missing from the map would press key 0, and the failure would
        // look like a missing signal.
        QVERIFY(mapKeys.contains(action));
        cal.press(mapKeys.value(action));
    }
    QCOMPARE(lstSeen, emitted);
}

void tst_QCalendarCtrlKeys::shouldSurviveBeingDeletedFromItsOwnSignal_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("signal");

    const QStringList lstMonthSignals{"sgnMonthChanged", "currentPageChanged", "selectionChanged"};
    const QStringList lstPickSignals{"selectionChanged", "sgnWidgetShow", "activated"};
    // Five paths with three signals each give fifteen rows, and the two day paths below add five.
    for (const char* action : {"PageDown", "Right on the 31st", "next arrow", "Return in the month chooser",
                               "click in the month chooser"}) {
        for (const QString& signal : lstMonthSignals)
            QTest::addRow("%s, %s", action, qPrintable(signal)) << QString(action) << signal;
    }
    for (const char* action : {"click on a day", "Return on a day"}) {
        for (const QString& signal : lstPickSignals) {
            // Return sends no selectionChanged, so nothing would delete the calendar and the final
            // check could not hold.
            if (qstrcmp(action, "Return on a day") == 0 && signal == "selectionChanged")
                continue;   // Return picks the selected day
            QTest::addRow("%s, %s", action, qPrintable(signal)) << QString(action) << signal;
        }
    }
}

// Each path emits and then would go on with the calendar; the sanitizer
// build catches any use after the receiver deleted it.
void tst_QCalendarCtrlKeys::shouldSurviveBeingDeletedFromItsOwnSignal()
{
    QFETCH(QString, action);
    QFETCH(QString, signal);

    Surroundings host;
    QVERIFY(host.active);
    host.ctrl->setSelectedDate(QDate(2024, 10, 31));
    // Both tables are looked up while the calendar exists. They are deleted along with it, so
    // neither pointer may be used after the step.
    QTableView* days = host.days();
    QTableWidget* chooser = host.chooser();
    QVERIFY(days && chooser);
    // Receiver of the connections, separate from the calendar. It is destroyed before host, which
    // drops the connections before the window is torn down.
    QObject context;
    // Makes a slot that deletes the calendar only for the signal this row names. It takes no
    // arguments, which Qt allows for signals that carry some, and it holds a copy of the name
    // because the parameter is gone once this returns.
    const auto deleteIf = [&](const char* name) {
        return [&, name] {
            // Deletes at once and not with deleteLater(), so the calendar is already gone when the
            // emitting code gets control back, which is the case under test.
            if (signal == name && host.ctrl)
                delete host.ctrl.data();
        };
    };
    connect(host.ctrl, &QCalendarCtrl::sgnMonthChanged, &context, deleteIf("sgnMonthChanged"));
    connect(host.ctrl, &QCalendarCtrl::currentPageChanged, &context, deleteIf("currentPageChanged"));
    connect(host.ctrl, &QCalendarCtrl::selectionChanged, &context, deleteIf("selectionChanged"));
    connect(host.ctrl, &QCalendarCtrl::sgnWidgetShow, &context, deleteIf("sgnWidgetShow"));
    connect(host.ctrl, &QCalendarCtrl::activated, &context, deleteIf("activated"));

    // Presses only: the release would go to a widget already gone.
    if (action == "PageDown" || action == "Return on a day") {
        days->setFocus(Qt::TabFocusReason);
        QTest::keyPress(days, action == "PageDown" ? Qt::Key_PageDown : Qt::Key_Return);
    } else if (action == "Right on the 31st") {
        days->setFocus(Qt::TabFocusReason);
        QTest::keyPress(days, Qt::Key_Right);
    } else if (action == "next arrow") {
        QTest::mouseClick(host.button(150), Qt::LeftButton);
    } else if (action.endsWith("month chooser")) {
        QTest::mouseClick(host.button(100), Qt::LeftButton);
        QVERIFY(chooser->hasFocus() || action.startsWith("click"));
        if (action.startsWith("Return")) {
            chooser->setFocus(Qt::TabFocusReason);
            // Picks November and not the October shown: picking the shown month sends only
            // sgnMonthChanged, and the rows for the other two signals would never delete anything.
            chooser->setCurrentCell(2, 2);
            QTest::keyPress(chooser, Qt::Key_Return);
        } else {
            clickCell(chooser, cell(chooser, 2, 2));
        }
    } else {
        // The 5th differs from the selected 31st, so the click sends selectionChanged as well as
        // the two pick signals.
        clickCell(days, cellOfDay(days, 5));
    }
    // Also proves that the named signal was sent, since nothing else in the test deletes the
    // calendar.
    QVERIFY(host.ctrl.isNull());
    // The window and its other children live on.
    QTest::keyClick(host.after, Qt::Key_A);
    QCOMPARE(host.after->text(), QString("a"));
}

KWC_TEST_MAIN(tst_QCalendarCtrlKeys)
#include "tst_qcalendarctrl_keys.moc"
