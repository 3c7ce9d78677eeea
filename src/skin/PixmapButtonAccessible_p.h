// What assistive tools learn of a KWC::PixmapButtonEx. Its checked and
// unchecked image sets are its own, not QAbstractButton's checked state, so
// Qt's push-button interface would report neither them nor the highlight.
// Internal; not installed.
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
    // Checkable once an unchecked image set exists, checked while the
    // checked set shows; the highlight is reported as selected.
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    PixmapButtonEx* button() const;
};

} // namespace KWC
