// KWC::TITLEPOS: where the timeline's title band (the band that carries the
// hour scale) lies in the picture. Geometry tells TITLE_TOP apart from every
// other value, so an unlisted value lays the timeline out as TITLE_BOTTOM.
#pragma once

namespace KWC {

// The fixed underlying type lets a host store any int here without
// undefined behaviour; only these three values have a meaning.
enum TITLEPOS : int {
    TITLE_BOTTOM = 0,
    TITLE_TOP = 1,
    TITLE_NONE = 2
};

} // namespace KWC
