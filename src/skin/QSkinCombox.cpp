#include "skin/QSkinCombox.h"

#include "skin/QCmbSizeDelegate.h"
#include "skin/SkinStates_p.h"

#include <common/StripCutter_p.h>

#include <QAbstractItemView>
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
const int kStripSlices = 5;

// A key that types text: on a plain QComboBox or its list it would search
// the items, and Space would open the list. Navigation, Tab, Escape, F4 and
// Alt+Up/Down type nothing and keep their Qt meaning.
bool isTypingKey(const QKeyEvent* pEvent)
{
    const QString strText = pEvent->text();
    return !strText.isEmpty() && strText.at(0).isPrint();
}

} // namespace

QSkinCombox::QSkinCombox(QWidget* parent)
    : QComboBox(parent)
    , m_nState(ComboState::Normal)
    , m_clrText(Qt::white)
    , m_nLeftSpace(6)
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
    m_pixCmbText = image;
}

void QSkinCombox::SetCmbBtnImgFromOnePix(const QPixmap& strip)
{
    if (strip.isNull())
        return;
    // The fifth slice, the highlighted look, has no use on a combo box.
    const QVector<QPixmap> vecSlices = cutStrip(strip, kStripSlices, LeftoverColumns::Dropped);
    SetCmbBtnImgFromDivPix(vecSlices[0], vecSlices[1], vecSlices[2], vecSlices[3]);
}

void QSkinCombox::SetCmbBtnImgFromDivPix(const QPixmap& normal, const QPixmap& hover,
                                         const QPixmap& pressed, const QPixmap& disabled)
{
    m_pixBtnNormal = normal;
    m_pixBtnHover = hover;
    m_pixBtnPressed = pressed;
    m_pixBtnDisabled = disabled;
}

void QSkinCombox::SetLeftSpace(int space)
{
    m_nLeftSpace = space;
}

void QSkinCombox::SetTextColor(const QColor& color)
{
    m_clrText = color;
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
    setState(ComboState::Pressed);
    QComboBox::mousePressEvent(event);
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
void QSkinCombox::enterEvent(QEnterEvent* event)
#else
void QSkinCombox::enterEvent(QEvent* event)
#endif
{
    // While the popup is open the arrow stays pressed.
    if (!popupWindowActive())
        setState(ComboState::Hover);
    QWidget::enterEvent(event);
}

void QSkinCombox::leaveEvent(QEvent* event)
{
    if (!popupWindowActive())
        setState(ComboState::Normal);
    QWidget::leaveEvent(event);
}

void QSkinCombox::paintEvent(QPaintEvent* event)
{
    const QPixmap& pixArrow = arrowImage();
    if (pixArrow.isNull() || m_pixCmbText.isNull()) {
        QComboBox::paintEvent(event);
        return;
    }

    QPainter painter(this);
    painter.drawPixmap(rect(), m_pixCmbText);

    const QString strText = currentText();
    if (!strText.isEmpty()) {
        painter.setPen(m_clrText);
        painter.drawText(textRect(painter.fontMetrics()), Qt::AlignLeft, strText);
    }
    painter.drawPixmap(arrowRect(pixArrow.size()), pixArrow);
}

void QSkinCombox::showPopup()
{
    setState(ComboState::Pressed);
    bool bWidened = false;
    const int nWidth = popupWidth(&bWidened);
    // A popup whose items all fit keeps the width an earlier one was given.
    if (bWidened)
        view()->setFixedWidth(nWidth);
    QComboBox::showPopup();
}

void QSkinCombox::hidePopup()
{
    setState(ComboState::Normal);
    QComboBox::hidePopup();
}

void QSkinCombox::setState(int nState)
{
    if (m_nState == nState)
        return;
    m_nState = nState;
    update();
}

const QPixmap& QSkinCombox::arrowImage() const
{
    if (!isEnabled())
        return m_pixBtnDisabled;
    switch (m_nState) {
    case ComboState::Hover:
        return m_pixBtnHover;
    case ComboState::Pressed:
        return m_pixBtnPressed;
    default:
        return m_pixBtnNormal;
    }
}

QRect QSkinCombox::textRect(const QFontMetrics& fntMetrics) const
{
    const int nDy = (height() - fntMetrics.height()) / 2;
    return rect().adjusted(m_nLeftSpace, nDy, -1, -nDy);
}

QRect QSkinCombox::arrowRect(const QSize& szArrow) const
{
    const int nX = width() - szArrow.width() - kArrowRightSpace;
    const int nY = static_cast<int>(height() / 2.0 - szArrow.height() / 2.0);
    return QRect(QPoint(nX, nY), szArrow);
}

bool QSkinCombox::popupWindowActive() const
{
    // Some platforms leave a closed popup as the active window; a hidden
    // popup is not open, so it must not hold the arrow pressed.
    const QWidget* pPopup = view()->window();
    return pPopup->isVisible() && pPopup->isActiveWindow();
}

int QSkinCombox::popupWidth(bool* pbWidened) const
{
    const Qt::ScrollBarPolicy policy = view()->verticalScrollBarPolicy();
    const bool bScrollBar = policy != Qt::ScrollBarAlwaysOff && count() > maxVisibleItems();

    // The remembered widths hold for one font at one DPI; past twice the
    // items (texts since removed or changed) they start afresh.
    if (font() != m_fntTextWidth || logicalDpiY() != m_nTextWidthDpi
        || m_hashTextWidth.size() > 2 * count() + 64) {
        m_hashTextWidth.clear();
        m_fntTextWidth = font();
        m_nTextWidthDpi = logicalDpiY();
    }
    const QFontMetrics fntMetrics = fontMetrics();
    // In 64 bits: texts of millions of characters add up past an int.
    qint64 nWidth = width();
    *pbWidened = false;
    for (int nIndex = 0; nIndex < count(); ++nIndex) {
        const QString strItem = itemText(nIndex);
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
        nWidth += view()->verticalScrollBar()->sizeHint().width();
    // As QComboBox keeps its popup on screen: one very long item must not
    // ask for a list (and a backing store) wider than the screen.
    qint64 nMost = QWIDGETSIZE_MAX;
    if (const QScreen* pScreen = screen())
        nMost = qMax(width(), pScreen->availableGeometry().width() - popupFrameWidth());
    return int(qMin(nWidth, nMost));
}

int QSkinCombox::popupFrameWidth() const
{
    // The list's popup frames it; its contents margins hold the frame.
    const QWidget* pContainer = view()->parentWidget();
    if (!pContainer)
        return 0;
    QMargins margins = pContainer->contentsMargins();
    if (const QLayout* pLayout = pContainer->layout())
        margins += pLayout->contentsMargins();
    return margins.left() + margins.right();
}

int QSkinCombox::itemTextWidth(const QString& strItem, const QFontMetrics& fntMetrics) const
{
    auto itor = m_hashTextWidth.constFind(strItem);
    if (itor == m_hashTextWidth.constEnd())
        itor = m_hashTextWidth.insert(strItem, fntMetrics.horizontalAdvance(strItem));
    return itor.value();
}

} // namespace KWC
