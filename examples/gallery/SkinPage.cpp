/*
 * Lays out three group boxes, one under the other, with skinned controls set up in fixed looks.
 * The constructor does nearly all the work: makeButton() and makeSlider() load the images and
 * shared settings, then the constructor changes one property or size per control. Image paths go
 * through skinFile() to SkinLocator. The hover look is the exception, as it comes from an event
 * and not from a property, so m_hovered is kept and showEvent() sends it that event at each
 * showing.
 */
#include "SkinPage.h"

#include "SkinLocator.h"

#include <skin/PixmapButtonEx.h>
#include <skin/QSkinCombox.h>
#include <skin/QSliderEx.h>
#include <skin/VtNoImpPushButton.h>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

QString skinFile(const char* name)
{
    return SkinLocator::file(QString::fromLatin1(name));
}

// Puts a grey caption under a control. Adding the widget to the layout reparents it to the new
// box, so the parent it was created with is only temporary and the returned box is what the caller
// has to place.
QWidget* labelled(const QString& text, QWidget* widget, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(widget, 0, Qt::AlignLeft);
    auto* label = new QLabel(text, box);
    label->setStyleSheet(QStringLiteral("color: #6b7280;"));
    layout->addWidget(label, 0, Qt::AlignLeft);
    return box;
}

} // namespace

SkinPage::SkinPage(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);

    auto* states = new QGroupBox(tr("Pixmap button states"), this);
    auto* statesRow = new QHBoxLayout(states);
    KWC::PixmapButtonEx* normal = makeButton(tr("Normal"), states);
    // Looks like the normal button until showStates() sends it an enter event, hence the member
    // where its neighbours are locals.
    m_hovered = makeButton(tr("Hover"), states);
    KWC::PixmapButtonEx* highlighted = makeButton(tr("Highlighted"), states);
    highlighted->setHighLight(true);
    KWC::PixmapButtonEx* disabled = makeButton(tr("Disabled"), states);
    disabled->setEnabled(false);
    KWC::PixmapButtonEx* unchecked = makeButton(tr("Unchecked"), states);
    unchecked->setChecked(false);
    for (KWC::PixmapButtonEx* button : {normal, m_hovered, highlighted, disabled, unchecked})
        statesRow->addWidget(button);
    statesRow->addStretch(1);
    layout->addWidget(states);

    auto* alignment = new QGroupBox(tr("Caption alignment and stretched sizes"), this);
    auto* alignmentRow = new QHBoxLayout(alignment);
    // QT_TR_NOOP only marks a caption for the translation tools and leaves the literal as it is;
    // the tr() call in the loop does the lookup. A new row needs both, or its caption stays
    // untranslated.
    const struct {
        KWC::PixmapButtonEx::Alignment alignment;
        const char* caption;
        QSize size;
    } looks[] = {
        {KWC::PixmapButtonEx::AlignLeft, QT_TR_NOOP("Left"), QSize(88, 30)},
        {KWC::PixmapButtonEx::AlignCenter, QT_TR_NOOP("Centre"), QSize(88, 30)},
        {KWC::PixmapButtonEx::AlignRight, QT_TR_NOOP("Right"), QSize(88, 30)},
        {KWC::PixmapButtonEx::AlignBottom, QT_TR_NOOP("Bottom"), QSize(88, 44)},
        {KWC::PixmapButtonEx::AlignCenter, QT_TR_NOOP("Narrow"), QSize(48, 30)},
        {KWC::PixmapButtonEx::AlignCenter, QT_TR_NOOP("Stretched wide and tall"), QSize(200, 48)},
    };
    for (const auto& look : looks) {
        KWC::PixmapButtonEx* button = makeButton(tr(look.caption), alignment);
        button->setAlignment(look.alignment);
        // Comes after makeButton(), which has already called AdapterSizeToPicture(), so the size
        // from the table is the last one applied. "Narrow" and "Stretched wide and tall" thus draw
        // the same image at 48x30 and 200x48.
        button->setFixedSize(look.size);
        alignmentRow->addWidget(button, 0, Qt::AlignTop);
    }
    alignmentRow->addStretch(1);
    layout->addWidget(alignment);

    auto* others = new QGroupBox(tr("Slider, combo box and push button"), this);
    auto* othersRow = new QHBoxLayout(others);
    m_slider = makeSlider(others);
    m_slider->setValue(40);
    othersRow->addWidget(labelled(tr("Slider: Qt's paging"), m_slider, others));
    KWC::QSliderEx* special = makeSlider(others);
    special->setSpecial(1);
    special->setValue(70);
    othersRow->addWidget(labelled(tr("Slider: jumps to the click"), special, others));
    KWC::QSliderEx* off = makeSlider(others);
    off->setValue(25);
    off->setEnabled(false);
    othersRow->addWidget(labelled(tr("Slider: disabled"), off, others));

    m_combo = new KWC::QSkinCombox(others);
    m_combo->setFaceImage(skinFile("combo/face.png"));
    m_combo->setArrowImageStrip(skinFile("combo/arrow.png"));
    m_combo->setLeftSpace(8);
    m_combo->setTextColor(QColor(32, 40, 52));
    m_combo->addItems({tr("Channel 01"), tr("Channel 02"),
                       tr("Channel 03 - loading bay, north gate, camera mounted on the pole"),
                       tr("All channels")});
    // At 160 pixels the box is narrower than the text of the third entry, so choosing that one
    // shows a caption that does not fit.
    m_combo->setFixedSize(160, 24);
    othersRow->addWidget(labelled(tr("Skinned combo box"), m_combo, others));
    othersRow->addWidget(labelled(tr("Plain push button"),
                                  new KWC::VtNoImpPushButton(tr("Export"), others), others));
    othersRow->addStretch(1);
    layout->addWidget(others);
    layout->addStretch(1);
}

void SkinPage::showStates()
{
    // sendEvent() delivers before it returns, so an event on the stack is enough. The real pointer
    // has not moved, and a later genuine enter or leave event takes over from this one.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(m_hovered, &enter);
}

// Buttons in order of creation: the five states first, then the six alignment samples. The list
// holds plain pointers; the group boxes own the buttons.
QList<KWC::PixmapButtonEx*> SkinPage::buttons() const
{
    return m_buttons;
}

// The first of the three sliders, with Qt's paging; the other two are not kept in members.
KWC::QSliderEx* SkinPage::slider() const
{
    return m_slider;
}

KWC::QSkinCombox* SkinPage::comboBox() const
{
    return m_combo;
}

void SkinPage::showEvent(QShowEvent* event)
{
    // The base class handles the event first. Running this at every showing, not just once in the
    // constructor, brings the hover look back after the page was hidden.
    QWidget::showEvent(event);
    showStates();
}

// Every button of the page has to be made here, because this is where it enters m_buttons. State
// and alignment are left to the caller, which may also replace the size set here.
KWC::PixmapButtonEx* SkinPage::makeButton(const QString& caption, QWidget* parent)
{
    auto* button = new KWC::PixmapButtonEx(skinFile("button/button.png"), caption, parent);
    button->setUncheckedImageStrip(skinFile("button/button_unchecked.png"));
    button->setTextColor(QColor(34, 40, 49));
    button->setHoverColor(QColor(10, 60, 140));
    button->setHighLightColor(QColor(255, 255, 255));
    button->AdapterSizeToPicture();
    m_buttons.append(button);
    return button;
}

KWC::QSliderEx* SkinPage::makeSlider(QWidget* parent)
{
    auto* slider = new KWC::QSliderEx(Qt::Horizontal, parent);
    // With its images the slider draws itself from them.
    slider->setGrooveImage(skinFile("slider/groove.png"));
    slider->setHandleImage(skinFile("slider/handle_normal.png"));
    slider->setHandleHoverImage(skinFile("slider/handle_hover.png"));
    slider->setHandlePressedImage(skinFile("slider/handle_pressed.png"));
    slider->setHandleDisabledImage(skinFile("slider/handle_disabled.png"));
    // Set before the callers' setValue(): a Qt slider bounds its value to the current range, whose
    // default ends at 99.
    slider->setRange(0, 100);
    slider->setFixedSize(160, 20);
    return slider;
}
