#include "widgets/VtLineEditEx.h"

#include <QLabel>

namespace KWC {

VtLineEditEx::VtLineEditEx(QWidget* parent)
    : VODAD::VtLineEdit(parent)
    , m_pMarkLabel(nullptr)
{
    setTextMargins(15, 0, 0, 0);
    m_pMarkLabel = new QLabel(this, Qt::WindowFlags());
    m_pMarkLabel->setText(QStringLiteral("*"));
    m_pMarkLabel->setStyleSheet(QStringLiteral("color:red"));
    m_pMarkLabel->setAlignment(Qt::AlignCenter);
}

VtLineEditEx::~VtLineEditEx() = default;

void VtLineEditEx::resizeEvent(QResizeEvent*)
{
    // Only the height follows the field: the label keeps the width Qt gives
    // it when shown, its size hint, which fits inside the left margin.
    m_pMarkLabel->setFixedHeight(rect().height());
    m_pMarkLabel->move(5, 0);
}

} // namespace KWC
