/*
 * Checks reading image files into images and pixmaps, where a file that is missing, too long, too
 * large once decoded or not an image gives a null result. The tests write files into a temporary
 * skin directory, read them back directly or through a cache, and compare size, colour or
 * nullness. Further tests cover the budget that is charged by slot, Qt's process-wide allocation
 * limit, named pipes and the cache's notice of changed files.
 */
#include <common/ImageFile_p.h>

#include "KwcTest.h"
#include "SkinImages.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QtTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

using namespace KWC;

namespace {

// Gives the path of the written file, or an empty string when opening fails or fewer bytes are
// written, so callers test isEmpty() first. The local QFile closes on return, which flushes the
// bytes before a caller reads the path.
QString writeFile(const KwcTest::SkinDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

} // namespace

class tst_ImageFile : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadEachFormatUnlessTheFileIsTooLong_data();
    void shouldReadEachFormatUnlessTheFileIsTooLong();
    void shouldTreatOtherPathsAsMissing();
    void shouldRefusePathsHoldingANul();
    void shouldBoundPixelsAtTheirDecodedSize_data();
    void shouldBoundPixelsAtTheirDecodedSize();
    void shouldReadImagesUpToThePixelBound_data();
    void shouldReadImagesUpToThePixelBound();
    void shouldRefuseOversizedDeclarations_data();
    void shouldRefuseOversizedDeclarations();
    void shouldCheckWhatAnIconReallyDecodes_data();
    void shouldCheckWhatAnIconReallyDecodes();
    void shouldChargeEachSlotOfABudget();
    void shouldLeaveQtsAllocationLimitAsTheHostSetIt();
    void shouldNotBlockOnNamedPipes();
    void shouldDecodeACachedFileOnceUntilItChanges();
};

void tst_ImageFile::shouldReadEachFormatUnlessTheFileIsTooLong_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QSize>("size");

    // JPEG is lossy and XBM has no colours, so the rows compare only the size.
    const QImage image = KwcTest::solidImage(QSize(12, 9), Qt::blue);
    QTest::newRow("PNG") << "a.png" << KwcTest::encodedImage(image, "PNG") << QSize(12, 9);
    QTest::newRow("ICO") << "a.ico" << KwcTest::encodedImage(KwcTest::solidImage(QSize(16, 16), Qt::green), "ICO") << QSize(16, 16);
    QTest::newRow("JPEG") << "a.jpg" << KwcTest::encodedImage(image, "JPEG") << QSize(12, 9);
    QTest::newRow("XPM") << "a.xpm" << KwcTest::encodedImage(image, "XPM") << QSize(12, 9);
    QTest::newRow("PPM") << "a.ppm" << KwcTest::encodedImage(image, "PPM") << QSize(12, 9);
    QTest::newRow("XBM") << "a.xbm" << KwcTest::encodedImage(image, "XBM") << QSize(12, 9);
    // Qt reads GIF but does not write it, so these bytes come from a helper of the tests.
    QTest::newRow("GIF") << "a.gif" << KwcTest::gifImage(QSize(12, 9), Qt::blue) << QSize(12, 9);
}

void tst_ImageFile::shouldReadEachFormatUnlessTheFileIsTooLong()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QSize, size);

    KwcTest::SkinDir dir;
    const QString path = writeFile(dir, name, bytes);
    QVERIFY(!path.isEmpty());
    // Reading the file at its normal length first shows that the nulls below come from the length
    // alone.
    QCOMPARE(readImageFile(path).size(), size);

    // Zeros up to 64 GiB take no disk, and reading them would hang.
    for (const qint64 nLength : {kMaxImageFileBytes + 1, qint64(64) << 30}) {
        // Resizing keeps the valid image at the front and appends zeros. The first length is a
        // single byte past kMaxImageFileBytes.
        QVERIFY(QFile::resize(path, nLength));
        QVERIFY(readImageFile(path).isNull());
        // A new cache for each length has no earlier result to fall back on.
        CachedImageFile cached;
        QVERIFY(cached.pixmap(path).isNull());
    }
}

void tst_ImageFile::shouldTreatOtherPathsAsMissing()
{
    KwcTest::SkinDir dir;
    // A directory with an image's suffix: the name alone must not make it readable.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    const QString garbage = writeFile(dir, QStringLiteral("garbage.img"), QByteArray(64, 'x'));
    QVERIFY(!garbage.isEmpty());

    QVERIFY(readImageFile(QString()).isNull());
    QVERIFY(readImageFile(dir.filePath(QStringLiteral("none.png"))).isNull());
    QVERIFY(readImageFile(dir.filePath(QStringLiteral("folder.png"))).isNull());
    QVERIFY(readImageFile(garbage).isNull());
    QVERIFY(readPixmapFile(garbage).isNull());
}

void tst_ImageFile::shouldRefusePathsHoldingANul()
{
    KwcTest::SkinDir dir;
    const QString ok = dir.save(QStringLiteral("ok.png"), KwcTest::solidImage(QSize(5, 5), Qt::red));
    // The file before the NUL is readable, so a path cut short there would give an image below
    // instead of null.
    QVERIFY(!readImageFile(ok).isNull());

    // Encoded for the system, the path would end at the NUL: ok.png.
    const QString path = ok + QChar(0) + QStringLiteral("/missing.png");
    QVERIFY(readImageFile(path).isNull());
    QVERIFY(readPixmapFile(path).isNull());
    QVERIFY(!FileStamp::of(path).bExists);
    CachedImageFile cached;
    QVERIFY(cached.pixmap(path).isNull());
}

void tst_ImageFile::shouldBoundPixelsAtTheirDecodedSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("acceptable");

    // The bound is 4096 x 4096 pixels at 4 bytes each, or 67108864 bytes. One more column already
    // passes it.
    QTest::newRow("4096 x 4096") << QSize(4096, 4096) << QImage::Format_ARGB32 << true;
    QTest::newRow("4097 x 4096") << QSize(4097, 4096) << QImage::Format_ARGB32 << false;
    // 32767 x 512 is 16776704 pixels, just under the 16777216 allowed, so the longest side and the
    // pixel count are both near their limits.
    QTest::newRow("a strip as wide as painted") << QSize(32767, 512) << QImage::Format_ARGB32 << true;
    // Only 32768 pixels, refused for the length of its side alone.
    QTest::newRow("one column past painted") << QSize(32768, 1) << QImage::Format_ARGB32 << false;
    QTest::newRow("no pixels") << QSize(0, 16) << QImage::Format_ARGB32 << false;
    QTest::newRow("format not known yet") << QSize(4096, 4096) << QImage::Format_Invalid << true;
    QTest::newRow("1 bit a pixel") << QSize(4096, 4096) << QImage::Format_Mono << true;
    // At 8 bytes a pixel, 4096 x 2048 takes 67108864 bytes, exactly what 4096 x 4096 takes at 4.
    // The next row of pixels adds 32768 bytes and is refused.
    QTest::newRow("16 bits a channel at half") << QSize(4096, 2048) << QImage::Format_RGBA64 << true;
    QTest::newRow("16 bits a channel past half") << QSize(4096, 2049) << QImage::Format_RGBA64 << false;
    // Stored at 2 bytes a pixel this would be only 16785408 bytes, yet it is expected to be
    // refused at the same size as RGBA64.
    QTest::newRow("16-bit grey past half") << QSize(4096, 2049) << QImage::Format_Grayscale16 << false;
}

void tst_ImageFile::shouldBoundPixelsAtTheirDecodedSize()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    QFETCH(bool, acceptable);

    QCOMPARE(isAcceptableImageSize(size, format), acceptable);
    // Without a format the function must judge as it does for 4 bytes a pixel, so the ARGB32 rows
    // check the default argument too.
    if (format == QImage::Format_ARGB32)
        QCOMPARE(isAcceptableImageSize(size), acceptable);
}

void tst_ImageFile::shouldReadImagesUpToThePixelBound_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<bool>("reads");

    QTest::newRow("4096 x 4096") << QSize(4096, 4096) << QImage::Format_ARGB32 << true;
    QTest::newRow("4097 x 4096") << QSize(4097, 4096) << QImage::Format_ARGB32 << false;
    QTest::newRow("16 bits a channel at 4096 x 2048") << QSize(4096, 2048) << QImage::Format_RGBA64 << true;
    // 4096 x 3000 would pass at 4 bytes a pixel (49152000 bytes) but not at 8 (98304000 bytes).
    QTest::newRow("16 bits a channel at 4096 x 3000") << QSize(4096, 3000) << QImage::Format_RGBA64 << false;
}

void tst_ImageFile::shouldReadImagesUpToThePixelBound()
{
    QFETCH(QSize, size);
    QFETCH(QImage::Format, format);
    QFETCH(bool, reads);

    KwcTest::SkinDir dir;
    QImage image(size, format);
    image.fill(Qt::red);
    const QString path = dir.save(QStringLiteral("big.png"), image);
    QVERIFY(!path.isEmpty());
    // Gives back the source pixels, up to 98304000 bytes, before the read allocates its own.
    image = QImage();

    const QImage read = readImageFile(path);
    QCOMPARE(read.isNull(), !reads);
    if (reads) {
        QCOMPARE(read.size(), size);
        // The bottom right pixel shows that the decoding went through to the last row.
        QCOMPARE(read.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::red));
    }
}

void tst_ImageFile::shouldRefuseOversizedDeclarations_data()
{
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<int>("bitDepth"); // a channel, in the PNG header

    QTest::newRow("30000 x 30000") << QSize(30000, 30000) << 8;
    QTest::newRow("one side past 32767") << QSize(32768, 1) << 8;
    QTest::newRow("4097 x 4096") << QSize(4097, 4096) << 8;
    // The pixel count alone is within the bound. Only the declared depth of 16 bits a channel
    // takes it past.
    QTest::newRow("16 bits a channel at 4096 x 3000") << QSize(4096, 3000) << 16;
}

void tst_ImageFile::shouldRefuseOversizedDeclarations()
{
    QFETCH(QSize, declared);
    QFETCH(int, bitDepth);

    KwcTest::SkinDir dir;
    const QString path = writeFile(dir, QStringLiteral("bomb.png"), KwcTest::pngDeclaring(declared, bitDepth));
    QVERIFY(!path.isEmpty());
    QVERIFY(readImageFile(path).isNull());
}

// Pairs file names with icon bytes, because neither the suffix nor the first entry may decide
// alone whether an icon is read.
void tst_ImageFile::shouldCheckWhatAnIconReallyDecodes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("reads");

    const QByteArray smallPng = KwcTest::encodedImage(KwcTest::solidImage(QSize(16, 16), Qt::green), "PNG");
    const QByteArray bombPng = KwcTest::pngDeclaring(QSize(16000, 16000));
    const QByteArray saved = KwcTest::encodedImage(KwcTest::solidImage(QSize(16, 16), Qt::green), "ICO");

    QTest::newRow("an icon Qt wrote") << "a.ico" << saved << true;
    QTest::newRow("a small PNG entry") << "a.ico" << KwcTest::iconFile({smallPng}) << true;
    QTest::newRow("a small BMP entry") << "a.ico" << KwcTest::iconFile({KwcTest::iconBmp(QSize(16, 16))}) << true;
    QTest::newRow("a PNG entry of 16000 x 16000") << "a.ico" << KwcTest::iconFile({bombPng}) << false;
    QTest::newRow("a cursor of 16000 x 16000") << "a.cur" << KwcTest::iconFile({bombPng}, 2) << false;
    // Qt can recognise an icon by its content, so a .png suffix must not get the file past the
    // icon check.
    QTest::newRow("under another name") << "a.png" << KwcTest::iconFile({bombPng}) << false;
    // The first entry would be fine by itself. The second is enough to have the whole file
    // refused.
    QTest::newRow("a too large second entry") << "a.ico" << KwcTest::iconFile({smallPng, bombPng}) << false;
    QTest::newRow("a BMP entry of 5000 x 5000") << "a.ico" << KwcTest::iconFile({KwcTest::iconBmp(QSize(5000, 5000))}) << false;
    QTest::newRow("a truncated directory") << "a.ico" << saved.left(6 + 8) << false;
}

void tst_ImageFile::shouldCheckWhatAnIconReallyDecodes()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, reads);

    KwcTest::SkinDir dir;
    const QString path = writeFile(dir, name, bytes);
    QVERIFY(!path.isEmpty());
    const QImage image = readImageFile(path);
    QCOMPARE(image.isNull(), !reads);
    // The rows that read all hold a 16 x 16 image, so a single size serves them.
    if (reads)
        QCOMPARE(image.size(), QSize(16, 16));
}

// Follows one budget through reads into numbered slots. A slot is charged with the decoded size at
// 4 bytes a pixel, so the three images cost 400, 1600 and 3600 bytes. What a slot held before is
// given back when it is read again, whether or not the new read succeeds.
void tst_ImageFile::shouldChargeEachSlotOfABudget()
{
    KwcTest::SkinDir dir;
    const QString small = dir.save(QStringLiteral("small.png"), KwcTest::solidImage(QSize(10, 10), Qt::red));
    const QString large = dir.save(QStringLiteral("large.png"), KwcTest::solidImage(QSize(20, 20), Qt::red));
    const QString larger = dir.save(QStringLiteral("larger.png"), KwcTest::solidImage(QSize(30, 30), Qt::red));
    // Room for the largest image and one of 1600 bytes (5200), but not for the largest and two of
    // those (6800).
    ImageBudget budget(6000);

    QVERIFY(!readImageFile(small, &budget, 0).isNull());
    QVERIFY(!readPixmapFile(large, &budget, 1).isNull());
    QCOMPARE(budget.used(), qint64(400 + 1600));

    // A slot read again holds its new image only.
    QVERIFY(!readImageFile(large, &budget, 0).isNull());
    QCOMPARE(budget.used(), qint64(1600 + 1600));

    // 3600 more bytes would pass the 6000: missing, and nothing charged.
    QVERIFY(readImageFile(larger, &budget, 2).isNull());
    // 3200 + 3600 = 6800 is over the limit, and slot 2 was empty, so it had nothing to give back.
    QCOMPARE(budget.used(), qint64(3200));
    // Once slot 0 gives back its image, slot 0 itself may take it.
    QVERIFY(!readImageFile(larger, &budget, 0).isNull());
    // 3200 - 1600 + 3600 = 5200, which fits because the old image of slot 0 is taken off before
    // the new one is weighed.
    QCOMPARE(budget.used(), qint64(3600 + 1600));

    // A failed read leaves its slot empty.
    QVERIFY(readImageFile(dir.filePath(QStringLiteral("none.png")), &budget, 0).isNull());
    // The 3600 bytes of slot 0 are returned although no image takes their place.
    QCOMPARE(budget.used(), qint64(1600));
    CachedImageFile cached;
    // The cache charges its slot like a direct read: 1600 + 3600 = 5200.
    QVERIFY(!cached.pixmap(larger, &budget, 3).isNull());
    QCOMPARE(budget.used(), qint64(1600 + 3600));
    QVERIFY(QFile::remove(larger));
    // Once the file is gone the cache drops its pixmap and returns the charge, leaving the 1600
    // bytes of slot 1.
    QVERIFY(cached.pixmap(larger, &budget, 3).isNull());
    QCOMPARE(budget.used(), qint64(1600));
}

// Qt 6 keeps one allocation limit, in megabytes, for the whole process. Raising it around a read,
// even briefly, would be visible to other threads, so a second thread watches the limit while this
// one decodes.
void tst_ImageFile::shouldLeaveQtsAllocationLimitAsTheHostSetIt()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    KwcTest::SkinDir dir;
    const QString path = dir.save(QStringLiteral("wide.png"), KwcTest::solidImage(QSize(2048, 2048), Qt::red));
    const int nHostLimit = QImageReader::allocationLimit();

    // A host thread decoding meanwhile must see its own limit all along.
    std::atomic<bool> bStop{false};
    // The watcher only ever sets this flag, so a single deviation stays recorded until the check
    // after join().
    std::atomic<bool> bChanged{false};
    std::thread host([&] {
        while (!bStop.load()) {
            if (QImageReader::allocationLimit() != nHostLimit)
                bChanged = true;
        }
    });
    for (int i = 0; i < 4; ++i)
        QVERIFY(!readImageFile(path).isNull());
    bStop = true;
    // Joining before bChanged is read makes sure the watcher's last look at the limit is counted.
    host.join();
    QVERIFY(!bChanged.load());
    QCOMPARE(QImageReader::allocationLimit(), nHostLimit);

    // A host that lowers it is obeyed: the 16 MB image reads as missing.
    QImageReader::setAllocationLimit(8);
    // 2048 x 2048 pixels at 4 bytes are 16 MB, twice the limit just set.
    QVERIFY(readImageFile(path).isNull());
    QCOMPARE(QImageReader::allocationLimit(), 8);
    // The limit outlives this test, so it is put back for those that run later in the same
    // process.
    QImageReader::setAllocationLimit(nHostLimit);
#else
    QSKIP("Qt 5 has no allocation limit of its own");
#endif
}

void tst_ImageFile::shouldNotBlockOnNamedPipes()
{
#ifdef Q_OS_UNIX
    KwcTest::SkinDir dir;
    const QString fifo = dir.filePath(QStringLiteral("check.ico"));
    // mkfifo returns 0 on success. Mode 0600 lets the owner read and write, so missing permission
    // is not what makes the reads below fail.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // With no writer, a blocking open would never return.
    QVERIFY(readImageFile(fifo).isNull());
    CachedImageFile cached;
    QVERIFY(cached.pixmap(fifo).isNull());
#else
    QSKIP("named pipes are a Unix matter");
#endif
}

// Relies on QPixmap::cacheKey(), which stays the same for copies of one pixmap and differs for a
// newly decoded one.
void tst_ImageFile::shouldDecodeACachedFileOnceUntilItChanges()
{
    KwcTest::SkinDir dir;
    const QString path = dir.save(QStringLiteral("record.png"), KwcTest::solidImage(QSize(24, 24), Qt::red));
    CachedImageFile cached;
    const qint64 nFirst = cached.pixmap(path).cacheKey();
    // An equal key means the second call returned the pixmap already held and did not decode the
    // file again.
    QCOMPARE(cached.pixmap(path).cacheKey(), nFirst);

    // Same size, same second: only the change time tells.
    dir.save(QStringLiteral("record.png"), KwcTest::solidImage(QSize(24, 24), Qt::green));
    // The colour shows that the rewritten file was decoded. A stamp of size and whole seconds
    // could not tell the two files apart.
    QCOMPARE(cached.pixmap(path).toImage().pixelColor(0, 0), QColor(Qt::green));

    QVERIFY(QFile::remove(path));
    // The cached pixmap must not outlast its file.
    QVERIFY(cached.pixmap(path).isNull());
}

KWC_TEST_MAIN(tst_ImageFile)
#include "tst_imagefile.moc"
