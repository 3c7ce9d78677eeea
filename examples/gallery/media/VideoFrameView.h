// Shows the frames a RecordingPlayer hands out, scaled to fit with their
// aspect kept, or a line of text while there is none. Drawn by the widget
// itself, so that grab() and screenshots show the real frame.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class VideoFrameView : public QWidget
{
    Q_OBJECT
public:
    explicit VideoFrameView(QWidget* parent = nullptr);

    QImage frame() const { return m_frame; }
    // Shown while there is no frame.
    void setPlaceholderText(const QString& text);
    QString placeholderText() const { return m_placeholder; }

    QSize sizeHint() const override { return QSize(320, 180); }

public slots:
    void setFrame(const QImage& frame);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_frame;
    QString m_placeholder;
};
