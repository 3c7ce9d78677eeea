/*
 * Keeps the last frame it was given and repaints the whole widget from it, or from the placeholder
 * when the frame is null.
 */
#include "VideoFrameView.h"

#include <QPainter>

VideoFrameView::VideoFrameView(QWidget* parent)
    : QWidget(parent)
{
    // Qt no longer clears the background, so paintEvent() must fill the whole rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void VideoFrameView::setPlaceholderText(const QString& text)
{
    m_placeholder = text;
    if (m_frame.isNull())
        update();
}

void VideoFrameView::setFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

void VideoFrameView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (m_frame.isNull()) {
        painter.setPen(Qt::lightGray);
        painter.drawText(rect().adjusted(8, 8, -8, -8), Qt::AlignCenter | Qt::TextWordWrap, m_placeholder);
        return;
    }
    QSize size = m_frame.size();
    // A 1920x1080 frame in a 320x200 widget becomes 320x180, with 10 black rows above and below.
    size.scale(this->size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(rect().center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}
