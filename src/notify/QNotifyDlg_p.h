// The internals of KWC::QNotifyDlg: the queue, its duplicate check and the
// tick bookkeeping. Internal; not installed.
#pragma once

#include "notify/QNotifyDlg.h"

#include <platform/VMutex.h>

#include <QFont>
#include <QPointer>
#include <QSize>
#include <QString>

#include <array>
#include <atomic>
#include <cstddef>
#include <list>
#include <unordered_set>

class QTimer;

namespace Ui {
class QNotifyDlg;
}

namespace KWC {

// The texts of the queue, for the duplicate check. A text's hash is worked
// out before the lock is taken, and the texts are spread over many small
// tables, so that a table that grows rehashes only a small share of a long
// queue while the lock is held.
class QueuedTexts
{
    struct Entry
    {
        QString strText;
        size_t nHash;
        bool operator==(const Entry& other) const { return nHash == other.nHash && strText == other.strText; }
    };
    struct EntryHash
    {
        size_t operator()(const Entry& entry) const { return entry.nHash; }
    };
    using Shard = std::unordered_set<Entry, EntryHash>;

public:
    // A text, hashed and allocated apart from the set; also what a text is
    // looked up with.
    using Node = Shard::node_type;
    static Node makeNode(const QString& text);

    // Takes the node in; when its text is there already, false, and the
    // node stays the caller's.
    bool insert(Node& node);
    // The node of the text with this hash, empty when it is not there.
    Node extract(const QString& text, size_t nHash);

private:
    static constexpr size_t kShards = 256;

    Shard& shard(size_t nHash);

    std::array<Shard, kShards> m_arrShards;
};

// A queued message: its text, the text's hash (for taking it out of the
// duplicate check under the lock without hashing), its hold and how many
// older messages the bound dropped just before it.
struct QueuedMessage
{
    QString strText;
    size_t nHash = 0;
    int nHoldTicks = 0;
    int nDroppedBefore = 0;
};

// As much of a text as a label of this size and font shows: wrapped at word
// boundaries (or anywhere in a word too long for a line), one line per row
// that fits, the last one elided when the text goes on; reserveLines rows
// are kept free below. Only a bounded head of the text is ever laid out.
QString fitTextToArea(const QString& text, const QFont& font, const QSize& area, int reserveLines = 0);

class QNotifyDlgPrivate
{
public:
    explicit QNotifyDlgPrivate(QNotifyDlg* q);

    static QNotifyDlgPrivate* get(QNotifyDlg* dlg) { return dlg->d.get(); }

    // Queues a text with its hold; returns false for an empty or duplicate one.
    bool enqueue(const QString& text, int nHoldTicks);
    void StartTicks();
    // The popup's resting place for the anchor (or desktop) and corner: x,
    // the y of its top edge when fully down, and which way it rises.
    void placeAtAnchor();
    // Puts the message's text, names and description on the label.
    void showText(const QString& strMsg, int nDropped);
    void fitLabelText();
    // Names of the popup and label while no message is on show.
    void clearNames();
    void moveToOffset();

    static int ticksOf(int ms);

    QNotifyDlg* const q;

    /// The form: the message label.
    Ui::QNotifyDlg* m_pUi = nullptr;
    /// Ticks left to hold the risen popup.
    int m_nHoldTicks = 0;
    /// How far the popup has risen, in pixels.
    int m_nOffset = 0;
    /// Left edge of the popup, screen pixels.
    int m_nPosX = 0;
    /// Top edge of the popup when fully down, screen pixels.
    int m_nPosY = 0;
    /// Id of the running tick timer, 0 while stopped.
    int m_nTimerId = 0;
    /// The label takes the current message at the next rising tick.
    bool m_bTextPending = true;
    /// The popup is rising (else holding or falling).
    bool m_bRising = true;
    /// The 40 ms tick.
    QTimer* m_pTimer = nullptr;
    /// The message on show; empty while idle.
    QString m_strCurMsg;
    /// The message on show and those waiting, in order.
    std::list<QueuedMessage> m_lstMsg;
    /// Guards m_lstMsg, m_strCurMsg and m_nMaxQueued.
    vtl::VMutex m_mutex;
    QueuedTexts m_setQueued;

    int m_nMaxQueued = 0;
    std::atomic<int> m_nHoldMs{2000};
    /// The hold of the message on show, taken when it rises.
    int m_nCurHoldTicks = 0;
    QPointer<QWidget> m_pAnchor;
    Qt::Corner m_eCorner = Qt::BottomRightCorner;
    /// The popup comes down from a top edge instead of rising.
    bool m_bFromTop = false;
    /// What the label shows, unfitted: the message and its count line.
    QString m_strShownMsg;
    int m_nShownDropped = 0;
};

} // namespace KWC
