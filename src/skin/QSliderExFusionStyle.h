/// \class KWC::QSliderExFusionStyle
/// KWC::QSliderExFusionStyle: a ready-made concrete KWC::QSliderExStyle.
///
/// It paints KWC::QSliderEx from its images and takes everything the slider
/// style leaves open (where the groove and handle lie, frames, icons, sizes)
/// from a Fusion style of its own. A slider with images and no style of the
/// host's already draws with one the library shares and owns; a host that
/// wants its own instance, or a style derived from this one, sets it:
///     slider->setStyle(&m_sliderStyle);   // owned by the host
#pragma once

#include "kwc_export.h"

#include "skin/QSliderExStyle.h"

namespace KWC {

class KWC_EXPORT QSliderExFusionStyle : public QSliderExStyle
{
    Q_OBJECT

public:
    /// Creates the style with a Fusion style of its own.
    QSliderExFusionStyle();
    /// Destroys the style and its Fusion style.
    virtual ~QSliderExFusionStyle();

    /// Draws primitive elements as Fusion does.
    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget = nullptr) const override;
    /// Draws control elements as Fusion does.
    void drawControl(QStyle::ControlElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget = nullptr) const override;
    /// Sub-element rectangles as Fusion lays them out.
    QRect subElementRect(QStyle::SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    /// Hit-tests complex controls as Fusion does.
    QStyle::SubControl hitTestComplexControl(QStyle::ComplexControl control,
                                             const QStyleOptionComplex* option,
                                             const QPoint& position,
                                             const QWidget* widget = nullptr) const override;
    /// Sub-control rectangles as Fusion lays them out, which places the slider's
    /// groove and handle.
    QRect subControlRect(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                         QStyle::SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    /// Sizes from contents as Fusion computes them.
    QSize sizeFromContents(QStyle::ContentsType type, const QStyleOption* option,
                           const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    /// Fusion's standard pixmap.
    QPixmap standardPixmap(QStyle::StandardPixmap standardPixmap,
                           const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    /// Fusion's standard icon.
    QIcon standardIcon(QStyle::StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    /// The icon pixmap for a mode, as Fusion generates it.
    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;
    /// Layout spacing as Fusion gives it.
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;

private:
    QStyle* m_pFusion;
};

} // namespace KWC
