// KWC::QCmbSizeDelegate: the item delegate of KWC::QSkinCombox's popup list.
// It paints as QStyledItemDelegate does and makes every row 20 pixels high,
// whatever the font.
#pragma once

#include "kwc_export.h"

#include <QStyledItemDelegate>

namespace KWC {

class KWC_EXPORT QCmbSizeDelegate : public QStyledItemDelegate
{
public:
    explicit QCmbSizeDelegate(QObject* parent);
    virtual ~QCmbSizeDelegate();

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace KWC
