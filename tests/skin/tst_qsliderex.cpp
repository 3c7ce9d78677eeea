/*
 * Exercises the slider widget KWC::QSliderEx through synthetic mouse input, property access and
 * grabbed pictures. Rows from a _data slot feed the test of the same name; a test sets range, size
 * and mode, sends presses, moves and releases, and then reads the value, Qt's signals and the
 * captured debug lines. A second group loads solid-coloured images and tells from pixel colours
 * and from style() whether the library's style, a host's style or the application's style is in
 * charge. Message handlers, logging rules and the application's style sheet are shared by the
 * whole process, so tests that change them put them back.
 */
#include <KwcTest.h>
#include <MessageCapture.h>
#include <Pixels.h>
#include <SkinImages.h>

#include "SliderOption.h"

#include <skin/QSliderEx.h>
#include <skin/QSliderExFusionStyle.h>

#include <QLoggingCategory>
#include <QPointer>
#include <QScopeGuard>
#include <QStyleFactory>

#include <limits>

using KWC::QSliderEx;

namespace {

// Delivers the move synchronously, so the slider has handled it by the time this returns. The
// button is NoButton, as Qt has it for moves, while buttons says what is held down. A caller may
// pass a position outside the widget or no held button at all, and the drag test needs both.
void sendMove(QWidget* widget, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, buttons,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

// The two lines that one value setting prints, in order: the exact quotient, then the int handed
// on. debugLines("25.500000", 25) gives "float = 25.500000" and "sld set int = 25". The first
// number is passed as text so that its six decimals are compared as printed.
QStringList debugLines(const QString& floatText, int value)
{
    return {QStringLiteral("float = ") + floatText, QStringLiteral("sld set int = %1").arg(value)};
}

// Pixels are counted by colour, so these two must differ from each other and from the slider's
// background.
const QColor kGroove(0, 0, 200);
const QColor kHandle(200, 0, 0);

QPixmap solid(const QSize& size, const QColor& color)
{
    return QPixmap::fromImage(KwcTest::solidImage(size, color));
}

// The same picture serves as all four handle images, so showsImages() does not depend on whether
// the slider is hovered, pressed or disabled.
void loadSolid(QSliderEx& slider)
{
    const QPixmap pixHandle = solid(QSize(10, 10), kHandle);
    slider.load(solid(QSize(20, 6), kGroove), pixHandle, pixHandle, pixHandle, pixHandle);
}

// Whether the slider shows its own images: groove and handle pixels both.
bool showsImages(QSliderEx& slider)
{
    const QImage image = KwcTest::grabImage(&slider);
    return KwcTest::countPixels(image, kGroove) > 0 && KwcTest::countPixels(image, kHandle) > 0;
}

// Tests call this again after each press or move, because the handle follows the value.
QRect handleRect(QSliderEx* slider)
{
    return KwcTest::sliderSubRect(slider, QStyle::SC_SliderHandle);
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is not
// run as a test; it is called first to fill the table for the slot with the same name without the
// ending, so the two names must be kept in step.
class tst_QSliderEx : public QObject
{
    Q_OBJECT

private slots:
    void shouldBuildWithTheGivenOrientationAndParent();
    void shouldAlwaysAnswerZeroFromSetSpecial_data();
    void shouldAlwaysAnswerZeroFromSetSpecial();
    void shouldSetTheValueFromXInSpecialMode_data();
    void shouldSetTheValueFromXInSpecialMode();
    void shouldDragOnlyBetweenAPressAndAReleaseInside();
    void shouldLeaveQtsPressedStateAloneInSpecialMode();
    void shouldJumpAndDragThroughQtOutsideSpecialMode();
    void shouldWriteItsLinesUnderACategoryAHostCanSilence();
    void shouldDrawItsImagesWithTheLibraryStyleUntilTheHostSetsOne();
    void shouldLeaveAStyleTheHostSetBeforeTheImages();
    void shouldShareOneStyleThatOutlivesItsSliders();
    void shouldGiveUpTheLibraryStyleUnderAStyleSheet_data();
    void shouldGiveUpTheLibraryStyleUnderAStyleSheet();
    void shouldRoundTripEveryProperty_data();
    void shouldRoundTripEveryProperty();
    void shouldDrawTheImagesItsFilePropertiesName();
    void shouldSurviveBeingDeletedWhenTheValueChanges_data();
    void shouldSurviveBeingDeletedWhenTheValueChanges();
};

void tst_QSliderEx::shouldBuildWithTheGivenOrientationAndParent()
{
    QWidget parent;
    QSliderEx horizontal(&parent);
    QCOMPARE(horizontal.orientation(), Qt::Horizontal);
    QCOMPARE(horizontal.parentWidget(), &parent);
    // Without Q_OBJECT in the class, metaObject() would answer with the base class and its name.
    QCOMPARE(horizontal.metaObject()->className(), "KWC::QSliderEx");

    QSliderEx vertical(Qt::Vertical, nullptr);
    QCOMPARE(vertical.orientation(), Qt::Vertical);
    QVERIFY(!vertical.parentWidget());

    // Without images the slider keeps the application's style.
    QCOMPARE(horizontal.style(), QApplication::style());
}

void tst_QSliderEx::shouldAlwaysAnswerZeroFromSetSpecial_data()
{
    QTest::addColumn<int>("special");
    QTest::newRow("off") << 0;
    QTest::newRow("on") << 1;
    // A negative and a very large argument show that the answer does not echo or depend on what is
    // passed in.
    QTest::newRow("negative") << -7;
    QTest::newRow("largest") << std::numeric_limits<int>::max();
}

void tst_QSliderEx::shouldAlwaysAnswerZeroFromSetSpecial()
{
    QFETCH(int, special);
    QSliderEx slider;
    QCOMPARE(slider.setSpecial(special), 0);
}

// The rows follow value = maximum * x / width, rounded to the nearest int with an exact half going
// down. For example 50 * 100 / 200 is 25, and 2 * 100 / 300 is 0.666667, which becomes 1.
void tst_QSliderEx::shouldSetTheValueFromXInSpecialMode_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("x");
    QTest::addColumn<QStringList>("lines");   // debug output of the press
    QTest::addColumn<int>("value");           // value after the press
    QTest::addColumn<int>("changes");         // valueChanged emissions

    const Qt::Orientation h = Qt::Horizontal;
    QTest::newRow("quarter") << 0 << 100 << h << 200 << 50 << debugLines("25.000000", 25) << 25 << 1;
    // 51 * 100 / 200 is 25.5 and must give 25. Rounding halves up or to the even number would both
    // give 26 here, so this row pins down the direction.
    QTest::newRow("half rounds down") << 0 << 100 << h << 200 << 51 << debugLines("25.500000", 25) << 25 << 1;
    QTest::newRow("99.5 rounds down") << 0 << 100 << h << 200 << 199 << debugLines("99.500000", 99) << 99 << 1;
    // x equal to the width still counts as inside, although the last pixel column is 199. At this
    // width it is the one position that reaches the maximum, since 199 gives 99.5 and so 99.
    QTest::newRow("right edge") << 0 << 100 << h << 200 << 200 << debugLines("100.000000", 100) << 100 << 1;
    // The lines are printed even though the value was 0 already; only valueChanged stays silent.
    QTest::newRow("left edge, no change") << 0 << 100 << h << 200 << 0 << debugLines("0.000000", 0) << 0 << 0;
    QTest::newRow("two thirds round up") << 0 << 100 << h << 300 << 2 << debugLines("0.666667", 1) << 1 << 1;
    QTest::newRow("one third rounds down") << 0 << 100 << h << 300 << 1 << debugLines("0.333333", 0) << 0 << 0;
    // The arithmetic ignores the minimum; Qt then clamps the value.
    QTest::newRow("below the minimum") << 10 << 100 << h << 100 << 5 << debugLines("5.000000", 5) << 10 << 0;
    QTest::newRow("vertical reads x") << 0 << 100 << Qt::Vertical << 200 << 50 << debugLines("25.000000", 25) << 25 << 1;
    // One pixel beyond either end is outside: nothing is printed and the value stays. Together
    // with the two edge rows this fixes the accepted range as 0 to width, both included.
    QTest::newRow("left of the widget") << 0 << 100 << h << 200 << -1 << QStringList() << 0 << 0;
    QTest::newRow("right of the widget") << 0 << 100 << h << 200 << 201 << QStringList() << 0 << 0;
    // With no width, x = 0 still lies between 0 and the width, so a bounds check alone would let a
    // division by zero through. The press is expected to print and set nothing.
    QTest::newRow("zero width") << 0 << 100 << h << 0 << 0 << QStringList() << 0 << 0;
    // 10^7 * 300 does not fit in 32 bits.
    QTest::newRow("millisecond range") << 0 << 10000000 << h << 300 << 300 << debugLines("10000000.000000", 10000000) << 10000000 << 1;
    // The float of the largest int is 2^31, one past it.
    QTest::newRow("int range") << 0 << std::numeric_limits<int>::max() << h << 200 << 200
                               << debugLines("2147483648.000000", std::numeric_limits<int>::max())
                               << std::numeric_limits<int>::max() << 1;
}

void tst_QSliderEx::shouldSetTheValueFromXInSpecialMode()
{
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, width);
    QFETCH(int, x);
    QFETCH(QStringList, lines);
    QFETCH(int, value);
    QFETCH(int, changes);

    QSliderEx slider(orientation, nullptr);
    // setRange also lifts the value from 0 to the minimum. In the row with minimum 10 the slider
    // therefore starts at 10, the 5 it computes is clamped back to 10, and no change is emitted.
    slider.setRange(minimum, maximum);
    slider.resize(width, 40);
    // The expected numbers depend on the exact width, so a resize held back by a size limit has to
    // show up here and not as a wrong value later.
    QCOMPARE(slider.width(), width);
    slider.setSpecial(1);
    // Created after the setup so that the change setRange may cause is not counted.
    QSignalSpy valueChanged(&slider, &QSlider::valueChanged);

    KwcTest::MessageCapture capture;
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(x, 10));

    QCOMPARE(capture.messages(QtDebugMsg), lines);
    QCOMPARE(slider.value(), value);
    QCOMPARE(valueChanged.count(), changes);
}

// With a range of 0 to 100 on 200 pixels the value is half of x, which gives the numbers below.
// The steps build on one another: each expects the drag state and the value left by the step
// before.
void tst_QSliderEx::shouldDragOnlyBetweenAPressAndAReleaseInside()
{
    QSliderEx slider;
    slider.setRange(0, 100);
    slider.resize(200, 20);
    slider.setSpecial(1);
    // So that moves without a button reach the slider too.
    slider.setMouseTracking(true);
    KwcTest::MessageCapture capture;

    // A move before any press sets nothing.
    sendMove(&slider, QPoint(100, 10), Qt::LeftButton);
    QCOMPARE(slider.value(), 0);
    // Had the move been taken, x = 100 would have set 50 and printed two lines.
    QVERIFY(capture.messages().isEmpty());

    // The press both sets a value and starts the drag.
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
    QCOMPARE(slider.value(), 25);
    sendMove(&slider, QPoint(100, 10), Qt::LeftButton);
    QCOMPARE(slider.value(), 50);

    // Outside the widget a move changes nothing, but the drag goes on.
    capture.clear();
    sendMove(&slider, QPoint(250, 10), Qt::LeftButton);
    QCOMPARE(slider.value(), 50);
    QVERIFY(capture.messages().isEmpty());

    // A release outside does not end the drag either.
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(-5, 10));
    // No button is held in this move, yet it sets 20 / 2 = 10. The drag thus depends on what the
    // slider remembers from the press and not on the buttons in the event.
    sendMove(&slider, QPoint(20, 10), Qt::NoButton);
    QCOMPARE(slider.value(), 10);

    // A release inside sets the value one last time, 150 / 2 = 75, and then ends the drag.
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    QCOMPARE(slider.value(), 75);
    capture.clear();
    // The same kind of buttonless move that set a value before this release now has no effect.
    sendMove(&slider, QPoint(40, 10), Qt::NoButton);
    QCOMPARE(slider.value(), 75);
    QVERIFY(capture.messages().isEmpty());
}

void tst_QSliderEx::shouldLeaveQtsPressedStateAloneInSpecialMode()
{
    // Declared before the slider so that it is destroyed after it: setStyle() does not take
    // ownership. This style names the left button for absolute setting, so Qt's own logic would
    // press the handle on such a click, and the zero counts below show that it was not involved.
    KWC::QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    slider.setSpecial(1);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);
    QSignalSpy moved(&slider, &QSlider::sliderMoved);
    KwcTest::MessageCapture capture;

    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
    sendMove(&slider, QPoint(120, 10), Qt::LeftButton);
    // 120 / 2 is 60, so the drag did work even though Qt's slider saw neither a press nor a move.
    QCOMPARE(slider.value(), 60);
    QVERIFY(!slider.isSliderDown());
    QCOMPARE(pressed.count(), 0);
    QCOMPARE(moved.count(), 0);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(120, 10));
}

// The counterpart of the special mode tests: setSpecial() is not called, so presses and moves go
// to QSlider and the handle counts as held down in between.
void tst_QSliderEx::shouldJumpAndDragThroughQtOutsideSpecialMode()
{
    KWC::QSliderExFusionStyle style;
    QSliderEx slider;
    slider.setStyle(&style);
    slider.setRange(0, 100);
    slider.resize(200, 20);
    QSignalSpy pressed(&slider, &QSlider::sliderPressed);
    KwcTest::MessageCapture capture;

    // The left button jumps the handle's centre to the pointer, to within one
    // value step (about 2 pixels here).
    QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    QVERIFY(slider.isSliderDown());
    QCOMPARE(pressed.count(), 1);
    // 150 of 200 pixels is about 75. The bounds leave room because Qt works with the handle's free
    // travel, which is the width less the handle's length.
    QVERIFY(slider.value() > 70 && slider.value() < 80);
    QVERIFY(qAbs(handleRect(&slider).center().x() - 150) <= 2);

    sendMove(&slider, QPoint(40, 10), Qt::LeftButton);
    QVERIFY(qAbs(handleRect(&slider).center().x() - 40) <= 2);
    QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(40, 10));
    QVERIFY(!slider.isSliderDown());
    // 40 of 200 pixels is about 20, again with room for the handle's length.
    QVERIFY(slider.value() > 15 && slider.value() < 25);

    // Qt's own logic writes nothing.
    QVERIFY(capture.messages().isEmpty());
}

namespace {

// The categories of the debug lines printed while it lives.
class CategoryCapture
{
public:
    // A message handler is a plain function pointer, so the state has to be static and one
    // instance may live at a time. A second one would store handler() itself as the previous
    // handler, and the next message would recurse without end.
    CategoryCapture() { s_previous = qInstallMessageHandler(&CategoryCapture::handler); }
    // Puts back whatever was installed before, so a handler installed later has to be removed
    // first. Scope order does this in the test below.
    ~CategoryCapture() { qInstallMessageHandler(s_previous); }
    // The constructor does not clear this list, so a test empties it before use.
    static QStringList s_categories;

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        if (type == QtDebugMsg)
            s_categories << QString::fromLatin1(context.category);
        // Passing the message on keeps handlers installed earlier working.
        // qInstallMessageHandler() answers with the default handler when none was set, so there is
        // something to call here.
        s_previous(type, context, message);
    }
    static QtMessageHandler s_previous;
};

QStringList CategoryCapture::s_categories;
QtMessageHandler CategoryCapture::s_previous = nullptr;

} // namespace

void tst_QSliderEx::shouldWriteItsLinesUnderACategoryAHostCanSilence()
{
    QSliderEx slider;
    slider.setRange(0, 100);
    slider.resize(200, 20);
    slider.setSpecial(1);
    CategoryCapture::s_categories.clear();
    {
        // Installed before the MessageCapture, so messages reach that one first and arrive here
        // because it hands them on. The reverse order of destruction then restores the handlers
        // correctly.
        CategoryCapture categories;
        KwcTest::MessageCapture capture;
        QTest::mousePress(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(50, 10));
        QCOMPARE(capture.messages(), debugLines(QStringLiteral("25.000000"), 25));
        // One entry for each of the two lines of the press.
        QCOMPARE(CategoryCapture::s_categories,
                 QStringList({QStringLiteral("kwc.slider"), QStringLiteral("kwc.slider")}));

        QLoggingCategory::setFilterRules(QStringLiteral("kwc.slider.debug=false"));
        capture.clear();
        QTest::mouseRelease(&slider, Qt::LeftButton, Qt::NoModifier, QPoint(100, 10));
        // The rules hold for the whole process. They are reset before the checks because a failing
        // QCOMPARE returns at once and would leave the category silent for later tests.
        QLoggingCategory::setFilterRules(QString());
        // The release did its work, 100 / 2 = 50, so the silence below comes from the filter and
        // not from a skipped update.
        QCOMPARE(slider.value(), 50);
        QVERIFY(capture.messages().isEmpty());
    }
}

void tst_QSliderEx::shouldDrawItsImagesWithTheLibraryStyleUntilTheHostSetsOne()
{
    QSliderEx slider;
    slider.resize(120, 20);
    QVERIFY(!showsImages(slider));
    loadSolid(slider);
    QVERIFY(showsImages(slider));
    QVERIFY(qobject_cast<KWC::QSliderExStyle*>(slider.style()));

    // A host style wins, whatever it is.
    QStyle* pFusion = QStyleFactory::create(QStringLiteral("Fusion"));
    slider.setStyle(pFusion);
    QCOMPARE(slider.style(), pFusion);
    QVERIFY(!showsImages(slider));
    // Loading again while a host style is set must not bring the library's style back.
    loadSolid(slider);
    QCOMPARE(slider.style(), pFusion);

    // setStyle(nullptr) leaves the slider without a style of the host's.
    slider.setStyle(nullptr);
    // No new load is needed: the slider kept its images while the host's style was in charge.
    QVERIFY(showsImages(slider));
    // Without images it is a plain slider again.
    slider.load(QPixmap(), QPixmap(), QPixmap(), QPixmap(), QPixmap());
    QCOMPARE(slider.style(), QApplication::style());
    // setStyle() never took ownership, and the slider no longer uses this style, so the test
    // deletes it.
    delete pFusion;
}

void tst_QSliderEx::shouldLeaveAStyleTheHostSetBeforeTheImages()
{
    // The host's style is of a library class too, so the slider cannot tell by type whose style it
    // is. If it did, loading null images would drop this one.
    KWC::QSliderExFusionStyle hostStyle;
    QSliderEx slider;
    slider.setStyle(&hostStyle);
    loadSolid(slider);
    QCOMPARE(slider.style(), &hostStyle);
    slider.load(QPixmap(), QPixmap(), QPixmap(), QPixmap(), QPixmap());
    QCOMPARE(slider.style(), &hostStyle);
}

void tst_QSliderEx::shouldShareOneStyleThatOutlivesItsSliders()
{
    // A QPointer turns null when its object is destroyed, so it reveals whether the shared style
    // went away with the sliders.
    QPointer<QStyle> pShared;
    {
        QSliderEx first;
        loadSolid(first);
        pShared = first.style();
        QSliderEx second(Qt::Vertical, nullptr);
        loadSolid(second);
        QCOMPARE(second.style(), pShared.data());
        // A host may hand the library's style on; it stays the library's.
        QWidget other;
        // The widget is destroyed at the end of this block and must not take the shared style with
        // it.
        other.setStyle(pShared);
    }
    QVERIFY(pShared);
    QSliderEx third;
    loadSolid(third);
    QCOMPARE(third.style(), pShared.data());
}

void tst_QSliderEx::shouldGiveUpTheLibraryStyleUnderAStyleSheet_data()
{
    QTest::addColumn<bool>("onApplication"); // the sheet on the application, else the slider
    QTest::newRow("slider's sheet") << false;
    QTest::newRow("application's sheet") << true;
}

void tst_QSliderEx::shouldGiveUpTheLibraryStyleUnderAStyleSheet()
{
    QFETCH(bool, onApplication);
    const QString strSheet = QStringLiteral("QSlider { background: yellow; }");
    QSliderEx slider;
    // Gets the same sheets but no images, as the picture to compare with at the end.
    QSliderEx plain;
    for (QSliderEx* pSlider : {&slider, &plain}) {
        pSlider->resize(120, 20);
        if (!onApplication)
            pSlider->setStyleSheet(strSheet);
    }
    // The application's sheet affects later tests too. The guard clears it even when a failing
    // check leaves the function early.
    const auto restore = qScopeGuard([] { qApp->setStyleSheet(QString()); });
    if (onApplication)
        qApp->setStyleSheet(strSheet);
    loadSolid(slider);
    QVERIFY(showsImages(slider));
    // The sheet wraps the library's style; the slider still owns it.
    slider.setStyleSheet(onApplication ? QStringLiteral("QSlider { color: red; }") : QString());
    // Both rows end with the slider's own sheet as it was before the load: set, cleared and set
    // again, or empty, set and empty again. Only then is the final comparison with the plain
    // slider fair.
    slider.setStyleSheet(onApplication ? QString() : strSheet);
    QVERIFY(showsImages(slider));
    slider.load(QPixmap(), QPixmap(), QPixmap(), QPixmap(), QPixmap());
    QCOMPARE(KwcTest::grabImage(&slider), KwcTest::grabImage(&plain));
}

void tst_QSliderEx::shouldRoundTripEveryProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");

    // The file does not exist, so the property has to keep the name even when no image can be read
    // from it.
    for (const char* pszName : {"grooveImage", "handleImage", "handleHoverImage",
                                "handlePressedImage", "handleDisabledImage"})
        QTest::newRow(pszName) << QByteArray(pszName) << QVariant(QStringLiteral("/no/such/image.png"));
    QTest::newRow("special") << QByteArray("special") << QVariant(1);
}

void tst_QSliderEx::shouldRoundTripEveryProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);

    QSliderEx slider;
    // Needed because setProperty() with an undeclared name would create a dynamic property, which
    // reads back just as well.
    QVERIFY(slider.metaObject()->indexOfProperty(name) >= 0);
    // A new slider must differ from the value, or a setter that does nothing would pass.
    QVERIFY(slider.property(name) != value);
    QVERIFY(slider.setProperty(name, value));
    QCOMPARE(slider.property(name), value);
}

void tst_QSliderEx::shouldDrawTheImagesItsFilePropertiesName()
{
    KwcTest::SkinDir skin;
    const QString strGroove = skin.save("groove.png", KwcTest::solidImage(QSize(20, 6), kGroove));
    const QString strHandle = skin.save("handle.png", KwcTest::solidImage(QSize(10, 10), kHandle));
    QSliderEx slider;
    slider.resize(120, 20);
    slider.setGrooveImage(strGroove);
    for (const char* pszName : {"handleImage", "handleHoverImage", "handlePressedImage",
                                "handleDisabledImage"})
        slider.setProperty(pszName, strHandle);
    QVERIFY(showsImages(slider));
    // The handle image appears at its own size of 10 by 10, so it was neither stretched nor cut
    // off.
    QCOMPARE(KwcTest::boundingRectOf(KwcTest::grabImage(&slider), kHandle).size(), QSize(10, 10));

    // Pixmaps name no file.
    loadSolid(slider);
    // Loading pixmaps clears the names, so the properties do not go on naming files whose images
    // are no longer shown.
    QCOMPARE(slider.grooveImage(), QString());
    QCOMPARE(slider.handleImage(), QString());
}

void tst_QSliderEx::shouldSurviveBeingDeletedWhenTheValueChanges_data()
{
    QTest::addColumn<QString>("input");   // what sets the value

    QTest::newRow("press") << QStringLiteral("press");
    QTest::newRow("release") << QStringLiteral("release");
    QTest::newRow("drag") << QStringLiteral("drag");
}

// Special mode sets the value from its own handlers. (Qt's own slider logic
// is QSlider's: a QSlider deleted from valueChanged there fails in Qt.)
// Run under the address sanitizer, a use of the freed slider fails here.
void tst_QSliderEx::shouldSurviveBeingDeletedWhenTheValueChanges()
{
    QFETCH(QString, input);

    KWC::QSliderExFusionStyle style;
    QWidget window;
    // The window owns the slider and cleans up if a check fails early. The QPointer turns null as
    // soon as the lambda below deletes it.
    QPointer<QSliderEx> slider = new QSliderEx(Qt::Horizontal, &window);
    slider->setStyle(&style);
    slider->setRange(0, 100);
    slider->resize(200, 20);
    slider->setSpecial(1);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    KwcTest::MessageCapture capture;

    // Release and drag need a press first. It sets 20 * 100 / 200 = 10 before the connection
    // exists, so this change does not yet delete the slider.
    if (input != QLatin1String("press"))
        QTest::mousePress(slider.data(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    // The deletion runs inside the slider's own mouse handler, during the value change. When the
    // signal returns, that handler continues with its object gone and must not touch a member
    // again.
    connect(slider.data(), &QSlider::valueChanged, &window, [&slider]() { delete slider.data(); });
    if (input == QLatin1String("press"))
        QTest::mousePress(slider.data(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    else if (input == QLatin1String("release"))
        QTest::mouseRelease(slider.data(), Qt::LeftButton, Qt::NoModifier, QPoint(150, 10));
    else
        sendMove(slider.data(), QPoint(150, 10), Qt::LeftButton);
    // Confirms that the value really changed and the deletion took place; otherwise the test would
    // pass without having tried anything.
    QVERIFY(slider.isNull());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
KWC_TEST_MAIN(tst_QSliderEx)
#include "tst_qsliderex.moc"
