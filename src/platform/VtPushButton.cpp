/*
 * Passes each constructor's arguments straight on to QPushButton and hands painting back to it, so
 * the button adds no state or look.
 */
#include "platform/VtPushButton.h"

namespace VODAD {

VtPushButton::VtPushButton(QWidget* parent)
    : QPushButton(parent)
{
}

VtPushButton::VtPushButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
}

VtPushButton::VtPushButton(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
}

VtPushButton::~VtPushButton() = default;

void VtPushButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
}

} // namespace VODAD
