/*
 * Answers assistive tools from the button's live state and turns their actions back into clicks.
 * attach(), called by the button's constructors, registers the factory and clears away an
 * interface made too early, so that later queries reach this class. The listing, running and key
 * binding of actions all go by the name from clickAction(), which keeps them in step when the
 * button becomes checkable.
 */
#include "skin/PixmapButtonAccessible_p.h"

#include "skin/PixmapButtonEx.h"
#include "skin/PixmapButtonEx_p.h"

#include <QKeySequence>

namespace KWC {

namespace {

QAccessibleInterface* createPixmapButtonAccessible(const QString& className, QObject* object)
{
    // Qt offers the object's own class name first and then those of its base classes, so a
    // subclass still arrives here under this name.
    if (className != QLatin1String(PixmapButtonEx::staticMetaObject.className()))
        return nullptr;
    auto* pButton = qobject_cast<PixmapButtonEx*>(object);
    return pButton ? new PixmapButtonAccessible(pButton) : nullptr;
}

// "&Play" is read as "Play"; "&&" stands for one ampersand.
QString withoutMnemonic(const QString& strText)
{
    QString strPlain;
    strPlain.reserve(strText.size());
    // The character after an '&' is copied as it stands, so "A&&B" gives "A&B". A single '&' at
    // the end has nothing after it and is dropped.
    for (int nIndex = 0; nIndex < strText.size(); ++nIndex) {
        if (strText.at(nIndex) == QLatin1Char('&')) {
            if (++nIndex == strText.size())
                break;
        }
        strPlain += strText.at(nIndex);
    }
    return strPlain;
}

} // namespace

PixmapButtonAccessible::PixmapButtonAccessible(PixmapButtonEx* button)
    : QAccessibleWidget(button, QAccessible::Button)
{
}

void PixmapButtonAccessible::attach(PixmapButtonEx* button)
{
    static const bool s_bInstalled = [] {
        QAccessible::installFactory(&createPixmapButtonAccessible);
        return true;
    }();
    Q_UNUSED(s_bInstalled)
    // QAbstractButton's constructor already had Qt resolve an interface,
    // while the object was only a QPushButton; that one reports neither the
    // image sets nor the highlight, so it makes way for this one.
    QAccessibleInterface* pFace = QAccessible::queryAccessibleInterface(button);
    // Deleting by id also takes the interface out of Qt's cache; the next query then builds a new
    // one through the factory.
    if (pFace && !dynamic_cast<PixmapButtonAccessible*>(pFace))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(pFace));
}

QString PixmapButtonAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name) {
        const QString strName = widget()->accessibleName();
        return strName.isEmpty() ? withoutMnemonic(button()->text()) : strName;
    }
    if (t == QAccessible::Accelerator) {
        const QKeySequence shortcut = button()->shortcut();
        return shortcut.toString(QKeySequence::NativeText);
    }
    return QAccessibleWidget::text(t);
}

QAccessible::Role PixmapButtonAccessible::role() const
{
    return button()->isCheckable() ? QAccessible::CheckBox : QAccessible::Button;
}

QAccessible::State PixmapButtonAccessible::state() const
{
    QAccessible::State st = QAccessibleWidget::state();
    const PixmapButtonEx* pButton = button();
    st.pressed = pButton->isDown();
    st.checkable = pButton->isCheckable();
    // Qualified because PixmapButtonEx::isChecked() hides the base function, and the choice of an
    // image set must not pass for a checked state.
    st.checked = st.checkable && pButton->QAbstractButton::isChecked();
    st.selected = pButton->d->m_bHighLight;
    return st;
}

QStringList PixmapButtonAccessible::actionNames() const
{
    QStringList names;
    if (widget()->isEnabled())
        names << clickAction();
    return names + QAccessibleWidget::actionNames();
}

void PixmapButtonAccessible::doAction(const QString& actionName)
{
    // This also stops the inherited actions, such as setting the focus, on a disabled button.
    if (!widget()->isEnabled())
        return;
    // A click toggles a checkable button, with toggled() and the state event.
    if (actionName == clickAction())
        button()->click();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList PixmapButtonAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == clickAction() && !button()->shortcut().isEmpty())
        return {button()->shortcut().toString(QKeySequence::NativeText)};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}

QString PixmapButtonAccessible::clickAction() const
{
    return button()->isCheckable() ? toggleAction() : pressAction();
}

PixmapButtonEx* PixmapButtonAccessible::button() const
{
    // The constructor accepts nothing but a PixmapButtonEx, which is what makes the static cast
    // valid.
    return static_cast<PixmapButtonEx*>(widget());
}

} // namespace KWC
