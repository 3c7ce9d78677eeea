/*
 * Carries seeks from the timeline to the player and play times back, and feeds the timeline the
 * recordings of its date. A change of date fetches the recordings again; a change of visible range
 * or a resize works out anew how many seconds a column covers and passes that to the player as its
 * report interval. Changes of folder or channel are not listened for, so the host calls
 * refreshRecordings() after them.
 */
#include "TimelinePlayerLink.h"

#include "RecordingPlayer.h"

#include <notify/QNotifyDlg.h>
#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QEvent>
#include <QLocale>

TimelinePlayerLink::TimelinePlayerLink(KWC::PlaybackTimeline* timeline, RecordingPlayer* player,
                                       KWC::QNotifyDlg* popup, QObject* parent)
    : QObject(parent)
    , m_timeline(timeline)
    , m_player(player)
    , m_popup(popup)
{
    connect(timeline, &KWC::PlaybackTimeline::seekRequested, player,
            [player](const QDateTime& time, KWC::SeekReason) { player->seek(time); });
    connect(player, &RecordingPlayer::playTimeChanged, timeline, [this](const QDateTime& time) {
        if (!m_timeline)
            return;
        // Playback past midnight belongs to the next day's page.
        if (time.isValid() && time.date() != m_timeline->date() && m_player->isPlaying())
            m_timeline->setDate(time.date());
        m_timeline->setPlayTime(time);
    });
    connect(player, &RecordingPlayer::gapEntered, this, &TimelinePlayerLink::tellGap);
    connect(timeline, &KWC::PlaybackTimeline::dateChanged, this, &TimelinePlayerLink::refreshRecordings);
    connect(timeline, &KWC::PlaybackTimeline::visibleRangeChanged, this, &TimelinePlayerLink::updateGranularity);
    // The width that counts is the drawer's, not the timeline's, so its resize events are the ones
    // watched.
    timeline->drawer()->installEventFilter(this);
    // The connections only catch later changes, so the first fill and the first interval are set
    // here.
    refreshRecordings();
    updateGranularity();
}

int TimelinePlayerLink::columnSeconds() const
{
    if (!m_timeline)
        return 1;
    const int columns = qMax(1, m_timeline->drawer()->width());
    // Six hours over 610 columns is 21600 / 610, or 35 seconds. Zoomed in to fewer seconds than
    // columns the division gives 0, which is raised to 1.
    const qint64 seconds = m_timeline->visibleStart().secsTo(m_timeline->visibleEnd());
    // Rounded down: reporting a little more often than once per column keeps
    // the thumb within its column.
    return int(qMax<qint64>(1, seconds / columns));
}

void TimelinePlayerLink::refreshRecordings()
{
    if (!m_timeline || !m_player)
        return;
    QVector<KWC::Recording> shown;
    const QVector<RecordingFile> files = m_player->index().recordings(m_player->channel(), m_timeline->date());
    // Files that cross midnight are handed over with their full start and end, not cut to the day.
    for (const RecordingFile& file : files)
        shown.append({file.start, file.end, 0});
    m_timeline->setRecordings(shown);
}

bool TimelinePlayerLink::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        updateGranularity();
    // The event is only observed; the base class lets it go on to the drawer.
    return QObject::eventFilter(watched, event);
}

void TimelinePlayerLink::updateGranularity()
{
    if (m_player)
        m_player->setGranularity(columnSeconds());
}

void TimelinePlayerLink::tellGap(const QDateTime& time, const QDateTime& nextStart)
{
    if (!m_popup)
        return;
    const QLocale locale;
    const QString at = locale.toString(time.time(), QLocale::ShortFormat);
    // Pressing Play works as the text says because the player noted this same next recording
    // before it signalled the gap.
    const QString text = nextStart.isValid()
        ? tr("No recording at %1. The next one starts at %2: press Play to watch it.")
              .arg(at, locale.toString(nextStart.time(), QLocale::ShortFormat))
        : tr("No recording at %1, nor later that day.").arg(at);
    m_popup->showMessage(text);
}
