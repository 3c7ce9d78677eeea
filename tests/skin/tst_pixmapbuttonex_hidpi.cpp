// The pixmap button on a screen of device pixel ratio 2: its caption is
// drawn as text at the screen's resolution, not as a picture scaled up.
// Run with QT_SCALE_FACTOR=2 (CTest sets it).
#include <KwcTest.h>
#include <SkinImages.h>

#include <skin/PixmapButtonEx.h>

#include <QPainter>
#include <QTextOption>

using KWC::PixmapButtonEx;

namespace {

// One flat colour, so the button's background can be matched by a plain fill in qtRendering().
const QColor kFace(30, 60, 90);
const QString kCaption = QStringLiteral("Play 12");

// Keeps the family and style of the base font but fixes the height in pixels, so the text size
// does not depend on the screen's logical DPI.
QFont captionFont(const QFont& base)
{
    QFont font = base;
    font.setPixelSize(13);
    return font;
}

// The caption box of PixmapButtonEx, in logical pixels.
QRectF captionBox(const QFontMetrics& fntMetrics, const QSize& size, int alignment)
{
    // The default QTextOption wraps at word boundaries, so a box too narrow for the text would
    // break the caption at its space.
    const int tw = fntMetrics.horizontalAdvance(kCaption) + 1;
    const int th = fntMetrics.height() + 1;
    switch (alignment) {
    // The halving is done on ints and drops the fraction before QRectF converts to qreal. With a
    // height of 30 and th = 17, y is 6, not 6.5; at ratio 2 that half would move the text by one
    // device pixel and break the exact comparison.
    case PixmapButtonEx::AlignLeft: return QRectF(2, (size.height() - th) / 2, tw, th);
    case PixmapButtonEx::AlignRight: return QRectF(size.width() - 2 - tw, (size.height() - th) / 2, tw, th);
    case PixmapButtonEx::AlignBottom: return QRectF((size.width() - tw) / 2, size.height() - th - 2, tw, th);
    default: return QRectF((size.width() - tw) / 2, (size.height() - th) / 2, tw, th);
    }
}

// Qt's own rendering of the caption onto a picture of the given ratio.
QImage qtRendering(const QFont& font, const QSize& size, int alignment, const QColor& pen, qreal ratio)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // Lets the painter below work in logical units: a size of 120x30 at ratio 2 gives 240x60
    // pixels, while captionBox() still counts in 120x30.
    image.setDevicePixelRatio(ratio);
    image.fill(kFace);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(pen);
    painter.drawText(captionBox(QFontMetrics(font), size, alignment), kCaption, QTextOption());
    return image;
}

} // namespace

class tst_PixmapButtonExHighDpi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void shouldDrawTheCaptionAtTheScreensResolution_data();
    void shouldDrawTheCaptionAtTheScreensResolution();
};

void tst_PixmapButtonExHighDpi::initTestCase()
{
    // A failure here makes Qt Test skip the data rows, which mean nothing at another ratio.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void tst_PixmapButtonExHighDpi::shouldDrawTheCaptionAtTheScreensResolution_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("centre") << int(PixmapButtonEx::AlignCenter) << true;
    QTest::newRow("left") << int(PixmapButtonEx::AlignLeft) << true;
    QTest::newRow("right") << int(PixmapButtonEx::AlignRight) << true;
    QTest::newRow("bottom") << int(PixmapButtonEx::AlignBottom) << true;
    QTest::newRow("disabled") << int(PixmapButtonEx::AlignCenter) << false;
}

void tst_PixmapButtonExHighDpi::shouldDrawTheCaptionAtTheScreensResolution()
{
    QFETCH(int, alignment);
    QFETCH(bool, enabled);

    const QSize size(120, 30);
    const QPixmap face = QPixmap::fromImage(KwcTest::solidImage(QSize(40, 20), kFace));
    PixmapButtonEx button(kCaption, nullptr);
    button.setFont(captionFont(button.font()));
    // The same picture fills all five slots, so the disabled row differs from the centre one only
    // in its pen.
    button.load(face, face, face, face, face);
    button.setTextColor(Qt::black);
    button.SetAlignment(PixmapButtonEx::Alignment(alignment));
    button.setEnabled(enabled);
    button.resize(size);
    QCOMPARE(button.devicePixelRatioF(), 2.0);

    const QPixmap grabbed = button.grab();
    QCOMPARE(grabbed.devicePixelRatio(), 2.0);
    // Images in different formats do not compare equal, so the grab is brought to the format
    // qtRendering() uses.
    const QImage actual = grabbed.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QColor pen = enabled ? QColor(Qt::black) : QColor(107, 107, 107);
    const QImage expected = qtRendering(button.font(), size, alignment, pen, 2.0);
    QCOMPARE(actual.size(), expected.size());
    QCOMPARE(actual, expected);

    // The comparison tells a sharp caption from one drawn at ratio 1 and
    // scaled up.
    const QImage blurred = qtRendering(button.font(), size, alignment, pen, 1.0)
                               .scaled(size * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    QVERIFY(blurred.convertToFormat(QImage::Format_ARGB32_Premultiplied) != expected);
}

KWC_TEST_MAIN_HIGH_DPI(tst_PixmapButtonExHighDpi)

#include "tst_pixmapbuttonex_hidpi.moc"
