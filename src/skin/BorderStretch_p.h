// The pixmap button's border-keeping stretch as a plain computation.
// Internal; not installed.
#pragma once

#include <QPixmap>
#include <QSize>

namespace KWC {

// image fitted to size: its four quarters (split at width / 2, height / 2)
// keep their pixels in the corners, the edges between them repeat the
// centre column and the centre row, and the middle takes the centre pixel.
// Where size is smaller than the image in one direction, the right or bottom
// quarters lie over the left or top ones. A null image or an empty size
// gives the image back unchanged.
QPixmap borderKeepingStretch(const QPixmap& image, const QSize& size);

} // namespace KWC
