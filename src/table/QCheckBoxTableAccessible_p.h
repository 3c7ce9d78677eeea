// What assistive technology learns of a QTableView whose header is a
// KWC::QCheckBoxHeader. Qt's own table interface lists the header sections
// itself, with no state and no action, and never reaches the header widget;
// this one is a full table interface that reads and numbers everything as
// Qt's does, except that a header section with a box reports checkable,
// checked or mixed, has a toggle action that does what a click does, and
// announces its changes.
//
// Children are numbered as QAbstractItemView numbers them in its focus and
// selection events: row-major over (rows + 1) x (columns + 1) with the
// corner first, the column headers on row 0 and the row headers on column 0.
// Internal; the factory is installed when the first header is made.
#pragma once

#include <QAccessibleObject>
#include <QHash>
#include <QPointer>

class QAbstractItemModel;
class QHeaderView;
class QModelIndex;
class QTableView;

namespace KWC {

class QCheckBoxHeader;

class QCheckBoxTableAccessible : public QAccessibleObject, public QAccessibleTableInterface
{
public:
    explicit QCheckBoxTableAccessible(QTableView* view);
    ~QCheckBoxTableAccessible() override;

    // Registers the factory once per process and, when the header lies in a
    // table whose interface Qt made before, drops that interface so that the
    // next query gets this one.
    static void attach(QCheckBoxHeader* header);
    // Sends the state change of a section's box on the table's header cell;
    // false when the header is no header of a table this interface serves.
    static bool notifyStateChanged(QCheckBoxHeader* header, int section, Qt::CheckState stateOld,
                                   Qt::CheckState stateNew);

    QTableView* view() const;
    // The child index of a model index's cell, as QAbstractItemView computes
    // it for its events; -1 for an invalid index.
    int logicalIndex(const QModelIndex& index) const;
    // The child index of a header section; -1 when there is no such header.
    int headerIndex(Qt::Orientation orientation, int section) const;

    // QAccessibleInterface
    bool isValid() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override;
    QAccessibleInterface* summary() const override;
    QAccessibleInterface* cellAt(int row, int column) const override;
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override;
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    bool selectRow(int row) override;
    bool selectColumn(int column) override;
    bool unselectRow(int row) override;
    bool unselectColumn(int column) override;
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    void clearChildren() const;
    // Whether the view has these headers, as Qt's table counts them.
    int verticalHeaderCount() const;
    int horizontalHeaderCount() const;

    // Child interfaces by child index, owned by Qt's cache.
    mutable QHash<int, QAccessible::Id> m_hashChildren;
    // The model the children were made for.
    mutable QPointer<QAbstractItemModel> m_pModel;
};

} // namespace KWC
