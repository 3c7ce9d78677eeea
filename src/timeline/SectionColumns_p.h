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

// The sections that can show in some column of the picture, whatever the
// window and width, for a scale that starts at display time `dayOffset`
// (the offset reduced to the day), in their order. Columns come from the
// rounded columns of a section's first and last second, which never fall
// as time goes on: a column shows a second of the scale, or lies between the
// columns of two neighbouring seconds, where only sections covering both
// reach. So a section each of whose seconds and pairs of neighbouring
// seconds a later section covers too is painted over in every column, and
// leaving it out changes no column: a day of a million sections keeps at
// most two per second. Sections over the scale's midnight are drawn from
// their columns alone (two that round to one column make one piece), so
// they are kept and hide nothing. Sections whose type has no colour are left
// out, as columnColors leaves them; one outside the day keeps the list whole.
inline QVector<ColorBlock> shownSections(const QVector<ColorBlock>& blocks, const std::map<int, QRgb>& colors,
                                         int dayOffset)
{
    constexpr int kDay = TimelineMath::kDaySeconds;
    for (const ColorBlock& block : blocks) {
        if (block.nStart >= unsigned(kDay) || block.nEnd >= unsigned(kDay))
            return blocks;
    }
    // Second t of the scale, and the pair of seconds t and t + 1.
    UnpaintedColumns seconds(kDay);
    UnpaintedColumns pairs(kDay);
    bool bShows = false;
    auto cover = [&bShows](UnpaintedColumns& unpainted, int nFirst, int nLast) {
        for (int x = unpainted.from(nFirst); x <= nLast; x = unpainted.from(x + 1)) {
            unpainted.paint(x);
            bShows = true;
        }
    };
    std::vector<bool> vecShown(size_t(blocks.size()), false);
    auto colorItor = colors.end();
    for (int i = blocks.size() - 1; i >= 0; --i) {
        const ColorBlock& block = blocks.at(i);
        if (colorItor == colors.end() || colorItor->first != block.nVideoType) {
            colorItor = colors.find(block.nVideoType);
            if (colorItor == colors.end())
                continue;
        }
        const int nStart = TimelineMath::reduceToDay(qint64(block.nStart) - dayOffset);
        const int nEnd = TimelineMath::reduceToDay(qint64(block.nEnd) - dayOffset);
        if (nStart > nEnd) {
            vecShown[size_t(i)] = true;
            continue;
        }
        bShows = false;
        cover(seconds, nStart, nEnd);
        cover(pairs, nStart, nEnd - 1);
        vecShown[size_t(i)] = bShows;
    }
    QVector<ColorBlock> shown;
    for (int i = 0; i < blocks.size(); ++i) {
        if (vecShown[size_t(i)])
            shown.append(blocks.at(i));
    }
    return shown;
}

} // namespace SectionColumns
} // namespace KWC
