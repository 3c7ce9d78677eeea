// KWC::QBorderWidget: a panel with a light grey-blue background and a grey
// line down its left and right sides. The look is its own style sheet; a
// host may restyle it through the object name "BorderWidget".
#pragma once

#include "kwc_export.h"

#include <QWidget>

class QPaintEvent;

namespace KWC {

class KWC_EXPORT QBorderWidget : public QWidget
{
    Q_OBJECT

public:
    QBorderWidget(QWidget* parent = nullptr);
    virtual ~QBorderWidget();

protected:
    virtual void paintEvent(QPaintEvent*) override;
};

} // namespace KWC
