// Runs the gallery's scripted tour offscreen and checks what its pages hold.

#include "GalleryTour.h"
#include "GalleryWindow.h"
#include "PlaybackPage.h"
#include "RecordingLibrary.h"
#include "SkinLocator.h"
#include "TablesPage.h"
#include "TimelinePage.h"
#include "TimelineView.h"
#include "TimeText.h"

#include <KwcTest.h>

#include <calendar/QCalendarCtrl.h>
#include <notify/QNotifyDlg.h>
#include <table/VtStandardItemModelEx.h>

#include <QDir>
#include <QLabel>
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
    void shouldDrawTheSectionsOfThePickedDay();
    void shouldShowTheZoomedWindowAsText();
    void shouldMoveOnFromTheKeyboard();
    void shouldRiseTheSeekMessageOnThePopup();
    void shouldCheckEveryRowFromTheHeaderBox();
    void shouldSaveOneNonBlankPicturePerPage();

private:
    QString m_startDir;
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

// A second of the day inside a continuous section and clear of every event.
int quietContinuousSecond(const RecordingLibrary& library, const QDate& day)
{
    const QVector<RecordedSection> sections = library.sections(day);
    const auto secondOf = [&day](unsigned int absolute) {
        return int(QDateTime(day, QTime(0, 0)).secsTo(QDateTime::fromSecsSinceEpoch(absolute)));
    };
    for (const RecordedSection& candidate : sections) {
        if (candidate.videoType != RecordingLibrary::Continuous)
            continue;
        for (int second = secondOf(candidate.begin) + 60; second < secondOf(candidate.end) - 60;
             second += 60) {
            bool covered = false;
            for (const RecordedSection& other : sections) {
                if (other.videoType != RecordingLibrary::Continuous
                    && second + 120 >= secondOf(other.begin) && second - 120 <= secondOf(other.end))
                    covered = true;
            }
            if (!covered)
                return second;
        }
    }
    return -1;
}

} // namespace

void tst_Gallery::initTestCase()
{
    m_startDir = QDir::currentPath();
    QVERIFY(!SkinLocator::skinDir().isEmpty());
    // As the gallery does: the header's pictures are relative to this folder.
    QVERIFY(QDir::setCurrent(SkinLocator::skinDir()));
    GalleryWindow::applyFonts();
    m_window = std::make_unique<GalleryWindow>();
    m_tour = std::make_unique<GalleryTour>(m_window.get());
    m_tour->run();
}

void tst_Gallery::cleanupTestCase()
{
    m_tour.reset();
    m_window.reset();
    QDir::setCurrent(m_startDir);
}

void tst_Gallery::shouldMarkTheDaysWithRecordingsOfTheShownMonth()
{
    PlaybackPage* page = m_window->playbackPage();
    int year = 0, month = 0, day = 0;
    page->calendar()->GetSelDate(&year, &month, &day);
    QCOMPARE(QDate(year, month, day), m_tour->day());

    QTableView* table = GalleryTour::dayTable(page->calendar());
    QVERIFY(table);
    int marked = 0;
    for (int row = 0; row < table->model()->rowCount(); ++row) {
        for (int column = 0; column < table->model()->columnCount(); ++column) {
            const QModelIndex index = table->model()->index(row, column);
            if (index.data().toString().isEmpty())
                continue;
            const QDate date(year, month, index.data().toInt());
            const bool hasMark = index.data(Qt::BackgroundRole).userType() == QMetaType::QPixmap;
            QCOMPARE(hasMark, page->library().hasRecordings(date));
            marked += hasMark;
        }
    }
    QVERIFY(marked > 0);
}

void tst_Gallery::shouldDrawTheSectionsOfThePickedDay()
{
    QCOMPARE(m_window->playbackPage()->timeline()->shownDay(), m_tour->day());

    // The plain timeline of the timeline page shows the same day whole.
    TimelineView* timeline = m_window->timelinePage()->plainTimeline();
    QCOMPARE(timeline->shownDay(), m_tour->day());
    const int second = quietContinuousSecond(m_window->playbackPage()->library(), m_tour->day());
    QVERIFY(second >= 0);
    QPoint pt(0, 0);
    timeline->drawer()->GetTagPos(second, pt);
    const QColor colour = timeline->drawer()->grab().toImage().pixelColor(pt.x(), 12);
    // The continuous-video image is green.
    QVERIFY2(colour.green() > colour.red() + 40 && colour.green() > colour.blue() + 40,
             qPrintable(colour.name()));
}

void tst_Gallery::shouldShowTheZoomedWindowAsText()
{
    PlaybackPage* page = m_window->playbackPage();
    KWC::QPlayProgressDrawer* drawer = page->timeline()->drawer();
    QCOMPARE(drawer->GetPlayProgressTimeStop() - drawer->GetPlayProgressTimeStart(), 6 * 3600);
    QVERIFY2(page->windowLabel()->text().contains(QStringLiteral("(6 h)")),
             qPrintable(page->windowLabel()->text()));
    // The double-click at 11:00 seeks to the second of its pixel column.
    QVERIFY(qAbs(int(m_tour->seekTime()) - 11 * 3600) <= 60);
    QVERIFY(!page->isPlaying());
}

void tst_Gallery::shouldMoveOnFromTheKeyboard()
{
    PlaybackPage* page = m_window->playbackPage();
    KWC::QPlayProgressDrawer* drawer = page->timeline()->drawer();
    QCOMPARE(drawer->focusPolicy(), Qt::StrongFocus);
    // Three arrow presses of one 610-pixel column of six hours (35 s) each,
    // then Page Up, an hour.
    QCOMPARE(m_tour->keyedTime(), m_tour->seekTime() + 3 * 35 + 3600);
    // Played five seconds from there, then paused.
    QCOMPARE(drawer->GetCurPlayTime(), m_tour->keyedTime() + 5);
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
