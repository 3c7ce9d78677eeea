#include "widgets/QBmpDialog.h"

#include <QMouseEvent>
#include <QResizeEvent>

namespace {

// Qt 6 renamed the accessor; both give the same point.
QPoint globalPosOf(const QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->globalPosition().toPoint();
#else
    return event->globalPos();
#endif
}

} // namespace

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
    m_ptPressPos = globalPosOf(event);
    m_ptOffset = m_ptPressPos - m_ptWndPos;
}

void QBmpDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, moves arrive only while a button is held.
    move(globalPosOf(event) - m_ptOffset);
}
