#include "PlaybackPage.h"

#include "MediaSupport.h"
#include "RecordingPlayer.h"
#include "SkinLocator.h"
#include "TimeText.h"
#include "TimelinePlayerLink.h"
#include "VideoSurface.h"

#include <buttonbar/QBtnMgr.h>
#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>
#include <skin/QSkinCombox.h>
#include <skin/QSliderEx.h>
#include <timeline/PlaybackTimeline.h>

#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace {

// Without Qt Multimedia the player classes are not built; the branches that
// use them are discarded at compile time.
#ifdef KWC_GALLERY_HAVE_MULTIMEDIA
constexpr bool kPlayerBuilt = true;
#else
constexpr bool kPlayerBuilt = false;
#endif

const QString kStandInChannel = QStringLiteral("Channel 01 - Front entrance");
const int kBarHeight = 26;
// In seconds. showWindow() spells this out as 15 minutes in its message, so the two have to change
// together.
const qint64 kNarrowestSpan = 900;
// The macro only marks the text for translation; the constructor translates it with tr(). The
// context given here has to be the class name, or that lookup finds nothing.
const char* const kUsageText = QT_TRANSLATE_NOOP(
    "PlaybackPage", "Wheel over the timeline or press + and - to zoom. Double-click or drag the thumb to seek, "
                    "or Tab into the timeline and use the arrow keys (with Shift for bigger steps), "
                    "Page Up and Page Down (an hour), Home and End.");

QString skinFile(const char* name)
{
    return SkinLocator::file(QString::fromLatin1(name));
}

} // namespace

// Members are initialised in the order the class declares them, so m_video has to be declared
// before m_buttonBar, which takes it as its parent.
PlaybackPage::PlaybackPage(KWC::QNotifyDlg* notifier, const QString& recordingsDir, QWidget* parent)
    : QWidget(parent)
    , m_calendar(new KWC::QCalendarCtrl(this))
    , m_dayLabel(new QLabel(this))
    , m_video(new VideoSurface(this))
    , m_buttonBar(new KWC::QBtnMgr(m_video))
    , m_channelBox(new KWC::QSkinCombox(this))
    , m_volume(new KWC::QSliderEx(Qt::Horizontal, this))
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
    connect(m_calendar, &KWC::QCalendarCtrl::activated, this, &PlaybackPage::loadDay);

    m_buttonBar->setBackgroundColor(QColor(16, 18, 24));
    m_buttonBar->setStyleSheet(QStringLiteral("QLabel { color: #dfe4ec; }"));
    // The bar counts its buttons from the right: play stands rightmost.
    m_playerButtons = {makePlayerButton(QStringLiteral("buttonbar/play.png"), tr("Play")),
                       makePlayerButton(QStringLiteral("buttonbar/pause.png"), tr("Pause")),
                       makePlayerButton(QStringLiteral("buttonbar/snapshot.png"), tr("Snapshot")),
                       makePlayerButton(QStringLiteral("buttonbar/fullscreen.png"), tr("Full screen"))};
    // The speed buttons follow the four player buttons in the order of speeds(), so ×8 stands at
    // position 4 and ×1 at position 7. speedButton() and onPlayerButton() work out the speed from
    // that position.
    for (qreal speed : speeds())
        m_playerButtons.append(makeSpeedButton(speed));
    for (QPushButton* button : std::as_const(m_playerButtons))
        m_buttonBar->AddBtn(button);
    m_buttonBar->SetPlayerWnd(m_video);
    connect(m_buttonBar, &KWC::QBtnMgr::OnBtnClicked, this, &PlaybackPage::onPlayerButton);
    m_video->setFixedSize(760, 300);
    m_video->setBottomOverlay(m_buttonBar, kBarHeight);
    // Lays the buttons out now, so that the text is cut to the right width.
    m_buttonBar->setButtonSpacing(4);

    m_timeline = new KWC::PlaybackTimeline(this);
    m_timeline->setFixedSize(760, 60);
    m_timeline->setChannelButtonVisible(true);
    m_timeline->setTypeButtonVisible(true);
    // Nothing is loaded until a day is picked.
    m_timeline->setDate(QDate());
    connect(m_timeline, &KWC::PlaybackTimeline::visibleRangeChanged, this, &PlaybackPage::showWindow);

    m_channelBox->setFaceImage(skinFile("combo/face.png"));
    m_channelBox->setArrowImageStrip(skinFile("combo/arrow.png"));
    m_channelBox->setLeftSpace(8);
    m_channelBox->setTextColor(QColor(32, 40, 52));
    m_channelBox->setFixedSize(240, 24);
    m_channelBox->setToolTip(tr("Channel"));
    m_volume->setGrooveImage(skinFile("slider/groove.png"));
    m_volume->setHandleImage(skinFile("slider/handle_normal.png"));
    m_volume->setHandleHoverImage(skinFile("slider/handle_hover.png"));
    m_volume->setHandlePressedImage(skinFile("slider/handle_pressed.png"));
    m_volume->setHandleDisabledImage(skinFile("slider/handle_disabled.png"));
    m_volume->setRange(0, 100);
    m_volume->setValue(100);
    m_volume->setFixedSize(160, 20);
    m_volume->setToolTip(tr("Volume"));

    m_dayLabel->setWordWrap(true);
    m_dayLabel->setText(tr("Pick a day: marked days have recordings."));
    m_windowLabel->setText(tr("Showing the whole day"));
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setText(tr(kUsageText));
    m_snapshot->setFixedSize(166, 66);
    m_snapshot->setFrameShape(QFrame::StyledPanel);
    m_snapshot->setAlignment(Qt::AlignCenter);
    m_snapshot->setText(tr("No snapshot"));

    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel(tr("Channel:"), this));
    controls->addWidget(m_channelBox);
    controls->addSpacing(16);
    controls->addWidget(new QLabel(tr("Volume:"), this));
    controls->addWidget(m_volume);
    controls->addStretch(1);

    auto* layout = new QGridLayout(this);
    layout->addWidget(m_calendar, 0, 0, Qt::AlignTop);
    layout->addWidget(m_video, 0, 1, 3, 1);
    layout->addWidget(m_dayLabel, 1, 0, Qt::AlignTop);
    layout->addWidget(m_snapshot, 2, 0, Qt::AlignBottom);
    layout->addWidget(m_timeline, 3, 1);
    layout->addLayout(controls, 4, 1);
    layout->addWidget(m_windowLabel, 5, 1);
    layout->addWidget(m_hintLabel, 6, 1);
    layout->setColumnStretch(2, 1);
    layout->setRowStretch(7, 1);

    connect(m_playTimer, &QTimer::timeout, this, &PlaybackPage::advancePlayback);
    // Needs the speed buttons, as setRate() uses each of them unchecked. It also comes before
    // setUpPlayer(), which passes the stored rate on to the new player.
    setRate(1.0);

    // An empty folder name is not scanned. The result is only tested here; the player is given the
    // folder and has an index of its own.
    const bool hasFiles = !recordingsDir.isEmpty() && !RecordingIndex::scan(recordingsDir).isEmpty();
    if (MediaSupport::isAvailable() && hasFiles)
        setUpPlayer(recordingsDir);
    else
        setUpStandIn(recordingsDir);
    refreshCaption();
}

PlaybackPage::~PlaybackPage() = default;

// m_player is assigned only in setUpPlayer(), which the constructor calls, so the mode stays the
// same afterwards.
bool PlaybackPage::playsRecordings() const
{
    return m_player != nullptr;
}

RecordingPlayer* PlaybackPage::player() const
{
    return m_player;
}

const RecordingLibrary& PlaybackPage::library() const
{
    return m_library;
}

// Sorted from the earliest day on: GalleryTour takes the first entry as the day to play. With a
// player these are the days of its current channel, otherwise those of the library up to today.
QVector<QDate> PlaybackPage::recordedDays() const
{
    if constexpr (kPlayerBuilt) {
        if (m_player)
            return m_player->index().days(m_player->channel());
    }
    const QSet<QDate> days = m_library.recordedDays(m_calendar->minimumDate(), QDate::currentDate());
    // A QSet has no defined order, hence the copy and the sort.
    QVector<QDate> sorted(days.begin(), days.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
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

VideoSurface* PlaybackPage::video() const
{
    return m_video;
}

KWC::QSkinCombox* PlaybackPage::channelBox() const
{
    return m_channelBox;
}

KWC::QSliderEx* PlaybackPage::volumeSlider() const
{
    return m_volume;
}

QLabel* PlaybackPage::windowLabel() const
{
    return m_windowLabel;
}

bool PlaybackPage::isPlaying() const
{
    if constexpr (kPlayerBuilt) {
        if (m_player)
            return m_player->isPlaying();
    }
    return m_playing;
}

qreal PlaybackPage::rate() const
{
    return m_rate;
}

QPushButton* PlaybackPage::playerButton(PlayerButton button) const
{
    // value() returns a null pointer for a position outside the list.
    return m_playerButtons.value(button);
}

// Finds only the exact values of speeds(): 2.0 is at index 2 and gives the third speed button,
// while 3.0 gives a null pointer.
QPushButton* PlaybackPage::speedButton(qreal rate) const
{
    const int index = speeds().indexOf(rate);
    return index < 0 ? nullptr : m_playerButtons.value(FirstSpeedButton + index);
}

void PlaybackPage::focusTimelineFromKeyboard()
{
    // The Tab reason makes this count as focus from the keyboard, as if the user had tabbed in.
    m_timeline->setFocus(Qt::TabFocusReason);
}

// Has to stay in falling order: setRate() takes the first entry as the upper limit and the last as
// the lower. The order is also that of the speed buttons.
QVector<qreal> PlaybackPage::speeds()
{
    return {8.0, 4.0, 2.0, 1.0, 0.5};
}

void PlaybackPage::advancePlayback()
{
    const QDateTime now = m_timeline->playTime();
    if (m_player || !m_playing || !now.isValid())
        return;
    const QDateTime next = now.addSecs(1);
    // From 23:59:59 the next second belongs to another day, so playback stops and the play time
    // stays at 23:59:59.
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

// Keeps the rate between 0.5 and 8 and passes it to the marks, the timer and the player. The timer
// ticks every 125 ms at ×8 and every 2000 ms at ×0.5.
void PlaybackPage::setRate(qreal rate)
{
    m_rate = qBound(speeds().last(), rate, speeds().first());
    // Sets every mark anew, so at most one button is checked; a rate between the steps, such as 3,
    // leaves none checked.
    for (qreal speed : speeds())
        speedButton(speed)->setChecked(qFuzzyCompare(speed, m_rate));
    // The stand-in steps one second of the day per tick.
    m_playTimer->setInterval(int(1000 / m_rate));
    if constexpr (kPlayerBuilt) {
        if (m_player)
            m_player->setRate(m_rate);
    }
}

void PlaybackPage::showWindow(const QDateTime& start, const QDateTime& end)
{
    const qint64 span = TimeText::wallSeconds(start, end);
    // 86400 seconds are a full day.
    if (span >= 86400)
        m_windowLabel->setText(tr("Showing the whole day"));
    else
        m_windowLabel->setText(tr("Showing %1 to %2 (%3)")
                                   .arg(TimeText::clock(start), TimeText::clock(end), TimeText::span(span)));
    // Announced only on the way in: going from 1800 to 900 seconds notifies, while a further
    // report of 900 stays silent because m_lastSpan is then no longer above the limit.
    if (span <= kNarrowestSpan && m_lastSpan > kNarrowestSpan)
        notify(tr("Zoomed in to the narrowest view: 15 minutes"));
    m_lastSpan = span;
}

// Every seek plays from where it lands. The player has moved already (the
// link heard the timeline first); in a gap it plays nothing and the popup
// offers the next recording.
void PlaybackPage::playFrom(const QDateTime& time, KWC::SeekReason)
{
    if constexpr (kPlayerBuilt) {
        // An empty file name means the seek ended in a gap, so only the caption is brought up to
        // date.
        if (m_player && m_player->currentFile().isEmpty()) {
            refreshCaption();
            return;
        }
    }
    if (!m_player)
        m_timeline->setPlayTime(time);
    setPlaying(true);
    notify(tr("Playing from %1").arg(TimeText::clock(time)));
    refreshCaption();
}

// The index is the button's position in m_playerButtons, which is the order in which the
// constructor added them to the bar.
void PlaybackPage::onPlayerButton(int index)
{
    switch (index) {
    case PlayButton:
        play();
        break;
    case PauseButton:
        setPlaying(false);
        break;
    case SnapshotButton:
        // grab() also draws child widgets, so the button bar can appear in the picture. It has to
        // fit 162 x 62, the label less 4 pixels each way; a 760 x 300 picture becomes 157 x 62
        // with its proportions kept.
        m_snapshot->setPixmap(m_video->grab().scaled(m_snapshot->size() - QSize(4, 4),
                                                     Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
        notify(tr("Snapshot taken at %1").arg(TimeText::clock(playTime())));
        break;
    case FullScreenButton:
        // Switches the whole top-level window, not just the video.
        if (QWidget* top = window())
            top->isFullScreen() ? top->showNormal() : top->showFullScreen();
        break;
    default:
        // The position after FirstSpeedButton selects the speed: one further on is ×4. An index
        // past the last speed falls back to the current rate. Clicking the speed in force also
        // passes through here, which restores the mark the click has toggled off.
        setRate(speeds().value(index - FirstSpeedButton, m_rate));
        break;
    }
    refreshCaption();
}

void PlaybackPage::setUpPlayer(const QString& recordingsDir)
{
    if constexpr (kPlayerBuilt) {
        m_player = new RecordingPlayer(this);
        m_player->setFolder(QDir(recordingsDir).absolutePath());
        m_player->setRate(m_rate);
        m_link = new TimelinePlayerLink(m_timeline, m_player, m_notifier, this);
        // After the link's own: the player has moved when the page hears of a seek.
        connect(m_timeline, &KWC::PlaybackTimeline::seekRequested, this, &PlaybackPage::playFrom);
        connect(m_player, &RecordingPlayer::frameChanged, m_video, &VideoSurface::setFrame);
        connect(m_player, &RecordingPlayer::playTimeChanged, this, &PlaybackPage::refreshCaption);
        connect(m_player, &RecordingPlayer::playingChanged, this, &PlaybackPage::refreshCaption);
        connect(m_player, &RecordingPlayer::endOfDayReached, this,
                [this] { notify(tr("End of the day's recordings")); });
        connect(m_player, &RecordingPlayer::errorOccurred, this, [this](const QString& message) {
            m_video->setMessage(message);
            notify(message);
        });
        connect(m_volume, &QSlider::valueChanged, m_player, &RecordingPlayer::setVolume);
        // The box is filled before its signal is connected, so adding the channels does not call
        // showChannel(); the call at the end shows the first channel once.
        m_channelBox->addItems(m_player->index().channels());
        connect(m_channelBox, &QComboBox::currentTextChanged, this, &PlaybackPage::showChannel);
        showChannel(m_channelBox->currentText());
    }
}

void PlaybackPage::setUpStandIn(const QString& recordingsDir)
{
    // An empty reason means that playback itself would work, so the missing recordings are to
    // blame and the message says which case it is.
    QString reason = MediaSupport::unavailableReason();
    if (reason.isEmpty())
        reason = recordingsDir.isEmpty()
            ? tr("No video: there are no recordings to play (the sample recordings need ffmpeg).")
            : tr("No video: %1 holds no recordings.").arg(QDir::toNativeSeparators(recordingsDir));
    m_video->setMessage(reason);
    // No TimelinePlayerLink exists in this mode, so the page answers seeks alone.
    connect(m_timeline, &KWC::PlaybackTimeline::seekRequested, this, &PlaybackPage::playFrom);
    m_channelBox->addItem(kStandInChannel);
    // The stand-in has no sound.
    m_volume->setEnabled(false);
    m_timeline->setChannelText(QStringLiteral("Channel 01"));
    // Every recorded day at once: each month shows its own marks.
    m_calendar->setMarkedDates(m_library.recordedDays(m_calendar->minimumDate(), QDate::currentDate()));
}

void PlaybackPage::showChannel(const QString& channel)
{
    if constexpr (kPlayerBuilt) {
        // The channel has to be set first, because recordedDays() reads the days of the player's
        // current channel. The marks and the timeline's recordings are then renewed for that
        // channel.
        m_player->setChannel(channel);
        m_timeline->setChannelText(channel);
        const QVector<QDate> days = recordedDays();
        m_calendar->setMarkedDates(QSet<QDate>(days.begin(), days.end()));
        m_link->refreshRecordings();
        refreshCaption();
    }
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

QPushButton* PlaybackPage::makeSpeedButton(qreal rate)
{
    auto* button = new QPushButton(tr("×%1").arg(QLocale().toString(rate)));
    button->setFlat(true);
    // Marks the speed in force; setRate() sets the mark, whatever a click toggled.
    button->setCheckable(true);
    // Qt does not let the checked button of an exclusive group be unchecked, but setRate() has to
    // be able to clear any mark.
    button->setAutoExclusive(false);
    button->setToolTip(tr("Play at %1 times the recorded speed").arg(QLocale().toString(rate)));
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, QColor(223, 228, 236));
    palette.setColor(QPalette::Button, QColor(58, 66, 84));
    button->setPalette(palette);
    button->setFixedSize(40, kBarHeight);
    return button;
}

// Playback stops before the day changes, and the play time is cleared afterwards, so a new day
// opens paused with no position until the user seeks or presses Play.
void PlaybackPage::loadDay(const QDate& date)
{
    setPlaying(false);
    // Counts as a full day again, so zooming in to the narrowest view is announced anew for this
    // day.
    m_lastSpan = 86400;
    m_timeline->setDate(date);
    if constexpr (kPlayerBuilt) {
        if (m_player)
            m_player->stop();
    }
    if (!m_player) {
        m_timeline->setRecordings(m_library.recordings(date));
        m_timeline->setTags(m_library.tags(date));
    }
    m_timeline->setPlayTime(QDateTime());
    m_timeline->showWholeDay();
    m_video->setFrame(QImage());
    // Read back from the timeline, so the count is taken the same way in both modes.
    const int count = m_timeline->recordings().size();
    const QString day = QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"));
    m_dayLabel->setText(count > 0 ? tr("%1: %n recorded section(s).", nullptr, count).arg(day)
                                  : tr("%1: nothing recorded.").arg(day));
    refreshCaption();
}

// Without a play time, from the day's first recording.
void PlaybackPage::play()
{
    if constexpr (kPlayerBuilt) {
        if (m_player) {
            const QVector<RecordingFile> files = m_player->index().recordings(m_player->channel(), m_timeline->date());
            // A recording can begin on the evening before: one that starts at 23:50 is entered at
            // 00:00 of the day shown, not at its own start.
            if (!m_player->playTime().isValid() && !files.isEmpty())
                m_player->seek(std::max(files.first().start, QDateTime(m_timeline->date(), QTime(0, 0))));
            m_player->play();
            return;
        }
    }
    if (!m_timeline->playTime().isValid())
        m_timeline->setPlayTime(QDateTime(m_timeline->date(), QTime(0, 0)));
    setPlaying(true);
}

void PlaybackPage::setPlaying(bool playing)
{
    if constexpr (kPlayerBuilt) {
        if (m_player) {
            playing ? m_player->play() : m_player->pause();
            return;
        }
    }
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

// Called after each change of day, channel, state or play time made here, and by the player's
// signals. Without a day the time is empty and the bar shows the channel name alone.
void PlaybackPage::refreshCaption()
{
    const QDate day = m_timeline->date();
    const QString time = day.isValid() ? QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd"))
            + QLatin1Char(' ') + TimeText::clock(playTime())
                                       : QString();
    m_video->setCaption(channelName(), time);
    const QString state = isPlaying() ? tr("Playing") : tr("Paused");
    // One arg() call with all three texts replaces them in a single pass, so a "%1" inside a
    // channel name would be left as it is.
    m_buttonBar->setText(day.isValid() ? QStringLiteral("%1  |  %2  |  %3").arg(state, channelName(), time)
                                       : channelName());
}

QString PlaybackPage::channelName() const
{
    return m_channelBox->currentText();
}

QDateTime PlaybackPage::playTime() const
{
    if constexpr (kPlayerBuilt) {
        if (m_player)
            return m_player->playTime();
    }
    return m_timeline->playTime();
}
