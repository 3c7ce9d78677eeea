/// \class KWC::QNotifyDlg
/// KWC::QNotifyDlg: a frameless popup that shows short messages one at a time
/// at the bottom right of the desktop. Each message rises out of the bottom
/// edge on a 40 ms tick, holds for two seconds and falls back, then the next
/// queued one follows. The host creates the popup, hands it texts with
/// PushMsg (from any thread) and shows it itself with show(), again after
/// each time the popup has hidden on an empty queue. A text already queued
/// or on show is not queued again. As each message rises, the popup raises
/// an accessibility alert on the label that shows it.
#pragma once

#include "kwc_export.h"

#include <platform/VMutex.h>

#include <QString>
#include <QWidget>

#include <array>
#include <cstddef>
#include <list>
#include <unordered_set>

class QTimer;

namespace Ui {
class QNotifyDlg;
}

namespace KWC {

class KWC_EXPORT QNotifyDlg : public QWidget
{
    Q_OBJECT

public:
    /// Creates the popup hidden, out of sight below the desktop's bottom right.
    explicit QNotifyDlg(QWidget* parent = nullptr);
    /// Stops the slide and drops the queued messages.
    virtual ~QNotifyDlg();

    /// Queues @p msg for showing; safe from any thread. A text already queued or on
    /// show, or an empty one, is dropped. The host shows the popup itself.
    void PushMsg(QString msg);

protected:
    /// Places the popup at the desktop's bottom right, out of sight, and hides it;
    /// the constructor calls it.
    void DialogInit();

protected slots:
    /// One 40 ms tick of the slide: rise 5 pixels, hold (50 ticks) or fall 5
    /// pixels; at the bottom the next message follows or the popup hides.
    void OnTimeout();

protected:
    /// The form: the message label.
    Ui::QNotifyDlg* m_pUi;
    /// Ticks left to hold the risen popup.
    int m_nHoldTicks;
    /// How far the popup has risen, in pixels.
    int m_nOffset;
    /// Left edge of the popup, desktop pixels.
    int m_nPosX;
    /// Top edge of the popup when fully down, desktop pixels.
    int m_nPosY;
    /// Id of the running tick timer, 0 while stopped.
    int m_nTimerId;
    /// The label takes the current message at the next rising tick.
    bool m_bTextPending;
    /// The popup is rising (else holding or falling).
    bool m_bRising;
    /// The 40 ms tick.
    QTimer* m_pTimer;
    /// The message on show; empty while idle.
    QString m_strCurMsg;
    /// The message on show and those waiting, in order.
    std::list<QString> m_lstMsg;
    /// Guards m_lstMsg and m_strCurMsg.
    vtl::VMutex m_mutex;

private:
    // The texts of m_lstMsg, for the duplicate check. A text's hash is
    // worked out before the lock is taken, and the texts are spread over
    // many small tables, so that a table that grows rehashes only a small
    // share of a long queue while the lock is held.
    class QueuedTexts
    {
        struct Entry
        {
            QString strText;
            size_t nHash;
            bool operator==(const Entry& other) const
            {
                return nHash == other.nHash && strText == other.strText;
            }
        };
        struct EntryHash
        {
            size_t operator()(const Entry& entry) const { return entry.nHash; }
        };
        using Shard = std::unordered_set<Entry, EntryHash>;

    public:
        // A text, hashed and allocated apart from the set; also what a text
        // is looked up with.
        using Node = Shard::node_type;
        static Node makeNode(const QString& text);

        // Takes the node in; when its text is there already, false, and the
        // node stays the caller's.
        bool insert(Node& node);
        // The node of the key's text, empty when it is not there.
        Node extract(const Node& key);

    private:
        static constexpr size_t kShards = 256;

        Shard& shard(size_t nHash);

        std::array<Shard, kShards> m_arrShards;
    };

    void StartTicks();
    void Announce();

    QueuedTexts m_setQueued;
};

} // namespace KWC
