// The pixmap button's two paths: the border-keeping stretch of its five state
// images when it grows from 40 x 20 to 400 x 40, and one paint at that size,
// beside the floor and a QPushButton of the same size and caption.
#include <skin/PixmapButtonEx.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

#include "BenchFloor.h"

#include <memory>

using namespace KWC;

namespace {

const QSize kLoadedSize(40, 20);
const QSize kGrownSize(400, 40);

// A state image that no stretch can treat as one colour: every pixel differs
// from its neighbours, and the state shifts the hue.
QPixmap stateImage(int state)
{
    QImage image(kLoadedSize, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor::fromHsv((state * 60 + x * 4) % 360, 80 + y * 8, 200));
    return QPixmap::fromImage(image);
}

struct Host
{
    std::unique_ptr<QWidget> window{new QWidget};
    PixmapButtonEx* button = new PixmapButtonEx(QStringLiteral("Play"), window.get());
    QPushButton* peer = new QPushButton(QStringLiteral("Play"), window.get());

    Host()
    {
        window->resize(kGrownSize.width(), 2 * kGrownSize.height());
        button->load(stateImage(0), stateImage(1), stateImage(2), stateImage(3), stateImage(4));
        button->setGeometry(QRect(QPoint(0, 0), kGrownSize));
        peer->setGeometry(QRect(QPoint(0, kGrownSize.height()), kGrownSize));
        window->show();
        QCoreApplication::processEvents();
    }
};

} // namespace

class BenchPixmapButton : public QObject
{
    Q_OBJECT

private slots:
    void floor();
    void stretch();
    void paint();
    void peerPaint();
};

void BenchPixmapButton::floor()
{
    KwcBench::measureFloor(kGrownSize);
}

void BenchPixmapButton::stretch()
{
    Host host;
    // Back to the loaded size costs five shallow copies; the way up is the
    // stretch of all five images.
    QBENCHMARK {
        host.button->resize(kLoadedSize);
        host.button->resize(kGrownSize);
    }
    // The stretch really ran: the right border now sits at the right edge.
    const QImage face = host.button->grab().toImage();
    QCOMPARE(face.pixelColor(kGrownSize.width() - 1, 0), stateImage(0).toImage().pixelColor(39, 0));
}

void BenchPixmapButton::paint()
{
    Host host;
    QBENCHMARK {
        host.button->repaint();
    }
    // The normal image was painted, not the plain push-button look.
    QCOMPARE(host.button->grab().toImage().pixelColor(0, 0), stateImage(0).toImage().pixelColor(0, 0));
}

void BenchPixmapButton::peerPaint()
{
    Host host;
    QBENCHMARK {
        host.peer->repaint();
    }
}

QTEST_MAIN(BenchPixmapButton)
#include "bench_pixmapbutton.moc"
