#include "skin/PixmapButtonEx.h"

#include <QBrush>
#include <QFont>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRectF>
#include <QResizeEvent>
#include <QTextOption>

namespace KWC {

namespace {

// m_nState values; 3 is never used.
constexpr int StateHover = 0;
constexpr int StatePressed = 1;
constexpr int StateNormal = 2;
constexpr int StateHighLight = 4;

// How the widget's size compares with the reference image's size.
constexpr int SizeSame = 0;
constexpr int SizeGrows = 1;
constexpr int SizeShrinks = 2;

int sizeChange(const QSize& szWidget, const QSize& szReference)
{
    if (szWidget.width() > szReference.width() || szWidget.height() > szReference.height())
        return SizeGrows;
    if (szWidget.width() < szReference.width() || szWidget.height() < szReference.height())
        return SizeShrinks;
    return SizeSame;
}

const QColor DisabledCaptionColor = QColor::fromRgba(0xFF6B6B6B);

QFont captionFont()
{
    // The family goes through translation so that a translation file can map
    // it to a font that exists on the host.
    return QFont(QObject::tr("CharacterFont"), 10, QFont::Normal, false);
}

// Slice k of a five-slice state strip; the columns left over by the integer
// division are not part of any slice.
QPixmap stripSlice(const QPixmap& strip, int k)
{
    const int sliceWidth = strip.width() / 5;
    if (sliceWidth <= 0)
        return QPixmap();
    return strip.copy(sliceWidth * k, 0, sliceWidth, strip.height());
}

// Returns false, and leaves the images alone, when the strip cannot be read.
bool cutStrip(const QString& strip, QPixmap& normal, QPixmap& hover, QPixmap& pressed,
              QPixmap& disabled, QPixmap& highLight)
{
    if (strip.isEmpty())
        return false;
    QPixmap pixStrip;
    if (!pixStrip.load(strip))
        return false;
    normal = stripSlice(pixStrip, 0);
    hover = stripSlice(pixStrip, 1);
    pressed = stripSlice(pixStrip, 2);
    disabled = stripSlice(pixStrip, 3);
    highLight = stripSlice(pixStrip, 4);
    return true;
}

// One piece of the border-keeping stretch. A one-pixel-wide or -high image
// has empty quarters and edges; QPainter would read an empty source rectangle
// as "the rest of the image" and paint translucent pixels twice.
void drawPiece(QPainter& painter, const QPoint& ptTarget, const QPixmap& image, const QRect& rcSource)
{
    if (!rcSource.isEmpty())
        painter.drawPixmap(ptTarget, image, rcSource);
}

} // namespace

PixmapButtonEx::PixmapButtonEx(QWidget* parent)
    : QPushButton(parent)
{
    setFont(captionFont());
}

PixmapButtonEx::PixmapButtonEx(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setFont(captionFont());
}

PixmapButtonEx::PixmapButtonEx(const QString& strip, const QString& text, QWidget* parent)
    : PixmapButtonEx(text, parent)
{
    load(strip);
}

PixmapButtonEx::~PixmapButtonEx() = default;

void PixmapButtonEx::load(const QString& strip)
{
    if (cutStrip(strip, m_pixLoadedNormal, m_pixLoadedHover, m_pixLoadedPressed,
                 m_pixLoadedDisabled, m_pixLoadedHighLight)) {
        m_pixNormal = m_pixLoadedNormal;
        m_pixHover = m_pixLoadedHover;
        m_pixPressed = m_pixLoadedPressed;
        m_pixDisabled = m_pixLoadedDisabled;
        m_pixHighLight = m_pixLoadedHighLight;
    }
}

void PixmapButtonEx::loadUnchk(const QString& strip)
{
    cutStrip(strip, m_pixUnchkNormal, m_pixUnchkHover, m_pixUnchkPressed, m_pixUnchkDisabled,
             m_pixUnchkHighLight);
}

void PixmapButtonEx::load(const QString& normal, const QString& hover, const QString& pressed,
                          const QString& disabled, const QString& highLight)
{
    // A failed load leaves the image null, as QPixmap::load does.
    const auto loadOne = [](const QString& path, QPixmap& loaded, QPixmap& shown) {
        if (path.isEmpty())
            return;
        loaded.load(path);
        shown = loaded;
    };
    loadOne(normal, m_pixLoadedNormal, m_pixNormal);
    loadOne(hover, m_pixLoadedHover, m_pixHover);
    loadOne(pressed, m_pixLoadedPressed, m_pixPressed);
    loadOne(disabled, m_pixLoadedDisabled, m_pixDisabled);
    loadOne(highLight, m_pixLoadedHighLight, m_pixHighLight);
}

bool PixmapButtonEx::load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                          const QPixmap& disabled, const QPixmap& highLight)
{
    load(normal, hover, pressed, disabled);
    m_pixHighLight = m_pixLoadedHighLight = highLight;
    return true;
}

bool PixmapButtonEx::load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                          const QPixmap& disabled)
{
    m_pixNormal = m_pixLoadedNormal = normal;
    m_pixHover = m_pixLoadedHover = hover;
    m_pixPressed = m_pixLoadedPressed = pressed;
    m_pixDisabled = m_pixLoadedDisabled = disabled;
    return true;
}

void PixmapButtonEx::setChecked(bool checked)
{
    // Without an unchecked normal image there is no unchecked set to show.
    if (checked == m_bChecked || m_pixUnchkNormal.isNull())
        return;
    m_bChecked = checked;
    update();
}

bool PixmapButtonEx::isChecked() const
{
    return m_bChecked;
}

void PixmapButtonEx::SetHighLight(bool on)
{
    m_bHighLight = on;
    setState(on ? StateHighLight : StateNormal);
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
    if (!m_pixLoadedNormal.isNull())
        resize(m_pixLoadedNormal.size());
}

void PixmapButtonEx::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit sgnRightClicked(event);
    else
        emit sgnLeftClicked(event);
    setState(StatePressed);
    QAbstractButton::mousePressEvent(event);
}

void PixmapButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    // The pointer is taken to be still over the button.
    setState(m_bHighLight ? StateHighLight : StateHover);
    emit sgnReleased();
    QAbstractButton::mouseReleaseEvent(event);
}

void PixmapButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit sgnMove(event);
    QAbstractButton::mouseMoveEvent(event);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void PixmapButtonEx::enterEvent(QEnterEvent* event)
#else
void PixmapButtonEx::enterEvent(QEvent* event)
#endif
{
    emit sgnEnter();
    if (!(m_bHighIgnorChangeBk && m_nState == StateHighLight))
        setState(StateHover);
    QWidget::enterEvent(event);
}

void PixmapButtonEx::leaveEvent(QEvent* event)
{
    emit sgnLeave();
    setState(m_bHighLight ? StateHighLight : StateNormal);
    QWidget::leaveEvent(event);
}

void PixmapButtonEx::paintEvent(QPaintEvent* event)
{
    const QPixmap& image = currentImage();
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
    // The hover image decides for the whole set whether it grows or shrinks.
    const int nChange = sizeChange(size(), m_pixLoadedHover.size());
    adaptImage(m_pixHover, m_pixLoadedHover, nChange);
    adaptImage(m_pixPressed, m_pixLoadedPressed, nChange);
    adaptImage(m_pixNormal, m_pixLoadedNormal, nChange);
    adaptImage(m_pixDisabled, m_pixLoadedDisabled, nChange);
    adaptImage(m_pixHighLight, m_pixLoadedHighLight, nChange);
}

void PixmapButtonEx::doPaintExtendImag(QPixmap& image)
{
    const int W = width();
    const int H = height();
    // An empty widget has nothing to fit; a null result would lose the image.
    if (image.isNull() || W <= 0 || H <= 0)
        return;

    const int pw = image.width();
    const int ph = image.height();
    const int cx = pw / 2;
    const int cy = ph / 2;
    const int rw = pw - cx;
    const int bh = ph - cy;
    const int dx = W - rw;
    const int dy = H - bh;

    QPixmap _outPixmap(W, H);
    _outPixmap.fill(Qt::transparent);
    QPainter painter(&_outPixmap);

    drawPiece(painter, QPoint(0, 0), image, QRect(0, 0, cx, cy));
    drawPiece(painter, QPoint(dx, 0), image, QRect(cx, 0, rw, cy));
    drawPiece(painter, QPoint(0, dy), image, QRect(0, cy, cx, bh));
    drawPiece(painter, QPoint(dx, dy), image, QRect(cx, cy, rw, bh));

    for (int x = cx; x < dx; ++x) {
        drawPiece(painter, QPoint(x, 0), image, QRect(cx, 0, 1, cy));
        drawPiece(painter, QPoint(x, dy), image, QRect(cx, cy, 1, bh));
    }
    for (int y = cy; y < dy; ++y) {
        drawPiece(painter, QPoint(0, y), image, QRect(0, cy, cx, 1));
        drawPiece(painter, QPoint(dx, y), image, QRect(cx, cy, rw, 1));
    }

    if (dx - cx >= 1 && dy - cy >= 1)
        painter.fillRect(QRect(cx, cy, dx - cx, dy - cy), QBrush(image.copy(cx, cy, 1, 1)));

    painter.end();
    image = _outPixmap;
}

void PixmapButtonEx::setState(int state)
{
    if (m_nState == state)
        return;
    m_nState = state;
    update();
}

const QPixmap& PixmapButtonEx::currentImage() const
{
    if (m_bChecked) {
        if (!isEnabled())
            return m_pixDisabled;
        switch (m_nState) {
        case StateHover: return m_pixHover;
        case StatePressed: return m_pixPressed;
        case StateHighLight: return m_pixHighLight;
        default: return m_pixNormal;
        }
    }
    if (!isEnabled())
        return m_pixUnchkDisabled;
    switch (m_nState) {
    case StateHover: return m_pixUnchkHover;
    case StatePressed: return m_pixUnchkPressed;
    case StateHighLight: return m_pixUnchkHighLight;
    default: return m_pixUnchkNormal;
    }
}

QColor PixmapButtonEx::captionColor() const
{
    switch (m_nState) {
    case StateNormal: return m_clrText;
    case StateHover: return m_clrHover;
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

void PixmapButtonEx::adaptImage(QPixmap& image, const QPixmap& loaded, int change)
{
    image = loaded;
    if (loaded.isNull())
        return;
    if (change == SizeGrows) {
        doPaintExtendImag(image);
    } else if (change == SizeShrinks && width() > 0 && height() > 0) {
        // Cut from the top-left corner. An empty size keeps the loaded image:
        // QPixmap::copy of an empty rectangle is not a cut at all.
        image = loaded.copy(0, 0, width(), height());
    }
}

} // namespace KWC
