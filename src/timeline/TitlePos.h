// KWC::TITLEPOS: where the timeline's title band (the band that carries the
// hour scale) lies in the picture. Geometry tells TITLE_TOP apart from every
// other value, so an unlisted value lays the timeline out as TITLE_BOTTOM.
#pragma once

namespace KWC {

/// Where the timeline's title band, the band that carries the hour scale, lies.
/// An unlisted value lays the timeline out as TITLE_BOTTOM.
/// The fixed underlying type lets a host store any int here without
/// undefined behaviour; only these three values have a meaning.
enum TITLEPOS : int {
    /// Title band along the bottom edge of the picture.
    TITLE_BOTTOM = 0,
    /// Title band along the top edge of the picture.
    TITLE_TOP = 1,
    /// No title band: its height is held at 0 and no scale is drawn.
    TITLE_NONE = 2
};

} // namespace KWC
