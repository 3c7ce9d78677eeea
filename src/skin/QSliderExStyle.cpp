/*
 * Paints a QSliderEx from its images and answers the style queries that decide its handle length
 * and click behaviour. The rectangles come from subControlRect of the concrete style, the pictures
 * from the slider itself, and the option's state picks the handle image. pixelMetric feeds the
 * image's length back to whoever lays the slider out, so painting and layout both follow the
 * normal handle image.
 */
#include "skin/QSliderExStyle.h"

#include "skin/QSliderEx.h"
#include "skin/SkinStates_p.h"

#include <QPainter>
#include <QStyleOptionSlider>

namespace KWC {

namespace {

// Which of the slider's four handle images the option's state asks for.
SliderSlice handleOf(QStyle::State state)
{
    // The order decides: an enabled slider that is hovered and held down meets the first two
    // conditions, and must show the pressed image. Held down with the pointer outside, it falls
    // through to the normal image, since pressed asks for both flags.
    if ((state & QStyle::State_MouseOver) && (state & QStyle::State_Sunken))
        return SliderSlice::HandlePressed;
    if ((state & QStyle::State_MouseOver) && (state & QStyle::State_Enabled))
        return SliderSlice::HandleHover;
    if (!(state & QStyle::State_Enabled))
        return SliderSlice::HandleDisabled;
    return SliderSlice::HandleNormal;
}

} // namespace

QSliderExStyle::QSliderExStyle() = default;

QSliderExStyle::~QSliderExStyle() = default;

void QSliderExStyle::polish(QWidget* widget)
{
    // Without hover updates the option never carries State_MouseOver.
    if (widget)
        widget->setAttribute(Qt::WA_Hover, true);
}

void QSliderExStyle::unpolish(QWidget* widget)
{
    if (widget)
        widget->setAttribute(Qt::WA_Hover, false);
}

void QSliderExStyle::drawComplexControl(QStyle::ComplexControl control,
                                        const QStyleOptionComplex* option, QPainter* painter,
                                        const QWidget* widget) const
{
    if (control != CC_Slider || !option || !painter)
        return;

    // Both rectangles are fetched whatever subControls asks for, because the groove is drawn only
    // if the handle's rectangle is valid too, and placing the handle across the axis needs the
    // groove's.
    const QRect rcGroove = subControlRect(CC_Slider, option, SC_SliderGroove, widget);
    const QRect rcHandle = subControlRect(CC_Slider, option, SC_SliderHandle, widget);

    painter->save();
    const QSliderEx* pSlider = qobject_cast<const QSliderEx*>(widget);
    const QStyleOptionSlider* pOption = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (pSlider && pOption) {
        const QPixmap& pixGroove = pSlider->image(SliderSlice::Groove);
        if ((pOption->subControls & SC_SliderGroove) && rcGroove.isValid() && rcHandle.isValid()
            && !pixGroove.isNull()) {
            painter->drawPixmap(rcGroove, pixGroove);
        }
        if (pOption->subControls & SC_SliderHandle) {
            const QPixmap& pixHandle = pSlider->image(handleOf(pOption->state));
            if (!pixHandle.isNull()) {
                // getHandlePoint gives the coordinate across the slider, a y for a horizontal one
                // and an x for a vertical one; the coordinate along it is the handle rectangle's
                // own.
                const int nAcross = pSlider->getHandlePoint(rcGroove, rcHandle);
                const QPoint ptHandle = pOption->orientation == Qt::Horizontal
                    ? QPoint(rcHandle.x(), nAcross)
                    : QPoint(nAcross, rcHandle.y());
                painter->drawPixmap(ptHandle, pixHandle);
            }
        }
    }
    painter->restore();
}

int QSliderExStyle::pixelMetric(QStyle::PixelMetric metric, const QStyleOption* option,
                                const QWidget* widget) const
{
    Q_UNUSED(metric)
    Q_UNUSED(option)
    // Every metric is the handle's length: the images decide the slider's size.
    const QSliderEx* pSlider = qobject_cast<const QSliderEx*>(widget);
    // The length is that of the normal image even while another state's image is shown, so the
    // handle's rectangle does not change with the state.
    if (!pSlider || pSlider->image(SliderSlice::HandleNormal).isNull())
        return 1;
    const QPixmap& pixNormal = pSlider->image(SliderSlice::HandleNormal);
    return pSlider->orientation() == Qt::Vertical ? pixNormal.height() : pixNormal.width();
}

int QSliderExStyle::styleHint(QStyle::StyleHint hint, const QStyleOption* option,
                              const QWidget* widget, QStyleHintReturn* returnData) const
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    Q_UNUSED(returnData)
    // The value is a button mask: the left button jumps to the click.
    return hint == SH_Slider_AbsoluteSetButtons ? int(Qt::LeftButton) : 0;
}

} // namespace KWC
