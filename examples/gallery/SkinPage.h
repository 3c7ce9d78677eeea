// The image-skinned controls: pixmap buttons in every state, caption
// alignment and size, the skinned slider in both modes and the skinned
// combo box, beside the plain push button.
#pragma once

#include <QList>
#include <QWidget>

namespace KWC {
class PixmapButtonEx;
class QSkinCombox;
class QSliderEx;
} // namespace KWC

class SkinPage : public QWidget
{
    Q_OBJECT
public:
    explicit SkinPage(QWidget* parent = nullptr);

    // Puts the demo buttons into the states they are labelled with; hover
    // and press only last until the pointer moves, so they are set on show.
    void showStates();

    QList<KWC::PixmapButtonEx*> buttons() const;
    KWC::QSliderEx* slider() const;
    KWC::QSkinCombox* comboBox() const;

protected:
    void showEvent(QShowEvent* event) override;

private:
    KWC::PixmapButtonEx* makeButton(const QString& caption, QWidget* parent);
    KWC::QSliderEx* makeSlider(QWidget* parent);

    QList<KWC::PixmapButtonEx*> m_buttons;
    KWC::PixmapButtonEx* m_hovered = nullptr;
    KWC::QSliderEx* m_slider = nullptr;
    KWC::QSkinCombox* m_combo = nullptr;
};
