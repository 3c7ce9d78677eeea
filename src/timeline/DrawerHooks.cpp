/*
 * Static hooks that reach into the drawing widget's private data, so that PlaybackTimeline can
 * observe seeks, empty the sections and set the window directly.
 */
#include "DrawerHooks_p.h"

#include "QPlayProgressDrawer_p.h"

#include "TimelineMath_p.h"

namespace KWC {

void DrawerHooks::setSeekObserver(QPlayProgressDrawer* drawer, SeekObserver observer)
{
    drawer->d->m_fnSeekObserver = std::move(observer);
}

void DrawerHooks::clearSections(QPlayProgressDrawer* drawer)
{
    drawer->d->m_vecColorBlock.clear();
    ++drawer->d->m_nSectionRevision;
}

void DrawerHooks::zoomStep(QPlayProgressDrawer* drawer, int steps, int x)
{
    drawer->d->ZoomStep(steps, x);
}

void DrawerHooks::setWindow(QPlayProgressDrawer* drawer, int start, int stop)
{
    drawer->SetPlayProgressTimeStart(start);
    drawer->SetPlayProgressTimeStop(stop);
    // The benchmark becomes the middle of the window: 3600 to 7200 gives 5400.
    drawer->SetPlayProgressTimeBenchmark(start + (stop - start) / 2);
    const int nLevel = qRound(double(stop - start) / TimelineMath::kZoomLevelSeconds);
    // Rounding can leave the widget's zoom range, hence the bound.
    drawer->d->m_nZoomLevel = qBound(drawer->d->m_nZoomMin, nLevel, drawer->d->m_nZoomMax);
}

} // namespace KWC
