// Finds the default skin folder wherever the gallery runs from: a folder
// named by KWC_SKIN_DIR, the copy beside the built program, the installed
// share folder, or the source tree it was built from.
#pragma once

#include <QString>

class SkinLocator
{
public:
    static QString skinDir();
    // A file below the skin folder, e.g. "calendar/leftbtn.png".
    static QString file(const QString& relativePath);
};
