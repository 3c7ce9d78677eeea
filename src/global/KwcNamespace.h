/// \file KwcNamespace.h
/// The KWC namespace's meta-object and the enumerations that properties and
/// signals of several classes carry. Qt's meta-object compiler allows one
/// Q_NAMESPACE per namespace, so every namespace-level enumeration that a
/// property, a style sheet or Designer must know by name is declared here;
/// the headers of the classes that use them include this one.
#pragma once

#include "kwc_export.h"

#include <QObject>

namespace KWC {

Q_NAMESPACE_EXPORT(KWC_EXPORT)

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
Q_ENUM_NS(TITLEPOS)

/// How the user chose a time on a timeline.
enum class SeekReason {
    /// A double-click on the progress area.
    DoubleClick,
    /// The end of a drag of the thumb.
    Drag,
    /// A move key (arrows, Page Up and Down, Home, End).
    Keyboard,
    /// A screen reader set the timeline's value.
    Accessibility
};
Q_ENUM_NS(SeekReason)

/// How a wheel notch or a zoom key changes a timeline's visible window.
enum class ZoomMode {
    /// 15 minutes of window per notch, from 15 minutes to the whole day.
    Linear,
    /// A fixed fraction of the window per notch, down to 15 minutes and up
    /// to the whole day.
    Proportional
};
Q_ENUM_NS(ZoomMode)

/// The dialog VtLineEditWithDirButton's folder button opens. Any other value
/// stored opens nothing; the fixed underlying type makes storing one defined.
enum DialogType_e : int
{
    /// An existing file to open (the default).
    DialogType_OpenFile = 0,
    /// A file name to save to.
    DialogType_SaveFile = 1,
    /// An existing directory.
    DialogType_SelectDirectory = 2
};
Q_ENUM_NS(DialogType_e)

} // namespace KWC
