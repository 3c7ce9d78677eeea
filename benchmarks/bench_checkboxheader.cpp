// A repaint of the check-box header, 20 sections of which 10 carry a box,
// beside the floor and a QHeaderView over the same model. Each of its
// section paints reads the two ICO pictures, as the header is built to.
#include <table/QCheckBoxHeader.h>

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

#include "BenchFloor.h"

#include <memory>

using namespace KWC;

namespace {

const int kSections = 20;
const int kSectionWidth = 60;

QImage boxPicture(bool checked)
{
    QImage image(13, 13, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(Qt::black);
    painter.drawRect(0, 0, 12, 12);
    if (checked)
        painter.fillRect(3, 3, 7, 7, Qt::black);
    return image;
}

// The header reads its pictures relative to the working folder; the skin
// is written to a temporary one, entered for the benchmark's life.
class SkinFolder
{
public:
    SkinFolder() : m_previous(QDir::currentPath())
    {
        const QString common = m_dir.path() + QStringLiteral("/Skin/theme1/common");
        QDir().mkpath(common);
        m_written = boxPicture(true).save(common + QStringLiteral("/check.ico"), "ICO")
            && boxPicture(false).save(common + QStringLiteral("/uncheck.ico"), "ICO");
        QDir::setCurrent(m_dir.path());
    }
    ~SkinFolder() { QDir::setCurrent(m_previous); }
    bool written() const { return m_written; }

private:
    QString m_previous;
    QTemporaryDir m_dir;
    bool m_written = false;
};

struct Host
{
    std::unique_ptr<QWidget> window{new QWidget};
    QStandardItemModel model{4, kSections};
    QCheckBoxHeader* header = new QCheckBoxHeader(Qt::Horizontal, window.get());
    QHeaderView* peer = new QHeaderView(Qt::Horizontal, window.get());

    Host()
    {
        for (int section = 0; section < kSections; ++section)
            model.setHeaderData(section, Qt::Horizontal, QStringLiteral("Column %1").arg(section));
        QVector<int> boxes;
        for (int section = 0; section < kSections; section += 2)
            boxes << section;
        header->setCheckBoxIndex(boxes);
        for (QHeaderView* each : {static_cast<QHeaderView*>(header), peer}) {
            each->setModel(&model);
            each->setDefaultSectionSize(kSectionWidth);
        }
        const QSize size(kSections * kSectionWidth, header->sizeHint().height());
        window->resize(size.width(), 2 * size.height());
        header->setGeometry(QRect(QPoint(0, 0), size));
        peer->setGeometry(QRect(QPoint(0, size.height()), size));
        window->show();
        QCoreApplication::processEvents();
    }
};

} // namespace

class BenchCheckBoxHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void floor();
    void repaint();
    void peerRepaint();

private:
    std::unique_ptr<SkinFolder> m_skin;
};

void BenchCheckBoxHeader::initTestCase()
{
    m_skin.reset(new SkinFolder);
    QVERIFY(m_skin->written());
}

void BenchCheckBoxHeader::floor()
{
    Host host;
    KwcBench::measureFloor(host.header->size(), Qt::lightGray);
}

void BenchCheckBoxHeader::repaint()
{
    Host host;
    // A header paints its sections in its viewport, which a repaint of the
    // header itself leaves alone.
    QBENCHMARK {
        host.header->viewport()->repaint();
    }
    // The pictures were read and drawn: section 0's box edge is black.
    const QImage face = host.header->grab().toImage();
    const int boxTop = (face.height() - 13) / 2 - 1;
    QCOMPARE(face.pixelColor(2, boxTop + 6), QColor(Qt::black));
}

void BenchCheckBoxHeader::peerRepaint()
{
    Host host;
    QBENCHMARK {
        host.peer->viewport()->repaint();
    }
}

QTEST_MAIN(BenchCheckBoxHeader)
#include "bench_checkboxheader.moc"
