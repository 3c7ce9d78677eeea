/// \class KWC::QSliderEx
/// KWC::QSliderEx: a slider whose groove and handle are drawn from images.
///
/// The slider owns copies of one groove image and four handle images (normal,
/// hover, pressed, disabled), handed over with load(). They show only once the
/// host sets a style derived from KWC::QSliderExStyle on it (setStyle); the
/// slider never picks a style itself. With setSpecial(non-zero) a press or drag
/// sets the value straight from the pointer's x over the whole width instead
/// of Qt's own handle logic.
#pragma once

#include "kwc_export.h"

#include <QPixmap>
#include <QSlider>

#include <array>

class QMouseEvent;

namespace KWC {

class QSliderExStyle;

class KWC_EXPORT QSliderEx : public QSlider
{
    Q_OBJECT
    friend class QSliderExStyle;

public:
    /// Creates a horizontal slider without images.
    explicit QSliderEx(QWidget* parent = nullptr);
    /// Creates a slider of the given orientation without images.
    explicit QSliderEx(Qt::Orientation orientation, QWidget* parent = nullptr);
    /// Destroys the slider and its image copies.
    virtual ~QSliderEx();

    /// Replaces the groove image and the four handle images with copies of these;
    /// a null image is not drawn. No repaint.
    void load(const QPixmap& groove, const QPixmap& normal, const QPixmap& hover,
              const QPixmap& pressed, const QPixmap& disabled);
    /// Non-zero: presses and drags set the value from the pointer's x over the
    /// whole width (minimum taken as 0) and write two debug lines; 0 (the default)
    /// keeps Qt's own handling. Returns 0.
    int setSpecial(int special);

protected:
    /// In special mode sets the value from x and starts a drag; else QSlider's.
    void mousePressEvent(QMouseEvent* event) override;
    /// In special mode sets the value from x and ends the drag; else QSlider's.
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Follows a special-mode drag with the value; else QSlider's.
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QPixmap* getGroove() const;
    QPixmap* getHandle(int state) const;
    int getHandlePoint(QRect groove, QRect handle) const;
    void init();
    void clearResource();

    // Special mode: sets the value from x; false when x lies outside the
    // widget and nothing was done.
    bool setValueFromX(int nX);
    // The five image members in declaration order (groove, then handles).
    using ImageMembers = std::array<QPixmap**, 5>;
    ImageMembers imageMembers();

    int m_bDrag;
    int m_nSpecial;
    QPixmap* m_pGroove;
    QPixmap* m_pHandleNormal;
    QPixmap* m_pHandleHover;
    QPixmap* m_pHandlePressed;
    QPixmap* m_pHandleDisabled;
};

} // namespace KWC
