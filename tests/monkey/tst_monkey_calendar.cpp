// Random input and host calls on the record calendar. Besides surviving, a
// calendar that shows a month of January 1989 to December 2048 must go on
// showing a valid month of that range whatever the arrows, the year and
// month buttons and the chooser do, and a selected day must be a day of the
// shown month.
#include "MonkeyDriver.h"

#include <KwcTest.h>
#include <SkinImages.h>

#include <calendar/QCalendarCtrl.h>
#include <skin/PixmapButtonEx.h>

#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>

using KWC::QCalendarCtrl;
using KwcMonkey::Driver;
using KwcMonkey::Run;

namespace {

struct Month
{
    int nYear = 0;
    int nMonth = 0; // 0 when the month button shows no month name

    // A default Month holds 0 and 0 and is out of range, so a month that could not be read counts
    // as outside too.
    bool inRange() const { return nMonth >= 1 && nMonth <= 12 && nYear >= 1989 && nYear <= 2048; }
};

// The month the calendar shows, read from its year and month buttons.
Month shownMonth(QCalendarCtrl& calendar)
{
    // The order matters: indexOf() gives 0 for "Jan", and adding 1 makes it month 1. An unknown
    // text gives -1 and so month 0.
    static const QStringList lstNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    Month month;
    // The two buttons are told apart by their left edge alone, 14 for the year and 89 for the
    // month. If the layout moves them, the fields stay 0 and the month reads as out of range.
    const auto buttons = calendar.findChildren<KWC::PixmapButtonEx*>(QString(), Qt::FindDirectChildrenOnly);
    for (KWC::PixmapButtonEx* button : buttons) {
        if (button->x() == 14)
            month.nYear = button->text().toInt();
        else if (button->x() == 89)
            month.nMonth = lstNames.indexOf(button->text()) + 1;
    }
    return month;
}

void saveSkin(const KwcTest::SkinDir& skin)
{
    const QVector<QColor> vecSlices = {Qt::red, Qt::green, Qt::blue, Qt::gray, Qt::yellow};
    skin.save(QStringLiteral("leftbtn.png"), KwcTest::stripImage(QSize(72, 20), vecSlices));
    skin.save(QStringLiteral("rightbtn.png"), KwcTest::stripImage(QSize(70, 20), vecSlices));
    skin.save(QStringLiteral("yearbtn.png"), KwcTest::solidImage(QSize(75, 20), Qt::darkBlue));
    skin.save(QStringLiteral("monthbtn.png"), KwcTest::solidImage(QSize(60, 20), Qt::darkGreen));
    skin.save(QStringLiteral("weekday.png"), KwcTest::solidImage(QSize(163, 22), Qt::darkGray));
    skin.save(QStringLiteral("record.png"), KwcTest::solidImage(QSize(24, 24), Qt::magenta));
}

} // namespace

class tst_MonkeyCalendar : public QObject
{
    Q_OBJECT

private slots:
    void shouldStayInsideTheNavigationRangeUnderRandomInput();
    void shouldSurviveBeingDeletedFromItsOwnSignal();
};

void tst_MonkeyCalendar::shouldStayInsideTheNavigationRangeUnderRandomInput()
{
    KwcTest::SkinDir skin;
    QVERIFY(skin.isValid());
    saveSkin(skin);
    // Kept in a variable because a call below passes its constData() again during the run, so the
    // bytes must live until the end.
    const QByteArray strSkinPath = skin.path().toUtf8();

    Driver driver(0x4b570201);
    QWidget host;
    host.resize(400, 300);
    // Declared after host, so it is destroyed first and leaves host's list of children; otherwise
    // host would try to delete an object on the stack.
    QCalendarCtrl calendar(&host);
    host.show();
    calendar.SetSkinPath(strSkinPath.constData());
    // Starts inside the range, so that the navigation check applies from the first step.
    calendar.SetSelDate(2021, 3, 2);

    QSignalSpy spyMonth(&calendar, SIGNAL(sgnMonthChanged(int,int)));
    QSignalSpy spyShow(&calendar, SIGNAL(sgnWidgetShow()));
    // A host receiver that sets the new month's marks, as hosts do.
    connect(&calendar, &QCalendarCtrl::sgnMonthChanged, [&](int year, int month) {
        // Runs inside the calendar's own signal, so the calendar is changed while it is still
        // emitting. The marks start at day 1 and go on in gaps of 1 to 9 days, for example 1, 5,
        // 14, 15, 24.
        calendar.ClearHasRecord();
        for (int day = 1; day <= 31; day += driver.between(1, 9))
            calendar.SetRecordDate(year, month, day, true);
    });

    // Set when SetSelDate() ran in the current step. The host may choose a month outside the
    // range, so the navigation check leaves that step out.
    bool bHostMoved = false;
    Month before = shownMonth(calendar);
    int nSteps = 0;
    int nDaysPicked = 0;

    Run run{driver, &calendar, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] {
        // Mostly inside the range, now and then anything at all.
        if (driver.oneIn(3))
            calendar.SetSelDate(driver.extremeInt(1980, 2060), driver.extremeInt(-1, 14), driver.extremeInt(-1, 33));
        else
            calendar.SetSelDate(driver.between(1989, 2048), driver.between(1, 12), driver.between(1, 31));
        bHostMoved = true;
    });
    calls.push_back([&] {
        int nYear = -7;
        int nMonth = -7;
        int nDay = -7;
        calendar.GetSelDate(driver.oneIn(10) ? nullptr : &nYear, &nMonth, &nDay);
    });
    calls.push_back([&] {
        // About half the marks aim at the month on screen, where they can affect what is painted;
        // the rest may name months that do not exist.
        const Month shown = shownMonth(calendar);
        const bool bShown = driver.boolean();
        calendar.SetRecordDate(bShown ? shown.nYear : driver.extremeInt(1980, 2060),
                               bShown ? shown.nMonth : driver.extremeInt(0, 13),
                               driver.extremeInt(-1, 33), driver.boolean());
    });
    calls.push_back([&] { calendar.ClearHasRecord(); });
    calls.push_back([&] {
        switch (driver.between(0, 4)) {
        case 0:
            calendar.SetSkinPath(nullptr);
            break;
        case 1:
            calendar.SetSkinPath("/nonexistent/skin");
            break;
        case 2:
            // The UTF-8 bytes live only until this statement ends, so the calendar must not keep
            // the pointer.
            calendar.SetSkinPath(driver.text().toUtf8().constData());
            break;
        default:
            calendar.SetSkinPath(strSkinPath.constData());
            break;
        }
    });
    calls.push_back([&] { calendar.GetDaysOfMonth(driver.extremeInt(1900, 2100), driver.extremeInt(0, 13)); });
    // The keys of the grid and the chooser, on whichever table is shown.
    calls.push_back([&] {
        const auto tables = calendar.findChildren<QTableView*>(QString(), Qt::FindDirectChildrenOnly);
        for (QTableView* table : tables) {
            // Visibility is asked for each table in turn, so if a key on the first brings up the
            // second, that one gets a key in the same call.
            if (!table->isVisible())
                continue;
            // Ten keys, matching the draw from 0 to 9 below; a new key needs a new upper limit
            // there.
            static const int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_Home,
                                        Qt::Key_End, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Enter};
            table->setFocus(Qt::TabFocusReason);
            driver.key(table, kKeys[driver.between(0, 9)], driver.oneIn(4) ? Qt::KeypadModifier : Qt::NoModifier);
        }
    });

    run.invariant = [&]() -> QString {
        const Month after = shownMonth(calendar);
        // before is the month left by the previous step, so this compares the two sides of a
        // single step. A step that began outside the range is not judged, as only the host's dates
        // are free to lead there.
        if (!bHostMoved && before.inRange()) {
            ++nSteps;
            if (!after.inRange())
                return QStringLiteral("navigation from %1-%2 left the range: the calendar shows %3-%4")
                    .arg(before.nYear).arg(before.nMonth).arg(after.nYear).arg(after.nMonth);
            for (const QList<QVariant>& args : qAsConst(spyMonth)) {
                const Month signalled{args.at(0).toInt(), args.at(1).toInt()};
                if (!signalled.inRange())
                    return QStringLiteral("sgnMonthChanged(%1, %2) from inside the range")
                        .arg(signalled.nYear).arg(signalled.nMonth);
            }
        }
        if (after.inRange()) {
            int nYear = -7;
            int nMonth = -7;
            int nDay = -7;
            calendar.GetSelDate(&nYear, &nMonth, &nDay);
            // -7 is no possible day, so finding it untouched is taken as no selection. Otherwise,
            // with 2021-2 shown, a selected 2021-3-2 fails on the month.
            if (nDay != -7) {
                if (nYear != after.nYear || nMonth != after.nMonth
                    || nDay < 1 || nDay > calendar.GetDaysOfMonth(nYear, nMonth))
                    return QStringLiteral("the selected day %1-%2-%3 is not a day of the shown month %4-%5")
                        .arg(nYear).arg(nMonth).arg(nDay).arg(after.nYear).arg(after.nMonth);
            }
            if (!spyShow.isEmpty())
                ++nDaysPicked;
        }
        // Both spies are emptied and the flag reset at the end of each step, so that the next one
        // is judged by its own signals and moves only.
        spyMonth.clear();
        spyShow.clear();
        bHostMoved = false;
        before = after;
        return QString();
    };

    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
    // Guards against a run that passes because it checked nothing. SetSelDate() is one of seven
    // calls and calls are 35 steps in 100, so only about 1,000 of the 20,000 steps are left out as
    // host moves.
    QVERIFY2(nSteps > 5000, qPrintable(QStringLiteral("only %1 steps inside the range").arg(nSteps)));
    QVERIFY2(nDaysPicked > 10, qPrintable(QStringLiteral("only %1 days picked").arg(nDaysPicked)));
}

// Calendars deleted from one of their own signals, chosen at random, while
// random clicks and keys reach the arrows, the buttons and both tables; the
// sanitizer build catches any use of a calendar once it is gone.
void tst_MonkeyCalendar::shouldSurviveBeingDeletedFromItsOwnSignal()
{
    Driver driver(0x4b570317);
    KwcMonkey::Host host;
    static const char* const kSignals[] = {"sgnMonthChanged", "currentPageChanged", "selectionChanged",
                                           "sgnWidgetShow", "activated"};
    static const int kKeys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Home, Qt::Key_End};
    int nDeleted = 0;
    for (int nRound = 0; nRound < 400; ++nRound) {
        QPointer<QCalendarCtrl> calendar = new QCalendarCtrl(&host.window);
        // A child added to a window that is already shown stays hidden until it is shown itself.
        calendar->show();
        // Days stop at 28, so the date exists in every month. It is set before the connections are
        // made, so this change cannot delete the calendar.
        calendar->setSelectedDate(QDate(driver.between(1989, 2048), driver.between(1, 12), driver.between(1, 28)));
        const QString strSignal = QString::fromLatin1(kSignals[driver.between(0, 4)]);
        // Declared last of the three, so it goes first and cuts the connections before strSignal
        // and calendar, which the lambdas hold by reference, leave scope.
        QObject context;
        const auto deleteOn = [&](const char* name) {
            // name is copied because the parameter is gone once deleteOn() returns. All five
            // signals are connected, but only the one drawn for this round deletes.
            return [&, name] {
                if (strSignal == QLatin1String(name) && calendar)
                    delete calendar.data();
            };
        };
        connect(calendar, &QCalendarCtrl::sgnMonthChanged, &context, deleteOn("sgnMonthChanged"));
        connect(calendar, &QCalendarCtrl::currentPageChanged, &context, deleteOn("currentPageChanged"));
        connect(calendar, &QCalendarCtrl::selectionChanged, &context, deleteOn("selectionChanged"));
        connect(calendar, &QCalendarCtrl::sgnWidgetShow, &context, deleteOn("sgnWidgetShow"));
        connect(calendar, &QCalendarCtrl::activated, &context, deleteOn("activated"));

        for (int nStep = 0; nStep < 60 && calendar; ++nStep) {
            // Fetched again at each step, as the last click or key may have replaced or removed
            // children.
            const auto children = calendar->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
            QWidget* target = children.at(driver.between(0, children.size() - 1));
            if (!target->isVisible())
                continue;
            QTableView* table = qobject_cast<QTableView*>(target);
            if (table && driver.boolean()) {
                table->setFocus(Qt::TabFocusReason);
                driver.note(QStringLiteral("round %1 (%2): key on a table").arg(nRound).arg(strSignal));
                // A press only: a receiver may have deleted the table by the release.
                QTest::keyPress(table, Qt::Key(kKeys[driver.between(0, 9)]));
            } else {
                // Item views take their mouse input on the viewport, so a click sent to the table
                // itself would not reach a cell.
                QWidget* pClicked = table ? table->viewport() : target;
                // For a child of zero width the range is 0 to -1, and between() then gives 0.
                const QPoint pt(driver.between(0, pClicked->width() - 1), driver.between(0, pClicked->height() - 1));
                driver.note(QStringLiteral("round %1 (%2): click on %3 at %4,%5")
                                .arg(nRound).arg(strSignal).arg(QString::fromLatin1(target->metaObject()->className()))
                                .arg(pt.x()).arg(pt.y()));
                QTest::mouseClick(pClicked, Qt::LeftButton, Qt::NoModifier, pt);
            }
        }
        if (!calendar)
            ++nDeleted;
        // Does nothing when a signal has already deleted the calendar; otherwise it frees it, so
        // the host never holds two at once.
        delete calendar.data();
    }
    // More than half of the 400 rounds must end in a deletion, or the test would have shown
    // little.
    QVERIFY2(nDeleted > 200, qPrintable(QStringLiteral("only %1 calendars deleted from a signal; last: %2")
                                            .arg(nDeleted).arg(driver.recent())));
}

KWC_TEST_MAIN(tst_MonkeyCalendar)
#include "tst_monkey_calendar.moc"
