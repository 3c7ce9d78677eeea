// What the library's own host API (PlaybackTimeline) needs of a drawing
// widget beyond its compatible members: to hear why the play time moved, and
// to forget the sections of a day it no longer shows. Internal; not installed.
#pragma once

#include <global/KwcNamespace.h>

#include <functional>

namespace KWC {

class QPlayProgressDrawer;

struct DrawerHooks
{
    // Called once per seek the user makes (a double-click, the end of a
    // drag, a move key, a screen reader's value), after the play time is
    // set and before the compatible signal goes out. Display seconds.
    using SeekObserver = std::function<void(unsigned int nDisplayTime, SeekReason eReason)>;

    static void setSeekObserver(QPlayProgressDrawer* drawer, SeekObserver observer);
    // Forgets every recorded section; the next drawing pass shows none.
    static void clearSections(QPlayProgressDrawer* drawer);
    // One zoom step about widget x, as a wheel notch there makes it:
    // redrawn, with wheelSignal.
    static void zoomStep(QPlayProgressDrawer* drawer, int steps, int x);
    // Shows [start, stop] (scale seconds) and takes the zoom level nearest
    // its length, so that the next step of the wheel goes on from there.
    // Only stores; the caller redraws.
    static void setWindow(QPlayProgressDrawer* drawer, int start, int stop);
};

} // namespace KWC
