// Accessibility events of one object, caught as a screen reader's bridge
// gets them. Qt hands events to an update handler only while accessibility
// is active, which the offscreen platform never makes it by itself; where
// Qt's private GUI headers are at hand the platform's switch is turned on for
// the test, as Qt's own accessibility tests do.
#pragma once

#include <QAccessible>
#include <QVector>

#ifdef KWC_TEST_HAS_GUI_PRIVATE
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

class AccessibilityEvents
{
public:
    struct Event
    {
        QAccessible::Event type;
        QVariant value;   // the new value of a value change
    };

    // The handler is process-wide: one recorder listens at a time.
    explicit AccessibilityEvents(QObject* watched)
    {
        s_pInstance = this;
        m_pWatched = watched;
        QAccessible::installUpdateHandler(&AccessibilityEvents::record);
        m_bActive = setActive(true);
    }

    ~AccessibilityEvents()
    {
        setActive(false);
        QAccessible::installUpdateHandler(nullptr);
        s_pInstance = nullptr;
    }

    // False where the platform's accessibility cannot be turned on.
    bool isActive() const { return m_bActive; }

    QVector<QVariant> valueChanges() const
    {
        QVector<QVariant> values;
        for (const Event& event : m_events) {
            if (event.type == QAccessible::ValueChanged)
                values << event.value;
        }
        return values;
    }

private:
    static bool setActive(bool on)
    {
#ifdef KWC_TEST_HAS_GUI_PRIVATE
        QPlatformIntegration* pIntegration = QGuiApplicationPrivate::platformIntegration();
        QPlatformAccessibility* pAccessibility = pIntegration ? pIntegration->accessibility() : nullptr;
        if (!pAccessibility)
            return false;
        pAccessibility->setActive(on);
        return QAccessible::isActive() == on;
#else
        Q_UNUSED(on);
        return false;
#endif
    }

    static void record(QAccessibleEvent* event)
    {
        if (!s_pInstance || event->object() != s_pInstance->m_pWatched)
            return;
        QVariant value;
        if (event->type() == QAccessible::ValueChanged)
            value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
        s_pInstance->m_events.append({event->type(), value});
    }

    static inline AccessibilityEvents* s_pInstance = nullptr;
    QObject* m_pWatched = nullptr;
    bool m_bActive = false;
    QVector<Event> m_events;
};
