/*
 * Checks cutting a strip of images into a given number of equally wide slices, and the two ways of
 * treating columns left over when the width does not divide evenly. Strips with a different colour
 * in each column show where each slice begins. A strip too narrow to give each slice a column must
 * still yield the full count, filled with null pixmaps.
 */
#include <common/StripCutter_p.h>

#include "KwcTest.h"
#include "SkinImages.h"

#include <QtTest>

using namespace KWC;

// Needed for the enum to travel through the test table as a QVariant.
Q_DECLARE_METATYPE(KWC::LeftoverColumns)

class tst_StripCutter : public QObject
{
    Q_OBJECT

private slots:
    void shouldCutSlicesAtTheirRule_data();
    void shouldCutSlicesAtTheirRule();
    void shouldGiveNullSlicesForNarrowStrips_data();
    void shouldGiveNullSlicesForNarrowStrips();
};

void tst_StripCutter::shouldCutSlicesAtTheirRule_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<KWC::LeftoverColumns>("leftover");
    QTest::addColumn<QVector<int>>("lefts"); // first column of each slice

    QTest::newRow("100 dropped") << 100 << LeftoverColumns::Dropped << QVector<int>{0, 20, 40, 60, 80};
    QTest::newRow("103 dropped") << 103 << LeftoverColumns::Dropped << QVector<int>{0, 20, 40, 60, 80};
    // Slices are 72 / 5 = 14 wide and start at multiples of 14. The last covers columns 56 to 69,
    // and 70 and 71 are lost at the end.
    QTest::newRow("72 dropped") << 72 << LeftoverColumns::Dropped << QVector<int>{0, 14, 28, 42, 56};
    // Slice k starts at k * 72 / 5 rounded down: 14.4, 28.8, 43.2 and 57.6 become 14, 28, 43 and
    // 57. The spare columns thus fall between slices or after the last.
    QTest::newRow("72 spread") << 72 << LeftoverColumns::Spread << QVector<int>{0, 14, 28, 43, 57};
    QTest::newRow("5 spread") << 5 << LeftoverColumns::Spread << QVector<int>{0, 1, 2, 3, 4};
}

void tst_StripCutter::shouldCutSlicesAtTheirRule()
{
    QFETCH(int, width);
    QFETCH(KWC::LeftoverColumns, leftover);
    QFETCH(QVector<int>, lefts);

    const QPixmap strip = QPixmap::fromImage(
        KwcTest::columnImage(QSize(width, 3), [](int x) { return KwcTest::indexColor(x); }));
    const QVector<QPixmap> slices = cutStrip(strip, 5, leftover);
    QCOMPARE(slices.size(), 5);
    for (int k = 0; k < 5; ++k) {
        // Both rules give the same width, rounded down; only the starts differ.
        QCOMPARE(slices[k].size(), QSize(width / 5, 3));
        QCOMPARE(KwcTest::indexOfColor(slices[k].toImage().pixelColor(0, 2)), lefts[k]);
    }
}

void tst_StripCutter::shouldGiveNullSlicesForNarrowStrips_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("count");

    QTest::newRow("4 wide, 5 slices") << QSize(4, 10) << 5;
    QTest::newRow("3 wide, 4 slices") << QSize(3, 10) << 4;
    // A default QSize is invalid, which makes the test pass a null pixmap.
    QTest::newRow("null strip") << QSize() << 5;
}

void tst_StripCutter::shouldGiveNullSlicesForNarrowStrips()
{
    QFETCH(QSize, size);
    QFETCH(int, count);

    const QPixmap strip = size.isValid()
        ? QPixmap::fromImage(KwcTest::solidImage(size, Qt::red))
        : QPixmap();
    for (const LeftoverColumns leftover : {LeftoverColumns::Dropped, LeftoverColumns::Spread}) {
        const QVector<QPixmap> slices = cutStrip(strip, count, leftover);
        // The count holds even without pixels, so a caller can index each slice it asked for.
        QCOMPARE(slices.size(), count);
        for (const QPixmap& slice : slices)
            QVERIFY(slice.isNull());
    }
}

KWC_TEST_MAIN(tst_StripCutter)
#include "tst_stripcutter.moc"
