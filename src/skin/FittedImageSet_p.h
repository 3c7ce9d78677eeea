// The pixmap button's checked set fitted to the widget's size. Each image is
// fitted when it is first asked for at that size: fitting all five would cost
// five times the memory and time of the one on screen. Internal; not installed.
#pragma once

#include "skin/SkinImageSet_p.h"
#include "skin/SkinStates_p.h"

#include <QPixmap>
#include <QSize>

#include <array>

namespace KWC {

class FittedImageSet
{
public:
    using Loaded = SkinImageSet<StateSlice>;

    // After a resize to size: every image is fitted afresh from its loaded
    // image. The hover image decides for the whole set whether it grows
    // (border-keeping stretch) or is cut from its top-left corner.
    void refit(const Loaded& loaded, const QSize& size);
    // An image loaded after the last resize is shown as loaded (scaled by
    // the painter) until the next resize.
    void reload(const Loaded& loaded, StateSlice slice);
    // The image of slice fitted to size, fitting it now if still due.
    const QPixmap& image(StateSlice slice, const QSize& size);

private:
    enum class Fit { None, Grow, Cut };

    static Fit fitFor(const QSize& szWidget, const QSize& szReference);

    SkinImageSet<StateSlice> m_images;
    std::array<Fit, size_t(Loaded::kCount)> m_arrPending{};
};

} // namespace KWC
