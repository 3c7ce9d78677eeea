#include "widgets/QBmpDialog.h"

#include <QMouseEvent>
#include <QResizeEvent>

QBmpDialog::QBmpDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
    , m_pBgWidget(nullptr)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Replace rather than add: QDialog's own Qt::Dialog flag would bring the
    // frame back (and, with a parent, make it a window of its own).
    setWindowFlags(Qt::FramelessWindowHint);

    m_pBgWidget = new QWidget(this, Qt::WindowFlags());
    m_pBgWidget->setObjectName(QStringLiteral("bg"));
    m_pBgWidget->show();
}

QBmpDialog::~QBmpDialog() = default;

void QBmpDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pBgWidget->setGeometry(0, 0, event->size().width(), event->size().height());
}

void QBmpDialog::mousePressEvent(QMouseEvent* event)
{
    m_ptWndPos = pos();
    m_ptPressPos = event->globalPos();
    m_ptOffset = m_ptPressPos - m_ptWndPos;
}

void QBmpDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, moves arrive only while a button is held.
    move(event->globalPos() - m_ptOffset);
}
