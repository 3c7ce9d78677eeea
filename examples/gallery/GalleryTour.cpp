#include "GalleryTour.h"

#include "CalendarPage.h"
#include "GalleryWindow.h"
#include "PlaybackPage.h"
#include "SkinPage.h"
#include "TablesPage.h"
#include "TimelinePage.h"
#include "VideoSurface.h"
#include "WidgetsPage.h"

#include <buttonbar/QBtnMgr.h>
#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>
#include <table/QCheckBoxHeader.h>
#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressDrawer.h>
#include <widgets/QBmpDialog.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>

namespace {

const QDate kPreferredDay(2026, 12, 15);

void click(QWidget* widget, const QPoint& pos)
{
    const QPoint global = widget->mapToGlobal(pos);
    QMouseEvent press(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

void pressKey(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(widget, &release);
}

// Where a time of the shown day lies in the recordings' band, in the
// coordinates of the timeline's drawing widget, which takes its mouse input.
QPoint timelinePoint(KWC::PlaybackTimeline* timeline, const QTime& time)
{
    QPoint pt(0, 0);
    timeline->drawer()->GetTagPos(time.msecsSinceStartOfDay() / 1000, pt);
    return QPoint(pt.x(), pt.y() + 10);
}

} // namespace

GalleryTour::GalleryTour(GalleryWindow* window)
    : m_window(window)
{
    const RecordingLibrary& library = window->playbackPage()->library();
    m_day = kPreferredDay;
    for (QDate candidate = kPreferredDay; candidate > kPreferredDay.addDays(-60);
         candidate = candidate.addDays(-1)) {
        if (library.hasRecordings(candidate)) {
            m_day = candidate;
            break;
        }
    }
    const QVector<QDate> played = window->playbackPage()->recordedDays();
    m_playbackDay = window->playbackPage()->playsRecordings() && !played.isEmpty() ? played.first() : m_day;
}

QDate GalleryTour::day() const
{
    return m_day;
}

QDate GalleryTour::playbackDay() const
{
    return m_playbackDay;
}

QDateTime GalleryTour::seekTime() const
{
    return m_seekTime;
}

QDateTime GalleryTour::keyedTime() const
{
    return m_keyedTime;
}

void GalleryTour::settle(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QTableView* GalleryTour::dayTable(KWC::QCalendarCtrl* calendar)
{
    for (QTableView* table : calendar->findChildren<QTableView*>()) {
        if (table->model()->rowCount() == 6 && table->model()->columnCount() == 7)
            return table;
    }
    return nullptr;
}

bool GalleryTour::clickDay(KWC::QCalendarCtrl* calendar, int day)
{
    QTableView* table = dayTable(calendar);
    if (!table)
        return false;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QModelIndex index = table->model()->index(row, column);
            if (index.data().toString() == QString::number(day)) {
                click(table->viewport(), table->visualRect(index).center());
                return true;
            }
        }
    }
    return false;
}

void GalleryTour::run()
{
    m_window->show();
    m_window->tabs()->setCurrentWidget(m_window->playbackPage());
    settle(50);
    playDay();

    m_window->timelinePage()->showDay(m_day);

    KWC::QCalendarCtrl* calendar = m_window->calendarPage()->calendar();
    calendar->setSelectedDate(m_day);
    clickDay(calendar, m_day.day());

    m_window->tabs()->setCurrentWidget(m_window->tablesPage());
    settle(20);
    checkAllRows();

    QBmpDialog* dialog = m_window->widgetsPage()->openDialog();
    dialog->move(m_window->pos() + QPoint(300, 160));

    // Long enough for the popup to have risen completely.
    settle(1700);
}

void GalleryTour::playDay()
{
    PlaybackPage* page = m_window->playbackPage();
    KWC::QCalendarCtrl* calendar = page->calendar();
    calendar->setSelectedDate(m_playbackDay);
    clickDay(calendar, m_playbackDay.day());

    // Real recordings are a few minutes long: the tour seeks into the day's first.
    const QVector<KWC::Recording> recordings = page->timeline()->recordings();
    const bool real = page->playsRecordings() && !recordings.isEmpty();
    const QTime zoomTime = real ? recordings.first().start.time() : QTime(10, 30);
    const QTime seekTime = real ? recordings.first().start.time().addSecs(20) : QTime(11, 0);

    KWC::PlaybackTimeline* timeline = page->timeline();
    QWidget* surface = timeline->drawer();
    const QPoint zoomPoint = timelinePoint(timeline, zoomTime);
    // Seventy-two notches at once: from the whole day down to six hours.
    QWheelEvent wheel(zoomPoint, surface->mapToGlobal(zoomPoint), QPoint(), QPoint(0, 72 * 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(surface, &wheel);

    const QPoint seekPoint = timelinePoint(timeline, seekTime);
    QMouseEvent doubleClick(QEvent::MouseButtonDblClick, seekPoint, surface->mapToGlobal(seekPoint),
                            Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &doubleClick);
    m_seekTime = timeline->playTime();
    moveByKeys();

    if (real) {
        waitForFrame();
        settle(500);
    } else {
        for (int second = 0; second < 5; ++second)
            page->advancePlayback();
    }
    page->playerButton(PlaybackPage::PauseButton)->click();
}

// Bounded: a backend that shows nothing leaves the stand-in in the pictures.
void GalleryTour::waitForFrame()
{
    PlaybackPage* page = m_window->playbackPage();
    for (int waited = 0; waited < 5000 && page->video()->frame().isNull(); waited += 20)
        settle(20);
}

// As an operator at a control-room desk: Tab into the timeline, three
// columns on with the arrow key, then an hour on with Page Up (not with
// real recordings, which an hour on would be a gap).
void GalleryTour::moveByKeys()
{
    PlaybackPage* page = m_window->playbackPage();
    page->focusTimelineFromKeyboard();
    // The timeline passes its focus on to the part inside that takes the keys.
    QWidget* focused = page->timeline()->focusProxy() ? page->timeline()->focusProxy() : page->timeline();
    for (int step = 0; step < 3; ++step)
        pressKey(focused, Qt::Key_Right);
    if (!page->playsRecordings())
        pressKey(focused, Qt::Key_PageUp);
    m_keyedTime = page->timeline()->playTime();
}

void GalleryTour::checkAllRows()
{
    KWC::QCheckBoxHeader* header = m_window->tablesPage()->header();
    const QPoint centre(header->sectionViewportPosition(0) + header->sectionSize(0) / 2,
                        header->height() / 2);
    click(header->viewport(), centre);
}

QStringList GalleryTour::saveScreenshots(const QString& dir)
{
    QStringList written;
    if (!QDir().mkpath(dir))
        return written;
    const QDir out(dir);
    const QStringList names = GalleryWindow::pageNames();
    QTabWidget* tabs = m_window->tabs();
    for (int i = 0; i < tabs->count() && i < names.size(); ++i) {
        tabs->setCurrentIndex(i);
        // The playback page is shown as the tour left it: the timeline in
        // keyboard focus, framed.
        if (tabs->currentWidget() == m_window->playbackPage()) {
            // The popup and the dialog took the activation; focus shows only
            // in the active window.
            m_window->activateWindow();
            settle(20);
            m_window->playbackPage()->focusTimelineFromKeyboard();
        }
        settle(30);
        const QString file = out.filePath(QStringLiteral("%1-%2.png").arg(i + 1, 2, 10, QLatin1Char('0')).arg(names[i]));
        if (m_window->grab().save(file))
            written << file;
    }
    const QString popup = out.filePath(QStringLiteral("popup.png"));
    if (m_window->notifier()->grab().save(popup))
        written << popup;
    if (QBmpDialog* dialog = m_window->widgetsPage()->dialog()) {
        const QString file = out.filePath(QStringLiteral("frameless-dialog.png"));
        if (dialog->grab().save(file))
            written << file;
    }
    return written;
}
