// What assistive tools learn of a KWC::PixmapButtonEx: a push button, or a
// check box with a toggle action once the host made it checkable, as Qt's
// own QPushButton reads. The compatible image-set choice of a button that is
// not checkable is a look, not a state, and is not reported; the highlight
// is, as selected. Internal; not installed.
#pragma once

#include <QAccessibleWidget>

namespace KWC {

class PixmapButtonEx;

class PixmapButtonAccessible : public QAccessibleWidget
{
public:
    explicit PixmapButtonAccessible(PixmapButtonEx* button);

    // Makes this the interface of a newly built button; registers it with
    // Qt's accessibility once per process.
    static void attach(PixmapButtonEx* button);

    // The host's accessible name, or else the caption without its mnemonic.
    QString text(QAccessible::Text t) const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    // Toggle on a checkable button, press on any other.
    QString clickAction() const;
    PixmapButtonEx* button() const;
};

} // namespace KWC
