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
    // The parent alone, as for QStandardItemModel: without it a pointer
    // would be taken for the flag and the model would have no parent.
    explicit VtStandardItemModelEx(QObject* parent);
    VtStandardItemModelEx(int rows, int columns, bool centerFirstCol = true, QObject* parent = nullptr);
    VtStandardItemModelEx(int rows, int columns, QObject* parent);
    virtual ~VtStandardItemModelEx();

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The item's data with the alignment that data() reports, so that views
    // and proxies copying item data keep the centring.
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;

private:
    bool m_bCenterFirstCol;
};

} // namespace KWC
