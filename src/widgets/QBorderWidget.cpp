#include "widgets/QBorderWidget.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace KWC {

namespace {

// A colour as a style sheet writes it: the defaults keep the exact text the
// panel has always carried, so hosts comparing or extending it still match.
QString borderColorText(const QColor& color)
{
    if (color.alpha() == 255)
        return QStringLiteral("rgb(%1,%2,%3)").arg(color.red()).arg(color.green()).arg(color.blue());
    return QStringLiteral("rgba(%1,%2,%3,%4)").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
}

QString backgroundColorText(const QColor& color)
{
    if (color.alpha() == 255)
        return color.name();
    return borderColorText(color);
}

} // namespace

class QBorderWidgetPrivate
{
public:
    QColor m_clrBorder = QColor(144, 144, 144);
    QColor m_clrBackground = QColor(219, 221, 225);
    // The sheet the panel last wrote, to tell it from one a host set.
    QString m_strOwnSheet;
};

QBorderWidget::QBorderWidget(QWidget* parent)
    : QWidget(parent, Qt::WindowFlags())
    , d(new QBorderWidgetPrivate)
{
    setObjectName(QStringLiteral("BorderWidget"));
    applyStyleSheet();
    // A form names every widget it builds, which would leave the sheet's
    // selector matching nothing.
    connect(this, &QObject::objectNameChanged, this, [this] {
        if (styleSheet() == d->m_strOwnSheet)
            applyStyleSheet();
    });
}

QBorderWidget::~QBorderWidget() = default;

QColor QBorderWidget::borderColor() const
{
    return d->m_clrBorder;
}

void QBorderWidget::setBorderColor(const QColor& color)
{
    // Unchanged values return early: a qproperty- rule re-applies its value
    // each time the sheet written here polishes the panel again.
    if (!color.isValid() || color == d->m_clrBorder)
        return;
    d->m_clrBorder = color;
    applyStyleSheet();
}

QColor QBorderWidget::backgroundColor() const
{
    return d->m_clrBackground;
}

void QBorderWidget::setBackgroundColor(const QColor& color)
{
    if (!color.isValid() || color == d->m_clrBackground)
        return;
    d->m_clrBackground = color;
    applyStyleSheet();
}

void QBorderWidget::paintEvent(QPaintEvent*)
{
    // A plain QWidget subclass gets no style-sheet background unless it asks
    // its style for one.
    QStyleOption opt;
    opt.initFrom(this);
    QPainter p(this);
    style()->drawPrimitive(QStyle::PE_Widget, &opt, &p, this);
}

void QBorderWidget::applyStyleSheet()
{
    // Under its own name the panel keeps the selector hosts know; under
    // another one its class selects it (a nested panel's own sheet wins).
    const QString strSelector = objectName() == QLatin1String("BorderWidget")
                                    ? QStringLiteral("QWidget#BorderWidget")
                                    : QStringLiteral("KWC--QBorderWidget");
    d->m_strOwnSheet = QStringLiteral("%1{border: 1px %2; \t\t\t\t\t  "
                                      "border-style:none solid none solid; \t\t\t\t\t  "
                                      "background-color:%3}")
                           .arg(strSelector, borderColorText(d->m_clrBorder),
                                backgroundColorText(d->m_clrBackground));
    setStyleSheet(d->m_strOwnSheet);
}

} // namespace KWC
