/// \class KWC::QCalendarCtrl
/// KWC::QCalendarCtrl: a fixed-size (166 x 195) month calendar that marks the
/// days with recordings.
///
/// The host points it at a skin folder with setSkinPath(), moves it with
/// setSelectedDate(), marks days with setDateMarked() or setMarkedDates() (for
/// any month: a month shows its marks whenever it is shown), and listens to
/// activated() for a picked day, selectionChanged() for any change of the
/// selected day and currentPageChanged() for the month shown. The compatible
/// members (SetSelDate, GetSelDate, SetRecordDate, ClearHasRecord, SetSkinPath,
/// sgnMonthChanged, sgnWidgetShow) work on the same state.
///
/// The arrows and the year and month buttons step through January 1989 to
/// December 2048, and so do the keys: arrows, Home and End move the day, Page
/// Up and Page Down the month, Return or Enter picks the day as a click does.
/// The day grid and the year/month chooser are one Tab stop each.
///
/// Skin images are bounded: each image at most 4096 x 4096 pixels, counted at
/// its decoded size (an image of 16 bits a channel counts double), and the
/// calendar's images together at most 256 MB decoded. An image past either
/// bound reads as missing, as does a file that is no regular file.
///
/// A receiver may delete the calendar from any of its signals.
#pragma once

#include "kwc_export.h"

#include <QDate>
#include <QSet>
#include <QString>
#include <QWidget>

#include <memory>

class QTableWidgetItem;

namespace KWC {

class QCalendarCtrlPrivate;

class KWC_EXPORT QCalendarCtrl : public QWidget
{
    Q_OBJECT
    /// The selected day; setting it shows its month.
    Q_PROPERTY(QDate selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectionChanged)
    /// The folder of the skin images.
    Q_PROPERTY(QString skinPath READ skinPath WRITE setSkinPath)
    /// The first day the navigation reaches.
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT)
    /// The last day the navigation reaches.
    Q_PROPERTY(QDate maximumDate READ maximumDate CONSTANT)

public:
    /// Creates the calendar on today's month with today selected; it has no
    /// images until a skin folder is set.
    explicit QCalendarCtrl(QWidget* parent = nullptr);
    /// Destroys the calendar and its child widgets.
    virtual ~QCalendarCtrl();

    /// The selected day; invalid while SetSelDate() shows a month that is no
    /// date (month 13).
    QDate selectedDate() const;
    /// The year of the month shown.
    int yearShown() const;
    /// The month shown, 1 to 12 (or as SetSelDate() set it).
    int monthShown() const;
    /// 1 January 1989.
    QDate minimumDate() const;
    /// 31 December 2048.
    QDate maximumDate() const;

    /// Whether @p date carries a record mark, whether its month is shown or not.
    bool isDateMarked(const QDate& date) const;
    /// Every marked date.
    QSet<QDate> markedDates() const;
    /// The skin folder as last set (without the file names).
    QString skinPath() const;

    /// Shows the month of @p year and @p month with @p day selected (a day past
    /// the month's end selects its last day). The signals follow as for
    /// setSelectedDate(), sgnMonthChanged() among them when the month changes;
    /// the month is not clamped to the navigation range. Returns 0.
    int SetSelDate(int year, int month, int day);
    /// Writes the selected day cell's date and returns 0; writes nothing while
    /// no day cell is selected (after a click on a blank cell).
    /// Returns -1 and writes nothing when a pointer is null.
    int GetSelDate(int* year, int* month, int* day);
    /// Marks (@p hasRecord true) or unmarks one day, as setDateMarked() does;
    /// a day that is no date changes nothing. Returns 0.
    int SetRecordDate(int year, int month, int day, bool hasRecord);
    /// Removes the record marks of the month shown, except the selected day's;
    /// other months keep theirs.
    void ClearHasRecord();
    /// Loads the skin from folder @p path (UTF-8; null reads as empty), as
    /// setSkinPath() does. Returns 0.
    int SetSkinPath(const char* path);
    /// Number of days of @p month (1..12) of @p year in the Gregorian calendar;
    /// 0 for an invalid month.
    int GetDaysOfMonth(int year, int month);

public slots:
    /// Selects @p date, clamped to minimumDate()..maximumDate(), and shows its
    /// month; an invalid date changes nothing.
    void setSelectedDate(const QDate& date);
    /// Marks or unmarks @p date, shown or not; it shows whenever its month does.
    void setDateMarked(const QDate& date, bool marked);
    /// Replaces every mark by @p dates (invalid dates are dropped).
    void setMarkedDates(const QSet<QDate>& dates);
    /// Removes every mark of every month.
    void clearMarkedDates();
    /// Loads the skin from @p folder: leftbtn.png and rightbtn.png (five-state
    /// strips), yearbtn.png, monthbtn.png, weekday.png and record.png (its
    /// top-left 24 x 24 pixels mark a day). A missing file leaves that part
    /// without an image; record.png is read again when it changes on disk.
    void setSkinPath(const QString& folder);

signals:
    /// Emitted when the user picks a day (click, Return, Enter); GetSelDate()
    /// then reports it. Comes after selectionChanged() and before activated().
    void sgnWidgetShow();
    /// Emitted once the grid shows another month (arrows, keys, a chooser pick,
    /// SetSelDate(), setSelectedDate()), and on every chooser pick even of the
    /// month shown. The marks of the new month already show. Comes first of
    /// the month's signals: then currentPageChanged(), then selectionChanged().
    void sgnMonthChanged(int year, int month);
    /// Emitted after any change of the selected day, from any path, with the
    /// new selectedDate().
    void selectionChanged(const QDate& date);
    /// Emitted when the user picks a day by click, Return or Enter, with that day.
    void activated(const QDate& date);
    /// Emitted after sgnMonthChanged() when the month shown really changed.
    void currentPageChanged(int year, int month);

protected:
    /// Takes the day grid's and the chooser's keys (day moves, month steps,
    /// picks, leaving by Tab) before the tables' own handling.
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Hands a new font to the day numbers, the chooser and the buttons'
    /// captions, and a new locale to the texts read by screen readers.
    void changeEvent(QEvent* event) override;

private slots:
    void OnNextMonth();
    void OnPreviewMonth();
    void OnShowYearMonthWidget();
    void OnTabItemClicked(QTableWidgetItem* item);

private:
    friend class QCalendarCtrlPrivate;
    std::unique_ptr<QCalendarCtrlPrivate> const d;
};

} // namespace KWC
