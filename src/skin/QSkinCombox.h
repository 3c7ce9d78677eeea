// KWC::QSkinCombox: a combo box painted from images.
//
// A face image is stretched over the whole box, the current text drawn on it
// and an arrow-button image near the right edge follows the box's state
// (normal, hover, pressed or popup open, disabled). Until both the face and
// the current arrow image are set the box looks like a plain QComboBox. The
// popup list widens to its longest item (as far as the screen allows), its
// rows are 20 pixels high, and keys that type text do not search or open a
// box that is not editable, nor act in its list; every other key keeps its
// Qt meaning (Tab, Escape, F4, Alt+Down, the arrows, Return and Enter).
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
    explicit QSkinCombox(QWidget* parent = nullptr);
    virtual ~QSkinCombox();

    void SetCmbTextImg(const QPixmap& image);
    // Cuts a five-state strip; the first four slices are used.
    void SetCmbBtnImgFromOnePix(const QPixmap& strip);
    void SetCmbBtnImgFromDivPix(const QPixmap& normal, const QPixmap& hover,
                                const QPixmap& pressed, const QPixmap& disabled);
    void SetLeftSpace(int space);
    void SetTextColor(const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    void enterEvent(QEnterEvent* event) override;
#else
    void enterEvent(QEvent* event) override;
#endif
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showPopup() override;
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
