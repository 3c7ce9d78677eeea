/*
 * Passes the arguments of three constructors on to VODAD::VtPushButton and adds no state or
 * behaviour, so the button acts as its base does.
 */
#include "skin/VtNoImpPushButton.h"

namespace KWC {

VtNoImpPushButton::VtNoImpPushButton(QWidget* parent)
    : VODAD::VtPushButton(parent)
{
}

VtNoImpPushButton::VtNoImpPushButton(const QString& text, QWidget* parent)
    : VODAD::VtPushButton(text, parent)
{
}

VtNoImpPushButton::VtNoImpPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : VODAD::VtPushButton(icon, text, parent)
{
}

VtNoImpPushButton::~VtNoImpPushButton() = default;

} // namespace KWC
