#include "calendar/QCalendarCtrl.h"

#include "calendar/CalendarMonthModel_p.h"
#include "calendar/DayCellDelegate_p.h"
#include "calendar/QCalendarCtrl_p.h"
#include "common/StripCutter_p.h"
#include "skin/PixmapButtonEx.h"

#include <QColor>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QStringList>

namespace KWC {

using namespace CalendarMath;

namespace {

// Both tables share one look.
const char* const kTableStyleSheet =
    "QTableView { color: black; background-color: rgb(197,202,211)} "
    "QTableView::item:selected { "
    "background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #6ea1f1, stop: 1 #567dbc) } "
    "QTableView {gridline-color: rgb(134, 143, 159); }";

constexpr int kDayCellSize = 23;
constexpr int kChooserCellSize = 40;

QString yearText(int year)
{
    return QString("%1").arg(year, 0, 10, QChar(' '));
}

void setUpTable(QTableView* table, int cellSize)
{
    table->setFrameShape(QFrame::NoFrame);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Focus by Tab and click, for the keys; the calendar handles them. The
    // table is one Tab stop: Tab leaves it instead of walking its cells.
    table->setFocusPolicy(Qt::StrongFocus);
    table->setTabKeyNavigation(false);
    table->setMouseTracking(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The headers' minimum section size follows the font (25 pixels for the
    // default one) and would silently raise 23-pixel rows to it.
    table->horizontalHeader()->setMinimumSectionSize(cellSize);
    table->verticalHeader()->setMinimumSectionSize(cellSize);
    table->horizontalHeader()->setDefaultSectionSize(cellSize);
    table->verticalHeader()->setDefaultSectionSize(cellSize);
    table->setStyleSheet(QString::fromLatin1(kTableStyleSheet));
}

// Qt sends a name event for every setAccessibleName, changed or not.
void setNameIfChanged(QWidget* widget, const QString& strName)
{
    if (widget->accessibleName() != strName)
        widget->setAccessibleName(strName);
}

void setDescriptionIfChanged(QWidget* widget, const QString& strDescription)
{
    if (widget->accessibleDescription() != strDescription)
        widget->setAccessibleDescription(strDescription);
}

// How many days a key moves the selected day, as in Qt's own calendar;
// false for a key that moves no day.
bool dayKeyDistance(int nKey, const QDate& date, bool bRightToLeft, int& nDays)
{
    const int nForward = bRightToLeft ? -1 : 1;
    switch (nKey) {
    case Qt::Key_Left: nDays = -nForward; return true;
    case Qt::Key_Right: nDays = nForward; return true;
    case Qt::Key_Up: nDays = -kDayColumns; return true;
    case Qt::Key_Down: nDays = kDayColumns; return true;
    case Qt::Key_Home: nDays = 1 - date.day(); return true;
    case Qt::Key_End: nDays = date.daysInMonth() - date.day(); return true;
    default: return false;
    }
}

bool isPickKey(int nKey)
{
    return nKey == Qt::Key_Return || nKey == Qt::Key_Enter;
}

bool isTabKey(int nKey)
{
    return nKey == Qt::Key_Tab || nKey == Qt::Key_Backtab;
}

} // namespace

// ---------------------------------------------------------------------------
// QCalendarCtrlPrivate

QCalendarCtrlPrivate::QCalendarCtrlPrivate(QCalendarCtrl* pOwner)
    : q(pOwner)
{
}

void QCalendarCtrlPrivate::buildChildren()
{
    const QColor clrCaption(255, 255, 255, 255);
    const QColor clrCaptionHighLight(0, 0, 0, 255);

    m_pBtnPrev = new PixmapButtonEx(q);
    m_pBtnPrev->setGeometry(0, 0, 14, 20);

    m_pBtnYear = new PixmapButtonEx(q);
    m_pBtnYear->setGeometry(14, 0, 75, 20);
    m_pBtnYear->setTextColor(clrCaption);
    m_pBtnYear->SetHighLightColor(clrCaptionHighLight);

    m_pBtnMonth = new PixmapButtonEx(q);
    m_pBtnMonth->setGeometry(89, 0, 60, 20);
    m_pBtnMonth->setTextColor(clrCaption);
    m_pBtnMonth->SetHighLightColor(clrCaptionHighLight);

    m_pBtnNext = new PixmapButtonEx(q);
    m_pBtnNext->setGeometry(149, 0, 14, 20);

    m_pYearMonthTable = new ClickAfterRelease<QTableWidget>(3, 4, q);
    m_pYearMonthTable->setGeometry(1, 23, 163, 122);
    setUpTable(m_pYearMonthTable, kChooserCellSize);
    m_pYearMonthTable->hide();
    m_pYearMonthModel = m_pYearMonthTable->model();
    for (int r = 0; r < m_pYearMonthTable->rowCount(); ++r) {
        for (int c = 0; c < m_pYearMonthTable->columnCount(); ++c) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            m_pYearMonthTable->setItem(r, c, item);
        }
    }

    m_pWeekLabel = new QLabel(q);
    m_pWeekLabel->setGeometry(0, 23, 163, 22);

    m_pMonthModel = new CalendarMonthModel(q);
    m_pDayTable = new ClickAfterRelease<QTableView>(q);
    m_pDayTable->setModel(m_pMonthModel);
    m_pDayTable->setItemDelegate(new DayCellDelegate(m_pDayTable));
    m_pDayTable->setGeometry(1, 48, 163, 140);
    setUpTable(m_pDayTable, kDayCellSize);

    QCalendarCtrl* pOwner = q;
    m_pDayTable->onClicked = [this](const QModelIndex& index) { pickDay(index); };
    m_pYearMonthTable->onClicked = [pOwner, this](const QModelIndex& index) {
        pOwner->OnTabItemClicked(m_pYearMonthTable->item(index.row(), index.column()));
    };
}

void QCalendarCtrlPrivate::InitDate()
{
    const Month shown = m_pMonthModel->month();
    m_pBtnYear->setText(yearText(shown.nYear));
    QString strMonth;
    MonthToEnglish(shown.nMonth, strMonth);
    m_pBtnMonth->setText(strMonth);

    QItemSelectionModel* pSelection = m_pDayTable->selectionModel();
    const QModelIndex index = m_pMonthModel->indexOfDay(m_pMonthModel->selectedDay());
    if (index.isValid()) {
        pSelection->select(index, QItemSelectionModel::ClearAndSelect);
        makeSelectedDayCurrent();
    } else {
        pSelection->clearSelection();
    }
    updateAccessibleNames();
}

void QCalendarCtrlPrivate::MonthToEnglish(int month, QString& out) const
{
    static const char* const szMonths[12] = {
        QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Jan"), QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Feb"),
        QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Mar"), QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Apr"),
        QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "May"), QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Jun"),
        QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Jul"), QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Aug"),
        QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Sep"), QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Oct"),
        QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Nov"), QT_TRANSLATE_NOOP("KWC::QCalendarCtrl", "Dec"),
    };
    if (month >= 1 && month <= 12)
        out = QCalendarCtrl::tr(szMonths[month - 1]);
}

bool QCalendarCtrlPrivate::changeDate(const Month& to, int nDay, MonthSignal eSignal)
{
    const Month from = m_pMonthModel->month();
    const QDate dtFrom = m_pMonthModel->selectedDate();
    m_pMonthModel->setMonth(to, nDay);
    InitDate();

    const bool bMonthChanged = to != from;
    const QDate dtTo = m_pMonthModel->selectedDate();
    QPointer<QCalendarCtrl> guard(q);
    if (bMonthChanged || eSignal == MonthSignal::Always) {
        emit q->sgnMonthChanged(to.nYear, to.nMonth);
        if (!guard)
            return false;
    }
    if (bMonthChanged) {
        emit q->currentPageChanged(to.nYear, to.nMonth);
        if (!guard)
            return false;
    }
    if (dtTo != dtFrom) {
        emit q->selectionChanged(dtTo);
        if (!guard)
            return false;
    }
    return true;
}

bool QCalendarCtrlPrivate::pickDay(const QModelIndex& index)
{
    const int nDay = m_pMonthModel->dayAt(index);
    if (nDay == 0)
        return true;
    if (!changeDate(m_pMonthModel->month(), nDay))
        return false;
    QPointer<QCalendarCtrl> guard(q);
    const QDate dtPicked = m_pMonthModel->selectedDate();
    emit q->sgnWidgetShow();
    if (!guard)
        return false;
    emit q->activated(dtPicked);
    return !guard.isNull();
}

// One month step of the day view, either way, as the arrows and Page
// Up/Down do it.
bool QCalendarCtrlPrivate::stepMonth(int nSteps)
{
    const Month from = m_pMonthModel->month();
    const Month to = CalendarMath::stepMonth(from, nSteps);
    if (to == from)
        return true;
    return changeDate(to, m_pMonthModel->selectedDay());
}

// What an arrow does on each page: nothing on the month list, a page of
// years on the year list, a month in the day view.
bool QCalendarCtrlPrivate::stepArrow(int nSteps)
{
    if (m_ePage == Page::Years) {
        const int nFirst = stepYearPage(m_nPageFirst, nSteps);
        if (nFirst != m_nPageFirst)
            fillChooser(nFirst);
        return true;
    }
    if (m_ePage == Page::Days)
        return stepMonth(nSteps);
    return true;
}

void QCalendarCtrlPrivate::openChooser(Page ePage)
{
    const bool bHadFocus = m_pDayTable->hasFocus();
    showPage(ePage);
    fillChooser(ePage == Page::Months ? 1 : yearPageStart(m_pMonthModel->month().nYear));
    if (bHadFocus || m_pBtnMonth->hasFocus() || m_pBtnYear->hasFocus())
        m_pYearMonthTable->setFocus(Qt::OtherFocusReason);
    m_pYearMonthTable->setCurrentItem(nullptr);
}

// Values from nFirst, left to right and top to bottom: month names below
// 13, years from there.
void QCalendarCtrlPrivate::fillChooser(int nFirst)
{
    m_nPageFirst = nFirst;
    int v = nFirst;
    for (int r = 0; r < m_pYearMonthModel->rowCount(); ++r) {
        for (int c = 0; c < m_pYearMonthModel->columnCount(); ++c, ++v) {
            const QModelIndex index = m_pYearMonthModel->index(r, c);
            if (v < 13) {
                QString strMonth;
                MonthToEnglish(v, strMonth);
                m_pYearMonthModel->setData(index, strMonth, Qt::EditRole);
            } else {
                m_pYearMonthModel->setData(index, v, Qt::EditRole);
            }
            m_pYearMonthModel->setData(index, v, Qt::UserRole);
        }
    }
    m_nPageLast = v - 1;
}

void QCalendarCtrlPrivate::showPage(Page ePage)
{
    m_ePage = ePage;
    const bool bDays = ePage == Page::Days;
    // Shown before the other is hidden, so that focus never has to leave
    // the calendar for want of a visible table.
    if (bDays) {
        m_pDayTable->show();
        m_pWeekLabel->show();
        m_pYearMonthTable->hide();
    } else {
        m_pYearMonthTable->show();
        m_pDayTable->hide();
        m_pWeekLabel->hide();
    }
    updateAccessibleNames();
}

bool QCalendarCtrlPrivate::handleKey(QObject* watched, QKeyEvent* event)
{
    // Tab and Shift+Tab leave a table by its focus policy; Ctrl+Tab, which
    // the view would swallow, leaves it the same way.
    if (isTabKey(event->key()) && (event->modifiers() & Qt::ControlModifier)) {
        const bool bBack = event->key() == Qt::Key_Backtab || (event->modifiers() & Qt::ShiftModifier);
        q->focusNextPrevChild(!bBack);
        return true;
    }
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (watched == m_pDayTable)
        return handleDayKey(event);
    return handleChooserKey(event);
}

// Keys of Qt's own calendar: arrows by a day and a week, Home and End to
// the month's ends, Page Up/Down by a month, Return or Enter to pick. Each
// path ends with its signals: nothing of the calendar is touched after.
bool QCalendarCtrlPrivate::handleDayKey(QKeyEvent* event)
{
    const QDate dtSelected = m_pMonthModel->selectedDate();
    int nDays = 0;
    if (dayKeyDistance(event->key(), dtSelected, q->isRightToLeft(), nDays)) {
        const QDate dtTo = stepDay(dtSelected, nDays);
        if (dtTo.isValid() && dtTo != dtSelected)
            changeDate(Month{dtTo.year(), dtTo.month()}, dtTo.day());
        return true;
    }
    switch (event->key()) {
    case Qt::Key_PageUp:
        stepMonth(-1);
        return true;
    case Qt::Key_PageDown:
        stepMonth(1);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QModelIndexList lstSelected = m_pDayTable->selectionModel()->selectedIndexes();
        if (!lstSelected.isEmpty())
            pickDay(lstSelected.first());
        return true;
    }
    default:
        return false;
    }
}

// The view moves among the cells itself; the calendar adds the pick and
// the year paging.
bool QCalendarCtrlPrivate::handleChooserKey(QKeyEvent* event)
{
    if (isPickKey(event->key())) {
        q->OnTabItemClicked(m_pYearMonthTable->currentItem());
        return true;
    }
    if (event->key() == Qt::Key_PageUp) {
        stepArrow(-1);
        return true;
    }
    if (event->key() == Qt::Key_PageDown) {
        stepArrow(1);
        return true;
    }
    return false;
}

// The keys work on the selected day, so it is the view's current cell
// while the grid has focus, as after a click on it.
void QCalendarCtrlPrivate::makeSelectedDayCurrent()
{
    const QModelIndex index = m_pMonthModel->indexOfDay(m_pMonthModel->selectedDay());
    if (index.isValid() && m_pDayTable->hasFocus())
        m_pDayTable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void QCalendarCtrlPrivate::updateAccessibleNames()
{
    const bool bYears = m_ePage == Page::Years;
    setNameIfChanged(m_pBtnPrev, bYears ? QCalendarCtrl::tr("Previous year") : QCalendarCtrl::tr("Previous month"));
    setNameIfChanged(m_pBtnNext, bYears ? QCalendarCtrl::tr("Next year") : QCalendarCtrl::tr("Next month"));
    // The year and month buttons are named by their captions, which Qt
    // announces itself when they change; what they do is their description.
    setDescriptionIfChanged(m_pBtnYear, QCalendarCtrl::tr("Choose year"));
    setDescriptionIfChanged(m_pBtnMonth, QCalendarCtrl::tr("Choose month"));
    if (m_ePage != Page::Days)
        setNameIfChanged(m_pYearMonthTable, bYears ? QCalendarCtrl::tr("Choose year") : QCalendarCtrl::tr("Choose month"));

    const Month shown = m_pMonthModel->month();
    const QDate dtFirst(shown.nYear, shown.nMonth, 1);
    setNameIfChanged(m_pDayTable, dtFirst.isValid() ? q->locale().toString(dtFirst, QStringLiteral("MMMM yyyy")) : QString());
}

void QCalendarCtrlPrivate::updateLocale()
{
    const QLocale locale = q->locale();
    m_pMonthModel->setLocale(locale);
    QStringList lstDays;
    for (int nColumn = 0; nColumn < kDayColumns; ++nColumn)
        lstDays << locale.dayName(nColumn == 0 ? 7 : nColumn, QLocale::LongFormat);
    setNameIfChanged(m_pWeekLabel, lstDays.join(QStringLiteral(", ")));
    updateAccessibleNames();
}

// The tables carry a style sheet and the buttons a caption font of their
// own, so none of them would follow the calendar's font by itself. Two
// digits do not fit a 23-pixel cell in the usual default fonts: unless the
// host chose the font, the day numbers get a size that fits.
void QCalendarCtrlPrivate::applyFont(bool bHostFont)
{
    const QFont font = q->font();
    m_pDayTable->setFont(bHostFont ? font : DayCellDelegate::fittingFont(font, m_pDayTable->columnWidth(0)));
    if (!bHostFont)
        return;
    for (QWidget* child : {static_cast<QWidget*>(m_pYearMonthTable), static_cast<QWidget*>(m_pBtnPrev),
                           static_cast<QWidget*>(m_pBtnYear), static_cast<QWidget*>(m_pBtnMonth),
                           static_cast<QWidget*>(m_pBtnNext)})
        child->setFont(font);
}

void QCalendarCtrlPrivate::loadSkin(const QString& strFolder)
{
    m_strSkinPath = strFolder;

    const auto loadArrow = [this](PixmapButtonEx* button, const QString& name, int nSlot) {
        const QVector<QPixmap> vecSlices =
            cutStrip(readPixmapFile(m_strSkinPath + name, &m_budget, nSlot), 5, LeftoverColumns::Spread);
        std::copy(vecSlices.begin(), vecSlices.end(), m_pixSlices);
        button->load(m_pixSlices[0], m_pixSlices[1], m_pixSlices[2], m_pixSlices[3], m_pixSlices[4]);
    };

    loadArrow(m_pBtnPrev, QStringLiteral("/leftbtn.png"), LeftSlot);

    const QPixmap pixMonth = readPixmapFile(m_strSkinPath + QLatin1String("/monthbtn.png"), &m_budget, MonthSlot);
    const QPixmap pixYear = readPixmapFile(m_strSkinPath + QLatin1String("/yearbtn.png"), &m_budget, YearSlot);
    m_pBtnYear->load(pixYear, pixYear, pixYear, pixYear, pixYear);
    m_pBtnMonth->load(pixMonth, pixMonth, pixMonth, pixMonth, pixMonth);

    loadArrow(m_pBtnNext, QStringLiteral("/rightbtn.png"), RightSlot);

    m_pWeekLabel->setPixmap(readPixmapFile(m_strSkinPath + QLatin1String("/weekday.png"), &m_budget, WeekdaySlot));
    refreshMark();
}

void QCalendarCtrlPrivate::showClearedCells()
{
    m_pMonthModel->setClearedColor(m_pDayTable->palette().color(QPalette::Window));
}

void QCalendarCtrlPrivate::refreshMark()
{
    const QPixmap& pixRecord = m_recordFile.pixmap(m_strSkinPath + QLatin1String("/record.png"), &m_budget, RecordSlot);
    // The same decode gives the same mark: the model repaints nothing.
    if (pixRecord.cacheKey() == m_nRecordKey && m_nRecordKey != 0)
        return;
    m_nRecordKey = pixRecord.cacheKey();
    m_pMonthModel->setMarkImage(pixRecord.copy(0, 0, 24, 24));
}

// ---------------------------------------------------------------------------
// QCalendarCtrl

QCalendarCtrl::QCalendarCtrl(QWidget* parent)
    : QWidget(parent)
    , d(new QCalendarCtrlPrivate(this))
{
    setFixedSize(166, 195);
    d->buildChildren();

    connect(d->m_pBtnPrev, SIGNAL(clicked()), this, SLOT(OnPreviewMonth()));
    connect(d->m_pBtnYear, SIGNAL(clicked()), this, SLOT(OnShowYearMonthWidget()));
    connect(d->m_pBtnMonth, SIGNAL(clicked()), this, SLOT(OnShowYearMonthWidget()));
    connect(d->m_pBtnNext, SIGNAL(clicked()), this, SLOT(OnNextMonth()));

    d->m_pDayTable->installEventFilter(this);
    d->m_pYearMonthTable->installEventFilter(this);

    const QDate dtToday = QDate::currentDate();
    d->m_pMonthModel->setMonth(Month{dtToday.year(), dtToday.month()}, dtToday.day());
    d->updateLocale();
    d->applyFont(false);
    d->InitDate();
}

QCalendarCtrl::~QCalendarCtrl() = default;

QDate QCalendarCtrl::selectedDate() const
{
    return d->m_pMonthModel->selectedDate();
}

int QCalendarCtrl::yearShown() const
{
    return d->m_pMonthModel->month().nYear;
}

int QCalendarCtrl::monthShown() const
{
    return d->m_pMonthModel->month().nMonth;
}

QDate QCalendarCtrl::minimumDate() const
{
    return QDate(kFirstYear, 1, 1);
}

QDate QCalendarCtrl::maximumDate() const
{
    return QDate(kLastYear, 12, 31);
}

bool QCalendarCtrl::isDateMarked(const QDate& date) const
{
    return d->m_pMonthModel->isMarked(date);
}

QSet<QDate> QCalendarCtrl::markedDates() const
{
    return d->m_pMonthModel->markedDates();
}

QString QCalendarCtrl::skinPath() const
{
    return d->m_strSkinPath;
}

int QCalendarCtrl::SetSelDate(int year, int month, int day)
{
    d->changeDate(Month{year, month}, day);
    return 0;
}

int QCalendarCtrl::GetSelDate(int* year, int* month, int* day)
{
    if (!year || !month || !day)
        return -1;
    const Month shown = d->m_pMonthModel->month();
    const QModelIndexList lstSelected = d->m_pDayTable->selectionModel()->selectedIndexes();
    for (const QModelIndex& index : lstSelected) {
        const int nDay = d->m_pMonthModel->dayAt(index);
        if (nDay == 0)
            continue;
        *year = shown.nYear;
        *month = shown.nMonth;
        *day = nDay;
    }
    return 0;
}

int QCalendarCtrl::SetRecordDate(int year, int month, int day, bool hasRecord)
{
    setDateMarked(QDate(year, month, day), hasRecord);
    return 0;
}

void QCalendarCtrl::ClearHasRecord()
{
    d->showClearedCells();
    d->m_pMonthModel->clearShownMarks(selectedDate());
}

int QCalendarCtrl::SetSkinPath(const char* path)
{
    setSkinPath(QString::fromUtf8(path ? path : ""));
    return 0;
}

int QCalendarCtrl::GetDaysOfMonth(int year, int month)
{
    return daysInMonth(Month{year, month});
}

void QCalendarCtrl::setSelectedDate(const QDate& date)
{
    if (!date.isValid())
        return;
    const QDate dtTo = qBound(minimumDate(), date, maximumDate());
    d->changeDate(Month{dtTo.year(), dtTo.month()}, dtTo.day());
}

void QCalendarCtrl::setDateMarked(const QDate& date, bool marked)
{
    // A file changed on disk shows at the next mark, as hosts expect.
    if (marked)
        d->refreshMark();
    else
        d->showClearedCells();
    d->m_pMonthModel->setMarked(date, marked);
}

void QCalendarCtrl::setMarkedDates(const QSet<QDate>& dates)
{
    d->refreshMark();
    d->showClearedCells();
    d->m_pMonthModel->setMarkedDates(dates);
}

void QCalendarCtrl::clearMarkedDates()
{
    d->showClearedCells();
    d->m_pMonthModel->setMarkedDates(QSet<QDate>());
}

void QCalendarCtrl::setSkinPath(const QString& folder)
{
    d->loadSkin(folder);
}

bool QCalendarCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == d->m_pDayTable || watched == d->m_pYearMonthTable) {
        if (event->type() == QEvent::KeyPress)
            return d->handleKey(watched, static_cast<QKeyEvent*>(event));
        // Before the view's own handler, which would make the first cell
        // current: the keys start from the selected day.
        if (event->type() == QEvent::FocusIn && watched == d->m_pDayTable) {
            const QModelIndex index = d->m_pMonthModel->indexOfDay(d->m_pMonthModel->selectedDay());
            if (index.isValid())
                d->m_pDayTable->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QCalendarCtrl::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        d->applyFont(testAttribute(Qt::WA_SetFont));
    else if (event->type() == QEvent::LocaleChange)
        d->updateLocale();
    QWidget::changeEvent(event);
}

void QCalendarCtrl::OnNextMonth()
{
    d->stepArrow(1);
}

void QCalendarCtrl::OnPreviewMonth()
{
    d->stepArrow(-1);
}

void QCalendarCtrl::OnShowYearMonthWidget()
{
    const QObject* pSender = sender();
    if (pSender == d->m_pBtnMonth)
        d->openChooser(QCalendarCtrlPrivate::Page::Months);
    else if (pSender == d->m_pBtnYear)
        d->openChooser(QCalendarCtrlPrivate::Page::Years);
}

// A pick returns to the day view before the month changes, so that its
// signals come last.
void QCalendarCtrl::OnTabItemClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int nValue = item->data(Qt::UserRole).toInt();
    Month to = d->m_pMonthModel->month();
    if (nValue > 12)
        to.nYear = nValue;
    else
        to.nMonth = nValue;

    const bool bHadFocus = d->m_pYearMonthTable->hasFocus();
    d->showPage(QCalendarCtrlPrivate::Page::Days);
    if (bHadFocus)
        d->m_pDayTable->setFocus(Qt::OtherFocusReason);
    d->changeDate(to, d->m_pMonthModel->selectedDay(), QCalendarCtrlPrivate::MonthSignal::Always);
}

} // namespace KWC
