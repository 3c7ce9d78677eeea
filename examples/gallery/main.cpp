// The KWC gallery: every widget of the library, working, on the default skin.
//
//   kwc-gallery                      opens the gallery window
//   kwc-gallery --screenshots DIR    plays the scripted tour and saves every
//                                    page into DIR as PNG files
//   kwc-gallery --scale 2 ...        draws at device pixel ratio 2, as on a
//                                    4K monitor; pictures come out twice as large
//   kwc-gallery --recordings DIR     plays the recordings in DIR instead of the
//                                    sample recordings made with the build
// Without a display it saves the pictures (into ./gallery-screenshots unless
// DIR is given) instead of opening a window.

#include "GalleryTour.h"
#include "GalleryWindow.h"
#include "MediaSupport.h"
#include "SkinLocator.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

namespace {

bool hasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The value of --scale (or --scale=), which must be known before the
// application exists: Qt reads its scale factor once, at start-up.
QByteArray scaleArgument(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray arg(argv[i]);
        if (arg == "--scale" && i + 1 < argc)
            return QByteArray(argv[i + 1]);
        if (arg.startsWith("--scale="))
            return arg.mid(int(qstrlen("--scale=")));
    }
    return QByteArray();
}

} // namespace

int main(int argc, char* argv[])
{
    if (!hasDisplay())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray scale = scaleArgument(argc, argv);
    bool scaleOk = false;
    if (!scale.isEmpty() && scale.toDouble(&scaleOk) > 0 && scaleOk)
        qputenv("QT_SCALE_FACTOR", scale);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 always scales for high density; Qt 5 only when asked.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
#endif
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kwc-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Every KWC widget, working, on the default skin."));
    parser.addHelpOption();
    const QCommandLineOption screenshots(QStringLiteral("screenshots"),
                                         QStringLiteral("Save every page as a PNG file into <dir> and exit."),
                                         QStringLiteral("dir"));
    parser.addOption(screenshots);
    const QCommandLineOption scaleOption(QStringLiteral("scale"),
                                         QStringLiteral("Draw at this device pixel ratio, e.g. 2 as on a 4K monitor."),
                                         QStringLiteral("ratio"));
    parser.addOption(scaleOption);
    const QCommandLineOption recordingsOption(
        QStringLiteral("recordings"),
        QStringLiteral("Play the recordings in <dir>, named <channel>_<YYYYMMDD>_<HHMMSS>_<HHMMSS>.<ext>."),
        QStringLiteral("dir"));
    parser.addOption(recordingsOption);
    parser.process(app);

    QTextStream err(stderr);
    if (parser.isSet(scaleOption) && !scaleOk) {
        err << "kwc-gallery: --scale wants a positive number, such as 2 or 1.5.\n";
        return 1;
    }

    const bool offscreen = QGuiApplication::platformName() == QLatin1String("offscreen");
    const bool saving = parser.isSet(screenshots) || offscreen;
    const QString outDir = QDir(parser.isSet(screenshots) ? parser.value(screenshots)
                                                          : QStringLiteral("gallery-screenshots"))
                               .absolutePath();

    if (SkinLocator::skinDir().isEmpty()) {
        err << "kwc-gallery: cannot find the default skin; set KWC_SKIN_DIR to its folder.\n";
        return 1;
    }

    QString recordings = MediaSupport::sampleRecordingsDir();
    if (parser.isSet(recordingsOption)) {
        recordings = QDir(parser.value(recordingsOption)).absolutePath();
        if (!QFileInfo(recordings).isDir()) {
            err << "kwc-gallery: " << QDir::toNativeSeparators(recordings) << " is not a folder.\n";
            return 1;
        }
    }

    GalleryWindow window(recordings);
    if (!saving) {
        window.show();
        return app.exec();
    }
    GalleryTour tour(&window);
    tour.run();
    const QStringList files = tour.saveScreenshots(outDir);
    if (files.isEmpty()) {
        err << "kwc-gallery: cannot write into " << outDir << "\n";
        return 1;
    }
    QTextStream out(stdout);
    for (const QString& file : files)
        out << file << "\n";
    return 0;
}
