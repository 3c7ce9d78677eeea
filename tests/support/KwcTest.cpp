#include "KwcTest.h"

#include <QCursor>

#include <cstdio>
#include <cstdlib>

namespace KwcTest {

namespace {

bool g_startupWarning = false;
QtMessageHandler g_qtestHandler = nullptr;

void startupHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const QByteArray text = message.toLocal8Bit();
    if (type == QtDebugMsg || type == QtInfoMsg) {
        std::fprintf(stderr, "%s\n", text.constData());
        return;
    }
    if (isPlatformNotice(message))
        return;
    g_startupWarning = true;
    std::fprintf(stderr, "KWC-GUARD: unexpected Qt message outside the test functions: %s\n", text.constData());
    if (type == QtFatalMsg)
        std::abort();
}

void runningHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg && isPlatformNotice(message))
        return;
    if (g_qtestHandler)
        g_qtestHandler(type, context, message);
}

} // namespace

bool isPlatformNotice(const QString& message)
{
    // Printed by the offscreen plug-in: the first whenever a QFileDialog is
    // shown, the second whenever a tool window or a popup is shown (Qt raises
    // those), the third when a popup opens.
    return message == QLatin1String("This plugin does not support propagateSizeHints()")
        || message == QLatin1String("This plugin does not support raise()")
        || message == QLatin1String("This plugin does not support grabbing the keyboard");
}

void installStartupGuard()
{
    qInstallMessageHandler(startupHandler);
}

int exec(QObject* testObject, int argc, char** argv)
{
    QTest::qInit(testObject, argc, argv);
    // Qt 6 sends an enter event to a window shown under the pointer, which
    // starts inside the offscreen screen: keep it away from every window.
    QCursor::setPos(-1000, -1000);
    g_qtestHandler = qInstallMessageHandler(runningHandler);
    int result = QTest::qRun();
    qInstallMessageHandler(g_qtestHandler);
    QTest::qCleanup();
    if (g_startupWarning && result == 0)
        result = 1;
    return result;
}

} // namespace KwcTest
