/*
 * Shows one of several state images as the button's face. Mouse and hover handlers emit their
 * signal and move m_nState through setState(), which asks for a repaint; paintEvent() then turns
 * that state, the enabled flag and the chosen set into one image and draws the caption over it.
 * Images of the checked set enter through loadCheckedImage(), so that the loaded originals in
 * m_imgChecked and the copies in m_imgFitted change together, while m_arrImageFiles remembers the
 * file behind each slice.
 */
#include "skin/PixmapButtonEx.h"

#include "skin/PixmapButtonAccessible_p.h"
#include "skin/PixmapButtonEx_p.h"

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

const QColor DisabledCaptionColor = QColor::fromRgba(0xFF6B6B6B);

// Built anew for each button, so that tr() sees the translators installed by then; a constant set
// up before main() would miss them.
QFont captionFont()
{
    // The family goes through translation so that a translation file can map
    // it to a font that exists on the host.
    return QFont(QObject::tr("CharacterFont"), 10, QFont::Normal, false);
}

} // namespace

PixmapButtonEx::PixmapButtonEx(QWidget* parent)
    : QPushButton(parent)
    , d(new PixmapButtonExPrivate(this))
{
    setFont(captionFont());
    // This has to wait for the constructor body: by then metaObject() reports PixmapButtonEx, the
    // class name the factory answers to.
    PixmapButtonAccessible::attach(this);
}

PixmapButtonEx::PixmapButtonEx(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
    , d(new PixmapButtonExPrivate(this))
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
    // setImageStrip() records even an empty path, so without this test an empty argument would
    // wipe the remembered strip name.
    if (!strip.isEmpty())
        setImageStrip(strip);
}

void PixmapButtonEx::loadUnchk(const QString& strip)
{
    if (!strip.isEmpty())
        setUncheckedImageStrip(strip);
}

void PixmapButtonEx::load(const QString& normal, const QString& hover, const QString& pressed,
                          const QString& disabled, const QString& highLight)
{
    // Equal paths name one file: it is read once. A failed read leaves the
    // image null, as QPixmap::load does.
    const QString* apPaths[] = {&normal, &hover, &pressed, &disabled, &highLight};
    for (int nSlice = 0; nSlice < PixmapButtonExPrivate::ImageSet::kCount; ++nSlice) {
        const QString& strPath = *apPaths[nSlice];
        const StateSlice slice = PixmapButtonExPrivate::ImageSet::slice(nSlice);
        // Finds the first slice with the same path, ending at nSlice when there is none. For the
        // paths a, b, a, a, c, slices 2 and 3 stop at 0 and take its image, while slices 0, 1 and
        // 4 read their files.
        int nEarlier = 0;
        while (nEarlier < nSlice && *apPaths[nEarlier] != strPath)
            ++nEarlier;
        // Two empty paths are equal as well. Without the first test the later slice would take
        // over the earlier one's image instead of keeping its own.
        if (strPath.isEmpty() || nEarlier == nSlice) {
            d->loadFile(slice, strPath);
            continue;
        }
        // Shared with the earlier slice's image, so charged once.
        const StateSlice earlier = PixmapButtonExPrivate::ImageSet::slice(nEarlier);
        d->loadCheckedImage(slice, d->m_imgChecked[earlier]);
        d->forgetFile(slice);
        // Stored after forgetFile(), which clears the path along with the slice's charge.
        d->m_arrImageFiles[size_t(nSlice)] = strPath;
    }
}

bool PixmapButtonEx::load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                          const QPixmap& disabled, const QPixmap& highLight)
{
    load(normal, hover, pressed, disabled);
    d->loadCheckedImage(StateSlice::HighLight, highLight);
    d->forgetFile(StateSlice::HighLight);
    d->m_strImageStrip.clear();
    return true;
}

bool PixmapButtonEx::load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
                          const QPixmap& disabled)
{
    const QPixmap* apImages[] = {&normal, &hover, &pressed, &disabled};
    // The array order must match slice(0) to slice(3). The loop stops before the highlighted
    // image, which keeps its pixels and its file.
    for (int nSlice = 0; nSlice < 4; ++nSlice) {
        const StateSlice slice = PixmapButtonExPrivate::ImageSet::slice(nSlice);
        d->loadCheckedImage(slice, *apImages[nSlice]);
        d->forgetFile(slice);
    }
    // The set no longer comes from the strip file.
    d->m_strImageStrip.clear();
    return true;
}

QString PixmapButtonEx::imageStrip() const
{
    return d->m_strImageStrip;
}

void PixmapButtonEx::setImageStrip(const QString& path)
{
    d->m_strImageStrip = path;
    d->loadStrip(path, true);
}

QString PixmapButtonEx::uncheckedImageStrip() const
{
    return d->m_strUncheckedImageStrip;
}

void PixmapButtonEx::setUncheckedImageStrip(const QString& path)
{
    d->m_strUncheckedImageStrip = path;
    d->loadStrip(path, false);
}

QString PixmapButtonEx::normalImage() const
{
    return d->m_arrImageFiles[size_t(StateSlice::Normal)];
}

void PixmapButtonEx::setNormalImage(const QString& path)
{
    d->loadFile(StateSlice::Normal, path);
}

QString PixmapButtonEx::hoverImage() const
{
    return d->m_arrImageFiles[size_t(StateSlice::Hover)];
}

void PixmapButtonEx::setHoverImage(const QString& path)
{
    d->loadFile(StateSlice::Hover, path);
}

QString PixmapButtonEx::pressedImage() const
{
    return d->m_arrImageFiles[size_t(StateSlice::Pressed)];
}

void PixmapButtonEx::setPressedImage(const QString& path)
{
    d->loadFile(StateSlice::Pressed, path);
}

QString PixmapButtonEx::disabledImage() const
{
    return d->m_arrImageFiles[size_t(StateSlice::Disabled)];
}

void PixmapButtonEx::setDisabledImage(const QString& path)
{
    d->loadFile(StateSlice::Disabled, path);
}

QString PixmapButtonEx::highLightImage() const
{
    return d->m_arrImageFiles[size_t(StateSlice::HighLight)];
}

void PixmapButtonEx::setHighLightImage(const QString& path)
{
    d->loadFile(StateSlice::HighLight, path);
}

void PixmapButtonEx::setChecked(bool checked)
{
    if (isCheckable()) {
        // The qualification matters, as a plain setChecked() would call itself without end.
        // m_bChecked is not touched, so an earlier choice of image set applies again if the button
        // stops being checkable.
        QAbstractButton::setChecked(checked);
        return;
    }
    // Without an unchecked normal image there is no unchecked set to show.
    if (checked == d->m_bChecked || d->m_imgUnchecked[StateSlice::Normal].isNull())
        return;
    d->m_bChecked = checked;
    update();
}

bool PixmapButtonEx::isChecked() const
{
    return isCheckable() ? QAbstractButton::isChecked() : d->m_bChecked;
}

void PixmapButtonEx::SetHighLight(bool on)
{
    const bool bChanged = on != d->m_bHighLight;
    d->m_bHighLight = on;
    if (bChanged) {
        QAccessible::State changed;
        changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        // Sent once m_bHighLight holds the new value, because a listener may read state() back
        // during this call.
        QAccessible::updateAccessibility(&event);
    }
    // Runs even when the flag has not changed: if a highlighted button is showing its hover image,
    // another SetHighLight(true) brings the highlighted one back.
    d->setState(on ? StateSlice::HighLight : StateSlice::Normal);
}

bool PixmapButtonEx::IsHightLight() const
{
    return d->m_bHighLight;
}

void PixmapButtonEx::SetHighIgnorChangeBk(bool ignore)
{
    // Takes effect at the next enterEvent(); the image shown now stays.
    d->m_bHighIgnorChangeBk = ignore;
}

void PixmapButtonEx::SetHighLightColor(const QColor& color)
{
    d->m_clrHighLight = color;
}

void PixmapButtonEx::SetHoverColor(const QColor& color)
{
    d->m_clrHover = color;
}

void PixmapButtonEx::setTextColor(const QColor& color)
{
    d->m_clrText = color;
}

void PixmapButtonEx::SetAlignment(KWC::PixmapButtonEx::Alignment alignment)
{
    d->m_eAlignment = alignment;
}

void PixmapButtonEx::AdapterSizeToPicture()
{
    // The loaded image, not its fitted copy, which already has the widget's size.
    const QPixmap& pixNormal = d->m_imgChecked[StateSlice::Normal];
    if (!pixNormal.isNull())
        resize(pixNormal.size());
}

PixmapButtonEx::Alignment PixmapButtonEx::alignment() const
{
    return d->m_eAlignment;
}

void PixmapButtonEx::setAlignment(KWC::PixmapButtonEx::Alignment alignment)
{
    SetAlignment(alignment);
}

bool PixmapButtonEx::isHighLight() const
{
    return IsHightLight();
}

void PixmapButtonEx::setHighLight(bool on)
{
    // Going through SetHighLight() means that setting the property also informs accessibility and
    // switches the image.
    SetHighLight(on);
}

bool PixmapButtonEx::isHighLightKeptOnHover() const
{
    return d->m_bHighIgnorChangeBk;
}

void PixmapButtonEx::setHighLightKeptOnHover(bool keep)
{
    SetHighIgnorChangeBk(keep);
}

QColor PixmapButtonEx::textColor() const
{
    return d->m_clrText;
}

QColor PixmapButtonEx::hoverColor() const
{
    return d->m_clrHover;
}

void PixmapButtonEx::setHoverColor(const QColor& color)
{
    SetHoverColor(color);
}

QColor PixmapButtonEx::highLightColor() const
{
    return d->m_clrHighLight;
}

void PixmapButtonEx::setHighLightColor(const QColor& color)
{
    SetHighLightColor(color);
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
    // Reached for any mouse button, although QAbstractButton reacts to the left one alone: a right
    // press shows the pressed image without putting the button down. A highlight switched on by a
    // receiver above is covered for now, and the release shows it.
    d->setState(StateSlice::Pressed);
    // Kept last because pressed() is emitted inside it and may cost the button its life; no member
    // can be used afterwards.
    QAbstractButton::mousePressEvent(event);
}

void PixmapButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    // The pointer is taken to be still over the button.
    d->setState(d->m_bHighLight ? StateSlice::HighLight : StateSlice::Hover);
    // Here the state is set before the signal, so a receiver that calls SetHighLight() from
    // sgnReleased() has the last word on the image.
    const QPointer<PixmapButtonEx> self(this);
    emit sgnReleased();
    if (!self)
        return;
    QAbstractButton::mouseReleaseEvent(event);
}

void PixmapButtonEx::mouseMoveEvent(QMouseEvent* event)
{
    // For a move event button() is NoButton, so the held buttons have to be read from buttons().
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
    // With m_bHighIgnorChangeBk off, a highlighted button turns to its hover image here.
    // m_bHighLight is left alone, which lets leaveEvent() restore the highlighted image.
    if (!(d->m_bHighIgnorChangeBk && d->m_nState == StateSlice::HighLight))
        d->setState(StateSlice::Hover);
    QWidget::enterEvent(event);
}

void PixmapButtonEx::leaveEvent(QEvent* event)
{
    const QPointer<PixmapButtonEx> self(this);
    emit sgnLeave();
    if (!self)
        return;
    d->setState(d->m_bHighLight ? StateSlice::HighLight : StateSlice::Normal);
    QWidget::leaveEvent(event);
}

void PixmapButtonEx::paintEvent(QPaintEvent* event)
{
    // The call may do the fitting that is due, and the reference points into d, so nothing before
    // the drawing may load or refit images.
    const QPixmap& image = d->paintedImage();
    if (image.isNull()) {
        QPushButton::paintEvent(event);
        return;
    }

    QPainter painter(this);
    // An image fitted for this size already matches rect(). One from the unchecked set, or loaded
    // since the last resize, is scaled here.
    painter.drawPixmap(rect(), image);

    const QString title = text();
    if (title.isEmpty())
        return;
    painter.setPen(isEnabled() ? d->captionColor() : DisabledCaptionColor);
    // A default QTextOption aligns to the left and top, so the placement comes from captionBox()
    // alone.
    painter.drawText(d->captionBox(title), title, QTextOption());
}

void PixmapButtonEx::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event);
    // Starts from the loaded originals, so a button cut down to 50 pixels and widened to 100 again
    // gets back what the cut removed. size() already returns the new size during this event.
    d->m_imgFitted.refit(d->m_imgChecked, size());
}

void PixmapButtonExPrivate::loadStrip(const QString& strip, bool bCheckedSet)
{
    // An empty or unreadable path leaves the set as it was.
    if (strip.isEmpty())
        return;
    const int nSlot = bCheckedSet ? kSlotCheckedStrip : kSlotUncheckedStrip;
    const QPixmap pixStrip = readPixmapFile(strip, &m_budget, nSlot);
    if (pixStrip.isNull())
        return;
    const ImageSet images = ImageSet::fromStrip(pixStrip);
    if (!bCheckedSet) {
        // The unchecked set has neither fitted copies nor file names per image, so one assignment
        // replaces it whole.
        m_imgUnchecked = images;
        return;
    }
    for (int nSlice = 0; nSlice < ImageSet::kCount; ++nSlice) {
        const StateSlice slice = ImageSet::slice(nSlice);
        loadCheckedImage(slice, images[slice]);
        // The slice now comes from the strip. Keeping its old path would make a getter such as
        // normalImage() name a file that is no longer shown.
        forgetFile(slice);
    }
}

void PixmapButtonExPrivate::loadFile(StateSlice slice, const QString& path)
{
    if (path.isEmpty())
        return;
    const int nSlot = slotOfFile(slice);
    loadCheckedImage(slice, readPixmapFile(path, &m_budget, nSlot));
    // Recorded even when the read failed and left the image null. m_strImageStrip stays as it is,
    // since the other slices may still come from the strip.
    m_arrImageFiles[size_t(int(slice))] = path;
}

void PixmapButtonExPrivate::loadCheckedImage(StateSlice slice, const QPixmap& image)
{
    // Shown scaled until the next resize fits it.
    m_imgChecked[slice] = image;
    // reload() copies out of m_imgChecked, so the new image must be stored there first; in the
    // other order the old picture would stay until the next resize.
    m_imgFitted.reload(m_imgChecked, slice);
}

void PixmapButtonExPrivate::forgetFile(StateSlice slice)
{
    m_arrImageFiles[size_t(int(slice))].clear();
    m_budget.release(slotOfFile(slice));
}

void PixmapButtonExPrivate::setState(StateSlice state)
{
    if (m_nState == state)
        return;
    m_nState = state;
    q->update();
}

bool PixmapButtonExPrivate::showsCheckedSet() const
{
    if (!q->isCheckable())
        return m_bChecked;
    // An unchecked button stays on the checked set until there is an unchecked normal image. For a
    // button that is not checkable, setChecked() makes that test before it changes m_bChecked.
    return q->QAbstractButton::isChecked() || m_imgUnchecked[StateSlice::Normal].isNull();
}

const QPixmap& PixmapButtonExPrivate::paintedImage()
{
    // Being disabled overrides the state without changing m_nState, so enabling the button shows
    // that state's image again.
    const StateSlice slice = q->isEnabled() ? m_nState : StateSlice::Disabled;
    if (!showsCheckedSet())
        return m_imgUnchecked[slice];
    return m_imgFitted.image(slice, q->size());
}

QColor PixmapButtonExPrivate::captionColor() const
{
    // Pressed and HighLight share the default colour. The disabled colour is chosen in
    // paintEvent(), before this is called.
    switch (m_nState) {
    case StateSlice::Normal: return m_clrText;
    case StateSlice::Hover: return m_clrHover;
    default: return m_clrHighLight;
    }
}

QRectF PixmapButtonExPrivate::captionBox(const QString& title) const
{
    const QFontMetrics fntMetrics = q->fontMetrics();
    const int tw = fntMetrics.horizontalAdvance(title) + 1;
    const int th = fntMetrics.height() + 1;
    const int W = q->width();
    const int H = q->height();
    // C++ division truncates toward zero, so a caption wider than the
    // button gets a negative offset and is clipped on both sides.
    switch (m_eAlignment) {
    // With W = 40 and tw = 61, the centred offset is -21 / 2 = -10: the box runs from -10 to 51
    // and loses 10 pixels on the left and 11 on the right. AlignLeft and AlignRight hold their
    // 2-pixel margin instead, so a wide caption overruns the opposite edge only.
    case PixmapButtonEx::AlignLeft: return QRectF(2, (H - th) / 2, tw, th);
    case PixmapButtonEx::AlignRight: return QRectF(W - 2 - tw, (H - th) / 2, tw, th);
    case PixmapButtonEx::AlignBottom: return QRectF((W - tw) / 2, H - th - 2, tw, th);
    default: return QRectF((W - tw) / 2, (H - th) / 2, tw, th);
    }
}

} // namespace KWC
