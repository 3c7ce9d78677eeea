// The record calendar on its own: marked days have recordings, the arrows,
// the month and the year choosers navigate, and a click reports the day.
#pragma once

#include "RecordingLibrary.h"

#include <QWidget>

class QLabel;

namespace KWC {
class QCalendarCtrl;
}

class CalendarPage : public QWidget
{
    Q_OBJECT
public:
    explicit CalendarPage(QWidget* parent = nullptr);

    KWC::QCalendarCtrl* calendar() const;
    QLabel* pickedLabel() const;
    // Says how many days of the month shown have recordings.
    QLabel* monthLabel() const;

private slots:
    void countMonth(int year, int month);
    void reportPick(const QDate& date);

private:
    RecordingLibrary m_library;
    KWC::QCalendarCtrl* m_calendar;
    QLabel* m_picked;
    QLabel* m_month;
};
