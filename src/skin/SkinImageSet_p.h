// The images a skinned control draws, one per slice of an enumeration that
// ends in Count. Adding an image is one enumerator. Internal; not installed.
#pragma once

#include <common/ImageFile_p.h>
#include <common/StripCutter_p.h>

#include <QPixmap>
#include <QString>

#include <array>

namespace KWC {

template <typename Slice>
class SkinImageSet
{
public:
    static constexpr int kCount = int(Slice::Count);

    // The first kCount slices of a strip of nStripSlices equal images, cut
    // as every skinned control cuts them (leftover columns dropped). A strip
    // too narrow to cut gives null images.
    static SkinImageSet fromStrip(const QPixmap& strip, int nStripSlices = kCount)
    {
        SkinImageSet set;
        const QVector<QPixmap> vecSlices = cutStrip(strip, nStripSlices, LeftoverColumns::Dropped);
        for (int nSlice = 0; nSlice < kCount && nSlice < vecSlices.size(); ++nSlice)
            set.m_arrImages[size_t(nSlice)] = vecSlices[nSlice];
        return set;
    }

    const QPixmap& operator[](Slice slice) const { return m_arrImages[index(slice)]; }
    QPixmap& operator[](Slice slice) { return m_arrImages[index(slice)]; }

    // Reads one slice from a file, charged to budget under slot; a file that
    // cannot be read leaves the slice null.
    void read(Slice slice, const QString& path, ImageBudget* budget, int slot)
    {
        (*this)[slice] = readPixmapFile(path, budget, slot);
    }

    bool hasAny() const
    {
        for (const QPixmap& image : m_arrImages) {
            if (!image.isNull())
                return true;
        }
        return false;
    }

    static constexpr Slice slice(int nIndex) { return Slice(nIndex); }

private:
    static size_t index(Slice slice) { return size_t(int(slice)); }

    std::array<QPixmap, size_t(kCount)> m_arrImages;
};

} // namespace KWC
