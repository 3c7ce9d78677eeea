#include "skin/QSliderEx.h"

#include "skin/SkinStates_p.h"

#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPointer>

#include <limits>

namespace KWC {

namespace {

// On by default, as the lines always were; a host silences them with the
// logging rule "kwc.slider.debug=false".
Q_LOGGING_CATEGORY(lcSlider, "kwc.slider")

// The whole width maps onto 0…maximum. The product is formed in 64 bits: in
// 32 bits a millisecond range on a few hundred pixels already overflows it.
float valueFloatFromX(int nX, int nWidth, int nMaximum)
{
    const qint64 nProduct = static_cast<qint64>(nMaximum) * nX;
    return static_cast<float>(static_cast<double>(nProduct) / static_cast<double>(nWidth));
}

// A fraction of exactly one half rounds down, anything above it rounds up.
// A float near the int limits may round past them, hence the wide
// intermediate and the clamp.
int roundHalfDown(float fValue)
{
    qint64 nValue = static_cast<qint64>(fValue);
    if (static_cast<double>(fValue) - static_cast<double>(nValue) > 0.5)
        nValue = static_cast<qint64>(static_cast<double>(fValue) + 1.0);
    return static_cast<int>(qBound(qint64(std::numeric_limits<int>::min()), nValue,
                                   qint64(std::numeric_limits<int>::max())));
}

bool hasImage(const QPixmap* pPixmap)
{
    return pPixmap && !pPixmap->isNull();
}

} // namespace

QSliderEx::QSliderEx(QWidget* parent)
    : QSliderEx(Qt::Horizontal, parent)
{
}

QSliderEx::QSliderEx(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
    , m_bDrag(0)
    , m_nSpecial(0)
    , m_pGroove(nullptr)
    , m_pHandleNormal(nullptr)
    , m_pHandleHover(nullptr)
    , m_pHandlePressed(nullptr)
    , m_pHandleDisabled(nullptr)
{
    init();
}

QSliderEx::~QSliderEx()
{
    clearResource();
}

void QSliderEx::load(const QPixmap& groove, const QPixmap& normal, const QPixmap& hover,
                     const QPixmap& pressed, const QPixmap& disabled)
{
    clearResource();
    const QPixmap* apImages[] = {&groove, &normal, &hover, &pressed, &disabled};
    const ImageMembers members = imageMembers();
    for (size_t nImage = 0; nImage < members.size(); ++nImage)
        *members[nImage] = new QPixmap(*apImages[nImage]);
}

int QSliderEx::setSpecial(int special)
{
    m_nSpecial = special;
    return 0;
}

// valueChanged may reach a receiver that deletes the slider, so nothing of
// it is touched once a value has been set and the slider is gone.
void QSliderEx::mousePressEvent(QMouseEvent* event)
{
    if (!m_nSpecial) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QPointer<QSliderEx> self(this);
    if (setValueFromX(event->pos().x()) && self)
        m_bDrag = 1;
}

void QSliderEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (!m_nSpecial) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    const QPointer<QSliderEx> self(this);
    if (setValueFromX(event->pos().x()) && self)
        m_bDrag = 0;
}

void QSliderEx::mouseMoveEvent(QMouseEvent* event)
{
    const QPointer<QSliderEx> self(this);
    if (!m_nSpecial) {
        QSlider::mouseMoveEvent(event);
        event->accept();
        if (!self)
            return;
    }
    if (m_bDrag == 1 && !setValueFromX(event->pos().x()))
        return;
    event->accept();
}

QPixmap* QSliderEx::getGroove() const
{
    return m_pGroove;
}

QPixmap* QSliderEx::getHandle(int state) const
{
    switch (state) {
    case SliderHandle::Normal:
        return m_pHandleNormal;
    case SliderHandle::Hover:
        return m_pHandleHover;
    case SliderHandle::Pressed:
        return m_pHandlePressed;
    case SliderHandle::Disabled:
        return m_pHandleDisabled;
    default:
        return nullptr;
    }
}

int QSliderEx::getHandlePoint(QRect groove, QRect handle) const
{
    Q_UNUSED(handle)
    // Centred on the groove, wherever the style puts it across the slider:
    // Fusion's groove, for one, lies in the middle of the widget.
    const bool bImage = hasImage(m_pHandleNormal);
    if (orientation() == Qt::Horizontal) {
        const int nHeight = bImage ? m_pHandleNormal->height() : groove.height();
        return groove.y() + (groove.height() - nHeight) / 2;
    }
    const int nWidth = bImage ? m_pHandleNormal->width() : groove.width();
    return groove.x() + (groove.width() - nWidth) / 2;
}

void QSliderEx::init()
{
    for (QPixmap** ppImage : imageMembers())
        *ppImage = nullptr;
}

void QSliderEx::clearResource()
{
    for (QPixmap** ppImage : imageMembers()) {
        delete *ppImage;
        *ppImage = nullptr;
    }
}

QSliderEx::ImageMembers QSliderEx::imageMembers()
{
    return {&m_pGroove, &m_pHandleNormal, &m_pHandleHover, &m_pHandlePressed, &m_pHandleDisabled};
}

bool QSliderEx::setValueFromX(int nX)
{
    const int nWidth = width();
    // A zero width has nothing to map onto (and would divide by zero).
    if (nX < 0 || nX > nWidth || nWidth <= 0)
        return false;
    const float fValue = valueFloatFromX(nX, nWidth, maximum());
    const int nValue = roundHalfDown(fValue);
    qCDebug(lcSlider, "float = %f", static_cast<double>(fValue));
    qCDebug(lcSlider, "sld set int = %d", nValue);
    if (value() != nValue)
        setValue(nValue);
    return true;
}

} // namespace KWC
