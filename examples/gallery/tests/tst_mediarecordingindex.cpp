// Which file of a recordings folder holds a wall-clock time.

#include "RecordingIndex.h"

#include <KwcTest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Checks how RecordingIndex reads file names and answers lookups by time and by day. The name and
// time tests are driven by tables of rows, where an empty expected value means that nothing should
// be found. Lookup tests build their own index from sample(), which needs no files on disk because
// the names alone carry channel, start and end. The scan test is the one that creates real
// entries, in a temporary folder. No state is kept between tests, so they can run in any order.
class tst_MediaRecordingIndex : public QObject
{
    Q_OBJECT

private slots:
    void shouldReadRecordingNames_data();
    void shouldReadRecordingNames();
    void shouldFindTheFileThatHoldsATime_data();
    void shouldFindTheFileThatHoldsATime();
    void shouldListADayOfAFilePastMidnightOnBothDays();
    void shouldScanOnlyRecordingsOfAFolder();

private:
    static RecordingIndex sample();
};

namespace {

// Builds an entry from a name alone. A bad name ends the program through qFatal, because the
// QVERIFY macros return without a value and so cannot be used in a function that returns one. The
// path is set to the bare name, which lets tests compare a found path with a plain literal.
RecordingFile file(const QString& name)
{
    RecordingFile result;
    if (!RecordingIndex::parseName(name, &result))
        qFatal("bad sample name");
    result.path = name;
    return result;
}

// The text must include milliseconds. Without them it does not fit the format and the result is an
// invalid QDateTime.
QDateTime at(const char* text)
{
    return QDateTime::fromString(QString::fromLatin1(text), QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
}

} // namespace

// The 10:00:08 file is added before the 10:00:00 one, so a correct order in the results has to
// come from the index and not from the order of adding. cam1 has two back-to-back files, a long
// gap, then a file that runs past midnight. The cam2 file overlaps the first two in time, so a
// lookup that mixed up channels would show.
RecordingIndex tst_MediaRecordingIndex::sample()
{
    RecordingIndex index;
    index.add(file(QStringLiteral("cam1_20260310_100008_100016.avi")));
    index.add(file(QStringLiteral("cam1_20260310_100000_100008.avi")));
    index.add(file(QStringLiteral("cam1_20260310_235830_000100.avi")));
    index.add(file(QStringLiteral("cam2_20260310_100000_110000.avi")));
    return index;
}

void tst_MediaRecordingIndex::shouldReadRecordingNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QDateTime>("start");
    QTest::addColumn<QDateTime>("end");

    QTest::newRow("plain") << "cam1_20260310_080000_080130.webm" << true << "cam1"
                           << at("2026-03-10 08:00:00.000") << at("2026-03-10 08:01:30.000");
    QTest::newRow("underscore in channel") << "front_door_20260310_080000_080130.avi" << true << "front_door"
                                           << at("2026-03-10 08:00:00.000") << at("2026-03-10 08:01:30.000");
    // An end earlier in the day than the start belongs to the next day: 23:58:30 to 00:01:00 is
    // two and a half minutes.
    QTest::newRow("past midnight") << "cam1_20260310_235830_000100.avi" << true << "cam1"
                                   << at("2026-03-10 23:58:30.000") << at("2026-03-11 00:01:00.000");
    QTest::newRow("tag, no end") << "cam1_20260310_080000.tag" << false << "" << QDateTime() << QDateTime();
    QTest::newRow("no such day") << "cam1_20260231_080000_080130.avi" << false << "" << QDateTime() << QDateTime();
    QTest::newRow("no such time") << "cam1_20260310_250000_080130.avi" << false << "" << QDateTime() << QDateTime();
    // Equal times must be refused, not taken as a full day by the midnight rule.
    QTest::newRow("empty length") << "cam1_20260310_080000_080000.avi" << false << "" << QDateTime() << QDateTime();
    // Europe/Berlin skips 02:00-03:00 on 29 March 2026.
    QTest::newRow("skipped hour") << "cam1_20260329_023000_033000.avi" << false << "" << QDateTime() << QDateTime();
}

void tst_MediaRecordingIndex::shouldReadRecordingNames()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    RecordingFile parsed;
    QCOMPARE(RecordingIndex::parseName(name, &parsed), valid);
    // Rows with a bad name end here, since their remaining columns are only fillers.
    if (!valid)
        return;
    QFETCH(QString, channel);
    QFETCH(QDateTime, start);
    QFETCH(QDateTime, end);
    QCOMPARE(parsed.channel, channel);
    QCOMPARE(parsed.start, start);
    QCOMPARE(parsed.end, end);
}

void tst_MediaRecordingIndex::shouldFindTheFileThatHoldsATime_data()
{
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QDateTime>("time");
    QTest::addColumn<QString>("holding");   // empty: a gap
    QTest::addColumn<QString>("following"); // the next one from that time on

    // A file already running does not count as following: at 10:00:03.300 the next one is the file
    // that starts at 10:00:08.
    QTest::newRow("inside the first") << "cam1" << at("2026-03-10 10:00:03.300")
                                      << "cam1_20260310_100000_100008.avi" << "cam1_20260310_100008_100016.avi";
    // The end is exclusive, so the boundary belongs to the later file.
    QTest::newRow("on the boundary") << "cam1" << at("2026-03-10 10:00:08.000")
                                     << "cam1_20260310_100008_100016.avi" << "cam1_20260310_100008_100016.avi";
    QTest::newRow("in a gap") << "cam1" << at("2026-03-10 12:00:00.000") << ""
                              << "cam1_20260310_235830_000100.avi";
    // The name carries 10 March, yet the file still holds 00:00:30 on the 11th. Nothing in cam1
    // starts later, so there is no following file.
    QTest::newRow("after midnight") << "cam1" << at("2026-03-11 00:00:30.000")
                                    << "cam1_20260310_235830_000100.avi" << "";
    QTest::newRow("other channel") << "cam2" << at("2026-03-10 10:00:03.300")
                                   << "cam2_20260310_100000_110000.avi" << "";
    QTest::newRow("unknown channel") << "cam9" << at("2026-03-10 10:00:03.300") << "" << "";
}

void tst_MediaRecordingIndex::shouldFindTheFileThatHoldsATime()
{
    QFETCH(QString, channel);
    QFETCH(QDateTime, time);
    QFETCH(QString, holding);
    QFETCH(QString, following);
    const RecordingIndex index = sample();
    RecordingFile found;
    // The same variable receives both results, so each path is compared only after its own lookup
    // was expected to succeed and did.
    QCOMPARE(index.fileAt(channel, time, &found), !holding.isEmpty());
    if (!holding.isEmpty())
        QCOMPARE(found.path, holding);
    QCOMPARE(index.nextFrom(channel, time, &found), !following.isEmpty());
    if (!following.isEmpty())
        QCOMPARE(found.path, following);
}

void tst_MediaRecordingIndex::shouldListADayOfAFilePastMidnightOnBothDays()
{
    const RecordingIndex index = sample();
    QCOMPARE(index.channels(), (QStringList{QStringLiteral("cam1"), QStringLiteral("cam2")}));
    // The file from 23:58:30 to 00:01:00 is what brings 11 March into this list, as no cam1 name
    // carries that date.
    QCOMPARE(index.days(QStringLiteral("cam1")), (QVector<QDate>{QDate(2026, 3, 10), QDate(2026, 3, 11)}));
    QCOMPARE(index.days(QStringLiteral("cam2")), QVector<QDate>{QDate(2026, 3, 10)});

    const QVector<RecordingFile> first = index.recordings(QStringLiteral("cam1"), QDate(2026, 3, 10));
    // Both short files and the late one touch 10 March. Checking the first and last entries shows
    // they come in order of start.
    QCOMPARE(first.size(), 3);
    QCOMPARE(first.at(0).path, QStringLiteral("cam1_20260310_100000_100008.avi"));
    QCOMPARE(first.at(2).path, QStringLiteral("cam1_20260310_235830_000100.avi"));
    // The entry listed for the second day is the whole file, under the same path, not a part cut
    // off at midnight.
    const QVector<RecordingFile> second = index.recordings(QStringLiteral("cam1"), QDate(2026, 3, 11));
    QCOMPARE(second.size(), 1);
    QCOMPARE(second.at(0).path, QStringLiteral("cam1_20260310_235830_000100.avi"));
}

void tst_MediaRecordingIndex::shouldScanOnlyRecordingsOfAFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char* name : {"cam1_20260310_100000_100008.avi", "cam1_20260310_100000.tag", "notes.txt"}) {
        QFile touch(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(touch.open(QIODevice::WriteOnly));
    }
    // A folder whose name would parse as a recording. It must not be listed, so a valid name alone
    // is not enough.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cam1_20260310_110000_110008.avi")));

    const RecordingIndex index = RecordingIndex::scan(dir.path());
    const QVector<RecordingFile> files = index.recordings(QStringLiteral("cam1"), QDate(2026, 3, 10));
    QCOMPARE(files.size(), 1);
    // A scan fills in the full path, unlike the bare names that sample() uses.
    QCOMPARE(files.at(0).path, dir.filePath(QStringLiteral("cam1_20260310_100000_100008.avi")));
    QVERIFY(QFileInfo(files.at(0).path).isAbsolute());
    // A folder that does not exist gives an empty index.
    QVERIFY(RecordingIndex::scan(dir.filePath(QStringLiteral("missing"))).isEmpty());
}

KWC_TEST_MAIN(tst_MediaRecordingIndex)
#include "tst_mediarecordingindex.moc"
