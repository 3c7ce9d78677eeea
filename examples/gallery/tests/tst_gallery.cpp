// Runs the gallery's scripted tour offscreen and checks what its pages hold.

#include "CalendarPage.h"
#include "GalleryTour.h"
#include "GalleryWindow.h"
#include "PlaybackPage.h"
#include "RecordingLibrary.h"
#include "SkinLocator.h"
#include "TablesPage.h"
#include "TimelinePage.h"
#include "TimeText.h"

#include <KwcTest.h>

#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>
#include <table/QCheckBoxHeader.h>
#include <table/VtStandardItemModelEx.h>
#include <timeline/PlaybackTimeline.h>

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

class tst_Gallery : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shouldMarkTheDaysWithRecordingsOfTheShownMonth();
    void shouldKeepMarksAcrossMonthChange();
    void shouldDrawTheSectionsOfThePickedDay();
    void shouldShowTheZoomedWindowAsText();
    void shouldMoveOnFromTheKeyboard();
    void shouldRiseTheSeekMessageOnThePopup();
    void shouldCheckEveryRowFromTheHeaderBox();
    void shouldSaveOneNonBlankPicturePerPage();

private:
    std::unique_ptr<GalleryWindow> m_window;
    std::unique_ptr<GalleryTour> m_tour;
};

namespace {

// Distinct colours in a picture: a blank or single-colour page has one or two.
int colourCount(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 3) {
        for (int x = 0; x < image.width(); x += 3)
            colours.insert(image.pixel(x, y));
    }
    return colours.size();
}

// A time inside a continuous recording and clear of every event.
QDateTime quietContinuousTime(const RecordingLibrary& library, const QDate& day)
{
    const QVector<KWC::Recording> recordings = library.recordings(day);
    for (const KWC::Recording& candidate : recordings) {
        if (candidate.type != RecordingLibrary::Continuous)
            continue;
        for (QDateTime time = candidate.start.addSecs(60); time < candidate.end.addSecs(-60);
             time = time.addSecs(60)) {
            bool covered = false;
            for (const KWC::Recording& other : recordings) {
                if (other.type != RecordingLibrary::Continuous && time.addSecs(120) >= other.start
                    && time.addSecs(-120) <= other.end)
                    covered = true;
            }
            if (!covered)
                return time;
        }
    }
    return QDateTime();
}

// Compares the marks of the month shown with the library: -1 when they
// differ, else the number of marked days.
int shownMarksMatch(KWC::QCalendarCtrl* calendar, const RecordingLibrary& library)
{
    QTableView* table = GalleryTour::dayTable(calendar);
    if (!table)
        return -1;
    int marked = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QModelIndex index = table->model()->index(row, column);
            if (index.data().toString().isEmpty())
                continue;
            const QDate date(calendar->yearShown(), calendar->monthShown(), index.data().toInt());
            const bool hasMark = index.data(Qt::BackgroundRole).userType() == QMetaType::QPixmap;
            if (hasMark != library.hasRecordings(date)) {
                qInfo("mark of %s is %d", qPrintable(date.toString(Qt::ISODate)), int(hasMark));
                return -1;
            }
            marked += hasMark;
        }
    }
    return marked;
}

} // namespace

void tst_Gallery::initTestCase()
{
    QVERIFY(!SkinLocator::skinDir().isEmpty());
    m_window = std::make_unique<GalleryWindow>();
    m_tour = std::make_unique<GalleryTour>(m_window.get());
    m_tour->run();
}

void tst_Gallery::cleanupTestCase()
{
    m_tour.reset();
    m_window.reset();
}

void tst_Gallery::shouldMarkTheDaysWithRecordingsOfTheShownMonth()
{
    PlaybackPage* page = m_window->playbackPage();
    QCOMPARE(page->calendar()->selectedDate(), m_tour->day());
    QVERIFY(shownMarksMatch(page->calendar(), page->library()) > 0);
}

void tst_Gallery::shouldKeepMarksAcrossMonthChange()
{
    KWC::QCalendarCtrl* calendar = m_window->calendarPage()->calendar();
    QTableView* table = GalleryTour::dayTable(calendar);
    QVERIFY(table);
    const QDate start = calendar->selectedDate();
    // Back three months with Page Up, then forward again with Page Down:
    // every month shows its own recorded days and the page counts them.
    for (int key : {Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageDown}) {
        QTest::keyClick(table, Qt::Key(key));
        const int marked = shownMarksMatch(calendar, m_window->playbackPage()->library());
        QVERIFY(marked >= 0);
        QVERIFY2(m_window->calendarPage()->monthLabel()->text().contains(QStringLiteral(": %1 day").arg(marked)),
                 qPrintable(m_window->calendarPage()->monthLabel()->text()));
    }
    QCOMPARE(calendar->monthShown(), start.addMonths(-2).month());
    calendar->setSelectedDate(start);
}

void tst_Gallery::shouldDrawTheSectionsOfThePickedDay()
{
    QCOMPARE(m_window->playbackPage()->timeline()->date(), m_tour->day());

    // The plain timeline of the timeline page shows the same day whole.
    KWC::PlaybackTimeline* timeline = m_window->timelinePage()->plainTimeline();
    QCOMPARE(timeline->date(), m_tour->day());
    const QDateTime time = quietContinuousTime(m_window->playbackPage()->library(), m_tour->day());
    QVERIFY(time.isValid());
    // Shown, as the user sees it; the tab was hidden since the tour began.
    m_window->tabs()->setCurrentWidget(m_window->timelinePage());
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    // Without buttons the picture spans the widget: 86400 / width seconds a column.
    const int x = int(QTime(0, 0).secsTo(time.time()) * qint64(timeline->width()) / 86400);
    const QColor colour = timeline->grab().toImage().pixelColor(x, 12);
    // The continuous-video image is green.
    QVERIFY2(colour.green() > colour.red() + 40 && colour.green() > colour.blue() + 40,
             qPrintable(colour.name()));
}

void tst_Gallery::shouldShowTheZoomedWindowAsText()
{
    PlaybackPage* page = m_window->playbackPage();
    KWC::PlaybackTimeline* timeline = page->timeline();
    QCOMPARE(timeline->visibleStart().secsTo(timeline->visibleEnd()), 6 * 3600);
    QVERIFY2(page->windowLabel()->text().contains(QStringLiteral("(6 h)")),
             qPrintable(page->windowLabel()->text()));
    // The double-click at 11:00 seeks to the second of its pixel column.
    QCOMPARE(m_tour->seekTime().date(), m_tour->day());
    QVERIFY(qAbs(QTime(11, 0).secsTo(m_tour->seekTime().time())) <= 60);
    QVERIFY(!page->isPlaying());
}

void tst_Gallery::shouldMoveOnFromTheKeyboard()
{
    PlaybackPage* page = m_window->playbackPage();
    // Tab reaches the timeline: it hands its focus to the part that takes the keys.
    QWidget* keys = page->timeline()->focusProxy();
    QVERIFY(keys);
    QVERIFY(keys->focusPolicy() & Qt::TabFocus);
    // Three arrow presses of one 610-pixel column of six hours (35 s) each,
    // then Page Up, an hour.
    QCOMPARE(m_tour->keyedTime(), m_tour->seekTime().addSecs(3 * 35 + 3600));
    // Played five seconds from there, then paused.
    QCOMPARE(page->timeline()->playTime(), m_tour->keyedTime().addSecs(5));
}

void tst_Gallery::shouldRiseTheSeekMessageOnThePopup()
{
    auto* label = m_window->notifier()->findChild<QLabel*>(QStringLiteral("label"));
    QVERIFY(label);
    // The popup shows its queue in order: the double-click's seek comes first.
    QCOMPARE(label->text(), QStringLiteral("Playing from %1").arg(TimeText::clock(m_tour->seekTime())));
    QVERIFY(m_window->notifier()->isVisible());
}

void tst_Gallery::shouldCheckEveryRowFromTheHeaderBox()
{
    KWC::VtStandardItemModelEx* model = m_window->tablesPage()->model();
    QVERIFY(model->rowCount() > 0);
    for (int row = 0; row < model->rowCount(); ++row)
        QCOMPARE(model->item(row, 0)->checkState(), Qt::Checked);
    // The header's box follows the rows: one unchecked row makes it partial.
    KWC::QCheckBoxHeader* header = m_window->tablesPage()->header();
    QCOMPARE(header->checkState(0), Qt::Checked);
    model->item(0, 0)->setCheckState(Qt::Unchecked);
    QCOMPARE(header->checkState(0), Qt::PartiallyChecked);
    model->item(0, 0)->setCheckState(Qt::Checked);
    QCOMPARE(header->checkState(0), Qt::Checked);
}

void tst_Gallery::shouldSaveOneNonBlankPicturePerPage()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QStringList files = m_tour->saveScreenshots(dir.path());
    QCOMPARE(files.size(), GalleryWindow::pageNames().size() + 2);
    for (const QString& file : files) {
        const QImage image(file);
        QVERIFY2(!image.isNull(), qPrintable(file));
        QVERIFY2(colourCount(image) > 8, qPrintable(file));
    }
}

KWC_TEST_MAIN(tst_Gallery)
#include "tst_gallery.moc"
