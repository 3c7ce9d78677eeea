#include "skin/QCmbSizeDelegate.h"

#include <QEvent>
#include <QWidget>

namespace KWC {

namespace {
const int kRowHeight = 20;
// Past this many remembered widths for one view, it starts afresh; far more
// than a popup list holds.
const int kMaxWidthsPerView = 1 << 15;
}

QCmbSizeDelegate::QCmbSizeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QCmbSizeDelegate::~QCmbSizeDelegate() = default;

QSize QCmbSizeDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    // Without a widget there is no style or font change to hear of.
    if (!option.widget || index.data(Qt::SizeHintRole).isValid())
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);

    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const WidthKey key(opt);
    WidthHash& hashWidths = widthsFor(option.widget);
    auto itor = hashWidths.constFind(key);
    if (itor == hashWidths.constEnd()) {
        if (hashWidths.size() >= kMaxWidthsPerView)
            hashWidths.clear();
        itor = hashWidths.insert(key, QStyledItemDelegate::sizeHint(option, index).width());
    }
    return QSize(itor.value(), kRowHeight);
}

bool QCmbSizeDelegate::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:   // also a style sheet set on it or above it
    case QEvent::FontChange:    // also a new screen's DPI
    case QEvent::LayoutDirectionChange: {
        auto itor = m_hashWidths.find(qobject_cast<const QWidget*>(watched));
        if (itor != m_hashWidths.end())
            itor->clear();
        break;
    }
    default:
        break;
    }
    // The base filter takes what it watches for an editor: a view must not
    // lose its keys and focus to it.
    if (m_hashWidths.contains(qobject_cast<const QWidget*>(watched)))
        return false;
    return QStyledItemDelegate::eventFilter(watched, event);
}

QCmbSizeDelegate::WidthKey::WidthKey(const QStyleOptionViewItem& option)
    : pStyle(option.widget->style())
    , strText(option.text)
    , font(option.font)
    , nIcon(option.icon.cacheKey())
    , sizeDecoration(option.decorationSize)
    , nDecorationPosition(option.decorationPosition)
    , nDecorationAlignment(int(option.decorationAlignment))
    , nDisplayAlignment(int(option.displayAlignment))
    , nElideMode(option.textElideMode)
    , nFeatures(int(option.features))
    , nCheckState(option.checkState)
    , nState(int(option.state))
    , nItemPosition(option.viewItemPosition)
    , nDirection(option.direction)
    , nWrapWidth(option.features & QStyleOptionViewItem::WrapText ? option.rect.width() : -1)
{
}

bool QCmbSizeDelegate::WidthKey::operator==(const WidthKey& other) const
{
    return pStyle == other.pStyle && strText == other.strText && nIcon == other.nIcon
        && sizeDecoration == other.sizeDecoration
        && nDecorationPosition == other.nDecorationPosition
        && nDecorationAlignment == other.nDecorationAlignment
        && nDisplayAlignment == other.nDisplayAlignment && nElideMode == other.nElideMode
        && nFeatures == other.nFeatures && nCheckState == other.nCheckState
        && nState == other.nState && nItemPosition == other.nItemPosition
        && nDirection == other.nDirection && nWrapWidth == other.nWrapWidth
        && font == other.font;
}

uint qHash(const QCmbSizeDelegate::WidthKey& key, uint seed)
{
    return qHash(key.strText, seed) ^ uint(key.nFeatures) ^ (uint(key.nState) << 8);
}

QCmbSizeDelegate::WidthHash& QCmbSizeDelegate::widthsFor(const QWidget* pWidget) const
{
    auto itor = m_hashWidths.find(pWidget);
    if (itor != m_hashWidths.end())
        return *itor;
    // Listen for what the key cannot see, and forget the view with it.
    QWidget* pWatched = const_cast<QWidget*>(pWidget);
    pWatched->installEventFilter(const_cast<QCmbSizeDelegate*>(this));
    connect(pWatched, &QObject::destroyed, this,
            [this, pWidget]() { m_hashWidths.remove(pWidget); });
    return *m_hashWidths.insert(pWidget, WidthHash());
}

} // namespace KWC
