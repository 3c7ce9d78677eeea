/// \class VODAD::VtLineEdit
/// VODAD::VtLineEdit: the base line edit of the base widget library. It adds a
/// meta-object identity of its own to QLineEdit and behaves exactly like it;
/// the library's line edits derive from it.
#pragma once

#include "kwc_export.h"

#include <QLineEdit>

namespace VODAD {

class KWC_EXPORT VtLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    /// Creates an empty line edit.
    explicit VtLineEdit(QWidget* parent = nullptr);
    /// Destroys the line edit.
    virtual ~VtLineEdit();
};

} // namespace VODAD
