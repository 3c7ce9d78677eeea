#include "DrawerHooks_p.h"

#include <timeline/QPlayProgressDrawer.h>

#include "TimelineMath_p.h"

namespace KWC {

void DrawerHooks::setSeekObserver(QPlayProgressDrawer* drawer, SeekObserver observer)
{
    drawer->m_fnSeekObserver = std::move(observer);
}

void DrawerHooks::clearSections(QPlayProgressDrawer* drawer)
{
    drawer->m_vecColorBlock.clear();
    ++drawer->m_nSectionRevision;
}

void DrawerHooks::zoomStep(QPlayProgressDrawer* drawer, int steps, int x)
{
    drawer->ZoomStep(steps, x);
}

void DrawerHooks::setWindow(QPlayProgressDrawer* drawer, int start, int stop)
{
    drawer->SetPlayProgressTimeStart(start);
    drawer->SetPlayProgressTimeStop(stop);
    drawer->SetPlayProgressTimeBenchmark(start + (stop - start) / 2);
    const int nLevel = qRound(double(stop - start) / TimelineMath::kZoomLevelSeconds);
    drawer->m_nZoomLevel = qBound(drawer->m_nZoomMin, nLevel, drawer->m_nZoomMax);
}

} // namespace KWC
