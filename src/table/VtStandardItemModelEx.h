/// \class KWC::VtStandardItemModelEx
/// KWC::VtStandardItemModelEx: a standard item model whose cells report
/// centred text alignment, whatever alignment the items store.
///
/// Built with centerFirstCol false, column 0 keeps the alignment its items
/// store (or the view's default when they store none), for tables whose first
/// column holds names or check boxes. The flag is fixed for the model's life.
/// Every other role, and the header data, is the standard model's.
#pragma once

#include "kwc_export.h"

#include <QStandardItemModel>

namespace KWC {

class KWC_EXPORT VtStandardItemModelEx : public QStandardItemModel
{
    Q_OBJECT
    /// Whether column 0 reports centred alignment too; chosen at construction.
    Q_PROPERTY(bool centerFirstColumn READ centerFirstColumn CONSTANT)

public:
    /// Creates an empty model; @p centerFirstCol false leaves column 0 its own alignment.
    explicit VtStandardItemModelEx(bool centerFirstCol = true, QObject* parent = nullptr);
    /// Creates an empty model with first-column centring on; the parent alone,
    /// as for QStandardItemModel, so that a pointer is never taken for the flag.
    explicit VtStandardItemModelEx(QObject* parent);
    /// Creates a model of @p rows by @p columns empty items.
    VtStandardItemModelEx(int rows, int columns, bool centerFirstCol = true, QObject* parent = nullptr);
    /// Creates a model of @p rows by @p columns empty items, first column centred.
    VtStandardItemModelEx(int rows, int columns, QObject* parent);
    /// Destroys the model and its items.
    virtual ~VtStandardItemModelEx();

    /// Qt::AlignCenter for Qt::TextAlignmentRole (column 0 aside when built so);
    /// every other role as QStandardItemModel stores it.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    /// The item's data with the alignment that data() reports, so that views
    /// and proxies copying item data keep the centring.
    QMap<int, QVariant> itemData(const QModelIndex& index) const override;

    /// Whether column 0 reports centred alignment too.
    bool centerFirstColumn() const;

private:
    bool m_bCenterFirstCol;
};

} // namespace KWC
