#include "skin/QSkinCombox.h"

#include "skin/QCmbSizeDelegate.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>

namespace KWC {

namespace {

const int kArrowRightSpace = 8;
const int kPopupTextMargin = 10;
const int kStripSlices = 5;

bool isLetThroughKey(int nKey)
{
    switch (nKey) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return true;
    default:
        return false;
    }
}

} // namespace

QSkinCombox::QSkinCombox(QWidget* parent)
    : QComboBox(parent)
    , m_nState(0)
    , m_clrText(Qt::white)
    , m_nLeftSpace(6)
{
    view()->installEventFilter(this);
    installEventFilter(this);
    // Parented to the box so that it goes with it.
    setItemDelegate(new QCmbSizeDelegate(this));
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
    const int nSliceWidth = strip.width() / kStripSlices;
    const int nHeight = strip.height();
    m_pixBtnNormal = strip.copy(0, 0, nSliceWidth, nHeight);
    m_pixBtnHover = strip.copy(nSliceWidth, 0, nSliceWidth, nHeight);
    m_pixBtnPressed = strip.copy(nSliceWidth * 2, 0, nSliceWidth, nHeight);
    m_pixBtnDisabled = strip.copy(nSliceWidth * 3, 0, nSliceWidth, nHeight);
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
    if ((watched == view() || watched == this) && event->type() == QEvent::KeyPress)
        return !isLetThroughKey(static_cast<QKeyEvent*>(event)->key());
    return QObject::eventFilter(watched, event);
}

void QSkinCombox::mousePressEvent(QMouseEvent* event)
{
    setState(2);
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
        setState(1);
    QWidget::enterEvent(event);
}

void QSkinCombox::leaveEvent(QEvent* event)
{
    if (!popupWindowActive())
        setState(0);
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
    setState(2);
    bool bWidened = false;
    const int nWidth = popupWidth(&bWidened);
    // A popup whose items all fit keeps the width an earlier one was given.
    if (bWidened)
        view()->setFixedWidth(nWidth);
    QComboBox::showPopup();
}

void QSkinCombox::hidePopup()
{
    setState(0);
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
    case 1:
        return m_pixBtnHover;
    case 2:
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
    int nWidth = width();
    *pbWidened = false;
    for (int nIndex = 0; nIndex < count(); ++nIndex) {
        const QString strItem = itemText(nIndex);
        if (strItem.isEmpty())
            continue;
        const int nTextWidth = itemTextWidth(strItem, fntMetrics) + kPopupTextMargin;
        if (nTextWidth > nWidth) {
            nWidth = nTextWidth;
            *pbWidened = true;
        }
    }
    // Before the list has been laid out once, the scroll bar still has a
    // new widget's default width; its size hint is the width it will get.
    if (*pbWidened && bScrollBar)
        nWidth += view()->verticalScrollBar()->sizeHint().width();
    return nWidth;
}

int QSkinCombox::itemTextWidth(const QString& strItem, const QFontMetrics& fntMetrics) const
{
    auto itor = m_hashTextWidth.constFind(strItem);
    if (itor == m_hashTextWidth.constEnd())
        itor = m_hashTextWidth.insert(strItem, fntMetrics.horizontalAdvance(strItem));
    return itor.value();
}

} // namespace KWC
