/*
 * Alignment is computed on each read: data() answers that role itself and itemData() overlays the
 * answer on the base map, so the items' stored alignment stays untouched.
 */
#include "table/VtStandardItemModelEx.h"

namespace KWC {

VtStandardItemModelEx::VtStandardItemModelEx(bool centerFirstCol, QObject* parent)
    : QStandardItemModel(parent)
    , m_bCenterFirstCol(centerFirstCol)
{
}

VtStandardItemModelEx::VtStandardItemModelEx(QObject* parent)
    : VtStandardItemModelEx(true, parent)
{
}

VtStandardItemModelEx::VtStandardItemModelEx(int rows, int columns, bool centerFirstCol, QObject* parent)
    : QStandardItemModel(rows, columns, parent)
    , m_bCenterFirstCol(centerFirstCol)
{
}

VtStandardItemModelEx::VtStandardItemModelEx(int rows, int columns, QObject* parent)
    : VtStandardItemModelEx(rows, columns, true, parent)
{
}

VtStandardItemModelEx::~VtStandardItemModelEx() = default;

QVariant VtStandardItemModelEx::data(const QModelIndex& index, int role) const
{
    if (role != Qt::TextAlignmentRole)
        return QStandardItemModel::data(index, role);
    // An invalid index has column -1, so it passes this test and gets the centred answer even with
    // the flag off.
    if (!m_bCenterFirstCol && index.column() == 0)
        return QStandardItemModel::data(index, role);
    return QVariant(int(Qt::AlignCenter));
}


QMap<int, QVariant> VtStandardItemModelEx::itemData(const QModelIndex& index) const
{
    QMap<int, QVariant> mapData = QStandardItemModel::itemData(index);
    // Without this return, data() would add centring to the map of an index that names no cell.
    if (!index.isValid())
        return mapData;
    const QVariant varAlignment = data(index, Qt::TextAlignmentRole);
    // Invalid when column 0 keeps its own alignment and stores none; the map then carries no
    // alignment key.
    if (varAlignment.isValid())
        mapData.insert(Qt::TextAlignmentRole, varAlignment);
    else
        mapData.remove(Qt::TextAlignmentRole);
    return mapData;
}

bool VtStandardItemModelEx::centerFirstColumn() const
{
    return m_bCenterFirstCol;
}

} // namespace KWC
