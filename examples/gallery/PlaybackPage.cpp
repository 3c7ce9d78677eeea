#include "PlaybackPage.h"

#include "CalendarMarks.h"
#include "SkinLocator.h"
#include "TimelineView.h"
#include "TimeText.h"
#include "VideoSurface.h"

#include <buttonbar/QBtnMgr.h>
#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>

#include <QGridLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace {

const QString kChannel = QStringLiteral("Channel 01 - Front entrance");
const int kBarHeight = 26;
const int kNarrowestSpan = 900;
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
    const QByteArray calendarSkin = SkinLocator::file(QStringLiteral("calendar")).toUtf8();
    m_calendar->SetSkinPath(calendarSkin.constData());
    connect(m_calendar, &KWC::QCalendarCtrl::sgnMonthChanged, this, &PlaybackPage::markShownMonth);
    connect(m_calendar, &KWC::QCalendarCtrl::sgnWidgetShow, this, &PlaybackPage::loadPickedDay);
    // The calendar opened on today's month before we could listen.
    const QDate today = QDate::currentDate();
    markShownMonth(today.year(), today.month());

    m_buttonBar->SetBtnGroundColor(QColor(16, 18, 24));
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
    m_buttonBar->SetBtnSpace(4);

    TimelineView::Options options;
    options.width = 760;
    options.height = 60;
    options.titlePos = KWC::TITLE_BOTTOM;
    options.titleHeight = 18;
    options.channelButton = true;
    options.videoTypeButton = true;
    options.channelText = QStringLiteral("Channel 01");
    m_timeline = new TimelineView(options, this);
    m_timeline->setWheelListener(this);
    connect(m_timeline, &TimelineView::seeked, this, &PlaybackPage::onSeeked);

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

TimelineView* PlaybackPage::timeline() const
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
    m_timeline->drawer()->setFocus(Qt::TabFocusReason);
}

void PlaybackPage::DealWithWheelEvent(QPlayProgressDrawer* drawer)
{
    const int start = drawer->GetPlayProgressTimeStart();
    const int stop = drawer->GetPlayProgressTimeStop();
    const int offset = drawer->GetPlayProgressTimeOffset();
    m_windowLabel->setText(tr("Showing %1 to %2 (%3)")
                               .arg(TimeText::clock(unsigned(start + offset)),
                                    TimeText::clock(unsigned(stop + offset)),
                                    TimeText::span(stop - start)));
    const int span = stop - start;
    if (span <= kNarrowestSpan && m_lastSpan > kNarrowestSpan)
        notify(tr("Zoomed in to the narrowest view: 15 minutes"));
    m_lastSpan = span;
}

void PlaybackPage::advancePlayback()
{
    KWC::QPlayProgressDrawer* drawer = m_timeline->drawer();
    const unsigned int now = drawer->GetCurPlayTime();
    if (!m_playing || now >= 86399)
        return;
    const unsigned int next = now + 1;
    m_timeline->setPlayTime(next);
    const std::vector<unsigned int>& tags = m_timeline->bar()->GetTagTimeVec();
    if (std::find(tags.begin(), tags.end(), next) != tags.end())
        notify(tr("Tag reached at %1").arg(TimeText::clock(next)));
    refreshCaption();
}

void PlaybackPage::markShownMonth(int year, int month)
{
    CalendarMarks::markMonth(m_calendar, m_library, year, month);
}

void PlaybackPage::loadPickedDay()
{
    const QDate date = CalendarMarks::pickedDay(m_calendar);
    if (!date.isValid())
        return;
    m_playing = false;
    m_playTimer->stop();
    m_lastSpan = 86400;
    m_timeline->showDay(date, m_library);
    const int sections = m_library.sections(date).size();
    m_dayLabel->setText(sections > 0
                            ? tr("%1: %n recorded section(s).", nullptr, sections)
                                  .arg(QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd")))
                            : tr("%1: nothing recorded.")
                                  .arg(QLocale::c().toString(date, QStringLiteral("yyyy-MM-dd"))));
    m_windowLabel->setText(tr("Showing the whole day"));
    refreshCaption();
}

void PlaybackPage::onSeeked(unsigned int secondOfDay)
{
    m_playing = true;
    m_playTimer->start();
    notify(tr("Playing from %1").arg(TimeText::clock(secondOfDay)));
    refreshCaption();
}

void PlaybackPage::onPlayerButton(int index)
{
    switch (index) {
    case PlayButton:
        if (m_timeline->drawer()->GetCurPlayTime() >= 86400)
            m_timeline->setPlayTime(0);
        m_playing = true;
        m_playTimer->start();
        break;
    case PauseButton:
        m_playing = false;
        m_playTimer->stop();
        break;
    case SnapshotButton:
        m_snapshot->setPixmap(m_video->grab().scaled(m_snapshot->size() - QSize(4, 4),
                                                     Qt::KeepAspectRatio,
                                                     Qt::SmoothTransformation));
        notify(tr("Snapshot taken at %1").arg(TimeText::clock(m_timeline->drawer()->GetCurPlayTime())));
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

void PlaybackPage::notify(const QString& message)
{
    m_notifier->PushMsg(message);
    m_notifier->show();
}

void PlaybackPage::refreshCaption()
{
    const QDate day = m_timeline->shownDay();
    const unsigned int now = m_timeline->drawer()->GetCurPlayTime();
    const QString time = day.isValid()
        ? QLocale::c().toString(day, QStringLiteral("yyyy-MM-dd")) + QLatin1Char(' ')
              + (now < 86400 ? TimeText::clock(now) : QStringLiteral("--:--:--"))
        : QString();
    m_video->setCaption(kChannel, time);
    const QString state = m_playing ? tr("Playing") : tr("Paused");
    m_buttonBar->SetBtnDlgText(day.isValid() ? QStringLiteral("%1  |  %2  |  %3").arg(state, kChannel, time)
                                             : kChannel);
}
