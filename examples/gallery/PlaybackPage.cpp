#include "PlaybackPage.h"

#include "SkinLocator.h"
#include "TimeText.h"
#include "VideoSurface.h"

#include <buttonbar/QBtnMgr.h>
#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>
#include <timeline/PlaybackTimeline.h>

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kChannel = QStringLiteral("Channel 01 - Front entrance");
const int kBarHeight = 26;
const qint64 kNarrowestSpan = 900;
const char* const kUsageText = QT_TRANSLATE_NOOP(
    "PlaybackPage", "Wheel over the timeline or press + and - to zoom. Double-click or drag the thumb to seek, "
                    "or Tab into the timeline and use the arrow keys (with Shift for bigger steps), "
                    "Page Up and Page Down (an hour), Home and End.");

} // namespace

PlaybackPage::PlaybackPage(KWC::QNotifyDlg* notifier, QWidget* parent)
    : QWidget(parent)
    , m_calendar(new KWC::QCalendarCtrl(this))
    , m_dayLabel(new QLabel(this))
    , m_video(new VideoSurface(this))
    , m_buttonBar(new KWC::QBtnMgr(m_video))
    , m_windowLabel(new QLabel(this))
    , m_hintLabel(new QLabel(this))
    , m_snapshot(new QLabel(this))
    , m_notifier(notifier)
    , m_playTimer(new QTimer(this))
{
    m_calendar->setSkinPath(SkinLocator::file(QStringLiteral("calendar")));
    // Small enough that two digits leave the cell's record mark in view.
    QFont calendarFont = m_calendar->font();
    calendarFont.setPixelSize(11);
    m_calendar->setFont(calendarFont);
    // Every recorded day at once: each month shows its own marks.
    m_calendar->setMarkedDates(m_library.recordedDays(m_calendar->minimumDate(), QDate::currentDate()));
    connect(m_calendar, &KWC::QCalendarCtrl::activated, this, &PlaybackPage::loadDay);

    m_buttonBar->setBackgroundColor(QColor(16, 18, 24));
    m_buttonBar->setStyleSheet(QStringLiteral("QLabel { color: #dfe4ec; }"));
    // The bar counts its buttons from the right: play stands rightmost.
    m_playerButtons = {makePlayerButton(QStringLiteral("buttonbar/play.png"), tr("Play")),
                       makePlayerButton(QStringLiteral("buttonbar/pause.png"), tr("Pause")),
                       makePlayerButton(QStringLiteral("buttonbar/snapshot.png"), tr("Snapshot")),
                       makePlayerButton(QStringLiteral("buttonbar/fullscreen.png"), tr("Full screen"))};
    for (QPushButton* button : m_playerButtons)
        m_buttonBar->AddBtn(button);
    m_buttonBar->SetPlayerWnd(m_video);
    connect(m_buttonBar, &KWC::QBtnMgr::OnBtnClicked, this, &PlaybackPage::onPlayerButton);
    m_video->setFixedSize(760, 300);
    m_video->setBottomOverlay(m_buttonBar, kBarHeight);
    // Lays the buttons out now, so that the text is cut to the right width.
    m_buttonBar->setButtonSpacing(4);

    m_timeline = new KWC::PlaybackTimeline(this);
    m_timeline->setFixedSize(760, 60);
    m_timeline->setChannelText(QStringLiteral("Channel 01"));
    m_timeline->setChannelButtonVisible(true);
    m_timeline->setTypeButtonVisible(true);
    // Nothing is loaded until a day is picked.
    m_timeline->setDate(QDate());
    connect(m_timeline, &KWC::PlaybackTimeline::seekRequested, this, &PlaybackPage::playFrom);
    connect(m_timeline, &KWC::PlaybackTimeline::visibleRangeChanged, this, &PlaybackPage::showWindow);

    m_dayLabel->setWordWrap(true);
    m_dayLabel->setText(tr("Pick a day: marked days have recordings."));
    m_windowLabel->setText(tr("Showing the whole day"));
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setText(tr(kUsageText));
    m_snapshot->setFixedSize(166, 66);
    m_snapshot->setFrameShape(QFrame::StyledPanel);
    m_snapshot->setAlignment(Qt::AlignCenter);
    m_snapshot->setText(tr("No snapshot"));

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_calendar, 0, 0, Qt::AlignTop);
    layout->addWidget(m_video, 0, 1, 3, 1);
    layout->addWidget(m_dayLabel, 1, 0, Qt::AlignTop);
    layout->addWidget(m_snapshot, 2, 0, Qt::AlignBottom);
    layout->addWidget(m_timeline, 3, 1);
    layout->addWidget(m_windowLabel, 4, 1);
    layout->addWidget(m_hintLabel, 5, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(6, 1);

    m_playTimer->setInterval(1000);
    connect(m_playTimer, &QTimer::timeout, this, &PlaybackPage::advancePlayback);
    refreshCaption();
}

PlaybackPage::~PlaybackPage() = default;

const RecordingLibrary& PlaybackPage::library() const
{
    return m_library;
}

KWC::QCalendarCtrl* PlaybackPage::calendar() const
{
    return m_calendar;
}

KWC::PlaybackTimeline* PlaybackPage::timeline() const
{
    return m_timeline;
}

KWC::QBtnMgr* PlaybackPage::buttonBar() const
{
    return m_buttonBar;
}

KWC::QNotifyDlg* PlaybackPage::notifier() const
{
    return m_notifier;
}

QLabel* PlaybackPage::windowLabel() const
{
    return m_windowLabel;
}

bool PlaybackPage::isPlaying() const
{
    return m_playing;
}

QPushButton* PlaybackPage::playerButton(PlayerButton button) const
{
    return m_playerButtons.value(button);
}

void PlaybackPage::focusTimelineFromKeyboard()
{
    m_timeline->setFocus(Qt::TabFocusReason);
}

void PlaybackPage::advancePlayback()
{
    const QDateTime now = m_timeline->playTime();
    if (!m_playing || !now.isValid())
        return;
    const QDateTime next = now.addSecs(1);
    if (next.date() != m_timeline->date()) {
        // The day's recordings end at midnight.
        setPlaying(false);
        refreshCaption();
        return;
    }
    m_timeline->setPlayTime(next);
    if (m_timeline->tags().contains(next))
        notify(tr("Tag reached at %1").arg(TimeText::clock(next)));
    refreshCaption();
}

void PlaybackPage::showWindow(const QDateTime& start, const QDateTime& end)
{
    const qint64 span = TimeText::wallSeconds(start, end);
    if (span >= 86400)
        m_windowLabel->setText(tr("Showing the whole day"));
    else
        m_windowLabel->setText(tr("Showing %1 to %2 (%3)")
                                   .arg(TimeText::clock(start), TimeText::clock(end), TimeText::span(span)));
    if (span <= kNarrowestSpan && m_lastSpan > kNarrowestSpan)
        notify(tr("Zoomed in to the narrowest view: 15 minutes"));
    m_lastSpan = span;
}

// The recordings are ours to play, so every seek is taken.
void PlaybackPage::playFrom(const QDateTime& time, KWC::SeekReason)
{
    m_timeline->setPlayTime(time);
    setPlaying(true);
    notify(tr("Playing from %1").arg(TimeText::clock(time)));
    refreshCaption();
}

void PlaybackPage::onPlayerButton(int index)
{
    switch (index) {
    case PlayButton:
        if (!m_timeline->playTime().isValid())
            m_timeline->setPlayTime(QDateTime(m_timeline->date(), QTime(0, 0)));
        setPlaying(true);
        break;
    case PauseButton:
        setPlaying(false);
        break;
    case SnapshotButton:
        m_snapshot->setPixmap(m_video->grab().scaled(m_snapshot->size() - QSize(4, 4),
                                                     Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
        notify(tr("Snapshot taken at %1").arg(TimeText::clock(m_timeline->playTime())));
        break;
    case FullScreenButton:
        if (QWidget* top = window())
            top->isFullScreen() ? top->showNormal() : top->showFullScreen();
        break;
    }
    refreshCaption();
}

QPushButton* PlaybackPage::makePlayerButton(const QString& image, const QString& toolTip)
{
    auto* button = new QPushButton;
    button->setIcon(QIcon(SkinLocator::file(image)));
    button->setIconSize(QSize(20, 20));
    button->setFlat(true);
    button->setToolTip(toolTip);
    button->setFixedSize(30, kBarHeight);
    return button;
}

void PlaybackPage::loadDay(const QDate& date)
{
    setPlaying(false);
    m_lastSpan = 86400;
    m_timeline->setDate(date);
    m_timeline->setRecordings(m_library.recordings(date));
    m_timeline->setTags(m_library.tags(date));
    m_timeline->setPlayTime(QDateTime());
    m_timeline->showWholeDay();
    const int count = m_timeline->recordings().size();
    const QString day = QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
    m_dayLabel->setText(count > 0 ? tr("%1: %n recorded section(s).", nullptr, count).arg(day)
                                  : tr("%1: nothing recorded.").arg(day));
    refreshCaption();
}

void PlaybackPage::setPlaying(bool playing)
{
    m_playing = playing;
    if (playing)
        m_playTimer->start();
    else
        m_playTimer->stop();
}

void PlaybackPage::notify(const QString& message)
{
    m_notifier->showMessage(message);
}

void PlaybackPage::refreshCaption()
{
    const QDate day = m_timeline->date();
    const QString time = day.isValid() ? QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd"))
            + QLatin1Char(' ') + TimeText::clock(m_timeline->playTime())
                                       : QString();
    m_video->setCaption(kChannel, time);
    const QString state = m_playing ? tr("Playing") : tr("Paused");
    m_buttonBar->setText(day.isValid() ? QStringLiteral("%1  |  %2  |  %3").arg(state, kChannel, time)
                                             : kChannel);
}
