/// \class KWC::QBorderWidget
/// KWC::QBorderWidget: a panel with a light grey-blue background and a grey
/// line down its left and right sides. The look is its own style sheet; a
/// host may restyle it through the object name "BorderWidget", or change
/// the two colours through the borderColor and backgroundColor properties
/// (from Designer, code or a style sheet's qproperty-...), which write the
/// panel's own style sheet anew in the new colours. Renamed (as a Designer
/// form names it), the panel keeps its look: its own sheet then selects it
/// by class, unless the host has replaced that sheet.
#pragma once

#include "kwc_export.h"

#include <QColor>
#include <QWidget>

#include <memory>

class QPaintEvent;

namespace KWC {

class QBorderWidgetPrivate;

class KWC_EXPORT QBorderWidget : public QWidget
{
    Q_OBJECT
    /// Colour of the side lines (default 144, 144, 144).
    Q_PROPERTY(QColor borderColor READ borderColor WRITE setBorderColor)
    /// Colour of the background (default 219, 221, 225).
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor)

public:
    /// Creates the panel with its own style sheet and the object name "BorderWidget".
    QBorderWidget(QWidget* parent = nullptr);
    /// Destroys the panel.
    virtual ~QBorderWidget();

    /// The side lines' colour.
    QColor borderColor() const;
    /// Sets the side lines' colour; replaces the panel's style sheet with its
    /// own in the new colours. An invalid colour is ignored.
    void setBorderColor(const QColor& color);
    /// The background colour.
    QColor backgroundColor() const;
    /// Sets the background colour; replaces the panel's style sheet with its
    /// own in the new colours. An invalid colour is ignored.
    void setBackgroundColor(const QColor& color);

protected:
    /// Paints the style sheet's background and side lines.
    virtual void paintEvent(QPaintEvent*) override;

private:
    void applyStyleSheet();

    std::unique_ptr<QBorderWidgetPrivate> const d;
};

} // namespace KWC
