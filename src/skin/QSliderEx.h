// KWC::QSliderEx: a slider whose groove and handle are drawn from images.
//
// The slider owns copies of one groove image and four handle images (normal,
// hover, pressed, disabled), handed over with load(). They show only once the
// host sets a style derived from KWC::QSliderExStyle on it (setStyle); the
// slider never picks a style itself. With setSpecial(non-zero) a press or drag
// sets the value straight from the pointer's x over the whole width instead
// of Qt's own handle logic.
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
    explicit QSliderEx(QWidget* parent = nullptr);
    explicit QSliderEx(Qt::Orientation orientation, QWidget* parent = nullptr);
    virtual ~QSliderEx();

    void load(const QPixmap& groove, const QPixmap& normal, const QPixmap& hover,
              const QPixmap& pressed, const QPixmap& disabled);
    int setSpecial(int special);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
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
