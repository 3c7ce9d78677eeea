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

void VideoTypeButton::connectNotify(const QMetaMethod& signal)
{
    QPushButton::connectNotify(signal);
    FollowConnections();
}

void VideoTypeButton::disconnectNotify(const QMetaMethod& signal)
{
    QPushButton::disconnectNotify(signal);
    FollowConnections();
}

bool VideoTypeButton::event(QEvent* event)
{
    const bool bResult = QPushButton::event(event);
    if (event->type() == QEvent::ToolTipChange)
        FollowToolTip();
    return bResult;
}

void VideoTypeButton::FollowConnections()
{
    if (focusPolicy() != m_eOwnPolicy)
        return;
    // clicked() made by signature text is a signal of its own beside clicked(bool).
    const QMetaObject* pMeta = metaObject();
    const bool bConnected = isSignalConnected(QMetaMethod::fromSignal(&QAbstractButton::clicked))
                            || isSignalConnected(pMeta->method(pMeta->indexOfSignal("clicked()")));
    m_eOwnPolicy = bConnected ? Qt::StrongFocus : Qt::NoFocus;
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
