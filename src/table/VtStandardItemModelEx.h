// KWC::VtStandardItemModelEx: a standard item model whose cells report
// centred text alignment, whatever alignment the items store.
//
// Built with centerFirstCol false, column 0 keeps the alignment its items
// store (or the view's default when they store none), for tables whose first
// column holds names or check boxes. The flag is fixed for the model's life.
// Every other role, and the header data, is the standard model's.
#pragma once

#include "kwc_export.h"

#include <QStandardItemModel>

namespace KWC {

class KWC_EXPORT VtStandardItemModelEx : public QStandardItemModel
{
    Q_OBJECT

public:
    explicit VtStandardItemModelEx(bool centerFirstCol = true, QObject* parent = nullptr);
    VtStandardItemModelEx(int rows, int columns, bool centerFirstCol, QObject* parent);
    virtual ~VtStandardItemModelEx();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    bool m_bCenterFirstCol;
};

} // namespace KWC
