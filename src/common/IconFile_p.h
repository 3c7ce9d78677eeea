// ICO and CUR files list their images in a directory whose size bytes stop
// at 256, and Qt reports that size; the image stored for an entry (a PNG
// or a BMP) decodes at the size its own header gives. This reads those
// headers before anything is decoded. Internal; not installed.
#pragma once

#include <QIODevice>

namespace KWC {

enum class IconCheck {
    NotAnIcon,   // no icon directory at the start: other checks apply
    Acceptable,  // every entry stored and within the image bounds
    Refused,     // a malformed directory, or an entry past the bounds
};

// Reads the directory and each entry's header from device, which must be
// random-access; leaves the device at its start.
IconCheck checkIconFile(QIODevice* device);

} // namespace KWC
