#include <timeline/QPlayProgressDrawer.h>

#include <timeline/QPlayProgressBar.h>

#include "SectionColumns_p.h"
#include "TimelineMath_p.h"

#include <QCursor>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QRectF>
#include <QSet>
#include <QTextOption>

#include <cstring>
#include <set>

namespace KWC {

using namespace TimelineMath;

namespace {

const QColor kScaleColor(57, 67, 82, 255);


// What QWidget gives a new child; a marker never shown keeps it.
const QRect kNewChildGeometry(0, 0, 100, 30);

// Collects the colour of every image when each is one opaque pixel, whose
// stretch only fills its rectangle; false otherwise. A one-bit image is
// stretched in the pen's colour, not its own, so it does not count.
bool solidColors(const std::map<int, QPixmap>& mapAlarmColor, std::map<int, QRgb>& mapColor)
{
    for (const auto& entry : mapAlarmColor) {
        const QPixmap& pixmap = entry.second;
        if (pixmap.width() != 1 || pixmap.height() != 1 || pixmap.depth() == 1)
            return false;
        const QRgb rgb = pixmap.toImage().pixel(0, 0);
        if (qAlpha(rgb) != 255)
            return false;
        mapColor.emplace(entry.first, rgb);
    }
    return true;
}

// True when the widgets among `children` (the last one on top), leaving out
// those in `skipped`, end with `topDown` read from the top.
bool stackEndsWith(const QObjectList& children, const std::vector<QObject*>& topDown,
                   const QSet<QObject*>& skipped)
{
    auto itor = children.crbegin();
    for (QObject* pExpected : topDown) {
        while (itor != children.crend() && (!(*itor)->isWidgetType() || skipped.contains(*itor)))
            ++itor;
        if (itor == children.crend() || *itor != pExpected)
            return false;
        ++itor;
    }
    return true;
}

// The same for the window's Tab chain, where new widgets are put last.
bool focusChainEndsWith(QWidget* pWindow, const std::vector<QObject*>& topDown, const QSet<QObject*>& skipped)
{
    QWidget* pWidget = pWindow->previousInFocusChain();
    for (QObject* pExpected : topDown) {
        while (pWidget != pWindow && skipped.contains(pWidget))
            pWidget = pWidget->previousInFocusChain();
        if (pWidget != pExpected)
            return false;
        pWidget = pWidget->previousInFocusChain();
    }
    return true;
}

} // namespace

QPlayProgressDrawer::QPlayProgressDrawer(QWidget* parent)
    : QDialog(parent)
    , m_nTimeBenchmark(43200)
    , m_nTimeStart(0)
    , m_nTimeStop(kDaySeconds)
    , m_nTimeOffset(0)
    , m_pixmap(0, 0)
    , m_pPainter(new QPainter())
    , m_nZoomLevel(96)
    , m_nZoomMin(1)
    , m_nZoomMax(96)
    , m_nCurPlayTime(kNoTime)
    , m_bDrag(false)
    , m_pVideoTypeBtn(nullptr)
    , m_pChannelInfoBtn(nullptr)
    , m_pOwner(nullptr)
    , m_bPlayVideo(false)
{
}

QPlayProgressDrawer::~QPlayProgressDrawer()
{
    delete m_pPainter;
    m_pPainter = nullptr;
    delete m_pVideoTypeBtn;
    m_pVideoTypeBtn = nullptr;
    delete m_pChannelInfoBtn;
    m_pChannelInfoBtn = nullptr;
    m_pOwner = nullptr;
    ClearTagBtn();
}

void QPlayProgressDrawer::SetOwner(QPlayProgressBar* owner)
{
    m_pOwner = owner;
}

QPlayProgressBar* QPlayProgressDrawer::GetOwner()
{
    return m_pOwner;
}

void QPlayProgressDrawer::SetPlayProgressTimeBenchmark(int t)
{
    m_nTimeBenchmark = t;
}

int QPlayProgressDrawer::GetPlayProgressTimeBenchmark()
{
    return m_nTimeBenchmark;
}

void QPlayProgressDrawer::SetPlayProgressTimeStart(int t)
{
    m_nTimeStart = t;
}

int QPlayProgressDrawer::GetPlayProgressTimeStart()
{
    return m_nTimeStart;
}

void QPlayProgressDrawer::SetPlayProgressTimeStop(int t)
{
    m_nTimeStop = t;
}

int QPlayProgressDrawer::GetPlayProgressTimeStop()
{
    return m_nTimeStop;
}

void QPlayProgressDrawer::SetPlayProgressTimeOffset(int t)
{
    m_nTimeOffset = t;
}

int QPlayProgressDrawer::GetPlayProgressTimeOffset()
{
    return m_nTimeOffset;
}

void QPlayProgressDrawer::SetCurPlayTime(unsigned int t)
{
    m_nCurPlayTime = t;
}

unsigned int QPlayProgressDrawer::GetCurPlayTime()
{
    return m_nCurPlayTime;
}

void QPlayProgressDrawer::SetPlayVideoState(bool on)
{
    m_bPlayVideo = on;
}

bool QPlayProgressDrawer::GetPlayVideoState()
{
    return m_bPlayVideo;
}

int QPlayProgressDrawer::AddTimeSectionColor(int nVideoType, unsigned int begin, unsigned int end)
{
    if (!m_pOwner)
        return -1;
    ColorBlock block{nVideoType, 0, 0};
    if (!cutToDay(m_pOwner->GetCurDate(), begin, end, block.nStart, block.nEnd))
        return -1;
    m_vecColorBlock.append(block);
    return 0;
}

void QPlayProgressDrawer::GetTagPos(int time, QPoint& pt)
{
    if (time < 0 || !m_pOwner)
        return;
    int nColumn = 0;
    if (!columnOfTime(time, m_nTimeOffset, m_nTimeStart, m_nTimeStop, m_pixmap.width(), nColumn))
        return;
    pt.setX(clampToInt(qint64(m_pOwner->GetProgressBarLeft()) + nColumn));
    pt.setY(m_pOwner->GetTitlePos() == TITLE_TOP ? m_pOwner->GetTitleHeight() : 0);
}

void QPlayProgressDrawer::BeginToDraw()
{
    DrawBtn();
    DrawProgressBar();
}

void QPlayProgressDrawer::DrawProgressBar()
{
    DrawPicture();
    DrawTagBtn();
    update();
}

void QPlayProgressDrawer::DrawThumb()
{
    if (!m_pOwner)
        return;
    QPoint pt(0, 0);
    GetTagPos(int(m_nCurPlayTime), pt);
    // Recreating every marker costs more than the whole picture; markers
    // left exactly as recreation would leave them are moved instead.
    const bool bMoveTagBtn = CanMoveTagBtn();
    if (bMoveTagBtn)
        DeleteUnlistedTagBtn();
    else
        ClearTagBtn();
    DrawPicture();
    if (bMoveTagBtn)
        MoveTagBtn();
    else
        DrawTagBtn();
    update();
    if (!m_pPainter->isActive())
        return;

    const int nTitleHeight = m_pOwner->GetTitleHeight();
    const int nLeft = toCoord(qint64(pt.x()) - m_pOwner->GetProgressBarLeft());
    const int nTop = m_pOwner->GetTitlePos() == TITLE_TOP ? toCoord(nTitleHeight) : 0;
    const int nWidth = toCoord(m_pOwner->GetThumbWidth());
    const int nHeight = toCoord(qint64(m_pixmap.height()) - nTitleHeight);
    // Outlined in the thumb colour but filled with the brush the wallpaper
    // left, the scale-bar colour, so the thumb reads as a cut in the band.
    m_pPainter->setPen(m_pOwner->GetThumbColor());
    m_pPainter->drawRect(nLeft, nTop, nWidth, nHeight);
}

void QPlayProgressDrawer::ClearPicture()
{
    ClearTagBtn();
    ClearChannelAndTypeBtn();
    DrawWallPaper();
    DrawScale();
}

void QPlayProgressDrawer::ClearTagBtn()
{
    for (auto& entry : m_mapTagBtn)
        delete entry.second;
    m_mapTagBtn.clear();
}

void QPlayProgressDrawer::ClearChannelAndTypeBtn()
{
    delete m_pVideoTypeBtn;
    m_pVideoTypeBtn = nullptr;
    delete m_pChannelInfoBtn;
    m_pChannelInfoBtn = nullptr;
}

QPushButton* QPlayProgressDrawer::GetVideoTypeBtn()
{
    return m_pVideoTypeBtn;
}

QPushButton* QPlayProgressDrawer::GetChannelInfoBtn()
{
    return m_pChannelInfoBtn;
}

void QPlayProgressDrawer::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!m_pOwner)
        return;
    QPainter painter(this);
    painter.drawPixmap(m_pOwner->GetProgressBarLeft(), 0, m_pixmap);
}

void QPlayProgressDrawer::keyPressEvent(QKeyEvent* event)
{
    // A dialog rejects itself on Escape, which would hide a timeline that the
    // host has embedded in its window. Let the key go on to the host instead.
    if (event->matches(QKeySequence::Cancel)) {
        event->ignore();
        return;
    }
    QDialog::keyPressEvent(event);
}

unsigned int QPlayProgressDrawer::GetTimeFromPos(QPoint& pt)
{
    if (!m_pOwner)
        return kNoTime;
    const double dColumn = double(pt.x()) - m_pOwner->GetProgressBarLeft();
    return timeOfColumn(dColumn, m_nTimeOffset, m_nTimeStart, m_nTimeStop, m_pixmap.width());
}

void QPlayProgressDrawer::DrawBtn()
{
    if (!m_pOwner)
        return;
    if (m_pPainter->isActive())
        m_pPainter->end();
    int nPixMapWidth = 0;
    int nPixMapHeight = 0;
    m_pOwner->GetPixMapRect(nPixMapWidth, nPixMapHeight);
    const QSize szPicture = boundedPictureSize(nPixMapWidth, nPixMapHeight);
    m_pixmap = canMakePicture(szPicture) ? QPixmap(szPicture) : QPixmap();
    // A picture without width is empty, not failed: its buttons keep the
    // height asked for. One that could not be made has no rows at all.
    // No painter is on the new picture, so its image is not copied here.
    const bool bMade = !m_pixmap.isNull() && !m_pixmap.toImage().isNull();
    m_nPictureRows = bMade || (szPicture.width() == 0 && canMakePicture(szPicture)) ? szPicture.height() : 0;

    // Both buttons stand over the progress area, in widget coordinates.
    const qint64 nTitleHeight = m_pOwner->GetTitleHeight();
    const bool bTopBand = m_pOwner->GetTitlePos() == TITLE_TOP;
    const int nTop = toCoord(bTopBand ? nTitleHeight : 0);
    const int nBottom = toCoord(bTopBand ? nPixMapHeight : nPixMapHeight - nTitleHeight);

    if (m_pOwner->GetChannelInfoState() != 0) {
        const qint64 nLeft = m_pOwner->GetChannelInfoLeft();
        QRect rc(QPoint(toCoord(nLeft), nTop),
                 QPoint(toCoord(nLeft + m_pOwner->GetChannelInfoWidth()), nBottom));
        DrawChannelInfoBtn(rc, m_pOwner->GetChannelText());
    }
    if (m_pOwner->GetVideoTypeBtnState()) {
        const qint64 nLeft = m_pOwner->GetVideoTypeBtnLeft();
        QRect rc(QPoint(toCoord(nLeft), nTop),
                 QPoint(toCoord(nLeft + m_pOwner->GetVideoTypeBtnWidth()), nBottom));
        DrawVideoTypeBtn(rc);
    }
}

// The click is left to the host, which reaches the button through
// GetVideoTypeBtn; the timeline itself has no reaction to it.
void QPlayProgressDrawer::DrawVideoTypeBtn(QRect& rc)
{
    delete m_pVideoTypeBtn;
    m_pVideoTypeBtn = new QPushButton(this);
    // The inclusive rectangle is one row taller than the band it covers.
    m_pVideoTypeBtn->setGeometry(boundedButtonRect(rc, qint64(m_nPictureRows) + 1));
    m_pVideoTypeBtn->show();
}

void QPlayProgressDrawer::DrawChannelInfoBtn(QRect& rc, QString strText)
{
    delete m_pChannelInfoBtn;
    m_pChannelInfoBtn = new QPushButton(strText, this);
    m_pChannelInfoBtn->setGeometry(boundedButtonRect(rc, qint64(m_nPictureRows) + 1));
    m_pChannelInfoBtn->show();
}

void QPlayProgressDrawer::DrawWallPaper()
{
    // A pixmap cannot be filled while a painter is bound to it, so the
    // painter lets go first and is bound again below.
    if (m_pPainter && m_pPainter->isActive())
        m_pPainter->end();
    m_pixmap.fill(Qt::transparent);
    // A picture too large to allocate has a size but nothing to paint on.
    if (!m_pPainter || !m_pOwner || m_pixmap.isNull() || !m_pixmap.paintEngine())
        return;
    m_pPainter->begin(&m_pixmap);

    QFont fntScale = font();
    fntScale.setPointSize(9);
    fntScale.setBold(false);
    m_pPainter->setFont(fntScale);

    const int nWidth = m_pixmap.width();
    const int nHeight = m_pixmap.height();
    const int nTitleHeight = toCoord(m_pOwner->GetTitleHeight());
    const bool bTopBand = m_pOwner->GetTitlePos() == TITLE_TOP;

    const QColor clrProgress = m_pOwner->GetProgressBarBackColor();
    m_pPainter->setPen(clrProgress);
    m_pPainter->setBrush(QBrush(clrProgress, Qt::SolidPattern));
    if (bTopBand)
        m_pPainter->drawRect(0, nTitleHeight, nWidth, nHeight);
    else
        m_pPainter->drawRect(0, 0, nWidth, nHeight - nTitleHeight);

    const QColor clrScale = m_pOwner->GetScaleBarBackColor();
    m_pPainter->setPen(clrScale);
    m_pPainter->setBrush(QBrush(clrScale, Qt::SolidPattern));
    if (bTopBand)
        m_pPainter->drawRect(0, 0, nWidth, nTitleHeight);
    else
        m_pPainter->drawRect(0, nHeight - nTitleHeight, nWidth, nTitleHeight);
}

void QPlayProgressDrawer::DrawScale()
{
    if (!m_pOwner || !m_pPainter || !m_pPainter->isActive())
        return;
    if (m_pOwner->GetTitlePos() == TITLE_NONE)
        return;
    const int nWidth = m_pixmap.width();
    if (!canMap(m_nTimeStart, m_nTimeStop, nWidth))
        return;

    const int nHeight = m_pixmap.height();
    const int nTitleHeight = toCoord(m_pOwner->GetTitleHeight());
    const bool bTopBand = m_pOwner->GetTitlePos() == TITLE_TOP;
    const Rows hourRows = hourLineRows(bTopBand, nTitleHeight, nHeight);

    for (int i = 0; i <= kDaySeconds; i += kScaleStep) {
        const int x = scaleColumn(i, m_nTimeBenchmark, m_nTimeStart, m_nTimeStop, nWidth);
        const bool bInside = x >= 0 && x <= nWidth;
        if (i % 3600 == 0) {
            m_pPainter->setPen(kScaleColor);
            if (bInside) {
                m_pPainter->drawLine(x, hourRows.nTop, x, hourRows.nBottom);
                QString strScale = hourLabel(i, m_nTimeOffset);
                int nFontW = 0;
                int nFontH = 0;
                GetScaleFontHW(strScale, nFontW, nFontH);
                const int nLeft = labelLeft(x, nFontW, nWidth);
                const int nTop = bTopBand ? 0 : nHeight - nTitleHeight;
                const QRect fontRect(QPoint(nLeft, nTop), QPoint(nLeft + nFontW, nTop + nFontH));
                m_pPainter->drawText(QRectF(fontRect), strScale, QTextOption());
            }
        }
        if (bInside) {
            const Rows tick = tickRows(i, bTopBand, nTitleHeight, nHeight);
            m_pPainter->drawLine(x, tick.nTop, x, tick.nBottom);
        }
    }
}

void QPlayProgressDrawer::GetScaleFontHW(QString& strScale, int& nFontW, int& nFontH)
{
    const QFontMetrics fntMetrics = m_pPainter->fontMetrics();
    nFontW = fntMetrics.horizontalAdvance(strScale) + 1;
    nFontH = fntMetrics.height() + 1;
}

void QPlayProgressDrawer::DrawColorBlocks()
{
    if (!m_pPainter || !m_pPainter->isActive() || !m_pOwner)
        return;
    const int nHeight = m_pixmap.height();
    const int nTitleHeight = toCoord(m_pOwner->GetTitleHeight());
    const bool bTopBand = m_pOwner->GetTitlePos() == TITLE_TOP;
    const int nTop = bTopBand ? nTitleHeight : 0;
    const int nBottom = bTopBand ? nHeight : nHeight - nTitleHeight;
    const std::map<int, QPixmap>& mapAlarmColor = m_pOwner->GetAlarmColorMap();

    // A painter call per section is too slow for a day of second-long
    // sections; one-pixel images come down to one colour per column. A band
    // whose bottom lies above its top is left to the stretches.
    std::map<int, QRgb> mapColor;
    if (nTop <= nBottom && solidColors(mapAlarmColor, mapColor)
        && DrawSolidColorBlocks(mapColor, nTop, nBottom))
        return;
    DrawStretchedColorBlocks(mapAlarmColor, nTop, nBottom);
}

void QPlayProgressDrawer::DrawTagBtn()
{
    if (!m_pOwner)
        return;
    const std::vector<unsigned int>& vecTagTime = m_pOwner->GetTagTimeVec();
    if (vecTagTime.empty())
        return;

    for (unsigned int nTime : vecTagTime) {
        QPushButton* btn = new QPushButton(this);
        auto mapItor = m_mapTagBtn.find(nTime);
        if (mapItor != m_mapTagBtn.end()) {
            delete mapItor->second;
            mapItor->second = btn;
        } else {
            m_mapTagBtn.emplace(nTime, btn);
        }
        // Hidden explicitly: a child never hidden would appear as soon as
        // the host shows the timeline.
        QRect rc;
        if (GetTagBtnRect(nTime, rc)) {
            btn->setGeometry(rc);
            btn->show();
        } else {
            btn->hide();
        }
    }
}

void QPlayProgressDrawer::ZoomAbout(int steps, int x)
{
    if (!m_pOwner)
        return;
    ZoomWindow zoom{m_nZoomLevel, m_nTimeBenchmark, m_nTimeStart, m_nTimeStop};
    const double dColumn = double(x) - m_pOwner->GetProgressBarLeft();
    if (!zoomAbout(zoom, steps, dColumn, m_pixmap.width(), m_nZoomMin, m_nZoomMax))
        return;
    m_nZoomLevel = zoom.nLevel;
    m_nTimeBenchmark = zoom.nBenchmark;
    m_nTimeStart = zoom.nStart;
    m_nTimeStop = zoom.nStop;
}

void QPlayProgressDrawer::DrawPicture()
{
    DrawWallPaper();
    DrawScale();
    DrawColorBlocks();
}

// False when the band's image cannot be had; the stretches then draw.
bool QPlayProgressDrawer::DrawSolidColorBlocks(const std::map<int, QRgb>& mapColor, int nTop, int nBottom)
{
    const int nWidth = m_pixmap.width();
    const int nFirstRow = qMax(nTop, 0);
    const int nLastRow = qMin(nBottom, m_pixmap.height() - 1);
    if (nWidth <= 0 || nFirstRow > nLastRow)
        return true;
    QImage imgBand(nWidth, nLastRow - nFirstRow + 1, QImage::Format_ARGB32_Premultiplied);
    if (imgBand.isNull())
        return false;
    const QVector<QRgb> vecColumn = SectionColumns::columnColors(m_vecColorBlock, mapColor, m_nTimeOffset,
                                                                 m_nTimeStart, m_nTimeStop, nWidth);
    const size_t nRowBytes = size_t(nWidth) * sizeof(QRgb);
    for (int y = 0; y < imgBand.height(); ++y)
        std::memcpy(imgBand.scanLine(y), vecColumn.constData(), nRowBytes);
    // Columns no section covers are transparent and keep the wallpaper.
    m_pPainter->drawImage(QPoint(0, nFirstRow), imgBand);
    return true;
}

void QPlayProgressDrawer::DrawStretchedColorBlocks(const std::map<int, QPixmap>& mapAlarmColor, int nTop,
                                                   int nBottom)
{
    const int nWidth = m_pixmap.width();
    for (const ColorBlock& block : qAsConst(m_vecColorBlock)) {
        const SectionSpans spans = sectionSpans(block.nStart, block.nEnd, m_nTimeOffset,
                                                m_nTimeStart, m_nTimeStop, nWidth);
        if (spans.nCount == 0)
            continue;
        // A type without an image hides only its own sections.
        const auto mapItor = mapAlarmColor.find(block.nVideoType);
        if (mapItor == mapAlarmColor.end())
            continue;
        const QPixmap pixMap = mapItor->second;
        for (int n = 0; n < spans.nCount; ++n) {
            const QRect drawRec(QPoint(spans.nLeft[n], nTop), QPoint(spans.nRight[n], nBottom));
            m_pPainter->drawPixmap(drawRec, pixMap);
        }
    }
}

bool QPlayProgressDrawer::GetTagBtnRect(unsigned int nTime, QRect& rc)
{
    QPoint pt(0, 0);
    GetTagPos(int(nTime), pt);
    const qint64 nLeft = m_pOwner->GetProgressBarLeft();
    if (pt.x() <= nLeft || pt.x() >= nLeft + m_pOwner->GetProgressBarWidth())
        return false;
    rc = boundedButtonRect(QRect(toCoord(pt.x()), toCoord(pt.y()), toCoord(m_pOwner->GetTagBtnWidth()),
                                 toCoord(qint64(m_pixmap.height()) - m_pOwner->GetTitleHeight())),
                           m_nPictureRows);
    return true;
}

// Recreation leaves one marker per listed time, stacked and chained for Tab
// in the order of each time's last listing, above and after every other
// widget, with focus on none. Markers already so can be kept and moved.
bool QPlayProgressDrawer::CanMoveTagBtn()
{
    const std::vector<unsigned int>& vecTagTime = m_pOwner->GetTagTimeVec();
    if (vecTagTime.empty() || m_mapTagBtn.empty())
        return false;
    QWidget* pWindow = window();
    QWidget* pFocus = pWindow->focusWidget();
    if (pFocus && pFocus->parentWidget() == this && pFocus != m_pVideoTypeBtn && pFocus != m_pChannelInfoBtn)
        return false;

    std::set<unsigned int> setListed;
    std::vector<QObject*> vecTopDown;
    for (auto itor = vecTagTime.rbegin(); itor != vecTagTime.rend(); ++itor) {
        if (!setListed.insert(*itor).second)
            continue;
        const auto mapItor = m_mapTagBtn.find(*itor);
        if (mapItor == m_mapTagBtn.end())
            return false;
        vecTopDown.push_back(mapItor->second);
    }
    // Markers of times no longer listed are about to go and do not count.
    QSet<QObject*> setLeaving;
    for (const auto& entry : m_mapTagBtn) {
        if (!setListed.count(entry.first))
            setLeaving.insert(entry.second);
    }
    return stackEndsWith(children(), vecTopDown, setLeaving)
           && focusChainEndsWith(pWindow, vecTopDown, setLeaving);
}

void QPlayProgressDrawer::DeleteUnlistedTagBtn()
{
    const std::vector<unsigned int>& vecTagTime = m_pOwner->GetTagTimeVec();
    const std::set<unsigned int> setListed(vecTagTime.begin(), vecTagTime.end());
    for (auto mapItor = m_mapTagBtn.begin(); mapItor != m_mapTagBtn.end();) {
        if (setListed.count(mapItor->first)) {
            ++mapItor;
        } else {
            delete mapItor->second;
            mapItor = m_mapTagBtn.erase(mapItor);
        }
    }
}

void QPlayProgressDrawer::MoveTagBtn()
{
    for (const auto& entry : m_mapTagBtn) {
        QPushButton* btn = entry.second;
        QRect rc;
        if (GetTagBtnRect(entry.first, rc)) {
            btn->setGeometry(rc);
            btn->show();
        } else {
            btn->hide();
            if (btn->geometry() != kNewChildGeometry)
                btn->setGeometry(kNewChildGeometry);
        }
    }
    ResendTagBtnHover();
}

// Qt enters a new marker shown under the cursor and leaves the one deleted
// there; showing a moved marker again makes it send the same.
void QPlayProgressDrawer::ResendTagBtnHover()
{
    QWidget* pWindow = window();
    const QWidget* pUnder = pWindow->childAt(pWindow->mapFromGlobal(QCursor::pos()));
    for (const auto& entry : m_mapTagBtn) {
        QPushButton* btn = entry.second;
        if (btn->isVisible() && (btn == pUnder || btn->underMouse())) {
            btn->hide();
            btn->show();
        }
    }
}

} // namespace KWC
