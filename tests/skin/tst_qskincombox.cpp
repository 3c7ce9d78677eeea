/*
 * Tests the skinned combo box through what a user can see of it: its painted pixels, the size of
 * its popup, its answers to keys and its properties. The skin images are flat colours or strips of
 * known colours, so a test can grab the box as an image and tell from single pixels or pixel
 * counts which image was painted and where. The popup tests compare the list's width with the text
 * width in the box's own font metrics, before and after something changes. Hover is simulated with
 * events sent straight to the box. A message filter stays installed from the first test to the
 * last, because showing a popup prints platform notices.
 */
#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <skin/QCmbSizeDelegate.h>
#include <skin/QSkinCombox.h>

#include <QAbstractItemView>
#include <QEnterEvent>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QVBoxLayout>

#include <memory>

using KWC::QSkinCombox;
using KwcTest::solidImage;

namespace {

// These colours are compared exactly, so they must differ from one another and from the white and
// yellow used for text; otherwise a pixel count could not tell the face, the arrow states and the
// text apart.
const QColor kFace(40, 40, 40);
const QColor kNormal(200, 0, 0);
const QColor kHover(0, 200, 0);
const QColor kPressed(0, 0, 200);
const QColor kDisabled(90, 90, 90);

QPixmap solid(const QSize& size, const QColor& color)
{
    // A QPixmap needs a running QGuiApplication, so the images are made on call inside the tests,
    // not as constants beside the colours.
    return QPixmap::fromImage(solidImage(size, color));
}

// Gives the box a face and four arrows of one size, in the order normal, hover, pressed, disabled.
// Each state has its own colour, so the colour of one arrow pixel names the state the box is
// painted in.
void skin(QSkinCombox* box, const QSize& arrowSize)
{
    box->SetCmbTextImg(solid(QSize(10, 10), kFace));
    box->SetCmbBtnImgFromDivPix(solid(arrowSize, kNormal), solid(arrowSize, kHover),
                                solid(arrowSize, kPressed), solid(arrowSize, kDisabled));
}

// The box's showPopup and hidePopup are protected; hosts reach them through
// QComboBox, as Qt does.
void showPopup(QSkinCombox* box)
{
    // The cast changes only the access check: showPopup is virtual, so the call still runs the
    // override in QSkinCombox.
    static_cast<QComboBox*>(box)->showPopup();
}

void hidePopup(QSkinCombox* box)
{
    static_cast<QComboBox*>(box)->hidePopup();
}

// Sends the event directly and synchronously, so the box has handled it when this returns, and the
// real pointer does not matter. The local position also serves as the window position, which is
// right for the boxes tested here because they are top-level widgets.
void sendEnter(QWidget* widget)
{
    const QPointF pos = widget->rect().center();
    QEnterEvent enter(pos, pos, widget->mapToGlobal(pos.toPoint()));
    QApplication::sendEvent(widget, &enter);
}

void sendLeave(QWidget* widget)
{
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
}

// A font whose metrics are exactly this many pixels high, drawn without
// anti-aliasing so that text pixels carry the pen colour itself.
QFont fontOfHeight(int height)
{
    // Height does not follow from the pixel size by a fixed rule, so sizes are tried upwards until
    // the metrics match: for a height of 14, from 4 to 55.
    QFont font = QApplication::font();
    font.setStyleStrategy(QFont::NoAntialias);
    for (int pixelSize = 4; pixelSize < 4 * height; ++pixelSize) {
        font.setPixelSize(pixelSize);
        if (QFontMetrics(font).height() == height)
            return font;
    }
    // No size gave the wanted height. The default font goes back instead, which is why
    // shouldDrawTheTextInsideItsRectangle compares the height again before it relies on it.
    return QFont();
}

// A text exactly this many pixels wide in the given metrics (a run of one
// character topped up with another), or none.
QString textOfWidth(const QFontMetrics& metrics, int width)
{
    // For each pair of characters, runs of the first are lengthened one by one, and each run is
    // filled up with the second until it meets or passes the width. With advances of 7 and 11 and
    // a width of 300, runs of none and one miss, but two of the first and 26 of the second give 14
    // + 286 = 300. The whole string is measured each time, so kerning is counted too.
    const QString characters = QStringLiteral("0WMmxi.l");
    for (const QChar first : characters) {
        for (const QChar second : characters) {
            QString text;
            while (metrics.horizontalAdvance(text) < width) {
                QString topped = text;
                while (metrics.horizontalAdvance(topped) < width)
                    topped += second;
                if (metrics.horizontalAdvance(topped) == width)
                    return topped;
                text += first;
            }
        }
    }
    // No pair met the width exactly. The caller has to check for an empty text before using it.
    return QString();
}

// Showing a popup makes the offscreen platform print these two notices of
// its own; they are let through by their exact text, nothing else is.
class PopupNoticeFilter
{
public:
    // The handler Qt had before is kept for forwarding and put back by the destructor. Just one
    // filter may exist at a time: a second would save this same handler as its predecessor, and a
    // forwarded message would then call itself without end.
    PopupNoticeFilter() { s_previous = qInstallMessageHandler(&PopupNoticeFilter::handler); }
    ~PopupNoticeFilter() { qInstallMessageHandler(s_previous); }

private:
    static void handler(QtMsgType type, const QMessageLogContext& context, const QString& message)
    {
        // Both the type and the whole text must match, so a notice with other wording, or the same
        // text at another severity, still reaches the previous handler.
        if (type == QtWarningMsg
            && (message == QLatin1String("This plugin does not support raise()")
                || message == QLatin1String("This plugin does not support grabbing the keyboard")))
            return;
        if (s_previous)
            s_previous(type, context, message);
    }

    // Static because qInstallMessageHandler takes a plain function, which has no object to read
    // the previous handler from.
    static QtMessageHandler s_previous;
};

QtMessageHandler PopupNoticeFilter::s_previous = nullptr;

// What changes between two popups of the same box.
enum PopupChange {
    BoxFont,          // the box's font grows
    BoxStyleSheet,    // a larger font size from a style sheet
    ItemText,         // the long item gets longer
    ItemAdded,        // a longer item joins
};

// Reads the pixel one step inside the arrow's top left corner, working out the arrow's place as
// the placement test expects it. For a 120 x 24 box and a 12 x 10 arrow the corner is (100, 7), so
// the pixel is (101, 8). It must change together with the placement of the arrow.
QColor arrowColor(QSkinCombox* box, const QSize& arrowSize)
{
    const int x = box->width() - arrowSize.width() - 8;
    const int y = (box->height() - arrowSize.height()) / 2;
    return KwcTest::pixelAt(box, x + 1, y + 1);
}

} // namespace

// Qt Test runs the private slots in the order they are declared, except that initTestCase comes
// first and cleanupTestCase last wherever they stand. A slot ending in _data fills the table for
// the test of the same name, which then runs once per row.
class tst_QSkinCombox : public QObject
{
    Q_OBJECT

private slots:
    void shouldRoundTripEveryProperty_data();
    void shouldRoundTripEveryProperty();
    void shouldPaintTheImagesItsFilePropertiesName();
    void initTestCase();
    void cleanupTestCase();
    void shouldLookPlainUntilFaceAndArrowAreSet();
    void shouldCutTheFirstFourSlicesOfAStrip_data();
    void shouldCutTheFirstFourSlicesOfAStrip();
    void shouldIgnoreANullStrip();
    void shouldLookPlainWithAStripNarrowerThanFiveSlices();
    void shouldPlaceTheArrowNearTheRightEdge_data();
    void shouldPlaceTheArrowNearTheRightEdge();
    void shouldDrawTheTextInsideItsRectangle();
    void shouldClipTheTextAtTheRightInset();
    void shouldWidenThePopupToTheLongestItem_data();
    void shouldWidenThePopupToTheLongestItem();
    void shouldKeepAWidenedPopupOnTheScreen_data();
    void shouldKeepAWidenedPopupOnTheScreen();
    void shouldKeepAnEarlierWidthWhenEveryItemFits();
    void shouldWidenThePopupToWhatChangedSinceTheLastOne_data();
    void shouldWidenThePopupToWhatChangedSinceTheLastOne();
    void shouldMakeEveryPopupRow20High();
    void shouldKeepTypingKeysFromAClosedBox_data();
    void shouldKeepTypingKeysFromAClosedBox();
    void shouldKeepTypingKeysFromTheList();
    void shouldCloseTheListWithoutChoosing_data();
    void shouldCloseTheListWithoutChoosing();
    void shouldPassTheFocusOnWithTab_data();
    void shouldPassTheFocusOnWithTab();
    void shouldLetEscapeReachTheDialog();
    void shouldTakeEveryKeyWhileEditable();
    void shouldKeepThePressedArrowWhileThePopupIsOpen();
    void shouldReleaseItsDelegateWithIt();

private:
    // Held by pointer so that its life runs from initTestCase to cleanupTestCase and not with the
    // life of the test object.
    std::unique_ptr<PopupNoticeFilter> m_noticeFilter;
};

void tst_QSkinCombox::initTestCase()
{
    // Qt Test has installed its own message handler by now, so the filter sits in front of it and
    // passes on what it does not drop. Made in a constructor, it would be replaced by that
    // handler.
    m_noticeFilter.reset(new PopupNoticeFilter);
}

void tst_QSkinCombox::cleanupTestCase()
{
    // Removed before Qt Test puts back the handler it replaced, so the handlers come off in the
    // reverse of the order they went on.
    m_noticeFilter.reset();
}

// The skin is painted when the face and the arrow for the present state are both set. Lacking
// either, the box must match a QComboBox of the same size, items and state pixel for pixel, so
// each step here adds one image and compares again.
void tst_QSkinCombox::shouldLookPlainUntilFaceAndArrowAreSet()
{
    QSkinCombox box;
    QComboBox plain;
    QCOMPARE(box.metaObject()->className(), "KWC::QSkinCombox");
    for (QComboBox* combo : {static_cast<QComboBox*>(&box), &plain}) {
        combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
        combo->resize(120, 24);
    }
    QCOMPARE(KwcTest::grabImage(&box), KwcTest::grabImage(&plain));

    box.SetCmbTextImg(solid(QSize(10, 10), kFace));
    QCOMPARE(KwcTest::grabImage(&box), KwcTest::grabImage(&plain));

    // Only the normal arrow: the box is skinned at rest, plain under the pointer.
    box.SetCmbBtnImgFromDivPix(solid(QSize(12, 10), kNormal), QPixmap(), QPixmap(), QPixmap());
    QVERIFY(KwcTest::countPixels(KwcTest::grabImage(&box), kFace) > 0);
    // Plain under the pointer is what Qt draws for a combo box under it.
    sendEnter(&box);
    sendEnter(&plain);
    QCOMPARE(KwcTest::grabImage(&box), KwcTest::grabImage(&plain));
    sendLeave(&box);
    sendLeave(&plain);
    QVERIFY(KwcTest::countPixels(KwcTest::grabImage(&box), kFace) > 0);

    // Without text, the face stretched over the whole box shows around the arrow.
    box.setCurrentIndex(-1);
    // The whole box has 120 * 24 = 2880 pixels and the arrow hides 120 of them, which leaves 2760.
    // The current index is cleared first because text pixels would lower the count.
    QCOMPARE(KwcTest::countPixels(KwcTest::grabImage(&box), kFace), 120 * 24 - 12 * 10);
}

void tst_QSkinCombox::shouldCutTheFirstFourSlicesOfAStrip_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("firstColumn");   // strip column shown at the arrow's left edge

    // The strip is 100 pixels wide and is cut into fifths of 20, so the four states start at
    // columns 0, 20, 40 and 60. The last fifth, columns 80 to 99, belongs to no state.
    QTest::newRow("normal") << QStringLiteral("normal") << 0;
    QTest::newRow("hover") << QStringLiteral("hover") << 20;
    QTest::newRow("pressed") << QStringLiteral("pressed") << 40;
    QTest::newRow("disabled") << QStringLiteral("disabled") << 60;
}

void tst_QSkinCombox::shouldCutTheFirstFourSlicesOfAStrip()
{
    QFETCH(QString, state);
    QFETCH(int, firstColumn);

    QSkinCombox box;
    box.resize(120, 24);
    box.SetCmbTextImg(solid(QSize(10, 10), kFace));
    // Column x of the strip has the colour indexColor(x), so a pixel read back tells which strip
    // column landed there and a cut that is off by one column shows.
    box.SetCmbBtnImgFromOnePix(
        QPixmap::fromImage(KwcTest::columnImage(QSize(100, 20), &KwcTest::indexColor)));
    // An open popup counts as pressed, so no mouse button is needed for that state. The normal
    // state needs no step at all.
    if (state == QLatin1String("hover"))
        sendEnter(&box);
    else if (state == QLatin1String("pressed"))
        showPopup(&box);
    else if (state == QLatin1String("disabled"))
        box.setEnabled(false);

    // A 20 x 20 slice at x = 120 - 20 - 8, y = (24 - 20) / 2.
    const QImage image = KwcTest::grabImage(&box);
    // The slice covers columns 92 to 111 and rows 2 to 21. Checking its top and bottom rows shows
    // that it is drawn at its own size, neither stretched nor moved.
    for (int column = 0; column < 20; ++column) {
        QCOMPARE(image.pixelColor(92 + column, 2), KwcTest::indexColor(firstColumn + column));
        QCOMPARE(image.pixelColor(92 + column, 21), KwcTest::indexColor(firstColumn + column));
    }
    // The pixels just left of, right of and above the slice must still be face, which fixes its
    // edges from outside.
    QCOMPARE(image.pixelColor(91, 2), kFace);
    QCOMPARE(image.pixelColor(112, 2), kFace);
    QCOMPARE(image.pixelColor(92, 1), kFace);
    for (int column = 80; column < 100; ++column)
        QCOMPARE(KwcTest::countPixels(image, KwcTest::indexColor(column)), 0);
    hidePopup(&box);
}

void tst_QSkinCombox::shouldIgnoreANullStrip()
{
    QSkinCombox box;
    box.resize(120, 24);
    skin(&box, QSize(12, 10));
    // A null strip is ignored and the arrows set before stay. A strip that is present but too
    // narrow to cut is treated differently: it takes the arrows away, as the next test checks.
    box.SetCmbBtnImgFromOnePix(QPixmap());
    QCOMPARE(arrowColor(&box, QSize(12, 10)), kNormal);
}

// Narrower than five columns, a strip has no slices; QPixmap::copy of an
// empty rectangle would put the whole strip into every arrow image.
void tst_QSkinCombox::shouldLookPlainWithAStripNarrowerThanFiveSlices()
{
    QSkinCombox box;
    QComboBox plain;
    for (QComboBox* combo : {static_cast<QComboBox*>(&box), &plain}) {
        combo->addItems({QStringLiteral("one"), QStringLiteral("two")});
        combo->resize(120, 24);
    }
    skin(&box, QSize(12, 10));
    // 4 / 5 is 0 in whole numbers, so a slice would have no width. The box had working arrows just
    // before, so a plain look shows that they were removed and not kept.
    box.SetCmbBtnImgFromOnePix(solid(QSize(4, 10), kHover));
    QCOMPARE(KwcTest::grabImage(&box), KwcTest::grabImage(&plain));
}

void tst_QSkinCombox::shouldPlaceTheArrowNearTheRightEdge_data()
{
    QTest::addColumn<QSize>("boxSize");
    QTest::addColumn<QSize>("arrowSize");
    QTest::addColumn<QPoint>("topLeft");

    // The left edge is the box width less the arrow width less 8, here 120 - 12 - 8 = 100, and the
    // top is half the spare height, (24 - 10) / 2 = 7. An odd spare height is rounded down: 15
    // gives 7 and 13 gives 6.
    QTest::newRow("even") << QSize(120, 24) << QSize(12, 10) << QPoint(100, 7);
    QTest::newRow("odd box height") << QSize(120, 25) << QSize(12, 10) << QPoint(100, 7);
    QTest::newRow("odd arrow height") << QSize(120, 24) << QSize(12, 11) << QPoint(100, 6);
    // An arrow taller than the box stays centred, so its top lies above the box: (20 - 26) / 2 =
    // -3.
    QTest::newRow("taller arrow") << QSize(80, 20) << QSize(10, 26) << QPoint(62, -3);
}

void tst_QSkinCombox::shouldPlaceTheArrowNearTheRightEdge()
{
    QFETCH(QSize, boxSize);
    QFETCH(QSize, arrowSize);
    QFETCH(QPoint, topLeft);

    QSkinCombox box;
    box.resize(boxSize);
    skin(&box, arrowSize);
    // Only the part inside the box can be grabbed. The 10 x 26 arrow at (62, -3) is cut to rows 0
    // to 19, so 10 x 20 pixels at (62, 0) are expected.
    const QRect expected = QRect(topLeft, arrowSize) & box.rect();
    QCOMPARE(KwcTest::boundingRectOf(KwcTest::grabImage(&box), kNormal), expected);
}

void tst_QSkinCombox::shouldDrawTheTextInsideItsRectangle()
{
    // The text rectangle has 14 rows, 5 to 18, so a font of that height fits it exactly and no
    // part of a letter is clipped. Without anti-aliasing the letters hold the pure text colour,
    // which the bounding rectangles need.
    const QFont font = fontOfHeight(14);
    QCOMPARE(QFontMetrics(font).height(), 14);
    QSkinCombox box;
    box.setFont(font);
    box.resize(120, 24);
    skin(&box, QSize(12, 10));
    box.addItem(QStringLiteral("Hg"));

    // White by default, from (6, 5) to (118, 18), set at the top left.
    QRect text = KwcTest::boundingRectOf(KwcTest::grabImage(&box), Qt::white);
    QVERIFY(!text.isNull());
    QVERIFY(QRect(QPoint(6, 5), QPoint(118, 18)).contains(text));
    // Letters start a little in from the corner (6, 5), by an amount that depends on the font, so
    // a few pixels are allowed. Centred or right-aligned text would still fail.
    QVERIFY(text.left() <= 8);
    QVERIFY(text.top() <= 8);

    box.SetLeftSpace(30);
    box.SetTextColor(Qt::yellow);
    const QImage image = KwcTest::grabImage(&box);
    QCOMPARE(KwcTest::countPixels(image, Qt::white), 0);
    const QRect moved = KwcTest::boundingRectOf(image, Qt::yellow);
    // The left space goes from its default of 6 to 30, so the same letters must appear 24 pixels
    // further right, with their size and row unchanged.
    QCOMPARE(moved, text.translated(24, 0));
}

void tst_QSkinCombox::shouldClipTheTextAtTheRightInset()
{
    QSkinCombox box;
    box.setFont(fontOfHeight(14));
    box.resize(120, 24);
    skin(&box, QSize(12, 10));
    box.addItem(QString(40, QLatin1Char('W')));

    // The arrow lies over the text; right of it the text runs to W - 2.
    const QImage image = KwcTest::grabImage(&box);
    const QRect text = KwcTest::boundingRectOf(image, Qt::white);
    QVERIFY(text.right() <= 118);
    // The arrow covers columns 100 to 111. Text pixels beyond 112 show that the text runs on
    // behind the arrow and is cut by the right inset alone.
    QVERIFY(text.right() > 112);
    QCOMPARE(KwcTest::boundingRectOf(image, kNormal), QRect(100, 7, 12, 10));
}

void tst_QSkinCombox::shouldWidenThePopupToTheLongestItem_data()
{
    QTest::addColumn<int>("shortItems");    // items besides the 300-pixel one
    QTest::addColumn<int>("policy");        // the list's vertical scroll-bar policy
    QTest::addColumn<bool>("scrollBar");    // the scroll bar's width is added

    const int asNeeded = Qt::ScrollBarAsNeeded;
    // The box gets one item more than this number, the 300-pixel one, so the rows hold 2, 10 and
    // 15 items. Ten is exactly maxVisibleItems and must not yet bring a scroll bar.
    QTest::newRow("two items") << 1 << asNeeded << false;
    QTest::newRow("as many as shown") << 9 << asNeeded << false;
    QTest::newRow("more than shown") << 14 << asNeeded << true;
    QTest::newRow("more than shown, always on") << 14 << int(Qt::ScrollBarAlwaysOn) << true;
    QTest::newRow("more than shown, always off") << 14 << int(Qt::ScrollBarAlwaysOff) << false;
}

void tst_QSkinCombox::shouldWidenThePopupToTheLongestItem()
{
    QFETCH(int, shortItems);
    QFETCH(int, policy);
    QFETCH(bool, scrollBar);

    // A style whose popup is a scrolling list that honours maxVisibleItems.
    const std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("Windows")));
    QVERIFY(style);
    QSkinCombox box;
    // QWidget::setStyle does not take ownership. The style is declared before the box, so it is
    // destroyed after it.
    box.setStyle(style.get());
    box.resize(150, 24);
    const QString longItem = textOfWidth(box.fontMetrics(), 300);
    QVERIFY(!longItem.isEmpty());
    box.addItem(QStringLiteral("a"));
    box.addItem(longItem);
    // Starts at 1 because the item "a" is already the first of the short ones.
    for (int item = 1; item < shortItems; ++item)
        box.addItem(QStringLiteral("item %1").arg(item));
    QCOMPARE(box.maxVisibleItems(), 10);
    box.view()->setVerticalScrollBarPolicy(Qt::ScrollBarPolicy(policy));
    const int scrollBarWidth = box.view()->verticalScrollBar()->sizeHint().width();

    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    showPopup(&box);
    QVERIFY(box.view()->isVisible());
    // The longest item's 300 pixels plus 10 make 310. The scroll bar takes its room from the list,
    // so its width comes on top wherever it is shown; without that the long item would be cut.
    const int expected = 310 + (scrollBar ? scrollBarWidth : 0);
    // Equal minimum and maximum show that the width was fixed on the list, and the next check that
    // the layout followed it.
    QCOMPARE(box.view()->minimumWidth(), expected);
    QCOMPARE(box.view()->maximumWidth(), expected);
    QCOMPARE(box.view()->width(), expected);
    QCOMPARE(box.view()->verticalScrollBar()->isVisible(), scrollBar);
    if (scrollBar)
        QCOMPARE(box.view()->verticalScrollBar()->width(), scrollBarWidth);
    hidePopup(&box);
}

void tst_QSkinCombox::shouldKeepAWidenedPopupOnTheScreen_data()
{
    QTest::addColumn<int>("shortItems");   // besides the very long one

    QTest::newRow("no scroll bar") << 1;
    QTest::newRow("scroll bar") << 20;
}

void tst_QSkinCombox::shouldKeepAWidenedPopupOnTheScreen()
{
    QFETCH(int, shortItems);

    QSkinCombox box;
    box.resize(150, 24);
    // A million characters are wider than a screen, so the width asked for has to be limited.
    box.addItem(QString(1000000, QLatin1Char('m')));
    for (int item = 0; item < shortItems; ++item)
        box.addItem(QStringLiteral("item %1").arg(item));
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    showPopup(&box);
    QVERIFY(box.view()->isVisible());
    const int screenWidth = box.screen()->availableGeometry().width();
    // The popup's window is compared, not the list inside it, because the window is what must fit
    // the screen, along with whatever surrounds the list.
    QCOMPARE(box.view()->window()->width(), screenWidth);
    hidePopup(&box);
}

void tst_QSkinCombox::shouldKeepAnEarlierWidthWhenEveryItemFits()
{
    QSkinCombox box;
    box.resize(150, 24);
    box.addItems({QStringLiteral("short"), QString(30, QLatin1Char('W'))});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int widened = box.fontMetrics().horizontalAdvance(box.itemText(1)) + 10;

    showPopup(&box);
    QCOMPARE(box.view()->width(), widened);
    hidePopup(&box);

    // What is left fits the 150-pixel box, so there is nothing to widen for. The width fixed by
    // the first popup then stays in force and is not reset.
    box.removeItem(1);
    showPopup(&box);
    QCOMPARE(box.view()->width(), widened);
    hidePopup(&box);

    // A box whose items always fitted leaves the width to Qt.
    QSkinCombox fitting;
    fitting.resize(150, 24);
    fitting.addItems({QStringLiteral("short"), QString()});
    fitting.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fitting));
    showPopup(&fitting);
    // 0 and QWIDGETSIZE_MAX are the limits a QWidget starts with, so these checks show that no
    // width was ever fixed on this list. The empty item must not cause one either.
    QCOMPARE(fitting.view()->minimumWidth(), 0);
    QCOMPARE(fitting.view()->maximumWidth(), QWIDGETSIZE_MAX);
    hidePopup(&fitting);
}

void tst_QSkinCombox::shouldWidenThePopupToWhatChangedSinceTheLastOne_data()
{
    // The enum value travels as an int, which a test table can hold without registering a
    // metatype.
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("longest");   // the item the popup is widened to

    QTest::newRow("font grows") << int(BoxFont) << 1;
    QTest::newRow("style sheet font") << int(BoxStyleSheet) << 1;
    QTest::newRow("item text changed") << int(ItemText) << 1;
    QTest::newRow("item added") << int(ItemAdded) << 2;
}

void tst_QSkinCombox::shouldWidenThePopupToWhatChangedSinceTheLastOne()
{
    QFETCH(int, change);
    QFETCH(int, longest);

    QSkinCombox box;
    box.resize(150, 24);
    box.addItems({QStringLiteral("short"), QString(25, QLatin1Char('W'))});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    showPopup(&box);
    const int nFirst = box.view()->width();
    QCOMPARE(nFirst, box.fontMetrics().horizontalAdvance(box.itemText(1)) + 10);
    hidePopup(&box);

    switch (change) {
    case BoxFont: {
        QFont font = box.font();
        // The size comes from QFontInfo because QFont::pixelSize returns -1 for a font that was
        // set in points.
        font.setPixelSize(QFontInfo(font).pixelSize() + 6);
        box.setFont(font);
        break;
    }
    case BoxStyleSheet:
        box.setStyleSheet(QStringLiteral("QComboBox { font-size: %1px; }")
                              .arg(QFontInfo(box.font()).pixelSize() + 6));
        break;
    case ItemText:
        box.setItemText(1, QString(30, QLatin1Char('W')));
        break;
    case ItemAdded:
        box.addItem(QString(30, QLatin1Char('W')));
        break;
    }

    showPopup(&box);
    const int nSecond = box.view()->width();
    // The expected width is worked out from the box's present font and text, so a width remembered
    // from the first popup would fail. The check after it makes sure the change really made the
    // item wider.
    QCOMPARE(nSecond, box.fontMetrics().horizontalAdvance(box.itemText(longest)) + 10);
    QVERIFY(nSecond > nFirst);
    hidePopup(&box);
}

void tst_QSkinCombox::shouldMakeEveryPopupRow20High()
{
    // One font needs less than 20 pixels and the other more, so a row height taken from the font
    // would fail in at least one of the two rounds.
    for (int pixelSize : {8, 30}) {
        QSkinCombox box;
        QFont font = box.font();
        font.setPixelSize(pixelSize);
        box.setFont(font);
        box.resize(150, 24);
        box.addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        showPopup(&box);
        for (int row = 0; row < box.count(); ++row) {
            const QRect rect = box.view()->visualRect(box.model()->index(row, 0));
            QCOMPARE(rect.height(), 20);
            // Rows follow one another without gaps: the third starts at 2 * 20 = 40.
            QCOMPARE(rect.top(), row * 20);
        }
        hidePopup(&box);
    }
}

void tst_QSkinCombox::shouldKeepTypingKeysFromAClosedBox_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("index");     // current index after the key, from 1
    QTest::addColumn<bool>("opened");   // the list is shown after the key

    // The box starts on the middle one of three items, so a step up, a step down and no step at
    // all give the different indexes 0, 2 and 1.
    QTest::newRow("down") << int(Qt::Key_Down) << 0 << 2 << false;
    QTest::newRow("up") << int(Qt::Key_Up) << 0 << 0 << false;
    QTest::newRow("left") << int(Qt::Key_Left) << 0 << 1 << false;
    QTest::newRow("end") << int(Qt::Key_End) << 0 << 2 << false;
    QTest::newRow("page up") << int(Qt::Key_PageUp) << 0 << 0 << false;
    QTest::newRow("return") << int(Qt::Key_Return) << 0 << 1 << false;
    // A plain box would search for "cherry" or open on Space.
    QTest::newRow("letter") << int(Qt::Key_C) << 0 << 1 << false;
    QTest::newRow("capital") << int(Qt::Key_C) << int(Qt::ShiftModifier) << 1 << false;
    QTest::newRow("space") << int(Qt::Key_Space) << 0 << 1 << false;
    // These two keys open the list and must leave the current index alone.
    QTest::newRow("F4") << int(Qt::Key_F4) << 0 << 1 << true;
    QTest::newRow("alt down") << int(Qt::Key_Down) << int(Qt::AltModifier) << 1 << true;
}

void tst_QSkinCombox::shouldKeepTypingKeysFromAClosedBox()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, index);
    QFETCH(bool, opened);

    QSkinCombox box;
    box.addItems({QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry")});
    box.setCurrentIndex(1);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyClick(&box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(box.currentIndex(), index);
    QCOMPARE(box.view()->isVisible(), opened);
    hidePopup(&box);
}

void tst_QSkinCombox::shouldKeepTypingKeysFromTheList()
{
    for (Qt::Key accept : {Qt::Key_Return, Qt::Key_Enter}) {
        QSkinCombox box;
        box.addItems({QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry")});
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        showPopup(&box);
        QAbstractItemView* list = box.view();
        QCOMPARE(list->currentIndex().row(), 0);

        // A list that searched by letter would jump to "cherry" in row 2. Space must neither move
        // the current row nor close the list.
        QTest::keyClick(list, Qt::Key_C);
        QTest::keyClick(list, Qt::Key_Space);
        QCOMPARE(list->currentIndex().row(), 0);
        QVERIFY(list->isVisible());
        QTest::keyClick(list, Qt::Key_End);
        QCOMPARE(list->currentIndex().row(), 2);
        QTest::keyClick(list, Qt::Key_Up);
        QCOMPARE(list->currentIndex().row(), 1);

        // Moving about in the list has not chosen anything yet; it is this key that closes it and
        // makes row 1 the box's current item.
        QTest::keyClick(list, accept);
        QVERIFY(!list->isVisible());
        QCOMPARE(box.currentIndex(), 1);
    }
}

void tst_QSkinCombox::shouldCloseTheListWithoutChoosing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("escape") << int(Qt::Key_Escape) << 0;
    QTest::newRow("F4") << int(Qt::Key_F4) << 0;
    QTest::newRow("alt down") << int(Qt::Key_Down) << int(Qt::AltModifier);
}

void tst_QSkinCombox::shouldCloseTheListWithoutChoosing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    QSkinCombox box;
    box.addItems({QStringLiteral("apple"), QStringLiteral("banana"), QStringLiteral("cherry")});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    showPopup(&box);
    // Moves the list off the box's own item first. If closing did choose, the index would become 1
    // and the last check would catch it.
    QTest::keyClick(box.view(), Qt::Key_Down);
    QTest::keyClick(box.view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QVERIFY(!box.view()->isVisible());
    QCOMPARE(box.currentIndex(), 0);
}

void tst_QSkinCombox::shouldPassTheFocusOnWithTab_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("next");   // the widget that has the focus after the key

    // A step back can arrive as Tab with Shift or as Backtab, so both forms must lead to the field
    // before the box.
    QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << QStringLiteral("after");
    QTest::newRow("shift tab") << int(Qt::Key_Tab) << int(Qt::ShiftModifier) << QStringLiteral("before");
    QTest::newRow("backtab") << int(Qt::Key_Backtab) << 0 << QStringLiteral("before");
}

void tst_QSkinCombox::shouldPassTheFocusOnWithTab()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, next);

    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    // Qt's tab order follows the order in which the children are created, so the box has to be
    // made between the two line edits.
    auto* before = new QLineEdit(&window);
    before->setObjectName(QStringLiteral("before"));
    auto* box = new QSkinCombox(&window);
    box->addItems({QStringLiteral("apple"), QStringLiteral("banana")});
    auto* after = new QLineEdit(&window);
    after->setObjectName(QStringLiteral("after"));
    for (QWidget* widget : {static_cast<QWidget*>(before), static_cast<QWidget*>(box),
                            static_cast<QWidget*>(after)})
        layout->addWidget(widget);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    box->setFocus();
    QCOMPARE(QApplication::focusWidget(), box);

    QTest::keyClick(box, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // Checked before the name is read, since there may be no focus widget at all.
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), next);
}

// A closed box does not use Escape; it goes on to the dialog, which closes.
void tst_QSkinCombox::shouldLetEscapeReachTheDialog()
{
    QDialog dialog;
    auto* box = new QSkinCombox(&dialog);
    box->addItems({QStringLiteral("apple"), QStringLiteral("banana")});
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    box->setFocus();
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    // Qt hands a key event that a widget ignores on to its parent, and a QDialog rejects on
    // Escape, so one rejected signal shows that the box let the key go.
    QTest::keyClick(box, Qt::Key_Escape);
    QCOMPARE(rejected.count(), 1);
    QVERIFY(!dialog.isVisible());
}

void tst_QSkinCombox::shouldTakeEveryKeyWhileEditable()
{
    QSkinCombox box;
    box.setEditable(true);
    box.addItems({QStringLiteral("apple"), QStringLiteral("banana")});
    box.show();
    QApplication::setActiveWindow(&box);
    QVERIFY(QTest::qWaitForWindowActive(&box));
    box.setFocus();
    // Adding items to an editable box makes the first one current and puts its text into the line
    // edit, so "apple" has to be removed before typing.
    box.lineEdit()->clear();

    // The keys go to the box, which must hand them to its line edit. No item begins with "c", so
    // completion adds nothing. Backspace then leaves "cab ", and Home and Delete leave "ab ".
    QTest::keyClicks(&box, QStringLiteral("cab 1"));
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("cab 1"));
    QTest::keyClick(&box, Qt::Key_Backspace);
    QTest::keyClick(&box, Qt::Key_Home);
    QTest::keyClick(&box, Qt::Key_Delete);
    QCOMPARE(box.lineEdit()->text(), QStringLiteral("ab "));
}

void tst_QSkinCombox::shouldKeepThePressedArrowWhileThePopupIsOpen()
{
    const QSize arrow(12, 10);
    QSkinCombox box;
    box.resize(120, 24);
    skin(&box, arrow);
    box.addItems({QStringLiteral("one"), QStringLiteral("two")});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(arrowColor(&box, arrow), kNormal);

    sendEnter(&box);
    QCOMPARE(arrowColor(&box, arrow), kHover);
    // The press alone opens the list; no release is sent. From here on the open popup decides the
    // arrow, so the leave and enter that follow must not change it.
    QTest::mousePress(&box, Qt::LeftButton);
    QVERIFY(box.view()->isVisible());
    QCOMPARE(arrowColor(&box, arrow), kPressed);

    sendLeave(&box);
    QCOMPARE(arrowColor(&box, arrow), kPressed);
    sendEnter(&box);
    QCOMPARE(arrowColor(&box, arrow), kPressed);

    QTest::keyClick(box.view(), Qt::Key_Return);
    QVERIFY(!box.view()->isVisible());
    // The last pointer event was an enter, yet closing the list brings back the normal arrow and
    // not the hover one.
    QCOMPARE(arrowColor(&box, arrow), kNormal);

    // Once the popup has closed, the pointer counts again.
    QApplication::processEvents();
    sendEnter(&box);
    QCOMPARE(arrowColor(&box, arrow), kHover);
    sendLeave(&box);
    QCOMPARE(arrowColor(&box, arrow), kNormal);

    box.setEnabled(false);
    QCOMPARE(arrowColor(&box, arrow), kDisabled);
}

void tst_QSkinCombox::shouldReleaseItsDelegateWithIt()
{
    auto* box = new QSkinCombox;
    // A QPointer turns null when its object is destroyed, so the check after the delete shows that
    // the delegate goes with its box.
    QPointer<QAbstractItemDelegate> delegate = box->itemDelegate();
    // qobject_cast would not do here: the delegate has no meta-object of its own and looks like a
    // plain QStyledItemDelegate to Qt.
    QVERIFY(dynamic_cast<KWC::QCmbSizeDelegate*>(delegate.data()));
    QCOMPARE(box->view()->itemDelegate(), delegate.data());
    delete box;
    QVERIFY(delegate.isNull());
}

void tst_QSkinCombox::shouldRoundTripEveryProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("value");

    // The properties give back the file name they were set to, whether or not an image could be
    // loaded from it.
    QTest::newRow("faceImage") << QByteArray("faceImage") << QVariant(QStringLiteral("/no/face.png"));
    QTest::newRow("arrowImageStrip") << QByteArray("arrowImageStrip")
                                     << QVariant(QStringLiteral("/no/arrows.png"));
    QTest::newRow("textColor") << QByteArray("textColor") << QVariant(QColor(10, 20, 30));
    QTest::newRow("leftSpace") << QByteArray("leftSpace") << QVariant(11);
}

void tst_QSkinCombox::shouldRoundTripEveryProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, value);

    QSkinCombox box;
    QVERIFY(box.metaObject()->indexOfProperty(name) >= 0);
    // The value must differ from the default, or reading it back would prove nothing.
    QVERIFY(box.property(name) != value);
    // QObject::setProperty returns true just for a declared property that takes the value. An
    // unknown name would become a dynamic property and return false.
    QVERIFY(box.setProperty(name, value));
    QCOMPARE(box.property(name), value);
}

void tst_QSkinCombox::shouldPaintTheImagesItsFilePropertiesName()
{
    KwcTest::SkinDir skinDir;
    const QString strFace = skinDir.save("face.png", solidImage(QSize(10, 10), kFace));
    const QString strArrows = skinDir.save(
        "arrows.png", KwcTest::stripImage(QSize(60, 12), {kNormal, kHover, kPressed, kDisabled, Qt::white}));
    QSkinCombox box;
    box.resize(120, 24);
    box.setFaceImage(strFace);
    box.setArrowImageStrip(strArrows);
    const QImage image = KwcTest::grabImage(&box);
    QCOMPARE(image.pixelColor(2, 2), kFace);
    // The 60-pixel strip gives slices 12 wide, so the arrow lies at x = 120 - 12 - 8 = 100 and y =
    // (24 - 12) / 2 = 6.
    QCOMPARE(KwcTest::boundingRectOf(image, kNormal), QRect(100, 6, 12, 12));
    box.setEnabled(false);
    QCOMPARE(KwcTest::boundingRectOf(KwcTest::grabImage(&box), kDisabled), QRect(100, 6, 12, 12));

    // The compatible setters are the same images: they name no file.
    skin(&box, QSize(12, 12));
    QCOMPARE(box.faceImage(), QString());
    QCOMPARE(box.arrowImageStrip(), QString());
    // An unreadable strip keeps the arrows; an unreadable face leaves none.
    box.setArrowImageStrip(skinDir.filePath("missing.png"));
    box.setFaceImage(skinDir.filePath("missing.png"));
    QSkinCombox plain;
    plain.resize(box.size());
    // The box was disabled above, so the plain one has to be as well for the two images to match.
    plain.setEnabled(false);
    QCOMPARE(KwcTest::grabImage(&box), KwcTest::grabImage(&plain));
    // Without a face the box looked plain, which hid whether the arrows were still there. Setting
    // the face again brings back the disabled arrow, so the strip that failed to load did not
    // remove them.
    box.SetCmbTextImg(solid(QSize(10, 10), kFace));
    QCOMPARE(KwcTest::boundingRectOf(KwcTest::grabImage(&box), kDisabled), QRect(100, 6, 12, 12));
}

KWC_TEST_MAIN(tst_QSkinCombox)
#include "tst_qskincombox.moc"
