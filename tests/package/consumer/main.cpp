// A minimal host of the installed library: creates a widget, shows it on the
// offscreen platform and exits 0 when the library behaved, 1 otherwise.
#include <platform/VtPushButton.h>

#include <QApplication>
#include <QImage>
#include <cstdio>

namespace {

int g_problems = 0;

void report(const char* what)
{
    std::fprintf(stderr, "consumer: %s\n", what);
    ++g_problems;
}

void messageHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type != QtDebugMsg && type != QtInfoMsg)
        ++g_problems;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(messageHandler);
    QApplication app(argc, argv);

    VODAD::VtPushButton button(QStringLiteral("OK"), nullptr);
    button.resize(80, 24);
    button.show();
    QApplication::processEvents();

    QObject* object = &button;
    if (qobject_cast<VODAD::VtPushButton*>(object) != &button)
        report("qobject_cast to VODAD::VtPushButton failed");
    if (qstrcmp(button.metaObject()->className(), "VODAD::VtPushButton") != 0)
        report("wrong meta-object");
    if (button.grab().toImage().size() != QSize(80, 24))
        report("the button did not paint at its size");

    return g_problems == 0 ? 0 : 1;
}
