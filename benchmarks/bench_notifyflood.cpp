// A flood of messages into the notification popup: 100,000 different texts
// pushed from 16 threads at once, beside the floor and a plain locked list
// that appends the same texts without looking for duplicates. A second
// figure is the slowest tick the GUI thread makes while the flood runs,
// since a tick waits for the lock that the pushes take; beside it, the
// slowest tick while the same pushes go to other popups, which is what the
// machine's own scheduling costs a tick.
#include <notify/QNotifyDlg.h>
#include <notify/QNotifyDlg_p.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtTest>

#include "BenchFloor.h"

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using namespace KWC;

namespace {

const int kThreads = 16;
const int kPushes = 100000;

class FloodedPopup : public QNotifyDlg
{
public:
    using QNotifyDlg::QNotifyDlg;
    void tick() { OnTimeout(); }
    int queued() { return int(QNotifyDlgPrivate::get(this)->m_lstMsg.size()); }
};

// The texts of each thread, made before the clock runs.
std::vector<QStringList> floodTexts()
{
    std::vector<QStringList> vecTexts(kThreads);
    for (int i = 0; i < kPushes; ++i)
        vecTexts[size_t(i % kThreads)] << QStringLiteral("camera %1: motion at %2").arg(i % kThreads).arg(i);
    return vecTexts;
}

template <typename Push>
void flood(const std::vector<QStringList>& vecTexts, Push push)
{
    std::vector<std::thread> vecThreads;
    for (const QStringList& lstTexts : vecTexts) {
        vecThreads.emplace_back([&lstTexts, &push] {
            for (const QString& strText : lstTexts)
                push(strText);
        });
    }
    for (std::thread& thread : vecThreads)
        thread.join();
}

} // namespace

class BenchNotifyFlood : public QObject
{
    Q_OBJECT

private slots:
    void floor();
    void pushFlood();
    void peerPushFlood();
    void worstTickDuringFlood();
    void peerWorstTickBesideFlood();

private:
    void measureWorstTick(bool bShared);

    const std::vector<QStringList> m_vecTexts = floodTexts();
};

void BenchNotifyFlood::floor()
{
    KwcBench::measureFloor(QSize(339, 171));
}

void BenchNotifyFlood::pushFlood()
{
    int nQueued = 0;
    QBENCHMARK {
        FloodedPopup dlg;
        flood(m_vecTexts, [&dlg](const QString& strText) { dlg.PushMsg(strText); });
        nQueued = dlg.queued();
    }
    QCOMPARE(nQueued, kPushes);
}

void BenchNotifyFlood::peerPushFlood()
{
    int nQueued = 0;
    QBENCHMARK {
        QMutex mutex;
        QStringList lstQueue;
        flood(m_vecTexts, [&mutex, &lstQueue](const QString& strText) {
            QMutexLocker locker(&mutex);
            lstQueue.append(strText);
        });
        nQueued = int(lstQueue.size());
    }
    QCOMPARE(nQueued, kPushes);
}

void BenchNotifyFlood::worstTickDuringFlood()
{
    measureWorstTick(true);
}

void BenchNotifyFlood::peerWorstTickBesideFlood()
{
    measureWorstTick(false);
}

void BenchNotifyFlood::measureWorstTick(bool bShared)
{
    FloodedPopup dlg;
    dlg.PushMsg(QStringLiteral("on show"));
    std::vector<std::unique_ptr<FloodedPopup>> vecOwn;
    for (int i = 0; i < kThreads; ++i)
        vecOwn.emplace_back(new FloodedPopup);
    std::atomic<int> nNext{0};
    std::atomic<bool> bDone{false};
    std::thread pusher([&] {
        flood(m_vecTexts, [&](const QString& strText) {
            // The same pushes, into the ticked popup or each thread's own.
            thread_local const int nOwn = nNext++ % kThreads;
            (bShared ? dlg : *vecOwn[size_t(nOwn)]).PushMsg(strText);
        });
        bDone = true;
    });
    qint64 nWorstNs = 0;
    int nTicks = 0;
    QElapsedTimer timer;
    while (!bDone.load()) {
        timer.start();
        dlg.tick();
        nWorstNs = qMax(nWorstNs, timer.nsecsElapsed());
        ++nTicks;
    }
    pusher.join();
    // Messages went on show and off again while the flood ran; every text
    // that was not shown yet is still queued, once.
    QVERIFY(nTicks >= 240);
    const int nPushed = bShared ? kPushes + 1 : 1;
    QVERIFY(dlg.queued() < nPushed);
    QVERIFY(dlg.queued() >= nPushed - nTicks / 120);
    QTest::setBenchmarkResult(qreal(nWorstNs) / 1e6, QTest::WalltimeMilliseconds);
}

QTEST_MAIN(BenchNotifyFlood)
#include "bench_notifyflood.moc"
