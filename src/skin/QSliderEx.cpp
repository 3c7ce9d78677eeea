#include "skin/QSliderEx.h"

#include "skin/QSliderEx_p.h"
#include "skin/QSliderExFusionStyle.h"

#include <QApplication>
#include <QEvent>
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

// Answered 1 by the library's style alone. Style sheets wrap a widget's
// style in one of their own, which passes such a hint on to the style it
// wraps, so the hint finds the library's style beneath a sheet too.
const QStyle::StyleHint kLibraryStyleHint = QStyle::StyleHint(QStyle::SH_CustomBase + 0x4b57);

class LibrarySliderStyle : public QSliderExFusionStyle
{
public:
    int styleHint(QStyle::StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == kLibraryStyleHint)
            return 1;
        return QSliderExFusionStyle::styleHint(hint, option, widget, returnData);
    }
};

// One style for every skinned slider of the application. It is the
// application's child: it goes with the QApplication, after the widgets, and
// a slider that outlives it falls back to the application's style, as Qt
// holds a widget's style weakly. A later QApplication gets a new one.
QStyle* librarySliderStyle()
{
    static QPointer<LibrarySliderStyle> s_pStyle;
    if (!s_pStyle) {
        s_pStyle = new LibrarySliderStyle;
        s_pStyle->setParent(qApp);
    }
    return s_pStyle;
}

bool isLibraryStyle(const QWidget* pWidget)
{
    return pWidget->style()->styleHint(kLibraryStyleHint, nullptr, pWidget) == 1;
}

} // namespace

QSliderEx::QSliderEx(QWidget* parent)
    : QSliderEx(Qt::Horizontal, parent)
{
}

QSliderEx::QSliderEx(Qt::Orientation orientation, QWidget* parent)
    : QSlider(orientation, parent)
    , d(new QSliderExPrivate(this))
{
}

QSliderEx::~QSliderEx() = default;

void QSliderEx::load(const QPixmap& groove, const QPixmap& normal, const QPixmap& hover,
                     const QPixmap& pressed, const QPixmap& disabled)
{
    const QPixmap* apImages[] = {&groove, &normal, &hover, &pressed, &disabled};
    for (int nSlice = 0; nSlice < QSliderExPrivate::ImageSet::kCount; ++nSlice) {
        const SliderSlice slice = QSliderExPrivate::ImageSet::slice(nSlice);
        d->m_images[slice] = *apImages[nSlice];
        d->m_arrFiles[size_t(nSlice)].clear();
        d->m_budget.release(nSlice);
    }
    d->followImages();
}

int QSliderEx::setSpecial(int special)
{
    d->m_nSpecial = special;
    return 0;
}

int QSliderEx::special() const
{
    return d->m_nSpecial;
}

QString QSliderEx::grooveImage() const
{
    return d->file(SliderSlice::Groove);
}

void QSliderEx::setGrooveImage(const QString& path)
{
    d->readImage(SliderSlice::Groove, path);
}

QString QSliderEx::handleImage() const
{
    return d->file(SliderSlice::HandleNormal);
}

void QSliderEx::setHandleImage(const QString& path)
{
    d->readImage(SliderSlice::HandleNormal, path);
}

QString QSliderEx::handleHoverImage() const
{
    return d->file(SliderSlice::HandleHover);
}

void QSliderEx::setHandleHoverImage(const QString& path)
{
    d->readImage(SliderSlice::HandleHover, path);
}

QString QSliderEx::handlePressedImage() const
{
    return d->file(SliderSlice::HandlePressed);
}

void QSliderEx::setHandlePressedImage(const QString& path)
{
    d->readImage(SliderSlice::HandlePressed, path);
}

QString QSliderEx::handleDisabledImage() const
{
    return d->file(SliderSlice::HandleDisabled);
}

void QSliderEx::setHandleDisabledImage(const QString& path)
{
    d->readImage(SliderSlice::HandleDisabled, path);
}

// valueChanged may reach a receiver that deletes the slider, so nothing of
// it is touched once a value has been set and the slider is gone.
void QSliderEx::mousePressEvent(QMouseEvent* event)
{
    if (!d->m_nSpecial) {
        QSlider::mousePressEvent(event);
        return;
    }
    const QPointer<QSliderEx> self(this);
    if (d->setValueFromX(event->pos().x()) && self)
        d->m_bDrag = 1;
}

void QSliderEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (!d->m_nSpecial) {
        QSlider::mouseReleaseEvent(event);
        return;
    }
    const QPointer<QSliderEx> self(this);
    if (d->setValueFromX(event->pos().x()) && self)
        d->m_bDrag = 0;
}

void QSliderEx::mouseMoveEvent(QMouseEvent* event)
{
    const QPointer<QSliderEx> self(this);
    if (!d->m_nSpecial) {
        QSlider::mouseMoveEvent(event);
        event->accept();
        if (!self)
            return;
    }
    if (d->m_bDrag == 1 && !d->setValueFromX(event->pos().x()))
        return;
    event->accept();
}

void QSliderEx::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange && !d->m_bSettingStyle) {
        if (testAttribute(Qt::WA_SetStyle)) {
            // The host's own style, unless it handed back the library's or
            // a style sheet wrapped it.
            d->m_bLibraryStyle = isLibraryStyle(this);
        } else {
            // setStyle(nullptr): no style of the host's any more.
            d->m_bLibraryStyle = false;
            d->followImages();
        }
    }
    QSlider::changeEvent(event);
}

const QPixmap& QSliderEx::image(SliderSlice slice) const
{
    return d->m_images[slice];
}

int QSliderEx::getHandlePoint(QRect groove, QRect handle) const
{
    Q_UNUSED(handle)
    // Centred on the groove, wherever the style puts it across the slider:
    // Fusion's groove, for one, lies in the middle of the widget.
    const QPixmap& pixNormal = d->m_images[SliderSlice::HandleNormal];
    const bool bImage = !pixNormal.isNull();
    if (orientation() == Qt::Horizontal) {
        const int nHeight = bImage ? pixNormal.height() : groove.height();
        return groove.y() + (groove.height() - nHeight) / 2;
    }
    const int nWidth = bImage ? pixNormal.width() : groove.width();
    return groove.x() + (groove.width() - nWidth) / 2;
}

void QSliderExPrivate::readImage(SliderSlice slice, const QString& path)
{
    const int nSlot = int(slice);
    if (path.isEmpty()) {
        m_images[slice] = QPixmap();
        m_budget.release(nSlot);
    } else {
        m_images.read(slice, path, &m_budget, nSlot);
    }
    m_arrFiles[size_t(nSlot)] = path;
    followImages();
    q->updateGeometry();
    q->update();
}

void QSliderExPrivate::followImages()
{
    const bool bImages = m_images.hasAny();
    if (bImages && !m_bLibraryStyle && !q->testAttribute(Qt::WA_SetStyle))
        setLibraryStyle(true);
    else if (!bImages && m_bLibraryStyle)
        setLibraryStyle(false);
}

void QSliderExPrivate::setLibraryStyle(bool bOn)
{
    m_bSettingStyle = true;
    q->setStyle(bOn ? librarySliderStyle() : nullptr);
    m_bSettingStyle = false;
    m_bLibraryStyle = bOn;
}

bool QSliderExPrivate::setValueFromX(int nX)
{
    const int nWidth = q->width();
    // A zero width has nothing to map onto (and would divide by zero).
    if (nX < 0 || nX > nWidth || nWidth <= 0)
        return false;
    const float fValue = valueFloatFromX(nX, nWidth, q->maximum());
    const int nValue = roundHalfDown(fValue);
    qCDebug(lcSlider, "float = %f", static_cast<double>(fValue));
    qCDebug(lcSlider, "sld set int = %d", nValue);
    if (q->value() != nValue)
        q->setValue(nValue);
    return true;
}

} // namespace KWC
