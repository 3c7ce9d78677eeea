/// \class QBmpDialog
/// QBmpDialog: a frameless dialog with a see-through window background that
/// the user drags with any mouse button. Its face is the child widget named
/// "bg", kept over the whole dialog; a host styles that child (for example
/// with a background picture) to give the dialog its look:
///     dialog->setStyleSheet("QWidget#bg { border-image: url(face.png); }");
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
    /// Creates the dialog frameless, with a see-through background and its face
    /// child "bg".
    QBmpDialog(QWidget* parent = nullptr);
    /// Destroys the dialog.
    virtual ~QBmpDialog();

    /// Keeps the face child "bg" over the whole dialog.
    virtual void resizeEvent(QResizeEvent* event) override;
    /// Remembers where a drag of the dialog starts, for any mouse button.
    virtual void mousePressEvent(QMouseEvent* event) override;
    /// Moves the dialog with the pointer while a button is held.
    virtual void mouseMoveEvent(QMouseEvent* event) override;

private:
    QWidget* m_pBgWidget;
    QPoint m_ptWndPos;
    QPoint m_ptPressPos;
    QPoint m_ptOffset;
};
