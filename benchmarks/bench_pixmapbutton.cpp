// The pixmap button's paths: the border-keeping stretch when it grows from
// 40 x 20 to 400 x 40 and is painted, one paint at that size (beside the
// floor and a QPushButton of the same size and caption), one resize and
// paint at 1920 x 1080, and one at 10,000 x 10,000 with the memory it takes.
#include <skin/PixmapButtonEx.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QtTest>

#include "BenchFloor.h"

#include <QElapsedTimer>
#include <QFile>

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

// Resident memory of the process, and its peak since the last reset, in bytes.
qint64 statusBytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').first().toLongLong() * 1024;
    }
    return -1;
}

void resetPeakMemory()
{
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
}

struct Host
{
    std::unique_ptr<QWidget> window{new QWidget};
    PixmapButtonEx* button = new PixmapButtonEx(QStringLiteral("Play"), window.get());
    QPushButton* peer = new QPushButton(QStringLiteral("Play"), window.get());

    explicit Host(const QSize& szWindow = QSize(kGrownSize.width(), 2 * kGrownSize.height()))
    {
        window->resize(szWindow);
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
    void hugeResize();
    void floor();
    void stretch();
    void paint();
    void peerPaint();
    void fullHdResize();
};

// First, while the process is still small: one resize to 10,000 x 10,000
// and the paint that shows it (into a small picture, as a screen would show
// a part of it), with the peak of resident memory it adds.
void BenchPixmapButton::hugeResize()
{
    Host host;
    QImage imgCanvas(400, 400, QImage::Format_ARGB32_Premultiplied);
    imgCanvas.fill(Qt::white);
    QCoreApplication::processEvents();
    resetPeakMemory();
    const qint64 nBefore = statusBytes("VmRSS:");
    QElapsedTimer timer;
    timer.start();
    host.button->resize(10000, 10000);
    host.button->render(&imgCanvas);
    const qint64 nMs = timer.elapsed();
    const qint64 nPeak = statusBytes("VmHWM:");
    qInfo("10000 x 10000 resize and paint: %lld ms, %lld MB above the %lld MB before",
          nMs, (nPeak - nBefore) >> 20, nBefore >> 20);
    QTest::setBenchmarkResult(nMs, QTest::WalltimeMilliseconds);
    // The right border landed at the right edge: the stretch ran.
    host.button->resize(kLoadedSize.width() + 4, kLoadedSize.height());
    QCOMPARE(host.button->grab().toImage().pixelColor(kLoadedSize.width() + 3, 0),
             stateImage(0).toImage().pixelColor(39, 0));
}

// One resize to full HD and its paint, alternating between two sizes so
// that every step is a real resize.
void BenchPixmapButton::fullHdResize()
{
    const QSize szFullHd(1920, 1080);
    Host host(szFullHd);
    int nStep = 0;
    QBENCHMARK {
        host.button->resize(szFullHd - QSize(nStep++ % 2, 0));
        host.button->repaint();
    }
    const QImage face = host.button->grab().toImage();
    QCOMPARE(face.pixelColor(host.button->width() - 1, 0), stateImage(0).toImage().pixelColor(39, 0));
}

void BenchPixmapButton::floor()
{
    KwcBench::measureFloor(kGrownSize);
}

void BenchPixmapButton::stretch()
{
    Host host;
    // Down to the loaded size and up again, and the paint that fits the
    // image shown (the others are fitted when they are first shown).
    QBENCHMARK {
        host.button->resize(kLoadedSize);
        host.button->resize(kGrownSize);
        host.button->repaint();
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
