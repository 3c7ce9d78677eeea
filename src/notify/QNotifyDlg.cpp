#include "notify/QNotifyDlg.h"

#include "ui_QNotifyDlg.h"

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

    m_mutex.Lock();
    for (const QString& strQueued : m_lstMsg) {
        if (strQueued == msg) {
            m_mutex.Unlock();
            return;
        }
    }
    m_lstMsg.push_back(msg);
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
    if (m_bRising) {
        m_nOffset += kStepPx;
        move(m_nPosX, m_nPosY - m_nOffset);
        if (m_nOffset >= height()) {
            m_nHoldTicks = kHoldTicks;
            m_bRising = false;
        }
        if (m_bTextPending)
            m_pUi->label->setText(m_strCurMsg);
        m_bTextPending = false;
    } else if (m_nHoldTicks > 0) {
        --m_nHoldTicks;
    } else {
        m_nOffset -= kStepPx;
        move(m_nPosX, m_nPosY - m_nOffset);
        if (m_nOffset == 0) {
            m_bRising = true;
            m_bTextPending = true;
            m_mutex.Lock();
            // The slot is reachable through the meta-object while idle too.
            if (!m_lstMsg.empty())
                m_lstMsg.pop_front();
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

void QNotifyDlg::StartTicks()
{
    if (m_pTimer && m_nTimerId == 0) {
        m_pTimer->start(kTickMs);
        m_nTimerId = m_pTimer->timerId();
    }
}

} // namespace KWC
