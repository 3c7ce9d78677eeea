#include "notify/QNotifyDlg.h"

#include "ui_QNotifyDlg.h"

#include <QAccessible>
#include <QApplication>
#include <QMetaObject>
#include <QRect>
#include <QScreen>
#include <QThread>
#include <QTimer>

namespace KWC {

namespace {

const int kTickMs = 40;
const int kStepPx = 5;
const int kHoldTicks = 50;

} // namespace

QNotifyDlg::QNotifyDlg(QWidget* parent)
    : QWidget(parent)
    , m_pUi(nullptr)
    , m_nHoldTicks(0)
    , m_nOffset(0)
    , m_nPosX(0)
    , m_nPosY(0)
    , m_nTimerId(0)
    , m_bTextPending(true)
    , m_bRising(true)
    , m_pTimer(nullptr)
{
    m_pUi = new Ui::QNotifyDlg;
    m_pUi->setupUi(this);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, SIGNAL(timeout()), this, SLOT(OnTimeout()));

    DialogInit();
}

QNotifyDlg::~QNotifyDlg()
{
    delete m_pUi;
    m_pUi = nullptr;
}

void QNotifyDlg::PushMsg(QString msg)
{
    // An empty text would leave the popup looking idle while it is on show.
    if (msg.isEmpty())
        return;

    // Everything that allocates or hashes is done before the lock is taken,
    // so that the lock only ever guards a few pointer moves.
    QueuedTexts::Node node = QueuedTexts::makeNode(msg);
    std::list<QString> lstNew(1, msg);
    m_mutex.Lock();
    // The set holds the message on show as well as the waiting ones.
    if (!m_setQueued.insert(node)) {
        m_mutex.Unlock();
        return;
    }
    m_lstMsg.splice(m_lstMsg.end(), lstNew);
    if (m_strCurMsg.isEmpty()) {
        m_strCurMsg = msg;
        // Qt starts timers only on their own thread; from elsewhere the start
        // is queued to it and runs before any tick could need it.
        if (QThread::currentThread() == thread())
            StartTicks();
        else
            QMetaObject::invokeMethod(this, [this] { StartTicks(); }, Qt::QueuedConnection);
    }
    m_mutex.Unlock();
}

void QNotifyDlg::DialogInit()
{
    // The full desktop, task bars included, so that the slide starts at the
    // very bottom edge.
    QRect rcDesktop;
    for (const QScreen* pScreen : QGuiApplication::screens())
        rcDesktop |= pScreen->geometry();
    m_nPosX = rcDesktop.width() - width();
    m_nPosY = rcDesktop.height();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    move(m_nPosX, m_nPosY);
    hide();
}

void QNotifyDlg::OnTimeout()
{
    m_mutex.Lock();
    const QString strCurMsg = m_strCurMsg;
    m_mutex.Unlock();
    // The slot is reachable through the meta-object while idle too; a tick
    // then must not use up the rise, or the label would miss the next text.
    if (strCurMsg.isEmpty())
        return;

    if (m_bRising) {
        m_nOffset += kStepPx;
        move(m_nPosX, m_nPosY - m_nOffset);
        if (m_nOffset >= height()) {
            m_nHoldTicks = kHoldTicks;
            m_bRising = false;
        }
        if (m_bTextPending) {
            m_pUi->label->setText(strCurMsg);
            Announce();
        }
        m_bTextPending = false;
    } else if (m_nHoldTicks > 0) {
        --m_nHoldTicks;
    } else {
        m_nOffset -= kStepPx;
        move(m_nPosX, m_nPosY - m_nOffset);
        if (m_nOffset == 0) {
            m_bRising = true;
            m_bTextPending = true;
            // The shown message's nodes are moved out under the lock and
            // freed after it, with the key made before it.
            const QueuedTexts::Node nodeShown = QueuedTexts::makeNode(strCurMsg);
            std::list<QString> lstShown;
            QueuedTexts::Node nodeRemoved;
            m_mutex.Lock();
            lstShown.splice(lstShown.end(), m_lstMsg, m_lstMsg.begin());
            nodeRemoved = m_setQueued.extract(nodeShown);
            if (m_lstMsg.empty()) {
                // Cleared under the lock: a push from another thread must
                // either see the popup busy and be shown next, or take it over.
                m_strCurMsg.clear();
                m_mutex.Unlock();
                if (m_pTimer) {
                    m_pTimer->stop();
                    m_nTimerId = 0;
                }
                hide();
            } else {
                m_strCurMsg = m_lstMsg.front();
                m_mutex.Unlock();
            }
        }
    }
}

QNotifyDlg::QueuedTexts::Node QNotifyDlg::QueuedTexts::makeNode(const QString& text)
{
    Shard shard;
    shard.insert({text, size_t(qHash(text))});
    return shard.extract(shard.begin());
}

bool QNotifyDlg::QueuedTexts::insert(Node& node)
{
    Shard::insert_return_type result = shard(node.value().nHash).insert(std::move(node));
    if (!result.inserted)
        node = std::move(result.node);
    return result.inserted;
}

QNotifyDlg::QueuedTexts::Node QNotifyDlg::QueuedTexts::extract(const Node& key)
{
    return shard(key.value().nHash).extract(key.value());
}

QNotifyDlg::QueuedTexts::Shard& QNotifyDlg::QueuedTexts::shard(size_t nHash)
{
    return m_arrShards[nHash % kShards];
}

void QNotifyDlg::StartTicks()
{
    if (m_pTimer && m_nTimerId == 0) {
        m_pTimer->start(kTickMs);
        m_nTimerId = m_pTimer->timerId();
    }
}

void QNotifyDlg::Announce()
{
    // The label's accessible name is the message, so a screen reader reads
    // the text that has just risen.
    QAccessibleEvent event(m_pUi->label, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

} // namespace KWC
