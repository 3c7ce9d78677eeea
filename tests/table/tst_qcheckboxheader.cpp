#include <KwcTest.h>
#include <Pixels.h>
#include <SkinImages.h>

#include <table/QCheckBoxHeader.h>

#include <QDir>
#include <QImageWriter>
#include <QStandardItemModel>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

class tst_QCheckBoxHeader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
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

private:
    // Writes the two pictures the header reads; an empty size removes the file.
    void writePictures(const QSize& sizeCheck, const QSize& sizeUncheck);
    // Writes one picture file, its rows coloured from nBase on.
    void writePicture(const QString& strFile, const QSize& size, int nBase);

    KwcTest::SkinDir m_skinDir;
    QString m_strOldDir;
};

namespace {

const QString checkFile = QStringLiteral("Skin/theme1/common/check.ico");
const QString uncheckFile = QStringLiteral("Skin/theme1/common/uncheck.ico");

// Every row of a picture has its own colour, so a pixel tells which picture
// and which of its rows was drawn there.
const int checkRowBase = 100;
const int uncheckRowBase = 200;

enum Picture { NoPicture, Checked, Unchecked };

Picture pictureOfColor(const QColor& color)
{
    const int nIndex = KwcTest::indexOfColor(color);
    if (nIndex >= checkRowBase && nIndex < uncheckRowBase)
        return Checked;
    if (nIndex >= uncheckRowBase && nIndex < uncheckRowBase + 100)
        return Unchecked;
    return NoPicture;
}

int rowOfColor(const QColor& color)
{
    const int nIndex = KwcTest::indexOfColor(color);
    return nIndex - (nIndex >= uncheckRowBase ? uncheckRowBase : checkRowBase);
}

// What the header shows inside one section: which picture, where.
struct Drawn {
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
            if (drawn.picture != NoPicture && drawn.picture != picture)
                return Drawn{NoPicture, QRect(-1, -1, 0, 0)};   // both pictures: never right
            drawn.picture = picture;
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
        header.setModel(&model);
        for (int i = 0; i < model.columnCount(); ++i)
            header.resizeSection(i, 60);
        header.resize(240, nHeight);
        header.show();
    }

    QRect sectionRect(int nSection) const
    {
        return QRect(header.sectionViewportPosition(nSection), 0, header.sectionSize(nSection),
                     header.viewport()->height());
    }

    Picture pictureIn(int nSection) { return drawnIn(KwcTest::grabImage(&header), sectionRect(nSection)).picture; }

    void click(int nSection)
    {
        QTest::mouseClick(header.viewport(), Qt::LeftButton, Qt::NoModifier,
                          sectionRect(nSection).center() + QPoint(8, 0));
    }

    QStandardItemModel model;
    KWC::QCheckBoxHeader header;
};

using Signals = QList<QList<QVariant>>;

Signals takeAll(QSignalSpy& spy)
{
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
    QVERIFY2(QImageWriter::supportedImageFormats().contains("ico"), "Qt's ICO image plug-in is missing");
    m_strOldDir = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_skinDir.path()));
}

void tst_QCheckBoxHeader::init()
{
    writePictures(QSize(13, 13), QSize(13, 13));
}

void tst_QCheckBoxHeader::cleanupTestCase()
{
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
    QCOMPARE(spy.count(), 0);
    QCOMPARE(int(fixture.pictureIn(section)), picture);

    fixture.click(section);
    QCOMPARE(takeAll(spy), afterClick);
}

void tst_QCheckBoxHeader::shouldReplaceTheBoxesWithTheListedSections()
{
    HeaderFixture fixture;
    QSignalSpy spy(&fixture.header, SIGNAL(checkAllRows(int, bool)));
    fixture.header.setCheckState(0, true);

    fixture.header.setCheckBoxIndex({});
    QCOMPARE(fixture.pictureIn(0), Checked);

    fixture.header.setCheckBoxIndex({1, 3});
    const QList<Picture> listMoved{NoPicture, Unchecked, NoPicture, Unchecked};
    for (int nSection = 0; nSection < 4; ++nSection)
        QCOMPARE(fixture.pictureIn(nSection), listMoved.at(nSection));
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
    fixture.header.setCheckState(7, true);
    QCOMPARE(spy.count(), 0);
}

void tst_QCheckBoxHeader::shouldPlaceThePictureInTheSection_data()
{
    QTest::addColumn<int>("sectionHeight");
    QTest::addColumn<QSize>("pictureSize");   // both pictures
    QTest::addColumn<int>("top");             // expected top of the picture, may lie above the section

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
    QCOMPARE(fixture.header.viewport()->height(), sectionHeight);
    fixture.header.setCheckBoxIndex({0, 2});
    fixture.header.setCheckState(2, true);

    const QImage image = KwcTest::grabImage(&fixture.header);
    for (int nSection : {0, 2}) {
        const QRect rcSection = fixture.sectionRect(nSection);
        const Drawn drawn = drawnIn(image, rcSection);
        QCOMPARE(drawn.picture, nSection == 0 ? Unchecked : Checked);
        const QRect rcExpected(rcSection.left() + 2, top, pictureSize.width(), pictureSize.height());
        QCOMPARE(drawn.rect, rcExpected & rcSection);
        // The row at the section's top tells where the picture's top lies.
        QCOMPARE(rowOfColor(image.pixelColor(drawn.rect.topLeft())), drawn.rect.top() - top);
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

    QTest::newRow("large unchecked picture shrinks")
        << QSize(13, 13) << QSize(26, 20) << false << int(Unchecked) << QRect(2, 2, 13, 13);
    QTest::newRow("small unchecked picture grows")
        << QSize(16, 16) << QSize(8, 4) << false << int(Unchecked) << QRect(2, 1, 16, 16);
    QTest::newRow("no checked picture, unchecked box")
        << QSize() << QSize(13, 13) << false << int(NoPicture) << QRect();
    QTest::newRow("no checked picture, checked box")
        << QSize() << QSize(13, 13) << true << int(NoPicture) << QRect();
    QTest::newRow("no unchecked picture, unchecked box")
        << QSize(13, 13) << QSize() << false << int(NoPicture) << QRect();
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
    QTest::newRow("checked picture rewritten")
        << true << int(Rewritten) << true << int(Unchecked) << rcUsual;
    QTest::newRow("unchecked picture rewritten in the same second")
        << false << int(RewrittenSameTime) << false << int(Checked) << rcUsual;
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
    const Drawn drawnFirst = drawnIn(KwcTest::grabImage(&fixture.header), fixture.sectionRect(0));
    QCOMPARE(drawnFirst.picture, checked ? Checked : Unchecked);
    QCOMPARE(drawnFirst.rect, QRect(2, 2, 13, 13));

    const QString strFile = checkFileChanges ? checkFile : uncheckFile;
    const QString strPath = m_skinDir.filePath(strFile);
    const QDateTime dtWritten = QFileInfo(strPath).lastModified();
    // Rows of the other picture, so that a pixel tells the new file from the old.
    const int nOtherBase = checkFileChanges ? uncheckRowBase : checkRowBase;
    switch (change) {
    case Rewritten:
        writePicture(strFile, QSize(13, 13), nOtherBase);
        QVERIFY(setModified(strPath, dtWritten.addSecs(10)));
        break;
    case RewrittenSameTime:
        writePicture(strFile, QSize(13, 13), nOtherBase);
        QVERIFY(setModified(strPath, dtWritten));
        QCOMPARE(QFileInfo(strPath).lastModified(), dtWritten);
        break;
    case Resized:
        writePicture(strFile, QSize(9, 16), checkRowBase);
        QVERIFY(setModified(strPath, dtWritten.addSecs(10)));
        break;
    case Removed:
        QVERIFY(QFile::remove(strPath));
        break;
    case ReplacedByPipe:
#ifdef Q_OS_UNIX
        QVERIFY(QFile::remove(strPath));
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
    writePictures(QSize(13, 13), QSize(13, 13));
    const Drawn drawnAgain = drawnIn(KwcTest::grabImage(&fixture.header), fixture.sectionRect(0));
    QCOMPARE(drawnAgain.picture, drawnFirst.picture);
    QCOMPARE(drawnAgain.rect, drawnFirst.rect);
}

KWC_TEST_MAIN(tst_QCheckBoxHeader)
#include "tst_qcheckboxheader.moc"
