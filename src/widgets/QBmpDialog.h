// QBmpDialog: a frameless dialog with a see-through window background that
// the user drags with any mouse button. Its face is the child widget named
// "bg", kept over the whole dialog; a host styles that child (for example
// with a background picture) to give the dialog its look:
//     dialog->setStyleSheet("QWidget#bg { border-image: url(face.png); }");
#pragma once

#include "kwc_export.h"

#include <QDialog>
#include <QPoint>

class QMouseEvent;
class QResizeEvent;

class KWC_EXPORT QBmpDialog : public QDialog
{
    Q_OBJECT

public:
    QBmpDialog(QWidget* parent = nullptr);
    virtual ~QBmpDialog();

    virtual void resizeEvent(QResizeEvent* event) override;
    virtual void mousePressEvent(QMouseEvent* event) override;
    virtual void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* m_pBgWidget;
    QPoint m_ptWndPos;
    QPoint m_ptPressPos;
    QPoint m_ptOffset;
};
