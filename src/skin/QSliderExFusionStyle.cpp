/*
 * Draws a QSliderEx with the painting inherited from QSliderExStyle and passes most other style
 * requests on to a second style that it owns, normally Fusion. The exception is the slider's
 * handle: subControlRect takes Fusion's rectangle and gives it the length that the inherited
 * pixelMetric reads from the handle image. The inherited painting and hitTestComplexControl both
 * ask subControlRect, so the handle that is drawn and the handle that a press hits agree. A change
 * to the geometry belongs there, or the two drift apart.
 */
#include "skin/QSliderExFusionStyle.h"

#include <QCommonStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace KWC {

namespace {

// Fusion's handle, with its length along the axis replaced by nLength and
// placed over the groove as Qt places a handle: the minimum at the groove's
// start and the maximum nLength short of its end, mirrored as the option asks.
QRect handleOverGroove(const QStyleOptionSlider& option, const QRect& rcGroove,
                       const QRect& rcFusionHandle, int nLength)
{
    // A groove at x 0, 100 wide, with a handle 20 long leaves 80 pixels of travel: in a range of 0
    // to 10, position 5 puts the handle at 40 and position 10 at 80, where its last pixel, 99, is
    // the groove's last.
    const bool bHorizontal = option.orientation == Qt::Horizontal;
    const int nGrooveLength = bHorizontal ? rcGroove.width() : rcGroove.height();
    // An image longer than the groove would make the travel negative; cut to 0, it leaves the
    // handle at the groove's start.
    const int nPos = QStyle::sliderPositionFromValue(option.minimum, option.maximum,
                                                     option.sliderPosition,
                                                     qMax(0, nGrooveLength - nLength),
                                                     option.upsideDown);
    QRect rcHandle = rcFusionHandle;
    if (bHorizontal) {
        // The left edge goes first: setLeft keeps the right edge and so changes the width, which
        // setWidth then puts right. Across the axis Fusion's position and thickness stay. Mirrored
        // in a groove of 0 to 99, a handle at 0 to 19 moves to 0 + 99 - 19 = 80.
        rcHandle.setLeft(rcGroove.x() + nPos);
        rcHandle.setWidth(nLength);
        // Qt lays a slider out left to right and mirrors the result.
        if (option.direction == Qt::RightToLeft)
            rcHandle.moveLeft(rcGroove.x() + rcGroove.right() - rcHandle.right());
    } else {
        rcHandle.setTop(rcGroove.y() + nPos);
        rcHandle.setHeight(nLength);
    }
    return rcHandle;
}

} // namespace

QSliderExFusionStyle::QSliderExFusionStyle()
    : m_pFusion(QStyleFactory::create(QStringLiteral("Fusion")))
{
    // Fusion is part of QtWidgets unless Qt was configured without it.
    if (!m_pFusion)
        m_pFusion = new QCommonStyle;
    // The factory leaves ownership to the caller. As a child object the inner style, Fusion or the
    // fallback, is deleted with this one, which is why the destructor has nothing to do.
    m_pFusion->setParent(this);
}

QSliderExFusionStyle::~QSliderExFusionStyle() = default;

void QSliderExFusionStyle::drawPrimitive(QStyle::PrimitiveElement element,
                                         const QStyleOption* option, QPainter* painter,
                                         const QWidget* widget) const
{
    m_pFusion->drawPrimitive(element, option, painter, widget);
}

void QSliderExFusionStyle::drawControl(QStyle::ControlElement element, const QStyleOption* option,
                                       QPainter* painter, const QWidget* widget) const
{
    m_pFusion->drawControl(element, option, painter, widget);
}

QRect QSliderExFusionStyle::subElementRect(QStyle::SubElement element, const QStyleOption* option,
                                           const QWidget* widget) const
{
    return m_pFusion->subElementRect(element, option, widget);
}

QStyle::SubControl QSliderExFusionStyle::hitTestComplexControl(QStyle::ComplexControl control,
                                                               const QStyleOptionComplex* option,
                                                               const QPoint& position,
                                                               const QWidget* widget) const
{
    // Fusion would test against its own handle; a press must hit the handle
    // that is drawn.
    if (control == CC_Slider && qstyleoption_cast<const QStyleOptionSlider*>(option)) {
        // The handle is tested first because it lies over the groove: a point inside both must
        // count as the handle, or it could not be grabbed.
        for (QStyle::SubControl subControl : {SC_SliderHandle, SC_SliderGroove}) {
            const QRect rcPart = subControlRect(control, option, subControl, widget);
            if (rcPart.isValid() && rcPart.contains(position))
                return subControl;
        }
        return SC_None;
    }
    return m_pFusion->hitTestComplexControl(control, option, position, widget);
}

QRect QSliderExFusionStyle::subControlRect(QStyle::ComplexControl control,
                                           const QStyleOptionComplex* option,
                                           QStyle::SubControl subControl,
                                           const QWidget* widget) const
{
    const QRect rcFusion = m_pFusion->subControlRect(control, option, subControl, widget);
    const auto* pSlider = qstyleoption_cast<const QStyleOptionSlider*>(option);
    // Fusion sizes the handle by its own metric; this style's is the image's.
    if (control == CC_Slider && subControl == SC_SliderHandle && pSlider) {
        // This call asks for the groove and so takes the plain return below; the recursion ends
        // after one step. Being virtual, it also lets a derived style that moves the groove carry
        // the handle along. The length is 1 while there is no normal handle image.
        const QRect rcGroove = subControlRect(control, option, SC_SliderGroove, widget);
        return handleOverGroove(*pSlider, rcGroove, rcFusion,
                                pixelMetric(PM_SliderLength, option, widget));
    }
    return rcFusion;
}

QSize QSliderExFusionStyle::sizeFromContents(QStyle::ContentsType type, const QStyleOption* option,
                                             const QSize& contentsSize,
                                             const QWidget* widget) const
{
    return m_pFusion->sizeFromContents(type, option, contentsSize, widget);
}

QPixmap QSliderExFusionStyle::standardPixmap(QStyle::StandardPixmap standardPixmap,
                                             const QStyleOption* option,
                                             const QWidget* widget) const
{
    return m_pFusion->standardPixmap(standardPixmap, option, widget);
}

QIcon QSliderExFusionStyle::standardIcon(QStyle::StandardPixmap standardIcon,
                                         const QStyleOption* option, const QWidget* widget) const
{
    return m_pFusion->standardIcon(standardIcon, option, widget);
}

QPixmap QSliderExFusionStyle::generatedIconPixmap(QIcon::Mode iconMode, const QPixmap& pixmap,
                                                  const QStyleOption* option) const
{
    return m_pFusion->generatedIconPixmap(iconMode, pixmap, option);
}

int QSliderExFusionStyle::layoutSpacing(QSizePolicy::ControlType control1,
                                        QSizePolicy::ControlType control2,
                                        Qt::Orientation orientation, const QStyleOption* option,
                                        const QWidget* widget) const
{
    return m_pFusion->layoutSpacing(control1, control2, orientation, option, widget);
}

} // namespace KWC
