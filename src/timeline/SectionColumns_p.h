// The recorded sections resolved per picture column, for days whose section
// images are all one opaque pixel. Stretching such an image only fills its
// rectangle with that colour, and later sections paint over earlier ones, so
// each column shows the colour of the last section covering it: walking the
// sections back to front and taking every column once gives the same picture
// as stretching them one by one, in time linear in sections plus columns.
// Internal; not installed.
#pragma once

#include "TimeMap_p.h"

#include <timeline/QPlayProgressDrawer.h>

#include <QRgb>
#include <QVector>

#include <map>
#include <vector>

namespace KWC {
namespace SectionColumns {

// The colour of a column no section covers: transparent, so that drawing
// the columns leaves what is under them.
constexpr QRgb kNoSection = 0;

// Columns 0 .. width - 1 not painted yet. Each painted column points past
// itself; lookups shorten the chains they walk, so a run of painted columns
// is crossed in nearly constant time.
class UnpaintedColumns
{
public:
    explicit UnpaintedColumns(int width)
        : m_vecNext(size_t(width) + 1)
    {
        for (int x = 0; x <= width; ++x)
            m_vecNext[size_t(x)] = x;
    }

    // The first unpainted column at or after x; width when there is none.
    int from(int x)
    {
        while (m_vecNext[size_t(x)] != x) {
            const int nNext = m_vecNext[size_t(x)];
            m_vecNext[size_t(x)] = m_vecNext[size_t(nNext)];
            x = nNext;
        }
        return x;
    }

    void paint(int x) { m_vecNext[size_t(x)] = x + 1; }

private:
    std::vector<int> m_vecNext;
};

// The colour each column of the map's picture shows once the sections are
// painted in order: kNoSection where none covers it. A section whose type
// has no colour is left out, as one whose type has no image is.
inline QVector<QRgb> columnColors(const QVector<ColorBlock>& blocks, const std::map<int, QRgb>& colors,
                                  const TimeMap& map)
{
    const int width = map.width();
    QVector<QRgb> columns(qMax(width, 0), kNoSection);
    if (width <= 0)
        return columns;
    QRgb* pColumns = columns.data();
    UnpaintedColumns unpainted(width);
    int nLeft = width;
    auto colorItor = colors.end();
    for (int i = blocks.size() - 1; i >= 0 && nLeft > 0; --i) {
        const ColorBlock& block = blocks.at(i);
        const SectionSpans spans = map.sectionSpans(block.nStart, block.nEnd);
        if (spans.nCount == 0)
            continue;
        // Neighbouring sections mostly share a type: the last lookup is kept.
        if (colorItor == colors.end() || colorItor->first != block.nVideoType) {
            colorItor = colors.find(block.nVideoType);
            if (colorItor == colors.end())
                continue;
        }
        for (int n = 0; n < spans.nCount; ++n) {
            // A span may end on column `width`, just outside the picture.
            const int nRight = qMin(spans.nRight[n], width - 1);
            for (int x = unpainted.from(spans.nLeft[n]); x <= nRight; x = unpainted.from(x + 1)) {
                pColumns[x] = colorItor->second;
                unpainted.paint(x);
                --nLeft;
            }
        }
    }
    return columns;
}

} // namespace SectionColumns
} // namespace KWC
