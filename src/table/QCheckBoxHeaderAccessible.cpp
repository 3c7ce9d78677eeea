/*
 * Presents a check-box header to assistive technology as a widget whose children are its sections,
 * each checkable when it carries a box. A factory registered with Qt builds the header's
 * interface, which makes section interfaces on demand and remembers their ids. Children are
 * numbered by visual position, but each section interface stores a logical index, so the code
 * converts between the two at every boundary. A toggle goes into the header's private object,
 * while changes of a box's state come back through notifyStateChanged, which offers them to the
 * enclosing table first.
 */
#include "table/QCheckBoxHeaderAccessible_p.h"

#include "table/QCheckBoxHeader.h"
#include "table/QCheckBoxHeader_p.h"
#include "table/QCheckBoxTableAccessible_p.h"

#include <QAbstractItemModel>
#include <QPointer>

namespace KWC {

namespace {

QAccessibleInterface* createCheckBoxHeaderAccessible(const QString& className, QObject* object)
{
    // Qt calls the factory with the object's own class name and then those of its base classes, so
    // a subclass of the header still arrives here under this name.
    if (className != QLatin1String(QCheckBoxHeader::staticMetaObject.className()))
        return nullptr;
    auto* pHeader = qobject_cast<QCheckBoxHeader*>(object);
    return pHeader ? new QCheckBoxHeaderAccessible(pHeader) : nullptr;
}

// One section of the header. It holds the header by a guarded pointer: Qt's
// cache may keep it past the header's life, and it must then read invalid.
class HeaderSectionAccessible : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    HeaderSectionAccessible(QCheckBoxHeader* header, int section)
        : m_pHeader(header)
        , m_nSection(section)
    {
    }

    // The count is read afresh, so an interface for section 5 turns invalid once the model shrinks
    // to five columns.
    bool isValid() const override { return m_pHeader && m_nSection >= 0 && m_nSection < m_pHeader->count(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override
    {
        return m_pHeader ? QAccessible::queryAccessibleInterface(m_pHeader.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || !m_pHeader->model())
            return QString();
        const QAbstractItemModel* pModel = m_pHeader->model();
        const Qt::Orientation orientation = m_pHeader->orientation();
        if (t == QAccessible::Name) {
            // The accessible text wins when the model supplies one; otherwise the visible title
            // serves as the name.
            const QString strName = pModel->headerData(m_nSection, orientation, Qt::AccessibleTextRole).toString();
            return strName.isEmpty() ? pModel->headerData(m_nSection, orientation, Qt::DisplayRole).toString()
                                     : strName;
        }
        if (t == QAccessible::Description)
            return pModel->headerData(m_nSection, orientation, Qt::AccessibleDescriptionRole).toString();
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}

    // Gives the section's rectangle in screen coordinates, or a null one when it is invalid or
    // hidden. The viewport position already takes scrolling into account: a horizontal section at
    // 100, 80 wide in a viewport 24 high, gives (100, 0, 80, 24) before the move to global
    // coordinates.
    QRect rect() const override
    {
        if (!isValid() || m_pHeader->isSectionHidden(m_nSection))
            return QRect();
        const int nPos = m_pHeader->sectionViewportPosition(m_nSection);
        const int nSize = m_pHeader->sectionSize(m_nSection);
        const QRect rcViewport = m_pHeader->viewport()->rect();
        const QRect rcLocal = m_pHeader->orientation() == Qt::Horizontal
            ? QRect(nPos, 0, nSize, rcViewport.height())
            : QRect(0, nPos, rcViewport.width(), nSize);
        return QRect(m_pHeader->viewport()->mapToGlobal(rcLocal.topLeft()), rcLocal.size());
    }

    QAccessible::Role role() const override
    {
        return m_pHeader && m_pHeader->orientation() == Qt::Vertical ? QAccessible::RowHeader
                                                                      : QAccessible::ColumnHeader;
    }

    QAccessible::State state() const override
    {
        QAccessible::State st;
        if (!isValid())
            return st;
        st.invisible = !m_pHeader->isVisible() || m_pHeader->isSectionHidden(m_nSection);
        st.disabled = !m_pHeader->isEnabled();
        if (m_pHeader->hasCheckBox(m_nSection)) {
            st.checkable = true;
            const Qt::CheckState state = m_pHeader->checkState(m_nSection);
            st.checked = state == Qt::Checked;
            // Checked and mixed exclude each other: a partially checked box reports checked false
            // and mixed true.
            st.checkStateMixed = state == Qt::PartiallyChecked;
        }
        return st;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ActionInterface)
            return static_cast<QAccessibleActionInterface*>(this);
        return nullptr;
    }

    // Offers the toggle only while the header lives, is enabled and has a box in this section.
    // doAction relies on this list as its guard.
    QStringList actionNames() const override
    {
        if (!isValid() || !m_pHeader->isEnabled() || !m_pHeader->hasCheckBox(m_nSection))
            return QStringList();
        return {toggleAction()};
    }
    void doAction(const QString& actionName) override
    {
        // Asking actionNames() again matters because the box or the header may have gone since the
        // client read the list; it also keeps a null header from being dereferenced.
        if (actionName == toggleAction() && actionNames().contains(actionName))
            QCheckBoxHeaderPrivate::get(m_pHeader.data())->toggle(m_nSection);
    }
    QStringList keyBindingsForAction(const QString&) const override { return QStringList(); }

private:
    QPointer<QCheckBoxHeader> m_pHeader;
    // Logical index, so the interface stays with its section when the user drags it elsewhere.
    int m_nSection;
};

} // namespace

QCheckBoxHeaderAccessible::QCheckBoxHeaderAccessible(QCheckBoxHeader* header)
    : QAccessibleWidget(header, QAccessible::Client)
{
}

// Section interfaces belong to Qt's cache once registered, so they are released by id rather than
// deleted directly.
QCheckBoxHeaderAccessible::~QCheckBoxHeaderAccessible()
{
    for (QAccessible::Id id : qAsConst(m_hashSections))
        QAccessible::deleteAccessibleInterface(id);
}

void QCheckBoxHeaderAccessible::attach(QCheckBoxHeader* header)
{
    // The static initialiser runs once per process, so later headers do not install the factory
    // again.
    static const bool s_bInstalled = [] {
        QAccessible::installFactory(&createCheckBoxHeaderAccessible);
        return true;
    }();
    Q_UNUSED(s_bInstalled)
    QCheckBoxTableAccessible::attach(header);
    // With accessibility on, QHeaderView's constructor may have had Qt make
    // a plain widget interface while the object was not a QCheckBoxHeader yet.
    if (!QAccessible::isActive())
        return;
    // Dropping the plain interface lets the next query go through the factory, which now
    // recognises the object's class.
    QAccessibleInterface* pFace = QAccessible::queryAccessibleInterface(header);
    if (pFace && !dynamic_cast<QCheckBoxHeaderAccessible*>(pFace))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pFace));
}

void QCheckBoxHeaderAccessible::notifyStateChanged(QCheckBoxHeader* header, int section, Qt::CheckState stateOld,
                                                   Qt::CheckState stateNew)
{
    // Inside a table, assistive technology meets the box as the table's
    // header cell, and the header widget is not in its tree.
    if (QCheckBoxTableAccessible::notifyStateChanged(header, section, stateOld, stateNew))
        return;
    if (!QAccessible::isActive())
        return;
    auto* pFace = dynamic_cast<QCheckBoxHeaderAccessible*>(QAccessible::queryAccessibleInterface(header));
    if (!pFace || section < 0 || section >= header->count())
        return;
    QAccessibleInterface* pSection = pFace->child(header->visualIndex(section));
    if (!pSection)
        return;
    // The event carries which flags flipped, not their new values. Unchecked to partially checked
    // sets only the mixed flag; checked to partially checked sets both.
    QAccessible::State changed;
    changed.checked = (stateOld == Qt::Checked) != (stateNew == Qt::Checked);
    changed.checkStateMixed = (stateOld == Qt::PartiallyChecked) != (stateNew == Qt::PartiallyChecked);
    QAccessibleStateChangeEvent event(pSection, changed);
    QAccessible::updateAccessibility(&event);
}

int QCheckBoxHeaderAccessible::childCount() const
{
    return header()->count();
}

// Takes a visual position and returns the interface of the section shown there, creating and
// registering it on first use.
QAccessibleInterface* QCheckBoxHeaderAccessible::child(int index) const
{
    QCheckBoxHeader* pHeader = header();
    if (index < 0 || index >= pHeader->count())
        return nullptr;
    const int section = pHeader->logicalIndex(index);
    auto itor = m_hashSections.constFind(section);
    if (itor != m_hashSections.constEnd()) {
        // A remembered id may no longer resolve in Qt's cache; then a new interface is made and
        // its id replaces the old one.
        if (QAccessibleInterface* pSection = QAccessible::accessibleInterface(itor.value()))
            return pSection;
    }
    QAccessibleInterface* pSection = new HeaderSectionAccessible(pHeader, section);
    m_hashSections.insert(section, QAccessible::registerAccessibleInterface(pSection));
    return pSection;
}

// Searches the remembered ids, so it finds only sections that child() has already handed out, and
// answers with the current visual position.
int QCheckBoxHeaderAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    const QAccessible::Id id = QAccessible::uniqueId(const_cast<QAccessibleInterface*>(child));
    for (auto itor = m_hashSections.constBegin(); itor != m_hashSections.constEnd(); ++itor) {
        if (itor.value() == id)
            return header()->visualIndex(itor.key());
    }
    return -1;
}

// Hit-tests a screen point; outside the viewport, or past the last section where logicalIndexAt
// gives -1, there is no child.
QAccessibleInterface* QCheckBoxHeaderAccessible::childAt(int x, int y) const
{
    QCheckBoxHeader* pHeader = header();
    const QPoint ptLocal = pHeader->viewport()->mapFromGlobal(QPoint(x, y));
    if (!pHeader->viewport()->rect().contains(ptLocal))
        return nullptr;
    const int section = pHeader->logicalIndexAt(ptLocal);
    return section < 0 ? nullptr : child(pHeader->visualIndex(section));
}

QCheckBoxHeader* QCheckBoxHeaderAccessible::header() const
{
    // The static cast holds because the constructor accepts nothing but a QCheckBoxHeader.
    return static_cast<QCheckBoxHeader*>(widget());
}

} // namespace KWC
