/// \class KWC::QSliderExStyle
/// KWC::QSliderExStyle: the style that paints a KWC::QSliderEx from its images.
///
/// It draws the slider's groove image scaled into the groove rectangle and the
/// handle image of the current state unscaled, reports the handle image's
/// length as the slider's metric and makes a left press jump the handle to the
/// pointer. It is abstract: where the groove and handle lie (subControlRect)
/// and everything that is not a slider come from a concrete style derived
/// from it. KWC::QSliderExFusionStyle is one, and the one a skinned slider
/// takes by itself; a host may set another on the slider with setStyle.
#pragma once

#include "kwc_export.h"

#include <QStyle>

namespace KWC {

class KWC_EXPORT QSliderExStyle : public QStyle
{
    Q_OBJECT

public:
    /// Creates the style; it has no parent.
    QSliderExStyle();
    /// Destroys the style.
    virtual ~QSliderExStyle();

    using QStyle::polish;
    using QStyle::unpolish;

    /// Turns hover updates on for the widget, so the hover handle image shows.
    void polish(QWidget* widget) override;
    /// Turns the widget's hover updates off again.
    void unpolish(QWidget* widget) override;
    /// Draws a QSliderEx: the groove image scaled into the groove, then the
    /// state's handle image unscaled, centred across the groove. Draws nothing for
    /// other controls or widgets.
    void drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    /// For a QSliderEx with a normal handle image, the image's length along the
    /// slider, whatever the metric; 1 otherwise.
    int pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    /// 1 for SH_Slider_AbsoluteSetButtons, so a left press jumps the handle to
    /// the pointer; 0 for every other hint.
    int styleHint(QStyle::StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr,
                  QStyleHintReturn* returnData = nullptr) const override;
};

} // namespace KWC
