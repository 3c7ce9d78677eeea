/// \class KWC::QCmbSizeDelegate
/// KWC::QCmbSizeDelegate: the item delegate of KWC::QSkinCombox's popup list.
/// It paints as QStyledItemDelegate does and makes every row 20 pixels high,
/// whatever the font.
#pragma once

#include "kwc_export.h"

#include <QStyledItemDelegate>

namespace KWC {

class KWC_EXPORT QCmbSizeDelegate : public QStyledItemDelegate
{
public:
    /// Creates the delegate; QSkinCombox makes its own.
    explicit QCmbSizeDelegate(QObject* parent);
    /// Destroys the delegate.
    virtual ~QCmbSizeDelegate();

    /// QStyledItemDelegate's width with the height fixed to 20 pixels.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace KWC
