// The slices of the skinned controls' image sets, named once.
// Internal; not installed.
#pragma once

namespace KWC {

// The images of a state strip, left to right, which is also the argument
// order of every multi-image load. The pixmap button's interaction state and
// the combo box's arrow state are slices too: the image to paint is the
// state itself, or Disabled while the widget is.
enum class StateSlice : int { Normal, Hover, Pressed, Disabled, HighLight, Count };

// What a skinned slider draws: its groove and one handle per handle state.
enum class SliderSlice : int { Groove, HandleNormal, HandleHover, HandlePressed, HandleDisabled, Count };

} // namespace KWC
