#include "DrawerHooks_p.h"

#include "QPlayProgressDrawer_p.h"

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

} // namespace KWC
