// Plays the short sample clips through the real backend and reads each frame
// back from the frame-number stripe the clip maker burns into its top rows.
// Clips (one channel, 25 frames a second):
//   cam1_<day>_100000_100008   then, back to back,
//   cam1_<day>_100008_100016   a gap to 10:01:00, then
//   cam1_<day>_100100_100106

#include "RecordingPlayer.h"
#include "TimelinePlayerLink.h"

#include <KwcTest.h>
#include <MessageCapture.h>

#include <notify/QNotifyDlg.h>
#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include "SampleFrames.h"

#include <cmath>
#include <memory>

namespace {

using SampleFrames::FramesPerSecond;
using SampleFrames::stripeNumber;

struct Seen
{
    QString file;
    int frame;
    qint64 atMs; // wall time since the recorder started
};

// The recorded time of a frame, in milliseconds after 10:00:00: its clip's
// start (from the file name) plus its place in the clip.
qint64 recordedMs(const Seen& seen)
{
    const QString name = QFileInfo(seen.file).completeBaseName();   // cam1_<day>_<from>_<to>
    const QTime start = QTime::fromString(name.section(QLatin1Char('_'), 2, 2), QStringLiteral("HHmmss"));
    return qint64(QTime(10, 0).msecsTo(start)) + qint64(seen.frame) * 1000 / FramesPerSecond;
}

// Records every frame the player shows, with the file it came from.
class FrameRecorder : public QObject
{
public:
    explicit FrameRecorder(RecordingPlayer* player)
    {
        clock.start();
        connect(player, &RecordingPlayer::frameChanged, this, [this, player](const QImage& frame) {
            seen.append({player->currentFile(), stripeNumber(frame), clock.elapsed()});
        });
    }
    Seen last() const { return seen.isEmpty() ? Seen{QString(), -2, 0} : seen.last(); }

    QElapsedTimer clock;
    QVector<Seen> seen;
};

} // namespace

class tst_MediaPlayer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void shouldLandOnTheFileAndFrameOfASeek_data();
    void shouldLandOnTheFileAndFrameOfASeek();
    void shouldKeepTheThumbWithinOneColumnOfPlayback();
    void shouldContinueIntoTheNextFileAtABoundary();
    void shouldTellAGapOnThePopupAndPlayNothing();
    void shouldScaleMediaTimeByTheRate_data();
    void shouldScaleMediaTimeByTheRate();
    void shouldStopPastTheDaysLastRecording();

private:
    QDateTime at(const char* time) const
    {
        return QDateTime(m_day, QTime::fromString(QString::fromLatin1(time), QStringLiteral("HH:mm:ss.zzz")));
    }
    QString clip(const char* range) const
    {
        return QDir(m_dir).absoluteFilePath(
            QStringLiteral("cam1_%1_%2.avi").arg(m_day.toString(QStringLiteral("yyyyMMdd")), QLatin1String(range)));
    }

    QString m_dir;
    QDate m_day;
    std::unique_ptr<RecordingPlayer> m_player;
};

void tst_MediaPlayer::initTestCase()
{
    m_dir = qEnvironmentVariable("KWC_TEST_RECORDINGS");
    QVERIFY2(!m_dir.isEmpty(), "KWC_TEST_RECORDINGS names no folder");
    const RecordingIndex index = RecordingIndex::scan(m_dir);
    const QVector<QDate> days = index.days(QStringLiteral("cam1"));
    QVERIFY2(days.size() == 1, "the sample clips are missing: build the kwc_test_recordings target");
    m_day = days.first();

    // A machine without the GStreamer plug-ins for MJPEG in AVI fails here
    // with the backend's reason; that is a missing part, not a fault.
    // Offscreen, Qt 6 converts frames without a GPU and says so, once.
    KwcTest::MessageCapture capture(KwcTest::MessageCapture::Mode::Swallow);
    RecordingPlayer probe;
    probe.setFolder(m_dir);
    probe.setChannel(QStringLiteral("cam1"));
    QSignalSpy frames(&probe, &RecordingPlayer::frameChanged);
    QSignalSpy errors(&probe, &RecordingPlayer::errorOccurred);
    probe.seek(at("10:00:00.000"));
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty() || !errors.isEmpty(), 10000);
    for (const QString& message : capture.messages(QtWarningMsg))
        QVERIFY2(message.contains(QLatin1String("No RHI backend. Using CPU conversion.")), qPrintable(message));
    QVERIFY(capture.messages(QtCriticalMsg).isEmpty());
    if (!errors.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the media backend cannot play the clips: ")
                         + errors.first().first().toString()));
}

void tst_MediaPlayer::init()
{
    m_player.reset(new RecordingPlayer);
    m_player->setFolder(m_dir);
    m_player->setChannel(QStringLiteral("cam1"));
}

void tst_MediaPlayer::cleanup()
{
    m_player.reset();
}

void tst_MediaPlayer::shouldLandOnTheFileAndFrameOfASeek_data()
{
    QTest::addColumn<QString>("before"); // a seek just before, empty for none
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("range"); // of the file that should play
    QTest::addColumn<int>("frame");

    QTest::newRow("first file") << "" << "10:00:03.300" << "100000_100008" << 82;
    QTest::newRow("second file") << "" << "10:00:12.000" << "100008_100016" << 100;
    QTest::newRow("just past the boundary") << "" << "10:00:08.100" << "100008_100016" << 2;
    QTest::newRow("after the gap") << "" << "10:01:05.480" << "100100_100106" << 137;
    // The second file is still loading as the next one when the seek comes.
    QTest::newRow("into the preloading file") << "10:00:01.000" << "10:00:10.000" << "100008_100016" << 50;
    QTest::newRow("back within a file") << "10:00:06.000" << "10:00:02.000" << "100000_100008" << 50;
}

void tst_MediaPlayer::shouldLandOnTheFileAndFrameOfASeek()
{
    QFETCH(QString, before);
    QFETCH(QString, time);
    QFETCH(QString, range);
    QFETCH(int, frame);
    FrameRecorder recorder(m_player.get());
    if (!before.isEmpty())
        m_player->seek(at(before.toLatin1().constData()));

    m_player->seek(at(time.toLatin1().constData()));
    QCOMPARE(m_player->currentFile(), clip(range.toLatin1().constData()));
    QTRY_VERIFY2_WITH_TIMEOUT(std::abs(recorder.last().frame - frame) <= 1,
                              qPrintable(QStringLiteral("frame %1").arg(recorder.last().frame)), 5000);
    QCOMPARE(recorder.last().file, clip(range.toLatin1().constData()));
    QVERIFY(!m_player->isPlaying());
}

void tst_MediaPlayer::shouldKeepTheThumbWithinOneColumnOfPlayback()
{
    KWC::PlaybackTimeline timeline;
    timeline.resize(600, 60);
    timeline.setDate(m_day);
    timeline.show();
    QVERIFY(QTest::qWaitForWindowExposed(&timeline));
    timeline.setVisibleRange(at("10:00:00.000"), at("10:15:00.000"));
    TimelinePlayerLink link(&timeline, m_player.get(), nullptr);
    QCOMPARE(m_player->granularity(), link.columnSeconds());
    QCOMPARE(timeline.recordings().size(), 3);

    QSignalSpy reports(m_player.get(), &RecordingPlayer::playTimeChanged);
    FrameRecorder recorder(m_player.get());
    m_player->setRate(4); // several columns in little time
    m_player->seek(at("10:00:00.500"));
    m_player->play();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.seen.size() > 2, 5000);
    reports.clear();

    const qint64 columnMs = timeline.visibleStart().msecsTo(timeline.visibleEnd()) / timeline.drawer()->width();
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        QTest::qWait(50);
        const qint64 lag = std::llabs(timeline.playTime().msecsTo(m_player->playTime()));
        // A report may be a poll behind the player; one column plus that is the bound.
        QVERIFY2(lag <= link.columnSeconds() * 1000 + columnMs + 200,
                 qPrintable(QStringLiteral("thumb %1 ms off").arg(lag)));
    }
    QVERIFY(m_player->isPlaying());
    // Once per column's time at most: 1.5 s at x4 is 6 s of recording.
    QVERIFY2(reports.size() <= 6 / m_player->granularity() + 2, qPrintable(QString::number(reports.size())));
    QVERIFY(reports.size() >= 3);
}

void tst_MediaPlayer::shouldContinueIntoTheNextFileAtABoundary()
{
    FrameRecorder recorder(m_player.get());
    QSignalSpy files(m_player.get(), &RecordingPlayer::currentFileChanged);
    m_player->setRate(2);
    m_player->seek(at("10:00:06.500"));
    m_player->play();
    const QString second = clip("100008_100016");
    QTRY_VERIFY_WITH_TIMEOUT(recorder.last().file == second && recorder.last().frame > 10, 8000);

    int lastOfFirst = -1;
    int firstOfSecond = -1;
    for (const Seen& seen : recorder.seen) {
        if (seen.file == clip("100000_100008"))
            lastOfFirst = seen.frame;
        else if (seen.file == second && firstOfSecond < 0)
            firstOfSecond = seen.frame;
    }
    // 100 ms is two and a half frames at 25 a second, either side.
    QVERIFY2(lastOfFirst >= 8 * FramesPerSecond - 3, qPrintable(QString::number(lastOfFirst)));
    QVERIFY2(firstOfSecond >= 0 && firstOfSecond <= 2, qPrintable(QString::number(firstOfSecond)));
    QVERIFY(m_player->isPlaying());
    QCOMPARE(files.last().first().toString(), second);
}

void tst_MediaPlayer::shouldTellAGapOnThePopupAndPlayNothing()
{
    KWC::PlaybackTimeline timeline;
    timeline.setDate(m_day);
    KWC::QNotifyDlg popup;
    TimelinePlayerLink link(&timeline, m_player.get(), &popup);
    FrameRecorder recorder(m_player.get());
    m_player->seek(at("10:00:05.000"));
    m_player->play();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.last().frame > 125, 5000);

    QSignalSpy gaps(m_player.get(), &RecordingPlayer::gapEntered);
    m_player->seek(at("10:00:30.000"));
    QCOMPARE(gaps.size(), 1);
    QCOMPARE(gaps.first().at(1).toDateTime(), at("10:01:00.000"));
    QVERIFY(popup.isVisible());
    const QLabel* label = popup.findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(label);
    const QString next = QLocale().toString(QTime(10, 1), QLocale::ShortFormat);
    QTRY_VERIFY2(label->text().contains(next), qPrintable(label->text()));

    QVERIFY(!m_player->isPlaying());
    QVERIFY(m_player->currentFile().isEmpty());
    QCOMPARE(timeline.playTime(), at("10:00:30.000"));
    const int shown = recorder.seen.size();
    QTest::qWait(500);
    for (int i = shown - 1; i < recorder.seen.size(); ++i)
        QCOMPARE(recorder.seen.at(i).frame, -1); // the cleared picture, nothing after
    QCOMPARE(m_player->playTime(), at("10:00:30.000"));

    // Playing on from the gap takes the offer: the next recording, from its start.
    m_player->play();
    QCOMPARE(m_player->currentFile(), clip("100100_100106"));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.last().frame > 5, 5000);
    popup.hide();
}

void tst_MediaPlayer::shouldScaleMediaTimeByTheRate_data()
{
    QTest::addColumn<qreal>("rate");
    QTest::newRow("half") << qreal(0.5);
    QTest::newRow("double") << qreal(2);
    QTest::newRow("four times") << qreal(4);
}

void tst_MediaPlayer::shouldScaleMediaTimeByTheRate()
{
    QFETCH(qreal, rate);
    FrameRecorder recorder(m_player.get());
    m_player->seek(at("10:00:00.200"));
    m_player->setRate(rate);
    m_player->play();
    QCOMPARE(m_player->rate(), rate);
    // A slow machine may take a while for the first frame: measure from
    // the frames, once the new rate has settled, in recorded time, which
    // runs on across the two back-to-back files.
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.last().file.isEmpty(), 10000);
    QTest::qWait(400);
    const Seen from = recorder.last();
    QTest::qWait(1000);
    const Seen to = recorder.last();
    QVERIFY(!from.file.isEmpty() && !to.file.isEmpty());
    const qreal mediaSeconds = (recordedMs(to) - recordedMs(from)) / 1000.0;
    const qreal wallSeconds = qreal(to.atMs - from.atMs) / 1000;
    QVERIFY(wallSeconds > 0.5);
    const qreal measured = mediaSeconds / wallSeconds;
    QVERIFY2(std::abs(measured - rate) <= 0.1 * rate, qPrintable(QStringLiteral("measured x%1").arg(measured)));
}

void tst_MediaPlayer::shouldStopPastTheDaysLastRecording()
{
    QSignalSpy ends(m_player.get(), &RecordingPlayer::endOfDayReached);
    QSignalSpy playing(m_player.get(), &RecordingPlayer::playingChanged);
    m_player->setRate(2);
    m_player->seek(at("10:01:05.000"));
    m_player->play();
    QTRY_COMPARE_WITH_TIMEOUT(ends.size(), 1, 5000);
    QVERIFY(!m_player->isPlaying());
    QCOMPARE(playing.last().first().toBool(), false);
    QCOMPARE(m_player->playTime(), at("10:01:06.000"));
    QVERIFY(m_player->currentFile().isEmpty());

    // Out of range rates are brought into range.
    m_player->setRate(100);
    QCOMPARE(m_player->rate(), RecordingPlayer::MaximumRate);
    m_player->setRate(0);
    QCOMPARE(m_player->rate(), RecordingPlayer::MinimumRate);
}

KWC_TEST_MAIN(tst_MediaPlayer)
#include "tst_mediaplayer.moc"
