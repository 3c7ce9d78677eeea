// Records the accessibility events that widgets raise while it lives.
//
// The offscreen platform has no accessibility bridge, so Qt drops every
// event before anyone sees it. The recorder switches the platform's own
// accessibility on for its life (through Qt's platform interface, as Qt's
// own accessibility tests do) and takes the events in place of a bridge.
// Where Qt's private GUI headers are missing it cannot, and isAvailable()
// says so.
#pragma once

#include <QAccessible>
#include <QList>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QVector>

namespace KwcTest {

class AccessibleEvents
{
public:
    struct Event
    {
        QAccessible::Event type;
        QPointer<QObject> object;
        QString name;   // the object's accessible name when the event came
        QVariant value; // the new value of a value change
    };

    AccessibleEvents();
    ~AccessibleEvents();

    AccessibleEvents(const AccessibleEvents&) = delete;
    AccessibleEvents& operator=(const AccessibleEvents&) = delete;

    static bool isAvailable();

    // The events of this type, in the order they came.
    QList<Event> events(QAccessible::Event type) const;
    // The new values of the value changes that object raised, in order.
    QVector<QVariant> valueChanges(const QObject* object) const;

private:
    static void handler(QAccessibleEvent* event);

    QList<Event> m_events;
    QAccessible::UpdateHandler m_previous = nullptr;
    bool m_bActivated = false;
};

} // namespace KwcTest
