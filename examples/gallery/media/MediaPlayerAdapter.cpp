#include "MediaPlayerAdapter.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <functional>

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
#include <QAudioOutput>
#include <QVideoFrame>
#include <QVideoSink>
#else
#include <QAbstractVideoSurface>
#include <QMediaContent>
#include <QVideoFrame>
#include <QVideoSurfaceFormat>
#endif

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
// Qt 5 hands frames to a surface; this one turns each into a QImage.
class FrameSurface : public QAbstractVideoSurface
{
public:
    FrameSurface(MediaPlayerAdapter* owner, std::function<void(const QImage&, qint64)> onFrame)
        : QAbstractVideoSurface(owner)
        , m_owner(owner)
        , m_onFrame(std::move(onFrame))
    {
    }

    QList<QVideoFrame::PixelFormat> supportedPixelFormats(
        QAbstractVideoBuffer::HandleType type) const override
    {
        if (type != QAbstractVideoBuffer::NoHandle)
            return {};
        // The formats QVideoFrame::image() converts.
        return {QVideoFrame::Format_RGB32, QVideoFrame::Format_ARGB32, QVideoFrame::Format_BGRA32,
                QVideoFrame::Format_RGB24, QVideoFrame::Format_RGB565, QVideoFrame::Format_YUV420P,
                QVideoFrame::Format_YV12, QVideoFrame::Format_UYVY, QVideoFrame::Format_YUYV,
                QVideoFrame::Format_NV12, QVideoFrame::Format_NV21};
    }

    bool present(const QVideoFrame& frame) override
    {
        if (m_owner->path().isEmpty())
            return true;
        const QImage image = QVideoFrame(frame).image();
        if (!image.isNull())
            m_onFrame(image, frame.startTime());
        return true;
    }

private:
    MediaPlayerAdapter* m_owner;
    std::function<void(const QImage&, qint64)> m_onFrame;
};
#endif

} // namespace

class MediaPlayerAdapterPrivate
{
public:
    explicit MediaPlayerAdapterPrivate(MediaPlayerAdapter* q)
        : q(q)
        , player(q)
    {
    }

    bool loaded() const
    {
        const QMediaPlayer::MediaStatus status = player.mediaStatus();
        return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferedMedia
            || status == QMediaPlayer::BufferingMedia || status == QMediaPlayer::EndOfMedia;
    }

    void applyRate() { player.setPlaybackRate(rate); }

    // A player may still hand out frames decoded before a seek (a file that
    // waited paused at its start, say); they are not the time asked for.
    void seekTo(qint64 positionMs)
    {
        awaitedMs = positionMs;
        droppedFrames = 0;
        player.setPosition(positionMs);
    }

    void deliver(const QImage& image, qint64 startUs)
    {
        if (awaitedMs >= 0 && startUs >= 0) {
            // A backend that never lands near the time asked for still
            // shows something after a few frames.
            if (qAbs(startUs / 1000 - awaitedMs) > kSeekToleranceMs && ++droppedFrames <= kMostDroppedFrames)
                return;
            awaitedMs = -1;
        }
        emit q->frameChanged(image);
    }

    // Frames may start a little before the time they show (reordered
    // codecs report two frames early), so a frame this close counts.
    static constexpr qint64 kSeekToleranceMs = 200;
    static constexpr int kMostDroppedFrames = 12;

    MediaPlayerAdapter* const q;

    void settle()
    {
        if (pendingPosition < 0 || !loaded())
            return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        if (!audio && player.hasAudio()) {
            audio = new QAudioOutput(q);
            audio->setVolume(float(volume) / 100.0f);
            player.setAudioOutput(audio);
        }
#endif
        const qint64 position = pendingPosition;
        pendingPosition = -1;
        // Qt 6.4 goes back to the start when a stopped player is paused
        // or played, so the state comes first and the position after it.
        if (wantPlaying) {
            player.play();
            applyRate();
        } else {
            // Pausing prerolls: the frame at the position shows, and a
            // later play() starts at once.
            player.pause();
        }
        seekTo(position);
        ready = true;
        emit q->ready();
    }

    QMediaPlayer player;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Made for the first file with sound: opening the sound system warns
    // where there is none, and silent recordings need none.
    QAudioOutput* audio = nullptr;
    QVideoSink sink;
#else
    FrameSurface* surface = nullptr;
#endif
    QString path;
    qint64 pendingPosition = -1; // to set once the media is loaded
    qint64 awaitedMs = -1;       // frames far from it are from before the seek
    int droppedFrames = 0;
    bool wantPlaying = false;
    bool ready = false;
    qreal rate = 1.0;
    int volume = 100;
};

MediaPlayerAdapter::MediaPlayerAdapter(QObject* parent)
    : QObject(parent)
    , d(new MediaPlayerAdapterPrivate(this))
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    d->player.setVideoSink(&d->sink);
    connect(&d->sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame& frame) {
        if (d->path.isEmpty() || !frame.isValid())
            return;
        const QImage image = frame.toImage();
        if (!image.isNull())
            d->deliver(image, frame.startTime());
    });
    connect(&d->player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error, const QString& text) {
        emit failed(text);
    });
#else
    d->surface = new FrameSurface(this, [this](const QImage& image, qint64 startUs) { d->deliver(image, startUs); });
    d->player.setVideoOutput(d->surface);
    connect(&d->player, QOverload<QMediaPlayer::Error>::of(&QMediaPlayer::error), this,
            [this](QMediaPlayer::Error) { emit failed(d->player.errorString()); });
#endif
    connect(&d->player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus status) {
        if (status == QMediaPlayer::EndOfMedia) {
            d->wantPlaying = false;
            emit finished();
            return;
        }
        if (status == QMediaPlayer::InvalidMedia) {
            emit failed(tr("Cannot play %1").arg(d->path));
            return;
        }
        if (d->pendingPosition < 0 || !d->loaded())
            return;
        // Qt 6.4 reports the media loaded from inside setSource() and loses
        // a position set there: settle once the call has returned.
        QMetaObject::invokeMethod(this, [this] { d->settle(); }, Qt::QueuedConnection);
    });
}

MediaPlayerAdapter::~MediaPlayerAdapter() = default;

void MediaPlayerAdapter::open(const QString& path, qint64 positionMs, bool play)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    d->ready = false;
    d->wantPlaying = play;
    d->pendingPosition = qMax<qint64>(0, positionMs);
    // Until the position is reached, a frame the file shows while loading
    // (its first, say) is not the one asked for.
    d->awaitedMs = d->pendingPosition;
    d->droppedFrames = 0;
    if (absolute == d->path && !d->loaded() && d->player.mediaStatus() == QMediaPlayer::LoadingMedia) {
        // Still loading: the new position and state apply once it has.
        return;
    }
    if (absolute == d->path && d->loaded()) {
        d->seekTo(d->pendingPosition);
        d->pendingPosition = -1;
        if (play) {
            d->player.play();
            d->applyRate();
        } else {
            d->player.pause();
        }
        d->ready = true;
        emit ready();
        return;
    }
    d->path = absolute;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    d->player.setSource(QUrl::fromLocalFile(absolute));
#else
    d->player.setMedia(QMediaContent(QUrl::fromLocalFile(absolute)));
    // Qt 5 loads on demand; pausing starts the loading.
    d->player.pause();
#endif
}

void MediaPlayerAdapter::close()
{
    d->path.clear();
    d->awaitedMs = -1;
    d->ready = false;
    d->wantPlaying = false;
    d->pendingPosition = -1;
    d->player.stop();
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    d->player.setSource(QUrl());
#else
    d->player.setMedia(QMediaContent());
#endif
}

QString MediaPlayerAdapter::path() const
{
    return d->path;
}

bool MediaPlayerAdapter::isReady() const
{
    return d->ready;
}

void MediaPlayerAdapter::play()
{
    d->wantPlaying = true;
    if (d->pendingPosition >= 0)
        return; // starts once loaded
    d->player.play();
    d->applyRate();
}

void MediaPlayerAdapter::pause()
{
    d->wantPlaying = false;
    if (d->pendingPosition < 0)
        d->player.pause();
}

bool MediaPlayerAdapter::isPlaying() const
{
    return d->wantPlaying;
}

void MediaPlayerAdapter::setPosition(qint64 positionMs)
{
    if (d->pendingPosition >= 0)
        d->pendingPosition = qMax<qint64>(0, positionMs);
    else
        d->seekTo(qMax<qint64>(0, positionMs));
}

qint64 MediaPlayerAdapter::position() const
{
    return d->pendingPosition >= 0 ? d->pendingPosition : d->player.position();
}

void MediaPlayerAdapter::setRate(qreal rate)
{
    d->rate = rate;
    if (d->wantPlaying && d->pendingPosition < 0)
        d->player.setPlaybackRate(rate);
}

void MediaPlayerAdapter::setVolume(int volume)
{
    d->volume = qBound(0, volume, 100);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (d->audio)
        d->audio->setVolume(float(d->volume) / 100.0f);
#else
    d->player.setVolume(d->volume);
#endif
}
