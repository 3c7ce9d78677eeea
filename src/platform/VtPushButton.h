// VODAD::VtPushButton: the base push button of the base widget library. A
// QPushButton with a meta-object identity of its own; it paints as
// QPushButton does and keeps every other handler of its bases.
#pragma once

#include "kwc_export.h"

#include <QPushButton>

namespace VODAD {

class KWC_EXPORT VtPushButton : public QPushButton
{
    Q_OBJECT

public:
    explicit VtPushButton(QWidget* parent = nullptr);
    explicit VtPushButton(const QString& text, QWidget* parent = nullptr);
    VtPushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);
    virtual ~VtPushButton();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace VODAD
