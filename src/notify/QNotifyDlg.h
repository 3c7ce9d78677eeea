/// \class KWC::QNotifyDlg
/// KWC::QNotifyDlg: a frameless popup that shows short messages one at a time,
/// rising out of the bottom right of the desktop (or of a window's corner,
/// see setAnchor). Each message rises on a 40 ms tick, holds (two seconds by
/// default) and falls back, then the next queued one follows. A text already
/// queued or on show is not queued again.
///
/// Two ways to use it: showMessage() queues a text and shows the popup when
/// it is hidden; the compatible PushMsg() only queues, and the host shows the
/// popup itself with show(), again after each time the popup has hidden on
/// an empty queue. Both may be called from any thread.
///
/// A long text shows as much as fits, elided; the whole text stays the
/// label's accessible description. With setMaximumQueued, a burst keeps only
/// the newest messages; the next one shown says how many were dropped
/// ("3 more").
///
/// Look: the popup fills with the palette's tool-tip colours and draws a
/// frame, so that it reads as a notification under light and dark palettes;
/// the message label (object name "label", a QLabel, "QNotifyDlg QLabel#label"
/// in a style sheet) centres its text. Style sheets reach the settings as
/// qproperty-holdTime and qproperty-maximumQueued. For assistive technology
/// the popup and its label are named after the message on show
/// ("Notification" while there is none), so each new message changes their
/// names; the window title stays the form's "QNotifyDlg".
#pragma once

#include "kwc_export.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace KWC {

class QNotifyDlgPrivate;

class KWC_EXPORT QNotifyDlg : public QWidget
{
    Q_OBJECT
    /// How long a message queued with PushMsg holds, fully risen, in
    /// milliseconds (rounded up to the 40 ms tick); 2000 by default.
    Q_PROPERTY(int holdTime READ holdTime WRITE setHoldTime)
    /// The most messages that wait behind the one on show; 0, the default,
    /// for no bound.
    Q_PROPERTY(int maximumQueued READ maximumQueued WRITE setMaximumQueued)

public:
    /// Creates the popup hidden, out of sight below the desktop's bottom right.
    explicit QNotifyDlg(QWidget* parent = nullptr);
    /// Stops the slide and drops the queued messages.
    ~QNotifyDlg() override;

    /// Queues @p msg for showing; safe from any thread. A text already queued or on
    /// show, or an empty one, is dropped. The host shows the popup itself.
    void PushMsg(QString msg);

    /// The hold of messages queued with PushMsg, in milliseconds.
    int holdTime() const;
    /// The most messages waiting behind the one on show; 0 for no bound.
    int maximumQueued() const;
    /// The window the popup rises from; null for the desktop.
    QWidget* anchor() const;
    /// The corner of the anchor (or the desktop) the popup rises from.
    Qt::Corner anchorCorner() const;

public slots:
    /// Queues @p text as PushMsg does, to hold @p holdMs milliseconds, and
    /// shows the popup when it is hidden; safe from any thread.
    void showMessage(const QString& text, int holdMs = 2000);
    /// Sets the hold of messages queued from now on with PushMsg; a negative
    /// time is 0 (the message falls as soon as it has risen).
    void setHoldTime(int ms);
    /// Bounds the waiting messages; when a push passes the bound, the oldest
    /// waiting ones are dropped first (the one on show stays). 0 or less: no bound.
    void setMaximumQueued(int count);
    /// Makes messages rise from @p corner of @p window (top corners: they
    /// come down from its top edge) instead of the desktop's bottom right.
    /// A null window, or one deleted later, means the desktop again, at that
    /// corner. Takes effect with the next message that rises.
    void setAnchor(QWidget* window, Qt::Corner corner = Qt::BottomRightCorner);

protected:
    /// Places the popup at the desktop's bottom right, out of sight, and hides it;
    /// the constructor calls it.
    void DialogInit();
    /// Draws the frame over the filled background.
    void paintEvent(QPaintEvent* event) override;
    /// Fits the message to the label again when the label's font or size changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    /// One 40 ms tick of the slide: rise 5 pixels, hold or fall 5 pixels; at
    /// the bottom the next message follows or the popup hides.
    void OnTimeout();

private:
    friend class QNotifyDlgPrivate;
    std::unique_ptr<QNotifyDlgPrivate> const d;
};

} // namespace KWC
