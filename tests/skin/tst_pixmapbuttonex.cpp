/*
 * Tests KWC::PixmapButtonEx, a push button that paints one image per state out of a checked or an
 * unchecked set, by driving it and reading back its pixels, signals and properties. Many tests are
 * fed by a _data function whose rows hold a string of steps; drive() turns these into events or
 * calls on the button. The images give each state its own colour or each pixel its own source
 * coordinate, so a grabbed picture tells which image and which part of it was painted.
 * initTestCase() has to run first, because it saves the two strips whose paths rows and tests use.
 */
#include <AccessibleEvents.h>
#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <skin/PixmapButtonEx.h>

#include <QEnterEvent>
#include <QFile>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalSpy>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

using KWC::PixmapButtonEx;

namespace {

// Faces of the checked set and of the unchecked set, one colour per state.
const QColor CheckedNormal(40, 160, 40);
const QColor CheckedHover(40, 40, 160);
const QColor CheckedPressed(160, 40, 40);
const QColor CheckedDisabled(120, 120, 40);
const QColor CheckedHighLight(160, 40, 160);
// The order has to be that of Face, because the tests index this list with a Face value or a slice
// number: at(2) is the pressed colour.
const QVector<QColor> CheckedColors = { CheckedNormal, CheckedHover, CheckedPressed,
                                        CheckedDisabled, CheckedHighLight };
// No colour here occurs in CheckedColors, so one pixel tells the set as well as the state.
const QVector<QColor> UncheckedColors = { QColor(10, 200, 200), QColor(200, 200, 10),
                                          QColor(200, 10, 200), QColor(90, 90, 90),
                                          QColor(250, 130, 10) };

// The step "colours" of drive() sets this colour and the next two. They differ from each other, so
// the colour of the caption tells which setter it came from.
const QColor TextColor(0, 0, 255);
const QColor HoverTextColor(0, 200, 0);
const QColor HighLightTextColor(255, 0, 0);
// No step sets this one: the tests expect a disabled button to use it whatever colours were
// chosen.
const QColor DisabledTextColor(107, 107, 107);

// Index of a state in the strip order (normal, hover, pressed, disabled, highlighted).
enum Face { Normal, Hover, Pressed, Disabled, HighLight, Plain };

// The default size is that of one slice of the 100 x 20 strips, so such an image covers a 20 x 20
// button one to one.
QPixmap solid(const QColor& color, const QSize& size = QSize(20, 20))
{
    return QPixmap::fromImage(KwcTest::solidImage(size, color));
}

// Every pixel tells the source pixel it came from; translucent on request so
// that a pixel painted twice shows.
QImage indexedImage(const QSize& size, bool translucent = false)
{
    return KwcTest::pixelImage(size, [translucent](int x, int y) {
        // The pixel at (3, 2) gets index 203. The index is unique only up to a width of 100
        // pixels; beyond it (100, 0) and (0, 1) would both be 100.
        QColor color = KwcTest::indexColor(y * 100 + x);
        if (translucent)
            color.setAlpha(128);
        return color;
    });
}

// With one image in all five places the picture does not depend on the state, so a test can look
// at fitting or at the caption alone.
void loadAll(PixmapButtonEx& button, const QPixmap& image)
{
    button.load(image, image, image, image, image);
}

// Hands over pixmaps and not paths, so afterwards the file properties of the checked set are
// expected to be empty.
void loadSolidSet(PixmapButtonEx& button)
{
    button.load(solid(CheckedNormal), solid(CheckedHover), solid(CheckedPressed),
                solid(CheckedDisabled), solid(CheckedHighLight));
}

// The source coordinate the border-keeping stretch shows at widget
// coordinate `pos` along one axis: the far part (drawn last) wins, the near
// part keeps its pixels, everything between repeats the split line.
int stretchedSource(int pos, int widgetLength, int imageLength, int split)
{
    // Image length 40, split 20, widget length 100: the far part is 20 long and starts at 80.
    // Position 90 shows source 30, position 5 shows 5 and position 50 shows 20.
    const int farStart = widgetLength - (imageLength - split);
    // Has to be asked before the near part, as the two overlap on a widget shorter than the image:
    // at length 30 the far part starts at 10, so position 15 shows source 25 and not 15.
    if (pos >= farStart)
        return pos - farStart + split;
    // Never true for an image one pixel long, whose split is 0: it has no near part.
    if (pos < split)
        return pos;
    // Reached only in the gap between the two parts. Image length 1 on widget length 5: the far
    // part starts at 4, and positions 0 to 3 come here and repeat pixel 0.
    return split;
}

// Empty when every pixel of `actual` matches; otherwise where and how not.
QString firstMismatch(const QImage& actual, const QSize& expectedSize,
                      const std::function<QColor(int, int)>& expected)
{
    // Needed before the loop, which runs over the size of `actual`: an image that is too small
    // would otherwise pass, and an empty one would pass without a single comparison.
    if (actual.size() != expectedSize)
        return QStringLiteral("size %1x%2").arg(actual.width()).arg(actual.height());
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            // `expected` gets widget coordinates; mapping them to a source pixel is up to the
            // caller.
            const QColor want = expected(x, y);
            // Alpha is compared too, which is why the message prints the colours with their alpha
            // part.
            if (actual.pixelColor(x, y) != want)
                return QStringLiteral("pixel (%1, %2) is %3, expected %4")
                    .arg(x).arg(y).arg(actual.pixelColor(x, y).name(QColor::HexArgb),
                                       want.name(QColor::HexArgb));
        }
    }
    return QString();
}

// Callers that only want the resize to take effect drop the returned picture.
QImage resizedGrab(PixmapButtonEx& button, const QSize& size)
{
    // Grabbing a hidden widget delivers its pending resize event first.
    button.resize(size);
    return KwcTest::grabImage(&button);
}

// `button` is the one that caused the event and `buttons` are those held after it. A press passes
// the same button twice, a release passes NoButton for the second and a move passes NoButton for
// the first.
void sendMouse(QWidget* widget, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // The centre lies inside the button, so a left release sent here after a press counts as a
    // click.
    const QPoint pos = widget->rect().center();
    QMouseEvent event(type, pos, widget->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // sendEvent() delivers at once and does not take ownership, so the event can live on the
    // stack, and the handlers have run when this returns. A receiver must not keep the event
    // pointer.
    QApplication::sendEvent(widget, &event);
}

// Sent directly, so hovering depends neither on the real pointer nor on the widget being shown.
void sendEnter(QWidget* widget)
{
    const QPointF pos = widget->rect().center();
    QEnterEvent event(pos, pos, widget->mapToGlobal(pos.toPoint()));
    QApplication::sendEvent(widget, &event);
}

void sendLeave(QWidget* widget)
{
    // Leaving carries no position, so a plain QEvent is enough.
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

// Colour of every pixel that is not the background; invalid when there is
// none, and black with alpha 0 when there are several.
QColor inkColor(const QImage& image, const QColor& background)
{
    // A default-constructed QColor is invalid, which stands for "no ink seen yet" and is what an
    // image without a caption returns.
    QColor ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor color = image.pixelColor(x, y);
            if (color == background)
                continue;
            // The returned black has alpha 0, so it equals none of the opaque colours the tests
            // expect, not even opaque black.
            if (ink.isValid() && ink != color)
                return QColor(0, 0, 0, 0);
            ink = color;
        }
    }
    return ink;
}

// A font that draws whole pixels, so that caption pixels have the pen colour.
void useAliasedFont(QWidget& widget)
{
    QFont font = widget.font();
    // A size in pixels replaces the one in points, so the glyphs do not grow or shrink with the
    // screen's resolution.
    font.setPixelSize(16);
    // inkColor() depends on this: smoothed edges mix pen and background and would count as further
    // colours.
    font.setStyleStrategy(QFont::NoAntialias);
    widget.setFont(font);
}

// Counts the paint events of the widget it is installed on. As an event filter it sees each event
// before the widget does.
class PaintCounter : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++count;
        // Returning true would swallow the event, and the button would no longer paint.
        return false;
    }
};

} // namespace

// QTest runs the private slots as tests; drive() is no slot and so stays a plain helper.
class tst_PixmapButtonEx : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this by its name before the tests, and runs none of them if a check in it fails.
    void initTestCase();

    // QTest calls a slot ending in _data once to collect rows, then the slot without the suffix
    // once for each row.
    void shouldStartAsAPlainNormalButton_data();
    void shouldStartAsAPlainNormalButton();
    void shouldCutAStripIntoFiveSlices_data();
    void shouldCutAStripIntoFiveSlices();
    void shouldKeepTheImagesOnAnEmptyOrUnreadablePath_data();
    void shouldKeepTheImagesOnAnEmptyOrUnreadablePath();
    void shouldLoadEachNamedFileOfTheFivePathLoad();
    void shouldReadEachFileOncePerLoad();
    void shouldKeepTheHighLightImageOnlyInTheFourImageLoad();
    void shouldSwitchToTheUncheckedSetOnlyOnceItHasANormalImage();

    void shouldShowTheImageOfEachState_data();
    void shouldShowTheImageOfEachState();
    void shouldPaintPlainWhileTheStateImageIsMissing();
    void shouldRepaintOnlyWhenTheLookChanges_data();
    void shouldRepaintOnlyWhenTheLookChanges();

    void shouldColourTheCaptionByState_data();
    void shouldColourTheCaptionByState();
    void shouldPlaceTheCaptionByAlignment_data();
    void shouldPlaceTheCaptionByAlignment();

    void shouldEmitThePressSignalOfEachMouseButton_data();
    void shouldEmitThePressSignalOfEachMouseButton();
    void shouldEmitMoveOnlyWhileTheLeftButtonIsHeld_data();
    void shouldEmitMoveOnlyWhileTheLeftButtonIsHeld();
    void shouldEmitEnterAndLeaveWhateverTheState_data();
    void shouldEmitEnterAndLeaveWhateverTheState();
    void shouldSurviveBeingDeletedFromItsOwnSignal_data();
    void shouldSurviveBeingDeletedFromItsOwnSignal();
    void shouldTellAssistiveToolsItsCaptionAndState();
    void shouldBeACheckBoxToAssistiveToolsOnceCheckable();
    void shouldKeepQAbstractButtonsCheckedContract();
    void shouldShowTheSetOfQtsCheckedStateOnceCheckable();
    void shouldRoundTripEveryProperty_data();
    void shouldRoundTripEveryProperty();
    void shouldShowTheImagesItsFilePropertiesName();

    void shouldStretchKeepingTheBorders_data();
    void shouldStretchKeepingTheBorders();
    void shouldStretchAsColumnByColumnDrawingDoes_data();
    void shouldStretchAsColumnByColumnDrawingDoes();
    void shouldCutFromTheTopLeftWhenNotGrowing_data();
    void shouldCutFromTheTopLeftWhenNotGrowing();
    void shouldAdaptFromTheLoadedImagesAtEveryResize_data();
    void shouldAdaptFromTheLoadedImagesAtEveryResize();
    void shouldScaleImagesLoadedAfterTheLastResize();
    void shouldNeverAdaptTheUncheckedSet();
    void shouldAdaptTheSizeToTheLoadedNormalImage();

private:
    // Applies space-separated steps: real events, or the button's own calls.
    bool drive(PixmapButtonEx& button, const QString& steps);

    // One folder serves the whole class, so files outlive the test that saved them. Names such as
    // missing.png and none.png stand for files that do not exist and must never be saved here.
    KwcTest::SkinDir m_skin;
    QString m_strCheckedStrip;   // 100 x 20, solid slices in CheckedColors
    QString m_strUncheckedStrip; // 100 x 20, solid slices in UncheckedColors
};

// Applies the steps from left to right and stops at the first unknown one, with the earlier steps
// already done. Callers wrap it in QVERIFY, so that a misspelt step fails the test and is not
// passed over.
bool tst_PixmapButtonEx::drive(PixmapButtonEx& button, const QString& steps)
{
    // Without SkipEmptyParts an empty string would give one empty step, which counts as unknown.
    // This way it gives no steps at all, and drive() returns true with the button untouched.
    const QStringList stepList = steps.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& step : stepList) {
        if (step == QLatin1String("enter"))
            sendEnter(&button);
        else if (step == QLatin1String("leave"))
            sendLeave(&button);
        else if (step == QLatin1String("press"))
            QTest::mousePress(&button, Qt::LeftButton);
        else if (step == QLatin1String("release"))
            QTest::mouseRelease(&button, Qt::LeftButton);
        else if (step == QLatin1String("rightPress"))
            sendMouse(&button, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton);
        else if (step == QLatin1String("middlePress"))
            sendMouse(&button, QEvent::MouseButtonPress, Qt::MiddleButton, Qt::MiddleButton);
        else if (step == QLatin1String("highLightOn"))
            button.SetHighLight(true);
        else if (step == QLatin1String("highLightOff"))
            button.SetHighLight(false);
        else if (step == QLatin1String("enterShowsHover"))
            button.SetHighIgnorChangeBk(false);
        else if (step == QLatin1String("disable"))
            button.setEnabled(false);
        else if (step == QLatin1String("uncheck"))
            button.setChecked(false);
        else if (step == QLatin1String("loadUnchecked"))
            button.loadUnchk(m_strUncheckedStrip);
        else if (step == QLatin1String("loadChecked"))
            button.load(m_strCheckedStrip);
        else if (step == QLatin1String("colours")) {
            // These three calls must not cause a repaint; a row of
            // shouldRepaintOnlyWhenTheLookChanges relies on the step doing nothing else.
            button.setTextColor(TextColor);
            button.SetHoverColor(HoverTextColor);
            button.SetHighLightColor(HighLightTextColor);
        } else if (step == QLatin1String("alignRight"))
            button.SetAlignment(PixmapButtonEx::AlignRight);
        else
            return false;
    }
    return true;
}

void tst_PixmapButtonEx::initTestCase()
{
    QVERIFY(m_skin.isValid());
    // The strip is cut into five slices of 100 / 5 = 20 columns, in the order of the colour list.
    m_strCheckedStrip = m_skin.save("checked.png", KwcTest::stripImage(QSize(100, 20), CheckedColors));
    m_strUncheckedStrip = m_skin.save("unchecked.png", KwcTest::stripImage(QSize(100, 20), UncheckedColors));
    // An empty path would go unnoticed later, since load() keeps its images on one, so a failed
    // save has to stop the run here.
    QVERIFY(!m_strCheckedStrip.isEmpty());
    QVERIFY(!m_strUncheckedStrip.isEmpty());
}

void tst_PixmapButtonEx::shouldStartAsAPlainNormalButton_data()
{
    QTest::addColumn<int>("constructor"); // number of arguments before the parent
    QTest::addColumn<QString>("strip");   // strip path of the three-argument form
    QTest::addColumn<QString>("caption");

    // The test ignores the strip unless the constructor value is 2, and with 0 it ignores the
    // caption too. The caption has to be empty here because the test compares it with text().
    QTest::newRow("parent only") << 0 << QString() << QString();
    QTest::newRow("caption") << 1 << QString() << QStringLiteral("Play");
    // From here on the strip cannot be used, and the button must still come out with its caption
    // and the plain look.
    QTest::newRow("empty strip and caption") << 2 << QString() << QStringLiteral("Play");
    QTest::newRow("missing strip and caption") << 2 << m_skin.filePath("none.png") << QStringLiteral("Play");
    // Four columns make no slice of one column each: there is nothing to show.
    QTest::newRow("strip narrower than five columns")
        << 2 << m_skin.save("narrow.png", KwcTest::solidImage(QSize(4, 20), Qt::red)) << QStringLiteral("Play");
}

void tst_PixmapButtonEx::shouldStartAsAPlainNormalButton()
{
    QFETCH(int, constructor);
    QFETCH(QString, strip);
    QFETCH(QString, caption);

    QWidget parent;
    // Declared after the parent, so when a failed check returns early the button is deleted first
    // and takes itself off the parent, which then has nothing left to delete.
    std::unique_ptr<PixmapButtonEx> button;
    if (constructor == 0)
        button.reset(new PixmapButtonEx(&parent));
    else if (constructor == 1)
        button.reset(new PixmapButtonEx(caption, &parent));
    else
        button.reset(new PixmapButtonEx(strip, caption, &parent));

    QCOMPARE(button->parentWidget(), &parent);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->metaObject()->className(), "KWC::PixmapButtonEx");
    QCOMPARE(button->metaObject()->superClass(), &QPushButton::staticMetaObject);
    // isChecked() of this class tells the choice of image set while the button is not checkable,
    // and it starts as true. The checked state of QAbstractButton, asked for below, is a separate
    // one and starts as false.
    QVERIFY(button->isChecked());
    QVERIFY(!button->IsHightLight());
    QVERIFY(!button->isCheckable());
    QVERIFY(!button->QAbstractButton::isChecked());
    // family() returns the family that was asked for, so this holds whether or not such a font is
    // installed.
    QCOMPARE(button->font().family(), QStringLiteral("CharacterFont"));
    QCOMPARE(button->font().pointSize(), 10);
    QCOMPARE(button->font().weight(), int(QFont::Normal));
    QVERIFY(!button->font().italic());

    const QSize szBefore(70, 24);
    button->resize(szBefore);
    // Without a normal image there is no size to take over, so the call has to leave the button as
    // it is.
    button->AdapterSizeToPicture();
    QCOMPARE(button->size(), szBefore);

    QPushButton plain(caption);
    // The button chooses a font of its own; without copying it the two captions would differ in
    // their pixels.
    plain.setFont(button->font());
    plain.resize(szBefore);
    // Turns the button into a window of its own like `plain`, so both are grabbed under the same
    // conditions. From here the unique_ptr is the only owner.
    button->setParent(nullptr);
    QCOMPARE(KwcTest::grabImage(button.get()), KwcTest::grabImage(&plain));
}

void tst_PixmapButtonEx::shouldCutAStripIntoFiveSlices_data()
{
    QTest::addColumn<int>("stripWidth");
    QTest::addColumn<QString>("steps"); // bring the button into the slice's state
    QTest::addColumn<int>("slice");
    QTest::addColumn<bool>("viaConstructor");

    // Ordered like the slices: the entry at index 2 brings up the pressed image, which is slice 2.
    // The empty entry leaves the button in its normal state.
    const QStringList stateSteps = { QString(), QStringLiteral("enter"), QStringLiteral("press"),
                                     QStringLiteral("disable"), QStringLiteral("highLightOn") };
    // 103 is no multiple of five: 103 / 5 gives 20 in whole numbers, so the slices are as wide as
    // those of 100 columns and the last three columns belong to none.
    for (int width : { 100, 103 }) {
        for (int slice = 0; slice < 5; ++slice) {
            QTest::addRow("%d wide, slice %d", width, slice)
                << width << stateSteps.at(slice) << slice << false;
        }
    }
    // This row is about the way the strip comes in, so the normal slice is enough.
    QTest::newRow("strip given to the constructor") << 100 << QString() << 0 << true;
}

void tst_PixmapButtonEx::shouldCutAStripIntoFiveSlices()
{
    QFETCH(int, stripWidth);
    QFETCH(QString, steps);
    QFETCH(int, slice);
    QFETCH(bool, viaConstructor);

    // Column x of the strip has colour index x.
    const QString strStrip = m_skin.save(QStringLiteral("columns%1.png").arg(stripWidth),
                                         KwcTest::columnImage(QSize(stripWidth, 20), KwcTest::indexColor));
    std::unique_ptr<PixmapButtonEx> button;
    if (viaConstructor) {
        button.reset(new PixmapButtonEx(strStrip, QString(), nullptr));
    } else {
        button.reset(new PixmapButtonEx);
        button->load(strStrip);
    }
    // Checks the slice size, as the button takes the size of the normal image. It also makes the
    // picture below one to one, so that no scaling blurs which column was cut.
    button->AdapterSizeToPicture();
    QCOMPARE(button->size(), QSize(20, 20));
    QVERIFY(drive(*button, steps));

    const QImage image = KwcTest::grabImage(button.get());
    // Slice 3 has to show strip columns 60 to 79, so widget column 5 is expected to have index 65.
    const QString mismatch = firstMismatch(image, QSize(20, 20), [slice](int x, int) {
        return KwcTest::indexColor(slice * 20 + x);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_PixmapButtonEx::shouldKeepTheImagesOnAnEmptyOrUnreadablePath_data()
{
    QTest::addColumn<bool>("unchecked"); // loadUnchk instead of load
    QTest::addColumn<QString>("path");

    QFile garbage(m_skin.filePath("garbage.png"));
    // The file exists and can be read, and its name promises an image; only decoding it can fail.
    QVERIFY(garbage.open(QIODevice::WriteOnly));
    garbage.write("not an image");
    garbage.close();
    // Opening a pipe for reading waits for a writer, unless it is not opened.
    const QString pipe = m_skin.filePath("pipe.png");
    // mkfifo() returns 0 on success and fails if the name is already taken. That does not happen
    // here, because QTest calls a data function once.
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // A few bytes that would decode to 40,000 x 40,000 pixels.
    QFile huge(m_skin.filePath("huge.ppm"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // At three bytes per pixel the header announces 4.8 billion bytes, while only 300 follow.
    huge.write("P6\n40000 40000\n255\n");
    huge.write(QByteArray(300, '\x7f'));
    huge.close();

    // Six paths for each of the two loaders make twelve rows.
    for (bool unchecked : { false, true }) {
        const char* loader = unchecked ? "loadUnchk" : "load";
        QTest::addRow("%s, empty path", loader) << unchecked << QString();
        QTest::addRow("%s, missing file", loader) << unchecked << m_skin.filePath("missing.png");
        QTest::addRow("%s, not an image", loader) << unchecked << garbage.fileName();
        QTest::addRow("%s, a folder", loader) << unchecked << m_skin.path();
        QTest::addRow("%s, a pipe without writer", loader) << unchecked << pipe;
        QTest::addRow("%s, a declared size past the bounds", loader) << unchecked << huge.fileName();
    }
}

void tst_PixmapButtonEx::shouldKeepTheImagesOnAnEmptyOrUnreadablePath()
{
    QFETCH(bool, unchecked);
    QFETCH(QString, path);

    PixmapButtonEx button;
    button.resize(20, 20);
    button.load(m_strCheckedStrip);
    // Both sets are filled, so that an image lost in either would show as a changed picture.
    button.loadUnchk(m_strUncheckedStrip);
    if (unchecked)
        button.setChecked(false);
    // Taken with the set under test on show, since a loss in the hidden set would not be seen.
    const QImage before = KwcTest::grabImage(&button);
    // The normal and the highlighted image are the first and the last slice, so both ends of the
    // set are looked at before and after the failed load.
    button.SetHighLight(true);
    const QImage highLightBefore = KwcTest::grabImage(&button);
    // Back to the normal image, so that the first comparison after the load sees the same state as
    // `before`.
    button.SetHighLight(false);

    if (unchecked)
        button.loadUnchk(path);
    else
        button.load(path);

    QCOMPARE(KwcTest::grabImage(&button), before);
    button.SetHighLight(true);
    QCOMPARE(KwcTest::grabImage(&button), highLightBefore);
}

void tst_PixmapButtonEx::shouldLoadEachNamedFileOfTheFivePathLoad()
{
    QStringList paths;
    for (int k = 0; k < 5; ++k)
        paths << m_skin.save(QStringLiteral("face%1.png").arg(k), KwcTest::solidImage(QSize(20, 20), CheckedColors.at(k)));

    PixmapButtonEx button;
    button.resize(20, 20);
    // The images are solid and as large as the button, so one pixel in the middle tells which one
    // is shown.
    const auto face = [&button]() { return KwcTest::pixelAt(&button, 10, 10); };
    button.load(paths.at(0), paths.at(1), paths.at(2), paths.at(3), paths.at(4));
    QCOMPARE(face(), CheckedNormal);
    QVERIFY(drive(button, "enter"));
    QCOMPARE(face(), CheckedHover);
    QVERIFY(drive(button, "press"));
    QCOMPARE(face(), CheckedPressed);
    // The release alone would leave the hover image up; leaving returns to normal before the
    // highlight is set.
    QVERIFY(drive(button, "release leave highLightOn"));
    QCOMPARE(face(), CheckedHighLight);
    QVERIFY(drive(button, "highLightOff"));

    // Empty paths keep their images; a failed file empties its own.
    const QString strOtherHover = m_skin.save("otherHover.png", KwcTest::solidImage(QSize(20, 20), Qt::yellow));
    // Only two of the five places change: hover gets the yellow file, and the highlight image is
    // lost because its path leads nowhere.
    button.load(QString(), strOtherHover, QString(), QString(), m_skin.filePath("missing.png"));
    QCOMPARE(face(), CheckedNormal);
    QVERIFY(drive(button, "enter"));
    QCOMPARE(face(), QColor(Qt::yellow));
    QVERIFY(drive(button, "leave highLightOn"));
    // A state without an image is painted like a plain push button, so that is what the emptied
    // highlight has to look like.
    QPushButton plain;
    plain.setFont(button.font());
    plain.resize(button.size());
    QCOMPARE(KwcTest::grabImage(&button), KwcTest::grabImage(&plain));
    QVERIFY(drive(button, "highLightOff disable"));
    // The disabled image still stems from the first load, as its path was empty in the second.
    QCOMPARE(face(), CheckedDisabled);
}

// Opens of one file, counted by the kernel while `work` runs.
static int opensDuring(const QString& path, const std::function<void()>& work)
{
    // Non-blocking, so that the read loop below ends when the queue is empty and does not wait for
    // more events.
    const int fd = inotify_init1(IN_NONBLOCK);
    // A count of -1 means that nothing could be counted. The first caller asks for at least 1, so
    // such a run fails there and never compares -1 with -1.
    if (fd < 0)
        return -1;
    // The file has to exist by now. Without it no watch is set, no event arrives and the count
    // stays 0.
    const int watch = inotify_add_watch(fd, QFile::encodeName(path).constData(), IN_OPEN);
    work();
    int opens = 0;
    // Aligned because the bytes are read as inotify_event. An event on a watched file carries no
    // name and takes 16 bytes, so one read can fetch 256 of them.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        // With an empty queue the read returns -1, which ends the loop like any other failure. The
        // events have been queued by now, because the work ran in this very call.
        const ssize_t length = ::read(fd, buffer, sizeof buffer);
        if (length <= 0)
            break;
        for (ssize_t offset = 0; offset < length;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
            // The kernel may add events nobody asked for, such as a queue overflow, and these must
            // not count as opens.
            if (event->mask & IN_OPEN)
                ++opens;
            // Events vary in length: a fixed head and then `len` bytes of name. Stepping by the
            // head alone would land inside a name whenever there is one.
            offset += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    // Done after counting, since removing a watch puts one more event into the queue.
    inotify_rm_watch(fd, watch);
    ::close(fd);
    return opens;
}

void tst_PixmapButtonEx::shouldReadEachFileOncePerLoad()
{
    const QString strOne = m_skin.save("one.png", KwcTest::solidImage(QSize(20, 20), CheckedHover));
    PixmapButtonEx button;
    // The number for one file is measured and not taken to be 1, because an image reader may open
    // a file more than once. What follows is compared with this measure.
    const int nOneFile = opensDuring(strOne, [&]() {
        button.load(strOne, QString(), QString(), QString(), QString());
    });
    // Shows that the counting works at all; with 0 or -1 on both sides the comparisons below would
    // say nothing.
    QVERIFY(nOneFile >= 1);

    // The same file five times over is still one file to read.
    QCOMPARE(opensDuring(strOne, [&]() { button.load(strOne, strOne, strOne, strOne, strOne); }),
             nOneFile);
    button.resize(20, 20);
    // Makes sure that the load just counted really delivered its image and did not merely skip the
    // reading.
    QCOMPARE(KwcTest::grabImage(&button).pixelColor(10, 10), CheckedHover);
    QCOMPARE(opensDuring(m_strCheckedStrip, [&]() { button.load(m_strCheckedStrip); }), nOneFile);
    QCOMPARE(opensDuring(m_strCheckedStrip, [&]() { button.loadUnchk(m_strCheckedStrip); }),
             nOneFile);
    // Kept outside the lambda so that the count covers the building of the button but not its
    // deletion.
    PixmapButtonEx* built = nullptr;
    QCOMPARE(opensDuring(m_strCheckedStrip, [&]() {
        built = new PixmapButtonEx(m_strCheckedStrip, QStringLiteral("Play"), nullptr);
    }), nOneFile);
    delete built;
}

void tst_PixmapButtonEx::shouldKeepTheHighLightImageOnlyInTheFourImageLoad()
{
    PixmapButtonEx button;
    button.resize(20, 20);
    loadSolidSet(button);
    // This overload has no place for a highlight image; the one from loadSolidSet() has to survive
    // it.
    QVERIFY(button.load(solid(Qt::red), solid(Qt::green), solid(Qt::blue), solid(Qt::cyan)));
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), QColor(Qt::red));
    button.SetHighLight(true);
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedHighLight);

    // With five arguments the null pixmap does count: it empties the highlight image. The button
    // is still highlighted, so it has to look plain now.
    QVERIFY(button.load(solid(Qt::red), solid(Qt::green), solid(Qt::blue), solid(Qt::cyan), QPixmap()));
    QPushButton plain;
    plain.setFont(button.font());
    plain.resize(button.size());
    QCOMPARE(KwcTest::grabImage(&button), KwcTest::grabImage(&plain));
}

void tst_PixmapButtonEx::shouldSwitchToTheUncheckedSetOnlyOnceItHasANormalImage()
{
    PixmapButtonEx button;
    button.resize(20, 20);
    button.load(m_strCheckedStrip);

    // There is no unchecked image to show yet, so the request is refused and isChecked() goes on
    // saying true.
    button.setChecked(false);
    QVERIFY(button.isChecked());
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedNormal);

    // The refused call is repeated now that the set has a normal image, and this time it takes
    // effect.
    button.loadUnchk(m_strUncheckedStrip);
    button.setChecked(false);
    QVERIFY(!button.isChecked());
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), UncheckedColors.at(Normal));
    // QAbstractButton's own checked state is not ours to touch.
    QVERIFY(!button.isCheckable());
    QVERIFY(!button.QAbstractButton::isChecked());

    // The way back needs no reload: the checked set stayed in memory while the other one was
    // shown.
    button.setChecked(true);
    QVERIFY(button.isChecked());
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedNormal);
}

void tst_PixmapButtonEx::shouldShowTheImageOfEachState_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("face"); // Face shown afterwards

    QTest::newRow("new button") << "" << int(Normal);
    QTest::newRow("pointer enters") << "enter" << int(Hover);
    QTest::newRow("pointer leaves again") << "enter leave" << int(Normal);
    QTest::newRow("left press") << "enter press" << int(Pressed);
    // The pressed image does not depend on which mouse button is down.
    QTest::newRow("right press") << "enter rightPress" << int(Pressed);
    QTest::newRow("middle press") << "middlePress" << int(Pressed);
    QTest::newRow("release stays hovered") << "enter press release" << int(Hover);
    QTest::newRow("release, then leave") << "enter press release leave" << int(Normal);
    QTest::newRow("highlight") << "highLightOn" << int(HighLight);
    // A press goes over the highlight for as long as it lasts, and the release gives the highlight
    // back and not the hover image.
    QTest::newRow("press while highlighted") << "highLightOn press" << int(Pressed);
    QTest::newRow("release while highlighted") << "highLightOn press release" << int(HighLight);
    // By default a highlighted button ignores the pointer as far as its image goes.
    QTest::newRow("enter keeps the highlight") << "highLightOn enter" << int(HighLight);
    QTest::newRow("leave keeps the highlight") << "highLightOn enter leave" << int(HighLight);
    // The step enterShowsHover calls SetHighIgnorChangeBk(false). Entering then replaces the
    // highlight image with the hover one, and leaving brings the highlight back.
    QTest::newRow("enter shows hover when told to")
        << "enterShowsHover highLightOn enter" << int(Hover);
    QTest::newRow("leave brings the highlight back")
        << "enterShowsHover highLightOn enter leave" << int(HighLight);
    // SetHighLight(false) goes to the normal image even with the pointer still over the button.
    // Hover comes back with the next enter, as the row after this shows.
    QTest::newRow("highlight off while hovered") << "enter highLightOff" << int(Normal);
    QTest::newRow("highlight off, leave and re-enter")
        << "enter highLightOn highLightOff leave enter" << int(Hover);
    // Being disabled wins over rest, hover, press and highlight alike.
    QTest::newRow("disabled at rest") << "disable" << int(Disabled);
    QTest::newRow("disabled while hovered") << "enter disable" << int(Disabled);
    QTest::newRow("disabled while pressed") << "enter press disable" << int(Disabled);
    QTest::newRow("disabled while highlighted") << "highLightOn disable" << int(Disabled);
}

void tst_PixmapButtonEx::shouldShowTheImageOfEachState()
{
    QFETCH(QString, steps);
    QFETCH(int, face);

    // The same rules for both sets.
    for (bool unchecked : { false, true }) {
        // A new button for each set, because the steps leave their state behind, and a disabled
        // button could not be used again.
        PixmapButtonEx button;
        button.resize(20, 20);
        loadSolidSet(button);
        // Loaded in both rounds, so the first one also shows that a loaded unchecked set stays out
        // of sight until it is chosen.
        button.loadUnchk(m_strUncheckedStrip);
        if (unchecked)
            button.setChecked(false);
        QVERIFY(drive(button, steps));
        const QColor expected = (unchecked ? UncheckedColors : CheckedColors).at(face);
        // The button has no caption, so all of its 20 x 20 pixels must have the one colour.
        QVERIFY2(KwcTest::isFilledWith(KwcTest::grabImage(&button), QRect(0, 0, 20, 20), expected),
                 unchecked ? "unchecked set" : "checked set");
    }
}

void tst_PixmapButtonEx::shouldPaintPlainWhileTheStateImageIsMissing()
{
    PixmapButtonEx button(QStringLiteral("Go"), nullptr);
    button.resize(40, 20);
    // The images are as large as the button, and the null pixmap at the end leaves the highlighted
    // state without one.
    button.load(solid(CheckedNormal, QSize(40, 20)), solid(CheckedHover, QSize(40, 20)),
                solid(CheckedPressed, QSize(40, 20)), solid(CheckedDisabled, QSize(40, 20)), QPixmap());
    QPushButton plain(QStringLiteral("Go"));
    plain.setFont(button.font());
    plain.resize(button.size());
    const QImage plainImage = KwcTest::grabImage(&plain);

    button.SetHighLight(true);
    QCOMPARE(KwcTest::grabImage(&button), plainImage);
    QVERIFY(drive(button, "press"));
    // Read near the corner, away from the centred caption.
    QCOMPARE(KwcTest::pixelAt(&button, 1, 1), CheckedPressed);
    QVERIFY(drive(button, "release"));
    // The release returns to the highlight and so to the missing image: painting plain is decided
    // anew for each state and does not stick.
    QCOMPARE(KwcTest::grabImage(&button), plainImage);
}

void tst_PixmapButtonEx::shouldRepaintOnlyWhenTheLookChanges_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("repaints");

    QTest::newRow("highlight on") << "" << "highLightOn" << true;
    // The highlight is off already, so setting it to the same value must not cost a paint.
    QTest::newRow("highlight off at rest") << "" << "highLightOff" << false;
    QTest::newRow("enter") << "" << "enter" << true;
    // The image stays the same here because the highlight is kept on entering by default.
    QTest::newRow("enter while highlighted") << "highLightOn" << "enter" << false;
    QTest::newRow("leave at rest") << "" << "leave" << false;
    // The refused choice changes nothing on screen.
    QTest::newRow("uncheck without an unchecked set") << "" << "uncheck" << false;
    QTest::newRow("uncheck with an unchecked set") << "loadUnchecked" << "uncheck" << true;
    // Colours, alignment and newly loaded images show with the next paint and ask for none
    // themselves. A caller that wants to see them at once has to call update().
    QTest::newRow("caption colours") << "" << "colours" << false;
    QTest::newRow("alignment") << "" << "alignRight" << false;
    QTest::newRow("loading") << "" << "loadChecked loadUnchecked" << false;
}

void tst_PixmapButtonEx::shouldRepaintOnlyWhenTheLookChanges()
{
    QFETCH(QString, setup);
    QFETCH(QString, action);
    QFETCH(bool, repaints);

    PixmapButtonEx button(QStringLiteral("Go"), nullptr);
    button.load(m_strCheckedStrip);
    button.setGeometry(200, 200, 20, 20);
    button.show();
    // The first paint comes with showing the window. Waiting for it keeps it out of the count, and
    // a hidden widget would get no paint events at all.
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QVERIFY(drive(button, setup));
    // Delivers the paints that the setup steps asked for, so that the counter does not take them
    // for the action's.
    QCoreApplication::processEvents();

    PaintCounter paints;
    // Installed after the setup on purpose: from here on a paint can only stem from the action.
    button.installEventFilter(&paints);
    QVERIFY(drive(button, action));
    QCoreApplication::processEvents();
    // Qt merges several update requests into one paint event, so the test asks whether there was a
    // paint and not how many.
    QCOMPARE(paints.count > 0, repaints);
}

void tst_PixmapButtonEx::shouldColourTheCaptionByState_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QColor>("expected");

    // Without chosen colours the caption is black in each of these three states.
    QTest::newRow("normal, default colour") << "" << QColor(Qt::black);
    QTest::newRow("hovered, default colour") << "enter" << QColor(Qt::black);
    QTest::newRow("highlighted, default colour") << "highLightOn" << QColor(Qt::black);
    QTest::newRow("normal") << "colours" << TextColor;
    QTest::newRow("hovered") << "colours enter" << HoverTextColor;
    // A pressed button has no caption colour of its own and uses that of the highlight.
    QTest::newRow("pressed") << "colours enter press" << HighLightTextColor;
    QTest::newRow("highlighted") << "colours highLightOn" << HighLightTextColor;
    QTest::newRow("released while highlighted") << "colours highLightOn press release" << HighLightTextColor;
    // The step "colours" runs before "disable", so the rows show that the chosen colours do not
    // reach a disabled caption.
    QTest::newRow("disabled") << "colours disable" << DisabledTextColor;
    QTest::newRow("disabled while hovered") << "colours enter disable" << DisabledTextColor;
    QTest::newRow("disabled while highlighted") << "colours highLightOn disable" << DisabledTextColor;
}

void tst_PixmapButtonEx::shouldColourTheCaptionByState()
{
    QFETCH(QString, steps);
    QFETCH(QColor, expected);

    PixmapButtonEx button(QStringLiteral("HIH"), nullptr);
    useAliasedFont(button);
    button.resize(60, 30);
    // White in every state, so that whatever is not white belongs to the caption.
    loadAll(button, solid(Qt::white, QSize(60, 30)));
    QVERIFY(drive(button, steps));
    // A missing caption fails as well: inkColor() then returns an invalid colour, which equals
    // none of the expected ones.
    QCOMPARE(inkColor(KwcTest::grabImage(&button), Qt::white), expected);
}

void tst_PixmapButtonEx::shouldPlaceTheCaptionByAlignment_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("widthOverCaption"); // button width minus the caption box width

    QTest::newRow("centre") << int(PixmapButtonEx::AlignCenter) << "Ok" << 40;
    QTest::newRow("left") << int(PixmapButtonEx::AlignLeft) << "Ok" << 40;
    QTest::newRow("right") << int(PixmapButtonEx::AlignRight) << "Ok" << 40;
    QTest::newRow("bottom") << int(PixmapButtonEx::AlignBottom) << "Ok" << 40;
    // 7 is no value of the enum and has to be treated as centre. The odd 41 makes the box start at
    // 41 / 2 = 20.
    QTest::newRow("unknown value as centre") << 7 << "Ok" << 41;
    // The button is 30 pixels narrower than the box, which starts at -30 - 2 = -32, so the left
    // end of the caption is cut off.
    QTest::newRow("right, caption wider than the button")
        << int(PixmapButtonEx::AlignRight) << "Wide caption" << -30;
    // -31 / 2 is -15 in C++; rounding down would give -16 and shift the caption by one pixel.
    QTest::newRow("centre, odd overflow rounds toward zero")
        << int(PixmapButtonEx::AlignCenter) << "Wide caption" << -31;
}

void tst_PixmapButtonEx::shouldPlaceTheCaptionByAlignment()
{
    QFETCH(int, alignment);
    QFETCH(QString, caption);
    QFETCH(int, widthOverCaption);

    PixmapButtonEx button(caption, nullptr);
    useAliasedFont(button);
    const QFontMetrics fntMetrics = button.fontMetrics();
    // The box is one pixel larger than the font metrics in both directions. The button has to
    // reckon with the same box, or each expected corner would be off.
    const int tw = fntMetrics.horizontalAdvance(caption) + 1;
    const int th = fntMetrics.height() + 1;
    // The width follows the caption because glyph widths differ between fonts; the rows only give
    // the distance. A negative distance needs a caption wider than that, or the button would have
    // no width.
    const int W = tw + widthOverCaption;
    const int H = 30;

    // The caption box's corner; C++ division truncates toward zero, so a
    // caption wider than the button starts left of it.
    QPoint ptBox((W - tw) / 2, (H - th) / 2);
    // Each alignment moves one coordinate and leaves the other centred. With H = 30 and th = 20,
    // bottom gives y = 30 - 20 - 2 = 8 where centring gives 5.
    if (alignment == PixmapButtonEx::AlignLeft)
        ptBox.setX(2);
    else if (alignment == PixmapButtonEx::AlignRight)
        ptBox.setX(W - 2 - tw);
    else if (alignment == PixmapButtonEx::AlignBottom)
        ptBox.setY(H - th - 2);

    // The same caption drawn from a known corner, (2, (H - th) / 2).
    PixmapButtonEx reference(caption, nullptr);
    // Both buttons need the same unsmoothed font, or the glyph pixels could not be compared one by
    // one.
    useAliasedFont(reference);
    reference.SetAlignment(PixmapButtonEx::AlignLeft);
    // The box starts at 2 and is tw wide, so with 40 pixels to spare the whole caption is in the
    // reference picture.
    reference.resize(tw + 40, H);
    loadAll(reference, solid(Qt::white, reference.size()));
    const QImage referenceImage = KwcTest::grabImage(&reference);
    // Guards the comparison: with no caption pixel in the reference, two blank pictures would
    // match for every alignment.
    QVERIFY(KwcTest::countPixels(referenceImage, Qt::black) > 0);

    button.SetAlignment(static_cast<PixmapButtonEx::Alignment>(alignment));
    button.resize(W, H);
    loadAll(button, solid(Qt::white, button.size()));
    // Distance from the reference corner to the expected one. For right with 40 to spare the box
    // starts at x = 38, so the shift is 36, and widget column 50 is compared with reference column
    // 14.
    const QPoint ptShift = ptBox - QPoint(2, (H - th) / 2);
    const QString mismatch = firstMismatch(KwcTest::grabImage(&button), QSize(W, H), [&](int x, int y) {
        const QPoint ptReference = QPoint(x, y) - ptShift;
        // Pixels that map outside the reference picture can only be background, as the whole
        // caption lies inside it.
        return referenceImage.rect().contains(ptReference) ? referenceImage.pixelColor(ptReference)
                                                            : QColor(Qt::white);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_PixmapButtonEx::shouldEmitThePressSignalOfEachMouseButton_data()
{
    QTest::addColumn<int>("mouseButtonValue"); // Qt::MouseButton
    QTest::addColumn<int>("rightClicked");
    QTest::addColumn<int>("leftClicked");
    QTest::addColumn<int>("clicked"); // QAbstractButton's clicked()

    // Only the right button has a press signal of its own; the others share sgnLeftClicked, so a
    // receiver has to ask the event which button it was. Qt's clicked() comes from the left button
    // alone.
    QTest::newRow("left") << int(Qt::LeftButton) << 0 << 1 << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 1 << 0 << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << 1 << 0;
    QTest::newRow("back") << int(Qt::BackButton) << 0 << 1 << 0;
}

void tst_PixmapButtonEx::shouldEmitThePressSignalOfEachMouseButton()
{
    QFETCH(int, mouseButtonValue);
    const auto mouseButton = static_cast<Qt::MouseButton>(mouseButtonValue);
    QFETCH(int, rightClicked);
    QFETCH(int, leftClicked);
    QFETCH(int, clicked);

    PixmapButtonEx button;
    button.resize(20, 20);
    loadSolidSet(button);

    // The receivers look at the live event.
    QList<Qt::MouseButton> rightButtons;
    QList<Qt::MouseButton> leftButtons;
    // The event lives on the stack of sendMouse(), so the receivers copy the button out of it and
    // do not keep the pointer.
    connect(&button, &PixmapButtonEx::sgnRightClicked, this,
            [&](QMouseEvent* event) { rightButtons << event->button(); });
    connect(&button, &PixmapButtonEx::sgnLeftClicked, this,
            [&](QMouseEvent* event) { leftButtons << event->button(); });
    QSignalSpy released(&button, &PixmapButtonEx::sgnReleased);
    QSignalSpy clickedSpy(&button, &QAbstractButton::clicked);

    sendMouse(&button, QEvent::MouseButtonPress, mouseButton, mouseButton);
    QCOMPARE(rightButtons.size(), rightClicked);
    QCOMPARE(leftButtons.size(), leftClicked);
    for (Qt::MouseButton seen : rightButtons + leftButtons)
        QCOMPARE(seen, mouseButton);
    // The image changes on the press of whichever button, also where no clicked() will follow.
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedPressed);
    QCOMPARE(released.count(), 0);

    sendMouse(&button, QEvent::MouseButtonRelease, mouseButton, Qt::NoButton);
    // sgnReleased comes for every mouse button in the rows, unlike clicked().
    QCOMPARE(released.count(), 1);
    QCOMPARE(clickedSpy.count(), clicked);
    // No enter was sent, and still the release leaves the hover image: it takes the pointer to be
    // over the button.
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedHover);
}

void tst_PixmapButtonEx::shouldEmitMoveOnlyWhileTheLeftButtonIsHeld_data()
{
    QTest::addColumn<int>("heldValue"); // Qt::MouseButtons
    QTest::addColumn<int>("moves");

    // What counts is that the left button is among those held; others may be down as well.
    QTest::newRow("left") << int(Qt::LeftButton) << 1;
    QTest::newRow("left and right") << int(Qt::LeftButton | Qt::RightButton) << 1;
    QTest::newRow("right") << int(Qt::RightButton) << 0;
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0;
    QTest::newRow("none") << int(Qt::NoButton) << 0;
}

void tst_PixmapButtonEx::shouldEmitMoveOnlyWhileTheLeftButtonIsHeld()
{
    QFETCH(int, heldValue);
    const Qt::MouseButtons held(heldValue);
    QFETCH(int, moves);

    PixmapButtonEx button;
    button.resize(20, 20);
    // Without tracking Qt delivers moves only while a button is held. sendMouse() goes past that
    // filter, so the row "none" still puts the button's own check to the test.
    QVERIFY(!button.hasMouseTracking());
    QList<Qt::MouseButtons> seen;
    connect(&button, &PixmapButtonEx::sgnMove, this,
            [&](QMouseEvent* event) { seen << event->buttons(); });

    // A move is caused by no button, so the held ones have to be read from buttons() and not from
    // button().
    sendMouse(&button, QEvent::MouseMove, Qt::NoButton, held);
    QCOMPARE(seen.size(), moves);
    // Guarded because first() must not be called on an empty list.
    if (moves)
        QCOMPARE(seen.first(), held);
}

void tst_PixmapButtonEx::shouldEmitEnterAndLeaveWhateverTheState_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<int>("enters");
    QTest::addColumn<int>("leaves");

    QTest::newRow("enter") << "enter" << 1 << 0;
    QTest::newRow("enter and leave") << "enter leave" << 1 << 1;
    QTest::newRow("leave without enter") << "leave" << 0 << 1;
    // The signals have to come even though the image does not change, so that a host can follow
    // the pointer over a highlighted button.
    QTest::newRow("highlighted, image kept") << "highLightOn enter leave" << 1 << 1;
    QTest::newRow("highlighted, hover shown") << "enterShowsHover highLightOn enter leave" << 1 << 1;
    // A release brings up the hover image, but that is a matter of looks and must not be reported
    // as an enter.
    QTest::newRow("press and release") << "press release" << 0 << 0;
}

void tst_PixmapButtonEx::shouldEmitEnterAndLeaveWhateverTheState()
{
    QFETCH(QString, steps);
    QFETCH(int, enters);
    QFETCH(int, leaves);

    PixmapButtonEx button;
    button.resize(20, 20);
    QSignalSpy enterSpy(&button, &PixmapButtonEx::sgnEnter);
    QSignalSpy leaveSpy(&button, &PixmapButtonEx::sgnLeave);
    QVERIFY(drive(button, steps));
    QCOMPARE(enterSpy.count(), enters);
    QCOMPARE(leaveSpy.count(), leaves);
}

void tst_PixmapButtonEx::shouldSurviveBeingDeletedFromItsOwnSignal_data()
{
    QTest::addColumn<QString>("signal");   // the one whose receiver deletes the button
    QTest::addColumn<QString>("steps");    // what the user does

    // Each row ends with the step that emits the named signal, so the button lives until then.
    QTest::newRow("left press") << QStringLiteral("sgnLeftClicked") << QStringLiteral("press");
    QTest::newRow("middle press") << QStringLiteral("sgnLeftClicked") << QStringLiteral("middlePress");
    QTest::newRow("right press") << QStringLiteral("sgnRightClicked") << QStringLiteral("rightPress");
    QTest::newRow("release") << QStringLiteral("sgnReleased") << QStringLiteral("press release");
    QTest::newRow("drag") << QStringLiteral("sgnMove") << QStringLiteral("press drag");
    // An enter or leave can also be the last thing the button sees, so these handlers too must not
    // touch it after the signal.
    QTest::newRow("enter") << QStringLiteral("sgnEnter") << QStringLiteral("enter");
    QTest::newRow("leave") << QStringLiteral("sgnLeave") << QStringLiteral("enter leave");
    // This signal is emitted by QAbstractButton in the middle of handling the release, so the
    // button is gone before its own release handler has finished.
    QTest::newRow("clicked") << QStringLiteral("clicked") << QStringLiteral("press release");
}

// Run under the address sanitizer, a use of the freed button fails here.
void tst_PixmapButtonEx::shouldSurviveBeingDeletedFromItsOwnSignal()
{
    QFETCH(QString, signal);
    QFETCH(QString, steps);

    QWidget window;
    window.resize(100, 60);
    // The QPointer becomes null when the button is destroyed, which is how the test knows about
    // the deletion. If the signal never comes, the window still owns the button and deletes it.
    QPointer<PixmapButtonEx> button = new PixmapButtonEx(QStringLiteral("Play"), &window);
    button->setGeometry(10, 10, 60, 30);
    loadSolidSet(*button);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    // The receiver deletes the button there and then, not later.
    const auto deleteNow = [&button]() { delete button.data(); };
    // The window is the context object and lives in the same thread, so the call is direct: the
    // deletion happens inside the emit, while the button's handler is still running.
    if (signal == QLatin1String("sgnLeftClicked"))
        connect(button.data(), &PixmapButtonEx::sgnLeftClicked, &window, deleteNow);
    else if (signal == QLatin1String("sgnRightClicked"))
        connect(button.data(), &PixmapButtonEx::sgnRightClicked, &window, deleteNow);
    else if (signal == QLatin1String("sgnReleased"))
        connect(button.data(), &PixmapButtonEx::sgnReleased, &window, deleteNow);
    else if (signal == QLatin1String("sgnMove"))
        connect(button.data(), &PixmapButtonEx::sgnMove, &window, deleteNow);
    else if (signal == QLatin1String("sgnEnter"))
        connect(button.data(), &PixmapButtonEx::sgnEnter, &window, deleteNow);
    else if (signal == QLatin1String("sgnLeave"))
        connect(button.data(), &PixmapButtonEx::sgnLeave, &window, deleteNow);
    else
        connect(button.data(), &QAbstractButton::clicked, &window, deleteNow);

    for (const QString& step : steps.split(QLatin1Char(' '))) {
        // Fails if the button went away before the last step, for instance because the signal came
        // too early.
        QVERIFY(button);
        // Worked out before the event, because the button may be gone right after it.
        const QPoint centre = button->rect().center();
        if (step == QLatin1String("press")) {
            QTest::mousePress(button.data(), Qt::LeftButton, Qt::NoModifier, centre);
        } else if (step == QLatin1String("release")) {
            QTest::mouseRelease(button.data(), Qt::LeftButton, Qt::NoModifier, centre);
        } else if (step == QLatin1String("drag")) {
            // A move with the left button held, one pixel beside the press. It is built here
            // because drive() has no such step.
            QMouseEvent move(QEvent::MouseMove, centre + QPoint(1, 0),
                             button->mapToGlobal(centre + QPoint(1, 0)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(button.data(), &move);
        } else {
            QVERIFY(drive(*button, step));
        }
    }
    // Shows that the signal came and the receiver ran; otherwise the test would have passed
    // without deleting anything.
    QVERIFY(button.isNull());
}

void tst_PixmapButtonEx::shouldTellAssistiveToolsItsCaptionAndState()
{
    PixmapButtonEx button(QStringLiteral("&Play"), nullptr);
    button.resize(40, 20);
    // Qt owns this interface, so it is not deleted here. It is asked again after each change below
    // and has to report the present state each time.
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Button);
    // The ampersand marks the shortcut letter and is not part of the name that is read out.
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Play"));
    button.setText(QStringLiteral("Stop"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Stop"));
    // A name set on purpose goes before the caption.
    button.setAccessibleName(QStringLiteral("Stop playback"));
    QCOMPARE(face->text(QAccessible::Name), QStringLiteral("Stop playback"));

    // The image-set choice of a button the host did not make checkable is
    // a look, not a checked state.
    QVERIFY(!face->state().checkable);
    QVERIFY(!face->state().checked);
    QVERIFY(!face->state().selected);
    button.loadUnchk(m_strUncheckedStrip);
    QVERIFY(!face->state().checkable);
    QVERIFY(!face->state().checked);
    // Switches the image set there and back; a screen reader must not take either for a change of
    // the checked state.
    button.setChecked(false);
    button.setChecked(true);
    QVERIFY(!face->state().checked);
    QCOMPARE(face->role(), QAccessible::Button);

    // The highlight marks the button as the chosen one among its peers.
    button.SetHighLight(true);
    // The highlight is told as "selected", which is apart from "checked" and so cannot be mixed up
    // with a check box.
    QVERIFY(face->state().selected);
    button.SetHighLight(false);
    QVERIFY(!face->state().selected);

    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    actions->doAction(QAccessibleActionInterface::pressAction());
    // No event loop runs in between, so the action has to click before it returns.
    QCOMPARE(clicked.count(), 1);
    button.setEnabled(false);
    QVERIFY(face->state().disabled);
    // A disabled button must not offer an action that it would not carry out.
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void tst_PixmapButtonEx::shouldBeACheckBoxToAssistiveToolsOnceCheckable()
{
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Qt's private GUI headers are missing: accessibility events cannot be recorded");
    PixmapButtonEx button(QStringLiteral("Mute"), nullptr);
    button.resize(40, 20);
    button.load(m_strCheckedStrip);
    button.setCheckable(true);
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::CheckBox);
    QVERIFY(face->state().checkable);
    // As soon as the button is checkable Qt's own state counts, and that starts unchecked,
    // although isChecked() said true before.
    QVERIFY(!face->state().checked);
    QAccessibleActionInterface* actions = face->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    // Toggle takes the place of press and does not join it.
    QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    // Created after setCheckable(), so that only the changes made from here on are recorded.
    KwcTest::AccessibleEvents events;
    QSignalSpy toggled(&button, &QAbstractButton::toggled);
    actions->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), true);
    QVERIFY(face->state().checked);
    // Counts the recorded events that concern this button; the comparison adds 0 or 1 for each.
    // The record is never emptied, so the number grows with every toggle.
    const auto stateEvents = [&] {
        int nCount = 0;
        for (const auto& event : events.events(QAccessible::StateChanged))
            nCount += event.object == &button;
        return nCount;
    };
    // Exactly one: with none the change would go unheard, and with two it would be read out twice.
    QCOMPARE(stateEvents(), 1);

    // A click of the mouse is the same toggle.
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(!face->state().checked);
    QCOMPARE(stateEvents(), 2);

    button.setCheckable(false);
    QCOMPARE(face->role(), QAccessible::Button);
    QVERIFY(!face->state().checkable);
    // `actions` was fetched while the button was checkable and still has to answer for what the
    // button is now.
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void tst_PixmapButtonEx::shouldKeepQAbstractButtonsCheckedContract()
{
    PixmapButtonEx button;
    // setChecked() is not virtual in Qt, so a call through this pointer reaches QAbstractButton's
    // function and not the one of the same name in PixmapButtonEx.
    QAbstractButton* base = &button;
    QSignalSpy toggled(&button, &QAbstractButton::toggled);

    // Not checkable: Qt's setChecked is refused, as on any QAbstractButton.
    base->setChecked(true);
    QVERIFY(!base->isChecked());
    // The property belongs to QAbstractButton and so meets the same refusal.
    button.setProperty("checked", true);
    QVERIFY(!base->isChecked());
    QCOMPARE(toggled.count(), 0);

    button.setCheckable(true);
    // The answer changes its meaning here: until now it was the choice of image set, which is
    // true, and now it is Qt's state, which is still false.
    QVERIFY(!button.isChecked());
    base->setChecked(true);
    QVERIFY(button.isChecked());
    QCOMPARE(toggled.count(), 1);
    // On a checkable button the compatible member is Qt's own.
    button.setChecked(false);
    QVERIFY(!base->isChecked());
    QCOMPARE(toggled.count(), 2);
    QVERIFY(button.setProperty("checked", true));
    QVERIFY(button.isChecked());
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(!button.isChecked());
    // Four changes so far: on through the base, off through the button, on through the property
    // and off by the click.
    QCOMPARE(toggled.count(), 4);

    // A slot connected by name reaches QAbstractButton::setChecked.
    QSignalSpy clicked(&button, &QAbstractButton::clicked);
    QVERIFY(QMetaObject::invokeMethod(&button, "setChecked", Q_ARG(bool, true)));
    QVERIFY(base->isChecked());
    // Setting the state in code emits toggled() but not clicked(), which is kept for a user's
    // action.
    QCOMPARE(clicked.count(), 0);

    button.setCheckable(false);
    // Qt drops the checked state together with being checkable.
    QVERIFY(!base->isChecked());
    // Back to the compatible choice, which was never left.
    QVERIFY(button.isChecked());
}

void tst_PixmapButtonEx::shouldShowTheSetOfQtsCheckedStateOnceCheckable()
{
    PixmapButtonEx button;
    button.resize(20, 20);
    button.load(m_strCheckedStrip);
    button.setCheckable(true);
    // Unchecked, but without an unchecked set: the checked one shows.
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedNormal);

    // Loading is enough to change the picture here: the button is unchecked already, so no further
    // setChecked() is needed.
    button.loadUnchk(m_strUncheckedStrip);
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), UncheckedColors.at(Normal));
    QTest::mouseClick(&button, Qt::LeftButton);
    QVERIFY(button.isChecked());
    // The click ends with a release, which leaves the hover image, so both this check and the last
    // one expect Hover and not Normal.
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedColors.at(Hover));
    // The cast picks QAbstractButton's function, which knows nothing of image sets; the picture
    // has to follow Qt's state all the same.
    static_cast<QAbstractButton&>(button).setChecked(false);
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), UncheckedColors.at(Hover));
}

void tst_PixmapButtonEx::shouldRoundTripEveryProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");

    // Path properties get the path of an existing file, so that setting them also loads an image.
    const QString strStrip = m_strCheckedStrip;
    QTest::newRow("imageStrip") << QByteArray("imageStrip") << QVariant(strStrip);
    QTest::newRow("uncheckedImageStrip") << QByteArray("uncheckedImageStrip") << QVariant(m_strUncheckedStrip);
    for (const char* pszName : {"normalImage", "hoverImage", "pressedImage", "disabledImage",
                                "highLightImage"})
        QTest::newRow(pszName) << QByteArray(pszName) << QVariant(strStrip);
    // Wrapped as the enum and not as an int, so that it has the type that property() returns.
    QTest::newRow("alignment") << QByteArray("alignment")
                               << QVariant::fromValue(PixmapButtonEx::AlignBottom);
    QTest::newRow("highLight") << QByteArray("highLight") << QVariant(true);
    // The highlight is kept by default, so false is the value that shows a working setter.
    QTest::newRow("highLightKeptOnHover") << QByteArray("highLightKeptOnHover") << QVariant(false);
    QTest::newRow("textColor") << QByteArray("textColor") << QVariant(TextColor);
    QTest::newRow("hoverColor") << QByteArray("hoverColor") << QVariant(HoverTextColor);
    QTest::newRow("highLightColor") << QByteArray("highLightColor") << QVariant(HighLightTextColor);
}

void tst_PixmapButtonEx::shouldRoundTripEveryProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);

    PixmapButtonEx button;
    // Needed because setProperty() on an undeclared name creates a dynamic property, which would
    // hand back any value just as well.
    QVERIFY(button.metaObject()->indexOfProperty(name) >= 0);
    // The value has to differ from the one a new button has, or a setter that does nothing would
    // pass.
    QVERIFY(button.property(name) != value);
    QVERIFY(button.setProperty(name, value));
    QCOMPARE(button.property(name), value);
}

void tst_PixmapButtonEx::shouldShowTheImagesItsFilePropertiesName()
{
    const QString strHover = m_skin.save("hover.png", KwcTest::solidImage(QSize(20, 20), CheckedHover));
    PixmapButtonEx button;
    button.resize(20, 20);
    // The strip with the unchecked colours goes into the checked set here, so the colour tells
    // which load came last.
    button.setImageStrip(m_strUncheckedStrip);
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), UncheckedColors.at(Normal));
    button.setHoverImage(strHover);
    // The pointer stays over the button until the end of the test, so every later pixel is that of
    // the hover image.
    sendEnter(&button);
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedHover);
    // Replacing one image does not make the button forget the strip that the other four came from.
    QCOMPARE(button.imageStrip(), m_strUncheckedStrip);
    QCOMPARE(button.hoverImage(), strHover);
    // A strip loaded later replaces the file's image.
    button.load(m_strCheckedStrip);
    QCOMPARE(button.hoverImage(), QString());
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedHover);

    // Pixmaps name no file.
    button.setHoverImage(strHover);
    // Starts from a named file on purpose, so that the empty names below are the work of the
    // pixmap load.
    loadSolidSet(button);
    QCOMPARE(button.hoverImage(), QString());
    QCOMPARE(button.imageStrip(), QString());
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedHover);

    // A file that cannot be read is kept as the property's value; the set stays.
    const QString strMissing = m_skin.filePath("missing.png");
    // The property and the picture part here: the path is remembered as set, while the images of
    // the last good load go on showing.
    button.setImageStrip(strMissing);
    QCOMPARE(button.imageStrip(), strMissing);
    QCOMPARE(KwcTest::pixelAt(&button, 10, 10), CheckedHover);
}

void tst_PixmapButtonEx::shouldStretchKeepingTheBorders_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("widgetSize");
    QTest::addColumn<QPoint>("split");     // where the image is split into quarters
    QTest::addColumn<bool>("translucent"); // a pixel drawn twice would show

    // The heights are equal, so the upper and the lower half meet at row 10, and only columns 20
    // to 79 have to be filled.
    QTest::newRow("40x20 to 100x20: top and bottom edges only")
        << QSize(40, 20) << QSize(100, 20) << QPoint(20, 10) << false;
    QTest::newRow("40x20 to 100x40: edges and middle")
        << QSize(40, 20) << QSize(100, 40) << QPoint(20, 10) << false;
    QTest::newRow("40x20 to 40x50: left and right edges only")
        << QSize(40, 20) << QSize(40, 50) << QPoint(20, 10) << false;
    // 41 / 2 is 20 and 21 / 2 is 10, so the odd pixel falls to the right part, 21 wide, and to the
    // bottom part, 11 high.
    QTest::newRow("41x21 to 100x40: larger right and bottom parts")
        << QSize(41, 21) << QSize(100, 40) << QPoint(20, 10) << false;
    // The smallest gap there is: the right part starts at 42 - 21 = 21, which leaves column 20
    // alone in between, and row 10 likewise.
    QTest::newRow("41x21 to 42x22: one-pixel edges")
        << QSize(41, 21) << QSize(42, 22) << QPoint(20, 10) << false;
    // The bottom part starts at 10 - 10 = 0 and covers the full height, so nothing of the upper
    // half is left to see.
    QTest::newRow("40x20 to 100x10: lower, bottom drawn over top")
        << QSize(40, 20) << QSize(100, 10) << QPoint(20, 10) << false;
    // The right part starts at 30 - 20 = 10, so only columns 0 to 9 still show the left part.
    QTest::newRow("40x20 to 30x40: narrower, right drawn over left")
        << QSize(40, 20) << QSize(30, 40) << QPoint(20, 10) << false;
    QTest::newRow("translucent 40x20 to 100x40")
        << QSize(40, 20) << QSize(100, 40) << QPoint(20, 10) << true;

    // 1 / 2 is 0, so there is no left part at all, and the one column is repeated over the whole
    // width.
    QTest::newRow("translucent 1x3 to 6x7: empty left part")
        << QSize(1, 3) << QSize(6, 7) << QPoint(0, 1) << true;
    QTest::newRow("translucent 3x1 to 7x6: empty top part")
        << QSize(3, 1) << QSize(7, 6) << QPoint(1, 0) << true;
    QTest::newRow("translucent 1x1 to 5x5: centre pixel only")
        << QSize(1, 1) << QSize(5, 5) << QPoint(0, 0) << true;
}

void tst_PixmapButtonEx::shouldStretchKeepingTheBorders()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, widgetSize);
    QFETCH(QPoint, split);
    QFETCH(bool, translucent);

    const QPixmap pixImage = QPixmap::fromImage(indexedImage(imageSize, translucent));

    // The image at its own size is copied one to one: the colour each
    // source pixel takes on the widget.
    PixmapButtonEx reference;
    loadAll(reference, pixImage);
    // The expected colours are read from a painted button and not from the image, because
    // translucent pixels mix with what lies behind them.
    const QImage source = resizedGrab(reference, imageSize);

    PixmapButtonEx button;
    loadAll(button, pixImage);
    const QImage stretched = resizedGrab(button, widgetSize);
    const QString mismatch = firstMismatch(stretched, widgetSize, [&](int x, int y) {
        // Each axis is mapped on its own. For 40 x 20 on 100 x 40 the widget pixel (50, 35) shows
        // source (20, 15): the middle column, and the bottom part, which starts at row 30.
        return source.pixelColor(stretchedSource(x, widgetSize.width(), imageSize.width(), split.x()),
                                 stretchedSource(y, widgetSize.height(), imageSize.height(), split.y()));
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // Every image of the checked set is fitted, not only the one shown.
    QVERIFY(drive(button, "highLightOn"));
    QCOMPARE(KwcTest::grabImage(&button), stretched);
}

// The stretch as first written: each edge drawn one column or row at a time,
// the middle filled with a brush of the centre pixel.
static QPixmap columnByColumnStretch(const QPixmap& image, const QSize& size)
{
    // For 41 x 21 on 100 x 40 the centre is (20, 10), the right part is 21 wide and the bottom
    // part 11 high, so they start at dx = 79 and dy = 29.
    const int pw = image.width(), ph = image.height();
    const int cx = pw / 2, cy = ph / 2, rw = pw - cx, bh = ph - cy;
    const int dx = size.width() - rw, dy = size.height() - bh;
    QPixmap output(size);
    // A new pixmap has undefined content, and the translucent pieces drawn on it would mix with
    // that.
    output.fill(Qt::transparent);
    QPainter painter(&output);
    const auto piece = [&](int x, int y, const QRect& source) {
        // An empty piece has to be skipped: QPainter takes a source width or height of zero as
        // reaching to the image's edge and would draw pixels of another part. Images one pixel
        // wide or high have such pieces.
        if (!source.isEmpty())
            painter.drawPixmap(QPoint(x, y), image, source);
    };
    // The order of the four corners matters on a widget smaller than the image, where they
    // overlap: right goes over left and bottom over top.
    piece(0, 0, QRect(0, 0, cx, cy));
    piece(dx, 0, QRect(cx, 0, rw, cy));
    piece(0, dy, QRect(0, cy, cx, bh));
    piece(dx, dy, QRect(cx, cy, rw, bh));
    // Fills the gap in the top and bottom edges by repeating column cx. If the corners meet or
    // overlap, dx is not greater than cx and nothing is drawn.
    for (int x = cx; x < dx; ++x) {
        piece(x, 0, QRect(cx, 0, 1, cy));
        piece(x, dy, QRect(cx, cy, 1, bh));
    }
    // The same for the left and right edges, which repeat row cy.
    for (int y = cy; y < dy; ++y) {
        piece(0, y, QRect(0, cy, cx, 1));
        piece(dx, y, QRect(cx, cy, rw, 1));
    }
    // A middle exists only if there is a gap in both directions.
    if (dx - cx >= 1 && dy - cy >= 1)
        painter.fillRect(QRect(cx, cy, dx - cx, dy - cy), QBrush(image.copy(cx, cy, 1, 1)));
    return output;
}

void tst_PixmapButtonEx::shouldStretchAsColumnByColumnDrawingDoes_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QSize>("widgetSize");

    QTest::newRow("40x20 to 400x40") << QSize(40, 20) << QSize(400, 40);
    QTest::newRow("41x21 to 100x40") << QSize(41, 21) << QSize(100, 40);
    QTest::newRow("40x20 to 100x10: halves drawn over each other") << QSize(40, 20) << QSize(100, 10);
    QTest::newRow("40x20 to 30x40: halves drawn over each other") << QSize(40, 20) << QSize(30, 40);
    // The right part starts at 1 - 20 = -19, so the single widget column shows source column 20 +
    // 19 = 39.
    QTest::newRow("40x20 to 1x41") << QSize(40, 20) << QSize(1, 41);
    QTest::newRow("1x3 to 6x7") << QSize(1, 3) << QSize(6, 7);
    QTest::newRow("1x1 to 5x5") << QSize(1, 1) << QSize(5, 5);
}

// Translucent pixels show any piece drawn twice or composed differently.
void tst_PixmapButtonEx::shouldStretchAsColumnByColumnDrawingDoes()
{
    QFETCH(QSize, imageSize);
    QFETCH(QSize, widgetSize);

    const QPixmap pixImage = QPixmap::fromImage(indexedImage(imageSize, true));
    PixmapButtonEx button;
    loadAll(button, pixImage);
    const QImage stretched = resizedGrab(button, widgetSize);

    // Loaded at the widget's size, the reference is painted one to one.
    PixmapButtonEx reference;
    // The expected picture is painted by a button too, so that the same background lies behind its
    // translucent pixels.
    loadAll(reference, columnByColumnStretch(pixImage, widgetSize));
    QCOMPARE(stretched, resizedGrab(reference, widgetSize));
}

void tst_PixmapButtonEx::shouldCutFromTheTopLeftWhenNotGrowing_data()
{
    QTest::addColumn<QSize>("widgetSize");

    // None of the rows is wider or higher than the image. As soon as one direction grows, the
    // border-keeping stretch applies to both, as the 100 x 10 row of
    // shouldStretchKeepingTheBorders shows.
    QTest::newRow("narrower and lower") << QSize(30, 10);
    QTest::newRow("lower") << QSize(40, 10);
    QTest::newRow("narrower") << QSize(25, 20);
    QTest::newRow("the loaded size") << QSize(40, 20);
}

void tst_PixmapButtonEx::shouldCutFromTheTopLeftWhenNotGrowing()
{
    QFETCH(QSize, widgetSize);

    const QImage source = indexedImage(QSize(40, 20));
    PixmapButtonEx button;
    loadAll(button, QPixmap::fromImage(source));
    // Each widget pixel shows the image pixel at the same place, so the image is neither scaled
    // nor are its far borders kept: at 25 wide the last column is source column 24.
    const QString mismatch = firstMismatch(resizedGrab(button, widgetSize), widgetSize,
                                           [&](int x, int y) { return source.pixelColor(x, y); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_PixmapButtonEx::shouldAdaptFromTheLoadedImagesAtEveryResize_data()
{
    QTest::addColumn<QSize>("imageSize");
    QTest::addColumn<QList<QSize>>("history"); // sizes the button goes through before the last

    QTest::newRow("grow, shrink, grow")
        << QSize(40, 20) << QList<QSize>{ QSize(100, 40), QSize(30, 10) };
    QTest::newRow("grow, then back to the loaded size")
        << QSize(60, 20) << QList<QSize>{ QSize(100, 20) };
    QTest::newRow("shrink, then grow") << QSize(40, 20) << QList<QSize>{ QSize(30, 10) };
    // A button without width or height has nothing to fit an image to; the loaded images must
    // outlast that.
    QTest::newRow("zero width, then grow") << QSize(40, 20) << QList<QSize>{ QSize(0, 40) };
    QTest::newRow("zero height, then grow") << QSize(40, 20) << QList<QSize>{ QSize(100, 0) };
    QTest::newRow("grow, empty, grow")
        << QSize(40, 20) << QList<QSize>{ QSize(100, 40), QSize(0, 0) };
}

void tst_PixmapButtonEx::shouldAdaptFromTheLoadedImagesAtEveryResize()
{
    QFETCH(QSize, imageSize);
    QFETCH(QList<QSize>, history);

    // Whatever came before, the button looks as one resized straight to the
    // last size: first to 100 x 40, then back to the loaded size.
    const QPixmap pixImage = QPixmap::fromImage(indexedImage(imageSize));
    for (const QSize& szLast : { QSize(100, 40), imageSize }) {
        // Goes through a single resize, so its picture cannot carry traces of an earlier size.
        PixmapButtonEx fresh;
        loadAll(fresh, pixImage);
        const QImage expected = resizedGrab(fresh, szLast);

        PixmapButtonEx button;
        loadAll(button, pixImage);
        // The picture is taken at each size because a hidden widget gets its resize event only
        // then. Without it several resizes would melt into one, and the history would never
        // happen.
        for (const QSize& size : history)
            resizedGrab(button, size);
        QCOMPARE(resizedGrab(button, szLast), expected);
    }
}

void tst_PixmapButtonEx::shouldScaleImagesLoadedAfterTheLastResize()
{
    // Shown, so that a grab does not deliver the resize event once more.
    const QImage source = indexedImage(QSize(40, 20));
    PixmapButtonEx button;
    button.setGeometry(200, 200, 80, 40);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // Loaded after the last resize event, so nothing has fitted these images to the button yet.
    loadAll(button, QPixmap::fromImage(source));

    // Twice the size in both directions: widget pixel (7, 5) shows source (3, 2). The borders are
    // scaled along, unlike after a resize.
    QString mismatch = firstMismatch(KwcTest::grabImage(&button), QSize(80, 40),
                                     [&](int x, int y) { return source.pixelColor(x / 2, y / 2); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The next resize fits them: the right border comes back unscaled.
    const QImage stretched = resizedGrab(button, QSize(100, 40));
    // Two rows of the top part and two of the bottom one, which starts at 40 - 10 = 30; they show
    // source rows 0, 9, 10 and 19.
    for (int y : { 0, 9, 30, 39 }) {
        QCOMPARE(stretched.pixelColor(99, y), source.pixelColor(39, stretchedSource(y, 40, 20, 10)));
        // The right part starts at 100 - 20 = 80, so this is its first column and shows the split
        // column 20.
        QCOMPARE(stretched.pixelColor(80, y), source.pixelColor(20, stretchedSource(y, 40, 20, 10)));
    }
}

void tst_PixmapButtonEx::shouldNeverAdaptTheUncheckedSet()
{
    // Each 40 x 20 slice of the unchecked strip has its own column colours.
    const QString strStrip = m_skin.save("uncheckedColumns.png",
                                         KwcTest::columnImage(QSize(200, 20), KwcTest::indexColor));
    const QImage source = indexedImage(QSize(40, 20));
    PixmapButtonEx button;
    loadAll(button, QPixmap::fromImage(source));
    button.loadUnchk(strStrip);
    button.setChecked(false);

    // Plain scaling shows each column twice, so x = 50 is source column 25; a stretch that keeps
    // the borders would show column 20 there.
    QString mismatch = firstMismatch(resizedGrab(button, QSize(80, 40)), QSize(80, 40),
                                     [](int x, int) { return KwcTest::indexColor(x / 2); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // No resize follows, so the checked set must have been fitted while the unchecked one was on
    // show.
    button.setChecked(true);
    mismatch = firstMismatch(KwcTest::grabImage(&button), QSize(80, 40), [&](int x, int y) {
        return source.pixelColor(stretchedSource(x, 80, 40, 20), stretchedSource(y, 40, 20, 10));
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void tst_PixmapButtonEx::shouldAdaptTheSizeToTheLoadedNormalImage()
{
    const QImage source = indexedImage(QSize(40, 20));
    PixmapButtonEx button;
    resizedGrab(button, QSize(100, 40));
    loadAll(button, QPixmap::fromImage(source));
    // Now the fitted image is 120 x 50 while the loaded one is 40 x 20, so the next call shows
    // which of the two sizes it uses.
    resizedGrab(button, QSize(120, 50));

    button.AdapterSizeToPicture();
    QCOMPARE(button.size(), QSize(40, 20));
    // At its own size the image is one to one again, so it was fitted anew from the loaded pixels
    // and not cut out of the stretched ones.
    const QString mismatch = firstMismatch(KwcTest::grabImage(&button), QSize(40, 20),
                                           [&](int x, int y) { return source.pixelColor(x, y); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// The class with Q_OBJECT is declared in a .cpp file, so the generated meta-object code has to be
// included below, where the declaration is already known.
KWC_TEST_MAIN(tst_PixmapButtonEx)
#include "tst_pixmapbuttonex.moc"
