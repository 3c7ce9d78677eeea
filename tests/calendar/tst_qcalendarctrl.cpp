/*
 * Drives the calendar widget as a user and a host program would, through mouse clicks, its two
 * sets of methods, its signals and its properties, and checks the outcome in the table models and
 * in grabbed pixels. Each test builds its own calendar from the fixture, and tests that reach for
 * the child widgets first check that the fixture found them. Skin tests write images whose colours
 * encode an index, so a painted pixel tells which file and which column it came from. A SetSelDate
 * call before the spy is created sets the start, so that only later signals count.
 */
#include "CalendarFixture.h"
#include "Pixels.h"
#include "SkinImages.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImageReader>
#include <QLabel>
#include <QMutex>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTranslator>

#include <limits>

#include <sys/stat.h>

// QtCore's hook for custom file engines: it is asked about every file name
// before Qt touches the file, so it tells which path a widget looked up even
// when no such file exists. The class is private to QtCore, which exports it;
// it is declared here as QtCore 5.15 defines it.
class QAbstractFileEngine;
class QAbstractFileEngineHandler
{
public:
    QAbstractFileEngineHandler();
    virtual ~QAbstractFileEngineHandler();
    // QtCore calls this through the virtual table, so the virtual functions must keep the
    // library's order and signatures. The constructor registers the handler with QtCore and the
    // destructor takes it out again, so creating an object is enough to start the reports.
    virtual QAbstractFileEngine* create(const QString& fileName) const = 0;
};

using KWC::PixmapButtonEx;
using KWC::QCalendarCtrl;
using namespace KwcTest;
using namespace CalendarTest;

namespace {

// Records the file names Qt looks up while it lives; opens nothing itself.
class FileLookups : public QAbstractFileEngineHandler
{
public:
    // Returning null tells Qt that this handler does not serve the file, and Qt goes on with its
    // usual engine. The call is const and can come from any thread that opens files, hence the
    // mutable list and the mutex.
    QAbstractFileEngine* create(const QString& fileName) const override
    {
        QMutexLocker locker(&m_mutex);
        m_names << fileName;
        return nullptr;
    }

    // Keeps repeated names, because the caller counts lookups and compares the counts before and
    // after a call.
    QStringList endingWith(const QString& suffix) const
    {
        QMutexLocker locker(&m_mutex);
        QStringList found;
        for (const QString& name : qAsConst(m_names)) {
            if (name.endsWith(suffix))
                found << name;
        }
        return found;
    }

private:
    mutable QMutex m_mutex;
    mutable QStringList m_names;
};

// Translates one word in one context. For other text it returns a null string, which makes Qt fall
// back to the next translator or to the source text, so "Apr" stays "Apr".
class MarchTranslator : public QTranslator
{
public:
    QString translate(const char* context, const char* sourceText, const char*, int) const override
    {
        if (qstrcmp(context, "KWC::QCalendarCtrl") == 0 && qstrcmp(sourceText, "Mar") == 0)
            return QStringLiteral("Mrz");
        return QString();
    }
    // No catalogue is loaded, so the base class would report itself empty, and installTranslator
    // announces a language change only for a translator that is not empty.
    bool isEmpty() const override { return false; }
};

// Compares channel by channel with the limit included, so a difference of exactly the tolerance
// still passes. Alpha is left out.
bool isNear(const QColor& actual, const QColor& expected, int tolerance)
{
    return qAbs(actual.red() - expected.red()) <= tolerance
        && qAbs(actual.green() - expected.green()) <= tolerance
        && qAbs(actual.blue() - expected.blue()) <= tolerance;
}

// Pixel colours of the skin images: each index says which file and which
// column (or pixel) a painted pixel came from.
constexpr int kLeftBase = 0;
// The bases lie far enough apart that no two images share an index. The strips use 0 to 71 and 100
// to 171, the year image 200 to 274, the month image 300 to 359 and the weekday strip 400 to 762
// with its shifted bottom row. The record images start at 1000 and 3000 and span 958 values each.
constexpr int kRightBase = 100;
constexpr int kYearBase = 200;
constexpr int kMonthBase = 300;
constexpr int kWeekBase = 400;
constexpr int kRecordBase = 1000;
constexpr int kRecordBase2 = 3000;

// The row step of 32 is larger than the width of 30, so each pixel has its own index. Pixel (23,
// 23) of the first image is 1000 + 23 * 32 + 23 = 1759.
QImage recordImage(int base)
{
    // 30 x 30, so a cut that is not the top-left 24 x 24 shows.
    return pixelImage(QSize(30, 30), [base](int x, int y) { return indexColor(base + y * 32 + x); });
}

void saveSkin(const SkinDir& dir, const QString& folder)
{
    // An empty folder puts the files straight into the temporary folder, without a leading slash
    // in their names.
    const QString prefix = folder.isEmpty() ? QString() : folder + "/";
    dir.save(prefix + "leftbtn.png", columnImage(QSize(72, 20), [](int x) { return indexColor(kLeftBase + x); }));
    dir.save(prefix + "rightbtn.png", columnImage(QSize(72, 20), [](int x) { return indexColor(kRightBase + x); }));
    dir.save(prefix + "yearbtn.png", columnImage(QSize(75, 20), [](int x) { return indexColor(kYearBase + x); }));
    dir.save(prefix + "monthbtn.png", columnImage(QSize(60, 20), [](int x) { return indexColor(kMonthBase + x); }));
    // The bottom row, y 21, is shifted by 200. A strip that is moved or cut in height then shows a
    // wrong index at its lower edge, where columns alone would look right.
    dir.save(prefix + "weekday.png", pixelImage(QSize(163, 22), [](int x, int y) { return indexColor(kWeekBase + x + (y == 21 ? 200 : 0)); }));
    dir.save(prefix + "record.png", recordImage(kRecordBase));
}

int indexAt(QWidget* widget, int x, int y)
{
    return indexOfColor(pixelAt(widget, x, y));
}

// Pixel counts of a caption drawn on the dark skin colours, which are never
// near white nor near black.
int whitishPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor clr = image.pixelColor(x, y);
            // The condition is a bool, which adds 1 for a pixel that is light in all three
            // channels and 0 otherwise.
            n += clr.red() > 200 && clr.green() > 200 && clr.blue() > 200;
        }
    return n;
}

int blackishPixels(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor clr = image.pixelColor(x, y);
            n += clr.red() < 50 && clr.green() < 50 && clr.blue() < 50;
        }
    return n;
}

} // namespace

// QtTest runs the slot whose name ends in _data first and then the slot of the plain name once for
// each row. A failed QCOMPARE or QVERIFY returns from the function it stands in, so the lines
// after it are skipped. State that outlives a test, such as the working folder, is therefore
// restored by scope guards and not by a last line.
class tst_QCalendarCtrl : public QObject
{
    Q_OBJECT

private slots:
    // Construction and look
    void shouldBuildItsChildrenInOrder_data();
    void shouldBuildItsChildrenInOrder();
    void shouldSetUpBothTablesAlike_data();
    void shouldSetUpBothTablesAlike();
    void shouldPaintTheDayGridInTheTableColours();
    void shouldShowTodayAfterConstruction();

    // Date model
    void shouldFillTheGrid_data();
    void shouldFillTheGrid();
    void shouldBlankTheGridForAMonthThatIsNoDate_data();
    void shouldBlankTheGridForAMonthThatIsNoDate();
    void shouldReportMonthLengths_data();
    void shouldReportMonthLengths();
    void shouldNameMonthsThroughTranslation();
    void shouldEmitMonthChangedOnlyForAnotherMonth_data();
    void shouldEmitMonthChangedOnlyForAnotherMonth();
    void shouldClampTheDayBeforeHostReceiversRun_data();
    void shouldClampTheDayBeforeHostReceiversRun();
    void shouldRefuseNullPointersInGetSelDate_data();
    void shouldRefuseNullPointersInGetSelDate();

    // Navigation
    void shouldStepWithTheArrows_data();
    void shouldStepWithTheArrows();
    void shouldPageTheYearChooserOnTwelveYearsFrom1989_data();
    void shouldPageTheYearChooserOnTwelveYearsFrom1989();
    void shouldStepFromTheEndsOfIntIntoTheRangeOrNotAtAll_data();
    void shouldStepFromTheEndsOfIntIntoTheRangeOrNotAtAll();
    void shouldIgnoreTheArrowsInTheMonthChooser();
    void shouldApplyAPickAndReturnToTheDayView_data();
    void shouldApplyAPickAndReturnToTheDayView();
    void shouldOpenTheChooserWithNoCellSelected();
    void shouldEmitWidgetShowForAClickOnADay();
    void shouldLeaveNoSelectionAfterAClickOnABlankCell();

    // Skin and record marks
    void shouldCutArrowStripsAtEvenFifths_data();
    void shouldCutArrowStripsAtEvenFifths();
    void shouldLoadTheOtherSkinImagesWhole_data();
    void shouldLoadTheOtherSkinImagesWhole();
    void shouldDrawTheCaptionsWhiteAndBlackWhenPressed();
    void shouldMarkRecordedDaysWithTheRecordImage();
    void shouldShowMarksOfOtherMonthsWhenTheirMonthIsShown_data();
    void shouldShowMarksOfOtherMonthsWhenTheirMonthIsShown();
    void shouldDecodeTheRecordImageAgainOnlyWhenTheFileChanges();
    void shouldTreatHostileSkinFilesAsMissing_data();
    void shouldTreatHostileSkinFilesAsMissing();
    void shouldKeepMarksByDateAcrossMonthChange();
    void shouldSpareTheSelectedDayWhenClearing();
    void shouldLookForSkinFilesAtTheRootWithoutASkin();

    // Host API
    void shouldAgreeWithTheCompatibleApiInEveryOrder_data();
    void shouldAgreeWithTheCompatibleApiInEveryOrder();
    void shouldShowTheSelectedDaysMarkUnderTheSelection();
    void shouldFitTwoDigitDaysInTheirCellsWithTheDefaultFont();
    void shouldHandAHostFontToEveryPartAndElideWhatCannotFit();
    void shouldBeEditableInDesignerThroughItsProperties();
};

// ---------------------------------------------------------------------------
// Construction and look

void tst_QCalendarCtrl::shouldBuildItsChildrenInOrder_data()
{
    QTest::addColumn<int>("index");         // among the calendar's child widgets
    QTest::addColumn<QString>("className");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("visible");

    QTest::newRow("previous arrow") << 0 << "KWC::PixmapButtonEx" << QRect(0, 0, 14, 20) << true;
    // The four header widgets touch without gaps: 14 + 75 + 60 + 14 = 163, the width of the
    // weekday strip below, which puts their left edges at 0, 14, 89 and 149.
    QTest::newRow("year button") << 1 << "KWC::PixmapButtonEx" << QRect(14, 0, 75, 20) << true;
    QTest::newRow("month button") << 2 << "KWC::PixmapButtonEx" << QRect(89, 0, 60, 20) << true;
    QTest::newRow("next arrow") << 3 << "KWC::PixmapButtonEx" << QRect(149, 0, 14, 20) << true;
    QTest::newRow("chooser") << 4 << "QTableWidget" << QRect(1, 23, 163, 122) << false;
    QTest::newRow("weekday strip") << 5 << "QLabel" << QRect(0, 23, 163, 22) << true;
    QTest::newRow("day table") << 6 << "QTableView" << QRect(1, 48, 163, 140) << true;
}

void tst_QCalendarCtrl::shouldBuildItsChildrenInOrder()
{
    QFETCH(int, index);
    QFETCH(QString, className);
    QFETCH(QRect, geometry);
    QFETCH(bool, visible);

    Calendar cal;
    QCOMPARE(cal.ctrl.minimumSize(), QSize(166, 195));
    QCOMPARE(cal.ctrl.maximumSize(), QSize(166, 195));
    // Only direct children are listed, so the viewports and headers inside the tables stay out.
    // The list follows the parent's child order, which is what the index column pins down.
    QList<QWidget*> widgets = cal.ctrl.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(widgets.size(), 7);
    QWidget* child = widgets[index];
    QCOMPARE(QString(child->metaObject()->className()), className);
    QCOMPARE(child->geometry(), geometry);
    QCOMPARE(child->isVisible(), visible);
}

void tst_QCalendarCtrl::shouldSetUpBothTablesAlike_data()
{
    QTest::addColumn<bool>("dayTable");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cellSize");

    QTest::newRow("chooser") << false << 3 << 4 << 40;
    // Six rows are needed because a month of 31 days that begins on a Saturday reaches cell 36.
    // Seven columns of 23 pixels take 161 and six rows take 138, which fits the table's 163 by
    // 140.
    QTest::newRow("day table") << true << 6 << 7 << 23;
}

// The style sheet is checked by what it paints: the table colour, the grid
// lines and the selection's gradient, on both tables.
void tst_QCalendarCtrl::shouldSetUpBothTablesAlike()
{
    QFETCH(bool, dayTable);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, cellSize);

    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 18);
    QTableView* table = dayTable ? cal.days : cal.chooser;
    QCOMPARE(table->model()->rowCount(), rows);
    QCOMPARE(table->model()->columnCount(), columns);
    for (int r = 0; r < rows; ++r)
        QCOMPARE(table->rowHeight(r), cellSize);
    for (int c = 0; c < columns; ++c)
        QCOMPARE(table->columnWidth(c), cellSize);
    QCOMPARE(table->frameShape(), QFrame::NoFrame);
    QVERIFY(table->horizontalHeader()->isHidden());
    QVERIFY(table->verticalHeader()->isHidden());
    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(table->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!table->tabKeyNavigation());
    QVERIFY(table->hasMouseTracking());
    QCOMPARE(table->selectionMode(), QAbstractItemView::SingleSelection);

    QModelIndex selected = cellOfDay(cal.days, 18);
    // The chooser is hidden until a header button opens it. Its cell is selected through the
    // selection model, because a click would count as a pick and bring back the day view.
    if (!dayTable) {
        QTest::mouseClick(cal.month, Qt::LeftButton);
        selected = cell(cal.chooser, 1, 1);
        cal.chooser->selectionModel()->select(selected, QItemSelectionModel::ClearAndSelect);
    }
    const QImage image = grabImage(table);
    const QRect rcPlain = cellRect(table, cell(table, 0, 0));
    const QRect rcSelected = cellRect(table, selected);
    // Corners of the cells, where no text reaches.
    QCOMPARE(image.pixelColor(rcPlain.topLeft() + QPoint(1, 1)), QColor(197, 202, 211));
    // The cell rectangle leaves the grid line out, so the line is the first pixel past its right
    // edge and, below, the first past its bottom edge.
    QCOMPARE(image.pixelColor(rcPlain.right() + 1, rcPlain.top() + 2), QColor(134, 143, 159));
    QCOMPARE(image.pixelColor(rcPlain.left() + 2, rcPlain.bottom() + 1), QColor(134, 143, 159));
    const QColor clrTop = image.pixelColor(rcSelected.left() + 1, rcSelected.top());
    const QColor clrBottom = image.pixelColor(rcSelected.left() + 1, rcSelected.bottom());
    // The two ends of the selection's gradient. A tolerance of 8 is allowed because the first and
    // last pixel rows need not hit the end colours exactly.
    QVERIFY2(isNear(clrTop, QColor(0x6e, 0xa1, 0xf1), 8), qPrintable(clrTop.name()));
    QVERIFY2(isNear(clrBottom, QColor(0x56, 0x7d, 0xbc), 8), qPrintable(clrBottom.name()));
}

void tst_QCalendarCtrl::shouldPaintTheDayGridInTheTableColours()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 18);   // row 5 is blank
    const QImage image = grabImage(cal.days);

    // The 30 days of September 2024 fill cells 0 to 29, so the last row holds no number and a cell
    // there must be one even colour.
    const QRect rcBlank = cellRect(cal.days, cell(cal.days, 5, 3));
    QVERIFY(isFilledWith(image, rcBlank, QColor(197, 202, 211)));
    // A grid line follows each cell on the right and below.
    QCOMPARE(image.pixelColor(rcBlank.right() + 1, rcBlank.center().y()), QColor(134, 143, 159));
    QCOMPARE(image.pixelColor(rcBlank.center().x(), rcBlank.bottom() + 1), QColor(134, 143, 159));

    const QRect rcSelected = cellRect(cal.days, cellOfDay(cal.days, 18));
    QVERIFY2(isNear(image.pixelColor(rcSelected.left() + 1, rcSelected.top()), QColor(0x6e, 0xa1, 0xf1), 8),
             qPrintable(image.pixelColor(rcSelected.left() + 1, rcSelected.top()).name()));
    QVERIFY2(isNear(image.pixelColor(rcSelected.left() + 1, rcSelected.bottom()), QColor(0x56, 0x7d, 0xbc), 8),
             qPrintable(image.pixelColor(rcSelected.left() + 1, rcSelected.bottom()).name()));

    // The day number is black and centred in its cell.
    const QRect rcDay = cellRect(cal.days, cellOfDay(cal.days, 17));
    const QImage imgDay = image.copy(rcDay);
    // Starts null and grows by one-pixel rectangles, so it ends as the bounding box of the dark
    // pixels. It stays null if no digit was painted, which the next check reports.
    QRect rcText;
    for (int y = 0; y < imgDay.height(); ++y)
        for (int x = 0; x < imgDay.width(); ++x)
            if (imgDay.pixelColor(x, y).lightness() < 60)
                rcText |= QRect(x, y, 1, 1);
    QVERIFY(!rcText.isNull());
    QVERIFY(countPixels(imgDay, Qt::black) > 0);
    // The centre of the ink may be off by one pixel across and two down, since digits have uneven
    // side bearings and do not fill the height of their font.
    QVERIFY2(qAbs(rcText.center().x() - imgDay.width() / 2) <= 1, qPrintable(QString::number(rcText.center().x())));
    QVERIFY2(qAbs(rcText.center().y() - imgDay.height() / 2) <= 2, qPrintable(QString::number(rcText.center().y())));

    // Two-digit numbers are wider than a cell's text room in the default
    // font; they must still show rather than be elided away (the selected
    // one in the highlighted-text colour), with about the ink that Qt gives
    // the whole number in that font.
    const auto inkOf = [](const QImage& img) {
        int nInk = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                nInk += img.pixelColor(x, y).lightness() < 60 || img.pixelColor(x, y).lightness() > 240;
        return nInk;
    };
    for (int day = 1; day <= 30; ++day) {
        const QImage imgCell = image.copy(cellRect(cal.days, cellOfDay(cal.days, day)));
        // The comparison image has twice the width and height of the cell, which leaves room to
        // draw the number whole.
        QImage imgWhole(imgCell.size() * 2, QImage::Format_ARGB32);
        imgWhole.fill(QColor(197, 202, 211));
        QPainter painter(&imgWhole);
        painter.setFont(cal.days->font());
        painter.setPen(Qt::black);
        painter.drawText(imgWhole.rect(), Qt::AlignCenter, QString::number(day));
        // Painting has to be finished before the pixels are read back.
        painter.end();
        // This is "more than half" without a division: 30 ink pixels in the cell against 50 in the
        // whole number pass, as 60 is greater than 50, while 25 against 50 fail.
        QVERIFY2(inkOf(imgCell) * 2 > inkOf(imgWhole), qPrintable(QString::number(day)));
    }
}

void tst_QCalendarCtrl::shouldShowTodayAfterConstruction()
{
    // The date is read on both sides of the construction, so a run across midnight has the right
    // answer among the two.
    const QDate dtBefore = QDate::currentDate();
    Calendar cal;
    QVERIFY(cal.isComplete());
    const QDate dtAfter = QDate::currentDate();
    // Constructed across midnight, either day is right.
    const QDate dtToday = cal.selDate() == QStringLiteral("%1-%2-%3").arg(dtBefore.year()).arg(dtBefore.month()).arg(dtBefore.day())
        ? dtBefore : dtAfter;

    QCOMPARE(cal.selDate(), QStringLiteral("%1-%2-%3").arg(dtToday.year()).arg(dtToday.month()).arg(dtToday.day()));
    QCOMPARE(cal.year->text(), QString::number(dtToday.year()));
    QCOMPARE(cal.month->text(), kMonthNames[dtToday.month() - 1]);
    QCOMPARE(selectedCells(cal.days).size(), 1);
    QVERIFY(cal.week->pixmap(Qt::ReturnByValue).isNull());
    // The date is shown by the selection alone. One cell is selected, yet the table has no current
    // cell.
    QVERIFY(!cal.days->currentIndex().isValid());
}

// ---------------------------------------------------------------------------
// Date model

void tst_QCalendarCtrl::shouldFillTheGrid_data()
{
    QTest::addColumn<QDate>("before");      // shown first, so stale cells would show
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("selected");  // "row,column"

    QTest::newRow("September 2024 begins on a Sunday, 1st selected")
        << QDate(2025, 3, 31) << QDate(2024, 9, 1)
        << QStringList{"1,2,3,4,5,6,7", "8,9,10,11,12,13,14", "15,16,17,18,19,20,21",
                       "22,23,24,25,26,27,28", "29,30,,,,,", ",,,,,,"}
        << "0,0";
    // The 1st falls in cell 6, so the 31st falls in cell 6 + 30 = 36, which is row 5, column 1.
    // This is a month that needs the sixth row.
    QTest::newRow("March 2025 has 31 days from a Saturday")
        << QDate(2024, 9, 1) << QDate(2025, 3, 31)
        << QStringList{",,,,,,1", "2,3,4,5,6,7,8", "9,10,11,12,13,14,15", "16,17,18,19,20,21,22",
                       "23,24,25,26,27,28,29", "30,31,,,,,"}
        << "5,1";
    // The 1st lands where the 1st was selected before, and is not selected now.
    QTest::newRow("February 2015 fills rows 0 to 3")
        << QDate(2024, 9, 1) << QDate(2015, 2, 14)
        << QStringList{"1,2,3,4,5,6,7", "8,9,10,11,12,13,14", "15,16,17,18,19,20,21",
                       "22,23,24,25,26,27,28", ",,,,,,", ",,,,,,"}
        << "1,6";
    // The 1st falls in cell 3, so the 4th falls in cell 6, the end of the first row. The blank
    // cells before the 1st and after the 31st read as empty entries between the commas.
    QTest::newRow("May 2024 begins on a Wednesday")
        << QDate(2015, 2, 14) << QDate(2024, 5, 4)
        << QStringList{",,,1,2,3,4", "5,6,7,8,9,10,11", "12,13,14,15,16,17,18", "19,20,21,22,23,24,25",
                       "26,27,28,29,30,31,", ",,,,,,"}
        << "0,6";
}

void tst_QCalendarCtrl::shouldFillTheGrid()
{
    QFETCH(QDate, before);
    QFETCH(QDate, date);
    QFETCH(QStringList, rows);
    QFETCH(QString, selected);

    Calendar cal;
    QVERIFY(cal.isComplete());
    // The return value is checked for both dates, and the first one only leaves numbers behind
    // that the second must overwrite or blank.
    QCOMPARE(cal.ctrl.SetSelDate(before.year(), before.month(), before.day()), 0);
    QCOMPARE(cal.ctrl.SetSelDate(date.year(), date.month(), date.day()), 0);

    QCOMPARE(rowTexts(cal.days), rows);
    QCOMPARE(selectedCells(cal.days), QStringList{selected});
    QCOMPARE(cal.selDate(), QStringLiteral("%1-%2-%3").arg(date.year()).arg(date.month()).arg(date.day()));
    QCOMPARE(cal.year->text(), QString::number(date.year()));
    QCOMPARE(cal.month->text(), kMonthNames[date.month() - 1]);

    // Day cells hold integers, centred; the rest hold the empty string.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 7; ++c) {
            // The type matters as well as the text: a day stored as a string would look the same
            // on screen but fails here.
            const QVariant varValue = cell(cal.days, r, c).data(Qt::EditRole);
            if (varValue.toString().isEmpty()) {
                QCOMPARE(varValue.userType(), int(QMetaType::QString));
            } else {
                QCOMPARE(varValue.userType(), int(QMetaType::Int));
                QCOMPARE(cell(cal.days, r, c).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
            }
        }
    }
}

void tst_QCalendarCtrl::shouldBlankTheGridForAMonthThatIsNoDate_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("arrow");     // the step back to a valid month
    QTest::addColumn<QString>("restored");

    // One step back from month 13 is December of the same year, and day 20 is kept through the
    // blank state. Month 0 works the other way round, one step on to January.
    QTest::newRow("month 13") << 2024 << 13 << "prev" << "2024-12-20";
    QTest::newRow("month 0") << 2024 << 0 << "next" << "2024-1-20";
    // Year 1 lies outside the range; the step lands on its first month.
    QTest::newRow("year 0") << 0 << 12 << "next" << "1989-1-20";
}

void tst_QCalendarCtrl::shouldBlankTheGridForAMonthThatIsNoDate()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, arrow);
    QFETCH(QString, restored);

    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 1);        // the 1st, selected, in cell (0, 0)
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));

    // A month that does not exist is still accepted: the call returns 0, the signal goes out once
    // and the year caption shows the number passed in. Only the grid and the selection turn empty.
    QCOMPARE(cal.ctrl.SetSelDate(year, month, 20), 0);
    QCOMPARE(spyMonth.count(), 1);
    // Six commas separate seven empty cells, so this is six blank rows.
    QCOMPARE(rowTexts(cal.days), QVector<QString>(6, ",,,,,,").toList());
    QVERIFY(cal.days->selectionModel()->selectedIndexes().isEmpty());
    // With no selected day the fixture's date reads -7 in each place. The day passed in is
    // remembered all the same, as the step below shows.
    QCOMPARE(cal.selDate(), QString("-7--7--7"));
    QCOMPARE(cal.year->text(), QString::number(year));

    QTest::mouseClick(cal.arrow(arrow), Qt::LeftButton);
    QCOMPARE(cal.selDate(), restored);
    QCOMPARE(selectedCells(cal.days).size(), 1);
}

void tst_QCalendarCtrl::shouldReportMonthLengths_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");

    QTest::newRow("leap year divisible by 400") << 2000 << 2 << 29;
    // 1900 lies before the range that the arrows keep to, yet its length is still reported. A
    // century is a leap year only if 400 divides it, so 2000 has 29 days in February and 1900 has
    // 28.
    QTest::newRow("century, not a leap year") << 1900 << 2 << 28;
    QTest::newRow("leap year") << 2024 << 2 << 29;
    QTest::newRow("common year") << 2023 << 2 << 28;
    QTest::newRow("January") << 2023 << 1 << 31;
    QTest::newRow("April") << 2023 << 4 << 30;
    QTest::newRow("December") << 2023 << 12 << 31;
    QTest::newRow("month 13") << 2023 << 13 << 0;
    QTest::newRow("month 0") << 2023 << 0 << 0;
}

void tst_QCalendarCtrl::shouldReportMonthLengths()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);

    Calendar cal;
    cal.ctrl.SetSelDate(2025, 7, 3);        // the shown month does not matter
    QCOMPARE(cal.ctrl.GetDaysOfMonth(year, month), days);
}

void tst_QCalendarCtrl::shouldNameMonthsThroughTranslation()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    for (int m = 1; m <= 12; ++m) {
        cal.ctrl.SetSelDate(2024, m, 1);
        QCOMPARE(cal.month->text(), kMonthNames[m - 1]);
    }

    MarchTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // Declared after the translator, so it runs before the translator is destroyed, also when a
    // check below returns early.
    const auto cleanup = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    // The loop left December on show, so March is a change of month and its caption has to be
    // built again, now with the translator in place.
    cal.ctrl.SetSelDate(2024, 3, 1);
    QCOMPARE(cal.month->text(), QString("Mrz"));
    QTest::mouseClick(cal.month, Qt::LeftButton);
    QCOMPARE(cellText(cal.chooser, 0, 2), QString("Mrz"));
    // April has no translation here, so a single missing word falls back to the source text
    // without disturbing its neighbour.
    QCOMPARE(cellText(cal.chooser, 0, 3), QString("Apr"));
}

void tst_QCalendarCtrl::shouldEmitMonthChangedOnlyForAnotherMonth_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QVariantList>("emitted");  // empty: no signal

    // From 10 May 2024.
    QTest::newRow("same date") << QDate(2024, 5, 10) << QVariantList();
    QTest::newRow("another day") << QDate(2024, 5, 20) << QVariantList();
    QTest::newRow("another month") << QDate(2024, 6, 10) << QVariantList{2024, 6};
    // The year counts as much as the month: May 2025 after May 2024 has the same month number and
    // still has to be announced.
    QTest::newRow("same month of another year") << QDate(2025, 5, 10) << QVariantList{2025, 5};
}

void tst_QCalendarCtrl::shouldEmitMonthChangedOnlyForAnotherMonth()
{
    QFETCH(QDate, date);
    QFETCH(QVariantList, emitted);

    Calendar cal;
    cal.ctrl.SetSelDate(2024, 5, 10);
    // Created after the start date is set, so the jump from today to May 2024 is not counted.
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));
    cal.ctrl.SetSelDate(date.year(), date.month(), date.day());

    QCOMPARE(spyMonth.count(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty())
        QCOMPARE(spyMonth.at(0), emitted);
}

void tst_QCalendarCtrl::shouldClampTheDayBeforeHostReceiversRun_data()
{
    QTest::addColumn<QDate>("before");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<QString>("shown");

    // The start is the 31st of a longer month, so both the old day and the day asked for are too
    // large for the new month.
    QTest::newRow("31 February of a common year") << QDate(2023, 3, 31) << 2023 << 2 << 31 << "2023-2-28";
    QTest::newRow("31 February of a leap year") << QDate(2024, 3, 31) << 2024 << 2 << 31 << "2024-2-29";
    QTest::newRow("31 April") << QDate(2024, 1, 31) << 2024 << 4 << 31 << "2024-4-30";
    QTest::newRow("a day past any month") << QDate(2024, 1, 31) << 2024 << 6 << 45 << "2024-6-30";
}

void tst_QCalendarCtrl::shouldClampTheDayBeforeHostReceiversRun()
{
    QFETCH(QDate, before);
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(QString, shown);

    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(before.year(), before.month(), before.day());

    // A host receiver, connected after construction, finds the new month
    // already stored, clamped and in the grid.
    QStringList seen;
    connect(&cal.ctrl, &QCalendarCtrl::sgnMonthChanged, &cal.ctrl, [&](int y, int m) {
        // Four strings are noted per signal. The last is the number of selected cells, which would
        // not be 1 if the old selection were still in place or the new one not yet made.
        seen << QStringLiteral("%1-%2").arg(y).arg(m) << cal.selDate() << cal.month->text()
             << QString::number(selectedCells(cal.days).size());
    });
    QCOMPARE(cal.ctrl.SetSelDate(year, month, day), 0);

    // Comparing the whole list also proves that the signal came once, since a second one would
    // have added four more strings.
    QCOMPARE(seen, (QStringList{QStringLiteral("%1-%2").arg(year).arg(month), shown,
                                kMonthNames[month - 1], "1"}));
    QCOMPARE(cal.selDate(), shown);
}

void tst_QCalendarCtrl::shouldRefuseNullPointersInGetSelDate_data()
{
    QTest::addColumn<int>("nullMask");      // bit 0 year, bit 1 month, bit 2 day
    QTest::addColumn<int>("result");

    QTest::newRow("all valid") << 0 << 0;
    QTest::newRow("null year") << 1 << -1;
    QTest::newRow("null month") << 2 << -1;
    QTest::newRow("null day") << 4 << -1;
    QTest::newRow("all null") << 7 << -1;
}

void tst_QCalendarCtrl::shouldRefuseNullPointersInGetSelDate()
{
    QFETCH(int, nullMask);
    QFETCH(int, result);

    Calendar cal;
    cal.ctrl.SetSelDate(2024, 5, 10);
    // -7 is no part of a date, so a value that was written can be told from one that was left
    // alone.
    int y = -7;
    int m = -7;
    int d = -7;
    // Each bit of the mask swaps one pointer for null. Mask 2 passes the year and the day but no
    // month.
    QCOMPARE(cal.ctrl.GetSelDate(nullMask & 1 ? nullptr : &y, nullMask & 2 ? nullptr : &m,
                                 nullMask & 4 ? nullptr : &d),
             result);
    // The result is all or nothing: if one pointer is null, the other two variables must keep
    // their -7.
    const QVector<int> written = result == 0 ? QVector<int>{2024, 5, 10} : QVector<int>{-7, -7, -7};
    QCOMPARE((QVector<int>{y, m, d}), written);
}

// ---------------------------------------------------------------------------
// Navigation

void tst_QCalendarCtrl::shouldStepWithTheArrows_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QVariantList>("emitted");  // empty: no signal

    // A refused step leaves the date and sends no signal. The two rows that follow the refused
    // ones stop just short, to show that the end months themselves can be reached.
    QTest::newRow("previous at January 1989") << QDate(1989, 1, 15) << "prev" << "1989-1-15" << QVariantList();
    QTest::newRow("next at December 2048") << QDate(2048, 12, 15) << "next" << "2048-12-15" << QVariantList();
    QTest::newRow("previous from February 1989") << QDate(1989, 2, 15) << "prev" << "1989-1-15" << QVariantList{1989, 1};
    QTest::newRow("next from November 2048") << QDate(2048, 11, 15) << "next" << "2048-12-15" << QVariantList{2048, 12};
    QTest::newRow("previous from January 2000") << QDate(2000, 1, 15) << "prev" << "1999-12-15" << QVariantList{1999, 12};
    QTest::newRow("next from December 2023") << QDate(2023, 12, 15) << "next" << "2024-1-15" << QVariantList{2024, 1};
    // The day is cut to the length of the new month, 28 in 2023 and 29 in 2024, before the signal
    // goes out.
    QTest::newRow("31 January to February") << QDate(2023, 1, 31) << "next" << "2023-2-28" << QVariantList{2023, 2};
    QTest::newRow("31 January to February, leap year") << QDate(2024, 1, 31) << "next" << "2024-2-29" << QVariantList{2024, 2};
    QTest::newRow("31 March back to February") << QDate(2023, 3, 31) << "prev" << "2023-2-28" << QVariantList{2023, 2};
    // Outside the range a step toward it lands on its nearer end, and a step
    // away from it is refused.
    QTest::newRow("previous from May 1980") << QDate(1980, 5, 10) << "prev" << "1980-5-10" << QVariantList();
    QTest::newRow("next from May 1980") << QDate(1980, 5, 10) << "next" << "1989-1-10" << QVariantList{1989, 1};
    QTest::newRow("next from June 2050") << QDate(2050, 6, 10) << "next" << "2050-6-10" << QVariantList();
    QTest::newRow("previous from June 2050") << QDate(2050, 6, 10) << "prev" << "2048-12-10" << QVariantList{2048, 12};
}

void tst_QCalendarCtrl::shouldStepWithTheArrows()
{
    QFETCH(QDate, start);
    QFETCH(QString, arrow);
    QFETCH(QString, shown);
    QFETCH(QVariantList, emitted);

    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(start.year(), start.month(), start.day());
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));
    QStringList seenByHost;
    // Reads the date back while the signal is being delivered. A calendar that sent the signal
    // before storing the new month would give the old date here.
    connect(&cal.ctrl, &QCalendarCtrl::sgnMonthChanged, &cal.ctrl, [&] { seenByHost << cal.selDate(); });

    QTest::mouseClick(cal.arrow(arrow), Qt::LeftButton);

    QCOMPARE(cal.selDate(), shown);
    const QStringList parts = shown.split('-');
    QCOMPARE(cal.year->text(), parts[0]);
    QCOMPARE(cal.month->text(), kMonthNames[parts[1].toInt() - 1]);
    QCOMPARE(selectedCells(cal.days).size(), 1);
    QCOMPARE(spyMonth.count(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty()) {
        QCOMPARE(spyMonth.at(0), emitted);
        QCOMPARE(seenByHost, QStringList{shown});
    }
}

void tst_QCalendarCtrl::shouldPageTheYearChooserOnTwelveYearsFrom1989_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("opened");        // first year of each page
    QTest::addColumn<int>("afterPrevious");
    QTest::addColumn<int>("afterNext");

    // Pages start at 1989 and hold twelve years. 2024 is 35 years on, 35 / 12 gives two whole
    // pages, and 1989 + 24 = 2013. One page back starts at 2001 and one on at 2025.
    QTest::newRow("2024") << 2024 << 2013 << 2001 << 2025;
    QTest::newRow("2025") << 2025 << 2025 << 2013 << 2037;
    QTest::newRow("1989, first page") << 1989 << 1989 << 1989 << 2001;
    QTest::newRow("2000") << 2000 << 1989 << 1989 << 2001;
    // 2048 is 59 years on, which is page 4 and starts at 2037. That page ends with 2048, so the
    // next arrow leaves it in place.
    QTest::newRow("2048, last page") << 2048 << 2037 << 2025 << 2037;
    // Years outside the range open the page at the nearer end.
    QTest::newRow("1977") << 1977 << 1989 << 1989 << 2001;
    QTest::newRow("2049") << 2049 << 2037 << 2025 << 2037;
}

void tst_QCalendarCtrl::shouldPageTheYearChooserOnTwelveYearsFrom1989()
{
    QFETCH(int, year);
    QFETCH(int, opened);
    QFETCH(int, afterPrevious);
    QFETCH(int, afterNext);

    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(year, 6, 15);
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));

    // Returns a bool and leaves the checking to the caller, because a QVERIFY in here would leave
    // only the lambda. Each cell must carry its year twice, as the text shown and as the user
    // data.
    const auto checkPage = [&](int first) {
        for (int i = 0; i < 12; ++i) {
            const QModelIndex index = cell(cal.chooser, i / 4, i % 4);
            if (index.data(Qt::DisplayRole).toInt() != first + i || index.data(Qt::UserRole).toInt() != first + i
                || cal.chooser->item(i / 4, i % 4)->textAlignment() != Qt::AlignCenter)
                return false;
        }
        return true;
    };

    QTest::mouseClick(cal.year, Qt::LeftButton);
    QVERIFY(cal.chooser->isVisible());
    QVERIFY(!cal.days->isVisible());
    QVERIFY(!cal.week->isVisible());
    QVERIFY(checkPage(opened));
    QTest::mouseClick(cal.prev, Qt::LeftButton);
    QVERIFY(checkPage(afterPrevious));
    // The year button brings back the page that holds the shown year.
    QTest::mouseClick(cal.year, Qt::LeftButton);
    QVERIFY(checkPage(opened));
    QTest::mouseClick(cal.next, Qt::LeftButton);
    QVERIFY(checkPage(afterNext));

    // Turning pages only looks around: no signal goes out and the date stays until a year is
    // picked.
    QCOMPARE(spyMonth.count(), 0);
    QCOMPARE(cal.selDate(), QStringLiteral("%1-6-15").arg(year));
}

void tst_QCalendarCtrl::shouldStepFromTheEndsOfIntIntoTheRangeOrNotAtAll_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("action");        // "prev", "next" or "year" (the year button)
    QTest::addColumn<QVariantList>("emitted");  // empty: no signal, the state is left alone
    QTest::addColumn<int>("pageFirst");         // "year": the first year listed

    // The end values of int are where adding or subtracting a step, or a page of twelve, could
    // overflow if it were done before the range check.
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    QTest::newRow("year INT_MAX, previous") << kMax << 6 << "prev" << QVariantList{2048, 12} << 0;
    QTest::newRow("year INT_MAX, next") << kMax << 6 << "next" << QVariantList() << 0;
    QTest::newRow("year INT_MIN, next") << kMin << 6 << "next" << QVariantList{1989, 1} << 0;
    QTest::newRow("year INT_MIN, previous") << kMin << 6 << "prev" << QVariantList() << 0;
    // A month number this large lies far past the range even though the year is 2024, so a step
    // back lands on December 2048. The smallest int mirrors it and lands on January 1989.
    QTest::newRow("month INT_MAX, previous") << 2024 << kMax << "prev" << QVariantList{2048, 12} << 0;
    QTest::newRow("month INT_MAX, next") << 2024 << kMax << "next" << QVariantList() << 0;
    QTest::newRow("month INT_MIN, next") << 2024 << kMin << "next" << QVariantList{1989, 1} << 0;
    QTest::newRow("month INT_MIN, previous") << 2024 << kMin << "prev" << QVariantList() << 0;
    QTest::newRow("both INT_MAX, next") << kMax << kMax << "next" << QVariantList() << 0;
    QTest::newRow("both INT_MIN, previous") << kMin << kMin << "prev" << QVariantList() << 0;
    QTest::newRow("year INT_MAX, year button") << kMax << 6 << "year" << QVariantList() << 2037;
    QTest::newRow("year INT_MIN, year button") << kMin << 6 << "year" << QVariantList() << 1989;
}

void tst_QCalendarCtrl::shouldStepFromTheEndsOfIntIntoTheRangeOrNotAtAll()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(QString, action);
    QFETCH(QVariantList, emitted);
    QFETCH(int, pageFirst);

    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(year, month, 10);
    // The caption and date are noted as shown, whatever they are for such values, because a
    // refused step is judged by their staying the same.
    const QString strYearShown = cal.year->text();
    const QString strDateShown = cal.selDate();
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));

    QTest::mouseClick(action == "year" ? cal.year : cal.arrow(action), Qt::LeftButton);

    QCOMPARE(spyMonth.count(), emitted.isEmpty() ? 0 : 1);
    if (!emitted.isEmpty()) {
        QCOMPARE(spyMonth.at(0), emitted);
        // The day 10 survives the jump to the end of the range, as it exists in both end months.
        QCOMPARE(cal.selDate(), QStringLiteral("%1-%2-10").arg(emitted[0].toInt()).arg(emitted[1].toInt()));
    } else {
        QCOMPARE(cal.year->text(), strYearShown);
        QCOMPARE(cal.selDate(), strDateShown);
    }
    if (action != "year")
        return;
    // The page and its neighbours list years of the range only.
    const auto firstListed = [&] { return cell(cal.chooser, 0, 0).data(Qt::UserRole).toInt(); };
    QCOMPARE(firstListed(), pageFirst);
    QTest::mouseClick(cal.prev, Qt::LeftButton);
    // From the first page, 1989 - 12 = 1977 would leave the range, so the page stays at 1989. From
    // 2037 it goes to 2025.
    QCOMPARE(firstListed(), qMax(1989, pageFirst - 12));
    // The year button goes back to the page first opened, so that the next arrow is tried from
    // there and not from the page before it.
    QTest::mouseClick(cal.year, Qt::LeftButton);
    QTest::mouseClick(cal.next, Qt::LeftButton);
    // The last page starts at 2037. From there 2037 + 12 = 2049 is cut back to 2037, while 1989
    // goes on to 2001.
    QCOMPARE(firstListed(), qMin(2037, pageFirst + 12));
    QCOMPARE(cell(cal.chooser, 2, 3).data(Qt::UserRole).toInt(), firstListed() + 11);
}

void tst_QCalendarCtrl::shouldIgnoreTheArrowsInTheMonthChooser()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 5, 10);
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));

    QTest::mouseClick(cal.month, Qt::LeftButton);
    QVERIFY(cal.chooser->isVisible());
    QVERIFY(!cal.days->isVisible());
    QVERIFY(!cal.week->isVisible());
    // The twelve months fill three rows of four. The month number sits in the user data and counts
    // from 1, so cell (1, 0) shows May and holds 5.
    const QStringList months = {"Jan,Feb,Mar,Apr", "May,Jun,Jul,Aug", "Sep,Oct,Nov,Dec"};
    QCOMPARE(rowTexts(cal.chooser), months);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(cell(cal.chooser, i / 4, i % 4).data(Qt::UserRole).toInt(), i + 1);

    QTest::mouseClick(cal.prev, Qt::LeftButton);
    QTest::mouseClick(cal.next, Qt::LeftButton);
    QCOMPARE(rowTexts(cal.chooser), months);
    QVERIFY(cal.chooser->isVisible());
    QCOMPARE(spyMonth.count(), 0);
    QCOMPARE(cal.selDate(), QString("2024-5-10"));
    QCOMPARE(cal.month->text(), QString("May"));
}

void tst_QCalendarCtrl::shouldApplyAPickAndReturnToTheDayView_data()
{
    QTest::addColumn<QDate>("start");
    QTest::addColumn<bool>("yearChooser");
    QTest::addColumn<int>("pageSteps");     // next-arrow clicks before the pick
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("shown");

    QTest::newRow("June from 31 May") << QDate(2024, 5, 31) << false << 0 << 1 << 1 << "2024-6-30";
    QTest::newRow("the month already shown") << QDate(2024, 5, 10) << false << 0 << 1 << 0 << "2024-5-10";
    // The page for 2024 starts at 2013, so row 2, column 2 is 2013 + 2 * 4 + 2 = 2023. That year
    // has no 29 February, so the day becomes 28.
    QTest::newRow("2023 from 29 February 2024") << QDate(2024, 2, 29) << true << 0 << 2 << 2 << "2023-2-28";
    QTest::newRow("the year already shown") << QDate(2024, 2, 29) << true << 0 << 2 << 3 << "2024-2-29";
    // One page on starts at 2025, and row 1, column 1 is 2025 + 5 = 2030.
    QTest::newRow("2030 on the next page") << QDate(2024, 8, 8) << true << 1 << 1 << 1 << "2030-8-8";
}

void tst_QCalendarCtrl::shouldApplyAPickAndReturnToTheDayView()
{
    QFETCH(QDate, start);
    QFETCH(bool, yearChooser);
    QFETCH(int, pageSteps);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, shown);

    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(start.year(), start.month(), start.day());
    QSignalSpy spyMonth(&cal.ctrl, SIGNAL(sgnMonthChanged(int,int)));

    QTest::mouseClick(yearChooser ? cal.year : cal.month, Qt::LeftButton);
    for (int i = 0; i < pageSteps; ++i)
        QTest::mouseClick(cal.next, Qt::LeftButton);
    clickCell(cal.chooser, cell(cal.chooser, row, column));

    const QStringList parts = shown.split('-');
    // A pick sends the signal even when it names the month or year already shown. SetSelDate
    // differs: it stays silent when the month does not change.
    QCOMPARE(spyMonth.count(), 1);
    QCOMPARE(spyMonth.at(0), (QVariantList{parts[0].toInt(), parts[1].toInt()}));
    QCOMPARE(cal.selDate(), shown);
    QCOMPARE(cal.year->text(), parts[0]);
    QCOMPARE(cal.month->text(), kMonthNames[parts[1].toInt() - 1]);
    QVERIFY(!cal.chooser->isVisible());
    QVERIFY(cal.days->isVisible());
    QVERIFY(cal.week->isVisible());

    // Back in the day view the arrows step months again.
    QTest::mouseClick(cal.next, Qt::LeftButton);
    QCOMPARE(spyMonth.count(), 2);
}

void tst_QCalendarCtrl::shouldOpenTheChooserWithNoCellSelected()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 5, 10);
    QTest::mouseClick(cal.month, Qt::LeftButton);
    // Row 2, column 0 is the ninth month. The pick leaves a used cell behind, which must not show
    // up when the chooser opens again.
    clickCell(cal.chooser, cell(cal.chooser, 2, 0));
    QCOMPARE(cal.selDate(), QString("2024-9-10"));

    QTest::mouseClick(cal.month, Qt::LeftButton);
    QVERIFY(cal.chooser->selectedItems().isEmpty());
    // The current cell is checked apart from the selection, as a table keeps the two separately
    // and clearing one does not clear the other.
    QCOMPARE(cal.chooser->currentItem(), nullptr);
    // The year button refills the open chooser with years.
    QTest::mouseClick(cal.year, Qt::LeftButton);
    QCOMPARE(cellText(cal.chooser, 0, 0), QString("2013"));
    QVERIFY(cal.chooser->selectedItems().isEmpty());
}

void tst_QCalendarCtrl::shouldEmitWidgetShowForAClickOnADay()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 1);
    QSignalSpy spyShow(&cal.ctrl, SIGNAL(sgnWidgetShow()));
    QStringList seenByHost;
    connect(&cal.ctrl, &QCalendarCtrl::sgnWidgetShow, &cal.ctrl, [&] { seenByHost << cal.selDate(); });

    // The 1st is in cell 0, so row 2, column 3 is cell 17 and holds the 18th.
    clickCell(cal.days, cell(cal.days, 2, 3));

    QCOMPARE(spyShow.count(), 1);
    // The host's receiver finds the clicked date already stored, so it can read the date from the
    // signal without waiting.
    QCOMPARE(seenByHost, QStringList{"2024-9-18"});
    QCOMPARE(cal.selDate(), QString("2024-9-18"));
    QCOMPARE(selectedCells(cal.days), QStringList{"2,3"});
    // The clicked day is the day kept across a month step.
    QTest::mouseClick(cal.next, Qt::LeftButton);
    QCOMPARE(cal.selDate(), QString("2024-10-18"));
}

void tst_QCalendarCtrl::shouldLeaveNoSelectionAfterAClickOnABlankCell()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 10);
    QSignalSpy spyShow(&cal.ctrl, SIGNAL(sgnWidgetShow()));

    clickCell(cal.days, cell(cal.days, 5, 3));

    // A click beside the days is not an answer from the user, so the host is not told. It does
    // clear the selection, and with it the date that GetSelDate gives out.
    QCOMPARE(spyShow.count(), 0);
    QVERIFY(cal.days->selectionModel()->selectedIndexes().isEmpty());
    QCOMPARE(cal.selDate(), QString("-7--7--7"));
    // The selected day itself is kept for the next month.
    QTest::mouseClick(cal.next, Qt::LeftButton);
    QCOMPARE(cal.selDate(), QString("2024-10-10"));
}

// ---------------------------------------------------------------------------
// Skin and record marks

void tst_QCalendarCtrl::shouldCutArrowStripsAtEvenFifths_data()
{
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<QString>("state");
    QTest::addColumn<int>("sliceX");        // where the slice starts in the 72-wide strip

    // The strip is 72 wide, and 72 / 5 is 14.4, so the slices start at 14.4, 28.8, 43.2 and 57.6,
    // rounded down. Stepping by a rounded 14 would give 42 and 56 for the last two, which these
    // rows would catch.
    const struct { const char* state; int x; } slices[] = {
        {"normal", 0}, {"hover", 14}, {"pressed", 28}, {"disabled", 43}, {"highlighted", 57}};
    for (const QString arrow : {"prev", "next"}) {
        for (const auto& slice : slices)
            QTest::addRow("%s %s", qPrintable(arrow), slice.state) << arrow << QString(slice.state) << slice.x;
    }
}

void tst_QCalendarCtrl::shouldCutArrowStripsAtEvenFifths()
{
    QFETCH(QString, arrow);
    QFETCH(QString, state);
    QFETCH(int, sliceX);

    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    QCOMPARE(cal.ctrl.SetSkinPath(dir.path().toUtf8().constData()), 0);
    PixmapButtonEx* button = cal.arrow(arrow);

    // The real pointer may rest over the button, so a Leave event first brings it to the normal
    // state. One further action then sets the state under test.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    if (state == "hover") {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(button, &enter);
    } else if (state == "pressed") {
        // The button is held down while the image is grabbed and let go only at the end of the
        // test.
        QTest::mousePress(button, Qt::LeftButton);
    } else if (state == "disabled") {
        button->setEnabled(false);
    } else if (state == "highlighted") {
        button->SetHighLight(true);
    }

    const int base = arrow == "prev" ? kLeftBase : kRightBase;
    const QImage image = grabImage(button);
    QCOMPARE(image.size(), QSize(14, 20));
    QCOMPARE(indexOfColor(image.pixelColor(0, 10)), base + sliceX);
    // The first and the last column are both checked, which shows that the slice is 14 wide and
    // not scaled. For the pressed next arrow they are 100 + 28 = 128 and 141.
    QCOMPARE(indexOfColor(image.pixelColor(13, 10)), base + sliceX + 13);

    if (state == "pressed")
        QTest::mouseRelease(button, Qt::LeftButton);
}

void tst_QCalendarCtrl::shouldLoadTheOtherSkinImagesWhole_data()
{
    QTest::addColumn<QString>("folder");    // skin folder under the temporary one

    QTest::newRow("plain folder name") << "skin";
    QTest::newRow("UTF-8 folder name") << QString::fromUtf8("H\xc3\xa4user");
}

void tst_QCalendarCtrl::shouldLoadTheOtherSkinImagesWhole()
{
    QFETCH(QString, folder);

    SkinDir dir;
    saveSkin(dir, folder);
    Calendar cal;
    QVERIFY(cal.isComplete());
    // The path is handed over as UTF-8 bytes. The folder with the umlaut is found only if they are
    // read back as UTF-8.
    QCOMPARE(cal.ctrl.SetSkinPath(dir.filePath(folder).toUtf8().constData()), 0);

    // Year and month images fill their buttons in every state, uncut.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(cal.year, &leave);
    QCOMPARE(indexAt(cal.year, 0, 1), kYearBase);
    // Column 74 of the button shows column 74 of the image. Had the year image been cut into
    // fifths like the arrows, a different index would appear here.
    QCOMPARE(indexAt(cal.year, 74, 1), kYearBase + 74);
    cal.year->SetHighLight(true);
    QCOMPARE(indexAt(cal.year, 74, 1), kYearBase + 74);
    cal.month->setEnabled(false);
    QCOMPARE(indexAt(cal.month, 0, 1), kMonthBase);
    QCOMPARE(indexAt(cal.month, 59, 1), kMonthBase + 59);

    // The weekday strip shows unscaled from the label's corner.
    QVERIFY(!cal.week->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(indexAt(&cal.ctrl, 0, 23), kWeekBase);
    QCOMPARE(indexAt(&cal.ctrl, 162, 23), kWeekBase + 162);
    // Reads the bottom row of the strip, 21 below its top at 23. The index is 400 + 162 + 200 =
    // 762, so the full height is on show.
    QCOMPARE(indexAt(&cal.ctrl, 162, 44), kWeekBase + 162 + 200);
}

void tst_QCalendarCtrl::shouldDrawTheCaptionsWhiteAndBlackWhenPressed()
{
    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSkinPath(dir.path().toUtf8().constData());
    cal.ctrl.SetSelDate(2024, 5, 1);

    // The skin's index colours are dark, so white or black pixels can come only from the caption.
    // Checking that the other colour is absent shows that the caption really switches.
    for (PixmapButtonEx* button : {cal.year, cal.month}) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        QImage image = grabImage(button);
        QVERIFY(whitishPixels(image) > 0);
        QCOMPARE(blackishPixels(image), 0);

        QTest::mousePress(button, Qt::LeftButton);
        image = grabImage(button);
        QCOMPARE(whitishPixels(image), 0);
        QVERIFY(blackishPixels(image) > 0);
        // Letting go completes a click and opens the chooser. That does not disturb the next
        // round, as the header buttons stay visible.
        QTest::mouseRelease(button, Qt::LeftButton);
    }
}

void tst_QCalendarCtrl::shouldMarkRecordedDaysWithTheRecordImage()
{
    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSkinPath(dir.path().toUtf8().constData());
    cal.ctrl.SetSelDate(2024, 9, 1);

    QCOMPARE(cal.ctrl.SetRecordDate(2024, 9, 10, true), 0);
    const QModelIndex index = cellOfDay(cal.days, 10);
    const QVariant varMark = index.data(Qt::BackgroundRole);
    QCOMPARE(varMark.userType(), int(QMetaType::QPixmap));
    const QImage imgMark = varMark.value<QPixmap>().toImage();
    // The skin file is 30 by 30 and the mark is its top-left 24 by 24. The two corner pixels below
    // tell a cut from a scaled copy, since scaling would bring index 1957 to the far corner.
    QCOMPARE(imgMark.size(), QSize(24, 24));
    QCOMPARE(indexOfColor(imgMark.pixelColor(0, 0)), kRecordBase);
    QCOMPARE(indexOfColor(imgMark.pixelColor(23, 23)), kRecordBase + 23 * 32 + 23);

    // The mark lies behind the number, from the cell's corner.
    const QRect rcCell = cellRect(cal.days, index);
    QImage image = grabImage(cal.days);
    QCOMPARE(indexOfColor(image.pixelColor(rcCell.topLeft())), kRecordBase);
    // Pixel (20, 1) of the mark has index 1000 + 32 + 20 = 1052. It lies in the top row area right
    // of the number, where no digit covers it.
    QCOMPARE(indexOfColor(image.pixelColor(rcCell.topLeft() + QPoint(20, 1))), kRecordBase + 32 + 20);
    QCOMPARE(image.pixelColor(cellRect(cal.days, cellOfDay(cal.days, 11)).topLeft()), QColor(197, 202, 211));

    // Unmarked, the cell shows the grid's window colour, as every cell
    // does from the first clear on.
    const QColor clrWindow = cal.days->palette().color(QPalette::Window);
    QCOMPARE(cal.ctrl.SetRecordDate(2024, 9, 10, false), 0);
    // Taking a mark away puts a colour in the background role and does not empty it. Tests that
    // expect an empty role therefore look at grids on which no mark was ever cleared.
    QCOMPARE(index.data(Qt::BackgroundRole).value<QColor>(), clrWindow);
    image = grabImage(cal.days);
    QCOMPARE(image.pixelColor(rcCell.topLeft()), clrWindow);
    QCOMPARE(image.pixelColor(cellRect(cal.days, cellOfDay(cal.days, 11)).topLeft()), clrWindow);
}

void tst_QCalendarCtrl::shouldShowMarksOfOtherMonthsWhenTheirMonthIsShown_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<bool>("kept");         // a date, so a mark is kept

    // September 2024 is shown.
    QTest::newRow("another month") << 2024 << 10 << 10 << true;
    QTest::newRow("another year") << 2023 << 9 << 10 << true;
    // The rows with no date must not leave a mark behind, yet the call still returns 0 for them.
    QTest::newRow("day 0 is no date") << 2024 << 9 << 0 << false;
    QTest::newRow("a day past the month") << 2024 << 9 << 31 << false;
    QTest::newRow("month 13") << 2024 << 13 << 1 << false;
}

void tst_QCalendarCtrl::shouldShowMarksOfOtherMonthsWhenTheirMonthIsShown()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(bool, kept);

    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSkinPath(dir.path().toUtf8().constData());
    cal.ctrl.SetSelDate(2024, 9, 1);

    QCOMPARE(cal.ctrl.SetRecordDate(year, month, day, true), 0);
    QCOMPARE(cal.ctrl.isDateMarked(QDate(year, month, day)), kept);
    // The set must hold exactly the one date, or nothing, so a mark that was moved to a
    // neighbouring valid day would be noticed.
    QCOMPARE(cal.ctrl.markedDates().size(), kept ? 1 : 0);
    // September stays untouched: marking the 10th of October must not paint the cell that holds
    // the 10th of September.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 7; ++c)
            QVERIFY(!cell(cal.days, r, c).data(Qt::BackgroundRole).isValid());
    if (!kept)
        return;

    // Shown later, the month shows the mark, on pixels.
    cal.ctrl.SetSelDate(year, month, 1);
    const QRect rcCell = cellRect(cal.days, cellOfDay(cal.days, day));
    QCOMPARE(indexAt(cal.days, rcCell.left(), rcCell.top()), kRecordBase);
}

void tst_QCalendarCtrl::shouldDecodeTheRecordImageAgainOnlyWhenTheFileChanges()
{
    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 1);
    // Reads the first pixel of a day's mark from the model. The index tells which of the two
    // pictures was decoded.
    const auto markOf = [&](int day) {
        return indexOfColor(cellOfDay(cal.days, day).data(Qt::BackgroundRole).value<QPixmap>().toImage().pixelColor(0, 0));
    };

    // Setting the skin decodes the record image; a host marking a month,
    // and days of other months, costs nothing more (a decode looks the name
    // up a few times).
    FileLookups lookups;
    cal.ctrl.SetSkinPath(dir.path().toUtf8().constData());
    // How often Qt asks about a name during one decode is measured here and not assumed, and the
    // later counts are compared with it.
    const int nOneDecode = lookups.endingWith("/record.png").size();
    QVERIFY(nOneDecode > 0);
    for (int day = 1; day <= 30; ++day) {
        cal.ctrl.SetRecordDate(2024, 9, day, true);
        cal.ctrl.SetRecordDate(2024, 10, day, true);
    }
    QCOMPARE(lookups.endingWith("/record.png").size(), nOneDecode);
    QCOMPARE(markOf(30), kRecordBase);

    // Another picture under the same name, of the same size and with the
    // same modification time, shows at the next call.
    const QString strRecord = dir.filePath("record.png");
    const QDateTime dtModified = QFileInfo(strRecord).lastModified();
    QVERIFY(!dir.save("record.png", recordImage(kRecordBase2)).isEmpty());
    QFile file(strRecord);
    // ReadWrite keeps the contents, while WriteOnly would truncate the picture just saved. The
    // file has to be open for its time to be set.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(dtModified, QFileDevice::FileModificationTime));
    file.close();
    // Taken after the picture was replaced, because saving, opening and querying the file are
    // lookups of the same name too.
    const int nBefore = lookups.endingWith("/record.png").size();
    cal.ctrl.SetRecordDate(2024, 9, 11, true);
    cal.ctrl.SetRecordDate(2024, 9, 12, true);
    // Two marks after the change cost one decode: the first call reads the new picture and the
    // second reuses it.
    QCOMPARE(lookups.endingWith("/record.png").size(), nBefore + nOneDecode);
    // One mark image for every marked day.
    QCOMPARE(markOf(10), kRecordBase2);
    QCOMPARE(markOf(11), kRecordBase2);
    QCOMPARE(markOf(12), kRecordBase2);

    // A missing picture makes an empty mark.
    QVERIFY(QFile::remove(strRecord));
    cal.ctrl.SetRecordDate(2024, 9, 13, true);
    QVERIFY(cellOfDay(cal.days, 13).data(Qt::BackgroundRole).value<QPixmap>().isNull());
}

void tst_QCalendarCtrl::shouldTreatHostileSkinFilesAsMissing_data()
{
    QTest::addColumn<QString>("name");      // the skin file made hostile
    QTest::addColumn<QString>("kind");      // "bomb", "fifo" or "folder"

    // Each of the six skin files is replaced in turn by each of the three kinds, which gives 18
    // rows.
    for (const char* name : {"leftbtn.png", "rightbtn.png", "yearbtn.png", "monthbtn.png", "weekday.png", "record.png"}) {
        for (const char* kind : {"bomb", "fifo", "folder"})
            QTest::addRow("%s as a %s", name, kind) << QString(name) << QString(kind);
    }
}

void tst_QCalendarCtrl::shouldTreatHostileSkinFilesAsMissing()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);

    SkinDir dir;
    saveSkin(dir, QString());
    const QString strPath = dir.filePath(name);
    QVERIFY(QFile::remove(strPath));
    if (kind == "bomb") {
        // A few hundred bytes that declare 30,000 x 30,000 pixels.
        QFile file(strPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(pngDeclaring(QSize(30000, 30000)));
        file.close();
        // Makes sure that the file reads as a PNG with this size. Otherwise it could be turned
        // down for being broken, and the test would say nothing about the size. At four bytes a
        // pixel the image would take 3.6 GB.
        QCOMPARE(QImageReader(strPath).size(), QSize(30000, 30000));
    } else if (kind == "fifo") {
        // Opening it the blocking way would wait for a writer for ever.
        QVERIFY(::mkfifo(QFile::encodeName(strPath).constData(), 0600) == 0);
    } else {
        QVERIFY(QDir().mkdir(strPath));
    }

    Calendar cal;
    QVERIFY(cal.isComplete());
    QCOMPARE(cal.ctrl.SetSkinPath(dir.path().toUtf8().constData()), 0);
    cal.ctrl.SetSelDate(2024, 9, 1);
    QCOMPARE(cal.ctrl.SetRecordDate(2024, 9, 10, true), 0);
    QCOMPARE(cal.ctrl.SetRecordDate(2024, 9, 11, true), 0);

    // The hostile image is missing; the others are there.
    QEvent leave(QEvent::Leave);
    for (PixmapButtonEx* button : {cal.prev, cal.next, cal.year})
        QApplication::sendEvent(button, &leave);
    // Maps each file to whether its image shows up on screen or in the model. For the arrows that
    // is the first column of the normal slice, and for the record image the mark of the 11th.
    const QMap<QString, bool> mapLoaded = {
        {"leftbtn.png", indexAt(cal.prev, 0, 10) == kLeftBase},
        {"rightbtn.png", indexAt(cal.next, 0, 10) == kRightBase},
        {"yearbtn.png", indexAt(cal.year, 0, 1) == kYearBase},
        {"monthbtn.png", indexAt(cal.month, 0, 1) == kMonthBase},
        {"weekday.png", !cal.week->pixmap(Qt::ReturnByValue).isNull()},
        {"record.png", !cellOfDay(cal.days, 11).data(Qt::BackgroundRole).value<QPixmap>().isNull()},
    };
    // The file under test must be missing and the other five present, so the expected value is
    // true just when the names differ.
    for (auto it = mapLoaded.cbegin(); it != mapLoaded.cend(); ++it)
        QVERIFY2(it.value() == (it.key() != name), qPrintable(it.key()));
}

void tst_QCalendarCtrl::shouldKeepMarksByDateAcrossMonthChange()
{
    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSkinPath(dir.path().toUtf8().constData());
    cal.ctrl.SetSelDate(2024, 9, 1);
    cal.ctrl.SetRecordDate(2024, 9, 10, true);
    const QModelIndex index = cellOfDay(cal.days, 10);  // cell (1, 2)
    const QRect rcCell = cellRect(cal.days, index);

    // The mark stays with its date, not with its cell.
    QTest::mouseClick(cal.next, Qt::LeftButton);
    QCOMPARE(cal.selDate(), QString("2024-10-1"));
    // 1 October 2024 is a Tuesday in cell 2, so cell 9, which held 10 September, now holds 8
    // October. The index is kept from before the step to look at the same place.
    QCOMPARE(cellText(cal.days, index.row(), index.column()), QString("8"));
    QVERIFY(!index.data(Qt::BackgroundRole).isValid());
    QCOMPARE(pixelAt(cal.days, rcCell.x(), rcCell.y()), QColor(197, 202, 211));

    // Clearing October leaves September alone.
    cal.ctrl.ClearHasRecord();
    // Going back shows September again, and its mark must be painted from the stored dates, as the
    // cells were refilled in between.
    QTest::mouseClick(cal.prev, Qt::LeftButton);
    QCOMPARE(indexAt(cal.days, rcCell.x(), rcCell.y()), kRecordBase);
    QVERIFY(cal.ctrl.isDateMarked(QDate(2024, 9, 10)));
}

void tst_QCalendarCtrl::shouldSpareTheSelectedDayWhenClearing()
{
    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSkinPath(dir.path().toUtf8().constData());
    cal.ctrl.SetSelDate(2024, 9, 1);
    for (int day : {10, 11, 30})
        cal.ctrl.SetRecordDate(2024, 9, day, true);
    // A mark in a month that is not shown, to see that ClearHasRecord deals only with the month on
    // display.
    cal.ctrl.SetRecordDate(2024, 10, 3, true);

    clickCell(cal.days, cellOfDay(cal.days, 10));
    cal.ctrl.ClearHasRecord();
    const QColor clrWindow = cal.days->palette().color(QPalette::Window);
    QCOMPARE(cellOfDay(cal.days, 10).data(Qt::BackgroundRole).userType(), int(QMetaType::QPixmap));
    QCOMPARE(cellOfDay(cal.days, 11).data(Qt::BackgroundRole).value<QColor>(), clrWindow);
    // Of the four marks, the 10th stays because it is selected and 3 October because its month is
    // not shown. The 11th and the 30th are gone.
    QCOMPARE(cal.ctrl.markedDates(), (QSet<QDate>{QDate(2024, 9, 10), QDate(2024, 10, 3)}));

    // clearMarkedDates clears every month, the selected day included.
    cal.ctrl.clearMarkedDates();
    QVERIFY(cal.ctrl.markedDates().isEmpty());
    // The selected day has no exception here, so its cell turns to the window colour like the
    // others.
    QCOMPARE(cellOfDay(cal.days, 10).data(Qt::BackgroundRole).value<QColor>(), clrWindow);
}

void tst_QCalendarCtrl::shouldLookForSkinFilesAtTheRootWithoutASkin()
{
    // A full skin in the working folder: "/record.png" is not "record.png".
    SkinDir dir;
    saveSkin(dir, QString());
    const QString strOldCurrent = QDir::currentPath();
    // The working folder belongs to the whole process, so the guard below puts it back for the
    // tests that follow. The guard is declared after the folder object and therefore runs before
    // that folder goes away.
    QVERIFY(QDir::setCurrent(dir.path()));
    const auto restore = qScopeGuard([&] { QDir::setCurrent(strOldCurrent); });

    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.SetSelDate(2024, 9, 1);
    QCOMPARE(cal.ctrl.SetRecordDate(2024, 9, 10, true), 0);
    // Without a skin the day is still marked: the role holds a pixmap, but an empty one.
    QCOMPARE(cellOfDay(cal.days, 10).data(Qt::BackgroundRole).userType(), int(QMetaType::QPixmap));
    QVERIFY(cellOfDay(cal.days, 10).data(Qt::BackgroundRole).value<QPixmap>().isNull());

    // A null folder is an empty one.
    QCOMPARE(cal.ctrl.SetSkinPath(nullptr), 0);
    QVERIFY(cal.week->pixmap(Qt::ReturnByValue).isNull());
    // Without images the buttons paint the plain Qt way.
    QVERIFY(indexAt(cal.prev, 0, 10) != kLeftBase);
    QVERIFY(!cal.prev->grab().isNull());
    // The same folder named in full is read.
    QCOMPARE(cal.ctrl.SetSkinPath(dir.path().toUtf8().constData()), 0);
    // The counter-check: the skin itself is readable, so the empty images above come from the path
    // and not from the files.
    QVERIFY(!cal.week->pixmap(Qt::ReturnByValue).isNull());
}

// ---------------------------------------------------------------------------
// Host API

void tst_QCalendarCtrl::shouldAgreeWithTheCompatibleApiInEveryOrder_data()
{
    QTest::addColumn<QStringList>("calls");  // "new" / "old" date setter, "mark" / "record" / "unmark" / "norecord"
    QTest::addColumn<QDate>("selected");
    QTest::addColumn<bool>("marked");       // 10 October 2024

    const QDate dtOct(2024, 10, 12);
    QTest::newRow("new date, old mark") << QStringList{"new", "record"} << dtOct << true;
    QTest::newRow("old date, new mark") << QStringList{"old", "mark"} << dtOct << true;
    QTest::newRow("mark before its month is shown") << QStringList{"mark", "old"} << dtOct << true;
    QTest::newRow("record before its month is shown") << QStringList{"record", "new"} << dtOct << true;
    QTest::newRow("new mark, old unmark") << QStringList{"mark", "new", "norecord"} << dtOct << false;
    QTest::newRow("old mark, new unmark") << QStringList{"record", "unmark", "old"} << dtOct << false;
    // The host API keeps to the navigation range; the compatible one does not.
    QTest::newRow("new date before the range") << QStringList{"new:1980-05-10"} << QDate(1989, 1, 1) << false;
    // The newer setter brings a date outside the range to the nearer end, a whole date and not
    // only a month: 10 May 2050 becomes 31 December 2048.
    QTest::newRow("new date after the range") << QStringList{"new:2050-05-10"} << QDate(2048, 12, 31) << false;
    QTest::newRow("old date before the range") << QStringList{"old:1980-05-10"} << QDate(1980, 5, 10) << false;
    QTest::newRow("an invalid date changes nothing") << QStringList{"new", "new:invalid"} << dtOct << false;
}

void tst_QCalendarCtrl::shouldAgreeWithTheCompatibleApiInEveryOrder()
{
    QFETCH(QStringList, calls);
    QFETCH(QDate, selected);
    QFETCH(bool, marked);

    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.setSkinPath(dir.path());
    cal.ctrl.SetSelDate(2024, 9, 1);
    const QDate dtMark(2024, 10, 10);
    for (const QString& call : calls) {
        // A call is a verb with an optional date after a colon. "new:1980-05-10" splits into the
        // verb "new" and that date, while a plain "new" has an empty second part and stands for 12
        // October 2024.
        const QString strVerb = call.section(':', 0, 0);
        const QString strArg = call.section(':', 1);
        const QDate date = strArg.isEmpty() ? QDate(2024, 10, 12)
            : strArg == "invalid" ? QDate() : QDate::fromString(strArg, Qt::ISODate);
        if (strVerb == "new")
            cal.ctrl.setSelectedDate(date);
        else if (strVerb == "old")
            cal.ctrl.SetSelDate(date.year(), date.month(), date.day());
        else if (strVerb == "mark" || strVerb == "unmark")
            cal.ctrl.setDateMarked(dtMark, strVerb == "mark");
        else
            cal.ctrl.SetRecordDate(dtMark.year(), dtMark.month(), dtMark.day(), strVerb == "record");
    }

    // The newer getters and the older one are read side by side, so both sets of methods must work
    // on the same stored date.
    QCOMPARE(cal.ctrl.selectedDate(), selected);
    QCOMPARE(cal.ctrl.yearShown(), selected.year());
    QCOMPARE(cal.ctrl.monthShown(), selected.month());
    QCOMPARE(cal.selDate(), QStringLiteral("%1-%2-%3").arg(selected.year()).arg(selected.month()).arg(selected.day()));
    QCOMPARE(cal.ctrl.isDateMarked(dtMark), marked);
    QCOMPARE(cal.ctrl.markedDates(), marked ? QSet<QDate>{dtMark} : QSet<QDate>());
    // The marked day can be looked up in the grid only while October is shown. The comparison
    // works both ways: the mark must be painted if it is set and must not be if it is not.
    if (selected.month() == 10) {
        const QRect rcCell = cellRect(cal.days, cellOfDay(cal.days, 10));
        QCOMPARE(indexAt(cal.days, rcCell.left(), rcCell.top()) == kRecordBase, marked);
    }
    QCOMPARE(cal.ctrl.minimumDate(), QDate(1989, 1, 1));
    QCOMPARE(cal.ctrl.maximumDate(), QDate(2048, 12, 31));
}

void tst_QCalendarCtrl::shouldShowTheSelectedDaysMarkUnderTheSelection()
{
    SkinDir dir;
    saveSkin(dir, QString());
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.setSkinPath(dir.path());
    cal.ctrl.setSelectedDate(QDate(2024, 9, 18));
    const QRect rcPlain = cellRect(cal.days, cellOfDay(cal.days, 18));
    // Copied before the marks are set, as the picture of a selection with nothing beneath it.
    const QImage imgPlain = grabImage(cal.days).copy(rcPlain);
    cal.ctrl.setDateMarked(QDate(2024, 9, 18), true);
    // The 19th carries the same mark but is not selected, so it shows the mark alone at the same
    // places in the cell.
    cal.ctrl.setDateMarked(QDate(2024, 9, 19), true);
    const QImage image = grabImage(cal.days);
    const QImage imgSelected = image.copy(rcPlain);
    const QImage imgMarked = image.copy(cellRect(cal.days, cellOfDay(cal.days, 19)));

    // In the top row, left of the number: the plain selection is one colour
    // across (a vertical gradient), the mark varies with x and shows through.
    const QPoint ptLeft(1, 1);
    // Both points lie in row 1, where the mark has indices 1033 and 1035. A difference between
    // them in the selected cell can come only from the mark.
    const QPoint ptRight(3, 1);
    QCOMPARE(imgPlain.pixelColor(ptLeft), imgPlain.pixelColor(ptRight));
    QVERIFY(imgSelected.pixelColor(ptLeft) != imgSelected.pixelColor(ptRight));
    // And the selection shows over the mark.
    QVERIFY(imgSelected.pixelColor(ptLeft) != imgMarked.pixelColor(ptLeft));
    // The selection is blue, so laid over the mark it has to raise the blue channel.
    QVERIFY(imgSelected.pixelColor(ptLeft).blue() > imgMarked.pixelColor(ptLeft).blue());
}

namespace {

// The columns of a cell that hold ink: pixels far from the cell's own
// colour at its corner.
QPair<int, int> inkColumns(const QImage& imgCell)
{
    const QColor clrGround = imgCell.pixelColor(0, 0);
    // The start values lie outside the cell, so a cell without ink returns a right edge below its
    // left edge, 22 and -1 for a cell of 22 pixels. Callers test for that first.
    int nLeft = imgCell.width();
    int nRight = -1;
    for (int y = 0; y < imgCell.height(); ++y) {
        for (int x = 0; x < imgCell.width(); ++x) {
            // Lighter pixels count as well as darker ones, for the light digits of the selected
            // day. The limit of 40 lies just above the selection's own gradient, whose lightness
            // runs from about 175 at the top to 137 at the bottom and so must not count as ink.
            if (qAbs(imgCell.pixelColor(x, y).lightness() - clrGround.lightness()) > 40) {
                nLeft = qMin(nLeft, x);
                nRight = qMax(nRight, x);
            }
        }
    }
    return qMakePair(nLeft, nRight);
}

} // namespace

void tst_QCalendarCtrl::shouldFitTwoDigitDaysInTheirCellsWithTheDefaultFont()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.setSelectedDate(QDate(2025, 3, 28));   // 31 days, six rows
    const QImage image = grabImage(cal.days);
    for (int day = 1; day <= 31; ++day) {
        const QRect rcCell = cellRect(cal.days, cellOfDay(cal.days, day));
        QCOMPARE(rcCell.width(), 22);       // 23 with the grid line
        const QPair<int, int> ink = inkColumns(image.copy(rcCell));
        QVERIFY2(ink.second >= ink.first, qPrintable(QString::number(day)));
        // One column stays free on each side: in a cell 22 wide the ink must lie in columns 1 to
        // 20, so a cut digit, which would touch the edge, fails.
        QVERIFY2(ink.first >= 1 && ink.second <= rcCell.width() - 2,
                 qPrintable(QStringLiteral("%1: ink in columns %2..%3").arg(day).arg(ink.first).arg(ink.second)));
        if (day >= 10)
            QVERIFY2(ink.second - ink.first >= 8, qPrintable(QString::number(day)));  // both digits, not "…"
    }
}

void tst_QCalendarCtrl::shouldHandAHostFontToEveryPartAndElideWhatCannotFit()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    cal.ctrl.setSelectedDate(QDate(2025, 3, 28));
    QFont fntHost = cal.ctrl.font();
    // 30 pixels is more than the 23 of a day cell, so no number can fit in this font.
    fntHost.setPixelSize(30);
    cal.ctrl.setFont(fntHost);

    // The casts bring the four widgets to one pointer type, which a braced list needs for its
    // element type to be deduced.
    for (QWidget* part : {static_cast<QWidget*>(cal.days), static_cast<QWidget*>(cal.chooser),
                          static_cast<QWidget*>(cal.year), static_cast<QWidget*>(cal.month)})
        QCOMPARE(QFontInfo(part->font()).pixelSize(), 30);

    // Nothing reaches the next cell: every grid line is whole.
    const QImage image = grabImage(cal.days);
    const QColor clrGrid(134, 143, 159);
    for (int c = 0; c < 7; ++c) {
        const QRect rcCell = cellRect(cal.days, cell(cal.days, 0, c));
        // The grid line is followed through all six rows, blank or not. With rows of 23 pixels y
        // runs from 0 to 136, and a digit that spilled over the edge would break the colour
        // somewhere on the way.
        for (int y = 0; y < cal.days->rowHeight(0) * 6 - 1; ++y)
            QCOMPARE(image.pixelColor(rcCell.right() + 1, y), clrGrid);
    }
    // A day shows elided, in the host's size: taller ink than the default's.
    const QImage imgCell = image.copy(cellRect(cal.days, cellOfDay(cal.days, 4)));
    // As with the ink columns, the start values lie outside the cell, so a cell with no dark pixel
    // gives a negative height and fails the check below.
    int nTop = imgCell.height();
    int nBottom = -1;
    for (int y = 0; y < imgCell.height(); ++y)
        for (int x = 0; x < imgCell.width(); ++x)
            if (imgCell.pixelColor(x, y).lightness() < 60) {
                nTop = qMin(nTop, y);
                nBottom = qMax(nBottom, y);
            }
    QVERIFY2(nBottom - nTop >= 15, qPrintable(QStringLiteral("%1..%2").arg(nTop).arg(nBottom)));
}

void tst_QCalendarCtrl::shouldBeEditableInDesignerThroughItsProperties()
{
    Calendar cal;
    QVERIFY(cal.isComplete());
    const QMetaObject* meta = cal.ctrl.metaObject();
    const QMetaProperty selected = meta->property(meta->indexOfProperty("selectedDate"));
    // These three traits are what a form editor needs: it can show the property, change it, and
    // hear of a change.
    QVERIFY(selected.isWritable() && selected.isDesignable() && selected.hasNotifySignal());
    QCOMPARE(selected.notifySignal().name(), QByteArray("selectionChanged"));
    QSignalSpy spySelection(&cal.ctrl, SIGNAL(selectionChanged(QDate)));
    // setProperty returns true only for a declared property that takes the value. For an unknown
    // name it would add a dynamic property and return false.
    QVERIFY(cal.ctrl.setProperty("selectedDate", QDate(2030, 6, 7)));
    QCOMPARE(cal.ctrl.selectedDate(), QDate(2030, 6, 7));
    // One change of the date gives one notification, also when the date is set through the
    // property system.
    QCOMPARE(spySelection.count(), 1);

    SkinDir dir;
    saveSkin(dir, QString());
    QVERIFY(cal.ctrl.setProperty("skinPath", dir.path()));
    QVERIFY(!cal.week->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(cal.ctrl.property("minimumDate").toDate(), QDate(1989, 1, 1));
    QCOMPARE(cal.ctrl.property("maximumDate").toDate(), QDate(2048, 12, 31));
}

// The include that follows is needed because the Q_OBJECT class is declared in a source file, so
// its generated code has to be compiled along with it.
KWC_TEST_MAIN(tst_QCalendarCtrl)
#include "tst_qcalendarctrl.moc"
