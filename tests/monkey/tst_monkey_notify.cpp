// Random input and host calls on the notification popup, with ticks of its
// own timer and pushes from a second thread. Besides surviving, the queue
// must never hold a message twice, and while it holds any the tick timer
// must run, or they would never be shown.
#include "MonkeyDriver.h"

#include <KwcTest.h>

#include <notify/QNotifyDlg.h>
#include <notify/QNotifyDlg_p.h>

#include <QSet>
#include <QThread>
#include <QTimer>
#include <QTimerEvent>

using KwcMonkey::Driver;
using KwcMonkey::Run;

namespace {

// A host's subclass may look at the queue.
class ProbeNotifyDlg : public KWC::QNotifyDlg
{
public:
    using KWC::QNotifyDlg::QNotifyDlg;

    QStringList queue()
    {
        KWC::QNotifyDlgPrivate* pPrivate = KWC::QNotifyDlgPrivate::get(this);
        pPrivate->m_mutex.Lock();
        QStringList lstQueue;
        for (const KWC::QueuedMessage& message : pPrivate->m_lstMsg)
            lstQueue << message.strText;
        pPrivate->m_mutex.Unlock();
        return lstQueue;
    }
};

} // namespace

class tst_MonkeyNotify : public QObject
{
    Q_OBJECT

private slots:
    void shouldNeverQueueAMessageTwiceUnderRandomInput();
};

void tst_MonkeyNotify::shouldNeverQueueAMessageTwiceUnderRandomInput()
{
    Driver driver(0x4b570301);
    ProbeNotifyDlg popup(nullptr);
    auto* pTimer = popup.findChild<QTimer*>();
    QVERIFY(pTimer);

    // A few texts come back again and again, so that duplicates are pushed
    // while the same text waits or is on show.
    const QStringList lstFrequent = {QStringLiteral("Camera 1 lost"), QStringLiteral("Camera 2 lost"),
                                     QStringLiteral("Disk full"), QStringLiteral("Recording started"),
                                     QString(), QStringLiteral(" ")};
    auto message = [&]() -> QString {
        return driver.oneIn(3) ? driver.text() : lstFrequent.at(driver.between(0, lstFrequent.size() - 1));
    };
    int nTicks = 0;
    int nThreads = 0;

    Run run{driver, &popup, {}, {}};
    auto& calls = run.calls;
    calls.push_back([&] { popup.PushMsg(message()); });
    calls.push_back([&] { popup.show(); });
    // One tick of the popup's own timer, delivered as the event loop would.
    auto tick = [&] {
        for (int i = driver.between(1, 40); i > 0 && pTimer->isActive(); --i) {
            QTimerEvent event(pTimer->timerId());
            QApplication::sendEvent(pTimer, &event);
            ++nTicks;
        }
    };
    calls.push_back(tick);
    calls.push_back(tick);
    calls.push_back(tick);
    calls.push_back([&] {
        // Now and then a burst of pushes from a worker thread; its start of
        // the timer arrives through the event loop.
        if (!driver.oneIn(40))
            return;
        QStringList lstBurst;
        for (int i = 0; i < 20; ++i)
            lstBurst << message();
        QThread* pWorker = QThread::create([&popup, lstBurst] {
            for (const QString& strMsg : lstBurst)
                popup.PushMsg(strMsg);
        });
        pWorker->start();
        pWorker->wait();
        delete pWorker;
        QCoreApplication::processEvents();
        ++nThreads;
    });

    run.invariant = [&]() -> QString {
        const QStringList lstQueue = popup.queue();
        if (QSet<QString>(lstQueue.begin(), lstQueue.end()).size() != lstQueue.size())
            return QStringLiteral("the queue holds a message twice: \"%1\"").arg(lstQueue.join("\", \"").left(200));
        if (!lstQueue.isEmpty() && !pTimer->isActive())
            return QStringLiteral("%1 messages wait, but the tick timer is stopped").arg(lstQueue.size());
        return QString();
    };

    const QString strFault = run.exec();
    QVERIFY2(strFault.isEmpty(), qPrintable(strFault));
    QVERIFY2(nTicks > 10000, qPrintable(QStringLiteral("only %1 ticks").arg(nTicks)));
    QVERIFY(nThreads > 0);
}

KWC_TEST_MAIN(tst_MonkeyNotify)
#include "tst_monkey_notify.moc"
