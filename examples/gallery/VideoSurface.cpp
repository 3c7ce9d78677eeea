#include "VideoSurface.h"

#include <QLinearGradient>
#include <QPainter>

#include <utility>

VideoSurface::VideoSurface(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(320, 180);
}

void VideoSurface::setCaption(const QString& channel, const QString& time)
{
    m_channel = channel;
    m_time = time;
    update();
}

void VideoSurface::setMessage(const QString& message)
{
    m_message = message;
    update();
}

void VideoSurface::setBottomOverlay(QWidget* overlay, int height)
{
    // Only the pointer is kept and no parent is set: the overlay must already be a child of this
    // surface for its coordinates to fit, and must live as long as it is set here.
    m_overlay = overlay;
    m_overlayHeight = height;
    placeOverlay();
}

void VideoSurface::setFrame(const QImage& frame)
{
    m_frame = frame;
    update();
}

void VideoSurface::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_frame.isNull())
        paintStandIn(painter);
    else
        paintFrame(painter);

    QFont font = painter.font();
    font.setPointSize(11);
    font.setBold(true);
    painter.setFont(font);
    // A dark shadow keeps the caption readable over light parts of a frame.
    const QRect area = rect().adjusted(12, 10, -12, -10);
    // The order matters: the shadow, one pixel down and right, is drawn first and the light text
    // covers it.
    for (const auto& [offset, colour] : {std::make_pair(QPoint(1, 1), QColor(0, 0, 0)),
                                         std::make_pair(QPoint(0, 0), QColor(235, 238, 242))}) {
        painter.setPen(colour);
        painter.drawText(area.translated(offset), Qt::AlignLeft | Qt::AlignTop, m_channel);
        painter.drawText(area.translated(offset), Qt::AlignRight | Qt::AlignTop, m_time);
    }
}

void VideoSurface::resizeEvent(QResizeEvent*)
{
    // The overlay is not in a layout, so it has to be moved and stretched by hand on every resize.
    placeOverlay();
}

void VideoSurface::paintStandIn(QPainter& painter)
{
    QLinearGradient gradient(0, 0, 0, height());
    gradient.setColorAt(0.0, QColor(18, 22, 30));
    gradient.setColorAt(1.0, QColor(6, 8, 12));
    painter.fillRect(rect(), gradient);

    // A faint horizon so the frame reads as a camera picture.
    painter.setPen(QColor(40, 48, 62));
    // Lines fan out downwards: at height 180 the first is level at 90, the next runs from 102 on
    // the left to 106 on the right.
    for (int y = height() / 2; y < height(); y += 12)
        painter.drawLine(0, y, width(), y + (y - height() / 2) / 3);

    if (m_message.isEmpty())
        return;
    painter.setPen(QColor(170, 178, 190));
    painter.drawText(rect().adjusted(40, 40, -40, -m_overlayHeight - 20),
                     Qt::AlignCenter | Qt::TextWordWrap, m_message);
}

// Letterboxed: the whole frame, its aspect kept, above the overlay.
void VideoSurface::paintFrame(QPainter& painter)
{
    painter.fillRect(rect(), Qt::black);
    const QRect area = rect().adjusted(0, 0, 0, -m_overlayHeight);
    QSize size = m_frame.size();
    // A 1920x1080 frame in a 640x320 area becomes 568x320, leaving a black bar of 36 pixels on
    // each side.
    size.scale(area.size(), Qt::KeepAspectRatio);
    QRect target(QPoint(0, 0), size);
    target.moveCenter(area.center());
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_frame);
}

void VideoSurface::placeOverlay()
{
    // Resizes can arrive before an overlay has been set.
    if (!m_overlay)
        return;
    m_overlay->move(0, height() - m_overlayHeight);
    m_overlay->resize(width(), m_overlayHeight);
}
