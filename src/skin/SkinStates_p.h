// The state numbers of the skinned controls, named once. The values are the
// ones the controls have always stored and compared. Internal; not installed.
#pragma once

namespace KWC {

// PixmapButtonEx::m_nState. 3 is never used.
namespace ButtonState {
enum : int { Hover = 0, Pressed = 1, Normal = 2, HighLight = 4 };
}

// The images of a state strip, left to right, which is also the argument
// order of every multi-image load.
namespace StripSlice {
enum : int { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3, HighLight = 4, Count = 5 };
}

// QSkinCombox::m_nState.
namespace ComboState {
enum : int { Normal = 0, Hover = 1, Pressed = 2 };
}

// The handle images of QSliderEx, as QSliderEx::getHandle numbers them.
namespace SliderHandle {
enum : int { Normal = 0, Hover = 1, Pressed = 2, Disabled = 3 };
}

} // namespace KWC
