#include "skin/QSkinCombox.h"

#include "skin/QCmbSizeDelegate.h"
#include "skin/SkinImageSet_p.h"
#include "skin/SkinStates_p.h"

#include <common/ImageFile_p.h>

#include <QAbstractItemView>
#include <QFont>
#include <QHash>
#include <QKeyEvent>
#include <QLayout>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

namespace KWC {

namespace {

const int kArrowRightSpace = 8;
const int kPopupTextMargin = 10;

// A key that types text: on a plain QComboBox or its list it would search
// the items, and Space would open the list. Navigation, Tab, Escape, F4 and
// Alt+Up/Down type nothing and keep their Qt meaning.
bool isTypingKey(const QKeyEvent* pEvent)
{
    const QString strText = pEvent->text();
    return !strText.isEmpty() && strText.at(0).isPrint();
}

} // namespace

class QSkinComboxPrivate
{
public:
    // The arrow's images are the strip's first four state slices; the box's
    // state is the slice it shows while enabled.
    using ArrowSet = SkinImageSet<StateSlice>;

    explicit QSkinComboxPrivate(QSkinCombox* q) : q(q) {}

    static constexpr int kSlotFace = 0;
    static constexpr int kSlotArrowStrip = 1;

    // The fifth slice, the highlighted look, has no use on a combo box.
    void setArrowsFromStrip(const QPixmap& strip) { m_imgArrows = ArrowSet::fromStrip(strip); }
    void setState(StateSlice nState);
    const QPixmap& arrowImage() const;
    QRect textRect(const QFontMetrics& fntMetrics) const;
    QRect arrowRect(const QSize& szArrow) const;
    bool popupWindowActive() const;
    int popupWidth(bool* pbWidened) const;
    int popupFrameWidth() const;
    int itemTextWidth(const QString& strItem, const QFontMetrics& fntMetrics) const;

    QSkinCombox* const q;

    // Normal, Hover or Pressed (also while the popup is open).
    StateSlice m_nState = StateSlice::Normal;
    ArrowSet m_imgArrows;
    QPixmap m_pixCmbText;
    QColor m_clrText = Qt::white;
    int m_nLeftSpace = 6;
    QString m_strFaceImage;
    QString m_strArrowImageStrip;
    ImageBudget m_budget;
    // Text widths measured for earlier popups, in this font at this DPI.
    mutable QHash<QString, int> m_hashTextWidth;
    mutable QFont m_fntTextWidth;
    mutable int m_nTextWidthDpi = 0;
};

QSkinCombox::QSkinCombox(QWidget* parent)
    : QComboBox(parent)
    , d(new QSkinComboxPrivate(this))
{
    view()->installEventFilter(this);
    installEventFilter(this);
    // Parented to the box so that it goes with it.
    setItemDelegate(new QCmbSizeDelegate(this));
    // Every row is as high as the delegate makes it, so the list need not
    // measure all of them at each popup.
    if (auto* pList = qobject_cast<QListView*>(view()))
        pList->setUniformItemSizes(true);
}

QSkinCombox::~QSkinCombox() = default;

void QSkinCombox::SetCmbTextImg(const QPixmap& image)
{
    d->m_pixCmbText = image;
    d->m_strFaceImage.clear();
    d->m_budget.release(QSkinComboxPrivate::kSlotFace);
}

void QSkinCombox::SetCmbBtnImgFromOnePix(const QPixmap& strip)
{
    if (strip.isNull())
        return;
    d->setArrowsFromStrip(strip);
    d->m_strArrowImageStrip.clear();
    d->m_budget.release(QSkinComboxPrivate::kSlotArrowStrip);
}

void QSkinCombox::SetCmbBtnImgFromDivPix(const QPixmap& normal, const QPixmap& hover,
                                         const QPixmap& pressed, const QPixmap& disabled)
{
    d->m_imgArrows[StateSlice::Normal] = normal;
    d->m_imgArrows[StateSlice::Hover] = hover;
    d->m_imgArrows[StateSlice::Pressed] = pressed;
    d->m_imgArrows[StateSlice::Disabled] = disabled;
    d->m_strArrowImageStrip.clear();
    d->m_budget.release(QSkinComboxPrivate::kSlotArrowStrip);
}

void QSkinCombox::SetLeftSpace(int space)
{
    d->m_nLeftSpace = space;
}

void QSkinCombox::SetTextColor(const QColor& color)
{
    d->m_clrText = color;
}

QString QSkinCombox::faceImage() const
{
    return d->m_strFaceImage;
}

void QSkinCombox::setFaceImage(const QString& path)
{
    d->m_pixCmbText = readPixmapFile(path, &d->m_budget, QSkinComboxPrivate::kSlotFace);
    d->m_strFaceImage = path;
    update();
}

QString QSkinCombox::arrowImageStrip() const
{
    return d->m_strArrowImageStrip;
}

void QSkinCombox::setArrowImageStrip(const QString& path)
{
    const QPixmap pixStrip = readPixmapFile(path, &d->m_budget, QSkinComboxPrivate::kSlotArrowStrip);
    if (!pixStrip.isNull())
        d->setArrowsFromStrip(pixStrip);
    d->m_strArrowImageStrip = path;
    update();
}

QColor QSkinCombox::textColor() const
{
    return d->m_clrText;
}

void QSkinCombox::setTextColor(const QColor& color)
{
    SetTextColor(color);
    update();
}

int QSkinCombox::leftSpace() const
{
    return d->m_nLeftSpace;
}

void QSkinCombox::setLeftSpace(int space)
{
    SetLeftSpace(space);
    update();
}

bool QSkinCombox::eventFilter(QObject* watched, QEvent* event)
{
    // An editable box is typed into, so every key belongs to its line edit.
    if ((watched == view() || watched == this) && event->type() == QEvent::KeyPress
        && !isEditable())
        return isTypingKey(static_cast<QKeyEvent*>(event));
    return QObject::eventFilter(watched, event);
}

void QSkinCombox::mousePressEvent(QMouseEvent* event)
{
    d->setState(StateSlice::Pressed);
    QComboBox::mousePressEvent(event);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void QSkinCombox::enterEvent(QEnterEvent* event)
#else
void QSkinCombox::enterEvent(QEvent* event)
#endif
{
    // While the popup is open the arrow stays pressed.
    if (!d->popupWindowActive())
        d->setState(StateSlice::Hover);
    QWidget::enterEvent(event);
}

void QSkinCombox::leaveEvent(QEvent* event)
{
    if (!d->popupWindowActive())
        d->setState(StateSlice::Normal);
    QWidget::leaveEvent(event);
}

void QSkinCombox::paintEvent(QPaintEvent* event)
{
    const QPixmap& pixArrow = d->arrowImage();
    if (pixArrow.isNull() || d->m_pixCmbText.isNull()) {
        QComboBox::paintEvent(event);
        return;
    }

    QPainter painter(this);
    painter.drawPixmap(rect(), d->m_pixCmbText);

    const QString strText = currentText();
    if (!strText.isEmpty()) {
        painter.setPen(d->m_clrText);
        painter.drawText(d->textRect(painter.fontMetrics()), Qt::AlignLeft, strText);
    }
    painter.drawPixmap(d->arrowRect(pixArrow.size()), pixArrow);
}

void QSkinCombox::showPopup()
{
    d->setState(StateSlice::Pressed);
    bool bWidened = false;
    const int nWidth = d->popupWidth(&bWidened);
    // A popup whose items all fit keeps the width an earlier one was given.
    if (bWidened)
        view()->setFixedWidth(nWidth);
    QComboBox::showPopup();
}

void QSkinCombox::hidePopup()
{
    d->setState(StateSlice::Normal);
    QComboBox::hidePopup();
}

void QSkinComboxPrivate::setState(StateSlice nState)
{
    if (m_nState == nState)
        return;
    m_nState = nState;
    q->update();
}

const QPixmap& QSkinComboxPrivate::arrowImage() const
{
    return m_imgArrows[q->isEnabled() ? m_nState : StateSlice::Disabled];
}

QRect QSkinComboxPrivate::textRect(const QFontMetrics& fntMetrics) const
{
    const int nDy = (q->height() - fntMetrics.height()) / 2;
    return q->rect().adjusted(m_nLeftSpace, nDy, -1, -nDy);
}

QRect QSkinComboxPrivate::arrowRect(const QSize& szArrow) const
{
    const int nX = q->width() - szArrow.width() - kArrowRightSpace;
    const int nY = static_cast<int>(q->height() / 2.0 - szArrow.height() / 2.0);
    return QRect(QPoint(nX, nY), szArrow);
}

bool QSkinComboxPrivate::popupWindowActive() const
{
    // Some platforms leave a closed popup as the active window; a hidden
    // popup is not open, so it must not hold the arrow pressed.
    const QWidget* pPopup = q->view()->window();
    return pPopup->isVisible() && pPopup->isActiveWindow();
}

int QSkinComboxPrivate::popupWidth(bool* pbWidened) const
{
    const Qt::ScrollBarPolicy policy = q->view()->verticalScrollBarPolicy();
    const bool bScrollBar = policy != Qt::ScrollBarAlwaysOff && q->count() > q->maxVisibleItems();

    // The remembered widths hold for one font at one DPI; past twice the
    // items (texts since removed or changed) they start afresh.
    if (q->font() != m_fntTextWidth || q->logicalDpiY() != m_nTextWidthDpi
        || m_hashTextWidth.size() > 2 * q->count() + 64) {
        m_hashTextWidth.clear();
        m_fntTextWidth = q->font();
        m_nTextWidthDpi = q->logicalDpiY();
    }
    const QFontMetrics fntMetrics = q->fontMetrics();
    // In 64 bits: texts of millions of characters add up past an int.
    qint64 nWidth = q->width();
    *pbWidened = false;
    for (int nIndex = 0; nIndex < q->count(); ++nIndex) {
        const QString strItem = q->itemText(nIndex);
        if (strItem.isEmpty())
            continue;
        const qint64 nTextWidth = qint64(itemTextWidth(strItem, fntMetrics)) + kPopupTextMargin;
        if (nTextWidth > nWidth) {
            nWidth = nTextWidth;
            *pbWidened = true;
        }
    }
    if (!*pbWidened)
        return int(nWidth);
    // Before the list has been laid out once, the scroll bar still has a
    // new widget's default width; its size hint is the width it will get.
    if (bScrollBar)
        nWidth += q->view()->verticalScrollBar()->sizeHint().width();
    // As QComboBox keeps its popup on screen: one very long item must not
    // ask for a list (and a backing store) wider than the screen.
    qint64 nMost = QWIDGETSIZE_MAX;
    if (const QScreen* pScreen = q->screen())
        nMost = qMax(q->width(), pScreen->availableGeometry().width() - popupFrameWidth());
    return int(qMin(nWidth, nMost));
}

int QSkinComboxPrivate::popupFrameWidth() const
{
    // The list's popup frames it; its contents margins hold the frame.
    const QWidget* pContainer = q->view()->parentWidget();
    if (!pContainer)
        return 0;
    QMargins margins = pContainer->contentsMargins();
    if (const QLayout* pLayout = pContainer->layout())
        margins += pLayout->contentsMargins();
    return margins.left() + margins.right();
}

int QSkinComboxPrivate::itemTextWidth(const QString& strItem, const QFontMetrics& fntMetrics) const
{
    auto itor = m_hashTextWidth.constFind(strItem);
    if (itor == m_hashTextWidth.constEnd())
        itor = m_hashTextWidth.insert(strItem, fntMetrics.horizontalAdvance(strItem));
    return itor.value();
}

} // namespace KWC
