// Reading widgets back as pixels.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

namespace KwcTest {

// The widget as painted now (QWidget::grab), in a format whose pixels
// compare directly with QColor values.
QImage grabImage(QWidget* widget);

QColor pixelAt(QWidget* widget, int x, int y);

// The smallest rectangle holding every pixel of exactly this colour, or a
// null rectangle when there is none.
QRect boundingRectOf(const QImage& image, const QColor& color);

int countPixels(const QImage& image, const QColor& color);

// True when every pixel in the rectangle has this colour.
bool isFilledWith(const QImage& image, const QRect& rect, const QColor& color);

} // namespace KwcTest
