/*
 * Checks how the bytes of an icon or cursor file are judged before decoding: as no icon, as
 * acceptable or as refused. The data function builds whole files in memory, some of them patched
 * in their directory fields, and the test runs once for each row. The expected results depend on
 * what the entries' own PNG or BMP headers declare and on whether the directory points at bytes
 * the file really holds.
 */
#include <common/IconFile_p.h>

#include "KwcTest.h"
#include "SkinImages.h"

#include <QtEndian>
#include <QtTest>

using namespace KWC;

// QFETCH and addColumn keep values in a QVariant, which needs the enum declared as a metatype.
Q_DECLARE_METATYPE(KWC::IconCheck)

class tst_IconFile : public QObject
{
    Q_OBJECT

private slots:
    void shouldJudgeEntriesByTheirOwnHeaders_data();
    void shouldJudgeEntriesByTheirOwnHeaders();
};

void tst_IconFile::shouldJudgeEntriesByTheirOwnHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<IconCheck>("check");

    const QByteArray smallPng = KwcTest::encodedImage(KwcTest::solidImage(QSize(16, 16), Qt::green), "PNG");
    const QByteArray saved = KwcTest::encodedImage(KwcTest::solidImage(QSize(16, 16), Qt::green), "ICO");
    const auto icon = [](const QVector<QByteArray>& images) { return KwcTest::iconFile(images); };

    QTest::newRow("a PNG") << smallPng << IconCheck::NotAnIcon;
    QTest::newRow("an empty file") << QByteArray() << IconCheck::NotAnIcon;
    // The explicit length of 6 keeps the NUL bytes, which would otherwise end the string at once.
    // The little-endian fields read 0, 3 and 1: reserved, type and count.
    QTest::newRow("a resource directory of type 3") << QByteArray("\0\0\3\0\1\0", 6) << IconCheck::NotAnIcon;

    QTest::newRow("an icon Qt wrote") << saved << IconCheck::Acceptable;
    QTest::newRow("small PNG and BMP entries")
        << icon({smallPng, KwcTest::iconBmp(QSize(48, 48))}) << IconCheck::Acceptable;
    QTest::newRow("a PNG entry at the pixel bound")
        << icon({KwcTest::pngDeclaring(QSize(4096, 4096))}) << IconCheck::Acceptable;
    QTest::newRow("a cursor") << KwcTest::iconFile({smallPng}, 2) << IconCheck::Acceptable;

    QTest::newRow("a PNG entry of 16000 x 16000")
        << icon({KwcTest::pngDeclaring(QSize(16000, 16000))}) << IconCheck::Refused;
    // Read as the unsigned 32-bit width of a PNG header, -1 is 4294967295.
    QTest::newRow("a PNG entry wider than an int")
        << icon({KwcTest::pngDeclaring(QSize(-1, 1))}) << IconCheck::Refused;
    // The 12288000 pixels are fewer than the 16777216 of 4096 x 4096, but at 8 bytes each they
    // take 98304000 bytes against 67108864 at 4 bytes.
    QTest::newRow("a 16-bit PNG entry of 4096 x 3000")
        << icon({KwcTest::pngDeclaring(QSize(4096, 3000), 16)}) << IconCheck::Refused;
    QTest::newRow("a too large second entry")
        << icon({smallPng, KwcTest::pngDeclaring(QSize(16000, 16000))}) << IconCheck::Refused;
    QTest::newRow("a BMP entry of 5000 x 5000") << icon({KwcTest::iconBmp(QSize(5000, 5000))}) << IconCheck::Refused;
    // One row more than the PNG entry that passes at 4096 x 4096.
    QTest::newRow("a BMP entry of 4096 x 4097") << icon({KwcTest::iconBmp(QSize(4096, 4097))}) << IconCheck::Refused;
    QTest::newRow("a BMP entry of no width") << icon({KwcTest::iconBmp(QSize(0, 16))}) << IconCheck::Refused;
    QTest::newRow("an entry neither PNG nor BMP") << icon({QByteArray(64, 'x')}) << IconCheck::Refused;
    // Signature, chunk length, chunk type and width fill 8 + 4 + 4 + 4 = 20 bytes, so the cut
    // falls just before the height.
    QTest::newRow("a truncated PNG header") << icon({smallPng.left(20)}) << IconCheck::Refused;

    QTest::newRow("a truncated header") << QByteArray("\0\0\1\0\1", 5) << IconCheck::Refused;
    QTest::newRow("no entries") << QByteArray("\0\0\1\0\0\0", 6) << IconCheck::Refused;
    // The header takes 6 bytes and an entry 16, so this stops in the middle of the first entry,
    // just before its length field.
    QTest::newRow("a truncated directory") << saved.left(6 + 8) << IconCheck::Refused;
    QByteArray pastTheEnd = icon({smallPng});
    // In the first entry the data length is at byte 8 and the data offset at byte 12, both after
    // the 6-byte header. One byte more than the PNG holds makes the entry end one past the file.
    qToLittleEndian<quint32>(quint32(smallPng.size() + 1), pastTheEnd.data() + 6 + 8);
    QTest::newRow("an entry past the end of the file") << pastTheEnd << IconCheck::Refused;
    QByteArray wrapping = icon({smallPng});
    // Offset and length add up to 0x1fffffffe, which does not fit in 32 bits.
    qToLittleEndian<quint32>(0xffffffffu, wrapping.data() + 6 + 8);
    qToLittleEndian<quint32>(0xffffffffu, wrapping.data() + 6 + 12);
    QTest::newRow("an entry at the end of 32 bits") << wrapping << IconCheck::Refused;
    QByteArray intoTheDirectory = icon({smallPng});
    // Offset 2 points into the 6-byte header, so the entry would overlap the directory.
    qToLittleEndian<quint32>(2, intoTheDirectory.data() + 6 + 12);
    QTest::newRow("an entry inside the directory") << intoTheDirectory << IconCheck::Refused;
}

void tst_IconFile::shouldJudgeEntriesByTheirOwnHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(IconCheck, check);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    // Starting in the middle shows that the check does not rely on the caller's position. It has
    // to leave the device at 0 whatever the result, ready for a decoder.
    QVERIFY(buffer.seek(bytes.size() / 2));
    QCOMPARE(checkIconFile(&buffer), check);
    QCOMPARE(buffer.pos(), qint64(0));
}

KWC_TEST_MAIN(tst_IconFile)
#include "tst_iconfile.moc"
