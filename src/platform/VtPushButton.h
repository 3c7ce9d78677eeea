/// \class VODAD::VtPushButton
/// VODAD::VtPushButton: the base push button of the base widget library. A
/// QPushButton with a meta-object identity of its own; it paints as
/// QPushButton does and keeps every other handler of its bases.
#pragma once

#include "kwc_export.h"

#include <QPushButton>

namespace VODAD {

class KWC_EXPORT VtPushButton : public QPushButton
{
    Q_OBJECT

public:
    /// Creates a button without text.
    explicit VtPushButton(QWidget* parent = nullptr);
    /// Creates a button showing @p text.
    explicit VtPushButton(const QString& text, QWidget* parent = nullptr);
    /// Creates a button showing @p icon and @p text.
    VtPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    /// Destroys the button.
    virtual ~VtPushButton();

protected:
    /// Paints as QPushButton does.
    void paintEvent(QPaintEvent* event) override;
};

} // namespace VODAD
