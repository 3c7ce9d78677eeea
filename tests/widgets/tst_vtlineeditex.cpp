/*
 * Checks a line edit that carries a small mark, by default a red asterisk, in a label at its left
 * edge. The label is separate from the text: the field reserves a 15 pixel left margin for it and
 * must keep the label at a fixed place and at the field's full height through every resize.
 * Painting tests grab the field and scan the pixels by colour class, since antialiasing rules out
 * exact colour matches. The rest covers the mark's text and colour as Qt properties and as they
 * appear on screen.
 */
#include <KwcTest.h>
#include <Pixels.h>

#include <widgets/VtLineEditEx.h>

#include <QLabel>
#include <QMetaProperty>

class tst_VtLineEditEx : public QObject
{
    Q_OBJECT

private slots:
    void shouldSetUpTheMarkAndTheMargin();
    void shouldKeepTheMarkAtTheLeftAsHighAsTheField_data();
    void shouldKeepTheMarkAtTheLeftAsHighAsTheField();
    void shouldPaintARedMarkLeftOfTheText();
    void shouldRoundTripTheMarkProperties_data();
    void shouldRoundTripTheMarkProperties();
    void shouldPaintTheMarkInItsColour_data();
    void shouldPaintTheMarkInItsColour();
};

namespace {

// The null name matches any object name, so this returns the first label directly inside the
// field, or null if there is none.
QLabel* markOf(KWC::VtLineEditEx& edit)
{
    return edit.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
}

bool isRedMark(const QColor& color)
{
    // The limits let partly blended edge pixels pass. On white, pure red has to cover a little
    // more than half of a pixel before green and blue drop below 120.
    return color.red() > 150 && color.green() < 120 && color.blue() < 120;
}

bool isDarkText(const QColor& color)
{
    // All three channels must be low, so a pixel cannot count both as text and as red mark, which
    // needs red above 150.
    return color.red() < 100 && color.green() < 100 && color.blue() < 100;
}

// Leftmost column holding a pixel that the test cares about, or -1.
int leftmostColumn(const QImage& image, bool (*wanted)(const QColor&))
{
    // Columns form the outer loop, so the first hit is the leftmost one whatever its row.
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (wanted(image.pixelColor(x, y)))
                return x;
        }
    }
    return -1;
}

int rightmostColumn(const QImage& image, bool (*wanted)(const QColor&))
{
    // The same scan from the right edge; -1 again means that nothing matched.
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (wanted(image.pixelColor(x, y)))
                return x;
        }
    }
    return -1;
}

} // namespace

void tst_VtLineEditEx::shouldSetUpTheMarkAndTheMargin()
{
    QWidget parent;
    KWC::VtLineEditEx edit(&parent);
    QCOMPARE(edit.parentWidget(), &parent);
    QCOMPARE(edit.metaObject()->superClass(), &VODAD::VtLineEdit::staticMetaObject);
    // The mark starts at x = 5, so this margin leaves it ten pixels before the text begins.
    QCOMPARE(edit.textMargins(), QMargins(15, 0, 0, 0));
    KWC::VtLineEditEx editAlone;
    QVERIFY(!editAlone.parentWidget());
    QCOMPARE(editAlone.textMargins(), QMargins(15, 0, 0, 0));

    QLabel* mark = markOf(edit);
    QVERIFY(mark);
    QVERIFY(!mark->isWindow());
    QCOMPARE(mark->text(), QStringLiteral("*"));
    QCOMPARE(mark->styleSheet(), QStringLiteral("color:red"));
    QCOMPARE(mark->alignment(), Qt::Alignment(Qt::AlignCenter));
    // The asterisk belongs to the label, so a host reading the field's text does not get it.
    QVERIFY(edit.text().isEmpty());
}

void tst_VtLineEditEx::shouldKeepTheMarkAtTheLeftAsHighAsTheField_data()
{
    QTest::addColumn<QList<QSize>>("sizes"); // applied one after another once shown

    QTest::newRow("one size") << QList<QSize>{QSize(200, 24)};
    // Grows, then shrinks, then grows again at another width, so a mark that merely gets taller is
    // caught.
    QTest::newRow("taller then lower") << QList<QSize>{QSize(150, 40), QSize(150, 18), QSize(300, 31)};
    // The mark's left edge at 5 lies beyond a field 4 wide; its place must not be adjusted for
    // that.
    QTest::newRow("narrower than the mark") << QList<QSize>{QSize(4, 10)};
}

void tst_VtLineEditEx::shouldKeepTheMarkAtTheLeftAsHighAsTheField()
{
    QFETCH(QList<QSize>, sizes);

    // The field sits inside a window, so a window manager's minimum size cannot interfere with the
    // small sizes.
    QWidget window;
    window.resize(400, 100);
    KWC::VtLineEditEx edit(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QLabel* mark = markOf(edit);

    for (const QSize& size : sizes) {
        edit.resize(size);
        QCOMPARE(mark->pos(), QPoint(5, 0));
        QCOMPARE(mark->height(), size.height());
    }
}

void tst_VtLineEditEx::shouldPaintARedMarkLeftOfTheText()
{
    QWidget window;
    window.resize(400, 100);
    KWC::VtLineEditEx edit(&window);
    // A field without a mark, given the same size and text, serves as the reference for where text
    // normally starts.
    VODAD::VtLineEdit plain(&window);
    edit.setGeometry(0, 0, 200, 24);
    plain.setGeometry(0, 30, 200, 24);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClicks(&edit, QStringLiteral("WWW"));
    plain.setText(edit.text());
    // Puts both cursors at the start so that the two fields are scrolled alike.
    edit.setCursorPosition(0);
    plain.setCursorPosition(0);
    // A focused field may paint a cursor or focus frame, and the scan could take dark pixels there
    // for text.
    edit.clearFocus();

    const QImage image = KwcTest::grabImage(&edit);
    const int nMarkLeft = leftmostColumn(image, isRedMark);
    QVERIFY(nMarkLeft >= 5);
    // A missing mark would give -1 and pass here, but the check above has already found red
    // pixels.
    QVERIFY(rightmostColumn(image, isRedMark) < 15);

    const int nPlainTextLeft = leftmostColumn(KwcTest::grabImage(&plain), isDarkText);
    QVERIFY(nPlainTextLeft >= 0);
    // Comparing with the plain field cancels out the style's own frame and padding, leaving
    // exactly the margin of 15.
    QCOMPARE(leftmostColumn(image, isDarkText), nPlainTextLeft + 15);
}

void tst_VtLineEditEx::shouldRoundTripTheMarkProperties_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("initial");  // after construction
    QTest::addColumn<QVariant>("value");

    // Looks like markup on purpose: a label that guesses its format would show a bold exclamation
    // mark instead of these characters.
    QTest::newRow("markText") << QByteArray("markText") << QVariant(QStringLiteral("*"))
                              << QVariant(QStringLiteral("<b>!</b>"));
    // The alpha of 128 must come back unchanged as well.
    QTest::newRow("markColor") << QByteArray("markColor") << QVariant(QColor(Qt::red))
                               << QVariant(QColor(0, 0, 255, 128));
    // An invalid colour is accepted and reads back as invalid; it is not swapped for the default.
    QTest::newRow("markColor, none") << QByteArray("markColor") << QVariant(QColor(Qt::red)) << QVariant(QColor());
}

void tst_VtLineEditEx::shouldRoundTripTheMarkProperties()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, value);

    KWC::VtLineEditEx edit;
    const QMetaProperty property = edit.metaObject()->property(edit.metaObject()->indexOfProperty(name));
    QVERIFY(property.isWritable());
    QCOMPARE(property.read(&edit), initial);
    QVERIFY(property.write(&edit, value));
    QCOMPARE(property.read(&edit), value);
    // The mark is shown as the characters it is.
    QCOMPARE(markOf(edit)->textFormat(), Qt::PlainText);
}

void tst_VtLineEditEx::shouldPaintTheMarkInItsColour_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");

    QTest::newRow("green asterisk") << QStringLiteral("*") << QColor(0, 160, 0);
    QTest::newRow("wider blue mark") << QStringLiteral("##") << QColor(0, 0, 220);
}

void tst_VtLineEditEx::shouldPaintTheMarkInItsColour()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);

    KWC::VtLineEditEx edit;
    edit.resize(200, 24);
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    // Set while shown: the label has its first width already.
    edit.setMarkText(text);
    edit.setMarkColor(color);
    QLabel* pMark = markOf(edit);
    // The label must be resized for the new text, or a wider mark such as "##" would be cut off.
    QCOMPARE(pMark->width(), pMark->sizeHint().width());
    QCOMPARE(pMark->height(), 24);

    const QImage image = KwcTest::grabImage(pMark);
    // Antialiased glyph pixels blend with the field: what tells the colour is
    // the channel that leads, red for the default mark.
    const auto leadingChannel = [](const QColor& c) {
        const int rgb[3] = {c.red(), c.green(), c.blue()};
        for (int i = 0; i < 3; ++i) {
            // A channel leads when it beats both others by more than 40. Green half blended with
            // white, about (127, 207, 127), gives 1, while a grey or white pixel gives -1 because
            // no channel stands out.
            if (rgb[i] > rgb[(i + 1) % 3] + 40 && rgb[i] > rgb[(i + 2) % 3] + 40)
                return i;
        }
        return -1;
    };
    const auto isMarkColour = [&](const QColor& c) { return leadingChannel(c) == leadingChannel(color); };
    int nMarkPixels = 0;
    int nRedPixels = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The bool adds 1 for a match and 0 otherwise.
            nMarkPixels += isMarkColour(image.pixelColor(x, y));
            nRedPixels += isRedMark(image.pixelColor(x, y));
        }
    }
    QVERIFY(nMarkPixels > 0);
    // None of the default red may be left once the colour has been changed.
    QCOMPARE(nRedPixels, 0);
}

KWC_TEST_MAIN(tst_VtLineEditEx)
#include "tst_vtlineeditex.moc"
