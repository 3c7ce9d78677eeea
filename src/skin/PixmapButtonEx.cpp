#include "skin/PixmapButtonEx.h"

#include "skin/BorderStretch_p.h"
#include "skin/PixmapButtonAccessible_p.h"
#include "skin/SkinStates_p.h"

#include <common/ImageFile_p.h>
#include <common/StripCutter_p.h>

#include <QAccessible>
#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QRectF>
#include <QResizeEvent>
#include <QTextOption>

namespace KWC {

namespace {

// How the widget's size compares with the reference image's size, and so
// how an image of the checked set is still to be fitted.
constexpr int FitNone = 0;
constexpr int FitGrow = 1;
constexpr int FitCut = 2;

int fitFor(const QSize& szWidget, const QSize& szReference)
{
    if (szWidget.width() > szReference.width() || szWidget.height() > szReference.height())
        return FitGrow;
    if (szWidget.width() < szReference.width() || szWidget.height() < szReference.height())
        return FitCut;
    return FitNone;
}

const QColor DisabledCaptionColor = QColor::fromRgba(0xFF6B6B6B);

QFont captionFont()
{
    // The family goes through translation so that a translation file can map
    // it to a font that exists on the host.
    return QFont(QObject::tr("CharacterFont"), 10, QFont::Normal, false);
}

} // namespace

PixmapButtonEx::PixmapButtonEx(QWidget* parent)
    : QPushButton(parent)
{
    setFont(captionFont());
    PixmapButtonAccessible::attach(this);
}

PixmapButtonEx::PixmapButtonEx(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFont(captionFont());
    PixmapButtonAccessible::attach(this);
}

PixmapButtonEx::PixmapButtonEx(const QString& strip, const QString& text, QWidget* parent)
    : PixmapButtonEx(text, parent)
{
    load(strip);
}

PixmapButtonEx::~PixmapButtonEx() = default;

void PixmapButtonEx::load(const QString& strip)
{
    loadStrip(strip, true);
}

void PixmapButtonEx::loadUnchk(const QString& strip)
{
    loadStrip(strip, false);
}

void PixmapButtonEx::load(const QString& normal, const QString& hover, const QString& pressed,
                          const QString& disabled, const QString& highLight)
{
    // Equal paths name one file: it is read once. A failed read leaves the
    // image null, as QPixmap::load does.
    QHash<QString, QPixmap> hashRead;
    const QString* apPaths[] = {&normal, &hover, &pressed, &disabled, &highLight};
    for (int nSlice = 0; nSlice < StripSlice::Count; ++nSlice) {
        const QString& strPath = *apPaths[nSlice];
        if (strPath.isEmpty())
            continue;
        auto itor = hashRead.constFind(strPath);
        if (itor == hashRead.constEnd())
            itor = hashRead.insert(strPath, readPixmapFile(strPath));
        loadChecked(nSlice, itor.value());
    }
}

bool PixmapButtonEx::load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                          const QPixmap& disabled, const QPixmap& highLight)
{
    load(normal, hover, pressed, disabled);
    loadChecked(StripSlice::HighLight, highLight);
    return true;
}

bool PixmapButtonEx::load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                          const QPixmap& disabled)
{
    const QPixmap* apImages[] = {&normal, &hover, &pressed, &disabled};
    for (int nSlice = 0; nSlice < 4; ++nSlice)
        loadChecked(nSlice, *apImages[nSlice]);
    return true;
}

void PixmapButtonEx::setChecked(bool checked)
{
    // Without an unchecked normal image there is no unchecked set to show.
    if (checked == m_bChecked || m_pixUnchkNormal.isNull())
        return;
    m_bChecked = checked;
    notifyAccessibleState(true, false);
    update();
}

bool PixmapButtonEx::isChecked() const
{
    return m_bChecked;
}

void PixmapButtonEx::SetHighLight(bool on)
{
    const bool bChanged = on != m_bHighLight;
    m_bHighLight = on;
    if (bChanged)
        notifyAccessibleState(false, true);
    setState(on ? ButtonState::HighLight : ButtonState::Normal);
}

bool PixmapButtonEx::IsHightLight() const
{
    return m_bHighLight;
}

void PixmapButtonEx::SetHighIgnorChangeBk(bool ignore)
{
    m_bHighIgnorChangeBk = ignore;
}

void PixmapButtonEx::SetHighLightColor(const QColor& color)
{
    m_clrHighLight = color;
}

void PixmapButtonEx::SetHoverColor(const QColor& color)
{
    m_clrHover = color;
}

void PixmapButtonEx::setTextColor(const QColor& color)
{
    m_clrText = color;
}

void PixmapButtonEx::SetAlignment(KWC::PixmapButtonEx::Alignment alignment)
{
    m_eAlignment = alignment;
}

void PixmapButtonEx::AdapterSizeToPicture()
{
    // The loaded image, not its fitted copy, which already has the widget's size.
    const QPixmap& pixNormal = m_arrPixLoaded[StripSlice::Normal];
    if (!pixNormal.isNull())
        resize(pixNormal.size());
}

// A receiver may delete the button from any of its signals, as it may a
// QPushButton from pressed(): each handler stops once that has happened.
void PixmapButtonEx::mousePressEvent(QMouseEvent* event)
{
    const QPointer<PixmapButtonEx> self(this);
    if (event->button() == Qt::RightButton)
        emit sgnRightClicked(event);
    else
        emit sgnLeftClicked(event);
    if (!self)
        return;
    setState(ButtonState::Pressed);
    QAbstractButton::mousePressEvent(event);
}

void PixmapButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    // The pointer is taken to be still over the button.
    setState(m_bHighLight ? ButtonState::HighLight : ButtonState::Hover);
    const QPointer<PixmapButtonEx> self(this);
    emit sgnReleased();
    if (!self)
        return;
    QAbstractButton::mouseReleaseEvent(event);
}

void PixmapButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton) {
        const QPointer<PixmapButtonEx> self(this);
        emit sgnMove(event);
        if (!self)
            return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void PixmapButtonEx::enterEvent(QEnterEvent* event)
#else
void PixmapButtonEx::enterEvent(QEvent* event)
#endif
{
    const QPointer<PixmapButtonEx> self(this);
    emit sgnEnter();
    if (!self)
        return;
    if (!(m_bHighIgnorChangeBk && m_nState == ButtonState::HighLight))
        setState(ButtonState::Hover);
    QWidget::enterEvent(event);
}

void PixmapButtonEx::leaveEvent(QEvent* event)
{
    const QPointer<PixmapButtonEx> self(this);
    emit sgnLeave();
    if (!self)
        return;
    setState(m_bHighLight ? ButtonState::HighLight : ButtonState::Normal);
    QWidget::leaveEvent(event);
}

void PixmapButtonEx::paintEvent(QPaintEvent* event)
{
    const QPixmap& image = paintedImage();
    if (image.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }

    QPainter painter(this);
    painter.drawPixmap(rect(), image);

    const QString title = text();
    if (title.isEmpty())
        return;
    painter.setPen(isEnabled() ? captionColor() : DisabledCaptionColor);
    painter.drawText(captionBox(title), title, QTextOption());
}

void PixmapButtonEx::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // The hover image decides for the whole set whether it grows or is cut.
    // Each image is fitted when it is first painted at this size: the five
    // would cost five times the memory and time of the one on screen.
    const int nFit = fitFor(size(), m_arrPixLoaded[StripSlice::Hover].size());
    const ImageSet images = checkedSet();
    for (int nSlice = 0; nSlice < StripSlice::Count; ++nSlice) {
        *images[nSlice] = m_arrPixLoaded[nSlice];
        m_arrPendingFit[nSlice] = m_arrPixLoaded[nSlice].isNull() ? FitNone : nFit;
    }
}

void PixmapButtonEx::doPaintExtendImag(QPixmap& image)
{
    image = borderKeepingStretch(image, size());
}

PixmapButtonEx::ImageSet PixmapButtonEx::checkedSet()
{
    return {&m_pixNormal, &m_pixHover, &m_pixPressed, &m_pixDisabled, &m_pixHighLight};
}

PixmapButtonEx::ImageSet PixmapButtonEx::uncheckedSet()
{
    return {&m_pixUnchkNormal, &m_pixUnchkHover, &m_pixUnchkPressed, &m_pixUnchkDisabled,
            &m_pixUnchkHighLight};
}

void PixmapButtonEx::loadStrip(const QString& strip, bool bCheckedSet)
{
    // An empty or unreadable path leaves the set as it was.
    if (strip.isEmpty())
        return;
    const QPixmap pixStrip = readPixmapFile(strip);
    if (pixStrip.isNull())
        return;
    const QVector<QPixmap> vecSlices = cutStrip(pixStrip, StripSlice::Count,
                                                LeftoverColumns::Dropped);
    const ImageSet unchecked = uncheckedSet();
    for (int nSlice = 0; nSlice < StripSlice::Count; ++nSlice) {
        if (bCheckedSet)
            loadChecked(nSlice, vecSlices[nSlice]);
        else
            *unchecked[nSlice] = vecSlices[nSlice];
    }
}

void PixmapButtonEx::loadChecked(int nSlice, const QPixmap& image)
{
    // Shown scaled until the next resize fits it.
    m_arrPixLoaded[nSlice] = image;
    *checkedSet()[nSlice] = image;
    m_arrPendingFit[nSlice] = FitNone;
}

void PixmapButtonEx::setState(int state)
{
    if (m_nState == state)
        return;
    m_nState = state;
    update();
}

int PixmapButtonEx::currentSlice() const
{
    if (!isEnabled())
        return StripSlice::Disabled;
    switch (m_nState) {
    case ButtonState::Hover: return StripSlice::Hover;
    case ButtonState::Pressed: return StripSlice::Pressed;
    case ButtonState::HighLight: return StripSlice::HighLight;
    default: return StripSlice::Normal;
    }
}

const QPixmap& PixmapButtonEx::paintedImage()
{
    const int nSlice = currentSlice();
    if (!m_bChecked)
        return *uncheckedSet()[nSlice];

    QPixmap& image = *checkedSet()[nSlice];
    const int nFit = m_arrPendingFit[nSlice];
    m_arrPendingFit[nSlice] = FitNone;
    if (nFit == FitGrow) {
        doPaintExtendImag(image);
    } else if (nFit == FitCut && width() > 0 && height() > 0) {
        // Cut from the top-left corner. An empty size keeps the loaded image:
        // QPixmap::copy of an empty rectangle is not a cut at all.
        image = image.copy(0, 0, width(), height());
    }
    return image;
}

QColor PixmapButtonEx::captionColor() const
{
    switch (m_nState) {
    case ButtonState::Normal: return m_clrText;
    case ButtonState::Hover: return m_clrHover;
    default: return m_clrHighLight;
    }
}

QRectF PixmapButtonEx::captionBox(const QString& title) const
{
    const QFontMetrics fntMetrics = fontMetrics();
    const int tw = fntMetrics.horizontalAdvance(title) + 1;
    const int th = fntMetrics.height() + 1;
    const int W = width();
    const int H = height();
    // C++ division truncates toward zero, so a caption wider than the
    // button gets a negative offset and is clipped on both sides.
    switch (m_eAlignment) {
    case AlignLeft: return QRectF(2, (H - th) / 2, tw, th);
    case AlignRight: return QRectF(W - 2 - tw, (H - th) / 2, tw, th);
    case AlignBottom: return QRectF((W - tw) / 2, H - th - 2, tw, th);
    default: return QRectF((W - tw) / 2, (H - th) / 2, tw, th);
    }
}

void PixmapButtonEx::notifyAccessibleState(bool bChecked, bool bSelected)
{
    QAccessible::State changed;
    changed.checked = bChecked;
    changed.selected = bSelected;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

} // namespace KWC
