/*
 * Carries a library's recorded days over to a calendar one month at a time, and turns the
 * calendar's selection of year, month and day back into one date.
 */
#include "CalendarMarks.h"

#include "RecordingLibrary.h"

#include <calendar/QCalendarCtrl.h>

namespace CalendarMarks {

int markMonth(KWC::QCalendarCtrl* calendar, const RecordingLibrary& library, int year, int month)
{
    calendar->ClearHasRecord();
    int marked = 0;
    const int days = calendar->GetDaysOfMonth(year, month);
    for (int day = 1; day <= days; ++day) {
        if (library.hasRecordings(QDate(year, month, day))) {
            calendar->SetRecordDate(year, month, day, true);
            ++marked;
        }
    }
    return marked;
}

QDate pickedDay(KWC::QCalendarCtrl* calendar)
{
    int year = 0;
    int month = 0;
    int day = 0;
    // Any result but 0 means no day is selected, which callers see as an invalid date.
    if (calendar->GetSelDate(&year, &month, &day) != 0)
        return QDate();
    return QDate(year, month, day);
}

} // namespace CalendarMarks
