/*
 * Supplies the out-of-line constructor and destructor; QLineEdit does everything else.
 */
#include "platform/VtLineEdit.h"

namespace VODAD {

VtLineEdit::VtLineEdit(QWidget* parent)
    : QLineEdit(parent)
{
}

VtLineEdit::~VtLineEdit() = default;

} // namespace VODAD
