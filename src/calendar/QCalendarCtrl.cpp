#include "calendar/QCalendarCtrl.h"

#include "skin/PixmapButtonEx.h"

#include <QColor>
#include <QDate>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QStringList>
#include <QTableWidget>

namespace KWC {

namespace {

constexpr int kFirstYear = 1989;
constexpr int kLastYear = 2048;
constexpr int kPageSize = 12;
// Day cells are also numbered row by row, from 0 at (0, 0).
constexpr int kDayRows = 6;
constexpr int kDayColumns = 7;
constexpr int kDayCells = kDayRows * kDayColumns;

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
    table->setFocusPolicy(Qt::NoFocus);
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

// Slice k of a five-state strip starts at (W * k) / 5, so the columns that
// do not divide evenly are spread over the slices instead of left at the end.
void cutStrip(const QPixmap& pixStrip, QPixmap (&pixSlices)[5])
{
    const int nWidth = pixStrip.width() / 5;
    for (int k = 0; k < 5; ++k) {
        // QPixmap::copy of an empty rectangle would copy the whole strip.
        pixSlices[k] = nWidth > 0
            ? pixStrip.copy(pixStrip.width() * k / 5, 0, nWidth, pixStrip.height())
            : QPixmap();
    }
}

// Writes go through the model, which makes the cell's item on the first write.
void writeDayCell(QTableWidget* table, int nCell, int nDay, bool bSelected)
{
    const int r = nCell / kDayColumns;
    const int c = nCell % kDayColumns;
    QAbstractItemModel* model = table->model();
    model->setData(model->index(r, c), nDay, Qt::EditRole);
    QTableWidgetItem* item = table->item(r, c);
    item->setTextAlignment(Qt::AlignCenter);
    item->setSelected(bSelected);
}

void writeBlankCell(QTableWidget* table, int nCell)
{
    const int r = nCell / kDayColumns;
    const int c = nCell % kDayColumns;
    QAbstractItemModel* model = table->model();
    model->setData(model->index(r, c), QString(""), Qt::EditRole);
    table->item(r, c)->setSelected(false);
}

// Twelve consecutive years from nFirst, left to right and top to bottom;
// returns the last one.
int fillYearPage(QTableWidget* table, int nFirst)
{
    QAbstractItemModel* model = table->model();
    int v = nFirst;
    for (int r = 0; r < model->rowCount(); ++r) {
        for (int c = 0; c < model->columnCount(); ++c, ++v) {
            const QModelIndex index = model->index(r, c);
            model->setData(index, v, Qt::EditRole);
            model->setData(index, v, Qt::UserRole);
            table->item(r, c)->setTextAlignment(Qt::AlignCenter);
        }
    }
    return v - 1;
}

// Pages are aligned on 1989; the division truncates toward zero, so any
// earlier year opens the first page.
int yearPageStart(int year)
{
    return (year - kFirstYear) / kPageSize * kPageSize + kFirstYear;
}

bool isBlank(const QTableWidgetItem* item)
{
    return item->data(Qt::DisplayRole).toString().isEmpty();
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
    , m_bYearMode(false)
    , m_bMonthMode(false)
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

    InitDate();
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
    const QList<QTableWidgetItem*> lstSelected = m_pDayTable->selectedItems();
    for (const QTableWidgetItem* item : lstSelected) {
        if (isBlank(item))
            continue;
        *year = m_nYear;
        *month = m_nMonth;
        *day = item->text().toInt();
    }
    return 0;
}

int QCalendarCtrl::SetRecordDate(int year, int month, int day, bool hasRecord)
{
    QPixmap pixRecord;
    pixRecord.load(m_strSkinPath + QLatin1String("/record.png"));
    if (year != m_nYear || month != m_nMonth)
        return 0;

    const QVariant varMark = hasRecord
        ? QVariant(pixRecord.copy(0, 0, 24, 24))
        : QVariant(m_pDayTable->palette().color(QPalette::Window));
    for (int r = 0; r < m_pDayModel->rowCount(); ++r) {
        for (int c = 0; c < m_pDayModel->columnCount(); ++c) {
            const QModelIndex index = m_pDayModel->index(r, c);
            bool bIsDay = false;
            // Blank cells read as 0 but hold no day.
            const int nCellDay = m_pDayModel->data(index, Qt::DisplayRole).toInt(&bIsDay);
            if (bIsDay && nCellDay == day)
                m_pDayModel->setData(index, varMark, Qt::BackgroundRole);
        }
    }
    return 0;
}

void QCalendarCtrl::ClearHasRecord()
{
    const QColor clrWindow = m_pDayTable->palette().color(QPalette::Window);
    const int nCurrentRow = m_pDayTable->currentRow();
    const int nCurrentColumn = m_pDayTable->currentColumn();
    for (int r = 0; r < m_pDayModel->rowCount(); ++r) {
        for (int c = 0; c < m_pDayModel->columnCount(); ++c) {
            if (r == nCurrentRow && c == nCurrentColumn)
                continue;
            m_pDayModel->setData(m_pDayModel->index(r, c), clrWindow, Qt::BackgroundRole);
        }
    }
}

int QCalendarCtrl::SetSkinPath(const char* path)
{
    m_strSkinPath = QString::fromUtf8(path ? path : "");

    QPixmap pixStrip;
    pixStrip.load(m_strSkinPath + QLatin1String("/leftbtn.png"));
    cutStrip(pixStrip, m_pixSlices);
    m_pBtnPrev->load(m_pixSlices[0], m_pixSlices[1], m_pixSlices[2], m_pixSlices[3], m_pixSlices[4]);

    QPixmap pixMonth;
    pixMonth.load(m_strSkinPath + QLatin1String("/monthbtn.png"));
    QPixmap pixYear;
    pixYear.load(m_strSkinPath + QLatin1String("/yearbtn.png"));
    m_pBtnYear->load(pixYear, pixYear, pixYear, pixYear, pixYear);
    m_pBtnMonth->load(pixMonth, pixMonth, pixMonth, pixMonth, pixMonth);

    pixStrip = QPixmap();
    pixStrip.load(m_strSkinPath + QLatin1String("/rightbtn.png"));
    cutStrip(pixStrip, m_pixSlices);
    m_pBtnNext->load(m_pixSlices[0], m_pixSlices[1], m_pixSlices[2], m_pixSlices[3], m_pixSlices[4]);

    QPixmap pixWeek;
    pixWeek.load(m_strSkinPath + QLatin1String("/weekday.png"));
    m_pWeekLabel->setPixmap(pixWeek);
    return 0;
}

int QCalendarCtrl::GetDaysOfMonth(int year, int month)
{
    return QDate(year, month, 1).daysInMonth();
}

void QCalendarCtrl::InitDate()
{
    m_pBtnYear->setText(yearText(m_nYear));
    QString strMonth;
    MonthToEnglish(m_nMonth, strMonth);
    m_pBtnMonth->setText(strMonth);

    const int nDays = GetDaysOfMonth(m_nYear, m_nMonth);
    // A month that is no date has no days: the grid goes blank, and the day
    // is kept for the next valid month.
    if (nDays > 0 && m_nDay > nDays)
        m_nDay = nDays;

    int nFirstFree = 0;
    if (nDays > 0) {
        // Column 0 is Sunday, which dayOfWeek numbers 7.
        const int nWeek = QDate(m_nYear, m_nMonth, 1).dayOfWeek() % kDayColumns;
        writeDayCell(m_pDayTable, nWeek, 1, m_nDay == 1);
        for (int nCell = 0; nCell < nWeek; ++nCell)
            writeBlankCell(m_pDayTable, nCell);
        for (int n = 2; n <= nDays; ++n)
            writeDayCell(m_pDayTable, nWeek + n - 1, n, n == m_nDay);
        nFirstFree = nWeek + nDays;
    }
    for (int nCell = nFirstFree; nCell < kDayCells; ++nCell)
        writeBlankCell(m_pDayTable, nCell);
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

void QCalendarCtrl::OnSelectionChanged()
{
    const QList<QTableWidgetItem*> lstSelected = m_pDayTable->selectedItems();
    for (QTableWidgetItem* item : lstSelected) {
        if (isBlank(item))
            item->setSelected(false);
    }
}

void QCalendarCtrl::OnNextMonth()
{
    if (m_bMonthMode)
        return;
    if (m_bYearMode) {
        if (m_nPageLast >= kLastYear)
            return;
        m_nPageFirst = m_nPageLast + 1;
        m_nPageLast = fillYearPage(m_pYearMonthTable, m_nPageFirst);
        return;
    }
    if (m_nYear >= kLastYear && m_nMonth == 12)
        return;
    if (m_nMonth == 12) {
        m_nMonth = 1;
        ++m_nYear;
    } else {
        ++m_nMonth;
    }
    emit sgnMonthChanged(m_nYear, m_nMonth);
    InitDate();
}

void QCalendarCtrl::OnPreviewMonth()
{
    if (m_bMonthMode)
        return;
    if (m_bYearMode) {
        if (m_nPageFirst <= kFirstYear)
            return;
        m_nPageFirst -= kPageSize;
        m_nPageLast = fillYearPage(m_pYearMonthTable, m_nPageFirst);
        return;
    }
    if (m_nYear <= kFirstYear && m_nMonth == 1)
        return;
    if (m_nMonth == 1) {
        m_nMonth = 12;
        --m_nYear;
    } else {
        --m_nMonth;
    }
    emit sgnMonthChanged(m_nYear, m_nMonth);
    InitDate();
}

void QCalendarCtrl::OnShowYearMonthWidget()
{
    const QObject* pSender = sender();
    if (pSender != m_pBtnMonth && pSender != m_pBtnYear)
        return;

    m_pYearMonthTable->show();
    m_pDayTable->hide();
    m_pWeekLabel->hide();
    m_bMonthMode = false;
    m_bYearMode = false;

    int nStart = 1;
    if (pSender == m_pBtnMonth) {
        m_bMonthMode = true;
    } else {
        m_bYearMode = true;
        nStart = yearPageStart(m_nYear);
    }

    m_nPageFirst = nStart;
    int v = nStart;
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
    m_pYearMonthTable->setCurrentItem(nullptr);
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

    m_bMonthMode = false;
    m_bYearMode = false;
    m_pYearMonthTable->hide();
    m_pDayTable->show();
    m_pWeekLabel->show();
    InitDate();
}

void QCalendarCtrl::OnTableClick(QTableWidgetItem* item)
{
    if (!item || isBlank(item))
        return;
    m_nDay = item->data(Qt::DisplayRole).toInt();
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
