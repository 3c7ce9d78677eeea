/*
 * Cuts a strip into n equally wide pixmaps, ordered left to right.
 */
#include <common/StripCutter_p.h>

namespace KWC {

QVector<QPixmap> cutStrip(const QPixmap& strip, int n, LeftoverColumns leftover)
{
    QVector<QPixmap> slices(qMax(n, 0));
    if (n <= 0 || strip.isNull())
        return slices;
    const int nSliceWidth = strip.width() / n;
    if (nSliceWidth <= 0)
        return slices;
    for (int k = 0; k < n; ++k) {
        // For width 11 and n 4, slices are 2 wide: Dropped starts at 0, 2, 4, 6; Spread at 0, 2,
        // 5, 8.
        const int nLeft = leftover == LeftoverColumns::Dropped
            ? nSliceWidth * k
            : int(qint64(strip.width()) * k / n);
        slices[k] = strip.copy(nLeft, 0, nSliceWidth, strip.height());
    }
    return slices;
}

} // namespace KWC
