/// \class KWC::VtLineEditEx
/// KWC::VtLineEditEx: a line edit marked with a red asterisk at its left end,
/// for fields a form requires. The typed text starts to the right of the mark.
/// The mark's text and colour are properties (markText, markColor), so a
/// Designer form or a style sheet (qproperty-markColor) can change them.
#pragma once

#include "kwc_export.h"

#include <platform/VtLineEdit.h>

#include <QColor>
#include <QString>

#include <memory>

class QResizeEvent;

namespace KWC {

class VtLineEditExPrivate;

class KWC_EXPORT VtLineEditEx : public VODAD::VtLineEdit
{
    Q_OBJECT
    /// The mark left of the text (default "*"); it is shown as plain text.
    Q_PROPERTY(QString markText READ markText WRITE setMarkText)
    /// The mark's colour (default red); an invalid colour draws it in the
    /// field's own text colour.
    Q_PROPERTY(QColor markColor READ markColor WRITE setMarkColor)

public:
    /// Creates an empty line edit with the red asterisk at its left end.
    explicit VtLineEditEx(QWidget* parent = nullptr);
    /// Destroys the line edit.
    virtual ~VtLineEditEx();

    /// The mark left of the text.
    QString markText() const;
    /// Sets the mark left of the text; the 15-pixel margin stays, so a longer
    /// mark may run under the text.
    void setMarkText(const QString& text);
    /// The mark's colour.
    QColor markColor() const;
    /// Sets the mark's colour.
    void setMarkColor(const QColor& color);

protected:
    /// Keeps the asterisk at the left end, centred vertically.
    virtual void resizeEvent(QResizeEvent*) override;

private:
    std::unique_ptr<VtLineEditExPrivate> const d;
};

} // namespace KWC
