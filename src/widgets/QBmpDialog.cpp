#include "widgets/QBmpDialog.h"

#include "common/ImageFile_p.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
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

// The one skin image the dialog holds, as its slot in the budget.
constexpr int kFaceSlot = 0;

} // namespace

class QBmpDialogPrivate
{
public:
    QWidget* m_pBgWidget = nullptr;
    QPoint m_ptWndPos;
    QPoint m_ptPressPos;
    QPoint m_ptOffset;
    QString m_strFaceImage;
    QPixmap m_pixFace;
    KWC::ImageBudget m_budget;
};

QBmpDialog::QBmpDialog(QWidget* parent)
    : QDialog(parent, Qt::WindowFlags())
    , d(new QBmpDialogPrivate)
{
    setAttribute(Qt::WA_TranslucentBackground);
    // Replace rather than add: QDialog's own Qt::Dialog flag would bring the
    // frame back (and, with a parent, make it a window of its own).
    setWindowFlags(Qt::FramelessWindowHint);

    d->m_pBgWidget = new QWidget(this, Qt::WindowFlags());
    d->m_pBgWidget->setObjectName(QStringLiteral("bg"));
    d->m_pBgWidget->installEventFilter(this);
    d->m_pBgWidget->show();
}

QBmpDialog::~QBmpDialog() = default;

QString QBmpDialog::faceImage() const
{
    return d->m_strFaceImage;
}

void QBmpDialog::setFaceImage(const QString& path)
{
    d->m_strFaceImage = path;
    if (path.isEmpty()) {
        d->m_budget.release(kFaceSlot);
        d->m_pixFace = QPixmap();
    } else {
        d->m_pixFace = KWC::readPixmapFile(path, &d->m_budget, kFaceSlot);
    }
    d->m_pBgWidget->update();
}

void QBmpDialog::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d->m_pBgWidget->setGeometry(0, 0, event->size().width(), event->size().height());
}

void QBmpDialog::mousePressEvent(QMouseEvent* event)
{
    d->m_ptWndPos = pos();
    d->m_ptPressPos = globalPosOf(event);
    d->m_ptOffset = d->m_ptPressPos - d->m_ptWndPos;
}

void QBmpDialog::mouseMoveEvent(QMouseEvent* event)
{
    // Without mouse tracking, moves arrive only while a button is held.
    move(globalPosOf(event) - d->m_ptOffset);
}

bool QBmpDialog::eventFilter(QObject* watched, QEvent* event)
{
    // The face's style-sheet background is painted before its paint event,
    // so the picture lands on top of it; the face itself paints nothing.
    if (watched == d->m_pBgWidget && event->type() == QEvent::Paint && !d->m_pixFace.isNull()) {
        QPainter painter(d->m_pBgWidget);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(d->m_pBgWidget->rect(), d->m_pixFace);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
