// The gallery's main window: one page per subsystem of the library and the
// playback page where they work together.
#pragma once

#include <QMainWindow>
#include <QVector>

class QTabWidget;
class ButtonBarPage;
class CalendarPage;
class NotificationsPage;
class PlaybackPage;
class SkinPage;
class TablesPage;
class TimelinePage;
class WidgetsPage;

namespace KWC {
class QNotifyDlg;
}

class GalleryWindow : public QMainWindow
{
    Q_OBJECT
public:
    // The playback page plays the recordings in @p recordingsDir when it can.
    explicit GalleryWindow(const QString& recordingsDir = QString(), QWidget* parent = nullptr);
    ~GalleryWindow() override;

    QTabWidget* tabs() const;
    KWC::QNotifyDlg* notifier() const;
    PlaybackPage* playbackPage() const;
    TimelinePage* timelinePage() const;
    CalendarPage* calendarPage() const;
    NotificationsPage* notificationsPage() const;
    SkinPage* skinPage() const;
    TablesPage* tablesPage() const;
    ButtonBarPage* buttonBarPage() const;
    WidgetsPage* widgetsPage() const;

    // A short file-name-friendly name of each tab, in tab order.
    static QStringList pageNames();

private:
    // The popup is a top-level window of its own, shared by two pages.
    KWC::QNotifyDlg* m_notifier;
    QTabWidget* m_tabs;
    PlaybackPage* m_playback;
    TimelinePage* m_timeline;
    CalendarPage* m_calendar;
    NotificationsPage* m_notifications;
    SkinPage* m_skin;
    TablesPage* m_tables;
    ButtonBarPage* m_buttonBar;
    WidgetsPage* m_widgets;
};
