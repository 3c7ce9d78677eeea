// KWC::QNotifyDlg: a frameless popup that shows short messages one at a time
// at the bottom right of the desktop. Each message rises out of the bottom
// edge on a 40 ms tick, holds for two seconds and falls back, then the next
// queued one follows. The host creates the popup, hands it texts with
// PushMsg (from any thread) and shows it itself with show(), again after
// each time the popup has hidden on an empty queue.
#pragma once

#include "kwc_export.h"

#include <platform/VMutex.h>

#include <QString>
#include <QWidget>

#include <list>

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
    void StartTicks();
};

} // namespace KWC
