#include "TagMarkerButton_p.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace KWC {

namespace {

// Fusion draws a button's panel into a cached picture and copies that onto
// the button: through one more picture the pixels stay the same.
bool drawsFromPictures(const QStyle* style)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 1, 0)
    const QString strName = style->name();
#else
    const QString strName = style->objectName();
#endif
    return strName.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

bool isOpaque(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* pLine = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(pLine[x]) != 255)
                return false;
        }
    }
    return true;
}

} // namespace

bool TagMarkerButton::FaceKey::operator==(const FaceKey& other) const
{
    return nState == other.nState && nFeatures == other.nFeatures && szButton == other.szButton
           && dPixelRatio == other.dPixelRatio && strText == other.strText && nIcon == other.nIcon
           && szIcon == other.szIcon;
}

TagMarkerButton::TagMarkerButton(QWidget* parent)
    : QPushButton(parent)
{
}

bool TagMarkerButton::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::Polish:
    case QEvent::LayoutDirectionChange:
    case QEvent::DynamicPropertyChange:
    case QEvent::LocaleChange:
    case QEvent::ParentChange:
        m_imgFace = QImage();
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

// The face is what QPushButton paints, drawn onto a clear picture the way a
// painter on the button starts: the button's font, foreground pen and
// background brush. Copied onto the button it gives the same pixels where
// it is opaque, or where the style drew it from a picture itself; a face
// of translucent strokes, as style sheets draw them, would blend with what
// lies beneath in another rounding, so it is painted as QPushButton does.
void TagMarkerButton::paintEvent(QPaintEvent* event)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const qreal dRatio = devicePixelRatioF();
    const FaceKey key{option.state, int(option.features), size(), dRatio, option.text, option.icon.cacheKey(),
                      option.iconSize};
    if (m_imgFace.isNull() || !(key == m_faceKey)) {
        // A face pays off from its second paint: a marker made anew for each
        // pass costs what a plain button does.
        if (!(key == m_faceKey) || !m_bKeyPainted) {
            m_faceKey = key;
            m_bKeyPainted = true;
            m_imgFace = QImage();
            QPushButton::paintEvent(event);
            return;
        }
        m_imgFace = QImage((QSizeF(size()) * dRatio).toSize(), QImage::Format_ARGB32_Premultiplied);
        if (m_imgFace.isNull()) {
            QPushButton::paintEvent(event);
            return;
        }
        m_imgFace.setDevicePixelRatio(dRatio);
        m_imgFace.fill(Qt::transparent);
        QPainter painter(&m_imgFace);
        painter.setFont(font());
        painter.setPen(palette().color(foregroundRole()));
        painter.setBrush(palette().brush(backgroundRole()));
        painter.setLayoutDirection(layoutDirection());
        style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
        painter.end();
        m_bFaceReusable = isOpaque(m_imgFace) || (!testAttribute(Qt::WA_StyleSheet) && drawsFromPictures(style()));
    }
    if (!m_bFaceReusable) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_imgFace);
}

} // namespace KWC
