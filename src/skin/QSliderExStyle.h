// KWC::QSliderExStyle: the style that paints a KWC::QSliderEx from its images.
//
// It draws the slider's groove image scaled into the groove rectangle and the
// handle image of the current state unscaled, reports the handle image's
// length as the slider's metric and makes a left press jump the handle to the
// pointer. It is abstract: where the groove and handle lie (subControlRect)
// and everything that is not a slider come from a concrete style derived
// from it (KWC::QSliderExFusionStyle is one), which the host sets on the
// slider with setStyle.
#pragma once

#include "kwc_export.h"

#include <QStyle>

namespace KWC {

class KWC_EXPORT QSliderExStyle : public QStyle
{
    Q_OBJECT

public:
    QSliderExStyle();
    virtual ~QSliderExStyle();

    using QStyle::polish;
    using QStyle::unpolish;

    void polish(QWidget* widget) override;
    void unpolish(QWidget* widget) override;
    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    int pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(QStyle::StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace KWC
