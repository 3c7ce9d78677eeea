#include "widgets/QBorderWidget.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace KWC {

QBorderWidget::QBorderWidget(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("BorderWidget"));
    setStyleSheet(QStringLiteral("QWidget#BorderWidget{border: 1px rgb(144,144,144); \t\t\t\t\t  "
                                 "border-style:none solid none solid; \t\t\t\t\t  "
                                 "background-color:#dbdde1}"));
}

QBorderWidget::~QBorderWidget() = default;

void QBorderWidget::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass gets no style-sheet background unless it asks
    // its style for one.
    QStyleOption opt;
    opt.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}

} // namespace KWC
