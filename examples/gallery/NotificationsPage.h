// The notification popup on its own: messages typed or picked here queue up
// and rise one after the other at the bottom right of the desktop.
#pragma once

#include <QWidget>

class QLineEdit;

namespace KWC {
class QNotifyDlg;
}

class NotificationsPage : public QWidget
{
    Q_OBJECT
public:
    // The popup is shared with other pages and outlives this one.
    explicit NotificationsPage(KWC::QNotifyDlg* notifier, QWidget* parent = nullptr);

    void push(const QString& message);

private:
    KWC::QNotifyDlg* m_notifier;
    QLineEdit* m_message;
};
