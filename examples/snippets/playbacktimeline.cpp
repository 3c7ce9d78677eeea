// How a host puts KWC::PlaybackTimeline on a window: a day, its recordings
// and tags, and a player that follows the user's seeks. Compiled with the
// examples so that the reference's quotation of it cannot rot.
#include <timeline/PlaybackTimeline.h>

#include <QDateTime>
#include <QVBoxLayout>
#include <QWidget>

// Stands in for the host's player.
class Player : public QObject
{
    Q_OBJECT
public:
    void seek(const QDateTime& time) { emit positionChanged(time); }
signals:
    void positionChanged(const QDateTime& time);
};

QWidget* makePlaybackWindow(Player* player)
{
    auto* window = new QWidget;
    auto* layout = new QVBoxLayout(window);

    //! [create]
    auto* timeline = new KWC::PlaybackTimeline(window);
    timeline->setDate(QDate(2026, 10, 25));
    timeline->setChannelText(QStringLiteral("Channel 01"));
    timeline->setChannelButtonVisible(true);
    layout->addWidget(timeline);
    //! [create]

    //! [content]
    const QDate day = timeline->date();
    timeline->setRecordings({
        {QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(12, 30)), 0},   // continuous
        {QDateTime(day, QTime(9, 15)), QDateTime(day, QTime(9, 20)), 1},   // alarm
    });
    timeline->setTags({QDateTime(day, QTime(9, 16))});
    //! [content]

    //! [signals]
    // The user picks a time; the player decides, and the thumb follows it.
    QObject::connect(timeline, &KWC::PlaybackTimeline::seekRequested, player,
                     [player](const QDateTime& time, KWC::SeekReason) { player->seek(time); });
    QObject::connect(player, &Player::positionChanged, timeline, &KWC::PlaybackTimeline::setPlayTime);
    //! [signals]

    //! [zoom]
    timeline->setZoomMode(KWC::ZoomMode::Proportional);
    timeline->setVisibleRange(QDateTime(day, QTime(8, 0)), QDateTime(day, QTime(13, 0)));
    //! [zoom]
    return window;
}

#include "playbacktimeline.moc"
