// One month step of the record calendar (the next arrow's slot, the grid
// fill and the repaint), beside the floor and QCalendarWidget's
// showNextMonth with its repaint, at the calendar's own fixed size.
#include <calendar/QCalendarCtrl.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTableWidget>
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
            && writeImage(path + QStringLiteral("/record.png"), QSize(24, 24), Qt::yellow);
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

QTEST_MAIN(BenchCalendar)
#include "bench_calendar.moc"
