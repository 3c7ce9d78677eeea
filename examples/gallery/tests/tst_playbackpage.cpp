// The gallery's playback page on the short sample clips through the real
// backend: a seek on the page's timeline plays the file under the time and
// shows the frame of that time, read back from the clip's frame-number stripe.
//   cam1_<day>_100000_100008, cam1_<day>_100008_100016, a gap, cam1_<day>_100100_100106

#include "GalleryTour.h"
#include "PlaybackPage.h"
#include "RecordingPlayer.h"
#include "VideoSurface.h"

#include <KwcTest.h>
#include <MessageCapture.h>

#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>
#include <timeline/PlaybackTimeline.h>
#include <timeline/QPlayProgressDrawer.h>

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QtTest>

#include "SampleFrames.h"

#include <cmath>
#include <memory>

namespace {

using SampleFrames::FramesPerSecond;
using SampleFrames::stripeNumber;

void doubleClick(KWC::PlaybackTimeline* timeline, const QTime& time)
{
    QPoint pt;
    timeline->drawer()->GetTagPos(time.msecsSinceStartOfDay() / 1000, pt);
    pt.ry() += 10;
    QWidget* surface = timeline->drawer();
    QMouseEvent event(QEvent::MouseButtonDblClick, pt, surface->mapToGlobal(pt), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(surface, &event);
}

} // namespace

class tst_PlaybackPage : public QObject
{
    Q_OBJECT

private slots:
    void shouldShowTheFrameOfASeekOnTheTimeline_data();
    void shouldShowTheFrameOfASeekOnTheTimeline();
};

void tst_PlaybackPage::shouldShowTheFrameOfASeekOnTheTimeline_data()
{
    QTest::addColumn<QTime>("time");
    QTest::addColumn<QString>("range"); // of the file that should play, empty in a gap

    QTest::newRow("first file") << QTime(10, 0, 3) << "100000_100008";
    QTest::newRow("second file") << QTime(10, 0, 12) << "100008_100016";
    QTest::newRow("gap") << QTime(10, 0, 40) << "";
}

void tst_PlaybackPage::shouldShowTheFrameOfASeekOnTheTimeline()
{
    QFETCH(QTime, time);
    QFETCH(QString, range);
    const QString dir = qEnvironmentVariable("KWC_TEST_RECORDINGS");
    QVERIFY2(!dir.isEmpty(), "KWC_TEST_RECORDINGS names no folder");
    // Offscreen, Qt 6 converts frames without a GPU and says so, once; the
    // popup meets the platform's own notices.
    KwcTest::MessageCapture capture(KwcTest::MessageCapture::Mode::Swallow);

    KWC::QNotifyDlg popup;
    PlaybackPage page(&popup, dir);
    QVERIFY(page.playsRecordings());
    QCOMPARE(page.recordedDays().size(), 1);
    const QDate day = page.recordedDays().first();
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    page.calendar()->setSelectedDate(day);
    QVERIFY(GalleryTour::clickDay(page.calendar(), day.day()));
    KWC::PlaybackTimeline* timeline = page.timeline();
    QCOMPARE(timeline->date(), day);
    QCOMPARE(timeline->recordings().size(), 3);
    // About two seconds a column, so that the click lands near the time asked
    // for; wider than the narrowest view, whose notice would come first.
    timeline->setVisibleRange(QDateTime(day, QTime(10, 0)), QDateTime(day, QTime(10, 20)));

    QSignalSpy seeks(timeline, &KWC::PlaybackTimeline::seekRequested);
    QSignalSpy errors(page.player(), &RecordingPlayer::errorOccurred);
    QVector<QImage> frames;
    connect(page.player(), &RecordingPlayer::frameChanged, this, [&frames](const QImage& frame) {
        if (!frame.isNull())
            frames.append(frame);
    });
    doubleClick(timeline, time);
    QCOMPARE(seeks.size(), 1);
    const QDateTime seekTime = seeks.first().first().toDateTime();
    QVERIFY(std::abs(seekTime.time().secsTo(time)) <= 3);

    if (range.isEmpty()) {
        QTRY_VERIFY(popup.isVisible());
        QTest::qWait(300);
        QVERIFY(frames.isEmpty());
        QVERIFY(!page.isPlaying());
        QVERIFY(page.video()->frame().isNull());
        // The popup offers the next recording, and Play plays it.
        const QLabel* label = popup.findChild<QLabel*>(QStringLiteral("label"));
        QVERIFY(label);
        const QString next = QLocale().toString(QTime(10, 1), QLocale::ShortFormat);
        QVERIFY2(label->text().contains(next), qPrintable(label->text()));
        page.playerButton(PlaybackPage::PlayButton)->click();
        QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty(), 10000);
        QVERIFY(page.player()->currentFile().endsWith(QLatin1String("_100100_100106.avi")));
        QVERIFY(std::abs(stripeNumber(frames.first())) <= 1);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(!frames.isEmpty() || !errors.isEmpty(), 10000);
    if (!errors.isEmpty())
        QSKIP(qPrintable(QStringLiteral("the media backend cannot play the clips: ")
                         + errors.first().first().toString()));
    const QString file = QDir(dir).absoluteFilePath(
        QStringLiteral("cam1_%1_%2.avi").arg(day.toString(QStringLiteral("yyyyMMdd")), range));
    QCOMPARE(page.player()->currentFile(), file);
    const QDateTime fileStart = QDateTime(day, QTime::fromString(range.left(6), QStringLiteral("HHmmss")));
    const int expected = int(fileStart.msecsTo(seekTime) * FramesPerSecond / 1000);
    QVERIFY2(std::abs(stripeNumber(frames.first()) - expected) <= 1,
             qPrintable(QStringLiteral("frame %1, expected %2").arg(stripeNumber(frames.first())).arg(expected)));
    // The page shows what the player decodes, and plays on from the seek.
    QTRY_VERIFY(!page.video()->frame().isNull());
    QVERIFY(page.isPlaying());

    for (const QString& message : capture.messages(QtWarningMsg))
        QVERIFY2(message.endsWith(QLatin1String("No RHI backend. Using CPU conversion."))
                     || KwcTest::isPlatformNotice(message),
                 qPrintable(message));
    QVERIFY(capture.messages(QtCriticalMsg).isEmpty());
}

KWC_TEST_MAIN(tst_PlaybackPage)
#include "tst_playbackpage.moc"
