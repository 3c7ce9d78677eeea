// One media player behind the same small interface under Qt 5 and Qt 6,
// whose Multimedia APIs differ: the only file that asks for QT_VERSION.
// It opens a local file at a position, hands out each decoded frame as a
// QImage (so that a page draws, and a test reads, what the player shows) and
// hides the backends' quirks:
//  - files are opened by absolute path (GStreamer under Qt 5 fails on relative ones);
//  - a position asked for before the media is loaded is kept until it is
//    (Qt 6.4 drops one set right after setSource());
//  - the rate is set again after play() (Qt 6.4 ignores one set before).
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

#include <memory>

class MediaPlayerAdapterPrivate;

class MediaPlayerAdapter : public QObject
{
    Q_OBJECT
public:
    explicit MediaPlayerAdapter(QObject* parent = nullptr);
    ~MediaPlayerAdapter() override;

    // Opens @p path at @p positionMs, paused on that frame, or playing when
    // @p play; ready() follows once the position is reached.
    void open(const QString& path, qint64 positionMs, bool play);
    // Drops the file; no frame comes until the next open().
    void close();
    QString path() const;
    // Whether the file is loaded and at the position open() asked for.
    bool isReady() const;

    void play();
    void pause();
    bool isPlaying() const;
    void setPosition(qint64 positionMs);
    qint64 position() const;

    void setRate(qreal rate);
    // 0 to 100, linear.
    void setVolume(int volume);

signals:
    void ready();
    // The file played to its end.
    void finished();
    void failed(const QString& message);
    void frameChanged(const QImage& frame);

private:
    std::unique_ptr<MediaPlayerAdapterPrivate> const d;
};
