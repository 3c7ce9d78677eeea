#include <KwcTest.h>

#include <skin/QCmbSizeDelegate.h>

#include <QStandardItemModel>

using KWC::QCmbSizeDelegate;

class tst_QCmbSizeDelegate : public QObject
{
    Q_OBJECT

private slots:
    void shouldKeepItsParent();
    void shouldKeepTheWidthAndFixTheHeight_data();
    void shouldKeepTheWidthAndFixTheHeight();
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

KWC_TEST_MAIN(tst_QCmbSizeDelegate)
#include "tst_qcmbsizedelegate.moc"
