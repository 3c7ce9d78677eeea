// The page where the widgets work together as in the video client: the
// calendar picks a day with recordings, the timeline shows and seeks it, the
// button bar drives the player and notable events rise in the popup.
#pragma once

#include "RecordingLibrary.h"

#include <global/KwcNamespace.h>

#include <QDateTime>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class VideoSurface;

namespace KWC {
class PlaybackTimeline;
class QBtnMgr;
class QCalendarCtrl;
class QNotifyDlg;
} // namespace KWC

class PlaybackPage : public QWidget
{
    Q_OBJECT
public:
    enum PlayerButton { PlayButton = 0, PauseButton, SnapshotButton, FullScreenButton };

    // The popup is shared with other pages and outlives this one.
    explicit PlaybackPage(KWC::QNotifyDlg* notifier, QWidget* parent = nullptr);
    ~PlaybackPage() override;

    const RecordingLibrary& library() const;
    KWC::QCalendarCtrl* calendar() const;
    KWC::PlaybackTimeline* timeline() const;
    KWC::QBtnMgr* buttonBar() const;
    KWC::QNotifyDlg* notifier() const;
    QLabel* windowLabel() const;
    bool isPlaying() const;
    QPushButton* playerButton(PlayerButton button) const;
    // Gives the timeline focus as the Tab key does, so that it shows its
    // keyboard focus frame.
    void focusTimelineFromKeyboard();

public slots:
    // One second of playback; the play timer calls it.
    void advancePlayback();

private slots:
    void loadDay(const QDate& date);
    void showWindow(const QDateTime& start, const QDateTime& end);
    void playFrom(const QDateTime& time, KWC::SeekReason reason);
    void onPlayerButton(int index);

private:
    QPushButton* makePlayerButton(const QString& image, const QString& toolTip);
    void setPlaying(bool playing);
    void notify(const QString& message);
    void refreshCaption();

    RecordingLibrary m_library;
    KWC::QCalendarCtrl* m_calendar;
    QLabel* m_dayLabel;
    VideoSurface* m_video;
    KWC::QBtnMgr* m_buttonBar;
    KWC::PlaybackTimeline* m_timeline;
    QLabel* m_windowLabel;
    QLabel* m_hintLabel;
    QLabel* m_snapshot;
    KWC::QNotifyDlg* m_notifier;
    QTimer* m_playTimer;
    QVector<QPushButton*> m_playerButtons;
    bool m_playing = false;
    qint64 m_lastSpan = 86400;
};
