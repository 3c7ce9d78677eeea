// KWC::VtNoImpPushButton: the library's own name for the base push button.
// It is a VODAD::VtPushButton in all but its class name; hosts create it like
// any push button and may qobject_cast it to either base.
#pragma once

#include "kwc_export.h"

#include "platform/VtPushButton.h"

namespace KWC {

class KWC_EXPORT VtNoImpPushButton : public VODAD::VtPushButton
{
    Q_OBJECT

public:
    explicit VtNoImpPushButton(QWidget* parent = nullptr);
    explicit VtNoImpPushButton(const QString& text, QWidget* parent = nullptr);
    VtNoImpPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    virtual ~VtNoImpPushButton();
};

} // namespace KWC
