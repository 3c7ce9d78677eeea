// KWC::TITLEPOS: where the timeline's title band (the band that carries the
// hour scale) lies in the picture. Geometry tells TITLE_TOP apart from every
// other value, so an unlisted value lays the timeline out as TITLE_BOTTOM.
// Declared with the namespace's other enumerations, so that properties and
// Designer know it by name.
#pragma once

#include <global/KwcNamespace.h>
