// The internals of KWC::PixmapButtonEx. Internal; not installed.
#pragma once

#include "skin/FittedImageSet_p.h"
#include "skin/PixmapButtonEx.h"
#include "skin/SkinImageSet_p.h"
#include "skin/SkinStates_p.h"

#include <common/ImageFile_p.h>

#include <QColor>
#include <QString>

#include <array>

namespace KWC {

class PixmapButtonExPrivate
{
public:
    using ImageSet = SkinImageSet<StateSlice>;

    explicit PixmapButtonExPrivate(PixmapButtonEx* q) : q(q) {}

    // Budget slots: one per strip, one per file of the five-path load.
    static constexpr int kSlotCheckedStrip = 0;
    static constexpr int kSlotUncheckedStrip = 1;
    static int slotOfFile(StateSlice slice) { return 2 + int(slice); }

    void loadStrip(const QString& strip, bool bCheckedSet);
    void loadFile(StateSlice slice, const QString& path);
    // Replaces one image of the checked set, shown as given until a resize.
    void loadCheckedImage(StateSlice slice, const QPixmap& image);
    // The image of slice no longer comes from its own file.
    void forgetFile(StateSlice slice);
    void setState(StateSlice state);
    // Whether the checked set is the one painted.
    bool showsCheckedSet() const;
    const QPixmap& paintedImage();
    QColor captionColor() const;
    QRectF captionBox(const QString& title) const;

    PixmapButtonEx* const q;

    ImageSet m_imgChecked;     // as loaded
    FittedImageSet m_imgFitted; // the checked set at the widget's size
    ImageSet m_imgUnchecked;   // never fitted, scaled when painted
    PixmapButtonEx::Alignment m_eAlignment = PixmapButtonEx::AlignCenter;
    // Normal, Hover, Pressed or HighLight; Disabled is painted, never stored.
    StateSlice m_nState = StateSlice::Normal;
    bool m_bHighLight = false;
    bool m_bHighIgnorChangeBk = true;
    QColor m_clrText = Qt::black;
    QColor m_clrHighLight = m_clrText;
    QColor m_clrHover = m_clrText;
    // The compatible set choice of a button that is not checkable.
    bool m_bChecked = true;

    QString m_strImageStrip;
    QString m_strUncheckedImageStrip;
    std::array<QString, size_t(ImageSet::kCount)> m_arrImageFiles;
    ImageBudget m_budget;
};

} // namespace KWC
