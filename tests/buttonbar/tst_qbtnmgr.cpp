/*
 * Drives a button bar widget through its public calls and checks positions, pixels, return codes
 * and signals. Most tests build a BarFixture, a window with one bar, three solid-coloured buttons
 * and the bar's only label. They then change a setting and compare the geometry, or a grab of the
 * bar, with hand-computed numbers. Tests of text cutting mostly use a bare bar that is never
 * shown, so that no layout pass overrides the label width they set. Table-driven tests take their
 * rows from the function of the same name ending in _data.
 */
#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <buttonbar/QBtnMgr.h>

#include "ui_qbtnmgrform.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QMetaProperty>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTranslator>

// QtTest runs each private slot as a test of its own and feeds it row by row from a matching _data
// slot. Because Q_OBJECT stands in a .cpp, the .moc file included at the end supplies the
// meta-object code.
class tst_QBtnMgr : public QObject
{
    Q_OBJECT

private slots:
    void shouldSetItselfUpLikeItsForm();
    void shouldTranslateItsTitleInItsOwnContext();
    void shouldLayOutTheButtons_data();
    void shouldLayOutTheButtons();
    void shouldLayOutAgainOnResizeKeepingTopsFromTheRight();
    void shouldShowAndHideButtonsWithoutLayingOut();
    void shouldSetTheIconOfAButtonInRange_data();
    void shouldSetTheIconOfAButtonInRange();
    void shouldEnableAndDisableEveryButton();
    void shouldFillItsBackgroundWithAFreshPalette();
    void shouldOnlyRememberThePlayerWindow();
    void shouldCutTheTextToTheLabelWidth_data();
    void shouldCutTheTextToTheLabelWidth();
    void shouldCutWhereTryingEveryPrefixWould_data();
    void shouldCutWhereTryingEveryPrefixWould();
    void shouldMeasureAgainOnlyForAChangedText();
    void shouldDescribeItselfWithTheWholeText();
    void shouldShowMarkupAsPlainCharacters();
    void shouldRefuseTheTextWithoutALabel();
    void shouldAddButtonsThatReportTheirIndex();
    void shouldSkipAButtonDeletedByTheHost();
    void shouldRoundTripEveryProperty_data();
    void shouldRoundTripEveryProperty();
    void shouldActThroughItsPublicSlots();
    void shouldTakeItsSettingsFromADesignerForm();
};

namespace {

// A button that paints itself in one colour, so that a grab of the bar
// shows where it stands.
class SolidButton : public QAbstractButton
{
public:
    // The size is set here because the bar places buttons by the size they already have and does
    // not resize them.
    SolidButton(const QColor& clr, const QSize& size)
        : m_clr(clr)
    {
        resize(size);
    }

protected:
    // No text, frame or icon is drawn, so every uncovered pixel of the button has exactly this
    // colour and a bounding rectangle taken from a grab equals the visible part of its geometry.
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_clr); }

private:
    QColor m_clr;
};

class TitleTranslator : public QTranslator
{
public:
    // A QTranslator with no loaded file counts as empty, and installTranslator() then returns
    // false. This override lets the installation succeed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        // Both context and source text must match, so a title looked up in another context stays
        // untranslated and fails the test.
        if (qstrcmp(context, "QBtnMgr") == 0 && qstrcmp(sourceText, "QBtnMgr") == 0)
            return QStringLiteral("Knopfleiste");
        // A null string means "no translation", so Qt goes on to the next translator or to the
        // source text.
        return QString();
    }
};

// A player window holding a bar 300 wide with three 40-wide buttons of the
// given heights, coloured indexColor(0..2). Nothing is shown yet.
struct BarFixture {
    // The player window owns the bar and the bar owns its buttons and label, so all of them die
    // with the fixture. The raw pointers kept here own nothing, and a test that deletes a button
    // must also take it out of the list.
    explicit BarFixture(const QVector<int>& vecHeights = {24, 24, 24})
    {
        player.resize(400, 300);
        bar = new KWC::QBtnMgr(&player);
        bar->setGeometry(0, 0, 300, 50);
        for (int i = 0; i < vecHeights.size(); ++i) {
            auto* pBtn = new SolidButton(KwcTest::indexColor(i), QSize(40, vecHeights.at(i)));
            buttons.append(pBtn);
            bar->AddBtn(pBtn);
        }
        label = bar->findChild<QLabel*>();
    }

    // QVERIFY returns only from this helper. If the window is never exposed the failure is
    // recorded, but the calling test carries on.
    void show()
    {
        player.show();
        QVERIFY(QTest::qWaitForWindowExposed(&player));
    }

    QWidget player;
    KWC::QBtnMgr* bar = nullptr;
    QLabel* label = nullptr;
    QList<QAbstractButton*> buttons;
};

// The bounding rectangle is measured, not the horizontal advance, because the expected cuts are
// defined by it. Zero characters count as width 0 without asking the font.
int widthOf(const QFontMetrics& fntMetrics, const QString& text, int nChars)
{
    return nChars <= 0 ? 0 : fntMetrics.boundingRect(text.left(nChars)).width();
}

// The cut the bar's rule describes, found by trying every prefix in turn.
QString cutByEveryPrefix(const QString& text, const QFontMetrics& fntMetrics, int nWidth)
{
    // The loop stops at the first prefix that is too wide and steps back four characters, giving
    // up three that fitted in favour of the dots. If "abcdefghij" overflows at 6, n becomes 2 and
    // the result is "ab...". An overflow at 4 gives n = 0 and so an empty string. The width of the
    // dots themselves is never measured.
    const int nLen = text.length();
    int n = 1;
    for (; n <= nLen; ++n) {
        if (fntMetrics.boundingRect(text.left(n)).width() > nWidth) {
            n -= 4;
            break;
        }
    }
    if (n > 0 && n < nLen)
        return text.left(n) + QStringLiteral("...");
    // Without an overflow the loop ends with n = nLen + 1, which selects the whole text. An empty
    // text also ends here, with n = 1 and nLen = 0.
    return n >= nLen ? text : QString();
}

} // namespace

void tst_QBtnMgr::shouldSetItselfUpLikeItsForm()
{
    QWidget parent;
    KWC::QBtnMgr bar(&parent);
    QCOMPARE(bar.parentWidget(), &parent);
    QVERIFY(!bar.isWindow());
    QCOMPARE(bar.objectName(), QStringLiteral("QBtnMgr"));
    QCOMPARE(bar.size(), QSize(400, 300));
    QCOMPARE(bar.windowTitle(), QStringLiteral("QBtnMgr"));

    // The other tests find the label by its type alone, which works only while the bar has exactly
    // one QLabel.
    const QList<QLabel*> listLabels = bar.findChildren<QLabel*>();
    QCOMPARE(listLabels.size(), 1);
    QVERIFY(listLabels.first()->text().isEmpty());

    // Without a parent the same class must become an ordinary top-level window. The mask strips
    // the hint bits, so that only the window type is compared.
    KWC::QBtnMgr window;
    QVERIFY(window.isWindow());
    QCOMPARE(window.windowFlags() & Qt::WindowType_Mask, Qt::Window);
}

void tst_QBtnMgr::shouldTranslateItsTitleInItsOwnContext()
{
    TitleTranslator translator;
    QVERIFY(QCoreApplication::installTranslator(&translator));
    KWC::QBtnMgr bar;
    // The title is read after the translator has gone, so the bar must have fetched the
    // translation while it was being constructed.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(bar.windowTitle(), QStringLiteral("Knopfleiste"));
}

void tst_QBtnMgr::shouldLayOutTheButtons_data()
{
    QTest::addColumn<bool>("leftAlign");
    QTest::addColumn<int>("space");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<QVector<int>>("heights");   // of buttons 0, 1, 2, each 40 wide
    QTest::addColumn<QVector<int>>("hidden");    // indexes hidden with ShowBtn(i, false)
    QTest::addColumn<QVector<int>>("xs");        // expected left of each visible button
    QTest::addColumn<QRect>("label");            // expected label geometry; null: not touched
    QTest::addColumn<int>("barHeight");

    const QVector<int> vecEqual{24, 24, 24};
    // From the right, each button stands its own width plus the spacing to the left of the one
    // before: 300 - 40 - 5 = 255, then 210, then 165. The label takes what is left, from 0 to 165.
    // Label and bar get the height of the last visible button.
    QTest::newRow("right, spacing 5")
        << false << 5 << 300 << vecEqual << QVector<int>{} << QVector<int>{255, 210, 165}
        << QRect(0, 0, 165, 24) << 24;
    QTest::newRow("right, spacing 10")
        << false << 10 << 300 << vecEqual << QVector<int>{} << QVector<int>{250, 200, 150}
        << QRect(0, 0, 150, 24) << 24;
    QTest::newRow("right, negative spacing")
        << false << -5 << 300 << vecEqual << QVector<int>{} << QVector<int>{265, 230, 195}
        << QRect(0, 0, 195, 24) << 24;
    // A hidden button takes no room, so button 2 moves into the place at 210. The -1 is a filler
    // that is never compared.
    QTest::newRow("right, button 1 hidden closes up")
        << false << 5 << 300 << vecEqual << QVector<int>{1} << QVector<int>{255, -1, 210}
        << QRect(0, 0, 210, 24) << 24;
    // Button 1 is the last visible one, so its height of 20 counts although button 0 is 30 high.
    // The bar then clips button 0 to 20 rows.
    QTest::newRow("right, height of the last visible button")
        << false << 5 << 300 << QVector<int>{30, 20, 26} << QVector<int>{2} << QVector<int>{255, 210, -1}
        << QRect(0, 0, 210, 20) << 20;
    // 100 - 45 = 55, then 10, then -35. Buttons may run off the left edge, but the label width
    // stops at 0 instead of turning negative.
    QTest::newRow("right, buttons wider than the bar")
        << false << 5 << 100 << vecEqual << QVector<int>{} << QVector<int>{55, 10, -35}
        << QRect(0, 0, 0, 24) << 24;
    // With nothing to place, the label gets the full width and both heights collapse to 0.
    QTest::newRow("right, no visible button")
        << false << 5 << 300 << vecEqual << QVector<int>{0, 1, 2} << QVector<int>{-1, -1, -1}
        << QRect(0, 0, 300, 0) << 0;
    QTest::newRow("left, spacing 5")
        << true << 5 << 300 << vecEqual << QVector<int>{} << QVector<int>{5, 45, 85} << QRect() << 24;
    // From the left the spacing is added once, before the first button, and the buttons then
    // touch: 10, 50, 90.
    QTest::newRow("left, spacing 10 is a margin only")
        << true << 10 << 300 << vecEqual << QVector<int>{} << QVector<int>{10, 50, 90} << QRect() << 24;
    // Unlike the right arrangement, this one counts hidden buttons too: button 2 stays at 5 + 40 +
    // 40 = 85.
    QTest::newRow("left, button 1 hidden leaves its gap")
        << true << 5 << 300 << vecEqual << QVector<int>{1} << QVector<int>{5, -1, 85} << QRect() << 24;
    QTest::newRow("left, height of the last visible button")
        << true << 5 << 300 << QVector<int>{30, 20, 26} << QVector<int>{} << QVector<int>{5, 45, 85}
        << QRect() << 26;
    QTest::newRow("left, no visible button")
        << true << 5 << 300 << vecEqual << QVector<int>{0, 1, 2} << QVector<int>{-1, -1, -1} << QRect() << 0;
    // Sums past the int range end at the edge of the widget coordinate range.
    const int nFar = QWIDGETSIZE_MAX;
    // The first position, 300 - INT_MAX - 40, is already far below -16777215, and subtracting the
    // spacing a second time would leave the int range. All three buttons therefore end at the same
    // limit.
    QTest::newRow("right, largest spacing")
        << false << INT_MAX << 300 << vecEqual << QVector<int>{} << QVector<int>{-nFar, -nFar, -nFar}
        << QRect(0, 0, 0, 24) << 24;
    QTest::newRow("left, largest spacing")
        << true << INT_MAX << 300 << vecEqual << QVector<int>{} << QVector<int>{nFar, nFar, nFar}
        << QRect() << 24;
    QTest::newRow("left, smallest spacing")
        << true << INT_MIN << 300 << vecEqual << QVector<int>{} << QVector<int>{-nFar, -nFar, -nFar}
        << QRect() << 24;
}

void tst_QBtnMgr::shouldLayOutTheButtons()
{
    QFETCH(bool, leftAlign);
    QFETCH(int, space);
    QFETCH(int, barWidth);
    QFETCH(QVector<int>, heights);
    QFETCH(QVector<int>, hidden);
    QFETCH(QVector<int>, xs);
    QFETCH(QRect, label);
    QFETCH(int, barHeight);

    BarFixture fixture(heights);
    fixture.bar->resize(barWidth, 50);
    // A mark that only the right arrangement overwrites.
    const QRect rcLabelBefore(1, 2, 3, 4);
    fixture.label->setGeometry(rcLabelBefore);
    // Hiding comes before the layout calls because ShowBtn() itself moves nothing.
    for (int nIndex : hidden)
        fixture.bar->ShowBtn(nIndex, false);
    fixture.bar->SetLayout(leftAlign);
    fixture.bar->SetBtnSpace(space);
    // Showing lays the bar out once more, which must change nothing.
    fixture.show();

    QCOMPARE(fixture.bar->size(), QSize(barWidth, barHeight));
    // QRect::isNull() needs both width and height to be zero, so the expected QRect(0, 0, 0, 24)
    // and QRect(0, 0, 300, 0) are still compared. Only the default QRect() of the left-aligned
    // rows means that the label keeps its mark.
    QCOMPARE(fixture.label->geometry(), label.isNull() ? rcLabelBefore : label);
    const QImage image = KwcTest::grabImage(fixture.bar);
    // Later buttons lie above earlier ones where they overlap.
    QRegion rgnCovered;
    for (int i = fixture.buttons.size() - 1; i >= 0; --i) {
        QAbstractButton* pBtn = fixture.buttons.at(i);
        if (hidden.contains(i)) {
            QVERIFY(pBtn->isHidden());
            QCOMPARE(KwcTest::countPixels(image, KwcTest::indexColor(i)), 0);
            continue;
        }
        const QRect rcExpected(xs.at(i), 0, 40, heights.at(i));
        QCOMPARE(pBtn->geometry(), rcExpected);
        // What shows is the part inside the bar minus what later buttons cover. With spacing -5,
        // button 2 covers 195 to 234, so button 1 at 230 shows from 235 to 269. Button 0 at 265
        // shows from 270 to the bar's edge at 299.
        const QRect rcSeen = (QRegion(rcExpected & fixture.bar->rect()) - rgnCovered).boundingRect();
        QCOMPARE(KwcTest::boundingRectOf(image, KwcTest::indexColor(i)), rcSeen);
        rgnCovered += rcExpected;
    }
}

void tst_QBtnMgr::shouldLayOutAgainOnResizeKeepingTopsFromTheRight()
{
    BarFixture fixture;
    // A top set by the host survives the right arrangement, which changes only x. The 3 must still
    // be there after both layouts below.
    fixture.buttons.at(1)->move(0, 3);
    fixture.show();
    QCOMPARE(fixture.buttons.at(1)->pos(), QPoint(210, 3));

    fixture.bar->resize(200, 60);
    // The requested height of 60 does not last: the layout triggered by the resize sets the bar
    // back to the 24 of its last visible button.
    QCOMPARE(fixture.bar->size(), QSize(200, 24));
    QCOMPARE(fixture.buttons.at(0)->pos(), QPoint(155, 0));
    QCOMPARE(fixture.buttons.at(1)->pos(), QPoint(110, 3));
    QCOMPARE(fixture.buttons.at(2)->pos(), QPoint(65, 0));
    QCOMPARE(fixture.label->geometry(), QRect(0, 0, 65, 24));

    // The left arrangement puts every button at the top.
    fixture.bar->SetLayout(true);
    QCOMPARE(fixture.buttons.at(1)->pos(), QPoint(45, 0));
}

void tst_QBtnMgr::shouldShowAndHideButtonsWithoutLayingOut()
{
    BarFixture fixture;
    fixture.show();
    QCOMPARE(fixture.buttons.at(1)->x(), 210);

    fixture.bar->ShowBtn(1, false);
    QVERIFY(fixture.buttons.at(1)->isHidden());
    // Button 2 and the label stay as if button 1 were still there. Only the next layout closes the
    // gap, so showing button 1 again finds its place free.
    QCOMPARE(fixture.buttons.at(2)->x(), 165);
    QCOMPARE(fixture.label->geometry(), QRect(0, 0, 165, 24));

    fixture.bar->ShowBtn(1, true);
    QVERIFY(fixture.buttons.at(1)->isVisible());
    QCOMPARE(fixture.buttons.at(1)->geometry(), QRect(210, 0, 40, 24));
    QCOMPARE(KwcTest::boundingRectOf(KwcTest::grabImage(fixture.bar), KwcTest::indexColor(1)),
             QRect(210, 0, 40, 24));

    // One below the range, the first index past it, and one far past it. Both calls must be
    // ignored without touching another button.
    for (int nIndex : {-1, 3, 100}) {
        fixture.bar->ShowBtn(nIndex, false);
        fixture.bar->ShowBtn(nIndex, true);
    }
    for (QAbstractButton* pBtn : fixture.buttons)
        QVERIFY(pBtn->isVisible());
}

void tst_QBtnMgr::shouldSetTheIconOfAButtonInRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("result");

    QTest::newRow("first") << 0 << 0;
    QTest::newRow("last") << 2 << 0;
    QTest::newRow("negative") << -1 << -1;
    QTest::newRow("count") << 3 << -1;
}

void tst_QBtnMgr::shouldSetTheIconOfAButtonInRange()
{
    QFETCH(int, index);
    QFETCH(int, result);

    BarFixture fixture;
    QIcon icon(QPixmap::fromImage(KwcTest::solidImage(QSize(16, 16), Qt::red)));
    QCOMPARE(fixture.bar->SetBtnIcon(index, icon), result);
    for (int i = 0; i < fixture.buttons.size(); ++i) {
        const QIcon iconNow = fixture.buttons.at(i)->icon();
        // With an index out of range, i differs from it for every button, so this also proves that
        // a refused call sets no icon at all.
        QCOMPARE(iconNow.isNull(), i != index);
        // Copies of a QIcon share their cache key, so equal keys show that the button holds this
        // very icon and not just some icon.
        if (i == index)
            QCOMPARE(iconNow.cacheKey(), icon.cacheKey());
    }
}

void tst_QBtnMgr::shouldEnableAndDisableEveryButton()
{
    BarFixture fixture;
    fixture.show();
    QSignalSpy spy(fixture.bar, SIGNAL(OnBtnClicked(int)));

    fixture.bar->DisableModule();
    for (QAbstractButton* pBtn : fixture.buttons) {
        QVERIFY(!pBtn->isEnabled());
        // A disabled button swallows the click, so the spy must stay empty. The click after
        // EnableModule() shows that the connection itself is intact.
        QTest::mouseClick(pBtn, Qt::LeftButton);
    }
    QCOMPARE(spy.count(), 0);

    fixture.bar->EnableModule();
    for (QAbstractButton* pBtn : fixture.buttons)
        QVERIFY(pBtn->isEnabled());
    QTest::mouseClick(fixture.buttons.at(2), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
}

void tst_QBtnMgr::shouldFillItsBackgroundWithAFreshPalette()
{
    BarFixture fixture;
    QPalette palHost = fixture.bar->palette();
    // Magenta is a marker: the colour call starts from a default palette, so this host setting has
    // to be gone afterwards.
    palHost.setColor(QPalette::WindowText, Qt::magenta);
    fixture.bar->setPalette(palHost);
    fixture.show();

    const QColor clrGround(12, 34, 56);
    fixture.bar->SetBtnGroundColor(clrGround);
    QVERIFY(fixture.bar->autoFillBackground());
    QCOMPARE(fixture.bar->palette().color(QPalette::WindowText), QPalette().color(QPalette::WindowText));

    const QImage image = KwcTest::grabImage(fixture.bar);
    // The label area must let the bar's colour through. The next check looks at the 5-pixel gap
    // between button 1, which ends at 249, and button 0, which starts at 255.
    QVERIFY(KwcTest::isFilledWith(image, QRect(0, 0, 165, 24), clrGround));
    QVERIFY(KwcTest::isFilledWith(image, QRect(250, 0, 5, 24), clrGround));
    QCOMPARE(image.pixelColor(255, 0), KwcTest::indexColor(0));
}

void tst_QBtnMgr::shouldOnlyRememberThePlayerWindow()
{
    BarFixture fixture;
    fixture.show();
    const QRect rcBar = fixture.bar->geometry();
    QCOMPARE(fixture.bar->SetPlayerWnd(nullptr), -1);
    {
        QWidget playerWnd;
        QCOMPARE(fixture.bar->SetPlayerWnd(&playerWnd), 0);
        // A null window is refused with -1 even after a valid one has been set.
        QCOMPARE(fixture.bar->SetPlayerWnd(nullptr), -1);
        playerWnd.resize(640, 480);
        fixture.player.resize(500, 400);
    }
    // The window is gone and the bar never looks at it.
    fixture.bar->SetLayout(false);
    QCOMPARE(fixture.bar->geometry(), rcBar);
}

void tst_QBtnMgr::shouldCutTheTextToTheLabelWidth_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("fitting");   // the label is exactly as wide as this many characters
    QTest::addColumn<QString>("shown");

    const QString strTen = QStringLiteral("abcdefghij");
    // The label is as wide as 5 characters, so the sixth is the first to overflow and 6 - 4 = 2
    // characters remain before the dots.
    QTest::newRow("overflow at 6 shows 2") << strTen << 5 << QStringLiteral("ab...");
    QTest::newRow("overflow at 5 shows 1") << strTen << 4 << QStringLiteral("a...");
    QTest::newRow("overflow at 4 shows nothing") << strTen << 3 << QString();
    QTest::newRow("nothing fits") << strTen << 0 << QString();
    QTest::newRow("overflow at the last character") << strTen << 9 << QStringLiteral("abcdef...");
    QTest::newRow("whole text fits") << strTen << 10 << strTen;
    QTest::newRow("short text fits") << QStringLiteral("abc") << 3 << QStringLiteral("abc");
    // The overflow comes at character 3, and 3 - 4 is negative, so nothing is shown, not even the
    // dots.
    QTest::newRow("short text overflows") << QStringLiteral("abc") << 2 << QString();
    QTest::newRow("empty text") << QString() << 0 << QString();
}

void tst_QBtnMgr::shouldCutTheTextToTheLabelWidth()
{
    QFETCH(QString, text);
    QFETCH(int, fitting);
    QFETCH(QString, shown);

    KWC::QBtnMgr bar;
    auto* pLabel = bar.findChild<QLabel*>();
    // The label's own font, unlike the bar's, decides the cut.
    QFont fntLabel = pLabel->font();
    fntLabel.setPixelSize(30);
    pLabel->setFont(fntLabel);
    const QFontMetrics fntMetrics(fntLabel);
    const int nWidth = widthOf(fntMetrics, text, fitting);
    // Guards the test data: if the next character added no width in this font, the overflow would
    // come later than the row says.
    if (fitting < text.length())
        QVERIFY(widthOf(fntMetrics, text, fitting + 1) > nWidth);
    pLabel->resize(nWidth, 40);

    QCOMPARE(bar.SetBtnDlgText(text), 0);
    QCOMPARE(pLabel->text(), shown);
}

void tst_QBtnMgr::shouldCutWhereTryingEveryPrefixWould_data()
{
    QTest::addColumn<QString>("text");

    // Widths that stay equal over long runs, marks that join the letter before them and mixed
    // writing directions make prefix widths grow unevenly. A cut found by a shortcut could differ
    // here from one found by trying every prefix.
    const QString strZeroWidth(200, QChar(0x200B));
    QTest::newRow("latin") << QStringLiteral("Camera 12, front door: motion detected at 14:03:22");
    QTest::newRow("zero-width spaces, then letters") << strZeroWidth + QStringLiteral("abcdefghijklmnop");
    QTest::newRow("letters among zero-width spaces")
        << QStringLiteral("a") + strZeroWidth + QStringLiteral("b") + strZeroWidth + QStringLiteral("cdefgh");
    QTest::newRow("combining marks") << QStringLiteral("e\u0301e\u0301a\u0308o\u0303u\u0301x\u0301\u0301\u0301yz");
    QTest::newRow("wide characters") << QStringLiteral("\u4e2d\u6587\u6587\u5b57\u6d4b\u8bd5\u901a\u9053\u5f55\u50cf");
    QTest::newRow("right to left") << QStringLiteral("\u05e9\u05dc\u05d5\u05dd abc \u0645\u0631\u062d\u0628\u0627 def");
    // Lengths count UTF-16 units, so some prefixes in this row end between the two halves of a
    // pair. Expected and actual cuts count the same way.
    QTest::newRow("surrogate pairs") << QStringLiteral("\U0001F600\U0001F601 cam \U0001F4F7\U0001F4F9 rec");
}

void tst_QBtnMgr::shouldCutWhereTryingEveryPrefixWould()
{
    QFETCH(QString, text);

    KWC::QBtnMgr bar;
    auto* pLabel = bar.findChild<QLabel*>();
    const QFontMetrics fntMetrics = pLabel->fontMetrics();
    const int nWhole = fntMetrics.boundingRect(text).width();
    // Every label width from none to past the whole text, one pixel apart.
    for (int nWidth = 0; nWidth <= nWhole + 2; ++nWidth) {
        // A text equal to what the label already holds is not measured again, so without clearing,
        // a result from the previous width could stand in for a new one.
        pLabel->clear();
        pLabel->resize(nWidth, 20);
        QCOMPARE(bar.SetBtnDlgText(text), 0);
        QCOMPARE(pLabel->text(), cutByEveryPrefix(text, fntMetrics, nWidth));
    }
}

void tst_QBtnMgr::shouldMeasureAgainOnlyForAChangedText()
{
    KWC::QBtnMgr bar;
    auto* pLabel = bar.findChild<QLabel*>();
    const QString strText = QStringLiteral("abcdefghij");
    const QFontMetrics fntMetrics = pLabel->fontMetrics();

    pLabel->resize(widthOf(fntMetrics, strText, 5), 20);
    QCOMPARE(bar.SetBtnDlgText(strText), 0);
    QCOMPARE(pLabel->text(), QStringLiteral("ab..."));

    // The label now holds the cut text, so the same text is measured again.
    pLabel->resize(widthOf(fntMetrics, strText, 10), 20);
    QCOMPARE(bar.SetBtnDlgText(strText), 0);
    QCOMPARE(pLabel->text(), strText);

    // A text already shown whole is left alone, even in a narrower label.
    pLabel->resize(widthOf(fntMetrics, strText, 5), 20);
    QCOMPARE(bar.SetBtnDlgText(strText), 0);
    QCOMPARE(pLabel->text(), strText);
}

void tst_QBtnMgr::shouldDescribeItselfWithTheWholeText()
{
    BarFixture fixture;
    fixture.show();
    // Qt's accessibility cache owns the interface, so the test must not delete it.
    QAccessibleInterface* pInterface = QAccessible::queryAccessibleInterface(fixture.bar);
    QVERIFY(pInterface);
    QCOMPARE(pInterface->text(QAccessible::Description), QString());

    const QString strLong = QStringLiteral("Channel 4, parking lot: recording since 06:00, motion at 07:12");
    // The label is narrowed after show(), because the layout done on showing would set its width
    // again.
    fixture.label->resize(fixture.label->fontMetrics().boundingRect(strLong.left(10)).width(), 20);
    QCOMPARE(fixture.bar->SetBtnDlgText(strLong), 0);
    QVERIFY(fixture.label->text().endsWith(QLatin1String("...")));
    QCOMPARE(pInterface->text(QAccessible::Description), strLong);

    // The same text again, and then a short one that is shown whole.
    QCOMPARE(fixture.bar->SetBtnDlgText(strLong), 0);
    QCOMPARE(pInterface->text(QAccessible::Description), strLong);
    QCOMPARE(fixture.bar->SetBtnDlgText(QStringLiteral("Ch 4")), 0);
    QCOMPARE(fixture.label->text(), QStringLiteral("Ch 4"));
    QCOMPARE(pInterface->text(QAccessible::Description), QStringLiteral("Ch 4"));
}

void tst_QBtnMgr::shouldShowMarkupAsPlainCharacters()
{
    BarFixture fixture;
    fixture.show();
    const QString strText = QStringLiteral("<b>x</b>");
    QCOMPARE(fixture.bar->SetBtnDlgText(strText), 0);
    QCOMPARE(fixture.label->text(), strText);

    // Every character is drawn: far wider than a lone bold "x".
    const QImage image = KwcTest::grabImage(fixture.label);
    QRect rcInk;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Dark pixels count as ink, and their rectangles are united into one that spans the
            // drawn text. Read as markup, the string would show a single letter and stay well
            // below half the width of its eight characters.
            if (image.pixelColor(x, y).lightness() < 100)
                rcInk |= QRect(x, y, 1, 1);
        }
    }
    const int nMarkupWidth = fixture.label->fontMetrics().boundingRect(strText).width();
    QVERIFY2(rcInk.width() > nMarkupWidth / 2, qPrintable(QString::number(rcInk.width())));
}

void tst_QBtnMgr::shouldRefuseTheTextWithoutALabel()
{
    BarFixture fixture;
    fixture.show();
    delete fixture.label;
    QCOMPARE(fixture.bar->SetBtnDlgText(QStringLiteral("text")), -1);
    // The layout has to cope without a label as well: 250 - 3 * 45 = 115 for the last button.
    fixture.bar->resize(250, 24);
    QCOMPARE(fixture.buttons.at(2)->x(), 115);
}

void tst_QBtnMgr::shouldAddButtonsThatReportTheirIndex()
{
    QWidget elsewhere;
    KWC::QBtnMgr bar;
    QSignalSpy spy(&bar, SIGNAL(OnBtnClicked(int)));
    // A refused null uses up no index, since the first real button below still gets 0.
    QCOMPARE(bar.AddBtn(nullptr), -1);
    QCOMPARE(bar.SetBtnIcon(0, QIcon()), -1);

    // The second button starts out in another window, to show that AddBtn() takes a button away
    // from its old parent.
    QList<QPushButton*> listBtns{new QPushButton(QStringLiteral("a")), new QPushButton(&elsewhere),
                                 new QPushButton(QStringLiteral("c"))};
    for (int i = 0; i < listBtns.size(); ++i) {
        QCOMPARE(bar.AddBtn(listBtns.at(i)), i);
        QCOMPARE(listBtns.at(i)->parentWidget(), &bar);
    }
    QVERIFY(elsewhere.children().isEmpty());
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));

    // The clicks do not follow the order of adding, and one index repeats. Taking the signal out
    // each time keeps the count at 1, so a double report would be noticed.
    for (int nIndex : {2, 0, 1, 2}) {
        QTest::mouseClick(listBtns.at(nIndex), Qt::LeftButton);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.takeFirst(), QList<QVariant>{nIndex});
    }

    // Added to a shown bar, a button waits for ShowBtn like any new child.
    auto* pLate = new QPushButton(QStringLiteral("d"));
    QCOMPARE(bar.AddBtn(pLate), 3);
    QVERIFY(pLate->isHidden());
    bar.ShowBtn(3, true);
    QVERIFY(pLate->isVisible());
    QTest::mouseClick(pLate, Qt::LeftButton);
    QCOMPARE(spy.takeFirst(), QList<QVariant>{3});

    // The bar's children go with it.
    QPointer<QPushButton> pWatched = listBtns.at(0);
    {
        KWC::QBtnMgr other;
        other.AddBtn(pWatched);
    }
    QVERIFY(pWatched.isNull());
}

void tst_QBtnMgr::shouldSkipAButtonDeletedByTheHost()
{
    BarFixture fixture;
    fixture.show();
    QSignalSpy spy(fixture.bar, SIGNAL(OnBtnClicked(int)));
    // takeAt() also shortens the fixture's list, so buttons.at(1) is from here on the button that
    // the bar knows as index 2.
    delete fixture.buttons.takeAt(1);

    QCOMPARE(fixture.bar->SetBtnIcon(1, QIcon()), -1);
    fixture.bar->ShowBtn(1, true);
    fixture.bar->DisableModule();
    fixture.bar->EnableModule();
    fixture.bar->SetLayout(false);
    QCOMPARE(fixture.buttons.at(0)->x(), 255);
    QCOMPARE(fixture.buttons.at(1)->x(), 210);

    // Indexes stay as they were handed out.
    QTest::mouseClick(fixture.buttons.at(1), Qt::LeftButton);
    QCOMPARE(spy.takeFirst(), QList<QVariant>{2});
    // The next index is 3, not the freed 1 and not the number of living buttons, so hosts can keep
    // the indexes they hold.
    QCOMPARE(fixture.bar->AddBtn(new SolidButton(Qt::red, QSize(40, 24))), 3);
}

void tst_QBtnMgr::shouldRoundTripEveryProperty_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QVariant>("initial");  // after construction
    QTest::addColumn<QVariant>("value");

    QTest::newRow("buttonSpacing") << QByteArray("buttonSpacing") << QVariant(5) << QVariant(-12);
    QTest::newRow("leftAligned") << QByteArray("leftAligned") << QVariant(false) << QVariant(true);
    QTest::newRow("backgroundColor") << QByteArray("backgroundColor") << QVariant(QColor())
                                     << QVariant(QColor(1, 2, 3));
    // The whole text, though the line shows it cut.
    QTest::newRow("text") << QByteArray("text") << QVariant(QString())
                          << QVariant(QStringLiteral("A text far too long for the bar's text line"));
}

void tst_QBtnMgr::shouldRoundTripEveryProperty()
{
    QFETCH(QByteArray, name);
    QFETCH(QVariant, initial);
    QFETCH(QVariant, value);

    KWC::QBtnMgr bar;
    bar.resize(60, 24);
    // An unknown name gives index -1 and an invalid QMetaProperty, which is not writable, so a
    // renamed property fails at the next check instead of crashing.
    const QMetaProperty property = bar.metaObject()->property(bar.metaObject()->indexOfProperty(name));
    QVERIFY(property.isWritable());
    QVERIFY(property.isDesignable());
    QCOMPARE(property.read(&bar), initial);
    QVERIFY(property.write(&bar, value));
    QCOMPARE(property.read(&bar), value);
}

void tst_QBtnMgr::shouldActThroughItsPublicSlots()
{
    KWC::QBtnMgr bar;
    bar.resize(300, 30);
    auto* pFirst = new SolidButton(Qt::red, QSize(40, 24));
    auto* pSecond = new SolidButton(Qt::blue, QSize(40, 24));
    bar.AddBtn(pFirst);
    bar.AddBtn(pSecond);

    // Connected by signature, as a Designer form connects.
    QCheckBox box;
    QVERIFY(connect(&box, SIGNAL(toggled(bool)), &bar, SLOT(setLeftAligned(bool))));
    // The box starts unchecked, so this emits toggled(true). The bar has not been shown, yet the
    // second button moves at once to 5 + 40 = 45.
    box.setChecked(true);
    QVERIFY(bar.isLeftAligned());
    QCOMPARE(pSecond->x(), 45);
    box.setChecked(false);
    QCOMPARE(pFirst->x(), 255);

    // invokeMethod() finds a method only by its meta-object name and returns false if there is
    // none. Within one thread it calls directly, so the effect can be checked on the next line.
    QVERIFY(QMetaObject::invokeMethod(&bar, "DisableModule"));
    QVERIFY(!pFirst->isEnabled() && !pSecond->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(&bar, "EnableModule"));
    QVERIFY(pFirst->isEnabled() && pSecond->isEnabled());
    QVERIFY(QMetaObject::invokeMethod(&bar, "setButtonSpacing", Q_ARG(int, 10)));
    QCOMPARE(pFirst->x(), 250);
    QVERIFY(QMetaObject::invokeMethod(&bar, "setText", Q_ARG(QString, QStringLiteral("Live"))));
    QCOMPARE(bar.findChild<QLabel*>()->text(), QStringLiteral("Live"));
    QVERIFY(QMetaObject::invokeMethod(&bar, "setBackgroundColor", Q_ARG(QColor, QColor(0, 50, 0))));
    QCOMPARE(bar.palette().color(QPalette::Window), QColor(0, 50, 0));
}

void tst_QBtnMgr::shouldTakeItsSettingsFromADesignerForm()
{
    QWidget form;
    Ui::BarForm ui;
    ui.setupUi(&form);
    QCOMPARE(ui.bar->buttonSpacing(), 9);
    QVERIFY(ui.bar->isLeftAligned());
    QCOMPARE(ui.bar->backgroundColor(), QColor(10, 20, 30));
    QCOMPARE(ui.bar->text(), QStringLiteral("Camera 4"));

    auto* pButton = new SolidButton(Qt::red, QSize(40, 24));
    ui.bar->AddBtn(pButton);
    // Passing the value the form has set changes no setting but runs a layout that includes the
    // new button, which lands at the form's spacing of 9.
    ui.bar->SetLayout(ui.bar->isLeftAligned());
    QCOMPARE(pButton->pos(), QPoint(9, 0));
    const QImage image = KwcTest::grabImage(ui.bar);
    QCOMPARE(image.size(), QSize(300, 24));
    // The button covers x 9 to 48, so x = 20 hits it and x = 200 lies on the bar's own background.
    QCOMPARE(image.pixelColor(20, 10), QColor(Qt::red));
    QCOMPARE(image.pixelColor(200, 10), QColor(10, 20, 30));
}

KWC_TEST_MAIN(tst_QBtnMgr)
#include "tst_qbtnmgr.moc"
