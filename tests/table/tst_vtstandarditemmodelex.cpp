/*
 * Pins down which alignment the model reports for a cell: centre in every column, or, with the
 * constructor flag off, in every column except 0, which then shows what its item stores. fillCells
 * gives the tests a small grid with one stored alignment or none, and the alignment rows pair that
 * with the expected answer. Other roles are held against a plain QStandardItemModel filled in the
 * same way, and header alignment has to stay what the header item says.
 */
#include <KwcTest.h>

#include <table/VtStandardItemModelEx.h>

#include <QIdentityProxyModel>
#include <QPointer>
#include <QStandardItem>
#include <QWidget>

class tst_VtStandardItemModelEx : public QObject
{
    Q_OBJECT

private slots:
    void shouldBuildWithEitherConstructor();
    void shouldReportAlignment_data();
    void shouldReportAlignment();
    void shouldPassOtherRolesThrough_data();
    void shouldPassOtherRolesThrough();
    void shouldLeaveHeaderAlignmentAlone();
};

namespace {

// Lets "nothing stored" travel in the same int column as real alignments; it equals none of the
// values the test rows store.
const int noAlignment = -1;

// A 2 x 3 model whose cells each store the given alignment, or none.
void fillCells(QStandardItemModel& model, int nStoredAlignment)
{
    model.setRowCount(2);
    model.setColumnCount(3);
    for (int nRow = 0; nRow < model.rowCount(); ++nRow) {
        for (int nCol = 0; nCol < model.columnCount(); ++nCol) {
            auto* pItem = new QStandardItem(QStringLiteral("r%1c%2").arg(nRow).arg(nCol));
            // Skipping the call leaves the role unset, so a plain item answers with an invalid
            // QVariant, not with an alignment of 0.
            if (nStoredAlignment != noAlignment)
                pItem->setTextAlignment(Qt::Alignment(nStoredAlignment));
            model.setItem(nRow, nCol, pItem);
        }
    }
}

} // namespace

void tst_VtStandardItemModelEx::shouldBuildWithEitherConstructor()
{
    QObject parent;
    QPointer<KWC::VtStandardItemModelEx> pEmpty = new KWC::VtStandardItemModelEx(false, &parent);
    QCOMPARE(pEmpty->parent(), &parent);
    QCOMPARE(pEmpty->rowCount(), 0);
    QCOMPARE(pEmpty->columnCount(), 0);

    QPointer<KWC::VtStandardItemModelEx> pSized = new KWC::VtStandardItemModelEx(4, 3, false, &parent);
    QCOMPARE(pSized->parent(), &parent);
    QCOMPARE(pSized->rowCount(), 4);
    QCOMPARE(pSized->columnCount(), 3);
    // The flag given to the sized constructor is kept like the other one's.
    QVERIFY(!pSized->data(pSized->index(0, 0), Qt::TextAlignmentRole).isValid());
    // Nothing has been put into this cell, so the centre comes from the model and not from an
    // item.
    QCOMPARE(pSized->data(pSized->index(0, 1), Qt::TextAlignmentRole), QVariant(int(Qt::AlignCenter)));
    QCOMPARE(pEmpty->property("centerFirstColumn"), QVariant(false));
    QVERIFY(!pSized->centerFirstColumn());
    // The temporary dies at the end of the statement and takes itself off the parent's child list,
    // so the parent does not delete it again.
    QVERIFY(KWC::VtStandardItemModelEx(&parent).centerFirstColumn());

    // The parent alone, as QStandardItemModel takes it: a pointer is no flag.
    QObject* pOwner = &parent;
    // A pointer also converts to bool. Were the flag constructor chosen here, the model would have
    // no parent, which the next check would catch.
    QPointer<KWC::VtStandardItemModelEx> pOwned = new KWC::VtStandardItemModelEx(pOwner);
    QCOMPARE(pOwned->parent(), &parent);
    QWidget widgetOwner;
    // A QWidget pointer has to be converted to QObject* first; overload resolution ranks that
    // above a conversion to bool, so the widget becomes the parent.
    QPointer<KWC::VtStandardItemModelEx> pWidgetOwned = new KWC::VtStandardItemModelEx(&widgetOwner);
    QCOMPARE(pWidgetOwned->parent(), &widgetOwner);
    QPointer<KWC::VtStandardItemModelEx> pSizedOwned = new KWC::VtStandardItemModelEx(2, 5, &parent);
    QCOMPARE(pSizedOwned->parent(), &parent);
    QCOMPARE(pSizedOwned->columnCount(), 5);
    // None of these three was given a flag, so column 0 must be centred as well, which shows that
    // the default is on.
    for (KWC::VtStandardItemModelEx* pModel : {pOwned.data(), pWidgetOwned.data(), pSizedOwned.data()}) {
        pModel->setItem(0, 0, new QStandardItem(QStringLiteral("name")));
        QCOMPARE(pModel->data(pModel->index(0, 0), Qt::TextAlignmentRole), QVariant(int(Qt::AlignCenter)));
    }
    KWC::VtStandardItemModelEx modelNull(nullptr);
    QCOMPARE(modelNull.parent(), nullptr);
    KWC::VtStandardItemModelEx modelSized(3, 2);
    QCOMPARE(modelSized.rowCount(), 3);
    QCOMPARE(modelSized.parent(), nullptr);

    KWC::VtStandardItemModelEx modelDefault;
    QCOMPARE(modelDefault.parent(), nullptr);
    QCOMPARE(QString::fromLatin1(modelDefault.metaObject()->className()),
             QStringLiteral("KWC::VtStandardItemModelEx"));

    // A child deleted early leaves its parent's list, so the parent's destructor only meets the
    // remaining models; the sibling must survive this.
    delete pEmpty.data();
    QVERIFY(pSized);
}

void tst_VtStandardItemModelEx::shouldReportAlignment_data()
{
    QTest::addColumn<bool>("centerFirstCol");   // constructor flag
    QTest::addColumn<int>("storedAlignment");   // what every item stores, or noAlignment
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("expected");     // data(index, Qt::TextAlignmentRole)

    const QVariant centre(int(Qt::AlignCenter));
    const int nLeft = int(Qt::AlignLeft | Qt::AlignVCenter);
    // Differs from centre both horizontally and vertically, so an answer that replaced only one of
    // the two would fail.
    const int nRight = int(Qt::AlignRight | Qt::AlignBottom);

    QTest::newRow("centred, column 0, nothing stored") << true << noAlignment << 0 << centre;
    QTest::newRow("centred, column 0 stores left") << true << nLeft << 0 << centre;
    QTest::newRow("centred, column 2 stores right") << true << nRight << 2 << centre;
    QTest::newRow("first column free, column 0, nothing stored") << false << noAlignment << 0 << QVariant();
    QTest::newRow("first column free, column 0 stores left") << false << nLeft << 0 << QVariant(nLeft);
    QTest::newRow("first column free, column 0 stores right") << false << nRight << 0 << QVariant(nRight);
    QTest::newRow("first column free, column 1 stores left") << false << nLeft << 1 << centre;
    QTest::newRow("first column free, column 2, nothing stored") << false << noAlignment << 2 << centre;
}

void tst_VtStandardItemModelEx::shouldReportAlignment()
{
    QFETCH(bool, centerFirstCol);
    QFETCH(int, storedAlignment);
    QFETCH(int, column);
    QFETCH(QVariant, expected);

    KWC::VtStandardItemModelEx model(centerFirstCol);
    fillCells(model, storedAlignment);
    for (int nRow = 0; nRow < model.rowCount(); ++nRow) {
        const QModelIndex index = model.index(nRow, column);
        const QVariant varAlign = model.data(index, Qt::TextAlignmentRole);
        // Validity is compared first because toInt() gives 0 for an invalid QVariant, which would
        // hide the difference between no answer and an alignment of 0.
        QCOMPARE(varAlign.isValid(), expected.isValid());
        if (expected.isValid())
            QCOMPARE(varAlign.toInt(), expected.toInt());
        // Item data, which copies between models use, says the same.
        const QMap<int, QVariant> mapData = model.itemData(index);
        // The key itself must be absent when there is no alignment; for column 0 with the flag off
        // and nothing stored, contains() has to be false.
        QCOMPARE(mapData.contains(Qt::TextAlignmentRole), expected.isValid());
        if (expected.isValid())
            QCOMPARE(mapData.value(Qt::TextAlignmentRole).toInt(), expected.toInt());
        QCOMPARE(mapData.value(Qt::DisplayRole), model.data(index, Qt::DisplayRole));
    }

    // Copied through a proxy into a plain model, a cell keeps the alignment
    // it showed.
    QIdentityProxyModel proxy;
    proxy.setSourceModel(&model);
    QStandardItemModel target(1, 1);
    // The target is a plain model with no centring of its own, so whatever alignment it reports
    // afterwards was carried over by the copied item data.
    QVERIFY(target.setItemData(target.index(0, 0), proxy.itemData(proxy.index(1, column))));
    const QVariant varCopied = target.data(target.index(0, 0), Qt::TextAlignmentRole);
    QCOMPARE(varCopied.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(varCopied.toInt(), expected.toInt());
}

void tst_VtStandardItemModelEx::shouldPassOtherRolesThrough_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");   // stored in every cell under that role

    QTest::newRow("display") << int(Qt::DisplayRole) << QVariant(QStringLiteral("text"));
    // QStandardItem keeps edit and display data as one value, so this row also replaces the cell's
    // text.
    QTest::newRow("edit") << int(Qt::EditRole) << QVariant(QStringLiteral("edited"));
    QTest::newRow("decoration") << int(Qt::DecorationRole) << QVariant(QColor(Qt::red));
    QTest::newRow("tool tip") << int(Qt::ToolTipRole) << QVariant(QStringLiteral("tip"));
    QTest::newRow("check state") << int(Qt::CheckStateRole) << QVariant(int(Qt::Checked));
    QTest::newRow("foreground") << int(Qt::ForegroundRole) << QVariant(QBrush(Qt::blue));
    QTest::newRow("user") << int(Qt::UserRole + 3) << QVariant(42);
}

void tst_VtStandardItemModelEx::shouldPassOtherRolesThrough()
{
    QFETCH(int, role);
    QFETCH(QVariant, value);

    for (bool bCenterFirstCol : {true, false}) {
        KWC::VtStandardItemModelEx model(bCenterFirstCol);
        QStandardItemModel plain;
        // The cast gives both list entries one type, without which the braced list would not
        // compile.
        for (QStandardItemModel* pModel : {static_cast<QStandardItemModel*>(&model), &plain}) {
            fillCells(*pModel, int(Qt::AlignLeft));
            // Of the six cells, one in column 0 and one in column 2 get the value; the other four
            // show that an untouched cell also answers like the plain model's.
            pModel->item(1, 0)->setData(value, role);
            pModel->item(1, 2)->setData(value, role);
        }
        for (int nRow = 0; nRow < model.rowCount(); ++nRow) {
            for (int nCol = 0; nCol < model.columnCount(); ++nCol) {
                const QVariant varOurs = model.data(model.index(nRow, nCol), role);
                QCOMPARE(varOurs, plain.data(plain.index(nRow, nCol), role));
            }
        }
        // Agreement with the plain model would also hold if both had dropped the value, so one
        // cell is compared with the value itself.
        QCOMPARE(model.data(model.index(1, 0), role), value);
    }
}

void tst_VtStandardItemModelEx::shouldLeaveHeaderAlignmentAlone()
{
    KWC::VtStandardItemModelEx model;
    fillCells(model, noAlignment);
    // Centring is on for this model, yet a section without a header item must still report no
    // alignment.
    QVERIFY(!model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).isValid());
    auto* pHeader = new QStandardItem(QStringLiteral("Name"));
    pHeader->setTextAlignment(Qt::AlignRight);
    model.setHorizontalHeaderItem(1, pHeader);
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
}

KWC_TEST_MAIN(tst_VtStandardItemModelEx)
#include "tst_vtstandarditemmodelex.moc"
