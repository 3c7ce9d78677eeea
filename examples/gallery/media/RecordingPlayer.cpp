/*
 * Plays a day's files as one stretch of wall-clock time with two players that swap roles. A seek
 * looks up the file, opens it in the active player at the matching offset and loads the following
 * file in the standby one. When the active player finishes, the roles swap and the next file is
 * preloaded. A timer polls the position while playing and turns it into play time reports. A valid
 * start in the current file marks that something is on show; polling and the players' frame and
 * finished signals are ignored without it.
 */
#include "RecordingPlayer.h"

#include "MediaPlayerAdapter.h"

#include <QTimer>

namespace {

// Often enough that the play time is never more than a frame or two old.
constexpr int PollIntervalMs = 40;

} // namespace

class RecordingPlayerPrivate
{
public:
    explicit RecordingPlayerPrivate(RecordingPlayer* q)
        : q(q)
    {
    }

    MediaPlayerAdapter& active() { return *players[activeIndex]; }
    MediaPlayerAdapter& standby() { return *players[1 - activeIndex]; }
    QDateTime dayEnd() const { return QDateTime(day.addDays(1), QTime(0, 0)); }

    void setPlaying(bool on);
    void report(const QDateTime& time, bool force);
    void preloadNext();
    void enterGap(const QDateTime& time);
    void crossIntoNext();
    void stopAtEndOfDay(QDateTime time); // by value: it may be current.end, which this clears
    void poll();

    RecordingPlayer* const q;
    MediaPlayerAdapter* players[2] = {nullptr, nullptr};
    int activeIndex = 0;
    QTimer pollTimer;

    QString folder;
    QString channel;
    RecordingIndex index;

    QDate day;            // of the last seek; playback ends with it
    RecordingFile current; // valid start while a file is on show
    RecordingFile next;    // loaded in the standby player when its start is valid
    QDateTime playTime;
    bool playing = false;
    qreal rate = 1.0;
    int volume = 100;
    int granularity = 1;
    qint64 lastBucket = -1;
};

// The timer runs just while playing, and the flag changes before the signal, so a slot that asks
// isPlaying() gets the new state.
void RecordingPlayerPrivate::setPlaying(bool on)
{
    if (playing == on)
        return;
    playing = on;
    if (on)
        pollTimer.start();
    else
        pollTimer.stop();
    emit q->playingChanged(on);
}

void RecordingPlayerPrivate::report(const QDateTime& time, bool force)
{
    playTime = time;
    // Time is cut into buckets of granularity seconds, and a signal goes out when the bucket
    // changes. At granularity 35, epoch times 105000 and 139999 ms both give 3, and 140000 gives
    // 4. A forced report skips the test but still sets the bucket.
    const qint64 bucket = time.toMSecsSinceEpoch() / (qint64(granularity) * 1000);
    if (!force && bucket == lastBucket)
        return;
    lastBucket = bucket;
    emit q->playTimeChanged(time);
}

void RecordingPlayerPrivate::preloadNext()
{
    RecordingFile candidate;
    // A file that starts at midnight or later is left out, so playback ends with the day. A
    // candidate after a gap is accepted: playback skips the gap and play time jumps.
    if (index.nextFrom(channel, current.end, &candidate) && candidate.start < dayEnd()) {
        next = candidate;
        // A file already loaded is rewound instead of opened again.
        if (standby().path() != next.path || !standby().isReady())
            standby().open(next.path, 0, false);
        else
            standby().setPosition(0);
    } else {
        next = RecordingFile();
        standby().close();
    }
}

void RecordingPlayerPrivate::enterGap(const QDateTime& time)
{
    // Cleared first, so the handlers set up in the constructor drop a frame or finished signal
    // that arrives while the players close.
    current = RecordingFile();
    players[0]->close();
    players[1]->close();
    emit q->currentFileChanged(QString());
    emit q->frameChanged(QImage());
    setPlaying(false);
    report(time, true);

    RecordingFile following;
    const bool found = index.nextFrom(channel, time, &following) && following.start < dayEnd();
    // Here the next file is only noted, not loaded; play() seeks to its start.
    next = found ? following : RecordingFile();
    emit q->gapEntered(time, next.start);
}

void RecordingPlayerPrivate::crossIntoNext()
{
    // Without a next file loaded in the standby player, the day's last recording is over and
    // playback stops at its end.
    if (!next.start.isValid() || standby().path() != next.path) {
        stopAtEndOfDay(current.end);
        return;
    }
    active().pause();
    // From here on active() is the preloaded player, and the finished one becomes the standby that
    // preloadNext() fills.
    activeIndex = 1 - activeIndex;
    current = next;
    if (playing)
        active().play();
    emit q->currentFileChanged(current.path);
    report(current.start.addMSecs(active().position()), true);
    preloadNext();
}

void RecordingPlayerPrivate::stopAtEndOfDay(QDateTime time)
{
    // The last frame stays on show; the files close, so nothing plays on.
    players[0]->close();
    players[1]->close();
    current = RecordingFile();
    next = RecordingFile();
    emit q->currentFileChanged(QString());
    // Playing is switched off before the time is reported: TimelinePlayerLink turns the page only
    // while playing, so a report of midnight leaves the timeline on the day that ended.
    setPlaying(false);
    report(time, true);
    emit q->endOfDayReached();
}

void RecordingPlayerPrivate::poll()
{
    if (!current.start.isValid())
        return;
    const QDateTime time = current.start.addMSecs(active().position());
    // A file that runs from 23:50 to 00:10 is cut at midnight if the last seek was before it.
    // After a seek to 00:05 the day is the later one, and the file plays to its end.
    if (time >= dayEnd()) {
        stopAtEndOfDay(dayEnd());
        return;
    }
    report(time, false);
}

RecordingPlayer::RecordingPlayer(QObject* parent)
    : QObject(parent)
    , d(new RecordingPlayerPrivate(this))
{
    d->pollTimer.setInterval(PollIntervalMs);
    d->pollTimer.setTimerType(Qt::PreciseTimer);
    connect(&d->pollTimer, &QTimer::timeout, this, [this] { d->poll(); });
    for (int i = 0; i < 2; ++i) {
        auto* player = new MediaPlayerAdapter(this);
        d->players[i] = player;
        connect(player, &MediaPlayerAdapter::frameChanged, this, [this, player](const QImage& frame) {
            // Frames the standby player decodes while it preloads must not reach the view.
            if (player == &d->active() && d->current.start.isValid())
                emit frameChanged(frame);
        });
        connect(player, &MediaPlayerAdapter::finished, this, [this, player] {
            if (player == &d->active() && d->current.start.isValid())
                d->crossIntoNext();
        });
        connect(player, &MediaPlayerAdapter::failed, this, &RecordingPlayer::errorOccurred);
    }
}

RecordingPlayer::~RecordingPlayer() = default;

void RecordingPlayer::setFolder(const QString& dir)
{
    stop();
    d->folder = dir;
    d->index = RecordingIndex::scan(dir);
}

QString RecordingPlayer::folder() const
{
    return d->folder;
}

const RecordingIndex& RecordingPlayer::index() const
{
    return d->index;
}

void RecordingPlayer::setChannel(const QString& channel)
{
    if (d->channel == channel)
        return;
    const QDateTime time = playTime();
    d->channel = channel;
    // Before the first seek and after stop() there is no time to return to, so only the channel is
    // stored.
    if (time.isValid())
        seek(time);
}

QString RecordingPlayer::channel() const
{
    return d->channel;
}

QDateTime RecordingPlayer::playTime() const
{
    // Computed from the player's position, so it can be newer than the last report; in a gap the
    // stored time answers.
    if (d->current.start.isValid())
        return d->current.start.addMSecs(d->players[d->activeIndex]->position());
    return d->playTime;
}

QString RecordingPlayer::currentFile() const
{
    return d->current.path;
}

bool RecordingPlayer::isPlaying() const
{
    return d->playing;
}

qreal RecordingPlayer::rate() const
{
    return d->rate;
}

int RecordingPlayer::volume() const
{
    return d->volume;
}

int RecordingPlayer::granularity() const
{
    return d->granularity;
}

void RecordingPlayer::setGranularity(int seconds)
{
    d->granularity = qMax(1, seconds);
    // Old bucket numbers mean nothing at a new size; the reset lets the next poll report at once.
    d->lastBucket = -1;
}

void RecordingPlayer::seek(const QDateTime& time)
{
    if (!time.isValid())
        return;
    d->day = time.date();
    RecordingFile file;
    if (!d->index.fileAt(d->channel, time, &file)) {
        d->enterGap(time);
        return;
    }
    const bool switched = file.path != d->current.path;
    if (switched && d->standby().path() == file.path) {
        // The file waits in the standby player already.
        d->active().pause();
        d->activeIndex = 1 - d->activeIndex;
    }
    d->current = file;
    // The offset counts from the file's start: 10:05:30 in a file from 10:00:00 opens at 330000
    // ms. A player just swapped in goes through open() too, since it was loaded at 0.
    d->active().open(file.path, file.start.msecsTo(time), d->playing);
    if (switched)
        emit currentFileChanged(file.path);
    d->report(time, true);
    d->preloadNext();
}

void RecordingPlayer::play()
{
    if (!d->current.start.isValid()) {
        // In a gap: on to the next recording, the one gapEntered() offered.
        if (!d->next.start.isValid())
            return;
        // Copied because seek() takes a reference and rewrites next on its way.
        const QDateTime start = d->next.start;
        // Set before the seek, which passes the flag to open() to decide between playing and
        // pausing.
        d->setPlaying(true);
        seek(start);
        return;
    }
    d->setPlaying(true);
    d->active().setRate(d->rate);
    d->active().play();
}

void RecordingPlayer::pause()
{
    if (d->current.start.isValid())
        d->active().pause();
    d->setPlaying(false);
}

void RecordingPlayer::stop()
{
    d->players[0]->close();
    d->players[1]->close();
    const bool hadFile = d->current.start.isValid();
    d->current = RecordingFile();
    // With next cleared as well, play() does nothing until another seek.
    d->next = RecordingFile();
    d->playTime = QDateTime();
    d->setPlaying(false);
    if (hadFile) {
        emit currentFileChanged(QString());
        emit frameChanged(QImage());
    }
}

void RecordingPlayer::setRate(qreal rate)
{
    // A rate of 0.1 becomes 0.5 and 20 becomes 8. Both players get it, so the speed holds when
    // playback crosses into the next file.
    d->rate = qBound(MinimumRate, rate, MaximumRate);
    d->players[0]->setRate(d->rate);
    d->players[1]->setRate(d->rate);
}

void RecordingPlayer::setVolume(int volume)
{
    d->volume = qBound(0, volume, 100);
    d->players[0]->setVolume(d->volume);
    d->players[1]->setVolume(d->volume);
}
