/*
 * Checks that a device laid over another one shows no more than a given number of its bytes, for
 * reading only. The tests wrap a sparse temporary file or a small buffer, open the wrapper and
 * compare its size, reads and position with what the bound allows. In the buffers each digit
 * equals its own offset, so a read from the wrong position shows as a wrong digit.
 */
#include <common/BoundedDevice_p.h>

#include "KwcTest.h"

#include <QBuffer>
#include <QTemporaryFile>
#include <QtTest>

using namespace KWC;

class tst_BoundedDevice : public QObject
{
    Q_OBJECT

private slots:
    void shouldEndAtTheBoundOfALongerSource();
    void shouldEndWithAShorterSource();
    void shouldSeekOnlyWithinTheBound();
    void shouldOpenOnlyForReadingAnOpenSource();
};

void tst_BoundedDevice::shouldEndAtTheBoundOfALongerSource()
{
    // 64 GiB of zeros that take no disk: reading it through would take
    // minutes.
    QTemporaryFile file;
    QVERIFY(file.open());
    QVERIFY(file.write("head") == 4);
    QVERIFY(file.resize(qint64(64) << 30));
    QVERIFY(file.seek(0));

    BoundedDevice device(&file, 1000);
    QVERIFY(device.open(QIODevice::ReadOnly));
    QCOMPARE(device.size(), qint64(1000));
    const QByteArray all = device.readAll();
    QCOMPARE(all.size(), 1000);
    QVERIFY(all.startsWith("head"));
    QVERIFY(device.atEnd());
    QCOMPARE(device.read(1), QByteArray());
    // The source's own position tells how far it was read, so read-ahead past the bound would show
    // here.
    QVERIFY(file.pos() <= 1000);
}

void tst_BoundedDevice::shouldEndWithAShorterSource()
{
    QByteArray bytes("0123456789");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    BoundedDevice device(&buffer, 1000);
    QVERIFY(device.open(QIODevice::ReadOnly));
    // The smaller of bound and source length counts: of 1000 and 10, it is 10.
    QCOMPARE(device.size(), qint64(10));
    QCOMPARE(device.readAll(), bytes);
}

void tst_BoundedDevice::shouldSeekOnlyWithinTheBound()
{
    QByteArray bytes("0123456789");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    BoundedDevice device(&buffer, 6);
    QVERIFY(device.open(QIODevice::ReadOnly));

    QVERIFY(device.seek(4));
    // From position 4 only offsets 4 and 5 lie below the bound of 6, so asking for 10 bytes gives
    // 2.
    QCOMPARE(device.read(10), QByteArray("45"));
    // The source moved on its own: reads follow the device's position.
    QVERIFY(buffer.seek(9));
    QVERIFY(device.seek(1));
    QCOMPARE(device.peek(2), QByteArray("12"));
    QCOMPARE(device.read(2), QByteArray("12"));
    // The refused seek must leave the position where the last read put it: 1 + 2 = 3.
    QVERIFY(!device.seek(7));
    QCOMPARE(device.pos(), qint64(3));
}

void tst_BoundedDevice::shouldOpenOnlyForReadingAnOpenSource()
{
    QByteArray bytes("0123456789");
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadWrite));
    BoundedDevice writable(&buffer, 4);
    QVERIFY(!writable.open(QIODevice::ReadWrite));

    QBuffer closed(&bytes);
    BoundedDevice unread(&closed, 4);
    QVERIFY(!unread.open(QIODevice::ReadOnly));
}

KWC_TEST_MAIN(tst_BoundedDevice)
#include "tst_boundeddevice.moc"
