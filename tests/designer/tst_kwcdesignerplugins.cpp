// The Designer plugin as Qt Designer uses it: loaded with QPluginLoader,
// asked for its widgets, and each widget created into a form.
#include <KwcTest.h>

#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QFileInfo>
#include <QPluginLoader>
#include <QSet>
#include <QXmlStreamReader>

namespace {

// What a widget's domXml says about the widget Designer drops.
struct DomWidget
{
    QString strClass;
    QString strName;
    // Stays at -1 in a direction the geometry does not give, which matches none of the expected
    // sizes.
    QSize szGeometry;
};

// Walks the XML once, taking class and name from the first widget element and the size from the
// width and height inside its geometry property. Malformed XML gives an empty DomWidget, so the
// caller's comparisons fail on it.
DomWidget parseDomXml(const QString& strXml)
{
    DomWidget dom;
    QXmlStreamReader reader(strXml);
    bool bInGeometry = false;
    int nWidth = -1;
    int nHeight = -1;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            // The class is empty until the first widget element has been read, so a nested widget
            // does not replace the outer one.
            if (reader.name() == QLatin1String("widget") && dom.strClass.isEmpty()) {
                dom.strClass = reader.attributes().value(QLatin1String("class")).toString();
                dom.strName = reader.attributes().value(QLatin1String("name")).toString();
            } else if (reader.name() == QLatin1String("property")) {
                // Set afresh at the start of each property, so a width or height in a later
                // property such as a minimum size is not taken for the geometry's.
                bInGeometry = reader.attributes().value(QLatin1String("name")) == QLatin1String("geometry");
            } else if (bInGeometry && reader.name() == QLatin1String("width")) {
                nWidth = reader.readElementText().toInt();
            } else if (bInGeometry && reader.name() == QLatin1String("height")) {
                nHeight = reader.readElementText().toInt();
            }
        }
    }
    // atEnd() is also true after an error, so leaving the loop does not yet mean that the document
    // was read to its end.
    if (reader.hasError())
        return DomWidget();
    dom.szGeometry = QSize(nWidth, nHeight);
    return dom;
}

// The widgets a host can place in a form, in the order the widget box lists them.
struct ExpectedWidget
{
    // The qualified name, namespace included, because it is compared with both the plugin's name()
    // and the meta object's className().
    const char* szClass;
    const char* szHeader;     // under src/
    // The size expected in the domXml geometry, and the one the created widget is given in the
    // form.
    QSize szDefault;
    bool bContainer;
    const char* szObjectName;
};

// Each group is compiled in only when its macro is defined, so the list has to be built with the
// same macros as the plugin it is compared with. The order counts as well: a new widget belongs at
// the place where the plugin offers it.
QVector<ExpectedWidget> expectedWidgets()
{
    return {
#ifdef KWC_DESIGNER_TIMELINE
        {"KWC::PlaybackTimeline", "timeline/PlaybackTimeline.h", QSize(600, 60), false, "playbackTimeline"},
        {"KWC::QPlayProgressDrawer", "timeline/QPlayProgressDrawer.h", QSize(760, 60), false, "playProgressDrawer"},
        {"KWC::QPlayProgressBar", "timeline/QPlayProgressBar.h", QSize(760, 60), false, "playProgressBar"},
#endif
#ifdef KWC_DESIGNER_CALENDAR
        // The calendar has a fixed size; anything else would be clamped.
        {"KWC::QCalendarCtrl", "calendar/QCalendarCtrl.h", QSize(166, 195), false, "calendarCtrl"},
#endif
#ifdef KWC_DESIGNER_SKIN
        {"KWC::PixmapButtonEx", "skin/PixmapButtonEx.h", QSize(80, 24), false, "pixmapButtonEx"},
        {"KWC::QSliderEx", "skin/QSliderEx.h", QSize(160, 22), false, "sliderEx"},
        {"KWC::QSkinCombox", "skin/QSkinCombox.h", QSize(120, 24), false, "skinCombox"},
        {"KWC::VtNoImpPushButton", "skin/VtNoImpPushButton.h", QSize(80, 24), false, "noImpPushButton"},
#endif
#ifdef KWC_DESIGNER_TABLE
        {"KWC::QCustomTableView", "table/QCustomTableView.h", QSize(320, 200), false, "customTableView"},
#endif
#ifdef KWC_DESIGNER_BUTTONBAR
        {"KWC::QBtnMgr", "buttonbar/QBtnMgr.h", QSize(320, 24), false, "btnMgr"},
#endif
#ifdef KWC_DESIGNER_WIDGETS
        {"KWC::QBorderWidget", "widgets/QBorderWidget.h", QSize(200, 150), true, "borderWidget"},
        {"KWC::VtLineEditEx", "widgets/VtLineEditEx.h", QSize(160, 24), false, "lineEditEx"},
        {"KWC::VtLineEditWithDirButton", "widgets/VtLineEditWithDirButton.h", QSize(200, 24), false,
         "lineEditWithDirButton"},
#endif
    };
}

// Looks for one pixel of full alpha, which tells a drawn icon from a blank, transparent one. An
// image without pixels gives false, since the loops do not run.
bool hasOpaquePixels(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() == 255)
                return true;
    return false;
}

} // namespace

class tst_KwcDesignerPlugins : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before the other slots. If it fails, they are not run, so they can use
    // m_pCollection without a check.
    void initTestCase();
    void shouldOfferEveryPlaceableWidget();
    void shouldDescribeWidgetForTheWidgetBox_data();
    void shouldDescribeWidgetForTheWidgetBox();
    void shouldCreateWidgetAsChildOfTheForm_data();
    void shouldCreateWidgetAsChildOfTheForm();
    void shouldGiveEveryWidgetItsOwnIcon();
    void shouldRememberInitialization();

private:
    void addWidgetRows();
    QDesignerCustomWidgetInterface* widget(const QString& strClass) const;

    // Set once in initTestCase() and not owned here: it points at the plugin's root object, which
    // belongs to the loaded library.
    QDesignerCustomWidgetCollectionInterface* m_pCollection = nullptr;
};

void tst_KwcDesignerPlugins::initTestCase()
{
    // The build's copy by default; the package check points it at the
    // installed one.
    QString strFile = QString::fromLocal8Bit(qgetenv("KWC_DESIGNER_PLUGIN"));
    // The environment variable wins. The path compiled in is used only when it is unset or empty.
    if (strFile.isEmpty())
        strFile = QStringLiteral(KWC_DESIGNER_PLUGIN_FILE);
    // Destroying a QPluginLoader does not unload its library, so the instance stays valid after
    // this local loader is gone.
    QPluginLoader loader(strFile);
    QObject* pInstance = loader.instance();
    QVERIFY2(pInstance, qPrintable(loader.errorString()));
    // Gives null when the plugin loads but does not implement the collection interface, which the
    // next line tells apart from a failure to load.
    m_pCollection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(pInstance);
    QVERIFY(m_pCollection);
}

// Columns: class, header under src/, default size, container, object name.
void tst_KwcDesignerPlugins::addWidgetRows()
{
    // QFETCH finds columns by these names and needs the same types, so a change here has to be
    // made in both tests that use the rows. A test may fetch just some of the columns.
    QTest::addColumn<QString>("strClass");
    QTest::addColumn<QString>("strHeader");
    QTest::addColumn<QSize>("szDefault");
    QTest::addColumn<bool>("bContainer");
    QTest::addColumn<QString>("strObjectName");

    // The class name is also the row's name, so a failure names the widget and a single widget can
    // be run from the command line.
    for (const ExpectedWidget& expected : expectedWidgets())
        QTest::newRow(expected.szClass)
            << QString::fromLatin1(expected.szClass) << QString::fromLatin1(expected.szHeader)
            << expected.szDefault << expected.bContainer << QString::fromLatin1(expected.szObjectName);
}

// Searches the collection by qualified class name and gives null when no entry matches, so callers
// verify the result before using it.
QDesignerCustomWidgetInterface* tst_KwcDesignerPlugins::widget(const QString& strClass) const
{
    const QList<QDesignerCustomWidgetInterface*> lstWidgets = m_pCollection->customWidgets();
    for (QDesignerCustomWidgetInterface* pWidget : lstWidgets)
        if (pWidget->name() == strClass)
            return pWidget;
    return nullptr;
}

void tst_KwcDesignerPlugins::shouldOfferEveryPlaceableWidget()
{
    QStringList lstExpected;
    for (const ExpectedWidget& expected : expectedWidgets())
        lstExpected << QString::fromLatin1(expected.szClass);
    QStringList lstOffered;
    for (QDesignerCustomWidgetInterface* pWidget : m_pCollection->customWidgets())
        lstOffered << pWidget->name();
    // Comparing lists, not sets, also catches a widget offered twice or in another place.
    QCOMPARE(lstOffered, lstExpected);
}

void tst_KwcDesignerPlugins::shouldDescribeWidgetForTheWidgetBox_data()
{
    addWidgetRows();
}

void tst_KwcDesignerPlugins::shouldDescribeWidgetForTheWidgetBox()
{
    QFETCH(QString, strClass);
    QFETCH(QString, strHeader);
    QFETCH(QSize, szDefault);
    QFETCH(bool, bContainer);
    QFETCH(QString, strObjectName);

    QDesignerCustomWidgetInterface* pWidget = widget(strClass);
    QVERIFY(pWidget);
    QCOMPARE(pWidget->group(), QStringLiteral("KWC"));
    QVERIFY(!pWidget->toolTip().isEmpty());
    QVERIFY(!pWidget->whatsThis().isEmpty());
    QCOMPARE(pWidget->isContainer(), bContainer);

    // A global include of a header that exists, as hosts write it.
    QCOMPARE(pWidget->includeFile(), QLatin1Char('<') + strHeader + QLatin1Char('>'));
    QVERIFY2(QFileInfo::exists(QStringLiteral(KWC_SOURCE_DIR "/") + strHeader), qPrintable(strHeader));

    const QIcon icon = pWidget->icon();
    QVERIFY(!icon.isNull());
    // An icon can be non-null and still paint nothing, so its pixels are looked at too.
    QVERIFY(hasOpaquePixels(icon.pixmap(32, 32).toImage()));

    // The plugin's XML is parsed instead of compared as text, so its layout and further properties
    // are free to change.
    const DomWidget dom = parseDomXml(pWidget->domXml());
    QCOMPARE(dom.strClass, strClass);
    QCOMPARE(dom.strName, strObjectName);
    QCOMPARE(dom.szGeometry, szDefault);
}

void tst_KwcDesignerPlugins::shouldCreateWidgetAsChildOfTheForm_data()
{
    addWidgetRows();
}

void tst_KwcDesignerPlugins::shouldCreateWidgetAsChildOfTheForm()
{
    QFETCH(QString, strClass);
    QFETCH(QSize, szDefault);

    QDesignerCustomWidgetInterface* pPlugin = widget(strClass);
    QVERIFY(pPlugin);
    // The form is the parent of the created widget and deletes it at the end of the test, so
    // nothing here deletes pWidget.
    QWidget form;
    form.resize(800, 400);
    QWidget* pWidget = pPlugin->createWidget(&form);
    QVERIFY(pWidget);
    // className() names the most derived class that has Q_OBJECT, so a plugin creating a base
    // class or a plain QWidget fails here.
    QCOMPARE(QString::fromLatin1(pWidget->metaObject()->className()), strClass);
    QCOMPARE(pWidget->parentWidget(), &form);
    // A widget can have a parent and still be a window of its own; it would then float above the
    // form instead of lying in it.
    QVERIFY(!pWidget->isWindow());

    // Designer applies the domXml geometry, then shows the form.
    pWidget->setGeometry(QRect(QPoint(0, 0), szDefault));
    form.show();
    // Waiting until the form is on screen lets the widget do its own resizing on show before its
    // size is compared.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(pWidget->isVisible());
    // With the default of 320 x 24 the bar ends up 320 x 0. Its grab is left out, as it has no
    // area to paint.
    if (strClass == QLatin1String("KWC::QBtnMgr")) {
        // The bar takes its buttons' height: flat while it has none.
        QCOMPARE(pWidget->size(), QSize(szDefault.width(), 0));
    } else {
        // A widget whose own size limits exclude its default would have been clamped by
        // setGeometry() and differ here.
        QCOMPARE(pWidget->size(), szDefault);
        QCOMPARE(pWidget->grab().size(), szDefault);
    }
}

void tst_KwcDesignerPlugins::shouldGiveEveryWidgetItsOwnIcon()
{
    // Equal images collapse into one entry, so the counts agree only if no two icons have the same
    // pixels.
    QSet<QByteArray> setImages;
    const QList<QDesignerCustomWidgetInterface*> lstWidgets = m_pCollection->customWidgets();
    for (QDesignerCustomWidgetInterface* pWidget : lstWidgets) {
        const QImage image = pWidget->icon().pixmap(32, 32).toImage();
        // The QByteArray copies the pixels, so the entry stays valid after the image is destroyed
        // at the end of the pass.
        setImages.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
    }
    QCOMPARE(setImages.size(), lstWidgets.size());
}

void tst_KwcDesignerPlugins::shouldRememberInitialization()
{
    for (QDesignerCustomWidgetInterface* pWidget : m_pCollection->customWidgets()) {
        // There is no form editor to hand over here, so initialize() has to accept null and still
        // report itself as initialized.
        pWidget->initialize(nullptr);
        QVERIFY(pWidget->isInitialized());
    }
}

KWC_TEST_MAIN(tst_KwcDesignerPlugins)
#include "tst_kwcdesignerplugins.moc"
