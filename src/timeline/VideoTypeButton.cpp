#include "VideoTypeButton_p.h"

#include <timeline/QPlayProgressDrawer.h>

#include <QEvent>
#include <QMetaMethod>

namespace KWC {

VideoTypeButton::VideoTypeButton(QWidget* parent)
    : QPushButton(parent)
{
    setFocusPolicy(m_eOwnPolicy);
    FollowToolTip();
}

namespace {

// clicked() made by signature text is a signal of its own beside clicked(bool).
bool isClicked(const QMetaMethod& signal)
{
    return signal.methodType() == QMetaMethod::Signal && signal.name() == "clicked";
}

} // namespace

void VideoTypeButton::connectNotify(const QMetaMethod& signal)
{
    QPushButton::connectNotify(signal);
    if (isClicked(signal)) {
        ++m_nClickedConnections;
        FollowConnections();
    }
}

// Qt may call this with its connection lock held, so the connections are
// counted here rather than asked for.
void VideoTypeButton::disconnectNotify(const QMetaMethod& signal)
{
    QPushButton::disconnectNotify(signal);
    if (isClicked(signal)) {
        m_nClickedConnections = qMax(m_nClickedConnections - 1, 0);
        FollowConnections();
    } else if (!signal.isValid()) {
        // Every signal disconnected at once: counted again once Qt let go.
        QMetaObject::invokeMethod(this, [this] { CountConnections(); }, Qt::QueuedConnection);
    }
}

bool VideoTypeButton::event(QEvent* event)
{
    const bool bResult = QPushButton::event(event);
    if (event->type() == QEvent::ToolTipChange)
        FollowToolTip();
    return bResult;
}

void VideoTypeButton::CountConnections()
{
    m_nClickedConnections = receivers(SIGNAL(clicked(bool))) + receivers(SIGNAL(clicked()));
    FollowConnections();
}

void VideoTypeButton::FollowConnections()
{
    if (focusPolicy() != m_eOwnPolicy)
        return;
    m_eOwnPolicy = m_nClickedConnections > 0 ? Qt::StrongFocus : Qt::NoFocus;
    setFocusPolicy(m_eOwnPolicy);
}

void VideoTypeButton::FollowToolTip()
{
    if (accessibleName() != m_strOwnName)
        return;
    m_strOwnName = toolTip().isEmpty() ? QPlayProgressDrawer::tr("Video types") : toolTip();
    setAccessibleName(m_strOwnName);
}

} // namespace KWC
