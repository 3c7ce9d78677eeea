// The internals of KWC::QSliderEx. Internal; not installed.
#pragma once

#include "skin/QSliderEx.h"
#include "skin/SkinImageSet_p.h"
#include "skin/SkinStates_p.h"

#include <common/ImageFile_p.h>

#include <QString>

#include <array>

namespace KWC {

class QSliderExPrivate
{
public:
    using ImageSet = SkinImageSet<SliderSlice>;

    explicit QSliderExPrivate(QSliderEx* q) : q(q) {}

    QString file(SliderSlice slice) const { return m_arrFiles[size_t(int(slice))]; }
    // One image from a file, charged under the slice's own budget slot.
    void readImage(SliderSlice slice, const QString& path);
    // Puts the library's style on a slider that has images and no style of
    // the host's, and takes it off again once the images are gone.
    void followImages();
    void setLibraryStyle(bool bOn);
    // Special mode: sets the value from x; false when x lies outside the
    // widget and nothing was done.
    bool setValueFromX(int nX);

    QSliderEx* const q;

    int m_bDrag = 0;
    int m_nSpecial = 0;
    ImageSet m_images;
    std::array<QString, size_t(ImageSet::kCount)> m_arrFiles;
    ImageBudget m_budget;
    // Whether the style on the slider is the library's, set by the slider.
    bool m_bLibraryStyle = false;
    // Set while the slider itself changes its style.
    bool m_bSettingStyle = false;
};

} // namespace KWC
