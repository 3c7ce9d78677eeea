// One month step of the record calendar (the next arrow's slot, the grid
// fill and the repaint), beside the floor and QCalendarWidget's
// showNextMonth with its repaint, at the calendar's own fixed size; and a
// host marking a month (ClearHasRecord, then SetRecordDate for every day)
// with a record image that is costly to decode.
#include <calendar/QCalendarCtrl.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include "BenchFloor.h"

#include <memory>

using namespace KWC;

namespace {

const QSize kCalendarSize(166, 195);
// Stepping starts over before the arrows' last month, December 2048.
const int kStepsBeforeRestart = 700;

bool writeImage(const QString& path, const QSize& size, const QColor& color)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return image.save(path, "PNG");
}

// 1024 x 1024 of noise: a PNG that costs milliseconds to decode.
bool writeNoise(const QString& path)
{
    QImage image(1024, 1024, QImage::Format_ARGB32);
    quint32 nSeed = 0x4b57u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            nSeed = nSeed * 1664525u + 1013904223u;
            line[x] = nSeed | 0xff000000u;
        }
    }
    return image.save(path, "PNG");
}

class SkinFolder
{
public:
    SkinFolder()
    {
        const QString path = m_dir.path();
        m_written = writeImage(path + QStringLiteral("/leftbtn.png"), QSize(70, 20), Qt::darkBlue)
            && writeImage(path + QStringLiteral("/rightbtn.png"), QSize(70, 20), Qt::darkBlue)
            && writeImage(path + QStringLiteral("/monthbtn.png"), QSize(60, 20), Qt::darkGray)
            && writeImage(path + QStringLiteral("/yearbtn.png"), QSize(75, 20), Qt::darkGray)
            && writeImage(path + QStringLiteral("/weekday.png"), QSize(163, 22), Qt::lightGray)
            && writeNoise(path + QStringLiteral("/record.png"));
    }
    QByteArray path() const { return m_dir.path().toUtf8(); }
    bool written() const { return m_written; }

private:
    QTemporaryDir m_dir;
    bool m_written = false;
};

struct Host
{
    std::unique_ptr<QWidget> window{new QWidget};
    QCalendarCtrl* calendar = new QCalendarCtrl(window.get());
    QCalendarWidget* peer = new QCalendarWidget(window.get());

    explicit Host(const SkinFolder& skin)
    {
        window->resize(2 * kCalendarSize.width(), kCalendarSize.height());
        calendar->SetSkinPath(skin.path().constData());
        calendar->SetSelDate(1989, 1, 31);
        peer->setCurrentPage(1989, 1);
        calendar->move(0, 0);
        peer->setGeometry(QRect(QPoint(kCalendarSize.width(), 0), kCalendarSize));
        window->show();
        QCoreApplication::processEvents();
    }
};

} // namespace

class BenchCalendar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void floor();
    void monthStep();
    void peerMonthStep();
    void markMonth();

private:
    std::unique_ptr<SkinFolder> m_skin;
};

void BenchCalendar::initTestCase()
{
    m_skin.reset(new SkinFolder);
    QVERIFY(m_skin->written());
}

void BenchCalendar::floor()
{
    KwcBench::measureFloor(kCalendarSize, Qt::lightGray);
}

void BenchCalendar::monthStep()
{
    Host host(*m_skin);
    QSignalSpy changed(host.calendar, &QCalendarCtrl::sgnMonthChanged);
    int steps = 0;
    QBENCHMARK {
        if (++steps == kStepsBeforeRestart) {
            steps = 1;
            host.calendar->SetSelDate(1989, 1, 31);
        }
        QMetaObject::invokeMethod(host.calendar, "OnNextMonth");
        host.calendar->repaint();
    }
    QVERIFY(!changed.isEmpty());
    // The last step's month is in the grid, with the 31st of January
    // clamped to the 28th at the first step and kept since.
    QCOMPARE(host.calendar->size(), kCalendarSize);
    const QList<QVariant> last = changed.last();
    int year = 0, month = 0, day = 0;
    host.calendar->GetSelDate(&year, &month, &day);
    QCOMPARE(year, last.at(0).toInt());
    QCOMPARE(month, last.at(1).toInt());
    QCOMPARE(day, 28);
}

void BenchCalendar::peerMonthStep()
{
    Host host(*m_skin);
    int steps = 0;
    QBENCHMARK {
        if (++steps == kStepsBeforeRestart) {
            steps = 1;
            host.peer->setCurrentPage(1989, 1);
        }
        host.peer->showNextMonth();
        host.peer->repaint();
    }
}

void BenchCalendar::markMonth()
{
    Host host(*m_skin);
    host.calendar->SetSelDate(2024, 1, 1);
    QBENCHMARK {
        host.calendar->ClearHasRecord();
        for (int day = 1; day <= 31; ++day)
            host.calendar->SetRecordDate(2024, 1, day, true);
    }
    // Every day carries the record image's corner.
    const QTableView* days = nullptr;
    for (const QTableView* table : host.calendar->findChildren<QTableView*>()) {
        if (table->model()->rowCount() == 6)
            days = table;
    }
    QVERIFY(days);
    int marked = 0;
    for (int r = 0; r < days->model()->rowCount(); ++r) {
        for (int c = 0; c < days->model()->columnCount(); ++c) {
            const QVariant mark = days->model()->index(r, c).data(Qt::BackgroundRole);
            marked += mark.userType() == QMetaType::QPixmap && mark.value<QPixmap>().size() == QSize(24, 24);
        }
    }
    QCOMPARE(marked, 31);
}

QTEST_MAIN(BenchCalendar)
#include "bench_calendar.moc"
