/*
 * Draws pictograms as vector shapes on small transparent pixmaps. Each public function passes a
 * lambda to drawIcon(), which prepares the pixmap and painter, runs the lambda and wraps the
 * result in a QIcon. Nothing is cached here, so each call paints again; WidgetPlugin::icon() keeps
 * the icon it receives. Within a lambda the pen and brush stay set from one step to the next, so
 * the order of the steps matters, whereas fillRect() uses only the colour it is given.
 */
#include "DesignerIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace KWCDesigner {

namespace {

// The shapes below use fixed coordinates for a canvas of this size. Another value would crop them
// or leave a margin, not scale them.
const int IconSize = 32;
const QColor Outline(0x45, 0x4f, 0x5c);
const QColor Face(0xe8, 0xee, 0xf5);
const QColor Accent(0x2f, 0x80, 0xd1);
const QColor Record(0x4c, 0xaf, 0x50);
const QColor Mark(0xd3, 0x2f, 0x2f);

// Runs a drawing function on a transparent 32 x 32 pixmap.
template <typename Draw>
QIcon drawIcon(Draw draw)
{
    QPixmap pixIcon(IconSize, IconSize);
    // A new pixmap has undefined pixels until it is filled.
    pixIcon.fill(Qt::transparent);
    QPainter painter(&pixIcon);
    painter.setRenderHint(QPainter::Antialiasing);
    // The starting state for a drawing: this pen and no brush, so shapes stay hollow until the
    // drawing sets a brush.
    painter.setPen(QPen(Outline, 1.5));
    draw(painter);
    // Painting ends before the icon takes its copy, which shares the pixmap's data.
    painter.end();
    return QIcon(pixIcon);
}

// Draws the border with the pen in force and leaves the white brush set, so a caller that needs
// another brush sets it afterwards.
void drawField(QPainter& painter, const QRectF& rcField)
{
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rcField, 2, 2);
}

// bFramed adds only the panel behind the ticks, blocks and thumb line. The panel's right edge lies
// at 1.5 + 29 = 30.5, and half the 1.5 pen takes it to 31.25, still inside the 32 pixels.
void drawTimeline(QPainter& painter, bool bFramed)
{
    if (bFramed) {
        painter.setBrush(Face);
        painter.drawRoundedRect(QRectF(1.5, 5.5, 29, 21), 3, 3);
    }
    painter.setPen(QPen(Outline, 1));
    // Ticks stand at 5, 9, 13, 17, 21 and 25. 5, 13 and 21 leave 5 when divided by 8 and reach
    // down to 14; the others leave 1 and stop at 12.
    for (int nX = 5; nX <= 27; nX += 4)
        painter.drawLine(QPointF(nX, 9), QPointF(nX, nX % 8 == 5 ? 14 : 12));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Record);
    painter.drawRect(QRectF(6, 16, 7, 6));
    painter.drawRect(QRectF(17, 16, 9, 6));
    // The thumb line stands in the gap between the blocks, which end at 13 and start again at 17.
    painter.setPen(QPen(Mark, 2));
    painter.drawLine(QPointF(15, 8), QPointF(15, 24));
}

} // namespace

// The host's timeline: the picture with its scale band below.
QIcon playbackTimelineIcon()
{
    return drawIcon([](QPainter& painter) {
        painter.setBrush(Face);
        painter.drawRoundedRect(QRectF(1.5, 7.5, 29, 17), 3, 3);
        painter.fillRect(QRectF(2, 19, 28, 5), Accent);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Record);
        painter.drawRect(QRectF(5, 10, 9, 7));
        painter.drawRect(QRectF(19, 10, 8, 7));
        painter.setPen(QPen(Mark, 2));
        painter.drawLine(QPointF(16, 9), QPointF(16, 23));
    });
}

QIcon timelineIcon()
{
    return drawIcon([](QPainter& painter) { drawTimeline(painter, false); });
}

QIcon timelineBarIcon()
{
    return drawIcon([](QPainter& painter) { drawTimeline(painter, true); });
}

QIcon calendarIcon()
{
    return drawIcon([](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(QRectF(3.5, 4.5, 25, 24), 2, 2);
        painter.fillRect(QRectF(4, 5, 24, 6), Accent);
        painter.setPen(QPen(Outline, 1));
        for (int nRow = 0; nRow < 3; ++nRow)
            for (int nCol = 0; nCol < 4; ++nCol)
                painter.drawRect(QRectF(6 + nCol * 6, 13 + nRow * 5, 3, 3));
        // Marks column 2 of row 1, counted from 0: 6 + 2 * 6 = 18 and 13 + 1 * 5 = 18. It must
        // move along if the grid's start or steps change.
        painter.fillRect(QRectF(18, 18, 3, 3), Record);
    });
}

QIcon pixmapButtonIcon()
{
    return drawIcon([](QPainter& painter) {
        // The gradient runs in painter coordinates, not relative to the shape, so 8 to 24 is set
        // to span the button's 8.5 to 23.5.
        QLinearGradient gradient(0, 8, 0, 24);
        gradient.setColorAt(0, Qt::white);
        gradient.setColorAt(1, Accent);
        painter.setBrush(gradient);
        painter.drawRoundedRect(QRectF(2.5, 8.5, 27, 15), 4, 4);
        painter.setPen(QPen(Outline, 1.5));
        painter.drawLine(QPointF(10, 16), QPointF(22, 16));
    });
}

QIcon sliderIcon()
{
    return drawIcon([](QPainter& painter) {
        painter.setBrush(Face);
        painter.drawRoundedRect(QRectF(3.5, 14.5, 25, 3), 1.5, 1.5);
        // The fill ends at 14, beneath the handle, which spans 10 to 20 and is drawn later to hide
        // that end.
        painter.fillRect(QRectF(4, 15, 10, 2), Accent);
        painter.setBrush(Qt::white);
        painter.drawEllipse(QPointF(15, 16), 5, 5);
    });
}

QIcon comboBoxIcon()
{
    return drawIcon([](QPainter& painter) {
        drawField(painter, QRectF(2.5, 9.5, 27, 13));
        painter.fillRect(QRectF(20, 10, 9, 12), Face);
        painter.setBrush(Outline);
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF({QPointF(21.5, 14), QPointF(27.5, 14), QPointF(24.5, 18)}));
        painter.setPen(QPen(Outline, 1));
        painter.drawLine(QPointF(6, 16), QPointF(15, 16));
    });
}

QIcon pushButtonIcon()
{
    return drawIcon([](QPainter& painter) {
        painter.setBrush(Face);
        painter.drawRoundedRect(QRectF(2.5, 8.5, 27, 15), 3, 3);
        painter.setPen(QPen(Outline, 1.5));
        painter.drawLine(QPointF(10, 16), QPointF(22, 16));
    });
}

QIcon tableViewIcon()
{
    return drawIcon([](QPainter& painter) {
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(3.5, 5.5, 25, 21));
        painter.fillRect(QRectF(4, 6, 24, 5), Face);
        painter.setPen(QPen(Outline, 1));
        // Lines fall at 11, 16 and 21; the first closes the header band that fills 6 to 11.
        for (int nY = 11; nY <= 21; nY += 5)
            painter.drawLine(QPointF(4, nY), QPointF(28, nY));
        painter.drawLine(QPointF(12, 6), QPointF(12, 26));
        painter.drawLine(QPointF(20, 6), QPointF(20, 26));
        painter.drawRect(QRectF(5.5, 7, 3, 3));
    });
}

QIcon buttonBarIcon()
{
    return drawIcon([](QPainter& painter) {
        painter.setBrush(QColor(0x30, 0x30, 0x30));
        painter.drawRect(QRectF(1.5, 10.5, 29, 11));
        painter.setPen(QPen(Qt::white, 1));
        painter.drawLine(QPointF(4, 16), QPointF(10, 16));
        painter.setPen(Qt::NoPen);
        painter.setBrush(Accent);
        // Buttons start at 14, 19 and 24, each 4 wide with a gap of 1, so the last ends at 28.
        for (int nX = 14; nX <= 24; nX += 5)
            painter.drawRoundedRect(QRectF(nX, 13, 4, 6), 1, 1);
    });
}

QIcon borderPanelIcon()
{
    return drawIcon([](QPainter& painter) {
        painter.setPen(Qt::NoPen);
        painter.fillRect(QRectF(4, 4, 24, 24), QColor(0xe4, 0xea, 0xf2));
        painter.setPen(QPen(Outline, 2));
        painter.drawLine(QPointF(4, 4), QPointF(4, 28));
        painter.drawLine(QPointF(28, 4), QPointF(28, 28));
    });
}

QIcon requiredLineEditIcon()
{
    return drawIcon([](QPainter& painter) {
        drawField(painter, QRectF(2.5, 9.5, 27, 13));
        painter.setPen(QPen(Mark, 1.5));
        const QPointF ptMark(7, 16);
        for (int nArm = 0; nArm < 3; ++nArm) {
            QTransform transform;
            // A point is rotated first and then moved to ptMark, so the strokes at 0, 60 and 120
            // degrees cross there and form six arms. Mapping the line leaves the painter's own
            // transform alone for the cursor line that follows.
            transform.translate(ptMark.x(), ptMark.y()).rotate(60 * nArm);
            painter.drawLine(transform.map(QLineF(0, -3, 0, 3)));
        }
        painter.setPen(QPen(Outline, 1));
        painter.drawLine(QPointF(12, 13), QPointF(12, 19));
    });
}

QIcon dirLineEditIcon()
{
    return drawIcon([](QPainter& painter) {
        drawField(painter, QRectF(2.5, 9.5, 27, 13));
        painter.setPen(QPen(Outline, 1));
        painter.drawLine(QPointF(6, 16), QPointF(14, 16));
        QPainterPath folder;
        folder.moveTo(18, 13);
        folder.lineTo(21, 13);
        folder.lineTo(22, 14.5);
        folder.lineTo(27, 14.5);
        folder.lineTo(27, 20);
        folder.lineTo(18, 20);
        // Joins (18, 20) back to (18, 13), which gives the outline its left side.
        folder.closeSubpath();
        painter.setBrush(QColor(0xf2, 0xc0, 0x4b));
        painter.drawPath(folder);
    });
}

} // namespace KWCDesigner
