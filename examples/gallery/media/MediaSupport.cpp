/*
 * Turns two build-time macros into run-time answers, so that callers need no preprocessor
 * conditions of their own.
 */
#include "MediaSupport.h"

#include <QCoreApplication>
#include <QDir>

namespace MediaSupport {

bool isAvailable()
{
#ifdef KWC_GALLERY_HAVE_MULTIMEDIA
    return true;
#else
    return false;
#endif
}

QString unavailableReason()
{
    if (isAvailable())
        return QString();
    return QCoreApplication::translate("MediaSupport",
        "No video: this gallery was built without Qt Multimedia.");
}

QString sampleRecordingsDir()
{
#ifdef KWC_GALLERY_SAMPLE_RECORDINGS_DIR
    const QString dir = QStringLiteral(KWC_GALLERY_SAMPLE_RECORDINGS_DIR);
    // The path is fixed at build time, so a folder deleted since then counts as absent.
    return QDir(dir).exists() ? dir : QString();
#else
    return QString();
#endif
}

} // namespace MediaSupport
