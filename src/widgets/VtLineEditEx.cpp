#include "widgets/VtLineEditEx.h"

#include <QLabel>

namespace KWC {

class VtLineEditExPrivate
{
public:
    QLabel* m_pMarkLabel = nullptr;
    QColor m_clrMark = QColor(Qt::red);
};

VtLineEditEx::VtLineEditEx(QWidget* parent)
    : VODAD::VtLineEdit(parent)
    , d(new VtLineEditExPrivate)
{
    setTextMargins(15, 0, 0, 0);
    d->m_pMarkLabel = new QLabel(this, Qt::WindowFlags());
    // A mark is never markup, whatever a form puts there.
    d->m_pMarkLabel->setTextFormat(Qt::PlainText);
    d->m_pMarkLabel->setText(QStringLiteral("*"));
    d->m_pMarkLabel->setStyleSheet(QStringLiteral("color:red"));
    d->m_pMarkLabel->setAlignment(Qt::AlignCenter);
}

VtLineEditEx::~VtLineEditEx() = default;

QString VtLineEditEx::markText() const
{
    return d->m_pMarkLabel->text();
}

void VtLineEditEx::setMarkText(const QString& text)
{
    if (text == d->m_pMarkLabel->text())
        return;
    d->m_pMarkLabel->setText(text);
    // The label would keep the width of the mark it showed first.
    d->m_pMarkLabel->resize(d->m_pMarkLabel->sizeHint().width(), d->m_pMarkLabel->height());
}

QColor VtLineEditEx::markColor() const
{
    return d->m_clrMark;
}

void VtLineEditEx::setMarkColor(const QColor& color)
{
    if (color == d->m_clrMark)
        return;
    d->m_clrMark = color;
    // A style sheet, as the default red is one: a palette would lose to a
    // sheet the host sets on the form.
    if (!color.isValid()) {
        d->m_pMarkLabel->setStyleSheet(QString());
        return;
    }
    d->m_pMarkLabel->setStyleSheet(QStringLiteral("color:rgba(%1,%2,%3,%4)")
                                       .arg(color.red())
                                       .arg(color.green())
                                       .arg(color.blue())
                                       .arg(color.alpha()));
}

void VtLineEditEx::resizeEvent(QResizeEvent*)
{
    // Only the height follows the field: the label keeps the width Qt gives
    // it when shown, its size hint, which fits inside the left margin.
    d->m_pMarkLabel->setFixedHeight(rect().height());
    d->m_pMarkLabel->move(5, 0);
}

} // namespace KWC
