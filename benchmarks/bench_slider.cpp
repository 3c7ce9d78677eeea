// One paint of the skinned slider with its groove and handle images, beside
// the floor and a QSlider of the same size and value in the Fusion style.
#include <skin/QSliderEx.h>
#include <skin/QSliderExFusionStyle.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSlider>
#include <QStyle>
#include <QStyleFactory>
#include <QtTest>

#include "BenchFloor.h"

#include <memory>

using namespace KWC;

namespace {

const QSize kSliderSize(300, 24);

// The hue moves one degree per column and the brightness four per row, so neighbouring pixels
// differ. The value stays within 255 only up to 34 rows: the 16-row handles end at 120 + 15 * 4 =
// 180.
QPixmap gradientImage(const QSize& size, int hue)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv((hue + x) % 360, 120, 120 + y * 4));
    return QPixmap::fromImage(image);
}

// Both sliders are children of one window, which deletes them, so the raw pointers need no
// cleanup.
struct Host
{
    std::unique_ptr<QWidget> window{new QWidget};
    // QWidget::setStyle takes no ownership, so the host holds both styles itself.
    std::unique_ptr<QStyle> skinStyle{new QSliderExFusionStyle};
    std::unique_ptr<QStyle> fusion{QStyleFactory::create(QStringLiteral("Fusion"))};
    QSliderEx* slider = new QSliderEx(Qt::Horizontal, window.get());
    QSlider* peer = new QSlider(Qt::Horizontal, window.get());

    Host()
    {
        // Two rows of 24 pixels, the skinned slider above its peer, so neither covers the other.
        window->resize(kSliderSize.width(), 2 * kSliderSize.height());
        slider->load(gradientImage(QSize(kSliderSize.width(), 6), 0), gradientImage(QSize(12, 16), 90),
                     gradientImage(QSize(12, 16), 180), gradientImage(QSize(12, 16), 270),
                     gradientImage(QSize(12, 16), 300));
        slider->setStyle(skinStyle.get());
        peer->setStyle(fusion.get());
        // The cast gives the list a single element type. Equal range and value put both handles
        // two fifths along.
        for (QSlider* each : {static_cast<QSlider*>(slider), peer}) {
            each->setRange(0, 1000);
            each->setValue(400);
        }
        slider->setGeometry(QRect(QPoint(0, 0), kSliderSize));
        peer->setGeometry(QRect(QPoint(0, kSliderSize.height()), kSliderSize));
        window->show();
        // Lets the show and first paint happen before any timing starts.
        QCoreApplication::processEvents();
    }
};

} // namespace

class BenchSlider : public QObject
{
    Q_OBJECT

private slots:
    void floor();
    void paint();
    void peerPaint();
};

void BenchSlider::floor()
{
    KwcBench::measureFloor(kSliderSize);
}

void BenchSlider::paint()
{
    Host host;
    // The host is built outside the loop, so only the synchronous repaint is timed.
    QBENCHMARK {
        host.slider->repaint();
    }
    // The images are what was painted, not Fusion's own groove and handle.
    const QImage face = host.slider->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    const QRgb handleCorner = gradientImage(QSize(12, 16), 90).toImage().pixel(0, 0);
    bool found = false;
    // Scans the whole face, since the style decides where the handle lands, and stops at the first
    // match.
    for (int y = 0; y < face.height() && !found; ++y)
        for (int x = 0; x < face.width() && !found; ++x)
            found = face.pixel(x, y) == handleCorner;
    QVERIFY(found);
}

void BenchSlider::peerPaint()
{
    Host host;
    QBENCHMARK {
        host.peer->repaint();
    }
}

QTEST_MAIN(BenchSlider)
#include "bench_slider.moc"
