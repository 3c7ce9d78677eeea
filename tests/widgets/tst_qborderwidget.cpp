/*
 * Checks a panel that paints a one pixel line down its left and right sides over a plain
 * background. Most checks grab the widget into an image and compare whole strips of it, so they
 * hold for what is painted and not just for what the getters report. The look can come from the
 * panel's built-in style sheet, its two colour properties or a host's sheet, and the tests cover
 * how these give way to one another. The two colour constants are the default look that several
 * tests share.
 */
#include <KwcTest.h>
#include <Pixels.h>

#include <widgets/QBorderWidget.h>

#include <QMetaProperty>

class tst_QBorderWidget : public QObject
{
    Q_OBJECT

private slots:
    void shouldCarryItsNameAndStyleSheet();
    void shouldPaintSideLinesOnlyOnItsBackground_data();
    void shouldPaintSideLinesOnlyOnItsBackground();
    void shouldLetAHostStyleSheetRepaintIt();
    void shouldPaintInTheColoursOfItsProperties_data();
    void shouldPaintInTheColoursOfItsProperties();
    void shouldKeepItsLookWhenRenamed();
};

namespace {

const QColor lineColor(144, 144, 144);
// The same colour as #dbdde1 in the expected sheet: db is 219, dd is 221 and e1 is 225.
const QColor backgroundColor(219, 221, 225);

} // namespace

void tst_QBorderWidget::shouldCarryItsNameAndStyleSheet()
{
    QWidget parent;
    KWC::QBorderWidget widget(&parent);
    QCOMPARE(widget.parentWidget(), &parent);
    QVERIFY(!widget.isWindow());
    QCOMPARE(widget.objectName(), QStringLiteral("BorderWidget"));
    // The comparison is character by character, so the tabs and spaces inside the sheet count as
    // well. The rule selects the widget by its object name, which is why the two are checked
    // together.
    QCOMPARE(widget.styleSheet(),
             QStringLiteral("QWidget#BorderWidget{border: 1px rgb(144,144,144); \t\t\t\t\t  "
                            "border-style:none solid none solid; \t\t\t\t\t  background-color:#dbdde1}"));
}

void tst_QBorderWidget::shouldPaintSideLinesOnlyOnItsBackground_data()
{
    QTest::addColumn<QSize>("size");

    QTest::newRow("100 x 50") << QSize(100, 50);
    // The smallest useful case: column 0 and column 2 are lines and a single background column is
    // left between them.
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

    // Columns count from 0, so a width of 100 puts the right line at 99 and leaves 98 background
    // columns from 1 on.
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
    // Style sheets write the :: of a C++ namespace as --, because a colon already has a meaning in
    // selectors.
    host.setStyleSheet(QStringLiteral("KWC--QBorderWidget { background-color: rgb(10, 200, 30); }"));
    KWC::QBorderWidget widget(&host);
    // The widget's own sheet would win over the parent's, so it is emptied to let the host rule
    // decide.
    widget.setStyleSheet(QString());
    widget.setGeometry(0, 0, 40, 20);
    const QImage image = KwcTest::grabImage(&widget);
    // The host rule names no border, so the side columns must take the background colour too.
    QVERIFY(KwcTest::isFilledWith(image, image.rect(), QColor(10, 200, 30)));
}

void tst_QBorderWidget::shouldPaintInTheColoursOfItsProperties_data()
{
    QTest::addColumn<QColor>("border");      // written through the property
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("fromStyleSheet"); // as qproperty- rules of a parent's sheet

    QTest::newRow("both") << QColor(200, 0, 0) << QColor(0, 0, 120) << false;
    // Writing the values the widget already has must leave the look as it was.
    QTest::newRow("the defaults again") << lineColor << backgroundColor << false;
    QTest::newRow("from a style sheet") << QColor(0, 90, 0) << QColor(250, 250, 0) << true;
}

void tst_QBorderWidget::shouldPaintInTheColoursOfItsProperties()
{
    QFETCH(QColor, border);
    QFETCH(QColor, background);
    QFETCH(bool, fromStyleSheet);

    QWidget host;
    KWC::QBorderWidget widget(&host);
    QCOMPARE(widget.borderColor(), lineColor);
    QCOMPARE(widget.backgroundColor(), backgroundColor);
    if (fromStyleSheet) {
        // name() gives the #rrggbb form, so QColor(0, 90, 0) enters the sheet as #005a00. Alpha is
        // not carried over, which is harmless for these opaque colours.
        host.setStyleSheet(QStringLiteral("KWC--QBorderWidget { qproperty-borderColor: %1; "
                                          "qproperty-backgroundColor: %2; }")
                               .arg(border.name(), background.name()));
        // Rules starting with qproperty- are applied when the widget is polished. It has not been
        // shown yet, so that step is forced before the getters are read.
        widget.ensurePolished();
    } else {
        const QMetaObject* pMeta = widget.metaObject();
        // A misspelt name gives index -1 and an invalid property, whose write() returns false, so
        // this also proves that the property exists.
        QVERIFY(pMeta->property(pMeta->indexOfProperty("borderColor")).write(&widget, border));
        QVERIFY(pMeta->property(pMeta->indexOfProperty("backgroundColor")).write(&widget, background));
    }
    QCOMPARE(widget.borderColor(), border);
    QCOMPARE(widget.backgroundColor(), background);
    // An invalid colour is no colour to draw: the last one stays.
    widget.setBorderColor(QColor());
    QCOMPARE(widget.borderColor(), border);

    widget.setGeometry(0, 0, 30, 10);
    const QImage image = KwcTest::grabImage(&widget);
    QVERIFY(KwcTest::isFilledWith(image, QRect(0, 0, 1, 10), border));
    QVERIFY(KwcTest::isFilledWith(image, QRect(29, 0, 1, 10), border));
    QVERIFY(KwcTest::isFilledWith(image, QRect(1, 0, 28, 10), background));
}

void tst_QBorderWidget::shouldKeepItsLookWhenRenamed()
{
    // A Designer form names each widget it builds.
    KWC::QBorderWidget widget;
    // The built-in rule selects by object name, so a new name would leave a stale rule that no
    // longer matches. The lines and background must survive that.
    widget.setObjectName(QStringLiteral("panel"));
    widget.resize(20, 6);
    QImage image = KwcTest::grabImage(&widget);
    QVERIFY(KwcTest::isFilledWith(image, QRect(0, 0, 1, 6), lineColor));
    QVERIFY(KwcTest::isFilledWith(image, QRect(1, 0, 18, 6), backgroundColor));

    // A sheet of the host's own stays as the host set it.
    const QString strHost = QStringLiteral("background-color: rgb(10, 200, 30);");
    widget.setStyleSheet(strHost);
    // Renaming again must not put the built-in sheet back over the one the host has set.
    widget.setObjectName(QStringLiteral("other"));
    QCOMPARE(widget.styleSheet(), strHost);
}

KWC_TEST_MAIN(tst_QBorderWidget)
#include "tst_qborderwidget.moc"
