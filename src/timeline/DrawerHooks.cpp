#include "DrawerHooks_p.h"

#include <timeline/QPlayProgressDrawer.h>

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

} // namespace KWC
