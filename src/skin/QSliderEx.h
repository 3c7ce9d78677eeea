/// \class KWC::QSliderEx
/// KWC::QSliderEx: a slider whose groove and handle are drawn from images.
///
/// The slider holds one groove image and four handle images (normal, hover,
/// pressed, disabled), handed over with load() or read from the files the
/// image properties name (so a Designer form can skin it). Once it has an
/// image and the host has set no style of its own on it, it draws them with
/// the library's shared KWC::QSliderExFusionStyle, which the library owns and
/// keeps for the application's life; without images it is a plain QSlider.
/// A style the host sets with setStyle (one derived from KWC::QSliderExStyle,
/// as before, or any other) wins and is left alone; setStyle(nullptr) hands
/// the slider back to the library's style.
///
/// With setSpecial(non-zero) a press or drag sets the value straight from the
/// pointer's x over the whole width instead of Qt's own handle logic.
///
/// Images read from files: each at most 4096 x 4096 pixels counted at its
/// decoded size, and the slider's images together at most 256 MB decoded;
/// past that an image reads as missing, as an unreadable file does.
#pragma once

#include "kwc_export.h"

#include <QPixmap>
#include <QSlider>
#include <QString>

#include <memory>

class QMouseEvent;

namespace KWC {

class QSliderExStyle;
class QSliderExPrivate;
enum class SliderSlice : int;

class KWC_EXPORT QSliderEx : public QSlider
{
    Q_OBJECT
    /// The file of the groove image, drawn scaled into the groove.
    Q_PROPERTY(QString grooveImage READ grooveImage WRITE setGrooveImage)
    /// The file of the handle image at rest; its length is the handle's.
    Q_PROPERTY(QString handleImage READ handleImage WRITE setHandleImage)
    /// The file of the handle image while the pointer is over the slider.
    Q_PROPERTY(QString handleHoverImage READ handleHoverImage WRITE setHandleHoverImage)
    /// The file of the handle image while it is pressed.
    Q_PROPERTY(QString handlePressedImage READ handlePressedImage WRITE setHandlePressedImage)
    /// The file of the handle image of a disabled slider.
    Q_PROPERTY(QString handleDisabledImage READ handleDisabledImage WRITE setHandleDisabledImage)
    /// Special mode (setSpecial); 0 keeps Qt's own mouse handling.
    Q_PROPERTY(int special READ special WRITE setSpecial)
    friend class QSliderExStyle;
    friend class QSliderExPrivate;

public:
    /// Creates a horizontal slider without images.
    explicit QSliderEx(QWidget* parent = nullptr);
    /// Creates a slider of the given orientation without images.
    explicit QSliderEx(Qt::Orientation orientation, QWidget* parent = nullptr);
    /// Destroys the slider and its images.
    virtual ~QSliderEx();

    /// Replaces the groove image and the four handle images with these; a null
    /// image is not drawn. The image properties read empty afterwards.
    void load(const QPixmap& groove, const QPixmap& normal, const QPixmap& hover,
              const QPixmap& pressed, const QPixmap& disabled);
    /// Non-zero: presses and drags set the value from the pointer's x over the
    /// whole width (minimum taken as 0) and write two debug lines; 0 (the default)
    /// keeps Qt's own handling. Returns 0.
    int setSpecial(int special);
    /// The special mode last set (0 by default).
    int special() const;

    /// The file the groove image was read from; empty after load().
    QString grooveImage() const;
    /// Reads the groove image from a file; an unreadable one leaves it null,
    /// an empty path clears it.
    void setGrooveImage(const QString& path);
    /// The file of the normal handle image, as grooveImage().
    QString handleImage() const;
    /// Reads the normal handle image, as setGrooveImage().
    void setHandleImage(const QString& path);
    /// The file of the hover handle image, as grooveImage().
    QString handleHoverImage() const;
    /// Reads the hover handle image, as setGrooveImage().
    void setHandleHoverImage(const QString& path);
    /// The file of the pressed handle image, as grooveImage().
    QString handlePressedImage() const;
    /// Reads the pressed handle image, as setGrooveImage().
    void setHandlePressedImage(const QString& path);
    /// The file of the disabled handle image, as grooveImage().
    QString handleDisabledImage() const;
    /// Reads the disabled handle image, as setGrooveImage().
    void setHandleDisabledImage(const QString& path);

protected:
    /// In special mode sets the value from x and starts a drag; else QSlider's.
    void mousePressEvent(QMouseEvent* event) override;
    /// In special mode sets the value from x and ends the drag; else QSlider's.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Follows a special-mode drag with the value; else QSlider's.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Notes a style the host sets, so that the library's style gives way.
    void changeEvent(QEvent* event) override;

private:
    // What the style draws.
    const QPixmap& image(SliderSlice slice) const;
    int getHandlePoint(QRect groove, QRect handle) const;

    std::unique_ptr<QSliderExPrivate> const d;
};

} // namespace KWC
