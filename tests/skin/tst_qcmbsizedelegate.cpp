#include <KwcTest.h>

#include <skin/QCmbSizeDelegate.h>

#include <QKeyEvent>
#include <QListView>
#include <QProxyStyle>
#include <QStandardItemModel>

#include <memory>
#include <optional>

using KWC::QCmbSizeDelegate;

namespace {

// A list view that lends its item options, so that a plain delegate can
// measure what the view asks the combo's delegate to measure.
class ListView : public QListView
{
public:
    // Qt 6 renamed the protected call that gives the view's item option.
    QStyleOptionViewItem itemOption() const
    {
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return option;
#else
        return viewOptions();
#endif
    }
};

// A style whose item text margin is wider than any built-in style's.
class WideMarginStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_FocusFrameHMargin)
            return 20;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// What changes between two measurements of the same item.
enum Change {
    ViewFont,            // the view's font grows
    ViewStyleSheet,      // an item padding set on the view
    ParentStyleSheet,    // the same, set on the view's window
    AppStyleSheet,       // the same, set on the application
    ViewStyle,           // another style with wider margins
    ItemText,
    ItemFont,
    ItemCheckBox,        // the item becomes checkable
};

} // namespace

Q_DECLARE_METATYPE(Change)

class tst_QCmbSizeDelegate : public QObject
{
    Q_OBJECT

private slots:
    void shouldKeepItsParent();
    void shouldKeepTheWidthAndFixTheHeight_data();
    void shouldKeepTheWidthAndFixTheHeight();
    void shouldMeasureAgainWhatChangedSinceTheLastTime_data();
    void shouldMeasureAgainWhatChangedSinceTheLastTime();
    void shouldForgetAViewWithIt();
    void shouldLeaveTheViewItPaintsAlone();
};

void tst_QCmbSizeDelegate::shouldKeepItsParent()
{
    QObject owner;
    auto* delegate = new QCmbSizeDelegate(&owner);
    QCOMPARE(delegate->parent(), &owner);
    // No meta-object of its own: it is a QStyledItemDelegate to Qt.
    QCOMPARE(delegate->metaObject(), &QStyledItemDelegate::staticMetaObject);
}

void tst_QCmbSizeDelegate::shouldKeepTheWidthAndFixTheHeight_data()
{
    QTest::addColumn<int>("pixelSize");   // font of the row
    QTest::addColumn<QString>("text");

    QTest::newRow("small font") << 8 << QStringLiteral("channel 1");
    QTest::newRow("large font") << 40 << QStringLiteral("channel 1");
    QTest::newRow("two lines") << 14 << QStringLiteral("first\nsecond");
    QTest::newRow("empty") << 14 << QString();
}

void tst_QCmbSizeDelegate::shouldKeepTheWidthAndFixTheHeight()
{
    QFETCH(int, pixelSize);
    QFETCH(QString, text);

    QStandardItemModel model;
    model.appendRow(new QStandardItem(text));
    const QModelIndex index = model.index(0, 0);
    QStyleOptionViewItem option;
    option.font.setPixelSize(pixelSize);
    option.fontMetrics = QFontMetrics(option.font);

    QCmbSizeDelegate delegate(nullptr);
    QStyledItemDelegate plain;
    const QSize size = delegate.sizeHint(option, index);
    QCOMPARE(size.height(), 20);
    QCOMPARE(size.width(), plain.sizeHint(option, index).width());
}

void tst_QCmbSizeDelegate::shouldMeasureAgainWhatChangedSinceTheLastTime_data()
{
    QTest::addColumn<Change>("change");

    QTest::newRow("view font") << ViewFont;
    QTest::newRow("view style sheet") << ViewStyleSheet;
    QTest::newRow("window style sheet") << ParentStyleSheet;
    QTest::newRow("application style sheet") << AppStyleSheet;
    QTest::newRow("view style") << ViewStyle;
    QTest::newRow("item text") << ItemText;
    QTest::newRow("item font") << ItemFont;
    QTest::newRow("item check box") << ItemCheckBox;
}

void tst_QCmbSizeDelegate::shouldMeasureAgainWhatChangedSinceTheLastTime()
{
    QFETCH(Change, change);

    QWidget window;
    auto* view = new ListView;
    view->setParent(&window);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("channel 1")));
    model.appendRow(new QStandardItem(QStringLiteral("channel 2")));
    view->setModel(&model);
    QCmbSizeDelegate delegate(nullptr);
    view->setItemDelegate(&delegate);
    window.show();
    const QModelIndex index = model.index(0, 0);
    QStyledItemDelegate plain;
    auto plainWidth = [&]() { return plain.sizeHint(view->itemOption(), index).width(); };
    // A second sheet on a polished widget keeps its style object: only the
    // style-change event tells of it.
    auto setSheet = [&](const QString& sheet) {
        if (change == ViewStyleSheet)
            view->setStyleSheet(sheet);
        else if (change == ParentStyleSheet)
            window.setStyleSheet(sheet);
        else if (change == AppStyleSheet)
            qApp->setStyleSheet(sheet);
    };
    setSheet(QStringLiteral("QListView::item { padding-left: 1px; }"));

    const int nBefore = view->sizeHintForIndex(index).width();
    QCOMPARE(nBefore, plainWidth());
    QCOMPARE(view->sizeHintForIndex(index).width(), nBefore);

    std::unique_ptr<WideMarginStyle> style;
    switch (change) {
    case ViewFont: {
        QFont font = view->font();
        font.setPixelSize(40);
        view->setFont(font);
        break;
    }
    case ViewStyleSheet:
    case ParentStyleSheet:
    case AppStyleSheet:
        setSheet(QStringLiteral("QListView::item { padding-left: 40px; }"));
        break;
    case ViewStyle:
        style.reset(new WideMarginStyle);
        view->setStyle(style.get());
        break;
    case ItemText:
        model.item(0)->setText(QStringLiteral("channel 1 of the hall"));
        break;
    case ItemFont: {
        QFont font = view->font();
        font.setPixelSize(40);
        model.item(0)->setFont(font);
        break;
    }
    case ItemCheckBox:
        model.item(0)->setCheckState(Qt::Checked);
        break;
    }

    const int nAfter = view->sizeHintForIndex(index).width();
    const int nPlain = plainWidth();
    qApp->setStyleSheet(QString());
    QVERIFY2(nAfter > nBefore, qPrintable(QStringLiteral("%1 -> %2").arg(nBefore).arg(nAfter)));
    QCOMPARE(nAfter, nPlain);
    QCOMPARE(view->sizeHintForIndex(index).height(), 20);
    // The other row kept its width through changes of the first item.
    if (change >= ItemText)
        QCOMPARE(view->sizeHintForIndex(model.index(1, 0)).width(), nBefore);
}

void tst_QCmbSizeDelegate::shouldForgetAViewWithIt()
{
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("channel 1")));
    const QModelIndex index = model.index(0, 0);
    QCmbSizeDelegate delegate(nullptr);
    QStyledItemDelegate plain;
    // The second view takes the first one's address: nothing measured for
    // the first may stick to it.
    std::optional<ListView> view;
    for (int round = 0; round < 2; ++round) {
        view.emplace();
        view->setModel(&model);
        view->setItemDelegate(&delegate);
        view->setStyleSheet(QStringLiteral("QListView::item { padding-left: 1px; }"));
        view->show();
        const int nBefore = view->sizeHintForIndex(index).width();
        QCOMPARE(nBefore, plain.sizeHint(view->itemOption(), index).width());
        view->setStyleSheet(QStringLiteral("QListView::item { padding-left: 40px; }"));
        const int nAfter = view->sizeHintForIndex(index).width();
        QCOMPARE(nAfter, plain.sizeHint(view->itemOption(), index).width());
        QVERIFY(nAfter > nBefore);
    }
}

// Qt's editor handling takes any object a delegate filters for an editor:
// keys and focus on the list must not make the delegate close or commit it.
void tst_QCmbSizeDelegate::shouldLeaveTheViewItPaintsAlone()
{
    QWidget window;
    auto* view = new ListView;
    view->setParent(&window);
    auto* other = new QListView(&window);
    QStandardItemModel model;
    model.appendRow(new QStandardItem(QStringLiteral("channel 1")));
    model.appendRow(new QStandardItem(QStringLiteral("channel 2")));
    view->setModel(&model);
    QCmbSizeDelegate delegate(nullptr);
    view->setItemDelegate(&delegate);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(view->sizeHintForIndex(model.index(0, 0)).height(), 20);

    int closed = 0;
    int committed = 0;
    connect(&delegate, &QAbstractItemDelegate::closeEditor, this, [&closed]() { ++closed; });
    connect(&delegate, &QAbstractItemDelegate::commitData, this, [&committed]() { ++committed; });
    view->setFocus();
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab})
        QTest::keyClick(view, key);
    other->setFocus();
    QVERIFY(!view->hasFocus());
    QCOMPARE(closed, 0);
    QCOMPARE(committed, 0);
}

KWC_TEST_MAIN(tst_QCmbSizeDelegate)
#include "tst_qcmbsizedelegate.moc"
