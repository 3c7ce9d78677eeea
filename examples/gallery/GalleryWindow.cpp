/*
 * Builds the gallery's main window: it creates one popup and eight pages, hands the popup to the
 * playback and notifications pages, and shows the pages as tabs. The tab widget owns the pages
 * once they are added, while the popup has no parent and is deleted by the destructor. The
 * accessors return plain pointers that callers must not delete.
 */
#include "GalleryWindow.h"

#include "ButtonBarPage.h"
#include "CalendarPage.h"
#include "NotificationsPage.h"
#include "PlaybackPage.h"
#include "SkinPage.h"
#include "TablesPage.h"
#include "TimelinePage.h"
#include "WidgetsPage.h"

#include <notify/QNotifyDlg.h>

#include <QTabWidget>

// Members are initialised in the order the class declares them, so m_notifier has to stay declared
// ahead of the two pages that take it.
GalleryWindow::GalleryWindow(const QString& recordingsDir, QWidget* parent)
    : QMainWindow(parent)
    , m_notifier(new KWC::QNotifyDlg)
    , m_tabs(new QTabWidget(this))
    , m_playback(new PlaybackPage(m_notifier, recordingsDir))
    , m_timeline(new TimelinePage)
    , m_calendar(new CalendarPage)
    , m_notifications(new NotificationsPage(m_notifier))
    , m_skin(new SkinPage)
    , m_tables(new TablesPage)
    , m_buttonBar(new ButtonBarPage)
    , m_widgets(new WidgetsPage)
{
    setWindowTitle(tr("KWC gallery"));
    // A light card with a readable message: the popup fills with the
    // tool-tip colours, and its message is the QLabel named "label".
    QPalette palette = m_notifier->palette();
    palette.setColor(QPalette::ToolTipBase, QColor(250, 251, 253));
    palette.setColor(QPalette::ToolTipText, QColor(31, 41, 55));
    m_notifier->setPalette(palette);
    m_notifier->setStyleSheet(QStringLiteral("QLabel#label { font-size: 12pt; }"));
    // The order of these calls is the tab order, which pageNames() has to repeat.
    m_tabs->addTab(m_playback, tr("Playback"));
    m_tabs->addTab(m_timeline, tr("Timeline"));
    m_tabs->addTab(m_calendar, tr("Calendar"));
    m_tabs->addTab(m_notifications, tr("Notifications"));
    m_tabs->addTab(m_skin, tr("Skinned controls"));
    m_tabs->addTab(m_tables, tr("Tables"));
    m_tabs->addTab(m_buttonBar, tr("Button bar"));
    m_tabs->addTab(m_widgets, tr("Small widgets"));
    setCentralWidget(m_tabs);
    resize(980, 560);
}

// The base class would delete the tabs only after this body has run, when the popup is already
// gone.
GalleryWindow::~GalleryWindow()
{
    // The pages that use the popup go first.
    delete m_tabs;
    delete m_notifier;
}

// GalleryTour pairs these names with the tabs by index, so a new tab needs its name at the same
// position.
QStringList GalleryWindow::pageNames()
{
    return {QStringLiteral("playback"), QStringLiteral("timeline"), QStringLiteral("calendar"),
            QStringLiteral("notifications"), QStringLiteral("skinned-controls"),
            QStringLiteral("tables"), QStringLiteral("button-bar"), QStringLiteral("small-widgets")};
}

QTabWidget* GalleryWindow::tabs() const { return m_tabs; }
KWC::QNotifyDlg* GalleryWindow::notifier() const { return m_notifier; }
PlaybackPage* GalleryWindow::playbackPage() const { return m_playback; }
TimelinePage* GalleryWindow::timelinePage() const { return m_timeline; }
CalendarPage* GalleryWindow::calendarPage() const { return m_calendar; }
NotificationsPage* GalleryWindow::notificationsPage() const { return m_notifications; }
SkinPage* GalleryWindow::skinPage() const { return m_skin; }
TablesPage* GalleryWindow::tablesPage() const { return m_tables; }
ButtonBarPage* GalleryWindow::buttonBarPage() const { return m_buttonBar; }
WidgetsPage* GalleryWindow::widgetsPage() const { return m_widgets; }
