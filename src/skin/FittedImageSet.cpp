/*
 * Holds a copy of each loaded image together with the fitting it still owes. refit() sets that
 * debt for the whole set, and image() settles it for one slice on first request, using the size
 * passed then; later calls return the stored result whatever size they pass.
 */
#include "skin/FittedImageSet_p.h"

#include "skin/BorderStretch_p.h"

namespace KWC {

void FittedImageSet::refit(const Loaded& loaded, const QSize& size)
{
    const Fit fit = fitFor(size, loaded[StateSlice::Hover].size());
    for (int nSlice = 0; nSlice < Loaded::kCount; ++nSlice) {
        const StateSlice slice = Loaded::slice(nSlice);
        m_images[slice] = loaded[slice];
        m_arrPending[size_t(nSlice)] = loaded[slice].isNull() ? Fit::None : fit;
    }
}

void FittedImageSet::reload(const Loaded& loaded, StateSlice slice)
{
    m_images[slice] = loaded[slice];
    m_arrPending[size_t(int(slice))] = Fit::None;
}

const QPixmap& FittedImageSet::image(StateSlice slice, const QSize& size)
{
    QPixmap& image = m_images[slice];
    Fit& pending = m_arrPending[size_t(int(slice))];
    const Fit fit = pending;
    pending = Fit::None;
    if (fit == Fit::Grow) {
        image = borderKeepingStretch(image, size);
    } else if (fit == Fit::Cut && !size.isEmpty()) {
        // An empty size keeps the loaded image: QPixmap::copy of an empty
        // rectangle is not a cut at all.
        image = image.copy(0, 0, size.width(), size.height());
    }
    return image;
}

FittedImageSet::Fit FittedImageSet::fitFor(const QSize& szWidget, const QSize& szReference)
{
    // Growing wins when the directions disagree: a 100x20 widget against an 80x30 hover image
    // gives Grow, and borderKeepingStretch() then overlaps the quarters vertically.
    if (szWidget.width() > szReference.width() || szWidget.height() > szReference.height())
        return Fit::Grow;
    if (szWidget.width() < szReference.width() || szWidget.height() < szReference.height())
        return Fit::Cut;
    return Fit::None;
}

} // namespace KWC
