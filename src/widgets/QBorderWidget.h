/// \class KWC::QBorderWidget
/// KWC::QBorderWidget: a panel with a light grey-blue background and a grey
/// line down its left and right sides. The look is its own style sheet; a
/// host may restyle it through the object name "BorderWidget".
#pragma once

#include "kwc_export.h"

#include <QWidget>

class QPaintEvent;

namespace KWC {

class KWC_EXPORT QBorderWidget : public QWidget
{
    Q_OBJECT

public:
    /// Creates the panel with its own style sheet and the object name "BorderWidget".
    QBorderWidget(QWidget* parent = nullptr);
    /// Destroys the panel.
    virtual ~QBorderWidget();

protected:
    /// Paints the style sheet's background and side lines.
    virtual void paintEvent(QPaintEvent*) override;
};

} // namespace KWC
