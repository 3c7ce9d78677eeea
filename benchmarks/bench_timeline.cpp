// The timeline's hot paths: one thumb-drag step, one wheel step and a drawing
// pass from scratch, each with the repaint it queues, beside the floor (one
// fill and one blit of the picture), for a 1920 x 60 and a 3840 x 60 picture.
//
// The day is the one a user feels: one-minute sections whose video type
// changes at every section (so no two neighbours share an image) and 200 tag
// markers; the worst day has a section per second and 1,000 markers.
#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QApplication>
#include <QDateTime>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "BenchFloor.h"

#include <memory>

using namespace KWC;

namespace {

const int kPictureHeight = 60;
const int kTitleHeight = 18;
const int kDaySeconds = 86400;
// A row inside the progress area (rows 0 .. 42 with the title band below).
const int kInsideY = 20;

QPixmap solidPixmap(const QColor& color)
{
    QPixmap pixmap(1, 1);
    pixmap.fill(color);
    return pixmap;
}

// A bar configured as a host does, with the drawing widget on screen and
// `sections` equal sections of the day whose types cycle through three.
std::unique_ptr<QPlayProgressBar> makeTimeline(int width, int sections, int tags)
{
    std::unique_ptr<QPlayProgressBar> bar(new QPlayProgressBar);
    QPlayProgressDrawer* drawer = bar->GetPlayProgressDrawer();
    drawer->SetOwner(bar.get());
    bar->SetTitlePos(TITLE_BOTTOM);
    bar->SetTitleHeight(kTitleHeight);
    bar->SetPixMapRect(width, kPictureHeight);
    bar->SetProgressBarPos(0, width);
    bar->SetProgressBarBackColor(QColor(40, 44, 52));
    bar->SetScaleBarBackColor(QColor(197, 202, 211));
    bar->SetTagBtnWidth(4);
    bar->SetThumbWidth(6);
    bar->SetThumbColor(Qt::red);
    bar->GetAlarmColorMap()[0] = solidPixmap(QColor(70, 160, 90));
    bar->GetAlarmColorMap()[1] = solidPixmap(QColor(220, 70, 60));
    bar->GetAlarmColorMap()[2] = solidPixmap(QColor(230, 180, 50));
    for (int i = 0; i < tags; ++i)
        bar->GetTagTimeVec().push_back(unsigned(i * kDaySeconds / tags + 37));

    const QDate day(2026, 3, 2);
    bar->SetDate(day.year(), day.month(), day.day());
    const qint64 dayStart = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    const int length = kDaySeconds / sections;
    for (int i = 0; i < sections; ++i) {
        const unsigned int begin = unsigned(dayStart + qint64(i) * length);
        drawer->AddTimeSectionColor(i % 3, begin, begin + unsigned(length) - 1);
    }

    drawer->resize(width, kPictureHeight);
    drawer->show();
    bar->PaintDrawer();
    QCoreApplication::processEvents();
    return bar;
}

void sendMove(QWidget* widget, int x)
{
    const QPointF pos(x, kInsideY);
    QMouseEvent move(QEvent::MouseMove, pos, QPointF(widget->mapToGlobal(pos.toPoint())), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void sendWheel(QWidget* widget, int x, int delta)
{
    const QPointF pos(x, kInsideY);
    QWheelEvent wheel(pos, QPointF(widget->mapToGlobal(pos.toPoint())), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

int shownMarkers(QPlayProgressDrawer* drawer)
{
    int count = 0;
    for (QPushButton* button : drawer->findChildren<QPushButton*>())
        count += button->isVisible() ? 1 : 0;
    return count;
}

} // namespace

class BenchTimeline : public QObject
{
    Q_OBJECT

private slots:
    void floor_data();
    void floor();
    void dragStep_data();
    void dragStep();
    void wheelStep_data();
    void wheelStep();
    void beginToDraw_data();
    void beginToDraw();
    void millionSections();
    void wheelStepAfterMillionSections();
    void longChannelTextRepaint();
};

namespace {

const int kMillion = 1000000;

// A million sections of one or two seconds over the bar's day.
int addMillionSections(QPlayProgressBar* bar)
{
    QPlayProgressDrawer* drawer = bar->GetPlayProgressDrawer();
    const QDate day = bar->GetCurDate();
    const qint64 dayStart = QDateTime(day, QTime(0, 0)).toSecsSinceEpoch();
    int stored = 0;
    for (int i = 0; i < kMillion; ++i) {
        const unsigned int begin = unsigned(dayStart + qint64(i) * kDaySeconds / kMillion);
        stored += drawer->AddTimeSectionColor(i % 3, begin, begin + 1) == 0 ? 1 : 0;
    }
    return stored;
}

} // namespace

void BenchTimeline::floor_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("1920") << 1920;
    QTest::newRow("3840") << 3840;
}

void BenchTimeline::floor()
{
    QFETCH(int, width);
    KwcBench::measureFloor(QSize(width, kPictureHeight), QColor(40, 44, 52));
}

static void addDays()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("tags");
    for (int width : {1920, 3840}) {
        QTest::addRow("%d, 1440 sections, 200 tags", width) << width << 1440 << 200;
        QTest::addRow("%d, 86400 sections, 1000 tags", width) << width << 86400 << 1000;
    }
}

void BenchTimeline::dragStep_data()
{
    addDays();
}

void BenchTimeline::dragStep()
{
    QFETCH(int, width);
    QFETCH(int, sections);
    QFETCH(int, tags);
    std::unique_ptr<QPlayProgressBar> bar = makeTimeline(width, sections, tags);
    QPlayProgressDrawer* drawer = bar->GetPlayProgressDrawer();
    QSignalSpy dragged(drawer, &QPlayProgressDrawer::dragSignal);

    drawer->SetCurPlayTime(43200);
    drawer->DrawThumb();
    QPoint thumb(0, 0);
    drawer->GetTagPos(43200, thumb);
    const QPoint pressPos(thumb.x() + 1, kInsideY);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(pressPos), QPointF(drawer->mapToGlobal(pressPos)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(drawer, &press);

    // Back and forth between two columns, so every step moves the thumb.
    bool right = false;
    QBENCHMARK {
        right = !right;
        sendMove(drawer, right ? 1300 : 700);
        QCoreApplication::processEvents();
    }

    const QPoint releasePos(700, kInsideY);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(releasePos), QPointF(drawer->mapToGlobal(releasePos)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(drawer, &release);
    // The steps really dragged and drew: one signal, markers on screen.
    QCOMPARE(dragged.count(), 1);
    QVERIFY(drawer->GetCurPlayTime() != 43200);
    QVERIFY(shownMarkers(drawer) > tags / 2);
}

void BenchTimeline::wheelStep_data()
{
    addDays();
}

void BenchTimeline::wheelStep()
{
    QFETCH(int, width);
    QFETCH(int, sections);
    QFETCH(int, tags);
    std::unique_ptr<QPlayProgressBar> bar = makeTimeline(width, sections, tags);
    QPlayProgressDrawer* drawer = bar->GetPlayProgressDrawer();
    QSignalSpy wheeled(drawer, &QPlayProgressDrawer::wheelSignal);
    drawer->SetCurPlayTime(43200);

    // In one notch and out again: the window stays near the whole day,
    // where every section and marker is drawn.
    bool in = false;
    QBENCHMARK {
        in = !in;
        sendWheel(drawer, width / 2, in ? 120 : -120);
        QCoreApplication::processEvents();
    }

    QVERIFY(wheeled.count() > 0);
    QVERIFY(shownMarkers(drawer) > tags / 2);
}

void BenchTimeline::beginToDraw_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("tags");
    QTest::addColumn<bool>("closeFirst"); // CloseVideo before, as a host changing days does
    for (int width : {1920, 3840}) {
        QTest::addRow("%d, 1440 sections, 200 tags", width) << width << 1440 << 200 << false;
        QTest::addRow("%d, 1440 sections, 200 tags, after CloseVideo", width) << width << 1440 << 200 << true;
    }
}

void BenchTimeline::beginToDraw()
{
    QFETCH(int, width);
    QFETCH(int, sections);
    QFETCH(int, tags);
    QFETCH(bool, closeFirst);
    std::unique_ptr<QPlayProgressBar> bar = makeTimeline(width, sections, tags);
    bar->SetVideoTypeBtnState(true);
    bar->SetVideoTypeBtnPos(0, 30);
    bar->SetChannelInfoState(true);
    bar->SetChannelInfoPos(30, 120);
    bar->SetChannelText(QStringLiteral("Channel 1"));
    bar->SetProgressBarPos(150, width - 150);
    QPlayProgressDrawer* drawer = bar->GetPlayProgressDrawer();
    drawer->resize(width + 150, kPictureHeight);

    // Each pass makes a new picture, new buttons and new markers in place of
    // those of the last pass.
    QBENCHMARK {
        if (closeFirst)
            bar->CloseVideo();
        bar->PaintDrawer();
        QCoreApplication::processEvents();
    }

    QVERIFY(drawer->GetVideoTypeBtn() && drawer->GetVideoTypeBtn()->isVisible());
    QVERIFY(drawer->GetChannelInfoBtn() && drawer->GetChannelInfoBtn()->isVisible());
    QVERIFY(shownMarkers(drawer) > tags / 2);
}

// Adding a day as a million sections, the date's clock made once.
void BenchTimeline::millionSections()
{
    std::unique_ptr<QPlayProgressBar> bar = makeTimeline(1920, 1440, 200);
    int stored = 0;
    QBENCHMARK_ONCE {
        stored = addMillionSections(bar.get());
    }
    QCOMPARE(stored, kMillion);
}

void BenchTimeline::wheelStepAfterMillionSections()
{
    std::unique_ptr<QPlayProgressBar> bar = makeTimeline(1920, 1440, 200);
    QCOMPARE(addMillionSections(bar.get()), kMillion);
    QPlayProgressDrawer* drawer = bar->GetPlayProgressDrawer();
    QSignalSpy wheeled(drawer, &QPlayProgressDrawer::wheelSignal);
    drawer->SetCurPlayTime(43200);
    bool in = false;
    QBENCHMARK {
        in = !in;
        sendWheel(drawer, 960, in ? 120 : -120);
        QCoreApplication::processEvents();
    }
    QVERIFY(wheeled.count() > 0);
}

// A caption of a million characters costs what a short one does.
void BenchTimeline::longChannelTextRepaint()
{
    std::unique_ptr<QPlayProgressBar> bar = makeTimeline(1920, 1440, 200);
    bar->SetChannelInfoState(true);
    bar->SetChannelInfoPos(0, 120);
    bar->SetProgressBarPos(120, 1800);
    bar->SetChannelText(QString(kMillion, QLatin1Char('W')));
    bar->PaintDrawer();
    QPlayProgressDrawer* drawer = bar->GetPlayProgressDrawer();
    QCoreApplication::processEvents();
    QBENCHMARK {
        drawer->repaint();
    }
    QCOMPARE(drawer->GetChannelInfoBtn()->text().size(), kMillion);
}

QTEST_MAIN(BenchTimeline)
#include "bench_timeline.moc"
