// The timeline from the keyboard: focus by Tab or click, the style's focus
// frame while focused from the keyboard, moves of the play time and zoom keys,
// and the value screen readers are told of. A key move is a seek, as a
// double-click is; a zoom key is one wheel notch at the thumb.
#include <timeline/QPlayProgressDrawer.h>

#include "QPlayProgressDrawer_p.h"

#include <timeline/QPlayProgressBar.h>

#include "QPlayProgressDrawerAccessible_p.h"
#include "TimelineKeys_p.h"
#include "TimelineMath_p.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include <algorithm>

namespace KWC {

namespace {

constexpr int kHourSeconds = 3600;

// Keys other than these, with Ctrl, Alt or Meta, are left to the host's
// shortcuts. The keypad counts as the main keys.
bool isPlainKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers nOthers =
        event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    return nOthers == Qt::NoModifier;
}

bool isFocusFromKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason
        || reason == Qt::ShortcutFocusReason;
}

// Focus that leaves and comes back with the window, a popup or the menu bar
// is still the focus it was.
bool keepsFocusKind(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason
        || reason == Qt::MenuBarFocusReason;
}

} // namespace

void QPlayProgressDrawer::keyPressEvent(QKeyEvent* event)
{
    if (d->m_pOwner && isPlainKey(event) && (d->MoveByKey(event) || d->ZoomByKey(event)))
        return;
    // A dialog rejects itself on Escape and clicks its default button on
    // Enter. Embedded in a host window the timeline is no dialog: the host
    // gets these keys. Shown as a window of its own it is one, and closes.
    const int nKey = event->key();
    const bool bDialogKey = event->matches(QKeySequence::Cancel) || nKey == Qt::Key_Return
                            || nKey == Qt::Key_Enter;
    if (bDialogKey && !isWindow()) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

void QPlayProgressDrawer::focusInEvent(QFocusEvent* event)
{
    // A dialog that is shown announces focus with the Tab reason before any
    // is given; only focus really had tells how it came.
    if (hasFocus() && !keepsFocusKind(event->reason()))
        d->m_bKeyboardFocus = isFocusFromKeyboard(event->reason());
    // The base repaints the widget, frame or no frame.
    QDialog::focusInEvent(event);
}

// A push button in a dialog is auto-default: it takes Enter whenever it has
// focus and becomes the dialog's default button. The timeline's own buttons
// are markers and captions, not a dialog's answers; a child is polished
// before it is first shown, which is when they are set. A button the host
// adds itself keeps what Qt gives it.
void QPlayProgressDrawerPrivate::SetUpKeyboard()
{
    q->setFocusPolicy(Qt::StrongFocus);
    m_strNotifiedDescription = DescriptionText();
    QAccessible::installFactory(QPlayProgressDrawerAccessible::create);
}

QPushButton* QPlayProgressDrawerPrivate::MakeOwnButton()
{
    return AdoptOwnButton(new QPushButton(q));
}

QPushButton* QPlayProgressDrawerPrivate::AdoptOwnButton(QPushButton* pButton)
{
    // A dialog makes its push buttons auto-default, and shows the first
    // of them as its default button.
    pButton->setAutoDefault(false);
    return pButton;
}

bool QPlayProgressDrawerPrivate::MoveByKey(QKeyEvent* event)
{
    const int nStep = event->modifiers() & Qt::ShiftModifier
                          ? TimelineKeys::tenthStep(m_nTimeStart, m_nTimeStop)
                          : GetKeyStep();
    qint64 nDelta = 0;
    bool bToStart = false;
    bool bToEnd = false;
    switch (event->key()) {
    case Qt::Key_Left:
        nDelta = -nStep;
        break;
    case Qt::Key_Right:
        nDelta = nStep;
        break;
    // As on a slider, Page Up goes up the scale: later.
    case Qt::Key_PageUp:
        nDelta = kHourSeconds;
        break;
    case Qt::Key_PageDown:
        nDelta = -kHourSeconds;
        break;
    case Qt::Key_Home:
        bToStart = true;
        break;
    case Qt::Key_End:
        bToEnd = true;
        break;
    default:
        return false;
    }
    // Without a play time there is nothing to move, and nothing to seek to.
    if (m_nCurPlayTime == TimelineMath::kNoTime)
        return true;
    unsigned int nTime = 0;
    if (bToStart)
        nTime = TimelineKeys::clampedDisplayTime(m_nTimeStart, m_nTimeOffset, m_nTimeStart, m_nTimeStop);
    else if (bToEnd)
        nTime = TimelineKeys::clampedDisplayTime(m_nTimeStop, m_nTimeOffset, m_nTimeStart, m_nTimeStop);
    else
        nTime = TimelineKeys::movedDisplayTime(m_nCurPlayTime, nDelta, m_nTimeOffset, m_nTimeStart, m_nTimeStop);
    SeekByKey(nTime);
    return true;
}

bool QPlayProgressDrawerPrivate::ZoomByKey(QKeyEvent* event)
{
    int nSteps = 0;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        nSteps = 1;
        break;
    case Qt::Key_Minus:
        nSteps = -1;
        break;
    default:
        return false;
    }
    int nPixMapWidth = 0;
    int nPixMapHeight = 0;
    m_pOwner->GetPixMapRect(nPixMapWidth, nPixMapHeight);
    const QRect rcArea = GetProgressAreaRect();
    const int nMiddle = TimelineMath::clampToInt(qint64(m_pOwner->GetProgressBarLeft()) + nPixMapWidth / 2);
    // The thumb's column, while the thumb stands where a wheel would zoom;
    // otherwise the middle, so that the keys always zoom the view.
    QPoint pt(nMiddle, rcArea.top());
    if (m_nCurPlayTime != TimelineMath::kNoTime) {
        QPoint ptThumb(nMiddle, rcArea.top());
        q->GetTagPos(int(m_nCurPlayTime), ptThumb);
        if (HitTest(ptThumb))
            pt = ptThumb;
    }
    ZoomStep(nSteps, pt.x());
    return true;
}

int QPlayProgressDrawerPrivate::GetKeyStep()
{
    int nPixMapWidth = 0;
    int nPixMapHeight = 0;
    if (m_pOwner)
        m_pOwner->GetPixMapRect(nPixMapWidth, nPixMapHeight);
    return TimelineKeys::columnStep(m_nTimeStart, m_nTimeStop, nPixMapWidth);
}

void QPlayProgressDrawerPrivate::SeekByKey(unsigned int nTime, SeekReason eReason)
{
    m_nCurPlayTime = nTime;
    q->DrawThumb();
    m_bPlayVideo = true;
    NotifyPlayTimeChange();
    NotifySeek(eReason);
    // The signal a host already answers with a seek; every press sends it,
    // even one held at the window's edge.
    emit q->doubleclickedSignal(q);
}

void QPlayProgressDrawerPrivate::NotifySeek(SeekReason eReason)
{
    if (m_fnSeekObserver)
        m_fnSeekObserver(m_nCurPlayTime, eReason);
}

void QPlayProgressDrawerPrivate::NotifyPlayTimeChange()
{
    if (m_nNotifiedPlayTime == m_nCurPlayTime)
        return;
    m_nNotifiedPlayTime = m_nCurPlayTime;
    QAccessibleValueChangeEvent event(q, QPlayProgressDrawerAccessible::valueOf(m_nCurPlayTime));
    QAccessible::updateAccessibility(&event);
    NotifyDescriptionChange();
}

// The bridge turns "no value" into 0, which would read as midnight: the
// description says there is no play time instead.
QString QPlayProgressDrawerPrivate::DescriptionText() const
{
    if (m_nCurPlayTime == TimelineMath::kNoTime)
        return QPlayProgressDrawer::tr("No play time");
    const qint64 nStart = qint64(m_nTimeStart) + m_nTimeOffset;
    const qint64 nStop = qint64(m_nTimeStop) + m_nTimeOffset;
    // A window that ends on the next midnight ends at 24:00:00, not at 0.
    const QString strStop = nStop > nStart && TimelineMath::reduceToDay(nStop) == 0 ? QStringLiteral("24:00:00")
                                                                                      : TimelineMath::clockText(nStop);
    return QPlayProgressDrawer::tr("Showing %1 to %2").arg(TimelineMath::clockText(nStart), strStop);
}

void QPlayProgressDrawerPrivate::NotifyDescriptionChange()
{
    QString strDescription = DescriptionText();
    if (strDescription == m_strNotifiedDescription)
        return;
    m_strNotifiedDescription = std::move(strDescription);
    QAccessibleEvent event(q, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

// The progress area in widget coordinates: the picture less its title band.
QRect QPlayProgressDrawerPrivate::GetProgressAreaRect()
{
    if (!m_pOwner)
        return QRect();
    int nPixMapWidth = 0;
    int nPixMapHeight = 0;
    m_pOwner->GetPixMapRect(nPixMapWidth, nPixMapHeight);
    const qint64 nTitleHeight = m_pOwner->GetTitleHeight();
    const bool bTopBand = m_pOwner->GetTitlePos() == TITLE_TOP;
    const int nTop = TimelineMath::toCoord(bTopBand ? nTitleHeight : 0);
    const int nHeight = TimelineMath::toCoord(qint64(nPixMapHeight) - nTitleHeight);
    return QRect(TimelineMath::toCoord(m_pOwner->GetProgressBarLeft()), nTop,
                 TimelineMath::toCoord(nPixMapWidth), nHeight);
}

// Painted over the picture on the widget only: the picture itself never
// holds the frame.
void QPlayProgressDrawerPrivate::DrawFocusFrame(QPainter& painter)
{
    if (!m_bKeyboardFocus || !q->hasFocus())
        return;
    const QRect rcArea = GetProgressAreaRect();
    if (rcArea.isEmpty())
        return;
    QStyleOptionFocusRect option;
    option.initFrom(q);
    option.rect = rcArea;
    // Styles draw the frame only for focus that came from the keyboard.
    option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_HasFocus;
    option.backgroundColor = m_pOwner->GetProgressBarBackColor();
    q->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, q);
}

} // namespace KWC
