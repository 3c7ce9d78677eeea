// Wheel and mouse input of the timeline: zoom about the cursor, seek by
// double-click and the thumb drag. Input counts only inside the
// mouse-sensitive area (HitTest), and no handler hands its event on, so a
// timeline embedded in a host window never lets its parent see these events.
#include <timeline/QPlayProgressDrawer.h>

#include "QPlayProgressDrawer_p.h"

#include <timeline/QPlayProgressBar.h>
#include <timeline/TimelineMath_p.h>

#include <QMouseEvent>
#include <QResizeEvent>
#include <QWheelEvent>

namespace KWC {

namespace {

// Bounds are inclusive on every side. Computed in 64 bits so that odd host
// settings (huge widths or heights) cannot overflow.
bool inSensitiveArea(const QPoint& pt, bool topBand, int left, int width,
                     int pixMapHeight, int titleHeight)
{
    if (pt.x() < left || qint64(pt.x()) > qint64(left) + width)
        return false;
    const qint64 top = topBand ? titleHeight : 0;
    const qint64 bottom = topBand ? qint64(pixMapHeight) : qint64(pixMapHeight) - titleHeight;
    return pt.y() >= top && pt.y() <= bottom;
}

// One standard notch (120 eighths of a degree, 15 degrees) is one level;
// smaller deltas truncate to no step at all. The axis with the larger turn
// counts (y on a tie): tilt wheels, sideways swipes and Alt+wheel, which Qt
// turns horizontal, zoom as well. Sizes are compared in 64 bits, where the
// most negative delta has a magnitude too.
int wheelSteps(const QPoint& angleDelta)
{
    const bool bHorizontal = qAbs(qint64(angleDelta.x())) > qAbs(qint64(angleDelta.y()));
    const int nDelta = bHorizontal ? angleDelta.x() : angleDelta.y();
    const int nDegrees = nDelta / 8;
    return nDegrees / 15;
}

bool onThumb(int x, int thumbLeft, int thumbWidth)
{
    return x >= thumbLeft && qint64(x) <= qint64(thumbLeft) + thumbWidth;
}

} // namespace

void QPlayProgressDrawer::wheelEvent(QWheelEvent* event)
{
    // Qt delivers wheel events ignored, and an ignored one goes on to the
    // parent: a timeline embedded in a scrolling host would zoom and scroll.
    event->accept();
    if (!d->m_pOwner)
        return;
    QPoint pt = event->position().toPoint();
    if (!d->HitTest(pt))
        return;
    // Even a step of 0 or one at a level bound re-anchors, redraws and
    // notifies: listeners count on one signal per wheel event in the area.
    d->ZoomStep(wheelSteps(event->angleDelta()), pt.x());
}

void QPlayProgressDrawer::mousePressEvent(QMouseEvent* event)
{
    if (!d->m_pOwner)
        return;
    QPoint pt = event->pos();
    // A play time of 0 is what closing the video leaves: nothing to drag.
    if (!d->HitTest(pt) || d->m_nCurPlayTime == 0)
        return;
    QPoint thumbPt(0, 0);
    GetTagPos(int(d->m_nCurPlayTime), thumbPt);
    if (onThumb(pt.x(), thumbPt.x(), d->m_pOwner->GetThumbWidth()))
        d->m_bDrag = true;
}

void QPlayProgressDrawer::mouseMoveEvent(QMouseEvent* event)
{
    if (!d->m_bDrag)
        return;
    const unsigned int nTime = d->GetTimeInArea(event->pos());
    // A window that maps no time (no picture drawn yet) moves nothing.
    if (nTime == TimelineMath::kNoTime)
        return;
    d->m_nCurPlayTime = nTime;
    DrawThumb();
    d->NotifyPlayTimeChange();
}

void QPlayProgressDrawer::mouseReleaseEvent(QMouseEvent* event)
{
    Q_UNUSED(event);
    if (!d->m_bDrag)
        return;
    d->m_bPlayVideo = true;
    d->m_bDrag = false;
    d->NotifySeek(SeekReason::Drag);
    emit dragSignal(this);
}

void QPlayProgressDrawer::mouseDoubleClickEvent(QMouseEvent* event)
{
    const unsigned int nTime = d->GetTimeInArea(event->pos());
    // Seeking to "no time" would report a play position that does not exist.
    if (nTime == TimelineMath::kNoTime)
        return;
    d->m_nCurPlayTime = nTime;
    DrawThumb();
    d->m_bPlayVideo = true;
    d->NotifyPlayTimeChange();
    d->NotifySeek(SeekReason::DoubleClick);
    emit doubleclickedSignal(this);
}

void QPlayProgressDrawerPrivate::ZoomStep(int steps, int x)
{
    ZoomAbout(steps, x);
    q->DrawThumb();
    emit q->wheelSignal(q);
}

// The host lays the timeline out and redraws it; a resize alone changes
// nothing drawn.
void QPlayProgressDrawer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
}

bool QPlayProgressDrawerPrivate::HitTest(QPoint& pt)
{
    if (!m_pOwner)
        return false;
    int nPixMapWidth = 0;
    int nPixMapHeight = 0;
    m_pOwner->GetPixMapRect(nPixMapWidth, nPixMapHeight);
    return inSensitiveArea(pt, m_pOwner->GetTitlePos() == TITLE_TOP,
                           m_pOwner->GetProgressBarLeft(), m_pOwner->GetProgressBarWidth(),
                           nPixMapHeight, m_pOwner->GetTitleHeight());
}

unsigned int QPlayProgressDrawerPrivate::GetTimeInArea(QPoint pt)
{
    return HitTest(pt) ? GetTimeFromPos(pt) : TimelineMath::kNoTime;
}

} // namespace KWC
