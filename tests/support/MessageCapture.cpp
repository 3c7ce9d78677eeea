#include "MessageCapture.h"

namespace KwcTest {

namespace {
MessageCapture* g_active = nullptr;
}

MessageCapture::MessageCapture()
    : m_outer(g_active)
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
    MessageCapture* capture = g_active;
    if (!capture)
        return;
    capture->m_entries.append({type, message});
    if (capture->m_previous)
        capture->m_previous(type, context, message);
}

} // namespace KwcTest
