// The gallery's scripted walk through its pages, driven by real input
// events: a day is picked on the calendar and loaded, the timeline is zoomed
// and seeked with the mouse, then focused with Tab and moved on from the
// keyboard, playback runs and pauses (on a real frame when the page plays
// recordings), the popup rises, the header's box
// checks every row and the frameless dialog opens. Then every page can be
// saved as a picture.
#pragma once

#include <QDate>
#include <QDateTime>
#include <QStringList>

class GalleryWindow;
class QTableView;
class QWidget;

namespace KWC {
class QCalendarCtrl;
}

class GalleryTour
{
public:
    explicit GalleryTour(GalleryWindow* window);

    // The day the tour shows on the timeline and calendar pages: 15 December
    // 2026, or the nearest earlier day with recordings.
    QDate day() const;
    // The day the playback page plays: day(), or with real recordings the
    // first day that has some.
    QDate playbackDay() const;
    // The play time the tour's double-click chose.
    QDateTime seekTime() const;
    // The play time the tour's keys then moved to, where playback starts.
    QDateTime keyedTime() const;

    void run();
    // Writes one PNG per page plus the popup and the dialog into dir and
    // returns the files written; empty when the folder cannot be written.
    QStringList saveScreenshots(const QString& dir);

    // Lets timers and posted events run for a while.
    static void settle(int milliseconds);
    // Clicks the cell of a day of the shown month; false when not shown.
    static bool clickDay(KWC::QCalendarCtrl* calendar, int day);
    // The calendar's 6 x 7 table of day cells.
    static QTableView* dayTable(KWC::QCalendarCtrl* calendar);

private:
    void playDay();
    void moveByKeys();
    void waitForFrame();
    void checkAllRows();

    GalleryWindow* m_window;
    QDate m_day;
    QDate m_playbackDay;
    QDateTime m_seekTime;
    QDateTime m_keyedTime;
};
