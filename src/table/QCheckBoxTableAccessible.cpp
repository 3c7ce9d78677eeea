/*
 * Presents a QTableView with a QCheckBoxHeader to assistive technology as one table whose direct
 * children are the corner, the header sections and the cells, numbered row by row. A factory
 * creates the table interface; child() makes each child on demand, registers it with Qt and files
 * its id under its index. Lookups by point, cell or selection become such an index and go through
 * child(), so a place keeps one interface. modelChange() refiles the ids when rows or columns come
 * or go. Cells and sections reach the table again through their view.
 */
#include "table/QCheckBoxTableAccessible_p.h"

#include "table/QCheckBoxHeader.h"
#include "table/QCheckBoxHeader_p.h"

#include <QAbstractItemModel>
#include <QAccessibleActionInterface>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QPersistentModelIndex>
#include <QTableView>

namespace KWC {

namespace {

// The view while it is one: a view in its destructor has stopped being a
// QTableView, and must then read as gone.
QTableView* liveView(QObject* object)
{
    // Gives null for a null object too, so callers can pass a cleared QPointer or a missing parent
    // straight in.
    return qobject_cast<QTableView*>(object);
}

// Passes a missing view on as a missing header, so that a section can ask for its header without
// testing the view first.
QHeaderView* headerOf(const QTableView* view, Qt::Orientation orientation)
{
    if (!view)
        return nullptr;
    return orientation == Qt::Horizontal ? view->horizontalHeader() : view->verticalHeader();
}

// The view must not be null. A check box header on either side is enough, and then the whole table
// gets the interface of this code, its plain header included.
bool hasCheckBoxHeader(const QTableView* view)
{
    if (qobject_cast<QCheckBoxHeader*>(view->horizontalHeader())
        || qobject_cast<QCheckBoxHeader*>(view->verticalHeader()))
        return true;
    // A header made with the table as its parent, about to be set on it.
    return view->findChild<QCheckBoxHeader*>(QString(), Qt::FindDirectChildrenOnly) != nullptr;
}

// Asked at the QTableView step of Qt's walk up the class chain: before Qt's
// own factory, which answers at QAbstractItemView, and after any factory a
// host has for its own subclass.
QAccessibleInterface* createCheckBoxTableAccessible(const QString& className, QObject* object)
{
    // The class name is compared exactly. A subclass of QTableView still arrives here, because Qt
    // asks again with each base class name on the way up.
    if (className != QLatin1String(QTableView::staticMetaObject.className()))
        return nullptr;
    QTableView* pView = liveView(object);
    // Null means no answer, and Qt goes on to its other factories and base classes. A plain table
    // therefore keeps the interface it would have had anyway.
    return pView && hasCheckBoxHeader(pView) ? new QCheckBoxTableAccessible(pView) : nullptr;
}

// The query creates the interface if the view has none yet. The result is null when the view is
// null or when its interface is of another kind.
QCheckBoxTableAccessible* tableInterfaceOf(QTableView* view)
{
    return dynamic_cast<QCheckBoxTableAccessible*>(QAccessible::queryAccessibleInterface(view));
}

// A model cell. Its index is persistent, so that it follows rows and columns
// moving above it; it turns invalid when its row or column goes.
class TableCellAccessible : public QAccessibleInterface,
                            public QAccessibleTableCellInterface,
                            public QAccessibleActionInterface
{
public:
    TableCellAccessible(QTableView* view, const QModelIndex& index)
        : m_pView(view)
        , m_index(index)
    {
    }

    // A QPointer is cleared later than QTableView's own destructor runs, so the pointer alone
    // would still hand out a half destroyed view. The cast in liveView() covers that span.
    QTableView* view() const { return liveView(m_pView.data()); }
    QModelIndex modelIndex() const { return m_index; }

    // Setting another model on the view, or removing the row or column, is noticed here without
    // any message to the cell: the persistent index turns invalid or the table discards its
    // children.
    bool isValid() const override { return view() && view()->model() && m_index.isValid(); }
    // With no object of its own, the interface is not tied to any QObject's lifetime. It lives
    // until the table deletes it in clearChildren() or modelChange().
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Cell; }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        QTableView* pView = view();
        if (!pView || !m_index.isValid())
            return st;
        const QRect rcView(pView->mapToGlobal(QPoint(0, 0)), pView->size());
        // A hidden cell has a null rect, which intersects nothing, so it reads as invisible just
        // like a cell scrolled out of sight. Both rectangles are in screen coordinates.
        if (!rcView.intersects(rect()))
            st.invisible = true;
        if (QItemSelectionModel* pSelection = pView->selectionModel()) {
            st.selected = pSelection->isSelected(m_index);
            // The current cell is reported as focused whether or not the view itself has the
            // keyboard focus.
            st.focused = pSelection->currentIndex() == m_index;
        }
        // A model without a check value returns an invalid variant, and its toInt() is 0, which is
        // Qt::Unchecked. The cell then reads as unchecked, and the isValid() test below keeps it
        // from reading as checkable.
        const QVariant varCheck = m_index.data(Qt::CheckStateRole);
        if (varCheck.toInt() == Qt::Checked)
            st.checked = true;
        const Qt::ItemFlags flags = m_index.flags();
        if ((flags & Qt::ItemIsUserCheckable) && varCheck.isValid())
            st.checkable = true;
        if (flags & Qt::ItemIsSelectable) {
            st.selectable = true;
            st.focusable = true;
            // The two modes have a state bit each; in the other selection modes neither is set.
            if (pView->selectionMode() == QAbstractItemView::MultiSelection)
                st.multiSelectable = true;
            if (pView->selectionMode() == QAbstractItemView::ExtendedSelection)
                st.extSelectable = true;
        }
        return st;
    }

    QRect rect() const override
    {
        QTableView* pView = view();
        if (!pView || !m_index.isValid())
            return QRect();
        QRect rc = pView->visualRect(m_index);
        // visualRect() is relative to the viewport, which sits inside the view next to the
        // headers, so two moves are needed: viewport to view, then view to screen. A null rect is
        // left alone so that it does not pick up a position.
        if (!rc.isNull()) {
            rc.translate(pView->viewport()->mapTo(pView, QPoint(0, 0)));
            rc.translate(pView->mapToGlobal(QPoint(0, 0)));
        }
        return rc;
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view()); }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        if (t == QAccessible::Name) {
            // The text meant for assistive technology wins, and the displayed text stands in when
            // the model supplies none.
            const QString strName = m_index.data(Qt::AccessibleTextRole).toString();
            return strName.isEmpty() ? m_index.data(Qt::DisplayRole).toString() : strName;
        }
        if (t == QAccessible::Description)
            return m_index.data(Qt::AccessibleDescriptionRole).toString();
        return QString();
    }

    void setText(QAccessible::Text, const QString& text) override
    {
        // The text goes through the model with its default edit role, so the model may still
        // refuse it. Cells that are not editable ignore the call.
        if (isValid() && (m_index.flags() & Qt::ItemIsEditable))
            view()->model()->setData(m_index, text);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The same object serves all its interfaces. Each base has its own address inside it, so
        // the cast to the exact type must come before the conversion to void*.
        if (type == QAccessible::TableCellInterface)
            return static_cast<QAccessibleTableCellInterface*>(this);
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // QAccessibleTableCellInterface
    bool isSelected() const override
    {
        // A view can have a model and still no selection model, hence the separate test.
        return isValid() && view()->selectionModel() && view()->selectionModel()->isSelected(m_index);
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return headerCells(Qt::Horizontal); }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return headerCells(Qt::Vertical); }
    // Column and row are both -1 once the index has turned invalid.
    int columnIndex() const override { return m_index.column(); }
    int rowIndex() const override { return m_index.row(); }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

    // QAccessibleActionInterface: the toggle selects or unselects the cell.
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& actionName) override
    {
        // The validity test also protects changeSelection(), which uses view() without a null
        // check of its own.
        if (actionName != toggleAction() || !isValid())
            return;
        if (isSelected())
            unselectCell();
        else
            selectCell();
    }
    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

private:
    // The table's own header child, so that no interface is handed out that
    // nobody owns.
    QList<QAccessibleInterface*> headerCells(Qt::Orientation orientation) const
    {
        QList<QAccessibleInterface*> lstCells;
        QCheckBoxTableAccessible* pTable = tableInterfaceOf(view());
        if (!pTable || !m_index.isValid())
            return lstCells;
        // A cell's column header is the section with the cell's column number, and its row header
        // the one with its row number.
        const int nSection = orientation == Qt::Horizontal ? m_index.column() : m_index.row();
        // headerIndex() is -1 where the table has no such header, child() answers null to that,
        // and the list stays empty.
        if (QAccessibleInterface* pCell = pTable->child(pTable->headerIndex(orientation, nSection)))
            lstCells << pCell;
        return lstCells;
    }

    void selectCell() { changeSelection(true); }
    void unselectCell() { changeSelection(false); }

    // As a user would: whole rows or columns where the view selects those.
    void changeSelection(bool bSelect)
    {
        QTableView* pView = view();
        // With selection switched off in the view the toggle does nothing, even though the action
        // is still listed.
        if (pView->selectionMode() == QAbstractItemView::NoSelection || !pView->selectionModel())
            return;
        // Rows and columns are handed to the table interface, so that a cell's toggle obeys the
        // same mode rules as selectRow(), unselectRow() and their column twins.
        QAccessibleTableInterface* pTable = table() ? table()->tableInterface() : nullptr;
        switch (pView->selectionBehavior()) {
        case QAbstractItemView::SelectItems:
            break;
        case QAbstractItemView::SelectColumns:
            // The returned flags are dropped on purpose: where the table refuses, it does so
            // before it has touched the selection.
            if (pTable)
                bSelect ? void(pTable->selectColumn(m_index.column())) : void(pTable->unselectColumn(m_index.column()));
            return;
        case QAbstractItemView::SelectRows:
            if (pTable)
                bSelect ? void(pTable->selectRow(m_index.row())) : void(pTable->unselectRow(m_index.row()));
            return;
        }
        if (bSelect) {
            // Select only adds to what is there, so the old cell has to be cleared first to keep a
            // single selection single.
            if (pView->selectionMode() == QAbstractItemView::SingleSelection)
                pView->clearSelection();
            pView->selectionModel()->select(m_index, QItemSelectionModel::Select);
            return;
        }
        // Outside multi and extended selection a user cannot unselect the
        // last selected cell either.
        if (pView->selectionMode() != QAbstractItemView::MultiSelection
            && pView->selectionMode() != QAbstractItemView::ExtendedSelection
            && pView->selectionModel()->selectedIndexes().count() <= 1)
            return;
        pView->selectionModel()->select(m_index, QItemSelectionModel::Deselect);
    }

    QPointer<QTableView> m_pView;
    QPersistentModelIndex m_index;
};

// A section of one of the table's headers, by logical index. A section of a
// QCheckBoxHeader with a box is checkable and has the toggle action.
class TableHeaderCellAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    TableHeaderCellAccessible(QTableView* view, int section, Qt::Orientation orientation)
        : m_pView(view)
        , m_nSection(section)
        , m_orientation(orientation)
    {
    }

    QTableView* view() const { return liveView(m_pView.data()); }
    QHeaderView* header() const { return headerOf(view(), m_orientation); }
    Qt::Orientation orientation() const { return m_orientation; }
    int section() const { return m_nSection; }
    // A plain section number does not follow the model as a persistent index does. modelChange()
    // uses this to move it when rows or columns come or go before it.
    void setSection(int section) { m_nSection = section; }

    bool isValid() const override
    {
        QTableView* pView = view();
        const QAbstractItemModel* pModel = pView ? pView->model() : nullptr;
        if (!pModel || m_nSection < 0)
            return false;
        // For example, with 3 columns the horizontal sections 0 to 2 are valid and 3 is not. Rows
        // and columns are counted under the view's root index.
        return m_nSection < (m_orientation == Qt::Horizontal ? pModel->columnCount(pView->rootIndex())
                                                             : pModel->rowCount(pView->rootIndex()));
    }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return m_orientation == Qt::Horizontal ? QAccessible::ColumnHeader : QAccessible::RowHeader;
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        QHeaderView* pHeader = header();
        if (!pHeader)
            return st;
        // The attribute tells whether the header itself is shown; a single hidden section is not
        // looked at here.
        st.invisible = !pHeader->testAttribute(Qt::WA_WState_Visible);
        st.disabled = !pHeader->isEnabled();
        // Sections without a box report no check state of any kind. A partly checked box sets the
        // mixed bit and leaves checked off, so the two bits are never set together.
        if (QCheckBoxHeader* pBoxes = boxHeader()) {
            st.checkable = true;
            const Qt::CheckState state = pBoxes->checkState(m_nSection);
            st.checked = state == Qt::Checked;
            st.checkStateMixed = state == Qt::PartiallyChecked;
        }
        return st;
    }

    QRect rect() const override
    {
        QHeaderView* pHeader = header();
        if (!pHeader)
            return QRect();
        const QPoint ptZero = pHeader->mapToGlobal(QPoint(0, 0));
        const int nSize = pHeader->sectionSize(m_nSection);
        const int nPos = pHeader->sectionPosition(m_nSection);
        return m_orientation == Qt::Horizontal ? QRect(ptZero.x() + nPos, ptZero.y(), nSize, pHeader->height())
                                               : QRect(ptZero.x(), ptZero.y() + nPos, pHeader->width(), nSize);
    }

    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view()); }

    QString text(QAccessible::Text t) const override
    {
        QTableView* pView = view();
        const QAbstractItemModel* pModel = pView ? pView->model() : nullptr;
        if (!pModel)
            return QString();
        if (t == QAccessible::Name) {
            const QString strName = pModel->headerData(m_nSection, m_orientation, Qt::AccessibleTextRole).toString();
            return strName.isEmpty() ? pModel->headerData(m_nSection, m_orientation, Qt::DisplayRole).toString()
                                     : strName;
        }
        if (t == QAccessible::Description)
            return pModel->headerData(m_nSection, m_orientation, Qt::AccessibleDescriptionRole).toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // The answer depends on the section's present state: the action interface appears when the
        // section gets a box and is gone when the box is. A caller should ask again and not rely
        // on an earlier answer.
        if (type == QAccessible::ActionInterface && boxHeader())
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    QStringList actionNames() const override
    {
        QCheckBoxHeader* pBoxes = boxHeader();
        // A disabled header keeps its boxes readable through state() but offers no action.
        if (!pBoxes || !pBoxes->isEnabled())
            return QStringList();
        return {toggleAction()};
    }
    void doAction(const QString& actionName) override
    {
        // The list is empty without a box or with a disabled header, so once the name is found in
        // it boxHeader() is known not to be null in the call below.
        if (actionName == toggleAction() && actionNames().contains(actionName))
            QCheckBoxHeaderPrivate::get(boxHeader())->toggle(m_nSection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

private:
    // The header when it is a QCheckBoxHeader and this section has a box.
    QCheckBoxHeader* boxHeader() const
    {
        auto* pBoxes = qobject_cast<QCheckBoxHeader*>(header());
        // The order matters: the section is checked against the model before hasCheckBox() is
        // asked, so the header is not asked about a section that has gone.
        return pBoxes && isValid() && pBoxes->hasCheckBox(m_nSection) ? pBoxes : nullptr;
    }

    QPointer<QTableView> m_pView;
    int m_nSection;
    Qt::Orientation m_orientation;
};

// The button above the row headers; Qt's table lists it as an empty pane.
class TableCornerAccessible : public QAccessibleInterface
{
public:
    explicit TableCornerAccessible(QTableView* view)
        : m_pView(view)
    {
    }

    // Stays valid even without a view, unlike cells and sections. It has no text, no size and no
    // children, and merely fills index 0 so that the numbering of the others holds.
    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::Pane; }
    QAccessible::State state() const override { return QAccessible::State(); }
    QRect rect() const override { return QRect(); }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        // With the view gone this asks for the interface of a null object and gets null.
        return QAccessible::queryAccessibleInterface(liveView(m_pView.data()));
    }
    QString text(QAccessible::Text) const override { return QString(); }
    void setText(QAccessible::Text, const QString&) override {}

private:
    QPointer<QTableView> m_pView;
};

// Drops the interface of a table of this header that Qt made before the
// header came, when the table had no QCheckBoxHeader yet.
void dropForeignTableInterface(QWidget* parent)
{
    QTableView* pView = liveView(parent);
    if (!pView)
        return;
    // The query creates an interface if there was none, by way of the factories. One of this
    // code's own kind stays; another kind is deleted, and the next query then asks the factories
    // afresh, now that the header is there.
    QAccessibleInterface* pFace = QAccessible::queryAccessibleInterface(pView);
    if (pFace && !dynamic_cast<QCheckBoxTableAccessible*>(pFace))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pFace));
}

// Follows a header that is moved into a table after it was made.
class HeaderParentWatcher : public QObject
{
public:
    // The header is the watcher's parent, so the watcher is deleted together with it and needs no
    // pointer to be kept.
    explicit HeaderParentWatcher(QCheckBoxHeader* header)
        : QObject(header)
    {
        header->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends this event after the move, so parentWidget() is already the new parent. A
        // parent that is not a table, or none at all, is ignored further down.
        if (event->type() == QEvent::ParentChange)
            dropForeignTableInterface(static_cast<QWidget*>(watched)->parentWidget());
        // The event is only observed; returning true would keep it from the header.
        return false;
    }
};

} // namespace

QCheckBoxTableAccessible::QCheckBoxTableAccessible(QTableView* view)
    : QAccessibleObject(view)
{
}

QCheckBoxTableAccessible::~QCheckBoxTableAccessible()
{
    // The children have no QObject that would end them, so without this they would stay registered
    // with Qt after their table is gone.
    clearChildren();
}

// Meant to be called once per header, since each call adds a watcher. The direct call at the end
// deals with a header that already has its table as parent, the watcher with later moves.
void QCheckBoxTableAccessible::attach(QCheckBoxHeader* header)
{
    // The initialiser of a static local runs once, however many headers are made, so the factory
    // is installed a single time.
    static const bool s_bInstalled = [] {
        QAccessible::installFactory(&createCheckBoxTableAccessible);
        return true;
    }();
    Q_UNUSED(s_bInstalled)
    new HeaderParentWatcher(header);
    dropForeignTableInterface(header->parentWidget());
}

// The result says whether a table interface of this kind speaks for the header. It is true even
// when no event was sent, because assistive technology is off or the section has no child. False
// means the header is not in use on such a table.
bool QCheckBoxTableAccessible::notifyStateChanged(QCheckBoxHeader* header, int section, Qt::CheckState stateOld,
                                                  Qt::CheckState stateNew)
{
    QTableView* pView = liveView(header->parentWidget());
    if (!pView)
        return false;
    Qt::Orientation orientation = Qt::Horizontal;
    // The parent alone does not prove that the header is in use, since one can be a child of the
    // table without being set on it. The comparison settles that, and finds the orientation on the
    // way.
    if (pView->verticalHeader() == header)
        orientation = Qt::Vertical;
    else if (pView->horizontalHeader() != header)
        return false;
    QCheckBoxTableAccessible* pTable = tableInterfaceOf(pView);
    if (!pTable)
        return false;
    if (!QAccessible::isActive())
        return true;
    QAccessibleInterface* pCell = pTable->child(pTable->headerIndex(orientation, section));
    if (!pCell)
        return true;
    QAccessible::State changed;
    // The event carries what changed, not the new values. Going from checked to partial sets both
    // bits; going from unchecked to checked sets only the first.
    changed.checked = (stateOld == Qt::Checked) != (stateNew == Qt::Checked);
    changed.checkStateMixed = (stateOld == Qt::PartiallyChecked) != (stateNew == Qt::PartiallyChecked);
    QAccessibleStateChangeEvent event(pCell, changed);
    QAccessible::updateAccessibility(&event);
    return true;
}

QTableView* QCheckBoxTableAccessible::view() const
{
    return liveView(object());
}

// The formula of QAbstractItemView's events, which count the columns of
// the model's top level.
int QCheckBoxTableAccessible::logicalIndex(const QModelIndex& index) const
{
    QTableView* pView = view();
    if (!pView || !pView->model() || !index.isValid())
        return -1;
    // With both headers and 3 columns a line holds 4 children. Cell (0,0) gets (0 + 1) * (3 + 1) +
    // 0 + 1 = 5, after the corner at 0, the column headers at 1 to 3 and the first row header at
    // 4. child() undoes this sum, so the two must be changed together.
    return (index.row() + horizontalHeaderCount()) * (pView->model()->columnCount() + verticalHeaderCount())
        + index.column() + verticalHeaderCount();
}

int QCheckBoxTableAccessible::headerIndex(Qt::Orientation orientation, int section) const
{
    QTableView* pView = view();
    if (!pView || !pView->model() || section < 0)
        return -1;
    // Column headers fill the first line, moved on by one when the corner is there: section 2 has
    // index 3 beside a vertical header and 2 without one.
    if (orientation == Qt::Horizontal)
        return horizontalHeaderCount() ? section + verticalHeaderCount() : -1;
    if (!verticalHeaderCount())
        return -1;
    // Row headers are the first child of their line. With 3 columns and a horizontal header,
    // section 1 has index (1 + 1) * (3 + 1) = 8.
    return (section + horizontalHeaderCount()) * (pView->model()->columnCount() + 1);
}

bool QCheckBoxTableAccessible::isValid() const
{
    return view() != nullptr;
}

QAccessible::Role QCheckBoxTableAccessible::role() const
{
    return QAccessible::Table;
}

// As a widget's state. Qt 5's own table reports none at all, so that a
// focused table never read as focused there; Qt 6's reads as this.
QAccessible::State QCheckBoxTableAccessible::state() const
{
    QAccessible::State st;
    QTableView* pView = view();
    if (!pView)
        return st;
    st.invisible = !pView->testAttribute(Qt::WA_WState_Visible);
    st.focusable = pView->focusPolicy() != Qt::NoFocus;
    st.focused = pView->hasFocus();
    st.disabled = !pView->isEnabled();
    // Moving, resizing and being active only make sense for a table that is a window of its own.
    // One with equal minimum and maximum size cannot be resized.
    if (pView->isWindow()) {
        st.movable = (pView->windowFlags() & Qt::WindowSystemMenuHint) != 0;
        st.sizeable = pView->minimumSize() != pView->maximumSize();
        st.active = pView->isActiveWindow();
    }
    return st;
}

QString QCheckBoxTableAccessible::text(QAccessible::Text t) const
{
    QTableView* pView = view();
    if (!pView)
        return QString();
    // Every kind of text other than the description is answered with the accessible name.
    return t == QAccessible::Description ? pView->accessibleDescription() : pView->accessibleName();
}

QRect QCheckBoxTableAccessible::rect() const
{
    QTableView* pView = view();
    if (!pView || !pView->isVisible())
        return QRect();
    return QRect(pView->mapToGlobal(QPoint(0, 0)), pView->size());
}

QWindow* QCheckBoxTableAccessible::window() const
{
    QTableView* pView = view();
    // The handle belongs to the top level window around the table and is null until that window
    // has been created natively.
    return pView ? pView->window()->windowHandle() : nullptr;
}

QAccessibleInterface* QCheckBoxTableAccessible::parent() const
{
    QTableView* pView = view();
    // A table without a parent is a top level one and hangs under the application.
    if (!pView || !pView->parent())
        return QAccessible::queryAccessibleInterface(qApp);
    // A table that is a combo box's popup belongs to the combo box.
    QObject* pParent = pView->parent();
    // The container is a private class of Qt that cannot be named in a cast, so its class name is
    // compared. Its parent is the combo box.
    if (qstrcmp(pParent->metaObject()->className(), "QComboBoxPrivateContainer") == 0)
        return QAccessible::queryAccessibleInterface(pParent->parent());
    return QAccessible::queryAccessibleInterface(pParent);
}

QAccessibleInterface* QCheckBoxTableAccessible::child(int index) const
{
    QTableView* pView = view();
    QAbstractItemModel* pModel = pView ? pView->model() : nullptr;
    if (!pModel || index < 0 || index >= childCount())
        return nullptr;
    // The children of another model are no children of this one.
    if (m_pModel != pModel) {
        clearChildren();
        m_pModel = pModel;
    }
    auto itor = m_hashChildren.constFind(index);
    if (itor != m_hashChildren.constEnd()) {
        // An id can outlive its interface, as Qt may have deleted that in the meantime. Such an
        // entry is passed over, and the new child overwrites it below.
        if (QAccessibleInterface* pChild = QAccessible::accessibleInterface(itor.value()))
            return pChild;
    }

    const int nVertical = verticalHeaderCount();
    const int nHorizontal = horizontalHeaderCount();
    const int nColumns = pModel->columnCount() + nVertical;
    int nRow = index / nColumns;
    int nColumn = index % nColumns;
    QAccessibleInterface* pChild = nullptr;
    if (nVertical) {
        if (nColumn == 0) {
            // The corner exists only where both headers do. Without a horizontal header the first
            // child is already the header of row 0.
            if (nHorizontal && nRow == 0)
                pChild = new TableCornerAccessible(pView);
            else
                pChild = new TableHeaderCellAccessible(pView, nRow - nHorizontal, Qt::Vertical);
        }
        --nColumn;
    }
    // A child found above skips this and the cell step, so the lowered column number is used only
    // for column headers and cells.
    if (!pChild && nHorizontal) {
        if (nRow == 0)
            pChild = new TableHeaderCellAccessible(pView, nColumn, Qt::Horizontal);
        --nRow;
    }
    if (!pChild) {
        const QModelIndex modelIndex = pModel->index(nRow, nColumn, pView->rootIndex());
        // Nothing is registered for a place the model does not know, so a later call tries again.
        if (!modelIndex.isValid())
            return nullptr;
        pChild = new TableCellAccessible(pView, modelIndex);
    }
    // Registering passes ownership to Qt's cache and gives the id that is filed. Without it each
    // call would make another interface for the same place.
    m_hashChildren.insert(index, QAccessible::registerAccessibleInterface(pChild));
    return pChild;
}

int QCheckBoxTableAccessible::childCount() const
{
    QTableView* pView = view();
    const QAbstractItemModel* pModel = pView ? pView->model() : nullptr;
    if (!pModel)
        return 0;
    // For 10 rows and 3 columns with both headers this is (10 + 1) * (3 + 1) = 44. Cells and
    // headers count alike here, unlike in rowCount() and columnCount().
    return (pModel->rowCount(pView->rootIndex()) + horizontalHeaderCount())
        * (pModel->columnCount(pView->rootIndex()) + verticalHeaderCount());
}

int QCheckBoxTableAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !view() || !view()->model())
        return -1;
    auto* pChild = const_cast<QAccessibleInterface*>(child);
    // The index is worked out from where the child is now, not looked up in the hash.
    // modelChange() relies on that to find the new place of a child. Children of another view, and
    // interfaces of other kinds, give -1.
    if (auto* pCell = dynamic_cast<TableCellAccessible*>(pChild))
        return pCell->view() == view() ? logicalIndex(pCell->modelIndex()) : -1;
    if (auto* pHeader = dynamic_cast<TableHeaderCellAccessible*>(pChild))
        return pHeader->view() == view() ? headerIndex(pHeader->orientation(), pHeader->section()) : -1;
    // Comparing the parent keeps the corner of another table from passing as this one's.
    if (auto* pCorner = dynamic_cast<TableCornerAccessible*>(pChild))
        return pCorner->parent() == this ? 0 : -1;
    return -1;
}

QAccessibleInterface* QCheckBoxTableAccessible::childAt(int x, int y) const
{
    QTableView* pView = view();
    if (!pView)
        return nullptr;
    const QPoint ptGlobal(x, y);
    // The headers' sections, which Qt's table does not find.
    for (Qt::Orientation orientation : {Qt::Horizontal, Qt::Vertical}) {
        QHeaderView* pHeader = headerOf(pView, orientation);
        if (!pHeader || !pHeader->isVisible())
            continue;
        // The header's viewport is used because logicalIndexAt() expects a position in it and
        // allows for scrolling itself.
        const QPoint ptHeader = pHeader->viewport()->mapFromGlobal(ptGlobal);
        if (!pHeader->viewport()->rect().contains(ptHeader))
            continue;
        const int nSection = pHeader->logicalIndexAt(ptHeader);
        // A point on the header past its last section ends the search with null; it cannot be on a
        // cell as well.
        return nSection < 0 ? nullptr : child(headerIndex(orientation, nSection));
    }
    const QPoint ptViewport = pView->viewport()->mapFromGlobal(ptGlobal);
    // Points on the frame, the scroll bars or the corner button end here with null.
    if (!pView->viewport()->rect().contains(ptViewport))
        return nullptr;
    const QModelIndex index = pView->indexAt(ptViewport);
    return index.isValid() ? child(logicalIndex(index)) : nullptr;
}

QAccessibleInterface* QCheckBoxTableAccessible::focusChild() const
{
    QTableView* pView = view();
    if (!pView)
        return nullptr;
    const QModelIndex index = pView->currentIndex();
    // The current cell counts as the focused child. The headers are never returned here.
    return index.isValid() ? child(logicalIndex(index)) : nullptr;
}

void* QCheckBoxTableAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface*>(this);
    return nullptr;
}

QAccessibleInterface* QCheckBoxTableAccessible::caption() const
{
    return nullptr;
}

QAccessibleInterface* QCheckBoxTableAccessible::summary() const
{
    return nullptr;
}

QAccessibleInterface* QCheckBoxTableAccessible::cellAt(int row, int column) const
{
    QTableView* pView = view();
    if (!pView || !pView->model())
        return nullptr;
    const QModelIndex index = pView->model()->index(row, column, pView->rootIndex());
    // The model rejects a row or column out of range with an invalid index, so no range test is
    // needed before.
    return index.isValid() ? child(logicalIndex(index)) : nullptr;
}

QString QCheckBoxTableAccessible::columnDescription(int column) const
{
    QTableView* pView = view();
    return pView && pView->model() ? pView->model()->headerData(column, Qt::Horizontal).toString() : QString();
}

QString QCheckBoxTableAccessible::rowDescription(int row) const
{
    QTableView* pView = view();
    return pView && pView->model() ? pView->model()->headerData(row, Qt::Vertical).toString() : QString();
}

int QCheckBoxTableAccessible::columnCount() const
{
    QTableView* pView = view();
    return pView && pView->model() ? pView->model()->columnCount(pView->rootIndex()) : 0;
}

int QCheckBoxTableAccessible::rowCount() const
{
    QTableView* pView = view();
    return pView && pView->model() ? pView->model()->rowCount(pView->rootIndex()) : 0;
}

int QCheckBoxTableAccessible::selectedCellCount() const
{
    QTableView* pView = view();
    return pView && pView->selectionModel() ? pView->selectionModel()->selectedIndexes().count() : 0;
}

int QCheckBoxTableAccessible::selectedColumnCount() const
{
    QTableView* pView = view();
    // selectedColumns() lists only columns selected in full, so a few single cells count as no
    // column. The same goes for rows below.
    return pView && pView->selectionModel() ? pView->selectionModel()->selectedColumns().count() : 0;
}

int QCheckBoxTableAccessible::selectedRowCount() const
{
    QTableView* pView = view();
    return pView && pView->selectionModel() ? pView->selectionModel()->selectedRows().count() : 0;
}

QList<QAccessibleInterface*> QCheckBoxTableAccessible::selectedCells() const
{
    QList<QAccessibleInterface*> lstCells;
    QTableView* pView = view();
    if (!pView || !pView->selectionModel())
        return lstCells;
    const QModelIndexList lstIndexes = pView->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : lstIndexes) {
        // Each selected cell gets an interface that is registered and kept, so a large selection
        // fills the hash with as many entries.
        if (QAccessibleInterface* pCell = child(logicalIndex(index)))
            lstCells << pCell;
    }
    return lstCells;
}

QList<int> QCheckBoxTableAccessible::selectedColumns() const
{
    QList<int> lstColumns;
    QTableView* pView = view();
    if (!pView || !pView->selectionModel())
        return lstColumns;
    const QModelIndexList lstIndexes = pView->selectionModel()->selectedColumns();
    for (const QModelIndex& index : lstIndexes)
        lstColumns << index.column();
    return lstColumns;
}

QList<int> QCheckBoxTableAccessible::selectedRows() const
{
    QList<int> lstRows;
    QTableView* pView = view();
    if (!pView || !pView->selectionModel())
        return lstRows;
    const QModelIndexList lstIndexes = pView->selectionModel()->selectedRows();
    for (const QModelIndex& index : lstIndexes)
        lstRows << index.row();
    return lstRows;
}

bool QCheckBoxTableAccessible::isColumnSelected(int column) const
{
    QTableView* pView = view();
    return pView && pView->selectionModel() && pView->selectionModel()->isColumnSelected(column, pView->rootIndex());
}

bool QCheckBoxTableAccessible::isRowSelected(int row) const
{
    QTableView* pView = view();
    return pView && pView->selectionModel() && pView->selectionModel()->isRowSelected(row, pView->rootIndex());
}

bool QCheckBoxTableAccessible::selectRow(int row)
{
    QTableView* pView = view();
    if (!pView || !pView->model() || !pView->selectionModel())
        return false;
    const QModelIndex index = pView->model()->index(row, 0, pView->rootIndex());
    // A view that selects whole columns cannot take a single row. A row out of range is refused as
    // well, as is a model without columns, since the first cell is needed to stand for the row.
    if (!index.isValid() || pView->selectionBehavior() == QAbstractItemView::SelectColumns)
        return false;
    QItemSelectionModel* pSelection = pView->selectionModel();
    switch (pView->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        // One cell of a wider row is all a single selection may hold.
        if (pView->selectionBehavior() != QAbstractItemView::SelectRows && columnCount() > 1)
            return false;
        pView->clearSelection();
        break;
    case QAbstractItemView::ContiguousSelection:
        // The selection must stay one unbroken run. With rows 2 and 3 selected, adding 4 extends
        // the run, while adding 7 clears the old rows first. The test for row 0 avoids asking
        // about row -1.
        if ((!row || !pSelection->isRowSelected(row - 1, pView->rootIndex()))
            && !pSelection->isRowSelected(row + 1, pView->rootIndex()))
            pView->clearSelection();
        break;
    default:
        break;
    }
    // The index names only the first cell; the Rows flag widens it to the full row.
    pSelection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    return true;
}

bool QCheckBoxTableAccessible::selectColumn(int column)
{
    QTableView* pView = view();
    if (!pView || !pView->model() || !pView->selectionModel())
        return false;
    const QModelIndex index = pView->model()->index(0, column, pView->rootIndex());
    if (!index.isValid() || pView->selectionBehavior() == QAbstractItemView::SelectRows)
        return false;
    QItemSelectionModel* pSelection = pView->selectionModel();
    switch (pView->selectionMode()) {
    case QAbstractItemView::NoSelection:
        return false;
    case QAbstractItemView::SingleSelection:
        // A column of several rows is more than one cell, so single selection accepts it only
        // where the view selects whole columns.
        if (pView->selectionBehavior() != QAbstractItemView::SelectColumns && rowCount() > 1)
            return false;
        Q_FALLTHROUGH();
    case QAbstractItemView::ContiguousSelection:
        if ((!column || !pSelection->isColumnSelected(column - 1, pView->rootIndex()))
            && !pSelection->isColumnSelected(column + 1, pView->rootIndex()))
            pView->clearSelection();
        break;
    default:
        break;
    }
    pSelection->select(index, QItemSelectionModel::Select | QItemSelectionModel::Columns);
    return true;
}

bool QCheckBoxTableAccessible::unselectRow(int row)
{
    QTableView* pView = view();
    if (!pView || !pView->model() || !pView->selectionModel())
        return false;
    const QModelIndex index = pView->model()->index(row, 0, pView->rootIndex());
    if (!index.isValid())
        return false;
    QItemSelectionModel* pSelection = pView->selectionModel();
    // The range starts as the one row and may be widened below. The Rows flag at the end extends
    // it over all columns.
    QItemSelection selection(index, index);
    switch (pView->selectionMode()) {
    case QAbstractItemView::SingleSelection:
        // Once a row is selected a user cannot unselect every row.
        if (selectedRowCount() == 1)
            return false;
        break;
    case QAbstractItemView::ContiguousSelection:
        if (selectedRowCount() == 1)
            return false;
        // Unselecting inside a run unselects the rest of it below.
        if ((!row || pSelection->isRowSelected(row - 1, pView->rootIndex()))
            && pSelection->isRowSelected(row + 1, pView->rootIndex()))
            selection = QItemSelection(index, pView->model()->index(rowCount() - 1, 0, pView->rootIndex()));
        break;
    default:
        break;
    }
    // True means the request was carried out, also when the row was not selected to begin with.
    pSelection->select(selection, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    return true;
}

bool QCheckBoxTableAccessible::unselectColumn(int column)
{
    QTableView* pView = view();
    if (!pView || !pView->model() || !pView->selectionModel())
        return false;
    const QModelIndex index = pView->model()->index(0, column, pView->rootIndex());
    if (!index.isValid())
        return false;
    QItemSelectionModel* pSelection = pView->selectionModel();
    QItemSelection selection(index, index);
    switch (pView->selectionMode()) {
    case QAbstractItemView::SingleSelection:
        if (selectedColumnCount() == 1)
            return false;
        break;
    case QAbstractItemView::ContiguousSelection:
        if (selectedColumnCount() == 1)
            return false;
        // The rule for rows turned sideways: with columns 1 to 4 selected, removing 2 clears from
        // 2 to the last column and leaves 1.
        if ((!column || pSelection->isColumnSelected(column - 1, pView->rootIndex()))
            && pSelection->isColumnSelected(column + 1, pView->rootIndex()))
            selection = QItemSelection(index, pView->model()->index(0, columnCount() - 1, pView->rootIndex()));
        break;
    default:
        break;
    }
    pSelection->select(selection, QItemSelectionModel::Deselect | QItemSelectionModel::Columns);
    return true;
}

// Children keep their interfaces, and so their ids, across inserted and
// removed rows and columns: each is filed under its new index, and those
// whose row, column or section went are deleted.
void QCheckBoxTableAccessible::modelChange(QAccessibleTableModelChangeEvent* event)
{
    if (m_hashChildren.isEmpty())
        return;
    const QAccessibleTableModelChangeEvent::ModelChangeType type = event->modelChangeType();
    // Changed data moves nothing, so every child keeps its index.
    if (type == QAccessibleTableModelChangeEvent::DataChanged)
        return;
    // After a reset, or under another model, old positions mean nothing, and the children are made
    // anew when asked for.
    if (type == QAccessibleTableModelChangeEvent::ModelReset || !view() || m_pModel != view()->model()) {
        clearChildren();
        return;
    }
    const bool bRows = type == QAccessibleTableModelChangeEvent::RowsInserted
        || type == QAccessibleTableModelChangeEvent::RowsRemoved;
    const bool bInserted = type == QAccessibleTableModelChangeEvent::RowsInserted
        || type == QAccessibleTableModelChangeEvent::ColumnsInserted;
    const int nFirst = bRows ? event->firstRow() : event->firstColumn();
    const int nLast = bRows ? event->lastRow() : event->lastColumn();
    const Qt::Orientation orientationMoved = bRows ? Qt::Vertical : Qt::Horizontal;

    // A second hash is needed because old and new indexes overlap: a child moved within the old
    // one could overwrite another that has not been visited yet.
    QHash<int, QAccessible::Id> hashNew;
    for (auto itor = m_hashChildren.constBegin(); itor != m_hashChildren.constEnd(); ++itor) {
        QAccessibleInterface* pChild = QAccessible::accessibleInterface(itor.value());
        if (!pChild)
            continue;
        bool bKeep = true;
        if (auto* pHeader = dynamic_cast<TableHeaderCellAccessible*>(pChild)) {
            // Only sections along the changed direction, at or after the first changed one, need
            // moving. Cells are left out because their persistent indexes have already moved.
            if (pHeader->orientation() == orientationMoved && pHeader->section() >= nFirst) {
                // For rows 2 to 3 the shift is 3 - 2 + 1 = 2. On insertion section 5 becomes 7; on
                // removal it becomes 3, while sections 2 and 3 are dropped.
                if (bInserted)
                    pHeader->setSection(pHeader->section() + nLast - nFirst + 1);
                else if (pHeader->section() > nLast)
                    pHeader->setSection(pHeader->section() - (nLast - nFirst + 1));
                else
                    bKeep = false;
            }
        }
        // Must follow the shift above, as the index is computed from the new section. Children
        // that did not move need it too: a fourth column makes each line longer, so cell (1,0)
        // goes from index 9 to 11. A cell whose row or column went gives -1 and is deleted.
        const int nIndex = bKeep ? indexOfChild(pChild) : -1;
        if (nIndex >= 0 && !hashNew.contains(nIndex))
            hashNew.insert(nIndex, itor.value());
        else
            QAccessible::deleteAccessibleInterface(itor.value());
    }
    m_hashChildren = hashNew;
}

void QCheckBoxTableAccessible::clearChildren() const
{
    // Qt may have deleted some of these already, so each id is looked up before it is deleted. The
    // method is const because child() calls it when it meets another model.
    for (QAccessible::Id id : qAsConst(m_hashChildren)) {
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    }
    m_hashChildren.clear();
}

// Qt's table counts a table view's two headers whether shown or not.
int QCheckBoxTableAccessible::verticalHeaderCount() const
{
    // The result is used as a number in the index sums: how many places the row headers take at
    // the start of each line.
    return view() && view()->verticalHeader() ? 1 : 0;
}

int QCheckBoxTableAccessible::horizontalHeaderCount() const
{
    return view() && view()->horizontalHeader() ? 1 : 0;
}

} // namespace KWC
