/*
 * Renders a widget into an ARGB32 image and compares its pixels with an exact colour, alpha
 * included, so that tests can find, count or check what was painted.
 */
#include "Pixels.h"

#include <QWidget>

namespace KwcTest {

QImage grabImage(QWidget* widget)
{
    return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// Renders the whole widget again on each call; to read several pixels of one paint, call grabImage
// once.
QColor pixelAt(QWidget* widget, int x, int y)
{
    return grabImage(widget).pixelColor(x, y);
}

QRect boundingRectOf(const QImage& image, const QColor& color)
{
    const QRgb wanted = color.rgba();
    QRect found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted)
                found |= QRect(x, y, 1, 1);
        }
    }
    return found;
}

int countPixels(const QImage& image, const QColor& color)
{
    const QRgb wanted = color.rgba();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == wanted)
                ++count;
        }
    }
    return count;
}

bool isFilledWith(const QImage& image, const QRect& rect, const QColor& color)
{
    // A rectangle reaching outside the image loses a part here, so it differs from area and the
    // answer is false before a pixel outside is read. An empty rectangle is false too.
    const QRect area = rect & image.rect();
    if (area != rect || rect.isEmpty())
        return false;
    const QRgb wanted = color.rgba();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (image.pixel(x, y) != wanted)
                return false;
        }
    }
    return true;
}

} // namespace KwcTest
