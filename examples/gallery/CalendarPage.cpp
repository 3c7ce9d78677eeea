/*
 * Shows the record calendar beside a count for the shown month and a line on the last pick. The
 * calendar gets its marks from the recording library once, in the constructor. After that its page
 * changes lead to countMonth(), which counts those marks, and its clicks to reportPick(), which
 * asks the library itself.
 */
#include "CalendarPage.h"

#include "SkinLocator.h"

#include <calendar/QCalendarCtrl.h>

#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLocale>

CalendarPage::CalendarPage(QWidget* parent)
    : QWidget(parent)
    , m_calendar(new KWC::QCalendarCtrl(this))
    , m_picked(new QLabel(this))
    , m_month(new QLabel(this))
{
    m_calendar->setSkinPath(SkinLocator::file(QStringLiteral("calendar")));
    // Small enough that two digits leave the cell's record mark in view.
    QFont calendarFont = m_calendar->font();
    calendarFont.setPixelSize(11);
    m_calendar->setFont(calendarFont);
    // Every recorded day at once: each month shows its own marks.
    m_calendar->setMarkedDates(m_library.recordedDays(m_calendar->minimumDate(), QDate::currentDate()));
    connect(m_calendar, &KWC::QCalendarCtrl::currentPageChanged, this, &CalendarPage::countMonth);
    connect(m_calendar, &KWC::QCalendarCtrl::activated, this, &CalendarPage::reportPick);
    // The signal reports later changes only, so the first month is counted by hand, after the
    // marks are set.
    countMonth(m_calendar->yearShown(), m_calendar->monthShown());

    m_picked->setText(tr("Click a day."));
    auto* layout = new QGridLayout(this);
    layout->addWidget(m_calendar, 0, 0, 3, 1, Qt::AlignTop);
    auto* help = new QLabel(tr("Days with recordings carry a mark. The arrows step a month "
                               "(January 1989 to December 2048); the month and the year open "
                               "their choosers."),
                            this);
    help->setWordWrap(true);
    layout->addWidget(help, 0, 1);
    layout->addWidget(m_month, 1, 1);
    layout->addWidget(m_picked, 2, 1);
    layout->setColumnStretch(1, 1);
    layout->setRowStretch(3, 1);
}

KWC::QCalendarCtrl* CalendarPage::calendar() const
{
    return m_calendar;
}

QLabel* CalendarPage::pickedLabel() const
{
    return m_picked;
}

QLabel* CalendarPage::monthLabel() const
{
    return m_month;
}

void CalendarPage::countMonth(int year, int month)
{
    const QDate first(year, month, 1);
    int marked = 0;
    // Stops at the first day of the next month: for February 2026 it tests 28 days and ends on 1
    // March. Each marked day adds 1, as true converts to 1.
    for (QDate day = first; day.month() == month; day = day.addDays(1))
        marked += m_calendar->isDateMarked(day);
    // tr() fills in %n and picks the plural form; %1 is left for arg().
    m_month->setText(tr("%1: %n day(s) with recordings.", nullptr, marked)
                         .arg(QLocale::c().toString(first, QStringLiteral("MMMM yyyy"))));
}

void CalendarPage::reportPick(const QDate& date)
{
    m_picked->setText(tr("Picked %1 (%2).")
                          .arg(QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd")),
                               m_library.hasRecordings(date) ? tr("recorded") : tr("nothing recorded")));
}
