// What assistive technology learns of a KWC::QCheckBoxHeader: the header
// with one child per section, in visual order. A section with a box reports
// checkable, checked or mixed, and has a toggle action that does what a
// click does. Qt gives a plain header view no section children at all.
// Internal; the library installs its factory when the first header is made.
#pragma once

#include <QAccessibleWidget>
#include <QHash>

namespace KWC {

class QCheckBoxHeader;

class QCheckBoxHeaderAccessible : public QAccessibleWidget
{
public:
    explicit QCheckBoxHeaderAccessible(QCheckBoxHeader* header);
    ~QCheckBoxHeaderAccessible() override;

    // Registers the factory once per process and drops an interface Qt made
    // for the header before it was one.
    static void attach(QCheckBoxHeader* header);
    // Sends the state change of a section's box.
    static void notifyStateChanged(QCheckBoxHeader* header, int section, Qt::CheckState stateOld,
                                   Qt::CheckState stateNew);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QCheckBoxHeader* header() const;

private:
    // Section interfaces by logical index, owned by Qt's cache.
    mutable QHash<int, QAccessible::Id> m_hashSections;
};

} // namespace KWC
