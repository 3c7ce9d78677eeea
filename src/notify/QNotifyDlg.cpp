#include "notify/QNotifyDlg.h"

#include "notify/QNotifyDlg_p.h"
#include "ui_QNotifyDlg.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMetaObject>
#include <QPainter>
#include <QRect>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextLayout>
#include <QThread>
#include <QTimer>

#include <iterator>
#include <vector>

namespace KWC {

namespace {

const int kTickMs = 40;
const int kStepPx = 5;
// A 291 x 141 label shows a few hundred characters; the head laid out is
// far more than any label shows, and bounds the cost of a huge text.
const int kMaxLaidOutChars = 4096;

QString notificationName()
{
    return QCoreApplication::translate("QNotifyDlg", "Notification");
}

QString droppedLine(int nDropped)
{
    return QCoreApplication::translate("QNotifyDlg", "%n more", nullptr, nDropped);
}

// Qt sends a name event for every set, equal or not.
void setNameIfChanged(QWidget* widget, const QString& strName)
{
    if (widget->accessibleName() != strName)
        widget->setAccessibleName(strName);
}

QString withoutTrailingBreaks(QString strLine)
{
    while (!strLine.isEmpty() && (strLine.at(strLine.size() - 1).isSpace() || strLine.at(strLine.size() - 1) == QChar::LineSeparator))
        strLine.chop(1);
    return strLine;
}

} // namespace

QString fitTextToArea(const QString& text, const QFont& font, const QSize& area, int reserveLines)
{
    QString strHead = text.left(kMaxLaidOutChars);
    if (strHead.size() < text.size() && strHead.at(strHead.size() - 1).isHighSurrogate())
        strHead.chop(1);
    const bool bCut = strHead.size() < text.size();
    strHead.replace(QLatin1Char('\n'), QChar::LineSeparator);

    const QFontMetrics fm(font);
    const int nWidth = qMax(1, area.width());
    const int nRows = qMax(1, area.height() / qMax(1, fm.lineSpacing()) - reserveLines);

    QTextLayout layout(strHead, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lstLines;
    int nLastStart = 0;
    bool bMore = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(nWidth);
        if (lstLines.size() == nRows) {
            bMore = true;
            break;
        }
        nLastStart = line.textStart();
        lstLines << strHead.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();

    if (!bMore && !bCut && lstLines.size() <= 1)
        return text;
    if (bMore || bCut) {
        // The last row says that the text goes on.
        QString strRest = strHead.mid(nLastStart);
        strRest.replace(QChar::LineSeparator, QLatin1Char(' '));
        QString strLast = fm.elidedText(strRest, Qt::ElideRight, nWidth);
        if (strLast == strRest)
            strLast = fm.elidedText(withoutTrailingBreaks(strRest) + QChar(0x2026), Qt::ElideLeft, nWidth);
        lstLines.last() = strLast;
    }
    for (QString& strLine : lstLines)
        strLine = withoutTrailingBreaks(strLine);
    return lstLines.join(QLatin1Char('\n'));
}

QueuedTexts::Node QueuedTexts::makeNode(const QString& text)
{
    Shard shard;
    shard.insert({text, size_t(qHash(text))});
    return shard.extract(shard.begin());
}

bool QueuedTexts::insert(Node& node)
{
    Shard::insert_return_type result = shard(node.value().nHash).insert(std::move(node));
    if (!result.inserted)
        node = std::move(result.node);
    return result.inserted;
}

QueuedTexts::Node QueuedTexts::extract(const QString& text, size_t nHash)
{
    return shard(nHash).extract(Entry{text, nHash});
}

QueuedTexts::Shard& QueuedTexts::shard(size_t nHash)
{
    return m_arrShards[nHash % kShards];
}

QNotifyDlgPrivate::QNotifyDlgPrivate(QNotifyDlg* qq)
    : q(qq)
{
}

bool QNotifyDlgPrivate::enqueue(const QString& text, int nHoldTicks)
{
    // An empty text would leave the popup looking idle while it is on show.
    if (text.isEmpty())
        return false;

    // Everything that allocates or hashes is done before the lock is taken,
    // so that the lock only ever guards a few pointer moves.
    QueuedTexts::Node node = QueuedTexts::makeNode(text);
    const size_t nHash = node.value().nHash;
    std::list<QueuedMessage> lstNew(1, QueuedMessage{text, nHash, nHoldTicks});
    std::list<QueuedMessage> lstDropped;
    std::vector<QueuedTexts::Node> vecDropped;
    vecDropped.reserve(2);
    m_mutex.Lock();
    // The set holds the message on show as well as the waiting ones.
    if (!m_setQueued.insert(node)) {
        m_mutex.Unlock();
        return false;
    }
    m_lstMsg.splice(m_lstMsg.end(), lstNew);
    // The front is the message on show; the oldest waiting ones go first.
    while (m_nMaxQueued > 0 && m_lstMsg.size() > size_t(m_nMaxQueued) + 1) {
        auto itor = std::next(m_lstMsg.begin());
        // The message that now follows tells of the dropped ones.
        std::next(itor)->nDroppedBefore += itor->nDroppedBefore + 1;
        vecDropped.push_back(m_setQueued.extract(itor->strText, itor->nHash));
        lstDropped.splice(lstDropped.end(), m_lstMsg, itor);
    }
    if (m_strCurMsg.isEmpty()) {
        m_strCurMsg = text;
        // Qt starts timers only on their own thread; from elsewhere the start
        // is queued to it and runs before any tick could need it.
        if (QThread::currentThread() == q->thread())
            StartTicks();
        else
            QMetaObject::invokeMethod(q, [this] { StartTicks(); }, Qt::QueuedConnection);
    }
    m_mutex.Unlock();
    return true;
}

void QNotifyDlgPrivate::StartTicks()
{
    if (m_pTimer && m_nTimerId == 0) {
        m_pTimer->start(kTickMs);
        m_nTimerId = m_pTimer->timerId();
    }
}

void QNotifyDlgPrivate::placeAtAnchor()
{
    QRect rcArea;
    if (m_pAnchor) {
        rcArea = QRect(m_pAnchor->mapToGlobal(QPoint(0, 0)), m_pAnchor->size());
    } else {
        // The full desktop, task bars included, so that the slide starts at
        // the very bottom edge; measured from the origin as it always was.
        QRect rcDesktop;
        for (const QScreen* pScreen : QGuiApplication::screens())
            rcDesktop |= pScreen->geometry();
        rcArea = QRect(QPoint(0, 0), rcDesktop.size());
    }
    const bool bRight = m_eCorner == Qt::BottomRightCorner || m_eCorner == Qt::TopRightCorner;
    m_bFromTop = m_eCorner == Qt::TopLeftCorner || m_eCorner == Qt::TopRightCorner;
    m_nPosX = bRight ? rcArea.left() + rcArea.width() - q->width() : rcArea.left();
    m_nPosY = m_bFromTop ? rcArea.top() - q->height() : rcArea.top() + rcArea.height();
}

void QNotifyDlgPrivate::showText(const QString& strMsg, int nDropped)
{
    m_strShownMsg = strMsg;
    m_nShownDropped = nDropped;
    fitLabelText();
    // The whole text stays where a host or a screen reader reads it back.
    m_pUi->label->setAccessibleDescription(strMsg);
    const QString strName = fitTextToArea(strMsg, m_pUi->label->font(), m_pUi->label->contentsRect().size(),
                                          nDropped > 0 ? 1 : 0);
    setNameIfChanged(m_pUi->label, strName);
    setNameIfChanged(q, strName);
    // Qt's Linux bridge drops the alert; the name changes above reach it.
    QAccessibleEvent event(m_pUi->label, QAccessible::Alert);
    QAccessible::updateAccessibility(&event);
}

void QNotifyDlgPrivate::fitLabelText()
{
    if (m_strShownMsg.isEmpty()) {
        m_pUi->label->clear();
        return;
    }
    QLabel* pLabel = m_pUi->label;
    QString strText = fitTextToArea(m_strShownMsg, pLabel->font(), pLabel->contentsRect().size(),
                                    m_nShownDropped > 0 ? 1 : 0);
    if (m_nShownDropped > 0)
        strText += QLatin1Char('\n') + droppedLine(m_nShownDropped);
    pLabel->setText(strText);
}

void QNotifyDlgPrivate::clearNames()
{
    setNameIfChanged(m_pUi->label, notificationName());
    setNameIfChanged(q, notificationName());
    if (!m_pUi->label->accessibleDescription().isEmpty())
        m_pUi->label->setAccessibleDescription(QString());
}

void QNotifyDlgPrivate::moveToOffset()
{
    q->move(m_nPosX, m_bFromTop ? m_nPosY + m_nOffset : m_nPosY - m_nOffset);
}

int QNotifyDlgPrivate::ticksOf(int ms)
{
    if (ms <= 0)
        return 0;
    return int((qint64(ms) + kTickMs - 1) / kTickMs);
}

QNotifyDlg::QNotifyDlg(QWidget* parent)
    : QWidget(parent)
    , d(new QNotifyDlgPrivate(this))
{
    d->m_pUi = new Ui::QNotifyDlg;
    d->m_pUi->setupUi(this);
    QLabel* pLabel = d->m_pUi->label;
    // Messages come from devices and peers: shown as they are, never as
    // markup that could load files.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setAlignment(Qt::AlignCenter);
    pLabel->setForegroundRole(QPalette::ToolTipText);
    pLabel->installEventFilter(this);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    setAutoFillBackground(true);
    d->clearNames();

    d->m_pTimer = new QTimer(this);
    connect(d->m_pTimer, SIGNAL(timeout()), this, SLOT(OnTimeout()));

    DialogInit();
}

QNotifyDlg::~QNotifyDlg()
{
    delete d->m_pUi;
    d->m_pUi = nullptr;
}

void QNotifyDlg::PushMsg(QString msg)
{
    d->enqueue(msg, QNotifyDlgPrivate::ticksOf(d->m_nHoldMs.load()));
}

int QNotifyDlg::holdTime() const
{
    return d->m_nHoldMs.load();
}

int QNotifyDlg::maximumQueued() const
{
    d->m_mutex.Lock();
    const int nMax = d->m_nMaxQueued;
    d->m_mutex.Unlock();
    return nMax;
}

QWidget* QNotifyDlg::anchor() const
{
    return d->m_pAnchor.data();
}

Qt::Corner QNotifyDlg::anchorCorner() const
{
    return d->m_eCorner;
}

void QNotifyDlg::showMessage(const QString& text, int holdMs)
{
    d->enqueue(text, QNotifyDlgPrivate::ticksOf(holdMs));
    auto showIfHidden = [this] {
        d->m_mutex.Lock();
        const bool bBusy = !d->m_strCurMsg.isEmpty();
        d->m_mutex.Unlock();
        if (bBusy && isHidden())
            show();
    };
    if (QThread::currentThread() == thread())
        showIfHidden();
    else
        QMetaObject::invokeMethod(this, showIfHidden, Qt::QueuedConnection);
}

void QNotifyDlg::setHoldTime(int ms)
{
    d->m_nHoldMs = qMax(0, ms);
}

void QNotifyDlg::setMaximumQueued(int count)
{
    d->m_mutex.Lock();
    d->m_nMaxQueued = qMax(0, count);
    d->m_mutex.Unlock();
}

void QNotifyDlg::setAnchor(QWidget* window, Qt::Corner corner)
{
    d->m_pAnchor = window;
    d->m_eCorner = corner;
    // An idle popup waits at the new place; one on show keeps its course.
    if (d->m_nOffset == 0) {
        d->placeAtAnchor();
        d->moveToOffset();
    }
}

void QNotifyDlg::DialogInit()
{
    d->placeAtAnchor();
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    d->moveToOffset();
    hide();
}

void QNotifyDlg::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    // Lets a style sheet's background show, as on any plain widget.
    QStyleOption option;
    option.initFrom(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    // Half way between the fill and the text: seen on light and dark fills.
    const QColor clrBase = palette().color(backgroundRole());
    const QColor clrText = palette().color(foregroundRole());
    const QColor clrFrame((clrBase.red() + clrText.red()) / 2, (clrBase.green() + clrText.green()) / 2,
                          (clrBase.blue() + clrText.blue()) / 2);
    painter.setPen(clrFrame);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool QNotifyDlg::eventFilter(QObject* watched, QEvent* event)
{
    if (d->m_pUi && watched == d->m_pUi->label) {
        switch (event->type()) {
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            d->fitLabelText();
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QNotifyDlg::OnTimeout()
{
    d->m_mutex.Lock();
    const QString strCurMsg = d->m_strCurMsg;
    d->m_mutex.Unlock();
    // The slot is reachable through the meta-object while idle too; a tick
    // then must not use up the rise, or the label would miss the next text.
    if (strCurMsg.isEmpty())
        return;

    if (d->m_bRising) {
        int nDropped = 0;
        if (d->m_bTextPending) {
            d->m_mutex.Lock();
            d->m_nCurHoldTicks = d->m_lstMsg.front().nHoldTicks;
            nDropped = d->m_lstMsg.front().nDroppedBefore;
            d->m_mutex.Unlock();
            // Each message starts from where its anchor stands now.
            if (d->m_nOffset == 0)
                d->placeAtAnchor();
        }
        d->m_nOffset += kStepPx;
        d->moveToOffset();
        if (d->m_nOffset >= height()) {
            d->m_nHoldTicks = d->m_nCurHoldTicks;
            d->m_bRising = false;
        }
        if (d->m_bTextPending)
            d->showText(strCurMsg, nDropped);
        d->m_bTextPending = false;
    } else if (d->m_nHoldTicks > 0) {
        --d->m_nHoldTicks;
    } else {
        d->m_nOffset -= kStepPx;
        d->moveToOffset();
        if (d->m_nOffset <= 0) {
            d->m_nOffset = 0;
            d->m_bRising = true;
            d->m_bTextPending = true;
            // The shown message's nodes are moved out under the lock and
            // freed after it.
            std::list<QueuedMessage> lstShown;
            QueuedTexts::Node nodeRemoved;
            d->m_mutex.Lock();
            lstShown.splice(lstShown.end(), d->m_lstMsg, d->m_lstMsg.begin());
            nodeRemoved = d->m_setQueued.extract(lstShown.front().strText, lstShown.front().nHash);
            if (d->m_lstMsg.empty()) {
                // Cleared under the lock: a push from another thread must
                // either see the popup busy and be shown next, or take it over.
                d->m_strCurMsg.clear();
                d->m_mutex.Unlock();
                if (d->m_pTimer) {
                    d->m_pTimer->stop();
                    d->m_nTimerId = 0;
                }
                hide();
            } else {
                d->m_strCurMsg = d->m_lstMsg.front().strText;
                d->m_mutex.Unlock();
            }
            // The next message's names are then a change a screen reader hears.
            d->clearNames();
        }
    }
}

} // namespace KWC
