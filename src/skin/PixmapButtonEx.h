// KWC::PixmapButtonEx: a push button whose face is one of five state images
// (normal, hover, pressed, disabled, highlighted) with an optional caption on
// top. It holds two sets of five images, the checked and the unchecked set,
// and shows one of them by its own checked flag (not QAbstractButton's).
//
// A host creates it, hands it a five-slice state strip or five images with
// load()/loadUnchk(), sets the caption with setText() and its colours, and
// listens to clicked() or to the raw mouse signals below. After a resize each
// image of the checked set is fitted to the new size, keeping its borders
// intact, when it is first painted. A receiver may delete the button from
// any of its signals.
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
    // Where the caption is drawn; any other value is drawn as AlignCenter.
    // The fixed int type is what makes such other values legal to store.
    enum Alignment : int {
        AlignCenter = 0,
        AlignLeft = 1,
        AlignRight = 2,
        AlignBottom = 3
    };

    explicit PixmapButtonEx(QWidget* parent = nullptr);
    PixmapButtonEx(const QString& text, QWidget* parent);
    PixmapButtonEx(const QString& strip, const QString& text, QWidget* parent);
    virtual ~PixmapButtonEx();

    // Cuts a five-slice state strip (normal, hover, pressed, disabled,
    // highlighted) into the checked set; an empty or unreadable path keeps it.
    void load(const QString& strip);
    void loadUnchk(const QString& strip);
    void load(const QString& normal, const QString& hover, const QString& pressed,
              const QString& disabled, const QString& highLight);
    bool load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
              const QPixmap& disabled, const QPixmap& highLight);
    // Leaves the highlighted image as it is.
    bool load(const QPixmap& normal, const QPixmap& hover, const QPixmap& pressed,
              const QPixmap& disabled);

    // Choose the checked or the unchecked image set. These hide
    // QAbstractButton's functions and never touch its checked state.
    void setChecked(bool checked);
    bool isChecked() const;

    void SetHighLight(bool on);
    bool IsHightLight() const;
    void SetHighIgnorChangeBk(bool ignore);

    void SetHighLightColor(const QColor& color);
    void SetHoverColor(const QColor& color);
    void setTextColor(const QColor& color);

    void SetAlignment(KWC::PixmapButtonEx::Alignment alignment);
    void AdapterSizeToPicture();

signals:
    void sgnRightClicked(QMouseEvent* event);
    void sgnLeftClicked(QMouseEvent* event);
    void sgnReleased();
    void sgnEnter();
    void sgnLeave();
    void sgnMove(QMouseEvent* event);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent* event) override;
#else
    void enterEvent(QEvent* event) override;
#endif
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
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
