/// \class QBmpDialog
/// QBmpDialog: a frameless dialog with a see-through window background that
/// the user drags with any mouse button. Its face is the child widget named
/// "bg", kept over the whole dialog; a host styles that child (for example
/// with a background picture) to give the dialog its look:
///     dialog->setStyleSheet("QWidget#bg { border-image: url(face.png); }");
/// or names a picture file in the faceImage property (from code, Designer or
/// a style sheet's qproperty-faceImage), which the face draws stretched over
/// itself, on top of what a style sheet paints there. A face image is read
/// as a skin image: a file that is no regular image file, or larger than
/// 8192 x 8192 pixels or 256 MB decoded, reads as no image.
#pragma once

#include "kwc_export.h"

#include <QDialog>
#include <QString>

#include <memory>

class QMouseEvent;
class QResizeEvent;
class QBmpDialogPrivate;

class KWC_EXPORT QBmpDialog : public QDialog
{
    Q_OBJECT
    /// File name of the picture stretched over the face; empty for none.
    Q_PROPERTY(QString faceImage READ faceImage WRITE setFaceImage)

public:
    /// Creates the dialog frameless, with a see-through background and its face
    /// child "bg".
    QBmpDialog(QWidget* parent = nullptr);
    /// Destroys the dialog.
    virtual ~QBmpDialog();

    /// The face picture's file name, as given.
    QString faceImage() const;
    /// Reads the picture the face shows stretched over itself; an empty or
    /// unreadable file shows none. The name is kept either way.
    void setFaceImage(const QString& path);

    /// Keeps the face child "bg" over the whole dialog.
    virtual void resizeEvent(QResizeEvent* event) override;
    /// Remembers where a drag of the dialog starts, for any mouse button.
    virtual void mousePressEvent(QMouseEvent* event) override;
    /// Moves the dialog with the pointer while a button is held.
    virtual void mouseMoveEvent(QMouseEvent* event) override;

protected:
    /// Draws the face picture over the face child.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<QBmpDialogPrivate> const d;
};
