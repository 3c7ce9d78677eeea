// The style option a slider paints with. QSlider's own initStyleOption is
// protected, so the slider tests build the same option here.
#pragma once

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>

namespace KwcTest {

inline QStyleOptionSlider sliderOption(const QSlider* slider)
{
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    option.singleStep = slider->singleStep();
    option.pageStep = slider->pageStep();
    option.tickPosition = slider->tickPosition();
    option.tickInterval = slider->tickInterval();
    // As QSlider does: a vertical slider has its minimum at the bottom, a
    // right-to-left one at the right.
    option.upsideDown = slider->orientation() == Qt::Horizontal
        ? slider->invertedAppearance() != (option.direction == Qt::RightToLeft)
        : !slider->invertedAppearance();
    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    return option;
}

inline QRect sliderSubRect(const QSlider* slider, QStyle::SubControl subControl)
{
    const QStyleOptionSlider option = sliderOption(slider);
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, subControl, slider);
}

} // namespace KwcTest
