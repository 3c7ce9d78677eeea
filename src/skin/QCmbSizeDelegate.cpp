/*
 * Sizes list rows by taking the base class's width and a constant height.
 */
#include "skin/QCmbSizeDelegate.h"

namespace KWC {

namespace {
const int kRowHeight = 20;
}

QCmbSizeDelegate::QCmbSizeDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

QCmbSizeDelegate::~QCmbSizeDelegate() = default;

QSize QCmbSizeDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const
{
    // The base height is dropped, so a hint of 120 x 32 becomes 120 x 20.
    return QSize(QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight);
}

} // namespace KWC
