/*
 * Checks the table view by what a host can observe: who deletes it, where cell text lands on
 * screen, and how a click in a check box header reaches the rows. The alignment test takes the
 * model's flag and the expected look from its data function, paints one row and measures the dark
 * pixels instead of asking the model. The header test plays the host's part: it connects the
 * header's signal to the items, then clicks the same section twice.
 */
#include <KwcTest.h>
#include <Pixels.h>

#include <table/QCheckBoxHeader.h>
#include <table/QCustomTableView.h>
#include <table/VtStandardItemModelEx.h>

#include <QPointer>
#include <QStandardItem>

class tst_QCustomTableView : public QObject
{
    Q_OBJECT

private slots:
    void shouldBeATableViewOwnedByItsParent();
    void shouldShowTheCentringModelCellsOnPixels_data();
    void shouldShowTheCentringModelCellsOnPixels();
    void shouldLetTheHostCheckAColumnFromTheHeader();
};

namespace {

// The smallest rectangle holding the dark (text) pixels of a cell.
QRect textRectIn(const QImage& image, const QRect& rcCell)
{
    // A null rectangle united with another gives that other one, so the first dark pixel starts
    // the bounds. With no dark pixel the result stays empty, which the caller tests for.
    QRect rcText;
    // bottom() and right() name the last row and column inside a QRect, hence <= in both loops.
    for (int y = rcCell.top(); y <= rcCell.bottom(); ++y) {
        for (int x = rcCell.left(); x <= rcCell.right(); ++x) {
            if (image.pixelColor(x, y).lightness() < 100)
                rcText |= QRect(x, y, 1, 1);
        }
    }
    return rcText;
}

} // namespace

void tst_QCustomTableView::shouldBeATableViewOwnedByItsParent()
{
    auto* pParent = new QWidget;
    // QPointer turns null when its object dies, so it can still be asked after the parent is
    // deleted.
    QPointer<KWC::QCustomTableView> pView = new KWC::QCustomTableView(pParent);
    QCOMPARE(pView->parentWidget(), pParent);
    QVERIFY(qobject_cast<QTableView*>(pView.data()));
    QCOMPARE(QString::fromLatin1(pView->metaObject()->className()), QStringLiteral("KWC::QCustomTableView"));
    delete pParent;
    QVERIFY(pView.isNull());
}

void tst_QCustomTableView::shouldShowTheCentringModelCellsOnPixels_data()
{
    QTest::addColumn<bool>("centerFirstCol");
    QTest::addColumn<bool>("firstColumnCentred");   // expected look of column 0; column 1 is always centred

    QTest::newRow("every column centred") << true << true;
    QTest::newRow("first column keeps its left alignment") << false << false;
}

void tst_QCustomTableView::shouldShowTheCentringModelCellsOnPixels()
{
    QFETCH(bool, centerFirstCol);
    QFETCH(bool, firstColumnCentred);

    KWC::VtStandardItemModelEx model(2, 2, centerFirstCol, nullptr);
    for (int nCol = 0; nCol < 2; ++nCol) {
        auto* pItem = new QStandardItem(QStringLiteral("W"));
        // Both columns store left, so centred text can only come from the model overriding the
        // item.
        pItem->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        model.setItem(0, nCol, pItem);
    }
    KWC::QCustomTableView view;
    view.setShowGrid(false);
    view.setModel(&model);
    // A 120-pixel cell has its centre about 59 pixels from its left edge, far beyond the 10-pixel
    // limit for left-aligned text, so one letter cannot pass both checks.
    view.setColumnWidth(0, 120);
    view.setColumnWidth(1, 120);
    view.resize(400, 200);
    view.show();

    // visualRect() answers in viewport coordinates, so the viewport is grabbed, not the view with
    // its headers.
    const QImage image = KwcTest::grabImage(view.viewport());
    for (int nCol = 0; nCol < 2; ++nCol) {
        const QRect rcCell = view.visualRect(model.index(0, nCol));
        const QRect rcText = textRectIn(image, rcCell);
        QVERIFY(!rcText.isEmpty());
        const bool bCentred = nCol == 1 || firstColumnCentred;
        if (bCentred) {
            QVERIFY2(qAbs(rcText.center().x() - rcCell.center().x()) <= 2,
                     qPrintable(QStringLiteral("column %1 text at %2").arg(nCol).arg(rcText.left())));
        } else {
            QVERIFY2(rcText.left() - rcCell.left() < 10,
                     qPrintable(QStringLiteral("column %1 text at %2").arg(nCol).arg(rcText.left())));
        }
        QVERIFY(qAbs(rcText.center().y() - rcCell.center().y()) <= 2);
    }
}

void tst_QCustomTableView::shouldLetTheHostCheckAColumnFromTheHeader()
{
    KWC::VtStandardItemModelEx model(3, 2, false, nullptr);
    for (int nRow = 0; nRow < 3; ++nRow) {
        auto* pItem = new QStandardItem(QStringLiteral("row %1").arg(nRow));
        pItem->setCheckable(true);
        model.setItem(nRow, 0, pItem);
    }
    KWC::QCustomTableView view(nullptr);
    auto* pHeader = new KWC::QCheckBoxHeader(Qt::Horizontal, &view);
    view.setHorizontalHeader(pHeader);
    view.setModel(&model);
    view.resize(400, 200);
    view.show();
    QCOMPARE(view.horizontalHeader(), pHeader);

    // What a host does with the header's signal: the header itself leaves
    // the rows alone.
    connect(pHeader, &KWC::QCheckBoxHeader::checkAllRows, &model, [&model](int nSection, bool bChecked) {
        // Only column 0 holds items, so the loop relies on the click reporting section 0.
        for (int nRow = 0; nRow < model.rowCount(); ++nRow)
            model.item(nRow, nSection)->setCheckState(bChecked ? Qt::Checked : Qt::Unchecked);
    });
    const QPoint ptSection0(pHeader->sectionViewportPosition(0) + pHeader->sectionSize(0) / 2,
                            pHeader->viewport()->height() / 2);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, ptSection0);
    for (int nRow = 0; nRow < 3; ++nRow)
        QCOMPARE(model.item(nRow, 0)->checkState(), Qt::Checked);
    QTest::mouseClick(pHeader->viewport(), Qt::LeftButton, Qt::NoModifier, ptSection0);
    for (int nRow = 0; nRow < 3; ++nRow)
        QCOMPARE(model.item(nRow, 0)->checkState(), Qt::Unchecked);
}

KWC_TEST_MAIN(tst_QCustomTableView)
#include "tst_qcustomtableview.moc"
