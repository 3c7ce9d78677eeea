// Cutting of a state strip: one image holding equal state images side by
// side, cut at full height. Internal; not installed.
#pragma once

#include <QPixmap>
#include <QVector>

namespace KWC {

// What becomes of the columns that the integer division leaves over.
enum class LeftoverColumns {
    Dropped, // slice k starts at (W / n) * k; the last columns belong to no slice
    Spread,  // slice k starts at (W * k) / n, so the spare columns fall between slices
};

// The n slices of strip, each W / n wide. A null strip, or one narrower than
// n, gives n null pixmaps: QPixmap::copy of an empty rectangle would copy the
// whole strip into every slice.
QVector<QPixmap> cutStrip(const QPixmap& strip, int n, LeftoverColumns leftover);

} // namespace KWC
