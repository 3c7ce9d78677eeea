// The page where the widgets work together as in the video client: the
// calendar picks a day with recordings, the timeline shows and seeks it, the
// button bar drives the player and notable events rise in the popup.
// Given a folder of recordings and a build with Qt Multimedia it plays them;
// otherwise a made-up recorder (RecordingLibrary) stands in and the video
// area says why there is no video.
#pragma once

#include "RecordingLibrary.h"

#include <global/KwcNamespace.h>

#include <QDateTime>
#include <QVector>
#include <QWidget>

class QLabel;
class QPushButton;
class QTimer;
class RecordingPlayer;
class TimelinePlayerLink;
class VideoSurface;

namespace KWC {
class PlaybackTimeline;
class QBtnMgr;
class QCalendarCtrl;
class QNotifyDlg;
class QSkinCombox;
class QSliderEx;
} // namespace KWC

class PlaybackPage : public QWidget
{
    Q_OBJECT
public:
    // In the bar's order; the speed buttons follow the four player buttons.
    enum PlayerButton {
        PlayButton = 0,
        PauseButton,
        SnapshotButton,
        FullScreenButton,
        FirstSpeedButton
    };

    // The popup is shared with other pages and outlives this one. The page
    // plays the recordings in @p recordingsDir when it can.
    explicit PlaybackPage(KWC::QNotifyDlg* notifier, const QString& recordingsDir = QString(),
                          QWidget* parent = nullptr);
    ~PlaybackPage() override;

    // Whether real recordings play; false with the stand-in.
    bool playsRecordings() const;
    // Null unless real recordings play.
    RecordingPlayer* player() const;
    const RecordingLibrary& library() const;
    // The days of the shown channel that have recordings, in order.
    QVector<QDate> recordedDays() const;
    KWC::QCalendarCtrl* calendar() const;
    KWC::PlaybackTimeline* timeline() const;
    KWC::QBtnMgr* buttonBar() const;
    KWC::QNotifyDlg* notifier() const;
    VideoSurface* video() const;
    KWC::QSkinCombox* channelBox() const;
    KWC::QSliderEx* volumeSlider() const;
    QLabel* windowLabel() const;
    bool isPlaying() const;
    qreal rate() const;
    QPushButton* playerButton(PlayerButton button) const;
    // The button of one of speeds(), null for another rate.
    QPushButton* speedButton(qreal rate) const;
    // Gives the timeline focus as the Tab key does, so that it shows its
    // keyboard focus frame.
    void focusTimelineFromKeyboard();

    // The rates of the bar's speed buttons, fastest first: the bar lays its
    // buttons out from the right, so they read slowest first.
    static QVector<qreal> speeds();

public slots:
    // One second of the stand-in's playback; its play timer calls it.
    void advancePlayback();
    void setRate(qreal rate);

private slots:
    void loadDay(const QDate& date);
    void showWindow(const QDateTime& start, const QDateTime& end);
    void playFrom(const QDateTime& time, KWC::SeekReason reason);
    void onPlayerButton(int index);

private:
    void setUpPlayer(const QString& recordingsDir);
    void setUpStandIn(const QString& recordingsDir);
    void showChannel(const QString& channel);
    QPushButton* makePlayerButton(const QString& image, const QString& toolTip);
    QPushButton* makeSpeedButton(qreal rate);
    void play();
    void setPlaying(bool playing);
    void notify(const QString& message);
    void refreshCaption();
    QString channelName() const;
    QDateTime playTime() const;

    RecordingLibrary m_library;
    RecordingPlayer* m_player = nullptr;
    TimelinePlayerLink* m_link = nullptr;
    KWC::QCalendarCtrl* m_calendar;
    QLabel* m_dayLabel;
    VideoSurface* m_video;
    KWC::QBtnMgr* m_buttonBar;
    KWC::PlaybackTimeline* m_timeline;
    KWC::QSkinCombox* m_channelBox;
    KWC::QSliderEx* m_volume;
    QLabel* m_windowLabel;
    QLabel* m_hintLabel;
    QLabel* m_snapshot;
    KWC::QNotifyDlg* m_notifier;
    QTimer* m_playTimer;
    QVector<QPushButton*> m_playerButtons;
    bool m_playing = false;
    qreal m_rate = 1.0;
    qint64 m_lastSpan = 86400;
};
