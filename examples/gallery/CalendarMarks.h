// What both calendar pages do with the record calendar: mark the days of a
// month that have recordings, and read the day the user picked.
#pragma once

#include <QDate>

class RecordingLibrary;

namespace KWC {
class QCalendarCtrl;
}

namespace CalendarMarks {

// Clears the marks, then marks every recorded day of the month; returns how
// many were marked.
int markMonth(KWC::QCalendarCtrl* calendar, const RecordingLibrary& library, int year, int month);
// The picked day, or an invalid date when no day cell is selected.
QDate pickedDay(KWC::QCalendarCtrl* calendar);

} // namespace CalendarMarks
