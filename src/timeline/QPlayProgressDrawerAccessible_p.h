// What a screen reader learns of the timeline: a slider over the seconds of
// the day whose value is the play time. Internal; the library installs its
// factory when the first timeline is made.
#pragma once

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QVariant>

namespace KWC {

class QPlayProgressDrawer;

class QPlayProgressDrawerAccessible : public QAccessibleWidget, public QAccessibleValueInterface
{
public:
    explicit QPlayProgressDrawerAccessible(QWidget* widget);

    // The interface factory Qt asks for every object it makes one for.
    static QAccessibleInterface* create(const QString& className, QObject* object);
    // The accessible value of a play time: none before one is known.
    static QVariant valueOf(unsigned int playTime);

    // False once the object is no drawing widget any more (while it dies).
    bool isValid() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text type) const override;

    QVariant currentValue() const override;
    // A screen reader's seek: held inside the day, then as a key move.
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

private:
    // Null unless the object still is a drawing widget: every member asks.
    QPlayProgressDrawer* drawer() const;
};

} // namespace KWC
