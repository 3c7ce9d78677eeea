#include "MessageCapture.h"

namespace KwcTest {

namespace {
MessageCapture* g_active = nullptr;
}

MessageCapture::MessageCapture(Mode mode)
    : m_eMode(mode)
    , m_outer(g_active)
{
    g_active = this;
    m_previous = qInstallMessageHandler(&MessageCapture::handler);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
    g_active = m_outer;
}

QStringList MessageCapture::messages(QtMsgType type) const
{
    QStringList texts;
    for (const Entry& entry : m_entries) {
        if (entry.type == type)
            texts << entry.text;
    }
    return texts;
}

void MessageCapture::clear()
{
    m_entries.clear();
}

void MessageCapture::handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (g_active)
        g_active->deliver(type, context, message);
}

// A nested capture's previous handler is this one again: the message goes
// on to the outer capture, and from the outermost to the test guard.
void MessageCapture::deliver(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    m_entries.append({type, message});
    if (m_eMode == Mode::Swallow)
        return;
    if (m_outer)
        m_outer->deliver(type, context, message);
    else if (m_previous)
        m_previous(type, context, message);
}

} // namespace KwcTest
