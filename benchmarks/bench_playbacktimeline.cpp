// PlaybackTimeline's own cost beside the floor (one fill and one blit of a
// picture of its size) and beside the pair's wheel step it drives: a resize
// by one pixel, which lays the picture out anew, must cost no more than one
// wheel step, and a wheel step no more than the pair's.
//
// The day: one-minute recordings whose type changes at every recording
// (three 1 x 1 images) and 200 tags, at 1920 pixels and both optional buttons on, as a host shows it.
#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QApplication>
#include <QDateTime>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

#include "BenchFloor.h"

#include <memory>

using namespace KWC;

namespace {

const int kHeight = 60;
const int kInsideY = 20;
const QDate kDay(2026, 3, 2);

std::unique_ptr<PlaybackTimeline> makeTimeline(int width, KWC::ZoomMode mode)
{
    std::unique_ptr<PlaybackTimeline> timeline(new PlaybackTimeline);
    timeline->setDate(kDay);
    timeline->setZoomMode(mode);
    timeline->setChannelButtonVisible(true);
    timeline->setTypeButtonVisible(true);
    timeline->setChannelText(QStringLiteral("Channel 01"));
    // Three one-pixel images, as the pair's benchmark has.
    const QColor colors[] = {QColor(70, 160, 90), QColor(220, 70, 60), QColor(230, 180, 50)};
    for (int type = 0; type < 3; ++type) {
        QPixmap image(1, 1);
        image.fill(colors[type]);
        timeline->setTypeImage(type, image);
    }
    QVector<Recording> recordings;
    const QDateTime start(kDay, QTime(0, 0));
    for (int i = 0; i < 1440; ++i)
        recordings.append({start.addSecs(i * 60), start.addSecs(i * 60 + 59), i % 3});
    timeline->setRecordings(recordings);
    QVector<QDateTime> tags;
    for (int i = 0; i < 200; ++i)
        tags.append(start.addSecs(i * 432 + 37));
    timeline->setTags(tags);
    timeline->setPlayTime(QDateTime(kDay, QTime(12, 0)));
    timeline->resize(width, kHeight);
    timeline->show();
    QCoreApplication::processEvents();
    return timeline;
}

void sendWheel(QWidget* widget, int x, int delta)
{
    const QPointF pos(x, kInsideY);
    QWheelEvent wheel(pos, QPointF(widget->mapToGlobal(pos.toPoint())), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

} // namespace

class BenchPlaybackTimeline : public QObject
{
    Q_OBJECT

private slots:
    void floor();
    void wheelStep_data();
    void wheelStep();
    void resizeByOnePixel();
};

void BenchPlaybackTimeline::floor()
{
    KwcBench::measureFloor(QSize(1920, kHeight), QColor(44, 50, 61));
}

void BenchPlaybackTimeline::wheelStep_data()
{
    QTest::addColumn<KWC::ZoomMode>("mode");
    QTest::newRow("linear") << KWC::ZoomMode::Linear;
    QTest::newRow("proportional") << KWC::ZoomMode::Proportional;
}

// One notch in, then one out, at the middle of the picture, with the repaints.
void BenchPlaybackTimeline::wheelStep()
{
    QFETCH(KWC::ZoomMode, mode);
    std::unique_ptr<PlaybackTimeline> timeline = makeTimeline(1920, mode);
    QPlayProgressDrawer* drawer = timeline->drawer();
    QSignalSpy wheeled(drawer, &QPlayProgressDrawer::wheelSignal);
    bool in = false;
    QBENCHMARK {
        in = !in;
        sendWheel(drawer, 1000, in ? 120 : -120);
        QCoreApplication::processEvents();
    }
    QVERIFY(wheeled.count() > 0);
}

// One pixel wider, then back, with the repaint: a new picture, its buttons
// and markers, and the thumb where it was.
void BenchPlaybackTimeline::resizeByOnePixel()
{
    std::unique_ptr<PlaybackTimeline> timeline = makeTimeline(1920, KWC::ZoomMode::Linear);
    bool wider = false;
    QBENCHMARK {
        wider = !wider;
        timeline->resize(wider ? 1921 : 1920, kHeight);
        QCoreApplication::processEvents();
    }
    QCOMPARE(timeline->playTime(), QDateTime(kDay, QTime(12, 0)));
}

QTEST_MAIN(BenchPlaybackTimeline)
#include "bench_playbacktimeline.moc"
