// The video of the playback page: the frame a player decoded, or, while
// there is none, a dark stand-in with a line saying why; the channel's name
// and the play time are burnt in on top, as a player would show them.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class VideoSurface : public QWidget
{
    Q_OBJECT
public:
    explicit VideoSurface(QWidget* parent = nullptr);

    void setCaption(const QString& channel, const QString& time);
    // Shown in the middle of the stand-in, such as why there is no video.
    void setMessage(const QString& message);
    QString message() const { return m_message; }
    QImage frame() const { return m_frame; }
    // Widgets laid over the bottom edge, such as the player button bar.
    void setBottomOverlay(QWidget* overlay, int height);

public slots:
    // A null image brings the stand-in back.
    void setFrame(const QImage& frame);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void paintStandIn(QPainter& painter);
    void paintFrame(QPainter& painter);
    void placeOverlay();

    QString m_channel;
    QString m_time;
    QString m_message;
    QImage m_frame;
    QWidget* m_overlay = nullptr;
    int m_overlayHeight = 0;
};
