// A tag marker of the timeline: a push button like any other, whose face is
// drawn once and shown again from that picture. A zoom step repaints every
// marker over the new picture beneath it while each face stays the same,
// and a day may have a thousand markers. The face is drawn anew whenever
// anything it is drawn from changes: its state and size, the pixel ratio,
// its text and icon, or a style, style sheet, palette or font change Qt
// tells it of. Internal; not installed.
#pragma once

#include <QImage>
#include <QPushButton>
#include <QSize>
#include <QStyle>

namespace KWC {

class TagMarkerButton : public QPushButton
{
public:
    explicit TagMarkerButton(QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // What the face was drawn from.
    struct FaceKey
    {
        QStyle::State nState;
        int nFeatures = 0;
        QSize szButton;
        qreal dPixelRatio = 0;
        QString strText;
        qint64 nIcon = 0;
        QSize szIcon;

        bool operator==(const FaceKey& other) const;
    };

    QImage m_imgFace;
    FaceKey m_faceKey;
    // Whether the button was painted with m_faceKey already, and false when
    // the face must be painted afresh each time (see paintEvent).
    bool m_bKeyPainted = false;
    bool m_bFaceReusable = false;
};

} // namespace KWC
