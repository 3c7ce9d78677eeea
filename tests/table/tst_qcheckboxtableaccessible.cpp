// The check-box header as assistive technology meets it inside a table: the
// table's interface must read exactly as Qt's own does for a plain table,
// except that the header section with a box is checkable, toggles and
// announces its state.
#include <KwcTest.h>

#include <AccessibleEvents.h>

#include <table/QCheckBoxHeader.h>
#include <table/QCustomTableView.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QStandardItemModel>
#include <QTableView>

#include <functional>
#include <memory>

using TableChange = std::function<void(QTableView*)>;
Q_DECLARE_METATYPE(TableChange)

class tst_QCheckBoxTableAccessible : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadAsQtsOwnTableButForTheBox_data();
    void shouldReadAsQtsOwnTableButForTheBox();
    void shouldKeepReadingAsQtsOwnTableAcrossModelChanges_data();
    void shouldKeepReadingAsQtsOwnTableAcrossModelChanges();
    void shouldPointQtsFocusAndSelectionEventsAtTheSameCells();
    void shouldCheckToggleAndAnnounceTheHeaderBox_data();
    void shouldCheckToggleAndAnnounceTheHeaderBox();
    void shouldServeAHeaderSetAfterTheTableWasRead_data();
    void shouldServeAHeaderSetAfterTheTableWasRead();
    void shouldFindTheHeaderSectionUnderAPoint();
};

namespace {

const int kRows = 3;
const int kColumns = 3;

// Cells named after their place, a checkable first column with one row
// checked, and column titles.
QStandardItemModel* tableModel(QObject* parent)
{
    auto* pModel = new QStandardItemModel(kRows, kColumns, parent);
    pModel->setHorizontalHeaderLabels({QStringLiteral("Select"), QStringLiteral("Channel"), QStringLiteral("Time")});
    for (int nRow = 0; nRow < kRows; ++nRow) {
        for (int nColumn = 0; nColumn < kColumns; ++nColumn) {
            auto* pItem = new QStandardItem(QStringLiteral("r%1c%2").arg(nRow).arg(nColumn));
            if (nColumn == 0) {
                pItem->setCheckable(true);
                pItem->setCheckState(nRow == 1 ? Qt::Checked : Qt::Unchecked);
            }
            pModel->setItem(nRow, nColumn, pItem);
        }
    }
    pModel->setHeaderData(2, Qt::Horizontal, QStringLiteral("When it was recorded"), Qt::AccessibleDescriptionRole);
    return pModel;
}

// Same size and header sizes, whatever the headers would choose from their
// contents, so that rectangles can be compared.
void layOut(QTableView* view)
{
    view->horizontalHeader()->setFixedHeight(26);
    view->verticalHeader()->setFixedWidth(40);
    for (int nColumn = 0; nColumn < kColumns; ++nColumn)
        view->setColumnWidth(nColumn, 70);
    for (int nRow = 0; nRow < kRows; ++nRow)
        view->setRowHeight(nRow, 22);
    view->resize(300, 140);
    view->show();
}

// A table with a plain header, read by Qt's own interface, beside a table of
// ours whose horizontal or vertical header is a QCheckBoxHeader.
struct TablePair {
    TablePair(bool bCustomView, Qt::Orientation orientation)
        : qts(new QTableView)
        , ours(bCustomView ? new KWC::QCustomTableView : new QTableView)
    {
        qts->setModel(tableModel(qts.get()));
        ours->setModel(tableModel(ours.get()));
        header = new KWC::QCheckBoxHeader(orientation, ours.get());
        if (orientation == Qt::Horizontal)
            ours->setHorizontalHeader(header);
        else
            ours->setVerticalHeader(header);
        layOut(qts.get());
        layOut(ours.get());
        // A view that gains focus without a current cell makes the first one
        // current; whichever window the platform activates, both start alike.
        for (QTableView* pView : {qts.get(), ours.get()})
            pView->selectionModel()->setCurrentIndex(pView->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    }

    QStandardItemModel* model(QTableView* view) const { return static_cast<QStandardItemModel*>(view->model()); }

    // The child index of the header cell that carries the box (section 0).
    int boxChild() const
    {
        return header->orientation() == Qt::Horizontal ? 1 : ours->model()->columnCount() + 1;
    }

    std::unique_ptr<QTableView> qts;
    std::unique_ptr<QTableView> ours;
    KWC::QCheckBoxHeader* header = nullptr;
};

QRect relative(const QRect& rc, const QWidget* widget)
{
    return rc.isNull() ? rc : rc.translated(-widget->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State withoutBox(QAccessible::State st)
{
    st.checkable = false;
    st.checked = false;
    st.checkStateMixed = false;
    return st;
}

QStringList actionsOf(QAccessibleInterface* face)
{
    QAccessibleActionInterface* pAction = face->actionInterface();
    return pAction ? pAction->actionNames() : QStringList();
}

// Child by child, everything Qt's table says of its table must be what ours
// says of the same table, but the box's state and action on child nBox.
void compareTables(QTableView* qts, QTableView* ours, int nBox)
{
    QAccessibleInterface* pQts = QAccessible::queryAccessibleInterface(qts);
    QAccessibleInterface* pOurs = QAccessible::queryAccessibleInterface(ours);
    QVERIFY(pQts && pOurs);
    QVERIFY(pQts != pOurs);
    QCOMPARE(pOurs->role(), pQts->role());
    // Qt 5's own table reports no state at all; ours reads as Qt 6's.
    if (!(pQts->state() == QAccessible::State()))
        QCOMPARE(pOurs->state(), pQts->state());
    QCOMPARE(pOurs->state().focusable, true);
    QCOMPARE(pOurs->state().focused, ours->hasFocus());
    QCOMPARE(relative(pOurs->rect(), ours), relative(pQts->rect(), qts));
    QVERIFY(pOurs->tableInterface());
    QCOMPARE(pOurs->tableInterface()->rowCount(), pQts->tableInterface()->rowCount());
    QCOMPARE(pOurs->tableInterface()->columnCount(), pQts->tableInterface()->columnCount());
    QCOMPARE(pOurs->childCount(), pQts->childCount());
    for (int nChild = 0; nChild < pQts->childCount(); ++nChild) {
        QAccessibleInterface* pA = pQts->child(nChild);
        QAccessibleInterface* pB = pOurs->child(nChild);
        QVERIFY2(pA && pB, qPrintable(QStringLiteral("child %1").arg(nChild)));
        const QByteArray where = QStringLiteral("child %1 (%2)").arg(nChild).arg(pA->text(QAccessible::Name)).toUtf8();
        QVERIFY2(pB->role() == pA->role(), where);
        QVERIFY2(pB->text(QAccessible::Name) == pA->text(QAccessible::Name), where);
        QVERIFY2(pB->text(QAccessible::Description) == pA->text(QAccessible::Description), where);
        QVERIFY2(relative(pB->rect(), ours) == relative(pA->rect(), qts), where);
        QVERIFY2(pB->isValid() == pA->isValid(), where);
        QVERIFY2(pOurs->indexOfChild(pB) == nChild, where);
        QVERIFY2(pB->parent() == pOurs, where);
        if (nChild == nBox) {
            QVERIFY2(withoutBox(pB->state()) == pA->state(), where);
            QVERIFY2(pB->state().checkable, where);
            QVERIFY2(actionsOf(pB) == QStringList(QAccessibleActionInterface::toggleAction()), where);
        } else {
            QVERIFY2(pB->state() == pA->state(), where);
            QVERIFY2(actionsOf(pB) == actionsOf(pA), where);
        }
        QAccessibleTableCellInterface* pCellA = pA->tableCellInterface();
        QAccessibleTableCellInterface* pCellB = pB->tableCellInterface();
        QVERIFY2(!pCellA == !pCellB, where);
        if (pCellA) {
            QVERIFY2(pCellB->rowIndex() == pCellA->rowIndex(), where);
            QVERIFY2(pCellB->columnIndex() == pCellA->columnIndex(), where);
            QVERIFY2(pCellB->isSelected() == pCellA->isSelected(), where);
            QVERIFY2(pOurs->tableInterface()->cellAt(pCellB->rowIndex(), pCellB->columnIndex()) == pB, where);
            const QList<QAccessibleInterface*> lstColumnHeaders = pCellB->columnHeaderCells();
            QVERIFY2(lstColumnHeaders.size() == 1 && lstColumnHeaders.first() == pOurs->child(pCellB->columnIndex() + 1),
                     where);
        }
    }
}

} // namespace

void tst_QCheckBoxTableAccessible::shouldReadAsQtsOwnTableButForTheBox_data()
{
    QTest::addColumn<bool>("customView");                 // KWC::QCustomTableView, else a plain QTableView
    QTest::addColumn<Qt::Orientation>("orientation");     // of the QCheckBoxHeader

    QTest::newRow("custom view, column header") << true << Qt::Horizontal;
    QTest::newRow("host's table view, column header") << false << Qt::Horizontal;
    QTest::newRow("host's table view, row header") << false << Qt::Vertical;
}

void tst_QCheckBoxTableAccessible::shouldReadAsQtsOwnTableButForTheBox()
{
    QFETCH(bool, customView);
    QFETCH(Qt::Orientation, orientation);
    TablePair pair(customView, orientation);
    // Selected and current cells read as such on both.
    for (QTableView* pView : {pair.qts.get(), pair.ours.get()}) {
        pView->selectionModel()->select(pView->model()->index(2, 1), QItemSelectionModel::Select);
        pView->selectionModel()->setCurrentIndex(pView->model()->index(1, 2), QItemSelectionModel::NoUpdate);
    }
    compareTables(pair.qts.get(), pair.ours.get(), pair.boxChild());
}

void tst_QCheckBoxTableAccessible::shouldKeepReadingAsQtsOwnTableAcrossModelChanges_data()
{
    using Change = TableChange;
    QTest::addColumn<Change>("change");   // done to both tables after both were read once

    auto model = [](QTableView* view) { return static_cast<QStandardItemModel*>(view->model()); };
    QTest::newRow("row inserted at the top") << Change([=](QTableView* view) { model(view)->insertRow(0); });
    QTest::newRow("middle row removed") << Change([=](QTableView* view) { model(view)->removeRow(1); });
    QTest::newRow("column inserted after the box") << Change([=](QTableView* view) { model(view)->insertColumn(1); });
    QTest::newRow("last column removed") << Change([=](QTableView* view) { model(view)->removeColumn(2); });
    QTest::newRow("model reset") << Change([=](QTableView* view) { model(view)->setRowCount(1); model(view)->clear(); });
    QTest::newRow("new model") << Change([](QTableView* view) { view->setModel(tableModel(view)); });
}

void tst_QCheckBoxTableAccessible::shouldKeepReadingAsQtsOwnTableAcrossModelChanges()
{
    QFETCH(TableChange, change);
    // Views tell their interfaces of model changes only while accessibility
    // is on.
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility events need Qt's private GUI headers at build time");
    KwcTest::AccessibleEvents events;
    TablePair pair(true, Qt::Horizontal);
    compareTables(pair.qts.get(), pair.ours.get(), pair.boxChild());
    if (QTest::currentTestFailed())
        return;
    // The cell under the box's column that outlives every change keeps its
    // interface.
    QAccessibleInterface* pOurs = QAccessible::queryAccessibleInterface(pair.ours.get());
    QAccessibleInterface* pKept = pOurs->tableInterface()->cellAt(0, 0);
    const QAccessible::Id idKept = QAccessible::uniqueId(pKept);
    QPersistentModelIndex indexKept = pair.ours->model()->index(0, 0);

    change(pair.qts.get());
    change(pair.ours.get());
    compareTables(pair.qts.get(), pair.ours.get(), pair.header->hasCheckBox(0) ? 1 : -1);
    if (indexKept.isValid() && indexKept.model() == pair.ours->model()) {
        QAccessibleInterface* pNow = pOurs->tableInterface()->cellAt(indexKept.row(), indexKept.column());
        QCOMPARE(QAccessible::uniqueId(pNow), idKept);
    } else {
        QVERIFY(!QAccessible::accessibleInterface(idKept));
    }
}

void tst_QCheckBoxTableAccessible::shouldPointQtsFocusAndSelectionEventsAtTheSameCells()
{
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility events need Qt's private GUI headers at build time");
    TablePair pair(true, Qt::Horizontal);
    // Qt's events carry a child index of QAbstractItemView's own making; the
    // event's interface is the child ours finds under it.
    auto eventNames = [](QTableView* view) {
        KwcTest::AccessibleEvents events;
        view->activateWindow();
        view->setFocus();
        if (!QTest::qWaitForWindowActive(view))
            return QStringList();
        view->setCurrentIndex(view->model()->index(2, 1));
        view->selectionModel()->select(view->model()->index(1, 2), QItemSelectionModel::ClearAndSelect);
        view->selectionModel()->select(view->model()->index(1, 2), QItemSelectionModel::Deselect);
        QStringList lstNames;
        for (QAccessible::Event type : {QAccessible::Focus, QAccessible::SelectionAdd, QAccessible::SelectionRemove}) {
            const QList<KwcTest::AccessibleEvents::Event> lstEvents = events.events(type);
            lstNames << (lstEvents.isEmpty() ? QStringLiteral("none") : lstEvents.last().name);
        }
        return lstNames;
    };
    const QStringList lstQts = eventNames(pair.qts.get());
    QCOMPARE(lstQts, QStringList({QStringLiteral("r2c1"), QStringLiteral("r1c2"), QStringLiteral("r1c2")}));
    QCOMPARE(eventNames(pair.ours.get()), lstQts);
    QAccessibleInterface* pOurs = QAccessible::queryAccessibleInterface(pair.ours.get());
    QCOMPARE(pOurs->focusChild(), pOurs->tableInterface()->cellAt(2, 1));
}

void tst_QCheckBoxTableAccessible::shouldCheckToggleAndAnnounceTheHeaderBox_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");    // of the QCheckBoxHeader, linked to section 0
    QTest::addColumn<QString>("name");                   // of its header cell
    QTest::addColumn<QList<QPoint>>("linked");           // (column, row) of the cells with a check box under it
    QTest::addColumn<Qt::CheckState>("stateAtFirst");    // one of them is checked
    QTest::addColumn<Qt::CheckState>("stateAfterUncheck"); // after all were checked and the last one unchecked

    QTest::newRow("column header") << Qt::Horizontal << QStringLiteral("Select")
                                   << QList<QPoint>({{0, 0}, {0, 1}, {0, 2}}) << Qt::PartiallyChecked
                                   << Qt::PartiallyChecked;
    QTest::newRow("row header") << Qt::Vertical << QStringLiteral("1") << QList<QPoint>({{0, 0}})
                                << Qt::Unchecked << Qt::Unchecked;
}

void tst_QCheckBoxTableAccessible::shouldCheckToggleAndAnnounceTheHeaderBox()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QString, name);
    QFETCH(QList<QPoint>, linked);
    QFETCH(Qt::CheckState, stateAtFirst);
    QFETCH(Qt::CheckState, stateAfterUncheck);
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility events need Qt's private GUI headers at build time");
    KwcTest::AccessibleEvents events;
    TablePair pair(false, orientation);
    QStandardItemModel* pModel = pair.model(pair.ours.get());
    pair.header->setCheckColumn(0);
    QAccessibleInterface* pBox = QAccessible::queryAccessibleInterface(pair.ours.get())->child(pair.boxChild());
    auto stateOf = [pBox] {
        const QAccessible::State st = pBox->state();
        return st.checkStateMixed ? Qt::PartiallyChecked : st.checked ? Qt::Checked : Qt::Unchecked;
    };
    QCOMPARE(pBox->text(QAccessible::Name), name);
    QVERIFY(pBox->state().checkable);
    QCOMPARE(stateOf(), stateAtFirst);

    // The toggle does what a click does: the cells follow and the host hears.
    QSignalSpy spyRows(pair.header, SIGNAL(checkAllRows(int, bool)));
    const int nBefore = events.events(QAccessible::StateChanged).size();
    pBox->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(spyRows.count(), 1);
    QCOMPARE(spyRows.first(), QList<QVariant>({0, true}));
    for (const QPoint& ptCell : linked)
        QCOMPARE(pModel->item(ptCell.y(), ptCell.x())->checkState(), Qt::Checked);
    QCOMPARE(stateOf(), Qt::Checked);
    QList<KwcTest::AccessibleEvents::Event> lstChanges = events.events(QAccessible::StateChanged);
    QCOMPARE(lstChanges.size(), nBefore + 1);
    QCOMPARE(lstChanges.last().name, name);

    // A cell the host unchecks changes the box, and that is announced too.
    pModel->item(linked.last().y(), linked.last().x())->setCheckState(Qt::Unchecked);
    QCOMPARE(stateOf(), stateAfterUncheck);
    lstChanges = events.events(QAccessible::StateChanged);
    QCOMPARE(lstChanges.size(), nBefore + 2);
    QCOMPARE(lstChanges.last().name, name);

    // A disabled header offers no toggle.
    pair.header->setEnabled(false);
    QVERIFY(pBox->actionInterface()->actionNames().isEmpty());
    pBox->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(spyRows.count(), 1);
}

void tst_QCheckBoxTableAccessible::shouldServeAHeaderSetAfterTheTableWasRead_data()
{
    QTest::addColumn<bool>("madeInTable");   // the header is made with the table as parent, else alone

    QTest::newRow("header made in the table") << true;
    QTest::newRow("header made alone") << false;
}

void tst_QCheckBoxTableAccessible::shouldServeAHeaderSetAfterTheTableWasRead()
{
    QFETCH(bool, madeInTable);
    QTableView view;
    view.setModel(tableModel(&view));
    layOut(&view);
    QAccessibleInterface* pBefore = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(pBefore && pBefore->child(1));
    QVERIFY(!pBefore->child(1)->state().checkable);

    auto* pHeader = new KWC::QCheckBoxHeader(Qt::Horizontal, madeInTable ? &view : nullptr);
    view.setHorizontalHeader(pHeader);
    QAccessibleInterface* pFace = QAccessible::queryAccessibleInterface(&view);
    QVERIFY(pFace);
    QAccessibleInterface* pBox = pFace->child(1);
    QVERIFY(pBox);
    QCOMPARE(pBox->text(QAccessible::Name), QStringLiteral("Select"));
    QVERIFY(pBox->state().checkable);
    QVERIFY(!pFace->child(2)->state().checkable);
    QVERIFY(pBox->actionInterface());
}

void tst_QCheckBoxTableAccessible::shouldFindTheHeaderSectionUnderAPoint()
{
    TablePair pair(true, Qt::Horizontal);
    QAccessibleInterface* pOurs = QAccessible::queryAccessibleInterface(pair.ours.get());
    for (int nChild : {1, 2, 3 * (kColumns + 1) + 2}) {
        QAccessibleInterface* pChild = pOurs->child(nChild);
        const QPoint ptCentre = pChild->rect().center();
        QCOMPARE(pOurs->childAt(ptCentre.x(), ptCentre.y()), pChild);
    }
    const QPoint ptOutside = pair.ours->mapToGlobal(QPoint(-5, -5));
    QVERIFY(!pOurs->childAt(ptOutside.x(), ptOutside.y()));
}

KWC_TEST_MAIN(tst_QCheckBoxTableAccessible)
#include "tst_qcheckboxtableaccessible.moc"
