// KWC::QNotifyDlg: a frameless popup that shows short messages one at a time
// at the bottom right of the desktop. Each message rises out of the bottom
// edge on a 40 ms tick, holds for two seconds and falls back, then the next
// queued one follows. The host creates the popup, hands it texts with
// PushMsg (from any thread) and shows it itself with show(), again after
// each time the popup has hidden on an empty queue. A text already queued
// or on show is not queued again. As each message rises, the popup raises
// an accessibility alert on the label that shows it.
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
    explicit QNotifyDlg(QWidget* parent = nullptr);
    virtual ~QNotifyDlg();

    void PushMsg(QString msg);

protected:
    void DialogInit();

protected slots:
    void OnTimeout();

protected:
    Ui::QNotifyDlg* m_pUi;
    int m_nHoldTicks;
    int m_nOffset;
    int m_nPosX;
    int m_nPosY;
    int m_nTimerId;
    bool m_bTextPending;
    bool m_bRising;
    QTimer* m_pTimer;
    QString m_strCurMsg;
    std::list<QString> m_lstMsg;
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
