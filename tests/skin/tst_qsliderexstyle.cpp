/*
 * Checks the slider style, KWC::QSliderExStyle by way of the concrete QSliderExFusionStyle: its
 * hints and metrics, which image it paints in which state, and where groove and handle lie. Images
 * of one known colour each go in through QSliderEx::load(), and the results are found again by
 * colour, either in a grab of the slider or in a picture that drawn() paints with the style
 * directly. Geometry is compared with worked-out numbers or with Qt's Fusion style. A style is
 * declared before the slider that uses it, because setStyle() does not take ownership and the
 * style must live longer.
 */
#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include "SliderOption.h"

#include <skin/QSliderEx.h>
#include <skin/QSliderExFusionStyle.h>

#include <QEnterEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <memory>
#include <type_traits>

using KWC::QSliderEx;
using KWC::QSliderExFusionStyle;
using KwcTest::solidImage;

// Checked while compiling: the build stops if the class ever implements every pure virtual
// function of QStyle.
static_assert(std::is_abstract<KWC::QSliderExStyle>::value,
              "the slider style leaves the rest of QStyle to a concrete style");

namespace {

// One colour for each image, all different and none of them the white that drawn() fills with, so
// a pixel's colour tells which image painted it.
const QColor kGroove(0, 0, 200);
const QColor kNormal(200, 0, 0);
const QColor kHover(0, 200, 0);
const QColor kPressed(200, 200, 0);
const QColor kDisabled(90, 90, 90);

// A concrete style whose groove fills the slider across its axis, so that a
// test can choose the groove's thickness with the slider's size.
class FullGrooveStyle : public QSliderExFusionStyle
{
public:
    // Only the groove's rectangle changes; the handle's still comes from the base class. With the
    // groove as thick as the slider, a handle of thickness h starts at (thickness - h) / 2 across
    // the axis.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget) const override
    {
        if (control == CC_Slider && subControl == SC_SliderGroove)
            return option->rect;
        return QSliderExFusionStyle::subControlRect(control, option, subControl, widget);
    }
};

QPixmap solid(const QSize& size, const QColor& color)
{
    return QPixmap::fromImage(solidImage(size, color));
}

// Unlike a single picture for all states, a separate colour for each state lets tests see which
// handle image was chosen.
void loadSolid(QSliderEx* slider, const QSize& grooveSize, const QSize& handleSize)
{
    slider->load(solid(grooveSize, kGroove), solid(handleSize, kNormal),
                 solid(handleSize, kHover), solid(handleSize, kPressed),
                 solid(handleSize, kDisabled));
}

using KwcTest::sliderOption;

QRect subRect(const QSliderEx* slider, QStyle::SubControl subControl)
{
    return KwcTest::sliderSubRect(slider, subControl);
}

// Paints the control straight into a white picture of the slider's size.
QImage drawn(const QStyle& style, QStyle::ComplexControl control,
             const QStyleOptionComplex& option, const QWidget* widget)
{
    QImage image(widget->size(), QImage::Format_ARGB32);
    // A new QImage holds uninitialised memory. The white also serves as the proof that nothing was
    // painted.
    image.fill(Qt::white);
    QPainter painter(&image);
    style.drawComplexControl(control, &option, &painter, widget);
    return image;
}

} // namespace

class tst_QSliderExStyle : public QObject
{
    Q_OBJECT

private slots:
    void shouldSetHoverOnPolishAndClearItOnUnpolish();
    void shouldAnswerOneOnlyForAbsoluteSetButtons_data();
    void shouldAnswerOneOnlyForAbsoluteSetButtons();
    void shouldAnswerTheHandleLengthForEveryMetric_data();
    void shouldAnswerTheHandleLengthForEveryMetric();
    void shouldDrawNothingWithoutImages();
    void shouldScaleTheGrooveIntoItsRectangle();
    void shouldDrawTheHandleUnscaledAtTheHandlePoint_data();
    void shouldDrawTheHandleUnscaledAtTheHandlePoint();
    void shouldCentreTheHandleOnAGrooveAwayFromTheEdge_data();
    void shouldCentreTheHandleOnAGrooveAwayFromTheEdge();
    void shouldChooseTheHandleImageByState_data();
    void shouldChooseTheHandleImageByState();
    void shouldFollowThePointerAndTheButtonWithTheHandleImage();
    void shouldKeepTheHoverImageOnASpecialModePress();
    void shouldDrawOnlyTheRequestedSubControls();
    void shouldDrawNothingForOtherControlsAndWidgets();
    void shouldShowTheImagesOfTheLatestLoad();
    void shouldPlaceGrooveAndHandleTheFusionWay_data();
    void shouldPlaceGrooveAndHandleTheFusionWay();
    void shouldSizeTheHandleByItsImage_data();
    void shouldSizeTheHandleByItsImage();
};

void tst_QSliderExStyle::shouldSetHoverOnPolishAndClearItOnUnpolish()
{
    QSliderExFusionStyle style;
    // The concrete style must sit directly on the library's style, and both need Q_OBJECT for the
    // names to be right.
    QCOMPARE(style.metaObject()->superClass()->className(), "KWC::QSliderExStyle");
    QSliderEx slider;
    QVERIFY(!slider.testAttribute(Qt::WA_Hover));
    slider.setStyle(&style);
    // A widget that has not been shown is not polished yet, and setStyle() alone does not do it.
    // This forces the polish without a window.
    slider.ensurePolished();
    QVERIFY(slider.testAttribute(Qt::WA_Hover));

    // A plain QWidget is handled the same way, so the attribute does not depend on the widget
    // being a QSliderEx.
    QWidget plain;
    style.polish(&plain);
    QVERIFY(plain.testAttribute(Qt::WA_Hover));
    style.unpolish(&plain);
    QVERIFY(!plain.testAttribute(Qt::WA_Hover));
}

void tst_QSliderExStyle::shouldAnswerOneOnlyForAbsoluteSetButtons_data()
{
    QTest::addColumn<int>("hint");
    QTest::addColumn<int>("expected");
    // The hint is a mask of mouse buttons, and 1 is Qt::LeftButton: a left click moves the handle
    // straight to the pointer.
    QTest::newRow("absolute set") << int(QStyle::SH_Slider_AbsoluteSetButtons) << 1;
    // 0 here means that no button pages the slider, which leaves the left button to the absolute
    // setting alone.
    QTest::newRow("page set") << int(QStyle::SH_Slider_PageSetButtons) << 0;
    QTest::newRow("snap to value") << int(QStyle::SH_Slider_SnapToValue) << 0;
    QTest::newRow("combo popup") << int(QStyle::SH_ComboBox_Popup) << 0;
}

void tst_QSliderExStyle::shouldAnswerOneOnlyForAbsoluteSetButtons()
{
    QFETCH(int, hint);
    QFETCH(int, expected);
    QSliderExFusionStyle style;
    QSliderEx slider;
    QCOMPARE(style.styleHint(QStyle::StyleHint(hint), nullptr, &slider), expected);
    // Styles may be asked without an option and a widget, so the answer must not depend on either.
    QCOMPARE(style.styleHint(QStyle::StyleHint(hint)), expected);
}

void tst_QSliderExStyle::shouldAnswerTheHandleLengthForEveryMetric_data()
{
    QTest::addColumn<bool>("skinned");        // the widget is a QSliderEx
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("handleSize");    // empty: no normal handle image
    QTest::addColumn<int>("metric");
    QTest::addColumn<int>("expected");

    // The sides differ so that the result shows which one was used: the width, 12, for a
    // horizontal slider and the height, 18, for a vertical one.
    const QSize handle(12, 18);
    QTest::newRow("horizontal length") << true << Qt::Horizontal << handle << int(QStyle::PM_SliderLength) << 12;
    // Even the thickness is answered with the length along the axis, 12, and not with the 18
    // pixels across it.
    QTest::newRow("horizontal thickness") << true << Qt::Horizontal << handle << int(QStyle::PM_SliderThickness) << 12;
    QTest::newRow("vertical length") << true << Qt::Vertical << handle << int(QStyle::PM_SliderLength) << 18;
    QTest::newRow("unrelated metric") << true << Qt::Vertical << handle << int(QStyle::PM_ButtonMargin) << 18;
    // Without a normal handle image the answer is 1 and not 0. A widget that is not a QSliderEx
    // gets the same, as the next row shows.
    QTest::newRow("no images") << true << Qt::Horizontal << QSize() << int(QStyle::PM_SliderLength) << 1;
    QTest::newRow("plain slider") << false << Qt::Horizontal << handle << int(QStyle::PM_SliderLength) << 1;
}

void tst_QSliderExStyle::shouldAnswerTheHandleLengthForEveryMetric()
{
    QFETCH(bool, skinned);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, handleSize);
    QFETCH(int, metric);
    QFETCH(int, expected);

    QSliderExFusionStyle style;
    QSliderEx skinnedSlider(orientation, nullptr);
    QSlider plainSlider(orientation);
    if (!handleSize.isEmpty())
        loadSolid(&skinnedSlider, QSize(4, 4), handleSize);
    const QWidget* widget = skinned ? static_cast<QWidget*>(&skinnedSlider) : &plainSlider;
    QCOMPARE(style.pixelMetric(QStyle::PixelMetric(metric), nullptr, widget), expected);
    // Without a widget there is no image to measure, so the answer is 1 in every row.
    QCOMPARE(style.pixelMetric(QStyle::PixelMetric(metric)), 1);
}

void tst_QSliderExStyle::shouldDrawNothingWithoutImages()
{
    QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.resize(200, 20);
    const QColor background = slider.palette().color(QPalette::Window);
    const QRect all(QPoint(0, 0), slider.size());

    // A single groove or handle pixel would break the even background.
    QVERIFY(KwcTest::isFilledWith(KwcTest::grabImage(&slider), all, background));
    QCOMPARE(style.pixelMetric(QStyle::PM_SliderLength, nullptr, &slider), 1);

    // Null images are copied like any other, and draw nothing either.
    slider.load(QPixmap(), QPixmap(), QPixmap(), QPixmap(), QPixmap());
    QVERIFY(KwcTest::isFilledWith(KwcTest::grabImage(&slider), all, background));
    QCOMPARE(style.pixelMetric(QStyle::PM_SliderLength, nullptr, &slider), 1);
}

void tst_QSliderExStyle::shouldScaleTheGrooveIntoItsRectangle()
{
    QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.resize(200, 20);
    // The handle images are null so that nothing covers the groove and its pixels can be counted
    // in full.
    slider.load(solid(QSize(3, 2), kGroove), QPixmap(), QPixmap(), QPixmap(), QPixmap());

    const QRect groove = subRect(&slider, QStyle::SC_SliderGroove);
    // The rectangle must be larger than the 3 by 2 image, or the checks below would pass without
    // any scaling.
    QVERIFY(groove.width() > 3 && groove.height() > 2);
    const QImage image = KwcTest::grabImage(&slider);
    QCOMPARE(KwcTest::boundingRectOf(image, kGroove), groove);
    // The bounding rectangle alone would allow gaps. A count equal to the area shows that the
    // whole rectangle is covered.
    QCOMPARE(KwcTest::countPixels(image, kGroove), groove.width() * groove.height());
}

// The last column is (thickness - handle size across) / 2 in int division, which cuts towards
// zero: (20 - 12) / 2 = 4, (21 - 12) / 2 = 4 and (20 - 25) / 2 = -2.
void tst_QSliderExStyle::shouldDrawTheHandleUnscaledAtTheHandlePoint_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("thickness");   // the slider's, and so the groove's, size across
    QTest::addColumn<QSize>("handleSize");
    QTest::addColumn<int>("across");      // the handle's y (horizontal) or x (vertical)

    QTest::newRow("thinner handle") << Qt::Horizontal << 20 << QSize(10, 12) << 4;
    // The handle starts two rows above the slider and ends below it, so the widget's edges cut it
    // to the 20 visible rows.
    QTest::newRow("thicker handle") << Qt::Horizontal << 20 << QSize(10, 25) << -2;
    QTest::newRow("odd difference") << Qt::Horizontal << 21 << QSize(10, 12) << 4;
    QTest::newRow("same thickness") << Qt::Horizontal << 20 << QSize(10, 20) << 0;
    QTest::newRow("vertical") << Qt::Vertical << 20 << QSize(12, 10) << 4;
}

void tst_QSliderExStyle::shouldDrawTheHandleUnscaledAtTheHandlePoint()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, thickness);
    QFETCH(QSize, handleSize);
    QFETCH(int, across);

    FullGrooveStyle style;
    QSliderEx slider(orientation, nullptr);
    slider.setStyle(&style);
    slider.setRange(0, 100);
    // A value away from both ends keeps the handle's ends along the axis on screen, so that
    // clipping happens across it, if at all.
    slider.setValue(40);
    if (orientation == Qt::Horizontal)
        slider.resize(200, thickness);
    else
        slider.resize(thickness, 200);
    loadSolid(&slider, QSize(4, 4), handleSize);

    const QRect handle = subRect(&slider, QStyle::SC_SliderHandle);
    // The position along the axis comes from the style, since this test is about the position
    // across it, which comes from the table.
    const QPoint topLeft = orientation == Qt::Horizontal ? QPoint(handle.x(), across)
                                                         : QPoint(across, handle.y());
    // Painting stops at the widget's edge, so the expected rectangle is cut in the same way.
    const QRect expected = QRect(topLeft, handleSize) & slider.rect();
    const QImage image = KwcTest::grabImage(&slider);
    QCOMPARE(KwcTest::boundingRectOf(image, kNormal), expected);
    // The count rules out gaps and, with the rectangle above, a scaled image.
    QCOMPARE(KwcTest::countPixels(image, kNormal), expected.width() * expected.height());
}

void tst_QSliderExStyle::shouldCentreTheHandleOnAGrooveAwayFromTheEdge_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QSize>("handleSize");

    // Both rows have a handle 16 pixels thick across the axis and 10 long; only the sides are
    // swapped.
    QTest::newRow("horizontal") << Qt::Horizontal << QSize(10, 16);
    QTest::newRow("vertical") << Qt::Vertical << QSize(16, 10);
}

// Fusion's groove is a thin band in the middle of the slider; the handle is
// centred on it, not on a groove at the widget's edge.
void tst_QSliderExStyle::shouldCentreTheHandleOnAGrooveAwayFromTheEdge()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QSize, handleSize);

    QSliderExFusionStyle style;
    QSliderEx slider(orientation, nullptr);
    slider.setStyle(&style);
    slider.resize(orientation == Qt::Horizontal ? QSize(160, 20) : QSize(20, 160));
    loadSolid(&slider, QSize(4, 4), handleSize);

    const QRect groove = subRect(&slider, QStyle::SC_SliderGroove);
    const QRect handle = subRect(&slider, QStyle::SC_SliderHandle);
    QRect expected;
    if (orientation == Qt::Horizontal) {
        // Makes sure the groove really is away from the edge. At y = 0 a style that ignored the
        // groove's offset would pass as well.
        QVERIFY(groove.y() > 0);
        // 16 is the handle's size across the axis. When the groove is thinner than that, the
        // second term is negative and the handle begins above the groove.
        expected = QRect(handle.x(), groove.y() + (groove.height() - 16) / 2, 10, 16);
    } else {
        QVERIFY(groove.x() > 0);
        expected = QRect(groove.x() + (groove.width() - 16) / 2, handle.y(), 16, 10);
    }
    // A handle cut off by the widget's edge would give a smaller bounding rectangle, so the
    // expected one has to fit completely.
    QVERIFY(slider.rect().contains(expected));
    QCOMPARE(KwcTest::boundingRectOf(KwcTest::grabImage(&slider), kNormal), expected);
}

// The rows agree with a lookup in this order: sunken and under the pointer gives the pressed
// image; otherwise a missing State_Enabled gives the disabled one; otherwise the pointer over it
// gives the hover image; what remains is the normal one.
void tst_QSliderExStyle::shouldChooseTheHandleImageByState_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QColor>("expected");

    const int enabled = QStyle::State_Enabled;
    const int over = QStyle::State_MouseOver;
    const int sunken = QStyle::State_Sunken;
    QTest::newRow("at rest") << enabled << kNormal;
    QTest::newRow("under the pointer") << (enabled | over) << kHover;
    QTest::newRow("pressed under the pointer") << (enabled | over | sunken) << kPressed;
    // Sunken alone is not enough for the pressed image. This is the state of a drag whose pointer
    // has left the slider.
    QTest::newRow("pressed, pointer off") << (enabled | sunken) << kNormal;
    QTest::newRow("disabled") << int(QStyle::State_None) << kDisabled;
    QTest::newRow("disabled under the pointer") << over << kDisabled;
    // The first row of the table wins even without State_Enabled.
    QTest::newRow("sunken under the pointer, disabled") << (over | sunken) << kPressed;
}

void tst_QSliderExStyle::shouldChooseTheHandleImageByState()
{
    QFETCH(int, state);
    QFETCH(QColor, expected);

    QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.resize(200, 20);
    loadSolid(&slider, QSize(4, 4), QSize(10, 12));

    QStyleOptionSlider option = sliderOption(&slider);
    // Replaces the whole state, so nothing of the slider's real state, such as being enabled, gets
    // into the row.
    option.state = QStyle::State(state);
    const QImage image = drawn(style, QStyle::CC_Slider, option, &slider);
    const QColor colors[] = {kNormal, kHover, kPressed, kDisabled};
    // Checks both ways: the expected colour must be there and the other three must be absent, so
    // two images painted over each other would fail.
    for (const QColor& color : colors)
        QCOMPARE(KwcTest::countPixels(image, color) > 0, color == expected);
}

void tst_QSliderExStyle::shouldFollowThePointerAndTheButtonWithTheHandleImage()
{
    QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    loadSolid(&slider, QSize(4, 4), QSize(10, 12));
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));
    // Looks up the handle again on each call, because the press below moves it. The sample lies
    // two columns inside its left edge, in row 6, which a 12 pixel high handle centred in 20 rows
    // covers.
    const auto handleColor = [&slider] {
        const QRect handle = subRect(&slider, QStyle::SC_SliderHandle);
        return KwcTest::pixelAt(&slider, handle.x() + 2, 6);
    };

    QCOMPARE(handleColor(), kNormal);
    // Sending the event through QApplication marks the slider as under the mouse, which is where
    // State_MouseOver comes from; no real cursor has to move.
    QEnterEvent enter(QPointF(100, 10), QPointF(100, 10), QPointF(slider.mapToGlobal(QPoint(100, 10))));
    QApplication::sendEvent(&slider, &enter);
    // The value is still 0, so the handle is at the left end while the pointer is at x = 100.
    // Hovering anywhere on the slider is enough for the hover image.
    QCOMPARE(handleColor(), kHover);

    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    // Outside special mode Qt takes the press and marks the slider as down, and State_Sunken
    // follows from that.
    QVERIFY(slider.isSliderDown());
    QCOMPARE(handleColor(), kPressed);

    // Still pressed, but the pointer has left: the normal image.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&slider, &leave);
    QCOMPARE(handleColor(), kNormal);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));

    slider.setEnabled(false);
    QCOMPARE(handleColor(), kDisabled);
    // Entering again does not bring the hover image back while the slider is disabled.
    QApplication::sendEvent(&slider, &enter);
    QCOMPARE(handleColor(), kDisabled);
}

// In special mode a press sets the value but does not mark the slider as down. State_Sunken is
// therefore missing, and the hover image stays where the pressed one would appear otherwise.
void tst_QSliderExStyle::shouldKeepTheHoverImageOnASpecialModePress()
{
    QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    slider.setSpecial(1);
    loadSolid(&slider, QSize(4, 4), QSize(10, 12));
    QEnterEvent enter(QPointF(100, 10), QPointF(100, 10), QPointF(slider.mapToGlobal(QPoint(100, 10))));
    QApplication::sendEvent(&slider, &enter);

    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    // 100 * 100 / 200 is 50, so the press was handled and the unchanged image is not due to a lost
    // event.
    QCOMPARE(slider.value(), 50);
    const QRect handle = subRect(&slider, QStyle::SC_SliderHandle);
    QCOMPARE(KwcTest::pixelAt(&slider, handle.x() + 2, 6), kHover);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
}

void tst_QSliderExStyle::shouldDrawOnlyTheRequestedSubControls()
{
    QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.resize(200, 20);
    loadSolid(&slider, QSize(4, 4), QSize(10, 12));
    QStyleOptionSlider option = sliderOption(&slider);

    // The option decides what is painted. Both images are loaded, so a style that ignored
    // subControls would show the groove here as well.
    option.subControls = QStyle::SC_SliderHandle;
    QImage image = drawn(style, QStyle::CC_Slider, option, &slider);
    QCOMPARE(KwcTest::countPixels(image, kGroove), 0);
    QVERIFY(KwcTest::countPixels(image, kNormal) > 0);

    option.subControls = QStyle::SC_SliderGroove;
    image = drawn(style, QStyle::CC_Slider, option, &slider);
    QVERIFY(KwcTest::countPixels(image, kGroove) > 0);
    QCOMPARE(KwcTest::countPixels(image, kNormal), 0);
}

void tst_QSliderExStyle::shouldDrawNothingForOtherControlsAndWidgets()
{
    QSliderExFusionStyle style;
    QSliderEx slider;
    slider.resize(200, 20);
    loadSolid(&slider, QSize(4, 4), QSize(10, 12));
    const QRect all(QPoint(0, 0), slider.size());

    const QStyleOptionSlider option = sliderOption(&slider);
    // Option and widget are right for a slider and only the control is wrong, so the control alone
    // must stop the painting.
    QVERIFY(KwcTest::isFilledWith(drawn(style, QStyle::CC_ComboBox, option, &slider), all, Qt::white));

    // An ordinary QSlider carries no images, so the style has to check the widget's type and not
    // just the control.
    QSlider plain;
    plain.resize(slider.size());
    QVERIFY(KwcTest::isFilledWith(drawn(style, QStyle::CC_Slider, option, &plain), all, Qt::white));

    // The base option class is not a slider option, so qstyleoption_cast to QStyleOptionSlider
    // gives null and the style must cope with that. SC_All asks for every part, so the empty
    // picture is not due to an empty request.
    QStyleOptionComplex notASlider;
    notASlider.initFrom(&slider);
    notASlider.subControls = QStyle::SC_All;
    QVERIFY(KwcTest::isFilledWith(drawn(style, QStyle::CC_Slider, notASlider, &slider), all, Qt::white));
}

void tst_QSliderExStyle::shouldShowTheImagesOfTheLatestLoad()
{
    QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.resize(200, 20);
    loadSolid(&slider, QSize(4, 4), QSize(10, 12));
    QVERIFY(KwcTest::countPixels(KwcTest::grabImage(&slider), kNormal) > 0);

    const QColor other(0, 120, 120);
    // A load replaces the whole set. The null groove must remove the earlier groove and not leave
    // it in place.
    slider.load(QPixmap(), solid(QSize(8, 8), other), QPixmap(), QPixmap(), QPixmap());
    const QImage image = KwcTest::grabImage(&slider);
    QCOMPARE(KwcTest::countPixels(image, kGroove), 0);
    QCOMPARE(KwcTest::countPixels(image, kNormal), 0);
    // 8 * 8 = 64: the new handle is painted once, unscaled and in full.
    QCOMPARE(KwcTest::countPixels(image, other), 64);
    // The length follows the new image, 8 instead of 10, so no metric from the earlier load is
    // kept.
    QCOMPARE(style.pixelMetric(QStyle::PM_SliderLength, nullptr, &slider), 8);
}

void tst_QSliderExStyle::shouldPlaceGrooveAndHandleTheFusionWay_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("value");

    QTest::newRow("horizontal, start") << Qt::Horizontal << Qt::LeftToRight << false << 0;
    // 30 is off the middle on purpose. Mirrored, it lies where 70 would, so the inverted and
    // right-to-left rows would show a missing mirroring, which 50 would hide.
    QTest::newRow("horizontal, middle") << Qt::Horizontal << Qt::LeftToRight << false << 30;
    QTest::newRow("horizontal, end") << Qt::Horizontal << Qt::LeftToRight << false << 100;
    QTest::newRow("horizontal, inverted") << Qt::Horizontal << Qt::LeftToRight << true << 30;
    QTest::newRow("right to left") << Qt::Horizontal << Qt::RightToLeft << false << 30;
    QTest::newRow("vertical") << Qt::Vertical << Qt::LeftToRight << false << 30;
    QTest::newRow("vertical, inverted") << Qt::Vertical << Qt::LeftToRight << true << 30;
}

// With a handle image exactly as long as Fusion's own handle, every rectangle
// and hit is Fusion's.
void tst_QSliderExStyle::shouldPlaceGrooveAndHandleTheFusionWay()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(bool, inverted);
    QFETCH(int, value);

    QSliderExFusionStyle style;
    // The caller owns a style made by the factory, hence the unique_ptr. The factory answers null
    // for a style it does not know, hence the check after it.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QVERIFY(fusion);
    QSliderEx slider(orientation);
    slider.setStyle(&style);
    slider.setLayoutDirection(direction);
    slider.setInvertedAppearance(inverted);
    slider.setRange(0, 100);
    slider.setValue(value);
    slider.resize(orientation == Qt::Horizontal ? QSize(200, 20) : QSize(20, 200));
    QStyleOptionSlider option = sliderOption(&slider);
    // Fusion's handle length is read before the images are loaded and then used as their size.
    // Both styles then work with the same length, and any difference in the rectangles must come
    // from the placement.
    const int fusionLength = fusion->pixelMetric(QStyle::PM_SliderLength, &option, &slider);
    loadSolid(&slider, QSize(4, 4), QSize(fusionLength, fusionLength));
    // Built again because the slider has changed since the first option was made.
    option = sliderOption(&slider);

    for (QStyle::SubControl subControl : {QStyle::SC_SliderGroove, QStyle::SC_SliderHandle}) {
        QCOMPARE(style.subControlRect(QStyle::CC_Slider, &option, subControl, &slider),
                 fusion->subControlRect(QStyle::CC_Slider, &option, subControl, &slider));
    }
    const QRect handle = subRect(&slider, QStyle::SC_SliderHandle);
    // Three points on the handle and one just outside its top left corner, so hits and a near miss
    // are both compared.
    for (const QPoint& point : {handle.topLeft(), handle.center(), handle.bottomRight(),
                                handle.topLeft() - QPoint(1, 1)}) {
        QCOMPARE(style.hitTestComplexControl(QStyle::CC_Slider, &option, point, &slider),
                 fusion->hitTestComplexControl(QStyle::CC_Slider, &option, point, &slider));
    }
    // A push button has nothing to do with sliders; equal sizes show that such a request ends up
    // with Fusion's answer.
    QCOMPARE(style.sizeFromContents(QStyle::CT_PushButton, &option, QSize(40, 10), &slider),
             fusion->sizeFromContents(QStyle::CT_PushButton, &option, QSize(40, 10), &slider));
}

void tst_QSliderExStyle::shouldSizeTheHandleByItsImage_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("left");   // the handle's x: value / 100 of the 170 free pixels

    QTest::newRow("minimum") << 0 << 0;
    QTest::newRow("middle") << 50 << 85;
    QTest::newRow("maximum") << 100 << 170;
}

// Fusion's handle is 15 long whatever the image; a 30-column image must be
// wholly on screen, and pressing its centre must keep the value.
void tst_QSliderExStyle::shouldSizeTheHandleByItsImage()
{
    QFETCH(int, value);
    QFETCH(int, left);

    QSliderExFusionStyle style;
    QSliderEx slider(Qt::Horizontal);
    slider.setStyle(&style);
    slider.setRange(0, 100);
    slider.setValue(value);
    slider.resize(200, 20);
    // Each of the 30 columns has a colour of its own, so a missing, shifted or stretched column
    // can be named. A solid image would show only the outer edges.
    const QPixmap handleImage = QPixmap::fromImage(
        KwcTest::columnImage(QSize(30, 12), [](int x) { return KwcTest::indexColor(x); }));
    slider.load(solid(QSize(4, 4), kGroove), handleImage, handleImage, handleImage, handleImage);
    slider.show();
    QVERIFY(QTest::qWaitForWindowExposed(&slider));

    const QRect handle = subRect(&slider, QStyle::SC_SliderHandle);
    // The style must answer with the image's length here, because 15 would let the handle run past
    // its rectangle.
    QCOMPARE(handle.width(), 30);
    QCOMPARE(handle.x(), left);
    const QImage image = KwcTest::grabImage(&slider);
    // Column 0 has to be at the handle's left edge and column 29 at left + 29. At the maximum that
    // is 170 + 29 = 199, the slider's last pixel column.
    for (int column = 0; column < 30; ++column)
        QCOMPARE(KwcTest::boundingRectOf(image, KwcTest::indexColor(column)).x(), left + column);

    // This press puts the handle's centre at the pointer. The value stays only if the painting and
    // Qt's conversion from pixels to values use the same handle length; otherwise the handle would
    // jump when touched.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    QCOMPARE(slider.value(), value);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, handle.center());
}

KWC_TEST_MAIN(tst_QSliderExStyle)
#include "tst_qsliderexstyle.moc"
