/*
 * Records accessibility events through QAccessible's update handler. That handler is a plain
 * function pointer with no context, so it finds its recorder through g_recorder, which allows for
 * one recorder at a time. Construction takes over the handler and, if need be, activates the
 * platform; destruction undoes both. The queries filter m_events in order of arrival.
 */
#include "AccessibleEvents.h"

#ifdef KWC_TEST_PLATFORM_ACCESSIBILITY
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace KwcTest {

namespace {

AccessibleEvents* g_recorder = nullptr;

#ifdef KWC_TEST_PLATFORM_ACCESSIBILITY
QPlatformAccessibility* platformAccessibility()
{
    QPlatformIntegration* pIntegration = QGuiApplicationPrivate::platformIntegration();
    return pIntegration ? pIntegration->accessibility() : nullptr;
}
#endif

// Switches the platform's accessibility on or off; false when it cannot.
bool setPlatformActive(bool bActive)
{
#ifdef KWC_TEST_PLATFORM_ACCESSIBILITY
    if (QPlatformAccessibility* pAccessibility = platformAccessibility()) {
        pAccessibility->setActive(bActive);
        return true;
    }
#else
    Q_UNUSED(bActive);
#endif
    return false;
}

} // namespace

AccessibleEvents::AccessibleEvents()
{
    Q_ASSERT(!g_recorder);
    g_recorder = this;
    m_previous = QAccessible::installUpdateHandler(&AccessibleEvents::handler);
    // Stays false when accessibility was already active, so the destructor switches off only what
    // this recorder switched on.
    m_bActivated = !QAccessible::isActive() && setPlatformActive(true);
}

AccessibleEvents::~AccessibleEvents()
{
    if (m_bActivated)
        setPlatformActive(false);
    QAccessible::installUpdateHandler(m_previous);
    g_recorder = nullptr;
}

bool AccessibleEvents::isAvailable()
{
#ifdef KWC_TEST_PLATFORM_ACCESSIBILITY
    return platformAccessibility() != nullptr;
#else
    return false;
#endif
}

QList<AccessibleEvents::Event> AccessibleEvents::events(QAccessible::Event type) const
{
    QList<Event> lstEvents;
    for (const Event& event : m_events) {
        if (event.type == type)
            lstEvents << event;
    }
    return lstEvents;
}

QVector<QVariant> AccessibleEvents::valueChanges(const QObject* object) const
{
    QVector<QVariant> values;
    for (const Event& event : m_events) {
        // The stored QPointer turns null once its object is destroyed, so that object's earlier
        // events no longer match.
        if (event.type == QAccessible::ValueChanged && event.object == object)
            values << event.value;
    }
    return values;
}

void AccessibleEvents::handler(QAccessibleEvent* event)
{
    if (!g_recorder)
        return;
    QAccessibleInterface* pInterface = event->accessibleInterface();
    // The downcast holds only for a value change; other types store an invalid QVariant.
    const QVariant value = event->type() == QAccessible::ValueChanged
        ? static_cast<QAccessibleValueChangeEvent*>(event)->value()
        : QVariant();
    // The name is read now because the widget may be gone, or its name changed, by the time a test
    // looks.
    g_recorder->m_events.append({event->type(), event->object(),
                                 pInterface ? pInterface->text(QAccessible::Name) : QString(), value});
}

} // namespace KwcTest
