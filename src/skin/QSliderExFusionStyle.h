// KWC::QSliderExFusionStyle: a ready-made concrete KWC::QSliderExStyle.
//
// It paints KWC::QSliderEx from its images and takes everything the slider
// style leaves open (where the groove and handle lie, frames, icons, sizes)
// from a Fusion style of its own. Create one and set it on the slider:
//     slider->setStyle(new KWC::QSliderExFusionStyle);   // owned by the host
#pragma once

#include "kwc_export.h"

#include "skin/QSliderExStyle.h"

namespace KWC {

class KWC_EXPORT QSliderExFusionStyle : public QSliderExStyle
{
    Q_OBJECT

public:
    QSliderExFusionStyle();
    virtual ~QSliderExFusionStyle();

    void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option,
                       QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(QStyle::ControlElement element, const QStyleOption* option,
                     QPainter* painter, const QWidget* widget = nullptr) const override;
    QRect subElementRect(QStyle::SubElement element, const QStyleOption* option,
                         const QWidget* widget = nullptr) const override;
    QStyle::SubControl hitTestComplexControl(QStyle::ComplexControl control,
                                             const QStyleOptionComplex* option,
                                             const QPoint& position,
                                             const QWidget* widget = nullptr) const override;
    QRect subControlRect(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                         QStyle::SubControl subControl,
                         const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(QStyle::ContentsType type, const QStyleOption* option,
                           const QSize& contentsSize,
                           const QWidget* widget = nullptr) const override;
    QPixmap standardPixmap(QStyle::StandardPixmap standardPixmap,
                           const QStyleOption* option = nullptr,
                           const QWidget* widget = nullptr) const override;
    QIcon standardIcon(QStyle::StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
    QPixmap generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;
    int layoutSpacing(QSizePolicy::ControlType control1, QSizePolicy::ControlType control2,
                      Qt::Orientation orientation, const QStyleOption* option = nullptr,
                      const QWidget* widget = nullptr) const override;

private:
    QStyle* m_pFusion;
};

} // namespace KWC
