// The floor every benchmark measures beside its paths: one fill and one blit
// of a picture the size of the widget, the least any repaint of it costs.
// Call it inside a benchmark function; it runs the QBENCHMARK loop itself.
#pragma once

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QSize>
#include <QtTest>

namespace KwcBench {

inline void measureFloor(const QSize& size, const QColor& fill = Qt::gray)
{
    QPixmap picture(size);
    QPixmap target(size);
    QBENCHMARK {
        picture.fill(fill);
        QPainter painter(&target);
        painter.drawPixmap(0, 0, picture);
    }
}

} // namespace KwcBench
