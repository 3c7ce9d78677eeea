/// \class KWC::PixmapButtonEx
/// KWC::PixmapButtonEx: a push button whose face is one of five state images
/// (normal, hover, pressed, disabled, highlighted) with an optional caption on
/// top. It holds two sets of five images, the checked and the unchecked set.
///
/// A host creates it, hands it a five-slice state strip or five images with
/// load()/loadUnchk() (or the image properties, which a Designer form sets),
/// sets the caption with setText() and its colours, and listens to clicked()
/// or to the raw mouse signals below. After a resize each image of the
/// checked set is fitted to the new size, keeping its borders intact, when it
/// is first painted. A receiver may delete the button from any of its signals.
///
/// Checked, two ways. A button is checkable when the host makes it so with
/// QAbstractButton's setCheckable(true), and only then: it toggles on a
/// click, emits toggled(), reads as a check box to assistive technology and
/// shows the unchecked set while it is unchecked. A button that is not
/// checkable keeps the compatible image-set switch: PixmapButtonEx::setChecked()
/// and PixmapButtonEx::isChecked(), called on a PixmapButtonEx, choose the set
/// to show (the checked one by default) and leave QAbstractButton's state
/// alone. On a checkable button they are QAbstractButton's own. Calls through
/// a QAbstractButton pointer, the "checked" property and the setChecked(bool)
/// slot are always QAbstractButton's. Either way the unchecked set shows only
/// once it has a normal image.
///
/// Images read from files: each at most 4096 x 4096 pixels counted at its
/// decoded size, and the button's images together at most 256 MB decoded;
/// past that an image reads as missing, as an unreadable file does.
#pragma once

#include "kwc_export.h"

#include <QColor>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <memory>

class QEnterEvent;
class QEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

namespace KWC {

class PixmapButtonExPrivate;

class KWC_EXPORT PixmapButtonEx : public QPushButton
{
    Q_OBJECT
    /// The state strip file the checked set was cut from (see load(const QString&)).
    Q_PROPERTY(QString imageStrip READ imageStrip WRITE setImageStrip)
    /// The state strip file the unchecked set was cut from (see loadUnchk()).
    Q_PROPERTY(QString uncheckedImageStrip READ uncheckedImageStrip WRITE setUncheckedImageStrip)
    /// The file of the checked set's normal image.
    Q_PROPERTY(QString normalImage READ normalImage WRITE setNormalImage)
    /// The file of the checked set's hover image.
    Q_PROPERTY(QString hoverImage READ hoverImage WRITE setHoverImage)
    /// The file of the checked set's pressed image.
    Q_PROPERTY(QString pressedImage READ pressedImage WRITE setPressedImage)
    /// The file of the checked set's disabled image.
    Q_PROPERTY(QString disabledImage READ disabledImage WRITE setDisabledImage)
    /// The file of the checked set's highlighted image.
    Q_PROPERTY(QString highLightImage READ highLightImage WRITE setHighLightImage)
    /// Where the caption lies (SetAlignment).
    Q_PROPERTY(KWC::PixmapButtonEx::Alignment alignment READ alignment WRITE setAlignment)
    /// The highlighted look (SetHighLight).
    Q_PROPERTY(bool highLight READ isHighLight WRITE setHighLight)
    /// Whether a highlighted button keeps its image while hovered (SetHighIgnorChangeBk).
    Q_PROPERTY(bool highLightKeptOnHover READ isHighLightKeptOnHover WRITE setHighLightKeptOnHover)
    /// Caption colour in the normal state.
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    /// Caption colour while hovered (SetHoverColor).
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor)
    /// Caption colour while pressed or highlighted (SetHighLightColor).
    Q_PROPERTY(QColor highLightColor READ highLightColor WRITE setHighLightColor)

public:
    /// Where the caption is drawn; any other value is drawn as AlignCenter.
    /// The fixed int type is what makes such other values legal to store.
    enum Alignment : int {
        /// Centred both ways (the default).
        AlignCenter = 0,
        /// 2 pixels from the left edge, centred vertically.
        AlignLeft = 1,
        /// 2 pixels from the right edge, centred vertically.
        AlignRight = 2,
        /// Centred horizontally, 2 pixels above the bottom edge.
        AlignBottom = 3
    };
    Q_ENUM(Alignment)

    /// Creates a button without images or caption; until images are loaded it
    /// paints as a plain QPushButton.
    explicit PixmapButtonEx(QWidget* parent = nullptr);
    /// Creates a button with caption @p text and no images.
    PixmapButtonEx(const QString& text, QWidget* parent);
    /// Creates a button with caption @p text and the checked set cut from the
    /// state strip file @p strip (see load(const QString&)).
    PixmapButtonEx(const QString& strip, const QString& text, QWidget* parent);
    /// Destroys the button.
    virtual ~PixmapButtonEx();

    /// Cuts a five-slice state strip file (normal, hover, pressed, disabled,
    /// highlighted) into the checked set; an empty or unreadable path keeps it.
    void load(const QString& strip);
    /// Loads the unchecked set from a state strip file, as load(const QString&)
    /// does; an empty or unreadable path keeps it.
    void loadUnchk(const QString& strip);
    /// Loads the checked set from five image files; an empty path keeps that image,
    /// an unreadable one leaves it null (the plain Qt look in that state).
    void load(const QString& normal, const QString& hover, const QString& pressed,
              const QString& disabled, const QString& highLight);
    /// Sets the five images of the checked set; null ones included. Returns true.
    bool load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
              const QPixmap& disabled, const QPixmap& highLight);
    /// Sets the first four images of the checked set. Returns true.
    /// Leaves the highlighted image as it is.
    bool load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
              const QPixmap& disabled);

    /// The strip file last given to load(const QString&) or setImageStrip();
    /// empty once the checked set is set from pixmaps. The image files, when
    /// set after it, replace their own images of the strip.
    QString imageStrip() const;
    /// Cuts the strip file into the checked set, as load(const QString&) does.
    /// The path is kept even when the file cannot be read (the set is kept then).
    void setImageStrip(const QString& path);
    /// The strip file last given to loadUnchk() or setUncheckedImageStrip().
    QString uncheckedImageStrip() const;
    /// Cuts the strip file into the unchecked set, as loadUnchk() does.
    void setUncheckedImageStrip(const QString& path);
    /// The file the checked set's normal image was read from; empty when it
    /// came from a pixmap or from a strip loaded since.
    QString normalImage() const;
    /// Reads the checked set's normal image from a file; an unreadable one
    /// leaves it null, an empty path keeps the image.
    void setNormalImage(const QString& path);
    /// The file of the hover image, as normalImage().
    QString hoverImage() const;
    /// Reads the hover image, as setNormalImage().
    void setHoverImage(const QString& path);
    /// The file of the pressed image, as normalImage().
    QString pressedImage() const;
    /// Reads the pressed image, as setNormalImage().
    void setPressedImage(const QString& path);
    /// The file of the disabled image, as normalImage().
    QString disabledImage() const;
    /// Reads the disabled image, as setNormalImage().
    void setDisabledImage(const QString& path);
    /// The file of the highlighted image, as normalImage().
    QString highLightImage() const;
    /// Reads the highlighted image, as setNormalImage().
    void setHighLightImage(const QString& path);

    /// On a button that is not checkable: shows the checked (true, the
    /// default) or the unchecked set, ignored until loadUnchk() has given an
    /// unchecked normal image; QAbstractButton's checked state is not touched.
    /// On a checkable button: QAbstractButton::setChecked(). This hides the
    /// base function; see the class comment.
    void setChecked(bool checked);
    /// On a button that is not checkable, whether the checked set is chosen;
    /// on a checkable one, QAbstractButton::isChecked().
    bool isChecked() const;

    /// Switches the highlighted look on (the highlighted image and caption colour)
    /// or back to normal; it outlasts presses and the pointer leaving.
    void SetHighLight(bool on);
    /// Whether the highlighted look is switched on.
    bool IsHightLight() const;
    /// Whether a highlighted button keeps its image while the pointer enters it
    /// (default true); false shows the hover image then.
    void SetHighIgnorChangeBk(bool ignore);

    /// Caption colour while pressed or highlighted (default black).
    void SetHighLightColor(const QColor& color);
    /// Caption colour while the pointer is over the button (default black).
    void SetHoverColor(const QColor& color);
    /// Caption colour in the normal state (default black).
    void setTextColor(const QColor& color);

    /// Where the caption is drawn; an unlisted value is drawn as AlignCenter.
    void SetAlignment(KWC::PixmapButtonEx::Alignment alignment);
    /// Resizes the button to its normal image; does nothing without one.
    void AdapterSizeToPicture();

    /// Where the caption is drawn (AlignCenter by default).
    Alignment alignment() const;
    /// The same as SetAlignment().
    void setAlignment(KWC::PixmapButtonEx::Alignment alignment);
    /// The same as IsHightLight().
    bool isHighLight() const;
    /// The same as SetHighLight().
    void setHighLight(bool on);
    /// Whether a highlighted button keeps its image while hovered (true by default).
    bool isHighLightKeptOnHover() const;
    /// The same as SetHighIgnorChangeBk().
    void setHighLightKeptOnHover(bool keep);
    /// Caption colour in the normal state.
    QColor textColor() const;
    /// Caption colour while hovered.
    QColor hoverColor() const;
    /// The same as SetHoverColor().
    void setHoverColor(const QColor& color);
    /// Caption colour while pressed or highlighted.
    QColor highLightColor() const;
    /// The same as SetHighLightColor().
    void setHighLightColor(const QColor& color);

signals:
    /// Emitted on a right-button press, with the live event.
    void sgnRightClicked(QMouseEvent* event);
    /// Emitted on a press of any other button, with the live event.
    void sgnLeftClicked(QMouseEvent* event);
    /// Emitted on every mouse release.
    void sgnReleased();
    /// Emitted when the pointer enters the button.
    void sgnEnter();
    /// Emitted when the pointer leaves the button.
    void sgnLeave();
    /// Emitted on a mouse move with the left button held, with the live event.
    void sgnMove(QMouseEvent* event);

protected:
    /// Emits sgnRightClicked() or sgnLeftClicked(), shows the pressed image and
    /// presses the button as QPushButton does.
    void mousePressEvent(QMouseEvent* event) override;
    /// Shows the hover (or highlighted) image, emits sgnReleased() and releases
    /// the button as QPushButton does (clicked() included).
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Emits sgnMove() while the left button is held.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Emits sgnEnter() and shows the hover image.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent* event) override;
#else
    void enterEvent(QEvent* event) override;
#endif
    /// Emits sgnLeave() and shows the normal (or highlighted) image.
    void leaveEvent(QEvent* event) override;
    /// Paints the state's image scaled to the button and the caption on it; the
    /// plain QPushButton look while that image is missing.
    void paintEvent(QPaintEvent* event) override;
    /// Notes the new size; each image of the checked set is fitted to it, keeping
    /// its borders, when it is first painted.
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class PixmapButtonAccessible;
    friend class PixmapButtonExPrivate;

    std::unique_ptr<PixmapButtonExPrivate> const d;
};

} // namespace KWC
