// Records the Qt messages printed while it lives (debug lines included) and
// hands each one on to the handler that was installed before it, so the
// warning guard still sees them.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace KwcTest {

class MessageCapture
{
public:
    // Forwarded messages also reach the handler that was installed before
    // (the test guard); swallowed ones are only recorded, for a message that
    // Qt prints an unknown number of times and the test checks itself.
    enum class Mode { Forward, Swallow };

    explicit MessageCapture(Mode mode = Mode::Forward);
    ~MessageCapture();

    MessageCapture(const MessageCapture&) = delete;
    MessageCapture& operator=(const MessageCapture&) = delete;

    // Texts of the messages of this type, in the order they were printed.
    QStringList messages(QtMsgType type = QtDebugMsg) const;
    void clear();

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message);
    void deliver(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct Entry {
        QtMsgType type;
        QString text;
    };
    QList<Entry> m_entries;
    Mode m_eMode;
    QtMessageHandler m_previous = nullptr;
    MessageCapture* m_outer = nullptr;
};

} // namespace KwcTest
