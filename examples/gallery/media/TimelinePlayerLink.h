// Ties a PlaybackTimeline to a RecordingPlayer, as a host's playback page
// does: the timeline shows the channel's recordings of its day, a seek from
// the timeline (double-click, drag, keys, screen reader) moves the player,
// the thumb follows the player once per column's time at most, and a seek
// into a gap is told on the popup with the next recording's start.
#pragma once

#include <QObject>
#include <QPointer>

class RecordingPlayer;

namespace KWC {
class PlaybackTimeline;
class QNotifyDlg;
} // namespace KWC

class TimelinePlayerLink : public QObject
{
    Q_OBJECT
public:
    // Neither is owned; @p popup may be null for no messages.
    TimelinePlayerLink(KWC::PlaybackTimeline* timeline, RecordingPlayer* player,
                       KWC::QNotifyDlg* popup, QObject* parent = nullptr);

    // Seconds of the day one column of the timeline's picture stands for, 1 at least.
    int columnSeconds() const;

public slots:
    // Shows the player's channel's recordings of the timeline's day again,
    // after a change of folder or channel.
    void refreshRecordings();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateGranularity();
    void tellGap(const QDateTime& time, const QDateTime& nextStart);

    QPointer<KWC::PlaybackTimeline> m_timeline;
    QPointer<RecordingPlayer> m_player;
    QPointer<KWC::QNotifyDlg> m_popup;
};
