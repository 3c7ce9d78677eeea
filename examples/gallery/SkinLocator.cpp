/*
 * Runs the search again on each call and caches nothing: a folder counts as the skin when one
 * probe image exists in it, and the first match wins.
 */
#include "SkinLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

bool looksLikeSkin(const QString& dir)
{
    return QFileInfo::exists(QDir(dir).filePath(QStringLiteral("calendar/leftbtn.png")));
}

} // namespace

QString SkinLocator::skinDir()
{
    const QString fromEnvironment = qEnvironmentVariable("KWC_SKIN_DIR");
    // A folder from the environment that fails the probe is passed over silently and the search
    // goes on.
    if (!fromEnvironment.isEmpty() && looksLikeSkin(fromEnvironment))
        return QDir(fromEnvironment).absolutePath();
    const QString appDir = QCoreApplication::applicationDirPath();
    const QStringList candidates = {
        appDir + QStringLiteral("/skins/default"),
        appDir + QStringLiteral("/" KWC_GALLERY_INSTALLED_SKIN_DIR),
        QStringLiteral(KWC_GALLERY_SOURCE_SKIN_DIR),
    };
    for (const QString& candidate : candidates) {
        if (looksLikeSkin(candidate))
            return QDir(candidate).absolutePath();
    }
    // No candidate holds the probe image; file() then yields a path relative to the working
    // directory.
    return QString();
}

QString SkinLocator::file(const QString& relativePath)
{
    return QDir(skinDir()).filePath(relativePath);
}
