#include "skin/BorderStretch_p.h"

#include <QImage>
#include <QPainter>
#include <QRect>

namespace KWC {

namespace {

// One piece, scaled without smoothing, so a one-pixel column or row drawn
// over many columns or rows repeats its pixels exactly. An empty source
// would read as "the whole image" to QPainter, so it is skipped.
void drawPiece(QPainter& painter, const QRect& rcTarget, const QPixmap& image,
               const QRect& rcSource)
{
    if (!rcTarget.isEmpty() && !rcSource.isEmpty())
        painter.drawPixmap(rcTarget, image, rcSource);
}

} // namespace

QPixmap borderKeepingStretch(const QPixmap& image, const QSize& size)
{
    const int W = size.width();
    const int H = size.height();
    if (image.isNull() || W <= 0 || H <= 0)
        return image;

    const int pw = image.width();
    const int ph = image.height();
    const int cx = pw / 2;
    const int cy = ph / 2;
    const int rw = pw - cx;
    const int bh = ph - cy;
    const int dx = W - rw;
    const int dy = H - bh;

    QImage output(W, H, QImage::Format_ARGB32_Premultiplied);
    if (output.isNull())
        return image;   // no memory for it: keep the image, scaled at paint
    // When the image fits inside the size the nine pieces tile the output
    // without overlap, so each can replace what lies below it, which equals
    // drawing it over transparency and spares clearing the output first.
    const bool bTiled = dx >= cx && dy >= cy;
    if (!bTiled)
        output.fill(Qt::transparent);

    QPainter painter(&output);
    if (bTiled)
        painter.setCompositionMode(QPainter::CompositionMode_Source);

    drawPiece(painter, QRect(0, 0, cx, cy), image, QRect(0, 0, cx, cy));
    drawPiece(painter, QRect(dx, 0, rw, cy), image, QRect(cx, 0, rw, cy));
    drawPiece(painter, QRect(0, dy, cx, bh), image, QRect(0, cy, cx, bh));
    drawPiece(painter, QRect(dx, dy, rw, bh), image, QRect(cx, cy, rw, bh));

    drawPiece(painter, QRect(cx, 0, dx - cx, cy), image, QRect(cx, 0, 1, cy));
    drawPiece(painter, QRect(cx, dy, dx - cx, bh), image, QRect(cx, cy, 1, bh));
    drawPiece(painter, QRect(0, cy, cx, dy - cy), image, QRect(0, cy, cx, 1));
    drawPiece(painter, QRect(dx, cy, rw, dy - cy), image, QRect(cx, cy, rw, 1));

    drawPiece(painter, QRect(cx, cy, dx - cx, dy - cy), image, QRect(cx, cy, 1, 1));
    painter.end();
    return QPixmap::fromImage(std::move(output));
}

} // namespace KWC
