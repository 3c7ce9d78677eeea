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
#pragma once

#include "kwc_export.h"

#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QString>

namespace KWC {

class KWC_EXPORT QSkinCombox : public QComboBox
{
    Q_OBJECT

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
    /// Gap left of the current text, in pixels (default 0).
    void SetLeftSpace(int space);
    /// Colour of the current text on the face.
    void SetTextColor(const QColor& color);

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
    void setState(int nState);
    const QPixmap& arrowImage() const;
    QRect textRect(const QFontMetrics& fntMetrics) const;
    QRect arrowRect(const QSize& szArrow) const;
    bool popupWindowActive() const;
    int popupWidth(bool* pbWidened) const;
    int popupFrameWidth() const;
    int itemTextWidth(const QString& strItem, const QFontMetrics& fntMetrics) const;

    int m_nState;
    QPixmap m_pixBtnNormal;
    QPixmap m_pixBtnHover;
    QPixmap m_pixBtnPressed;
    QPixmap m_pixBtnDisabled;
    QPixmap m_pixCmbText;
    QColor m_clrText;
    int m_nLeftSpace;
    // Text widths measured for earlier popups, in this font at this DPI.
    mutable QHash<QString, int> m_hashTextWidth;
    mutable QFont m_fntTextWidth;
    mutable int m_nTextWidthDpi = 0;
};

} // namespace KWC
