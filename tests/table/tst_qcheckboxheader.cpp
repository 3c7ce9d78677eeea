/*
 * Drives a real header widget with mouse clicks, setters, model changes and picture files, then
 * checks its signals and its painted pixels. The pictures are coloured by row, so drawnIn can tell
 * from a grabbed image which picture was drawn, where, and whether it was scaled or cut. The
 * header finds its pictures relative to the working directory, so the tests share that
 * process-wide state: initTestCase moves into the temporary skin folder, init rewrites both
 * pictures before each test, and tests that need no pictures move to an empty folder for their
 * duration. Later tests link a column's box to the rows of a model.
 */
#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <AccessibleEvents.h>

#include <table/QCheckBoxHeader.h>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPainter>
#include <QStyleOptionButton>
#include <QTemporaryDir>

#include <QDir>
#include <QImageWriter>
#include <QStandardItemModel>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

// QtTest calls the private slots by name and in the order they are declared. A slot ending in
// _data fills the table for the slot of the same name without the ending, which then runs once for
// each row.
class tst_QCheckBoxHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test function and again before each of its data rows, so a test may damage
    // or delete the picture files without affecting the next one.
    void init();
    void cleanupTestCase();

    void shouldStartWithAnUncheckedBoxOnSectionZero();
    void shouldFlipTheBoxOnEachClickAndReportIt();
    void shouldIgnoreClicksOnSectionsWithoutABox();
    void shouldSetTheStateSilently_data();
    void shouldSetTheStateSilently();
    void shouldReplaceTheBoxesWithTheListedSections();
    void shouldPlaceThePictureInTheSection_data();
    void shouldPlaceThePictureInTheSection();
    void shouldDrawBothPicturesAtTheCheckedPictureSize_data();
    void shouldDrawBothPicturesAtTheCheckedPictureSize();
    void shouldShowThePictureFilesAsTheyAreAtEachPaint_data();
    void shouldShowThePictureFilesAsTheyAreAtEachPaint();
    void shouldDrawTheStyleBoxWithoutPictures_data();
    void shouldDrawTheStyleBoxWithoutPictures();
    void shouldTakePicturesFromTheHostOrAFolder_data();
    void shouldTakePicturesFromTheHostOrAFolder();
    void shouldLayTheTitleBesideTheBox();
    void shouldReportEveryStateChange();
    void shouldFollowTheLinkedRows_data();
    void shouldFollowTheLinkedRows();
    void shouldSetEveryLinkedRowOnAClick();
    void shouldCountOnlyChangedRows();
    void shouldSurviveAReceiverDeletingTheHeader();
    void shouldTellAssistiveTechnologyTheBoxState();

private:
    // Writes the two pictures the header reads; an empty size removes the file.
    void writePictures(const QSize& sizeCheck, const QSize& sizeUncheck);
    // Writes one picture file, its rows coloured from nBase on.
    void writePicture(const QString& strFile, const QSize& size, int nBase);

    // Owns the folder that is the working directory during the run. It is removed when the test
    // object is destroyed, after cleanupTestCase has moved back to m_strOldDir.
    KwcTest::SkinDir m_skinDir;
    QString m_strOldDir;
};

namespace {

const QString checkFile = QStringLiteral("Skin/theme1/common/check.ico");
const QString uncheckFile = QStringLiteral("Skin/theme1/common/uncheck.ico");

// Every row of a picture has its own colour, so a pixel tells which picture
// and which of its rows was drawn there.
const int checkRowBase = 100;
// The two ranges must not meet: checked rows use 100 to 199 and unchecked rows 200 to 299. A
// picture with more than 100 rows would be taken for the other one, or for none.
const int uncheckRowBase = 200;

enum Picture { NoPicture, Checked, Unchecked };

Picture pictureOfColor(const QColor& color)
{
    // Background, text and blended edge pixels give -1 or an index outside both ranges and so
    // count as no picture. A smoothly scaled picture with mixed rows could also land on a row's
    // colour that is not its own.
    const int nIndex = KwcTest::indexOfColor(color);
    if (nIndex >= checkRowBase && nIndex < uncheckRowBase)
        return Checked;
    if (nIndex >= uncheckRowBase && nIndex < uncheckRowBase + 100)
        return Unchecked;
    return NoPicture;
}

int rowOfColor(const QColor& color)
{
    // Expects a colour that pictureOfColor recognises. Index 205 gives row 5 of the unchecked
    // picture and 105 gives row 5 of the checked one; a foreign colour would give a meaningless
    // negative number.
    const int nIndex = KwcTest::indexOfColor(color);
    return nIndex - (nIndex >= uncheckRowBase ? uncheckRowBase : checkRowBase);
}

// What the header shows inside one section: which picture, where.
struct Drawn {
    // These defaults are also the expected result for an empty section: tests compare rect with
    // QRect() when nothing should be drawn.
    Picture picture = NoPicture;
    QRect rect;
};

Drawn drawnIn(const QImage& image, const QRect& rcSection)
{
    Drawn drawn;
    for (int y = rcSection.top(); y <= rcSection.bottom(); ++y) {
        for (int x = rcSection.left(); x <= rcSection.right(); ++x) {
            const Picture picture = pictureOfColor(image.pixelColor(x, y));
            if (picture == NoPicture)
                continue;
            // The rectangle at (-1, -1) differs from the null QRect() of an empty section, so a
            // test that expects nothing and compares the rectangle still fails when both pictures
            // appear.
            if (drawn.picture != NoPicture && drawn.picture != picture)
                return Drawn{NoPicture, QRect(-1, -1, 0, 0)};   // both pictures: never right
            drawn.picture = picture;
            // Grows to the bounding box of the pixels found. Uniting with the initial null
            // rectangle yields just the first pixel, so no special first step is needed.
            drawn.rect |= QRect(x, y, 1, 1);
        }
    }
    return drawn;
}

// A standalone horizontal header over a four-column model, 60 pixels per
// section, shown at the given height.
struct HeaderFixture {
    explicit HeaderFixture(int nHeight = 20)
        : model(1, 4)
        , header(Qt::Horizontal, nullptr)
    {
        // The model has to be set first, because without it the header has no sections to resize.
        // Four sections of 60 fill the width of 240 exactly.
        header.setModel(&model);
        for (int i = 0; i < model.columnCount(); ++i)
            header.resizeSection(i, 60);
        header.resize(240, nHeight);
        header.show();
    }

    QRect sectionRect(int nSection) const
    {
        // Read from the header on each call, so the rectangle stays right after a test puts
        // another model with other section sizes into the fixture.
        return QRect(header.sectionViewportPosition(nSection), 0, header.sectionSize(nSection),
                     header.viewport()->height());
    }

    Picture pictureIn(int nSection) { return drawnIn(KwcTest::grabImage(&header), sectionRect(nSection)).picture; }

    void click(int nSection)
    {
        // In a 60-pixel section the centre is at x 29, so the click lands at 37. That is right of
        // the 13-pixel picture, which ends at 14, and away from the section borders where a header
        // starts a resize: a click on the section counts, not only one on the box.
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier,
                          sectionRect(nSection).center() + QPoint(8, 0));
    }

    // Declared before the header, so it is destroyed after it and the header does not outlive the
    // model it shows.
    QStandardItemModel model;
    KWC::QCheckBoxHeader header;
};

using Signals = QList<QList<QVariant>>;

Signals takeAll(QSignalSpy& spy)
{
    // Copies the recorded signals before emptying the spy, so that each comparison covers only
    // what was emitted since the previous call.
    Signals listSignals = spy;
    spy.clear();
    return listSignals;
}

QList<QVariant> args(int nSection, bool bChecked)
{
    return {nSection, bChecked};
}

} // namespace

void tst_QCheckBoxHeader::initTestCase()
{
    QVERIFY(m_skinDir.isValid());
    // The pictures are saved as .ico files. Without the plug-in every save would fail, and this
    // check names the cause once.
    QVERIFY2(QImageWriter::supportedImageFormats().contains("ico"), "Qt's ICO image plug-in is missing");
    // Must be read before setCurrent, since cleanupTestCase returns to this folder.
    m_strOldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_skinDir.path()));
}

void tst_QCheckBoxHeader::init()
{
    writePictures(QSize(13, 13), QSize(13, 13));
}

void tst_QCheckBoxHeader::cleanupTestCase()
{
    // Leaves the temporary folder before m_skinDir removes it; Windows refuses to delete a
    // directory that is some process's current one.
    QDir::setCurrent(m_strOldDir);
}

void tst_QCheckBoxHeader::writePictures(const QSize& sizeCheck, const QSize& sizeUncheck)
{
    const struct {
        QString strFile;
        QSize size;
        int nBase;
    } pictures[] = {{checkFile, sizeCheck, checkRowBase}, {uncheckFile, sizeUncheck, uncheckRowBase}};
    for (const auto& picture : pictures) {
        // Removing first also clears away a named pipe left by a test; saving straight into a pipe
        // would block until someone reads it. A folder of that name is not removed by
        // QFile::remove, so the test that makes one must delete it itself.
        QFile::remove(m_skinDir.filePath(picture.strFile));
        if (!picture.size.isEmpty())
            writePicture(picture.strFile, picture.size, picture.nBase);
    }
}

void tst_QCheckBoxHeader::writePicture(const QString& strFile, const QSize& size, int nBase)
{
    const QImage image = KwcTest::pixelImage(size, [nBase](int, int y) {
        return KwcTest::indexColor(nBase + y);
    });
    // A failed check here marks the test as failed but returns only from this helper; the calling
    // test runs on.
    QVERIFY(!m_skinDir.save(strFile, image).isEmpty());
    // The header reads the file relative to the working directory.
    QCOMPARE(QImage(QStringLiteral("./") + strFile).size(), size);
}

void tst_QCheckBoxHeader::shouldStartWithAnUncheckedBoxOnSectionZero()
{
    HeaderFixture fixture;
    QVERIFY(fixture.header.sectionsClickable());
    QCOMPARE(fixture.header.orientation(), Qt::Horizontal);

    const QImage image = KwcTest::grabImage(&fixture.header);
    const Drawn drawn = drawnIn(image, fixture.sectionRect(0));
    QCOMPARE(drawn.picture, Unchecked);
    // The expected place follows from the section height: left is 2 and top is (20 - 13) / 2 - 1 =
    // 3 - 1 = 2.
    QCOMPARE(drawn.rect, QRect(2, 2, 13, 13));
    for (int nSection = 1; nSection < 4; ++nSection)
        QCOMPARE(drawnIn(image, fixture.sectionRect(nSection)).picture, NoPicture);
}

void tst_QCheckBoxHeader::shouldFlipTheBoxOnEachClickAndReportIt()
{
    HeaderFixture fixture;
    QSignalSpy spy(&fixture.header, SIGNAL(checkAllRows(int, bool)));

    fixture.click(0);
    QCOMPARE(takeAll(spy), Signals{args(0, true)});
    QCOMPARE(fixture.pictureIn(0), Checked);

    fixture.click(0);
    QCOMPARE(takeAll(spy), Signals{args(0, false)});
    QCOMPARE(fixture.pictureIn(0), Unchecked);

    // The third click shows that the state goes on alternating and does not stop after one round.
    fixture.click(0);
    QCOMPARE(takeAll(spy), Signals{args(0, true)});
    QCOMPARE(fixture.pictureIn(0), Checked);
}

void tst_QCheckBoxHeader::shouldIgnoreClicksOnSectionsWithoutABox()
{
    HeaderFixture fixture;
    QSignalSpy spyClicked(&fixture.header, SIGNAL(sectionClicked(int)));
    QSignalSpy spy(&fixture.header, SIGNAL(checkAllRows(int, bool)));

    for (int nSection = 1; nSection < 4; ++nSection) {
        fixture.click(nSection);
        QCOMPARE(fixture.pictureIn(nSection), NoPicture);
    }
    QCOMPARE(spyClicked.count(), 3);   // the clicks did reach the header
    QCOMPARE(spy.count(), 0);
    QCOMPARE(fixture.pictureIn(0), Unchecked);
}

void tst_QCheckBoxHeader::shouldSetTheStateSilently_data()
{
    QTest::addColumn<int>("section");            // setCheckState(section, checked)
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("picture");            // what the section shows afterwards
    QTest::addColumn<Signals>("afterClick");     // what a click on the section then emits

    QTest::newRow("check the box") << 0 << true << int(Checked) << Signals{args(0, false)};
    QTest::newRow("uncheck a never-set box") << 0 << false << int(Unchecked) << Signals{args(0, true)};
    // The setter must not leave a hidden state behind for a section without a box: neither a
    // picture nor a signal on the later click may show up.
    QTest::newRow("section without a box") << 2 << true << int(NoPicture) << Signals{};
}

void tst_QCheckBoxHeader::shouldSetTheStateSilently()
{
    QFETCH(int, section);
    QFETCH(bool, checked);
    QFETCH(int, picture);
    QFETCH(Signals, afterClick);

    HeaderFixture fixture;
    QCOMPARE(fixture.pictureIn(section), section == 0 ? Unchecked : NoPicture);
    QSignalSpy spy(&fixture.header, SIGNAL(checkAllRows(int, bool)));

    fixture.header.setCheckState(section, checked);
    // checkAllRows stands for a user's click, so setting the state from code must not emit it.
    QCOMPARE(spy.count(), 0);
    QCOMPARE(int(fixture.pictureIn(section)), picture);

    // The click reveals the state that was stored: a box set to checked reports false, an
    // unchecked one reports true.
    fixture.click(section);
    QCOMPARE(takeAll(spy), afterClick);
}

void tst_QCheckBoxHeader::shouldReplaceTheBoxesWithTheListedSections()
{
    HeaderFixture fixture;
    QSignalSpy spy(&fixture.header, SIGNAL(checkAllRows(int, bool)));
    fixture.header.setCheckState(0, true);

    fixture.header.setCheckBoxIndex({});
    // An empty list is expected to change nothing: the box of section 0 stays, and so does its
    // checked state.
    QCOMPARE(fixture.pictureIn(0), Checked);

    fixture.header.setCheckBoxIndex({1, 3});
    const QList<Picture> listMoved{NoPicture, Unchecked, NoPicture, Unchecked};
    for (int nSection = 0; nSection < 4; ++nSection)
        QCOMPARE(fixture.pictureIn(nSection), listMoved.at(nSection));
    // Section 0 has lost its box, so of these two clicks only the one on section 3 may appear in
    // the spy.
    fixture.click(0);
    fixture.click(3);
    QCOMPARE(takeAll(spy), Signals{args(3, true)});
    QCOMPARE(fixture.pictureIn(3), Checked);

    // A new list starts every box afresh, even those that stay.
    fixture.header.setCheckBoxIndex({3, 1});
    QCOMPARE(fixture.pictureIn(3), Unchecked);

    // A section listed twice carries one box: one flip, one signal per click.
    fixture.header.setCheckBoxIndex({2, 2});
    fixture.click(2);
    QCOMPARE(takeAll(spy), Signals{args(2, true)});
    fixture.click(2);
    QCOMPARE(takeAll(spy), Signals{args(2, false)});

    // A section the header does not have is harmless and shows nowhere.
    fixture.header.setCheckBoxIndex({7});
    for (int nSection = 0; nSection < 4; ++nSection) {
        QCOMPARE(fixture.pictureIn(nSection), NoPicture);
        fixture.click(nSection);
    }
    // The state is set for a section that is listed but does not exist in the model; like the
    // clicks above, it must stay without a signal.
    fixture.header.setCheckState(7, true);
    QCOMPARE(spy.count(), 0);
}

void tst_QCheckBoxHeader::shouldPlaceThePictureInTheSection_data()
{
    QTest::addColumn<int>("sectionHeight");
    QTest::addColumn<QSize>("pictureSize");   // both pictures
    QTest::addColumn<int>("top");             // expected top of the picture, may lie above the section

    // The top is (height - picture height) / 2 - 1 in integer arithmetic: (20 - 13) / 2 - 1 = 2,
    // (21 - 13) / 2 - 1 = 3 and (30 - 16) / 2 - 1 = 6.
    QTest::newRow("20 high, 13 picture") << 20 << QSize(13, 13) << 2;
    QTest::newRow("21 high, 13 picture") << 21 << QSize(13, 13) << 3;
    QTest::newRow("13 high, 13 picture") << 13 << QSize(13, 13) << -1;
    // (10 - 13) / 2 truncates to -1, so the top is -2 rather than -3.
    QTest::newRow("10 high, 13 picture") << 10 << QSize(13, 13) << -2;
    QTest::newRow("30 high, 9 x 16 picture") << 30 << QSize(9, 16) << 6;
}

void tst_QCheckBoxHeader::shouldPlaceThePictureInTheSection()
{
    QFETCH(int, sectionHeight);
    QFETCH(QSize, pictureSize);
    QFETCH(int, top);

    writePictures(pictureSize, pictureSize);
    HeaderFixture fixture(sectionHeight);
    // The expected tops rest on the section height, so make sure that the header really took the
    // height asked for.
    QCOMPARE(fixture.header.viewport()->height(), sectionHeight);
    fixture.header.setCheckBoxIndex({0, 2});
    fixture.header.setCheckState(2, true);

    const QImage image = KwcTest::grabImage(&fixture.header);
    for (int nSection : {0, 2}) {
        const QRect rcSection = fixture.sectionRect(nSection);
        const Drawn drawn = drawnIn(image, rcSection);
        QCOMPARE(drawn.picture, nSection == 0 ? Unchecked : Checked);
        const QRect rcExpected(rcSection.left() + 2, top, pictureSize.width(), pictureSize.height());
        // Only the part inside the section can be seen. For height 10 the picture spans y -2 to 10
        // and is cut to 0 to 9, which leaves ten of its thirteen rows.
        QCOMPARE(drawn.rect, rcExpected & rcSection);
        // The row at the section's top tells where the picture's top lies.
        QCOMPARE(rowOfColor(image.pixelColor(drawn.rect.topLeft())), drawn.rect.top() - top);
        // With the first and the last visible row both in place, the picture is neither scaled nor
        // shifted: at height 10 and top -2, y 0 must show row 2 and y 9 must show row 11.
        QCOMPARE(rowOfColor(image.pixelColor(drawn.rect.bottomRight())), drawn.rect.bottom() - top);
    }
}

void tst_QCheckBoxHeader::shouldDrawBothPicturesAtTheCheckedPictureSize_data()
{
    QTest::addColumn<QSize>("checkSize");     // empty: no such file
    QTest::addColumn<QSize>("uncheckSize");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<int>("picture");         // what section 0 shows
    QTest::addColumn<QRect>("rect");

    // The checked picture's size rules in both states. In the first row the 26 x 20 unchecked
    // picture is squeezed into 13 x 13; in the second the 8 x 4 one is stretched to 16 x 16, with
    // its top at (20 - 16) / 2 - 1 = 1.
    QTest::newRow("large unchecked picture shrinks")
        << QSize(13, 13) << QSize(26, 20) << false << int(Unchecked) << QRect(2, 2, 13, 13);
    QTest::newRow("small unchecked picture grows")
        << QSize(16, 16) << QSize(8, 4) << false << int(Unchecked) << QRect(2, 1, 16, 16);
    // An empty QSize makes writePictures leave the file out. Without the checked picture there is
    // no size to draw at, so the unchecked one is expected to stay hidden as well.
    QTest::newRow("no checked picture, unchecked box")
        << QSize() << QSize(13, 13) << false << int(NoPicture) << QRect();
    QTest::newRow("no checked picture, checked box")
        << QSize() << QSize(13, 13) << true << int(NoPicture) << QRect();
    QTest::newRow("no unchecked picture, unchecked box")
        << QSize(13, 13) << QSize() << false << int(NoPicture) << QRect();
    // The checked box needs only its own picture, so the absent unchecked file must not matter
    // here.
    QTest::newRow("no unchecked picture, checked box")
        << QSize(13, 13) << QSize() << true << int(Checked) << QRect(2, 2, 13, 13);
}

void tst_QCheckBoxHeader::shouldDrawBothPicturesAtTheCheckedPictureSize()
{
    QFETCH(QSize, checkSize);
    QFETCH(QSize, uncheckSize);
    QFETCH(bool, checked);
    QFETCH(int, picture);
    QFETCH(QRect, rect);

    writePictures(checkSize, uncheckSize);
    HeaderFixture fixture;
    fixture.header.setCheckState(0, checked);
    const Drawn drawn = drawnIn(KwcTest::grabImage(&fixture.header), fixture.sectionRect(0));
    QCOMPARE(int(drawn.picture), picture);
    QCOMPARE(drawn.rect, rect);

    // Missing pictures change the look only: the box still flips and reports.
    QSignalSpy spy(&fixture.header, SIGNAL(checkAllRows(int, bool)));
    fixture.click(0);
    QCOMPARE(takeAll(spy), Signals{args(0, !checked)});
}

namespace {

// What happens to a picture file between two paints.
enum FileChange {
    Rewritten,           // other rows, a later modification time
    RewrittenSameTime,   // other rows, same size, modification time put back
    Resized,             // a 9 x 16 picture, later modification time
    Removed,
    ReplacedByPipe,      // a named pipe that no one writes to
    ReplacedByFolder,
};

bool setModified(const QString& strFile, const QDateTime& dtModified)
{
    QFile file(strFile);
    // ReadWrite opens the file without emptying it, and setFileTime needs an open file. Opening
    // with WriteOnly alone would truncate the picture.
    return file.open(QIODevice::ReadWrite)
        && file.setFileTime(dtModified, QFileDevice::FileModificationTime);
}

} // namespace

void tst_QCheckBoxHeader::shouldShowThePictureFilesAsTheyAreAtEachPaint_data()
{
    QTest::addColumn<bool>("checkFileChanges");   // else the unchecked picture's file
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("checked");            // the box's state
    QTest::addColumn<int>("picture");             // whose rows section 0 shows next
    QTest::addColumn<QRect>("rect");

    const QRect rcUsual(2, 2, 13, 13);
    // The file is rewritten with the other picture's rows, so a new read shows up as the other
    // picture. A header that kept the old image would still show Checked.
    QTest::newRow("checked picture rewritten")
        << true << int(Rewritten) << true << int(Unchecked) << rcUsual;
    // The time stamp is put back after the rewrite, so a header that compared modification times
    // alone would go on showing the old rows.
    QTest::newRow("unchecked picture rewritten in the same second")
        << false << int(RewrittenSameTime) << false << int(Checked) << rcUsual;
    // A change of the checked picture must reach the unchecked box too: the unchecked picture is
    // now drawn at 9 x 16, with its top at (20 - 16) / 2 - 1 = 1.
    QTest::newRow("checked picture resized, unchecked box")
        << true << int(Resized) << false << int(Unchecked) << QRect(2, 1, 9, 16);
    QTest::newRow("checked picture removed")
        << true << int(Removed) << true << int(NoPicture) << QRect();
    QTest::newRow("checked picture removed, unchecked box")
        << true << int(Removed) << false << int(NoPicture) << QRect();
    QTest::newRow("unchecked picture removed")
        << false << int(Removed) << false << int(NoPicture) << QRect();
    // Opening a pipe would wait for a writer for ever, in the middle of a paint.
    QTest::newRow("checked picture a named pipe")
        << true << int(ReplacedByPipe) << true << int(NoPicture) << QRect();
    QTest::newRow("unchecked picture a named pipe")
        << false << int(ReplacedByPipe) << false << int(NoPicture) << QRect();
    // A checked box is drawn from its own file, so the pipe in place of the other one must neither
    // block the paint nor hide the picture.
    QTest::newRow("unchecked picture a named pipe, checked box")
        << false << int(ReplacedByPipe) << true << int(Checked) << rcUsual;
    QTest::newRow("checked picture a folder")
        << true << int(ReplacedByFolder) << true << int(NoPicture) << QRect();
}

void tst_QCheckBoxHeader::shouldShowThePictureFilesAsTheyAreAtEachPaint()
{
    QFETCH(bool, checkFileChanges);
    QFETCH(int, change);
    QFETCH(bool, checked);
    QFETCH(int, picture);
    QFETCH(QRect, rect);

    HeaderFixture fixture;
    fixture.header.setCheckState(0, checked);
    // This first paint matters: it gives the header the chance to keep the pictures, and only then
    // can the second paint reveal outdated ones.
    const Drawn drawnFirst = drawnIn(KwcTest::grabImage(&fixture.header), fixture.sectionRect(0));
    QCOMPARE(drawnFirst.picture, checked ? Checked : Unchecked);
    QCOMPARE(drawnFirst.rect, QRect(2, 2, 13, 13));

    const QString strFile = checkFileChanges ? checkFile : uncheckFile;
    const QString strPath = m_skinDir.filePath(strFile);
    // Taken before the file changes, as the base for both the later and the restored time stamp.
    const QDateTime dtWritten = QFileInfo(strPath).lastModified();
    // Rows of the other picture, so that a pixel tells the new file from the old.
    const int nOtherBase = checkFileChanges ? uncheckRowBase : checkRowBase;
    switch (change) {
    case Rewritten:
        writePicture(strFile, QSize(13, 13), nOtherBase);
        // Ten seconds are more than the time resolution of common file systems, so the new stamp
        // surely differs from the old one.
        QVERIFY(setModified(strPath, dtWritten.addSecs(10)));
        break;
    case RewrittenSameTime:
        writePicture(strFile, QSize(13, 13), nOtherBase);
        QVERIFY(setModified(strPath, dtWritten));
        // Checks that the file system kept the exact time. Otherwise the row would only repeat the
        // ordinary rewritten case.
        QCOMPARE(QFileInfo(strPath).lastModified(), dtWritten);
        break;
    case Resized:
        // Keeps the checked rows, because the table uses this change only for the checked
        // picture's file, and there the box is unchecked.
        writePicture(strFile, QSize(9, 16), checkRowBase);
        QVERIFY(setModified(strPath, dtWritten.addSecs(10)));
        break;
    case Removed:
        QVERIFY(QFile::remove(strPath));
        break;
    case ReplacedByPipe:
#ifdef Q_OS_UNIX
        QVERIFY(QFile::remove(strPath));
        // Opening a pipe for reading waits for a writer, and none exists. A paint that opened it
        // would hang the test instead of failing a comparison.
        QCOMPARE(::mkfifo(QFile::encodeName(strPath).constData(), 0600), 0);
#else
        QSKIP("Named pipes in the file system are a Unix thing");
#endif
        break;
    case ReplacedByFolder:
        QVERIFY(QFile::remove(strPath));
        QVERIFY(QDir().mkdir(strPath));
        break;
    }
    const Drawn drawn = drawnIn(KwcTest::grabImage(&fixture.header), fixture.sectionRect(0));
    QCOMPARE(int(drawn.picture), picture);
    QCOMPARE(drawn.rect, rect);

    // Put back, the first pictures show again at the next paint.
    if (change == ReplacedByFolder)
        QVERIFY(QDir().rmdir(strPath));
    // Removes the old entry before writing, which also replaces the pipe with a normal file; a
    // folder had to go through rmdir first.
    writePictures(QSize(13, 13), QSize(13, 13));
    const Drawn drawnAgain = drawnIn(KwcTest::grabImage(&fixture.header), fixture.sectionRect(0));
    QCOMPARE(drawnAgain.picture, drawnFirst.picture);
    QCOMPARE(drawnAgain.rect, drawnFirst.rect);
}

namespace {

// Runs a test from another working folder and comes back after it.
class WorkingFolder
{
public:
    // The old folder is stored by the initialiser before the body changes the current one. Declare
    // the object after the QTemporaryDir it enters: it is then destroyed first and leaves the
    // folder before that is deleted.
    explicit WorkingFolder(const QString& strPath) : m_strOld(QDir::currentPath()) { m_bOk = QDir::setCurrent(strPath); }
    ~WorkingFolder() { QDir::setCurrent(m_strOld); }
    // To be checked by the test: if the change failed, the header would still find the skin
    // pictures of the previous folder.
    bool isOk() const { return m_bOk; }

private:
    QString m_strOld;
    bool m_bOk = false;
};

// The style's own indicator for a state, drawn on a transparent image.
QImage styleIndicator(QWidget* widget, QStyle::State state)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    // initFrom copies the widget's present state. Focus and hover are taken out, so that a focus
    // frame or highlight does not make the reference differ from the box in the header.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    option.state |= state;
    const QSize size(widget->style()->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget),
                     widget->style()->pixelMetric(QStyle::PM_IndicatorHeight, &option, widget));
    option.rect = QRect(QPoint(0, 0), size);
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A transparent ground keeps alpha below 255 wherever the style paints nothing or only a soft
    // edge, and showsIndicator skips those pixels.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    widget->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, widget);
    return image;
}

// Whether every opaque pixel of the indicator shows at topLeft in image.
bool showsIndicator(const QImage& image, const QImage& indicator, const QPoint& topLeft)
{
    int nOpaque = 0;
    for (int y = 0; y < indicator.height(); ++y) {
        for (int x = 0; x < indicator.width(); ++x) {
            const QColor color = indicator.pixelColor(x, y);
            // Translucent pixels mix with the header's background, whose colour the reference
            // image does not know, so they cannot be compared.
            if (color.alpha() != 255)
                continue;
            ++nOpaque;
            if (image.pixelColor(topLeft + QPoint(x, y)).rgb() != color.rgb())
                return false;
        }
    }
    // An indicator without any opaque pixel would match everywhere; it counts as not shown, so the
    // check cannot pass on nothing.
    return nOpaque > 0;
}

// Builds three columns of which only column 1 has check boxes, one row per state; an empty list
// gives a model without rows. The parent owns the model, so with the test object as parent it
// lives until the end of the run.
QStandardItemModel* checkModel(const QList<Qt::CheckState>& states, QObject* parent)
{
    auto* pModel = new QStandardItemModel(0, 3, parent);
    for (Qt::CheckState state : states) {
        QList<QStandardItem*> row{new QStandardItem(QStringLiteral("name")), new QStandardItem, new QStandardItem};
        row.at(1)->setCheckable(true);
        row.at(1)->setCheckState(state);
        pModel->appendRow(row);
    }
    return pModel;
}

QList<Qt::CheckState> rowStates(const QStandardItemModel& model, int column)
{
    QList<Qt::CheckState> states;
    // Expects an item in every cell of the column; rows from checkModel have one in all three.
    for (int r = 0; r < model.rowCount(); ++r)
        states << model.item(r, column)->checkState();
    return states;
}

// Darker than the header's background: ink of the title.
int leftmostInk(const QImage& image, const QRect& rect)
{
    // Goes column by column, so the first dark pixel found is the leftmost one, whatever its
    // height.
    for (int x = rect.left(); x <= rect.right(); ++x) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            if (qGray(image.pixel(x, y)) < 100)
                return x;
        }
    }
    // No ink gives -1, which fails the callers' comparisons instead of passing for a position.
    return -1;
}

} // namespace

void tst_QCheckBoxHeader::shouldDrawTheStyleBoxWithoutPictures_data()
{
    QTest::addColumn<int>("state");          // Qt::CheckState of section 0's box
    QTest::addColumn<int>("styleState");     // what the style's indicator is drawn with

    // Each check state has its own style flag; the partial state is drawn with State_NoChange.
    QTest::newRow("unchecked") << int(Qt::Unchecked) << int(QStyle::State_Off);
    QTest::newRow("checked") << int(Qt::Checked) << int(QStyle::State_On);
    QTest::newRow("partial") << int(Qt::PartiallyChecked) << int(QStyle::State_NoChange);
}

void tst_QCheckBoxHeader::shouldDrawTheStyleBoxWithoutPictures()
{
    QFETCH(int, state);
    QFETCH(int, styleState);

    QTemporaryDir emptyDir;
    // In the empty folder the relative picture paths lead nowhere, which is what makes the header
    // fall back to the style's box.
    WorkingFolder folder(emptyDir.path());
    QVERIFY(folder.isOk());
    HeaderFixture fixture;
    fixture.header.setCheckState(0, Qt::CheckState(state));
    QCOMPARE(int(fixture.header.checkState(0)), state);

    const QImage indicator = styleIndicator(&fixture.header, QStyle::State(styleState));
    const QRect rcSection = fixture.sectionRect(0);
    // The style's box follows the same placing rule as the pictures: 2 from the left, centred in
    // the section and then one pixel up.
    const QPoint ptBox(rcSection.left() + 2, rcSection.top() + (rcSection.height() - indicator.height()) / 2 - 1);
    const QImage image = KwcTest::grabImage(&fixture.header);
    QVERIFY(showsIndicator(image, indicator, ptBox));
    // The other states' indicators do not match: the state is what shows.
    for (int other : {int(QStyle::State_Off), int(QStyle::State_On), int(QStyle::State_NoChange)}) {
        if (other == styleState)
            continue;
        const QImage otherIndicator = styleIndicator(&fixture.header, QStyle::State(other));
        // Some styles may draw two states alike. Such a pair cannot be told apart by pixels and is
        // left out.
        if (otherIndicator != indicator)
            QVERIFY(!showsIndicator(image, otherIndicator, ptBox));
    }
}

void tst_QCheckBoxHeader::shouldTakePicturesFromTheHostOrAFolder_data()
{
    QTest::addColumn<QString>("source");   // "pixmaps", "folder" or "folder then none"

    QTest::newRow("pixmaps") << QStringLiteral("pixmaps");
    QTest::newRow("skin folder") << QStringLiteral("folder");
}

void tst_QCheckBoxHeader::shouldTakePicturesFromTheHostOrAFolder()
{
    QFETCH(QString, source);

    QTemporaryDir emptyDir;
    WorkingFolder folder(emptyDir.path());
    QVERIFY(folder.isOk());
    HeaderFixture fixture;
    // Rows of the two row-coloured pictures, now from elsewhere.
    const QImage imgCheck = KwcTest::pixelImage(QSize(11, 11), [](int, int y) { return KwcTest::indexColor(checkRowBase + y); });
    const QImage imgUncheck = KwcTest::pixelImage(QSize(11, 11), [](int, int y) { return KwcTest::indexColor(uncheckRowBase + y); });
    if (source == QLatin1String("pixmaps")) {
        // The pixmaps reach the header without any file, and the working folder is empty, so
        // whatever is drawn can only come from this call.
        fixture.header.setCheckPixmaps(QPixmap::fromImage(imgCheck), QPixmap::fromImage(imgUncheck));
    } else {
        QVERIFY(!m_skinDir.save(QStringLiteral("other/check.ico"), imgCheck).isEmpty());
        QVERIFY(!m_skinDir.save(QStringLiteral("other/uncheck.ico"), imgUncheck).isEmpty());
        // An absolute path outside the working folder: the pictures are found directly in it,
        // without the Skin/theme1/common part of the default place.
        fixture.header.setSkinPath(m_skinDir.filePath(QStringLiteral("other")));
        QCOMPARE(fixture.header.skinPath(), m_skinDir.filePath(QStringLiteral("other")));
        // Reads the path once more through the property system, so that the Qt property is tested
        // along with the plain getter.
        QCOMPARE(fixture.header.property("skinPath").toString(), m_skinDir.filePath(QStringLiteral("other")));
    }
    Drawn drawn = drawnIn(KwcTest::grabImage(&fixture.header), fixture.sectionRect(0));
    QCOMPARE(drawn.picture, Unchecked);
    // For the 11-pixel pictures the top is (20 - 11) / 2 - 1 = 4 - 1 = 3.
    QCOMPARE(drawn.rect, QRect(2, 3, 11, 11));
    fixture.click(0);
    QCOMPARE(fixture.pictureIn(0), Checked);

    // Back to the fixed folder, which this working folder lacks: the style's box.
    if (source == QLatin1String("pixmaps"))
        fixture.header.setCheckPixmaps(QPixmap(), QPixmap());
    else
        QVERIFY(fixture.header.setProperty("skinPath", QString()));
    QCOMPARE(fixture.pictureIn(0), NoPicture);
    // The click above left the box checked. Taking the pictures away must keep that state, so the
    // indicator for State_On is expected.
    const QImage indicator = styleIndicator(&fixture.header, QStyle::State_On);
    QVERIFY(showsIndicator(KwcTest::grabImage(&fixture.header), indicator,
                           QPoint(2, (20 - indicator.height()) / 2 - 1)));
}

void tst_QCheckBoxHeader::shouldLayTheTitleBesideTheBox()
{
    QTemporaryDir emptyDir;
    WorkingFolder folder(emptyDir.path());
    QVERIFY(folder.isOk());
    for (const bool bPictures : {false, true}) {
        HeaderFixture fixture(24);
        // The pictures are white so that leftmostInk cannot mistake them for the title's dark
        // pixels.
        if (bPictures)
            fixture.header.setCheckPixmaps(QPixmap::fromImage(KwcTest::solidImage(QSize(18, 18), Qt::white)),
                                           QPixmap::fromImage(KwcTest::solidImage(QSize(18, 18), Qt::white)));
        // Sections 0 and 1 get a box; section 2 stays without one and serves as the measure for an
        // ordinary title.
        fixture.header.setCheckBoxIndex({0, 1});
        for (int nSection : {0, 1, 2}) {
            fixture.model.setHeaderData(nSection, Qt::Horizontal, QStringLiteral("WW"));
            fixture.model.setHeaderData(nSection, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter),
                                        Qt::TextAlignmentRole);
        }
        QStyleOptionButton option;
        option.initFrom(&fixture.header);
        // The space to keep free depends on what is drawn: the width of the picture when there is
        // one, otherwise that of the style's indicator.
        const int nBoxWidth = bPictures ? 18 : fixture.header.style()->pixelMetric(QStyle::PM_IndicatorWidth, &option);
        const int nSpacing = fixture.header.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option);
        const QImage image = KwcTest::grabImage(&fixture.header);
        const int nPlainInk = leftmostInk(image, fixture.sectionRect(2)) - fixture.sectionRect(2).left();
        // Proves that a title leaves ink that the search can find. Without it, -1 would give a
        // negative distance here and the later checks would have no sound basis.
        QVERIFY(nPlainInk > 0);
        for (int nSection : {0, 1}) {
            const QRect rcSection = fixture.sectionRect(nSection);
            // Clear of the box: right of its edge and the style's spacing.
            const QRect rcAfterBox = rcSection.adjusted(2 + nBoxWidth, 0, 0, 0);
            const int nInk = leftmostInk(image, rcAfterBox);
            // With an 18-pixel picture the search starts 20 pixels into the section, and the first
            // ink must lie at least the style's spacing further right. A title that ran under the
            // box would have ink right at the start.
            QVERIFY2(nInk >= rcSection.left() + 2 + nBoxWidth + nSpacing,
                     qPrintable(QStringLiteral("title ink at %1 in section %2").arg(nInk).arg(nSection)));
        }
        // The section asks for room for the box beside its title.
        QVERIFY(fixture.header.sectionSizeHint(0) >= fixture.header.sectionSizeHint(2) + 2 + nBoxWidth + nSpacing);
    }
}

void tst_QCheckBoxHeader::shouldReportEveryStateChange()
{
    HeaderFixture fixture;
    QSignalSpy spyState(&fixture.header, SIGNAL(checkStateChanged(int, Qt::CheckState)));
    QSignalSpy spyRows(&fixture.header, SIGNAL(checkAllRows(int, bool)));
    // Returns the recorded changes as pairs of section and state and empties the spy, so each
    // comparison below covers only the step just before it.
    auto states = [&spyState] {
        QList<QPair<int, int>> list;
        for (const QList<QVariant>& args : qAsConst(spyState))
            list << qMakePair(args.at(0).toInt(), args.at(1).value<int>());
        spyState.clear();
        return list;
    };
    using States = QList<QPair<int, int>>;

    // A never-set box is unchecked already.
    fixture.header.setCheckState(0, Qt::Unchecked);
    QCOMPARE(states(), States());
    fixture.header.setCheckState(0, Qt::PartiallyChecked);
    QCOMPARE(states(), States({{0, int(Qt::PartiallyChecked)}}));
    QCOMPARE(fixture.header.checkState(0), Qt::PartiallyChecked);
    fixture.header.setCheckState(0, Qt::PartiallyChecked);
    // Setting the same state again is no change and must stay silent.
    QCOMPARE(states(), States());
    // None of the setter calls so far may have emitted checkAllRows, although checkStateChanged
    // was emitted for a real change.
    QCOMPARE(spyRows.count(), 0);
    // A click on a partial box checks it.
    fixture.click(0);
    QCOMPARE(states(), States({{0, int(Qt::Checked)}}));
    QCOMPARE(takeAll(spyRows), Signals{args(0, true)});
    // Goes through the bool form of the setter, which must report its change just like the form
    // with a Qt::CheckState.
    fixture.header.setCheckState(0, false);
    QCOMPARE(states(), States({{0, int(Qt::Unchecked)}}));
    // No box, no state.
    fixture.header.setCheckState(2, Qt::Checked);
    QCOMPARE(fixture.header.checkState(2), Qt::Unchecked);
    QVERIFY(!fixture.header.hasCheckBox(2));
    QCOMPARE(states(), States());
}

void tst_QCheckBoxHeader::shouldFollowTheLinkedRows_data()
{
    QTest::addColumn<QList<Qt::CheckState>>("rows");   // check states of column 1
    QTest::addColumn<int>("state");                    // the box's state

    using L = QList<Qt::CheckState>;
    // Without rows the box is unchecked: an empty column must not count as one in which all rows
    // are checked.
    QTest::newRow("no rows") << L() << int(Qt::Unchecked);
    QTest::newRow("none checked") << L({Qt::Unchecked, Qt::Unchecked}) << int(Qt::Unchecked);
    QTest::newRow("all checked") << L({Qt::Checked, Qt::Checked, Qt::Checked}) << int(Qt::Checked);
    QTest::newRow("some checked") << L({Qt::Checked, Qt::Unchecked}) << int(Qt::PartiallyChecked);
    // One partial row is enough to make the box partial, even when no row is checked.
    QTest::newRow("one row partial") << L({Qt::Unchecked, Qt::PartiallyChecked}) << int(Qt::PartiallyChecked);
}

void tst_QCheckBoxHeader::shouldFollowTheLinkedRows()
{
    QFETCH(QList<Qt::CheckState>, rows);
    QFETCH(int, state);

    QStandardItemModel* pModel = checkModel(rows, this);
    KWC::QCheckBoxHeader header(Qt::Horizontal);
    header.setModel(pModel);
    // Linking the column also gives the section its box and takes the state over from the rows
    // already present, so no change of the model is needed first.
    header.setCheckColumn(1);
    QVERIFY(header.hasCheckBox(1));
    QCOMPARE(int(header.checkState(1)), state);

    // Changes of the rows, one at a time, as a user clicks their boxes.
    QSignalSpy spy(&header, SIGNAL(checkStateChanged(int, Qt::CheckState)));
    pModel->appendRow({new QStandardItem, new QStandardItem, new QStandardItem});   // no box: not counted
    // The appended item has no check state. If it counted as unchecked, a fully checked column
    // would turn partial here.
    QCOMPARE(int(header.checkState(1)), state);
    for (int r = 0; r < rows.size(); ++r)
        pModel->item(r, 1)->setCheckState(Qt::Checked);
    // Every row with a box is now checked. In the empty case the only row is the one without a
    // box, so the state stays unchecked.
    QCOMPARE(header.checkState(1), rows.isEmpty() ? Qt::Unchecked : Qt::Checked);
    auto* pNew = new QStandardItem;
    pNew->setCheckable(true);
    pModel->insertRow(0, {new QStandardItem, pNew, new QStandardItem});
    // The new row is unchecked. Beside checked rows it makes the box partial; as the only row with
    // a box it leaves it unchecked.
    QCOMPARE(header.checkState(1), rows.isEmpty() ? Qt::Unchecked : Qt::PartiallyChecked);
    pModel->removeRow(0);
    // Removing the row has to take its state out of the result again, which brings back the state
    // before the insertion.
    QCOMPARE(header.checkState(1), rows.isEmpty() ? Qt::Unchecked : Qt::Checked);
    // Another column's boxes change nothing.
    pModel->item(0, 2)->setCheckable(true);
    QCOMPARE(header.checkState(1), rows.isEmpty() ? Qt::Unchecked : Qt::Checked);
    // Clearing resets the whole model without reporting single rows as removed, so the header has
    // to start its result afresh.
    pModel->clear();
    QCOMPARE(header.checkState(1), Qt::Unchecked);
    // Whatever was reported during these changes must concern the linked section and no other.
    for (const QList<QVariant>& args : qAsConst(spy))
        QCOMPARE(args.at(0).toInt(), 1);
    // A new model is followed too.
    QStandardItemModel* pOther = checkModel({Qt::Checked}, this);
    header.setModel(pOther);
    QCOMPARE(header.checkState(1), Qt::Checked);
}

void tst_QCheckBoxHeader::shouldSetEveryLinkedRowOnAClick()
{
    QStandardItemModel* pModel = checkModel({Qt::Checked, Qt::Unchecked, Qt::PartiallyChecked}, this);
    HeaderFixture fixture;
    fixture.header.setModel(pModel);
    fixture.header.setCheckColumn(1);
    // One row of each state gives a partial box, so the next click has to check all of them rather
    // than flip each row.
    QCOMPARE(fixture.header.checkState(1), Qt::PartiallyChecked);
    QSignalSpy spyState(&fixture.header, SIGNAL(checkStateChanged(int, Qt::CheckState)));
    QSignalSpy spyRows(&fixture.header, SIGNAL(checkAllRows(int, bool)));

    fixture.click(1);
    QCOMPARE(rowStates(*pModel, 1), QList<Qt::CheckState>({Qt::Checked, Qt::Checked, Qt::Checked}));
    QCOMPARE(fixture.header.checkState(1), Qt::Checked);
    QCOMPARE(takeAll(spyRows), Signals{args(1, true)});
    // One change of the box, not one per row.
    QCOMPARE(spyState.count(), 1);

    fixture.click(1);
    QCOMPARE(rowStates(*pModel, 1), QList<Qt::CheckState>({Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
    QCOMPARE(fixture.header.checkState(1), Qt::Unchecked);
    QCOMPARE(takeAll(spyRows), Signals{args(1, false)});

    // The setter on a linked box sets the rows as well.
    fixture.header.setCheckState(1, true);
    QCOMPARE(rowStates(*pModel, 1), QList<Qt::CheckState>({Qt::Checked, Qt::Checked, Qt::Checked}));
    // As with an unlinked box, the setter changes the state without emitting checkAllRows, though
    // it changes the rows of the model.
    QCOMPARE(spyRows.count(), 0);
    // The box of section 0 is the host's alone and stays as it was.
    QCOMPARE(fixture.header.checkState(0), Qt::Unchecked);
}

namespace {

// Counts the reads of one role, to tell a recount from a change of one row.
class CountingModel : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Counts reads made through the model, as a view makes them. Calls on an item itself, such
        // as setCheckState in the test, do not pass through here.
        if (role == Qt::CheckStateRole)
            ++nReads;
        return QStandardItemModel::data(index, role);
    }
    // Mutable because data() is const; the test sets it back to zero before each measured change.
    mutable int nReads = 0;
};

} // namespace

void tst_QCheckBoxHeader::shouldCountOnlyChangedRows()
{
    // Declared before the header, which is therefore destroyed first and never holds a model that
    // is gone.
    CountingModel model(0, 2);
    for (int r = 0; r < 1000; ++r) {
        auto* pItem = new QStandardItem;
        pItem->setCheckable(true);
        model.appendRow({new QStandardItem, pItem});
    }
    KWC::QCheckBoxHeader header(Qt::Horizontal);
    header.setModel(&model);
    header.setCheckColumn(1);
    // Linking the column may read every row once; only the reads after this point are measured.
    model.nReads = 0;
    model.item(500, 1)->setCheckState(Qt::Checked);
    QCOMPARE(header.checkState(1), Qt::PartiallyChecked);
    // A full recount would read at least 1000 rows. The limit of 10 allows a few reads for the
    // changed row without fixing an exact number.
    QVERIFY2(model.nReads < 10, qPrintable(QString::number(model.nReads)));
    model.nReads = 0;
    model.item(500, 1)->setCheckState(Qt::Unchecked);
    // The harder direction: to know that no checked row is left without reading the others, the
    // header has to remember how many there were.
    QCOMPARE(header.checkState(1), Qt::Unchecked);
    QVERIFY2(model.nReads < 10, qPrintable(QString::number(model.nReads)));
}

void tst_QCheckBoxHeader::shouldSurviveAReceiverDeletingTheHeader()
{
    QStandardItemModel* pModel = checkModel({Qt::Checked, Qt::Unchecked}, this);
    QWidget host;
    // Created on the heap with a parent, so it can be deleted in the middle of a call; a deleted
    // child leaves its parent's list, and host does not delete it again.
    auto* pHeader = new KWC::QCheckBoxHeader(Qt::Horizontal, &host);
    pHeader->setModel(pModel);
    pHeader->setCheckColumn(1);
    pHeader->resize(300, 20);
    host.show();
    // The first row's change deletes the header while it sets the rows.
    // (A click cannot be the test: QHeaderView itself reads its members
    // after sectionClicked.)
    connect(pModel, &QAbstractItemModel::dataChanged, pHeader, [pHeader] { delete pHeader; });
    QPointer<KWC::QCheckBoxHeader> guard(pHeader);
    // Row 0 is checked, so this call changes it first and the header is gone before the call
    // returns. The setter must not touch its own members after that.
    pHeader->setCheckState(1, Qt::Unchecked);
    QVERIFY(!guard);
    // A further change of the model checks that no connection to the deleted header is left
    // behind.
    pModel->item(1, 1)->setCheckState(Qt::Checked);
}

void tst_QCheckBoxHeader::shouldTellAssistiveTechnologyTheBoxState()
{
    if (!KwcTest::AccessibleEvents::isAvailable())
        QSKIP("Accessibility events need Qt's private GUI headers at build time");
    KwcTest::AccessibleEvents events;
    QStandardItemModel* pModel = checkModel({Qt::Checked, Qt::Unchecked}, this);
    pModel->setHeaderData(1, Qt::Horizontal, QStringLiteral("Export"));
    HeaderFixture fixture;
    fixture.header.setModel(pModel);
    fixture.header.setCheckColumn(1);

    QAccessibleInterface* pFace = QAccessible::queryAccessibleInterface(&fixture.header);
    QVERIFY(pFace);
    QCOMPARE(pFace->childCount(), 3);
    // Section 2 has no box and shows the contrast. Section 0 would not do, since it carries a box
    // from the start.
    QAccessibleInterface* pPlain = pFace->child(2);
    QAccessibleInterface* pBox = pFace->child(1);
    QVERIFY(pBox && pPlain);
    QCOMPARE(pFace->indexOfChild(pBox), 1);
    QCOMPARE(pBox->parent(), pFace);
    QCOMPARE(pBox->role(), QAccessible::ColumnHeader);
    QCOMPARE(pBox->text(QAccessible::Name), QStringLiteral("Export"));
    QVERIFY(pBox->state().checkable);
    // One checked and one unchecked row make the box partial, which is reported as mixed and not
    // as checked.
    QVERIFY(pBox->state().checkStateMixed);
    QVERIFY(!pBox->state().checked);
    QVERIFY(!pPlain->state().checkable);
    QCOMPARE(pBox->rect().size(), fixture.sectionRect(1).size());
    // The way back from the rectangle's centre must lead to the same interface object, not to a
    // second one for the same section.
    QCOMPARE(pFace->childAt(pBox->rect().center().x(), pBox->rect().center().y()), pBox);

    QAccessibleActionInterface* pAction = pBox->actionInterface();
    QVERIFY(pAction);
    QCOMPARE(pAction->actionNames(), QStringList(QAccessibleActionInterface::toggleAction()));
    // A section without a box still has an action interface, but it must offer no action.
    QVERIFY(pPlain->actionInterface()->actionNames().isEmpty());

    // The toggle does what a click does, and the change is announced.
    QSignalSpy spyRows(&fixture.header, SIGNAL(checkAllRows(int, bool)));
    // Earlier steps may have announced changes already, so only the difference counts.
    const int nBefore = events.events(QAccessible::StateChanged).size();
    pAction->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(takeAll(spyRows), Signals{args(1, true)});
    QCOMPARE(rowStates(*pModel, 1), QList<Qt::CheckState>({Qt::Checked, Qt::Checked}));
    QVERIFY(pBox->state().checked);
    QVERIFY(!pBox->state().checkStateMixed);
    // Exactly one announcement for the box, even though the toggle may change several rows.
    QCOMPARE(events.events(QAccessible::StateChanged).size(), nBefore + 1);
    // The section is not a QObject of its own, so the event may name either no object or the
    // header.
    QVERIFY(events.events(QAccessible::StateChanged).last().object == nullptr
            || events.events(QAccessible::StateChanged).last().object == &fixture.header);
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included here, after the class.
KWC_TEST_MAIN(tst_QCheckBoxHeader)
#include "tst_qcheckboxheader.moc"
