/// \class KWC::QCalendarCtrl
/// KWC::QCalendarCtrl: a fixed-size (166 x 195) month calendar that marks the
/// days with recordings. The host points it at a skin folder with SetSkinPath,
/// moves it with SetSelDate, and listens to sgnMonthChanged (then clears and
/// sets the new month's marks with ClearHasRecord and SetRecordDate) and to
/// sgnWidgetShow (then reads the clicked day with GetSelDate). The arrows and
/// the year and month buttons step through January 1989 to December 2048, and
/// so do the keys: arrows, Home and End move the day, Page Up and Page Down
/// the month, Return or Enter picks the day as a click does.
#pragma once

#include "kwc_export.h"

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <memory>

class QAbstractItemModel;
class QKeyEvent;
class QLabel;
class QTableWidget;
class QTableWidgetItem;

namespace KWC {

class CachedImageFile;
class PixmapButtonEx;

class KWC_EXPORT QCalendarCtrl : public QWidget
{
    Q_OBJECT

public:
    /// Creates the calendar on today's month with today selected; it has no
    /// images until SetSkinPath().
    explicit QCalendarCtrl(QWidget* parent = nullptr);
    /// Destroys the calendar and its child widgets.
    virtual ~QCalendarCtrl();

    /// Shows the month of @p year and @p month with @p day selected (a day past
    /// the month's end selects its last day). Emits sgnMonthChanged() first when
    /// the month changes. Returns 0.
    int SetSelDate(int year, int month, int day);
    /// Writes the selected day cell's date and returns 0; writes nothing while
    /// no day is selected.
    /// Returns -1 and writes nothing when a pointer is null.
    int GetSelDate(int* year, int* month, int* day);
    /// Marks (@p hasRecord true, with the skin's "record.png") or unmarks one day
    /// of the shown month; a date of another month changes nothing. Returns 0.
    int SetRecordDate(int year, int month, int day, bool hasRecord);
    /// Removes the record marks of the shown grid, except the cell last pressed.
    void ClearHasRecord();
    /// Loads the skin from folder @p path (UTF-8; null reads as empty): leftbtn.png,
    /// rightbtn.png (five-state strips), yearbtn.png, monthbtn.png, weekday.png, and
    /// later record.png. A missing file leaves that part without an image. Returns 0.
    int SetSkinPath(const char* path);
    /// Number of days of @p month (1..12) of @p year in the Gregorian calendar;
    /// 0 for an invalid month.
    int GetDaysOfMonth(int year, int month);

signals:
    /// Emitted when the user clicks a day; GetSelDate() then reports it.
    void sgnWidgetShow();
    /// Emitted when the shown month changes (arrows, chooser pick, SetSelDate()),
    /// and on every chooser pick; the new month is already shown. Set its record
    /// marks here with ClearHasRecord() and SetRecordDate().
    void sgnMonthChanged(int year, int month);

protected:
    /// Takes the day grid's and the chooser's keys (day moves, month steps,
    /// picks) before the tables' own handling.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the area below the top strip shows.
    enum class Page { Days, Months, Years };

    void InitDate();
    void MonthToEnglish(int month, QString& out);

    void stepMonth(int nSteps);
    void stepArrow(int nSteps);
    void openChooser(Page ePage);
    void fillChooser(int nFirst);
    void showPage(Page ePage);
    bool handleDayKey(QKeyEvent* event);
    bool handleChooserKey(QKeyEvent* event);
    void moveSelectedDay(const QDate& dtTo);
    void makeSelectedDayCurrent();
    QString dayAccessibleText(int nCell) const;
    void updateDayAccessibleText(int nCell);
    void updateAccessibleNames();

private slots:
    void OnSelectionChanged();
    void OnNextMonth();
    void OnPreviewMonth();
    void OnShowYearMonthWidget();
    void OnTabItemClicked(QTableWidgetItem* item);
    void OnTableClick(QTableWidgetItem* item);
    void OnMonthChanged(int year, int month);

private:
    QLabel* m_pWeekLabel;
    PixmapButtonEx* m_pBtnNext;
    PixmapButtonEx* m_pBtnPrev;
    PixmapButtonEx* m_pBtnYear;
    PixmapButtonEx* m_pBtnMonth;
    QTableWidget* m_pDayTable;
    QTableWidget* m_pYearMonthTable;
    QAbstractItemModel* m_pDayModel;
    QAbstractItemModel* m_pYearMonthModel;
    int m_nYear;
    int m_nMonth;
    int m_nDay;
    int m_nPageLast;
    int m_nPageFirst;
    Page m_ePage;
    QPixmap m_pixSlices[5];
    QString m_strSkinPath;

    // record.png as last decoded; decoded again only when the file changes.
    std::unique_ptr<CachedImageFile> m_pRecordFile;
};

} // namespace KWC
