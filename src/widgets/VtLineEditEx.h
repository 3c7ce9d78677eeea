/// \class KWC::VtLineEditEx
/// KWC::VtLineEditEx: a line edit marked with a red asterisk at its left end,
/// for fields a form requires. The typed text starts to the right of the mark.
#pragma once

#include "kwc_export.h"

#include <platform/VtLineEdit.h>

class QLabel;
class QResizeEvent;

namespace KWC {

class KWC_EXPORT VtLineEditEx : public VODAD::VtLineEdit
{
    Q_OBJECT

public:
    /// Creates an empty line edit with the red asterisk at its left end.
    explicit VtLineEditEx(QWidget* parent = nullptr);
    /// Destroys the line edit.
    virtual ~VtLineEditEx();

protected:
    /// Keeps the asterisk at the left end, centred vertically.
    virtual void resizeEvent(QResizeEvent*) override;

private:
    QLabel* m_pMarkLabel;
};

} // namespace KWC
