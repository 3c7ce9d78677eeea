#include "table/VtStandardItemModelEx.h"

namespace KWC {

VtStandardItemModelEx::VtStandardItemModelEx(bool centerFirstCol, QObject* parent)
    : QStandardItemModel(parent)
    , m_bCenterFirstCol(centerFirstCol)
{
}

VtStandardItemModelEx::VtStandardItemModelEx(int rows, int columns, bool centerFirstCol, QObject* parent)
    : QStandardItemModel(rows, columns, parent)
    , m_bCenterFirstCol(centerFirstCol)
{
}

VtStandardItemModelEx::~VtStandardItemModelEx() = default;

QVariant VtStandardItemModelEx::data(const QModelIndex& index, int role) const
{
    if (role != Qt::TextAlignmentRole)
        return QStandardItemModel::data(index, role);
    if (!m_bCenterFirstCol && index.column() == 0)
        return QStandardItemModel::data(index, role);
    return QVariant(int(Qt::AlignCenter));
}

} // namespace KWC
