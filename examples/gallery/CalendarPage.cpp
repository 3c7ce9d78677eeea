#include "CalendarPage.h"

#include "CalendarMarks.h"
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
    const QByteArray skin = SkinLocator::file(QStringLiteral("calendar")).toUtf8();
    m_calendar->SetSkinPath(skin.constData());
    connect(m_calendar, &KWC::QCalendarCtrl::sgnMonthChanged, this, &CalendarPage::markMonth);
    connect(m_calendar, &KWC::QCalendarCtrl::sgnWidgetShow, this, &CalendarPage::reportPick);
    const QDate today = QDate::currentDate();
    markMonth(today.year(), today.month());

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

void CalendarPage::markMonth(int year, int month)
{
    const int marked = CalendarMarks::markMonth(m_calendar, m_library, year, month);
    m_month->setText(tr("%1: %n day(s) with recordings.", nullptr, marked)
                         .arg(QLocale::c().toString(QDate(year, month, 1), QStringLiteral("MMMM yyyy"))));
}

void CalendarPage::reportPick()
{
    const QDate date = CalendarMarks::pickedDay(m_calendar);
    if (!date.isValid())
        return;
    m_picked->setText(tr("Picked %1 (%2).")
                          .arg(QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd")),
                               m_library.hasRecordings(date) ? tr("recorded") : tr("nothing recorded")));
}
