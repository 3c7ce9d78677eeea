/// \class KWC::QSkinCombox
/// KWC::QSkinCombox: a combo box painted from images.
///
/// A face image is stretched over the whole box, the current text drawn on it
/// and an arrow-button image near the right edge follows the box's state
/// (normal, hover, pressed or popup open, disabled). Until both the face and
/// the current arrow image are set the box looks like a plain QComboBox. The
/// popup list widens to its longest item (as far as the screen allows), its
/// rows are 20 pixels high, and keys that type text do not search or open a
/// box that is not editable, nor act in its list; every other key keeps its
/// Qt meaning (Tab, Escape, F4, Alt+Down, the arrows, Return and Enter).
///
/// The images come as pixmaps (SetCmbTextImg, SetCmbBtnImgFromOnePix, ...)
/// or as files through the properties, which a Designer form sets. Images
/// read from files: each at most 4096 x 4096 pixels counted at its decoded
/// size, and the box's images together at most 256 MB decoded; past that an
/// image reads as missing, as an unreadable file does.
#pragma once

#include "kwc_export.h"

#include <QColor>
#include <QComboBox>
#include <QPixmap>
#include <QString>

#include <memory>

namespace KWC {

class QSkinComboxPrivate;

class KWC_EXPORT QSkinCombox : public QComboBox
{
    Q_OBJECT
    /// The file of the face image (SetCmbTextImg).
    Q_PROPERTY(QString faceImage READ faceImage WRITE setFaceImage)
    /// The state strip file of the arrow images (SetCmbBtnImgFromOnePix).
    Q_PROPERTY(QString arrowImageStrip READ arrowImageStrip WRITE setArrowImageStrip)
    /// Colour of the current text on the face (SetTextColor).
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    /// Gap left of the current text, in pixels (SetLeftSpace).
    Q_PROPERTY(int leftSpace READ leftSpace WRITE setLeftSpace)

public:
    /// Creates an empty combo box without images, painted as a plain QComboBox.
    explicit QSkinCombox(QWidget* parent = nullptr);
    /// Destroys the box.
    virtual ~QSkinCombox();

    /// Face image, stretched over the whole box; null returns to the plain look.
    void SetCmbTextImg(const QPixmap& image);
    /// Sets the arrow images (normal, hover, pressed, disabled) from a state strip;
    /// a null strip changes nothing.
    /// Cuts a five-state strip; the first four slices are used.
    void SetCmbBtnImgFromOnePix(const QPixmap& strip);
    /// Sets the four arrow images, drawn unscaled 8 pixels from the right edge.
    void SetCmbBtnImgFromDivPix(const QPixmap& normal, const QPixmap& hover,
                                const QPixmap& pressed, const QPixmap& disabled);
    /// Gap left of the current text, in pixels (default 6).
    void SetLeftSpace(int space);
    /// Colour of the current text on the face (default white).
    void SetTextColor(const QColor& color);

    /// The file the face image was read from; empty once it is set from a pixmap.
    QString faceImage() const;
    /// Reads the face image from a file; an empty path or an unreadable file
    /// leaves no face (the plain look).
    void setFaceImage(const QString& path);
    /// The strip file the arrow images were cut from; empty once they are set
    /// from pixmaps.
    QString arrowImageStrip() const;
    /// Cuts the arrow images from a state strip file, as
    /// SetCmbBtnImgFromOnePix() does; an empty path or an unreadable file
    /// keeps them.
    void setArrowImageStrip(const QString& path);
    /// Colour of the current text on the face.
    QColor textColor() const;
    /// The same as SetTextColor().
    void setTextColor(const QColor& color);
    /// Gap left of the current text, in pixels.
    int leftSpace() const;
    /// The same as SetLeftSpace().
    void setLeftSpace(int space);

protected:
    /// Keeps keys that type text from searching or opening a box that is not
    /// editable, and from acting in its list.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Shows the pressed arrow and opens the popup as QComboBox does.
    void mousePressEvent(QMouseEvent* event) override;
    /// Shows the hover arrow.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent* event) override;
#else
    void enterEvent(QEvent* event) override;
#endif
    /// Shows the normal arrow unless the popup is open.
    void leaveEvent(QEvent* event) override;
    /// Paints the face, the text and the state's arrow image; the plain QComboBox
    /// look while the face or that arrow image is missing.
    void paintEvent(QPaintEvent* event) override;
    /// Widens the list to its longest item (plus a scroll bar when one shows),
    /// then opens it with the pressed arrow.
    void showPopup() override;
    /// Closes the list and shows the normal arrow.
    void hidePopup() override;

private:
    friend class QSkinComboxPrivate;

    std::unique_ptr<QSkinComboxPrivate> const d;
};

} // namespace KWC
