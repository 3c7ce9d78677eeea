// Stands in for the decoded video of the playback page: a dark frame with
// the channel's name and the play time burnt in, as a player would show it.
#pragma once

#include <QString>
#include <QWidget>

class VideoSurface : public QWidget
{
    Q_OBJECT
public:
    explicit VideoSurface(QWidget* parent = nullptr);

    void setCaption(const QString& channel, const QString& time);
    // Widgets laid over the bottom edge, such as the player button bar.
    void setBottomOverlay(QWidget* overlay, int height);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeOverlay();

    QString m_channel;
    QString m_time;
    QWidget* m_overlay = nullptr;
    int m_overlayHeight = 0;
};
