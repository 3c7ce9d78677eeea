/// \class KWC::VtNoImpPushButton
/// KWC::VtNoImpPushButton: the library's own name for the base push button.
/// It is a VODAD::VtPushButton in all but its class name; hosts create it like
/// any push button and may qobject_cast it to either base.
#pragma once

#include "kwc_export.h"

#include "platform/VtPushButton.h"

namespace KWC {

class KWC_EXPORT VtNoImpPushButton : public VODAD::VtPushButton
{
    Q_OBJECT

public:
    /// Creates a button without text.
    explicit VtNoImpPushButton(QWidget* parent = nullptr);
    /// Creates a button showing @p text.
    explicit VtNoImpPushButton(const QString& text, QWidget* parent = nullptr);
    /// Creates a button showing @p icon and @p text.
    VtNoImpPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    /// Destroys the button.
    virtual ~VtNoImpPushButton();
};

} // namespace KWC
