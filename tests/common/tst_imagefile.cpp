#include <common/ImageFile_p.h>

#include "KwcTest.h"
#include "SkinImages.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <sys/types.h>
#endif

using namespace KWC;

namespace {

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
    void shouldReadRegularImageFiles();
    void shouldTreatOtherPathsAsMissing();
    void shouldRefuseOversizedDeclarations_data();
    void shouldRefuseOversizedDeclarations();
    void shouldNotBlockOnNamedPipes();
    void shouldDecodeACachedFileOnceUntilItChanges();
};

void tst_ImageFile::shouldReadRegularImageFiles()
{
    KwcTest::SkinDir dir;
    const QString png = dir.save(QStringLiteral("a.png"), KwcTest::solidImage(QSize(7, 3), Qt::blue));
    const QString ico = dir.save(QStringLiteral("b.ico"), KwcTest::solidImage(QSize(16, 16), Qt::green));

    const QImage image = readImageFile(png);
    QCOMPARE(image.size(), QSize(7, 3));
    QCOMPARE(image.pixelColor(6, 2), QColor(Qt::blue));
    QCOMPARE(readPixmapFile(ico).size(), QSize(16, 16));
}

void tst_ImageFile::shouldTreatOtherPathsAsMissing()
{
    KwcTest::SkinDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.png")));
    const QString garbage = writeFile(dir, QStringLiteral("garbage.img"), QByteArray(64, 'x'));
    QVERIFY(!garbage.isEmpty());

    QVERIFY(readImageFile(QString()).isNull());
    QVERIFY(readImageFile(dir.filePath(QStringLiteral("none.png"))).isNull());
    QVERIFY(readImageFile(dir.filePath(QStringLiteral("folder.png"))).isNull());
    QVERIFY(readImageFile(garbage).isNull());
    QVERIFY(readPixmapFile(garbage).isNull());
}

void tst_ImageFile::shouldRefuseOversizedDeclarations_data()
{
    QTest::addColumn<QSize>("declared");

    QTest::newRow("30000 x 30000") << QSize(30000, 30000);
    QTest::newRow("one side past 32767") << QSize(32768, 1);
    QTest::newRow("8193 x 8192") << QSize(8193, 8192);
    QTest::newRow("9000 x 8000") << QSize(9000, 8000);
}

void tst_ImageFile::shouldRefuseOversizedDeclarations()
{
    QFETCH(QSize, declared);

    KwcTest::SkinDir dir;
    const QString path = writeFile(dir, QStringLiteral("bomb.png"), KwcTest::pngDeclaring(declared));
    QVERIFY(!path.isEmpty());
    QVERIFY(readImageFile(path).isNull());
    QVERIFY(!isAcceptableImageSize(declared));
    QVERIFY(isAcceptableImageSize(QSize(8192, 8192)));
    QVERIFY(isAcceptableImageSize(QSize(32767, 2048)));
}

void tst_ImageFile::shouldNotBlockOnNamedPipes()
{
#ifdef Q_OS_UNIX
    KwcTest::SkinDir dir;
    const QString fifo = dir.filePath(QStringLiteral("check.ico"));
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // With no writer, a blocking open would never return.
    QVERIFY(readImageFile(fifo).isNull());
    CachedImageFile cached;
    QVERIFY(cached.pixmap(fifo).isNull());
#else
    QSKIP("named pipes are a Unix matter");
#endif
}

void tst_ImageFile::shouldDecodeACachedFileOnceUntilItChanges()
{
    KwcTest::SkinDir dir;
    const QString path = dir.save(QStringLiteral("record.png"), KwcTest::solidImage(QSize(24, 24), Qt::red));
    CachedImageFile cached;
    const qint64 nFirst = cached.pixmap(path).cacheKey();
    QCOMPARE(cached.pixmap(path).cacheKey(), nFirst);

    // Same size, same second: only the change time tells.
    dir.save(QStringLiteral("record.png"), KwcTest::solidImage(QSize(24, 24), Qt::green));
    QCOMPARE(cached.pixmap(path).toImage().pixelColor(0, 0), QColor(Qt::green));

    QVERIFY(QFile::remove(path));
    QVERIFY(cached.pixmap(path).isNull());
}

KWC_TEST_MAIN(tst_ImageFile)
#include "tst_imagefile.moc"
