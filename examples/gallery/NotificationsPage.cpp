/*
 * Sends messages to the shared popup, either typed into the line edit or taken from a row of
 * sample buttons. Both ways end in push(), and the popup does the queueing.
 */
#include "NotificationsPage.h"

#include <notify/QNotifyDlg.h>
#include <skin/VtNoImpPushButton.h>

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

NotificationsPage::NotificationsPage(KWC::QNotifyDlg* notifier, QWidget* parent)
    : QWidget(parent)
    , m_notifier(notifier)
    , m_message(new QLineEdit(this))
{
    m_message->setPlaceholderText(tr("Type a message"));
    auto* pushTyped = new KWC::VtNoImpPushButton(tr("Notify"), this);
    connect(pushTyped, &QPushButton::clicked, this, [this] { push(m_message->text()); });
    // Enter clicks the button, so both inputs take the same path.
    connect(m_message, &QLineEdit::returnPressed, pushTyped, &QPushButton::click);

    auto* layout = new QGridLayout(this);
    auto* help = new QLabel(tr("Each message rises at the bottom right of the desktop, stays a "
                               "moment and falls; messages pushed meanwhile wait their turn, and a "
                               "message already waiting is not queued twice."),
                            this);
    help->setWordWrap(true);
    layout->addWidget(help, 0, 0, 1, 2);
    layout->addWidget(m_message, 1, 0);
    layout->addWidget(pushTyped, 1, 1);

    const QStringList samples = {
        tr("Channel 03 lost its video signal"),
        tr("Motion detected on channel 01"),
        tr("Disk 2 is 95% full"),
    };
    int row = 2;
    for (const QString& sample : samples) {
        auto* button = new KWC::VtNoImpPushButton(sample, this);
        // The sample is captured by value, because the list it comes from is gone when the
        // constructor returns.
        connect(button, &QPushButton::clicked, this, [this, sample] { push(sample); });
        layout->addWidget(button, row++, 0, 1, 2, Qt::AlignLeft);
    }
    layout->setColumnStretch(0, 1);
    // After three samples in rows 2 to 4, row is 5: an empty row that takes the spare height.
    layout->setRowStretch(row, 1);
}

void NotificationsPage::push(const QString& message)
{
    // Pressing Notify or Enter with an empty field shows nothing.
    if (message.isEmpty())
        return;
    m_notifier->showMessage(message);
}
