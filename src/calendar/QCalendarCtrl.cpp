#include "calendar/QCalendarCtrl.h"

#include "calendar/CalendarMath_p.h"
#include "common/ImageFile_p.h"
#include "common/StripCutter_p.h"
#include "skin/PixmapButtonEx.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QTableWidget>

namespace KWC {

using namespace CalendarMath;

namespace {

QString yearText(int year)
{
    return QString("%1").arg(year, 0, 10, QChar(' '));
}

// Both tables share one look; only the whitespace between the pieces
// differs, which the style-sheet parser ignores.
QString tableStyleSheet(const QString& separator)
{
    const QStringList pieces = {
        QStringLiteral("QTableView { color: black; background-color: rgb(197,202,211)}"),
        QStringLiteral("QTableView::item:selected {"),
        QStringLiteral("background: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, "
                       "stop: 0 #6ea1f1, stop: 1 #567dbc) }"),
        QStringLiteral("QTableView {gridline-color: rgb(134, 143, 159); }"),
    };
    return pieces.join(separator) + QLatin1Char(' ');
}

void setUpTable(QTableWidget* table, int cellSize, const QString& styleSheet)
{
    table->setFrameShape(QFrame::NoFrame);
    table->horizontalHeader()->setVisible(false);
    table->verticalHeader()->setVisible(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Focus by Tab and click, for the keys; the calendar handles them.
    table->setFocusPolicy(Qt::StrongFocus);
    table->setMouseTracking(true);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    // The cells are small for the font: a number cut at the cell's edge still
    // reads, an elided one shows as nothing at all.
    table->setTextElideMode(Qt::ElideNone);
    // The headers' minimum section size follows the font (25 pixels for the
    // default one) and would silently raise 23-pixel rows to it.
    table->horizontalHeader()->setMinimumSectionSize(cellSize);
    table->verticalHeader()->setMinimumSectionSize(cellSize);
    for (int r = 0; r < table->rowCount(); ++r)
        table->setRowHeight(r, cellSize);
    for (int c = 0; c < table->columnCount(); ++c)
        table->setColumnWidth(c, cellSize);
    table->setStyleSheet(styleSheet);
}

QModelIndex dayIndex(const QTableWidget* table, int nCell)
{
    return table->model()->index(nCell / kDayColumns, nCell % kDayColumns);
}

int cellOfItem(const QTableWidgetItem* item)
{
    return item->row() * kDayColumns + item->column();
}

// A record mark is a pixmap background; a cleared cell has a colour.
bool isMarked(const QModelIndex& index)
{
    return index.data(Qt::BackgroundRole).userType() == QMetaType::QPixmap;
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

} // namespace

QCalendarCtrl::QCalendarCtrl(QWidget* parent)
    : QWidget(parent)
    , m_pWeekLabel(nullptr)
    , m_pBtnNext(nullptr)
    , m_pBtnPrev(nullptr)
    , m_pBtnYear(nullptr)
    , m_pBtnMonth(nullptr)
    , m_pDayTable(nullptr)
    , m_pYearMonthTable(nullptr)
    , m_pDayModel(nullptr)
    , m_pYearMonthModel(nullptr)
    , m_nYear(0)
    , m_nMonth(0)
    , m_nDay(0)
    , m_nPageLast(0)
    , m_nPageFirst(0)
    , m_ePage(Page::Days)
    , m_pRecordFile(new CachedImageFile)
{
    setFixedSize(166, 195);

    const QColor clrCaption(255, 255, 255, 255);
    const QColor clrCaptionHighLight(0, 0, 0, 255);

    m_pBtnPrev = new PixmapButtonEx(this);
    m_pBtnPrev->setGeometry(0, 0, 14, 20);

    m_pBtnYear = new PixmapButtonEx(this);
    m_pBtnYear->setGeometry(14, 0, 75, 20);
    m_pBtnYear->setTextColor(clrCaption);
    m_pBtnYear->SetHighLightColor(clrCaptionHighLight);

    m_pBtnMonth = new PixmapButtonEx(this);
    m_pBtnMonth->setGeometry(89, 0, 60, 20);
    m_pBtnMonth->setTextColor(clrCaption);
    m_pBtnMonth->SetHighLightColor(clrCaptionHighLight);

    m_pBtnNext = new PixmapButtonEx(this);
    m_pBtnNext->setGeometry(149, 0, 14, 20);

    const QString strTabs(9, QLatin1Char('\t'));

    m_pYearMonthTable = new QTableWidget(3, 4, this);
    m_pYearMonthTable->setGeometry(1, 23, 163, 122);
    setUpTable(m_pYearMonthTable, 40,
               tableStyleSheet(QLatin1Char(' ') + strTabs + QLatin1String("  ")));
    m_pYearMonthTable->hide();

    m_pWeekLabel = new QLabel(this);
    m_pWeekLabel->setGeometry(0, 23, 163, 22);

    m_pDayTable = new QTableWidget(kDayRows, kDayColumns, this);
    m_pDayTable->setGeometry(1, 48, 163, 140);
    setUpTable(m_pDayTable, 23, tableStyleSheet(QLatin1Char(' ') + strTabs + QLatin1Char(' ')));

    m_pDayModel = m_pDayTable->model();
    m_pYearMonthModel = m_pYearMonthTable->model();

    const QDate dtToday = QDate::currentDate();
    m_nYear = dtToday.year();
    m_nMonth = dtToday.month();
    m_nDay = dtToday.day();

    connect(m_pBtnPrev, SIGNAL(clicked()), this, SLOT(OnPreviewMonth()));
    connect(m_pBtnYear, SIGNAL(clicked()), this, SLOT(OnShowYearMonthWidget()));
    connect(m_pBtnMonth, SIGNAL(clicked()), this, SLOT(OnShowYearMonthWidget()));
    connect(m_pBtnNext, SIGNAL(clicked()), this, SLOT(OnNextMonth()));
    connect(m_pYearMonthTable, SIGNAL(itemClicked(QTableWidgetItem*)),
            this, SLOT(OnTabItemClicked(QTableWidgetItem*)));
    connect(m_pDayTable, SIGNAL(itemSelectionChanged()), this, SLOT(OnSelectionChanged()));
    connect(m_pDayTable, SIGNAL(itemClicked(QTableWidgetItem*)),
            this, SLOT(OnTableClick(QTableWidgetItem*)));
    // Made here, before any host connection, so that the day is clamped and
    // the grid filled by the time a host receiver runs.
    connect(this, SIGNAL(sgnMonthChanged(int,int)), this, SLOT(OnMonthChanged(int,int)));

    m_pDayTable->installEventFilter(this);
    m_pYearMonthTable->installEventFilter(this);

    InitDate();
    updateAccessibleNames();
}

QCalendarCtrl::~QCalendarCtrl() = default;

int QCalendarCtrl::SetSelDate(int year, int month, int day)
{
    const bool bMonthChanged = year != m_nYear || month != m_nMonth;
    // Stored before the signal, so that the nested call from OnMonthChanged
    // finds nothing changed and does not emit again.
    m_nYear = year;
    m_nMonth = month;
    m_nDay = day;
    if (bMonthChanged)
        emit sgnMonthChanged(year, month);
    InitDate();
    return 0;
}

int QCalendarCtrl::GetSelDate(int* year, int* month, int* day)
{
    if (!year || !month || !day)
        return -1;
    const Month shown{m_nYear, m_nMonth};
    const QList<QTableWidgetItem*> lstSelected = m_pDayTable->selectedItems();
    for (const QTableWidgetItem* item : lstSelected) {
        const int nDay = dayInCell(shown, cellOfItem(item));
        if (nDay == 0)
            continue;
        *year = m_nYear;
        *month = m_nMonth;
        *day = nDay;
    }
    return 0;
}

int QCalendarCtrl::SetRecordDate(int year, int month, int day, bool hasRecord)
{
    const int nCell = cellOfDay(Month{m_nYear, m_nMonth}, day);
    if (year != m_nYear || month != m_nMonth || nCell < 0)
        return 0;

    const QVariant varMark = hasRecord
        ? QVariant(m_pRecordFile->pixmap(m_strSkinPath + QLatin1String("/record.png")).copy(0, 0, 24, 24))
        : QVariant(m_pDayTable->palette().color(QPalette::Window));
    m_pDayModel->setData(dayIndex(m_pDayTable, nCell), varMark, Qt::BackgroundRole);
    updateDayAccessibleText(nCell);
    return 0;
}

void QCalendarCtrl::ClearHasRecord()
{
    const QColor clrWindow = m_pDayTable->palette().color(QPalette::Window);
    const int nCurrentRow = m_pDayTable->currentRow();
    const int nCurrentColumn = m_pDayTable->currentColumn();
    for (int nCell = 0; nCell < kDayCells; ++nCell) {
        const QModelIndex index = dayIndex(m_pDayTable, nCell);
        if (index.row() == nCurrentRow && index.column() == nCurrentColumn)
            continue;
        m_pDayModel->setData(index, clrWindow, Qt::BackgroundRole);
        updateDayAccessibleText(nCell);
    }
}

int QCalendarCtrl::SetSkinPath(const char* path)
{
    m_strSkinPath = QString::fromUtf8(path ? path : "");

    const auto loadArrow = [this](PixmapButtonEx* button, const QString& name) {
        const QVector<QPixmap> vecSlices =
            cutStrip(readPixmapFile(m_strSkinPath + name), 5, LeftoverColumns::Spread);
        std::copy(vecSlices.begin(), vecSlices.end(), m_pixSlices);
        button->load(m_pixSlices[0], m_pixSlices[1], m_pixSlices[2], m_pixSlices[3], m_pixSlices[4]);
    };

    loadArrow(m_pBtnPrev, QStringLiteral("/leftbtn.png"));

    const QPixmap pixMonth = readPixmapFile(m_strSkinPath + QLatin1String("/monthbtn.png"));
    const QPixmap pixYear = readPixmapFile(m_strSkinPath + QLatin1String("/yearbtn.png"));
    m_pBtnYear->load(pixYear, pixYear, pixYear, pixYear, pixYear);
    m_pBtnMonth->load(pixMonth, pixMonth, pixMonth, pixMonth, pixMonth);

    loadArrow(m_pBtnNext, QStringLiteral("/rightbtn.png"));

    m_pWeekLabel->setPixmap(readPixmapFile(m_strSkinPath + QLatin1String("/weekday.png")));
    return 0;
}

int QCalendarCtrl::GetDaysOfMonth(int year, int month)
{
    return daysInMonth(Month{year, month});
}

bool QCalendarCtrl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pDayTable) {
        if (event->type() == QEvent::KeyPress)
            return handleDayKey(static_cast<QKeyEvent*>(event));
        // Before the view's own handler, which would make the first cell
        // current: the keys start from the selected day.
        if (event->type() == QEvent::FocusIn)
            makeSelectedDayCurrent();
    } else if (watched == m_pYearMonthTable && event->type() == QEvent::KeyPress) {
        return handleChooserKey(static_cast<QKeyEvent*>(event));
    }
    return QWidget::eventFilter(watched, event);
}

void QCalendarCtrl::InitDate()
{
    m_pBtnYear->setText(yearText(m_nYear));
    QString strMonth;
    MonthToEnglish(m_nMonth, strMonth);
    m_pBtnMonth->setText(strMonth);

    const Month shown{m_nYear, m_nMonth};
    const int nDays = daysInMonth(shown);
    // A month that is no date has no days: the grid goes blank, and the day
    // is kept for the next valid month.
    if (nDays > 0 && m_nDay > nDays)
        m_nDay = nDays;

    // One write a cell, so that a cell that does not change costs no
    // repaint: the day (or the empty string), its alignment and its name.
    QMap<int, QVariant> mapRoles;
    for (int nCell = 0; nCell < kDayCells; ++nCell) {
        const QModelIndex index = dayIndex(m_pDayTable, nCell);
        const int nDay = dayInCell(shown, nCell);
        mapRoles.clear();
        if (nDay > 0) {
            mapRoles.insert(Qt::EditRole, nDay);
            mapRoles.insert(Qt::TextAlignmentRole, int(Qt::AlignCenter));
        } else {
            mapRoles.insert(Qt::EditRole, QString(""));
        }
        mapRoles.insert(Qt::AccessibleTextRole, dayAccessibleText(nCell));
        m_pDayModel->setItemData(index, mapRoles);
        m_pDayTable->item(index.row(), index.column())->setSelected(nDay > 0 && nDay == m_nDay);
    }
    updateAccessibleNames();
}

void QCalendarCtrl::MonthToEnglish(int month, QString& out)
{
    static const char* const szMonths[12] = {
        QT_TR_NOOP("Jan"), QT_TR_NOOP("Feb"), QT_TR_NOOP("Mar"), QT_TR_NOOP("Apr"),
        QT_TR_NOOP("May"), QT_TR_NOOP("Jun"), QT_TR_NOOP("Jul"), QT_TR_NOOP("Aug"),
        QT_TR_NOOP("Sep"), QT_TR_NOOP("Oct"), QT_TR_NOOP("Nov"), QT_TR_NOOP("Dec"),
    };
    if (month >= 1 && month <= 12)
        out = tr(szMonths[month - 1]);
}

// One month step of the day view, either way: the shown month moves, then
// the signal and the grid fill, as the arrows and Page Up/Down do it.
void QCalendarCtrl::stepMonth(int nSteps)
{
    const Month to = CalendarMath::stepMonth(Month{m_nYear, m_nMonth}, nSteps);
    if (to == Month{m_nYear, m_nMonth})
        return;
    m_nYear = to.nYear;
    m_nMonth = to.nMonth;
    emit sgnMonthChanged(m_nYear, m_nMonth);
    InitDate();
}

// What an arrow does on each page: nothing on the month list, a page of
// years on the year list, a month in the day view.
void QCalendarCtrl::stepArrow(int nSteps)
{
    if (m_ePage == Page::Years) {
        const int nFirst = stepYearPage(m_nPageFirst, nSteps);
        if (nFirst != m_nPageFirst)
            fillChooser(nFirst);
    } else if (m_ePage == Page::Days) {
        stepMonth(nSteps);
    }
}

void QCalendarCtrl::openChooser(Page ePage)
{
    const bool bHadFocus = m_pDayTable->hasFocus();
    showPage(ePage);
    fillChooser(ePage == Page::Months ? 1 : yearPageStart(m_nYear));
    if (bHadFocus || m_pBtnMonth->hasFocus() || m_pBtnYear->hasFocus())
        m_pYearMonthTable->setFocus(Qt::OtherFocusReason);
    m_pYearMonthTable->setCurrentItem(nullptr);
}

// Values from nFirst, left to right and top to bottom: month names below
// 13, years from there.
void QCalendarCtrl::fillChooser(int nFirst)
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
            m_pYearMonthTable->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
    }
    m_nPageLast = v - 1;
}

void QCalendarCtrl::showPage(Page ePage)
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

// Keys of Qt's own calendar: arrows by a day and a week, Home and End to
// the month's ends, Page Up/Down by a month, Return or Enter to pick.
bool QCalendarCtrl::handleDayKey(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    const QDate dtSelected(m_nYear, m_nMonth, m_nDay);
    int nDays = 0;
    if (dayKeyDistance(event->key(), dtSelected, isRightToLeft(), nDays)) {
        moveSelectedDay(stepDay(dtSelected, nDays));
        return true;
    }
    switch (event->key()) {
    case Qt::Key_PageUp:
        stepMonth(-1);
        makeSelectedDayCurrent();
        return true;
    case Qt::Key_PageDown:
        stepMonth(1);
        makeSelectedDayCurrent();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        const QList<QTableWidgetItem*> lstSelected = m_pDayTable->selectedItems();
        OnTableClick(lstSelected.isEmpty() ? nullptr : lstSelected.first());
        return true;
    }
    default:
        return false;
    }
}

// The view moves among the cells itself; the calendar adds the pick and
// the year paging.
bool QCalendarCtrl::handleChooserKey(QKeyEvent* event)
{
    if (event->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (isPickKey(event->key())) {
        OnTabItemClicked(m_pYearMonthTable->currentItem());
        return true;
    }
    if (event->key() == Qt::Key_PageUp) {
        OnPreviewMonth();
        return true;
    }
    if (event->key() == Qt::Key_PageDown) {
        OnNextMonth();
        return true;
    }
    return false;
}

void QCalendarCtrl::moveSelectedDay(const QDate& dtTo)
{
    if (!dtTo.isValid() || dtTo == QDate(m_nYear, m_nMonth, m_nDay))
        return;
    SetSelDate(dtTo.year(), dtTo.month(), dtTo.day());
    makeSelectedDayCurrent();
}

// The keys work on the selected day, so it is the view's current cell as
// after a click on it; the selection stays as the grid fill made it.
void QCalendarCtrl::makeSelectedDayCurrent()
{
    const int nCell = cellOfDay(Month{m_nYear, m_nMonth}, m_nDay);
    if (nCell >= 0)
        m_pDayTable->selectionModel()->setCurrentIndex(dayIndex(m_pDayTable, nCell), QItemSelectionModel::NoUpdate);
}

// A screen reader reads a day cell as its full date, and whether it is
// marked; a blank cell reads as nothing.
QString QCalendarCtrl::dayAccessibleText(int nCell) const
{
    const int nDay = dayInCell(Month{m_nYear, m_nMonth}, nCell);
    if (nDay == 0)
        return QString("");
    QString strText = locale().toString(QDate(m_nYear, m_nMonth, nDay), QLocale::LongFormat);
    if (isMarked(dayIndex(m_pDayTable, nCell)))
        strText += tr(", has recordings");
    return strText;
}

void QCalendarCtrl::updateDayAccessibleText(int nCell)
{
    m_pDayModel->setData(dayIndex(m_pDayTable, nCell), dayAccessibleText(nCell), Qt::AccessibleTextRole);
}

void QCalendarCtrl::updateAccessibleNames()
{
    const bool bYears = m_ePage == Page::Years;
    m_pBtnPrev->setAccessibleName(bYears ? tr("Previous year") : tr("Previous month"));
    m_pBtnNext->setAccessibleName(bYears ? tr("Next year") : tr("Next month"));
    m_pBtnYear->setAccessibleName(tr("Choose year"));
    m_pBtnMonth->setAccessibleName(tr("Choose month"));
    const QDate dtFirst(m_nYear, m_nMonth, 1);
    const QString strShown = dtFirst.isValid() ? locale().toString(dtFirst, QStringLiteral("MMMM yyyy")) : QString();
    m_pBtnYear->setAccessibleDescription(strShown);
    m_pBtnMonth->setAccessibleDescription(strShown);
    m_pDayTable->setAccessibleName(strShown);
}

void QCalendarCtrl::OnSelectionChanged()
{
    const Month shown{m_nYear, m_nMonth};
    const QList<QTableWidgetItem*> lstSelected = m_pDayTable->selectedItems();
    for (QTableWidgetItem* item : lstSelected) {
        if (dayInCell(shown, cellOfItem(item)) == 0)
            item->setSelected(false);
    }
}

void QCalendarCtrl::OnNextMonth()
{
    stepArrow(1);
}

void QCalendarCtrl::OnPreviewMonth()
{
    stepArrow(-1);
}

void QCalendarCtrl::OnShowYearMonthWidget()
{
    const QObject* pSender = sender();
    if (pSender == m_pBtnMonth)
        openChooser(Page::Months);
    else if (pSender == m_pBtnYear)
        openChooser(Page::Years);
}

void QCalendarCtrl::OnTabItemClicked(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int nValue = item->data(Qt::UserRole).toInt();
    if (nValue > 12) {
        m_pBtnYear->setText(yearText(nValue));
        m_nYear = nValue;
    } else {
        QString strMonth;
        MonthToEnglish(nValue, strMonth);
        m_pBtnMonth->setText(strMonth);
        m_nMonth = nValue;
    }
    emit sgnMonthChanged(m_nYear, m_nMonth);

    const bool bHadFocus = m_pYearMonthTable->hasFocus();
    showPage(Page::Days);
    InitDate();
    if (bHadFocus)
        m_pDayTable->setFocus(Qt::OtherFocusReason);
}

void QCalendarCtrl::OnTableClick(QTableWidgetItem* item)
{
    if (!item)
        return;
    const int nDay = dayInCell(Month{m_nYear, m_nMonth}, cellOfItem(item));
    if (nDay == 0)
        return;
    m_nDay = nDay;
    emit sgnWidgetShow();
}

void QCalendarCtrl::OnMonthChanged(int year, int month)
{
    const int nDay = m_nDay;
    const int nDays = GetDaysOfMonth(year, month);
    // No clamp for a month that is no date (0 days): the day must survive
    // until a valid month is shown again.
    SetSelDate(year, month, nDays > 0 && nDay > nDays ? nDays : nDay);
}

} // namespace KWC
