#include <KwcTest.h>
#include <Pixels.h>

#include <widgets/QBorderWidget.h>

class tst_QBorderWidget : public QObject
{
    Q_OBJECT

private slots:
    void shouldCarryItsNameAndStyleSheet();
    void shouldPaintSideLinesOnlyOnItsBackground_data();
    void shouldPaintSideLinesOnlyOnItsBackground();
    void shouldLetAHostStyleSheetRepaintIt();
};

namespace {

const QColor lineColor(144, 144, 144);
const QColor backgroundColor(219, 221, 225);

} // namespace

void tst_QBorderWidget::shouldCarryItsNameAndStyleSheet()
{
    QWidget parent;
    KWC::QBorderWidget widget(&parent);
    QCOMPARE(widget.parentWidget(), &parent);
    QVERIFY(!widget.isWindow());
    QCOMPARE(widget.objectName(), QStringLiteral("BorderWidget"));
    QCOMPARE(widget.styleSheet(),
             QStringLiteral("QWidget#BorderWidget{border: 1px rgb(144,144,144); \t\t\t\t\t  "
                            "border-style:none solid none solid; \t\t\t\t\t  background-color:#dbdde1}"));
}

void tst_QBorderWidget::shouldPaintSideLinesOnlyOnItsBackground_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("100 x 50") << QSize(100, 50);
    QTest::newRow("3 x 3") << QSize(3, 3);
    QTest::newRow("wide and flat") << QSize(400, 4);
}

void tst_QBorderWidget::shouldPaintSideLinesOnlyOnItsBackground()
{
    QFETCH(QSize, size);

    KWC::QBorderWidget widget;
    widget.resize(size);
    const QImage image = KwcTest::grabImage(&widget);
    QCOMPARE(image.size(), size);

    const int nRight = size.width() - 1;
    QVERIFY(KwcTest::isFilledWith(image, QRect(0, 0, 1, size.height()), lineColor));
    QVERIFY(KwcTest::isFilledWith(image, QRect(nRight, 0, 1, size.height()), lineColor));
    // Top and bottom rows belong to the background: no line there.
    QVERIFY(KwcTest::isFilledWith(image, QRect(1, 0, size.width() - 2, size.height()), backgroundColor));
}

void tst_QBorderWidget::shouldLetAHostStyleSheetRepaintIt()
{
    // A rule set on a parent reaches the panel only through its paint handler.
    QWidget host;
    host.setStyleSheet(QStringLiteral("KWC--QBorderWidget { background-color: rgb(10, 200, 30); }"));
    KWC::QBorderWidget widget(&host);
    widget.setStyleSheet(QString());
    widget.setGeometry(0, 0, 40, 20);
    const QImage image = KwcTest::grabImage(&widget);
    QVERIFY(KwcTest::isFilledWith(image, image.rect(), QColor(10, 200, 30)));
}

KWC_TEST_MAIN(tst_QBorderWidget)
#include "tst_qborderwidget.moc"
