// The record calendar's internals: its child widgets, the chooser's page,
// the skin and the one path by which the shown month and the selected day
// change. The month, the day and the marks live in the month model.
// Internal; not installed.
#pragma once

#include "calendar/CalendarMath_p.h"
#include "calendar/ClickAfterRelease_p.h"
#include "common/ImageFile_p.h"

#include <QPixmap>
#include <QString>
#include <QTableView>
#include <QTableWidget>

class QKeyEvent;
class QLabel;

namespace KWC {

class CalendarMonthModel;
class PixmapButtonEx;
class QCalendarCtrl;

class QCalendarCtrlPrivate
{
public:
    // What the area below the top strip shows.
    enum class Page { Days, Months, Years };
    // Whether a chooser pick says so even when it picks the month shown.
    enum class MonthSignal { OnChange, Always };
    // The image budget's slot of each skin image.
    enum ImageSlot { LeftSlot, RightSlot, YearSlot, MonthSlot, WeekdaySlot, RecordSlot };

    explicit QCalendarCtrlPrivate(QCalendarCtrl* pOwner);

    void buildChildren();

    // Captions, the grid's selection and the names, from the model.
    void InitDate();
    void MonthToEnglish(int month, QString& out) const;

    // The one path that changes the shown month or the selected day: the
    // day is clamped to the month, the grid refilled, and only then the
    // signals emitted. False when a receiver deleted the calendar, after
    // which nothing of it may be touched.
    bool changeDate(const CalendarMath::Month& to, int nDay, MonthSignal eSignal = MonthSignal::OnChange);
    // A day picked by click or key: the signals of a pick. False as above.
    bool pickDay(const QModelIndex& index);

    bool stepMonth(int nSteps);
    bool stepArrow(int nSteps);
    void openChooser(Page ePage);
    void fillChooser(int nFirst);
    void showPage(Page ePage);

    bool handleKey(QObject* watched, QKeyEvent* event);
    bool handleDayKey(QKeyEvent* event);
    bool handleChooserKey(QKeyEvent* event);
    void makeSelectedDayCurrent();

    void updateAccessibleNames();
    void updateLocale();
    void applyFont(bool bHostFont);
    void loadSkin(const QString& strFolder);
    // The record image's corner as the mark, read again when the file changed.
    void refreshMark();
    // Unmarked cells show the grid's window colour from the first clear on.
    void showClearedCells();

    QCalendarCtrl* const q;

    QLabel* m_pWeekLabel = nullptr;
    PixmapButtonEx* m_pBtnNext = nullptr;
    PixmapButtonEx* m_pBtnPrev = nullptr;
    PixmapButtonEx* m_pBtnYear = nullptr;
    PixmapButtonEx* m_pBtnMonth = nullptr;
    ClickAfterRelease<QTableView>* m_pDayTable = nullptr;
    ClickAfterRelease<QTableWidget>* m_pYearMonthTable = nullptr;
    CalendarMonthModel* m_pMonthModel = nullptr;
    QAbstractItemModel* m_pYearMonthModel = nullptr;
    int m_nPageLast = 0;
    int m_nPageFirst = 0;
    Page m_ePage = Page::Days;
    QPixmap m_pixSlices[5];
    QString m_strSkinPath;

    ImageBudget m_budget;
    // record.png as last decoded; decoded again only when the file changes.
    CachedImageFile m_recordFile;
    qint64 m_nRecordKey = 0;
};

} // namespace KWC
