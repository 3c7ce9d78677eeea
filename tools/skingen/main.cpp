// kwc-skingen DIR: writes the default skin images into DIR (PNG and ICO).
// The committed skins/default folder is its output:
//   build/tools/skingen/kwc-skingen skins/default
#include "SkinPainter.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    // Painting text needs a platform plug-in, but never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: kwc-skingen OUTPUT_DIR\n";
        return 2;
    }
    const QDir outDir(QString::fromLocal8Bit(argv[1]));
    for (const SkinImage& skin : paintDefaultSkin()) {
        const QString path = outDir.filePath(skin.relativePath);
        QDir().mkpath(QFileInfo(path).absolutePath());
        const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
        if (!skin.image.save(path, format.constData())) {
            err << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
