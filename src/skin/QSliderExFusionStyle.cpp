#include "skin/QSliderExFusionStyle.h"

#include <QCommonStyle>
#include <QStyleFactory>

namespace KWC {

QSliderExFusionStyle::QSliderExFusionStyle()
    : m_pFusion(QStyleFactory::create(QStringLiteral("Fusion")))
{
    // Fusion is part of QtWidgets unless Qt was configured without it.
    if (!m_pFusion)
        m_pFusion = new QCommonStyle;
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
    return m_pFusion->hitTestComplexControl(control, option, position, widget);
}

QRect QSliderExFusionStyle::subControlRect(QStyle::ComplexControl control,
                                           const QStyleOptionComplex* option,
                                           QStyle::SubControl subControl,
                                           const QWidget* widget) const
{
    return m_pFusion->subControlRect(control, option, subControl, widget);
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
