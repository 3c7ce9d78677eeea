// What the media tests read off the sample recordings' frames: each frame
// carries its number in a stripe of 16 blocks across its top rows, most
// significant first, light for 1, at 25 frames a second.
#pragma once

#include <QImage>

namespace SampleFrames {

constexpr int FramesPerSecond = 25;

// The frame number the stripe carries; -1 for a null image.
inline int stripeNumber(const QImage& frame)
{
    if (frame.isNull())
        return -1;
    const QImage gray = frame.convertToFormat(QImage::Format_Grayscale8);
    const int y = gray.height() * 6 / 180;
    int number = 0;
    for (int bit = 0; bit < 16; ++bit) {
        const int x = (2 * bit + 1) * gray.width() / 32;
        number = number * 2 + (qGray(gray.pixel(x, y)) >= 128 ? 1 : 0);
    }
    return number;
}

} // namespace SampleFrames
