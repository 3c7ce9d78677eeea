// Plays the recordings of one channel of a folder by wall-clock time, as a
// recorder's client does: seek(time) opens the file that holds the time at
// the matching offset, the file after it waits loaded in a second player so
// that playback crosses into it without a pause, and playTimeChanged()
// reports where playback stands, at most once per granularity() seconds, so
// that a timeline's thumb following it moves once per column at most.
// A seek into a gap plays nothing and says where the next recording starts;
// playback stops at the end of the day it was started on.
#pragma once

#include "RecordingIndex.h"

#include <QDateTime>
#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class RecordingPlayerPrivate;

class RecordingPlayer : public QObject
{
    Q_OBJECT
public:
    explicit RecordingPlayer(QObject* parent = nullptr);
    ~RecordingPlayer() override;

    // Reads the folder's recordings anew and stops.
    void setFolder(const QString& dir);
    QString folder() const;
    const RecordingIndex& index() const;

    // Plays another channel from the same play time, when there is one.
    void setChannel(const QString& channel);
    QString channel() const;

    // Where playback stands, to the frame; invalid before the first seek.
    QDateTime playTime() const;
    // The file on show; empty in a gap and before the first seek.
    QString currentFile() const;
    bool isPlaying() const;

    // From 0.5 to 8; other values are brought into that range.
    qreal rate() const;
    // 0 to 100.
    int volume() const;
    // Seconds between two playTimeChanged() while playing; 1 at least.
    int granularity() const;
    void setGranularity(int seconds);

    static constexpr qreal MinimumRate = 0.5;
    static constexpr qreal MaximumRate = 8.0;

public slots:
    // Moves to @p time, keeping on playing when playing; paused on that frame otherwise.
    void seek(const QDateTime& time);
    // Plays on; in a gap, from the start of the next recording of the day.
    void play();
    void pause();
    // Closes the files; nothing shows until the next seek.
    void stop();
    void setRate(qreal rate);
    void setVolume(int volume);

signals:
    void playTimeChanged(const QDateTime& time);
    void currentFileChanged(const QString& path);
    void playingChanged(bool playing);
    // A seek landed where the channel has no video; @p nextStart is the start
    // of the day's next recording, invalid when none follows that day.
    void gapEntered(const QDateTime& time, const QDateTime& nextStart);
    // Playback ran to the end of the day it was started on, or past the
    // day's last recording, and stopped.
    void endOfDayReached();
    // The frame on show; a null image when nothing plays.
    void frameChanged(const QImage& frame);
    void errorOccurred(const QString& message);

private:
    std::unique_ptr<RecordingPlayerPrivate> const d;
};
