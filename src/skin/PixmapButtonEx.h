/// \class KWC::PixmapButtonEx
/// KWC::PixmapButtonEx: a push button whose face is one of five state images
/// (normal, hover, pressed, disabled, highlighted) with an optional caption on
/// top. It holds two sets of five images, the checked and the unchecked set,
/// and shows one of them by its own checked flag (not QAbstractButton's).
///
/// A host creates it, hands it a five-slice state strip or five images with
/// load()/loadUnchk(), sets the caption with setText() and its colours, and
/// listens to clicked() or to the raw mouse signals below. After a resize each
/// image of the checked set is fitted to the new size, keeping its borders
/// intact, when it is first painted. A receiver may delete the button from
/// any of its signals.
#pragma once

#include "kwc_export.h"

#include <QColor>
#include <QPixmap>
#include <QPushButton>

#include <array>

class QEnterEvent;
class QEvent;
class QMouseEvent;
class QPaintEvent;
class QResizeEvent;

namespace KWC {

class KWC_EXPORT PixmapButtonEx : public QPushButton
{
    Q_OBJECT

public:
    /// Where the caption lies on the button face.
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

    /// Loads the checked set from a state strip file.
    /// Cuts a five-slice state strip (normal, hover, pressed, disabled,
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

    /// Shows the checked (true, the default) or the unchecked set; ignored until
    /// loadUnchk() has given an unchecked normal image.
    /// Choose the checked or the unchecked image set. These hide
    /// QAbstractButton's functions and never touch its checked state.
    void setChecked(bool checked);
    /// Whether the checked set is shown.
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

    // The images of one set in strip order (normal, hover, pressed,
    // disabled, highlighted).
    using ImageSet = std::array<QPixmap*, 5>;

    void doPaintExtendImag(QPixmap& image);
    ImageSet checkedSet();
    ImageSet uncheckedSet();
    void loadStrip(const QString& strip, bool bCheckedSet);
    void loadChecked(int nSlice, const QPixmap& image);
    void setState(int state);
    int currentSlice() const;
    const QPixmap& paintedImage();
    QColor captionColor() const;
    QRectF captionBox(const QString& title) const;
    void notifyAccessibleState(bool bChecked, bool bSelected);

    QPixmap m_pixHover;
    QPixmap m_pixPressed;
    QPixmap m_pixNormal;
    QPixmap m_pixDisabled;
    QPixmap m_pixHighLight;
    Alignment m_eAlignment = AlignCenter;
    int m_nState = 2; // see ButtonState in SkinStates_p.h
    bool m_bHighLight = false;
    bool m_bHighIgnorChangeBk = true;
    QColor m_clrText = Qt::black;
    QColor m_clrHighLight = m_clrText;
    QColor m_clrHover = m_clrText;
    QPixmap m_pixUnchkHover;
    QPixmap m_pixUnchkPressed;
    QPixmap m_pixUnchkNormal;
    QPixmap m_pixUnchkDisabled;
    QPixmap m_pixUnchkHighLight;
    bool m_bChecked = true;

    // The checked set as loaded, in strip order. The images above are
    // fitted from these, so a shrink followed by a grow still has the
    // borders to keep.
    std::array<QPixmap, 5> m_arrPixLoaded;
    // How each image of the checked set is still to be fitted to the
    // widget's size, done when it is first painted at that size.
    std::array<int, 5> m_arrPendingFit{};
};

} // namespace KWC
