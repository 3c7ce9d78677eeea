/*
 * Checks that VMutex keeps threads out of each other's way and can be locked again after it is
 * released.
 */
#include <KwcTest.h>

#include <platform/VMutex.h>

#include <thread>
#include <vector>

class tst_VMutex : public QObject
{
    Q_OBJECT

private slots:
    void shouldSerialiseIncrementsFromSeveralThreads();
    void shouldBeTakenAgainAfterUnlock();
};

void tst_VMutex::shouldSerialiseIncrementsFromSeveralThreads()
{
    vtl::VMutex mutex;
    long counter = 0;
    const int threads = 4;
    const int rounds = 20000;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; i < rounds; ++i) {
                mutex.Lock();
                // A read, a pause and a write: lost updates show without the lock.
                const long seen = counter;
                // Yielding between read and write widens the gap in which another thread could
                // store a value that this one then overwrites.
                std::this_thread::yield();
                counter = seen + 1;
                mutex.Unlock();
            }
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    // 4 threads times 20000 rounds gives 80000; any lost update leaves less.
    QCOMPARE(counter, long(threads) * rounds);
}

void tst_VMutex::shouldBeTakenAgainAfterUnlock()
{
    vtl::VMutex mutex;
    mutex.Lock();
    bool otherGotIt = false;
    std::thread other([&] {
        mutex.Lock();
        otherGotIt = true;
        mutex.Unlock();
    });
    // Must come before join(): the other thread may be waiting in Lock(), and joining it first
    // would never return.
    mutex.Unlock();
    other.join();
    QVERIFY(otherGotIt);
    mutex.Lock();
    mutex.Unlock();
}

KWC_TEST_MAIN(tst_VMutex)
#include "tst_vmutex.moc"
