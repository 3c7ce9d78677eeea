#include <timeline/QPlayProgressDrawer.h>

#include <timeline/QPlayProgressBar.h>

#include "ChannelInfoButton_p.h"
#include "QPlayProgressDrawer_p.h"
#include "SectionColumns_p.h"
#include "TimeMap_p.h"
#include "TimelineMath_p.h"
#include "VideoTypeButton_p.h"

#include <QFont>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QRectF>
#include <QTextOption>

#include <cmath>
#include <cstring>
#include <vector>

namespace KWC {

using namespace TimelineMath;

namespace {

const QColor kScaleColor(57, 67, 82, 255);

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

// A rectangle outlined and filled in one colour. Unscaled and opaque, the
// outline only widens the fill by a pixel each way, and a plain fill of
// that is much cheaper than the outline and fill drawn in turn.
void drawBand(QPainter& painter, const QRect& rc, const QColor& clr)
{
    if (clr.alpha() == 255 && rc.width() >= 0 && rc.height() >= 0 && painter.device()->devicePixelRatioF() == 1
        && painter.transform().isIdentity() && !painter.testRenderHint(QPainter::Antialiasing)) {
        painter.fillRect(rc.adjusted(0, 0, 1, 1), clr);
        return;
    }
    painter.setPen(clr);
    painter.setBrush(QBrush(clr, Qt::SolidPattern));
    painter.drawRect(rc);
}

} // namespace

bool QPlayProgressDrawerPrivate::StaticLayerKey::operator==(const StaticLayerKey& other) const
{
    return szPicture == other.szPicture && dPixelRatio == other.dPixelRatio && nTimeOffset == other.nTimeOffset
           && nTimeStart == other.nTimeStart && nTimeStop == other.nTimeStop && nTimeBenchmark == other.nTimeBenchmark
           && nTitlePos == other.nTitlePos && nTitleHeight == other.nTitleHeight && clrProgress == other.clrProgress
           && clrScale == other.clrScale && fntScale == other.fntScale && bSections == other.bSections
           && nSectionRevision == other.nSectionRevision && vecImages == other.vecImages;
}

QPlayProgressDrawerPrivate::QPlayProgressDrawerPrivate(QPlayProgressDrawer* pDrawer)
    : q(pDrawer)
{
}

QPlayProgressDrawer::QPlayProgressDrawer(QWidget* parent)
    : QDialog(parent)
    , d(new QPlayProgressDrawerPrivate(this))
{
    d->SetUpKeyboard();
}

QPlayProgressDrawer::~QPlayProgressDrawer()
{
    delete d->m_pVideoTypeBtn;
    d->m_pVideoTypeBtn = nullptr;
    delete d->m_pChannelInfoBtn;
    d->m_pChannelInfoBtn = nullptr;
    d->m_pOwner = nullptr;
    ClearTagBtn();
}

void QPlayProgressDrawer::SetOwner(QPlayProgressBar* owner)
{
    d->m_pOwner = owner;
}

QPlayProgressBar* QPlayProgressDrawer::GetOwner()
{
    return d->m_pOwner;
}

void QPlayProgressDrawer::SetPlayProgressTimeBenchmark(int t)
{
    d->m_nTimeBenchmark = t;
}

int QPlayProgressDrawer::GetPlayProgressTimeBenchmark()
{
    return d->m_nTimeBenchmark;
}

void QPlayProgressDrawer::SetPlayProgressTimeStart(int t)
{
    d->m_nTimeStart = t;
}

int QPlayProgressDrawer::GetPlayProgressTimeStart()
{
    return d->m_nTimeStart;
}

void QPlayProgressDrawer::SetPlayProgressTimeStop(int t)
{
    d->m_nTimeStop = t;
}

int QPlayProgressDrawer::GetPlayProgressTimeStop()
{
    return d->m_nTimeStop;
}

void QPlayProgressDrawer::SetPlayProgressTimeOffset(int t)
{
    d->m_nTimeOffset = t;
}

int QPlayProgressDrawer::GetPlayProgressTimeOffset()
{
    return d->m_nTimeOffset;
}

void QPlayProgressDrawer::SetCurPlayTime(unsigned int t)
{
    d->m_nCurPlayTime = t;
    d->NotifyPlayTimeChange();
}

unsigned int QPlayProgressDrawer::GetCurPlayTime()
{
    return d->m_nCurPlayTime;
}

void QPlayProgressDrawer::SetPlayVideoState(bool on)
{
    d->m_bPlayVideo = on;
}

bool QPlayProgressDrawer::GetPlayVideoState()
{
    return d->m_bPlayVideo;
}

int QPlayProgressDrawer::AddTimeSectionColor(int nVideoType, unsigned int begin, unsigned int end)
{
    if (!d->m_pOwner)
        return -1;
    // Building local times is dear, and a day may come as a million
    // sections: the day's clock is made once per date.
    const QDate date = d->m_pOwner->GetCurDate();
    if (d->m_dayClock.date() != date)
        d->m_dayClock = DayClock(date);
    ColorBlock block{nVideoType, 0, 0};
    if (!d->m_dayClock.cut(begin, end, block.nStart, block.nEnd))
        return -1;
    d->m_vecColorBlock.append(block);
    ++d->m_nSectionRevision;
    return 0;
}

void QPlayProgressDrawer::GetTagPos(int time, QPoint& pt)
{
    d->GetTagPosOnMap(d->GetTimeMap(), time, pt);
}

void QPlayProgressDrawer::BeginToDraw()
{
    d->DrawBtn();
    DrawProgressBar();
}

void QPlayProgressDrawer::DrawProgressBar()
{
    d->DrawStaticLayer(true);
    d->DrawTagBtn();
    update();
    d->NotifyDescriptionChange();
}

// Only the thumb's old and new columns change on the picture, so only those
// are put back from the static layer, drawn and repainted; a change of
// anything the static layer shows redraws it whole first.
void QPlayProgressDrawer::DrawThumb()
{
    if (!d->m_pOwner)
        return;
    d->DrawTagBtn(true);
    d->MatchPixelRatio();
    if (d->m_bStaticLayerValid && d->m_staticKey == d->GetStaticLayerKey(true)) {
        d->RestoreStaticLayer(d->m_rcThumb);
        d->UpdatePictureRect(d->m_rcThumb);
        d->m_rcThumb = QRect();
    } else {
        d->DrawStaticLayer(true);
        update();
    }
    d->DrawThumbOnPicture();
    d->NotifyDescriptionChange();
}

void QPlayProgressDrawer::ClearPicture()
{
    ClearTagBtn();
    ClearChannelAndTypeBtn();
    d->DrawStaticLayer(false);
    d->NotifyDescriptionChange();
}

void QPlayProgressDrawer::ClearTagBtn()
{
    for (auto& entry : d->m_mapTagBtn)
        delete entry.second;
    d->m_mapTagBtn.clear();
    d->m_vecTagBtnOrder.clear();
    d->m_vecTagBtnInputs.clear();
}

void QPlayProgressDrawer::ClearChannelAndTypeBtn()
{
    delete d->m_pVideoTypeBtn;
    d->m_pVideoTypeBtn = nullptr;
    delete d->m_pChannelInfoBtn;
    d->m_pChannelInfoBtn = nullptr;
}

QPushButton* QPlayProgressDrawer::GetVideoTypeBtn()
{
    return d->m_pVideoTypeBtn;
}

QPushButton* QPlayProgressDrawer::GetChannelInfoBtn()
{
    return d->m_pChannelInfoBtn;
}

void QPlayProgressDrawer::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event);
    if (!d->m_pOwner)
        return;
    // Moved to a screen of another pixel ratio: the same picture again, in
    // that screen's pixels.
    const bool bThumb = !d->m_rcThumb.isNull();
    const bool bSections = d->m_staticKey.bSections;
    if (d->MatchPixelRatio()) {
        d->DrawStaticLayer(bSections);
        if (bThumb)
            d->DrawThumbOnPicture();
    }
    QPainter painter(this);
    painter.drawImage(QPoint(d->m_pOwner->GetProgressBarLeft(), 0), d->m_imgPicture);
    d->DrawFocusFrame(painter);
}

unsigned int QPlayProgressDrawerPrivate::GetTimeFromPos(QPoint& pt)
{
    if (!m_pOwner)
        return kNoTime;
    return GetTimeMap().timeOfColumn(double(pt.x()) - m_pOwner->GetProgressBarLeft());
}

void QPlayProgressDrawerPrivate::DrawBtn()
{
    if (!m_pOwner)
        return;
    int nPixMapWidth = 0;
    int nPixMapHeight = 0;
    m_pOwner->GetPixMapRect(nPixMapWidth, nPixMapHeight);
    MakePicture(nPixMapWidth, nPixMapHeight);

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

void QPlayProgressDrawerPrivate::MakePicture(int nWidth, int nHeight)
{
    // The picture is drawn at the screen's pixel ratio, so its device size
    // is what the raster engine must be able to paint.
    const qreal dRatio = q->devicePixelRatioF();
    const QSize szDevice = boundedPictureSize(
        truncToInt(std::ceil(qBound(0.0, double(nWidth), double(kMaxPictureSide)) * dRatio)),
        truncToInt(std::ceil(qBound(0.0, double(nHeight), double(kMaxPictureSide)) * dRatio)));
    m_szPicture = QSize(int(szDevice.width() / dRatio), int(szDevice.height() / dRatio));
    // Both the picture and the static layer are released before the new
    // ones are made, so that at no time more than two are held.
    m_imgPicture = QImage();
    m_imgStaticLayer = QImage();
    m_bStaticLayerValid = false;
    m_rcThumb = QRect();
    if (canMakePicture(szDevice) && !szDevice.isEmpty()) {
        m_imgPicture = QImage(szDevice, QImage::Format_ARGB32_Premultiplied);
        m_imgPicture.setDevicePixelRatio(dRatio);
    }
    // A picture without width is empty, not failed: its buttons keep the
    // height asked for. One that could not be made has no rows at all.
    if (m_imgPicture.isNull())
        m_szPicture = szDevice.width() == 0 && canMakePicture(szDevice) ? QSize(0, m_szPicture.height()) : QSize(0, 0);
    m_nPictureRows = m_szPicture.height();
}

bool QPlayProgressDrawerPrivate::MatchPixelRatio()
{
    if (m_imgPicture.isNull() || m_imgPicture.devicePixelRatio() == q->devicePixelRatioF())
        return false;
    const int nRows = m_nPictureRows;
    MakePicture(m_szPicture.width(), m_szPicture.height());
    // The child buttons keep the rows they were laid out for.
    m_nPictureRows = nRows;
    return true;
}

// A drawing pass makes the markers after the optional buttons. Markers
// that stand as made are kept instead, so a new button goes below them,
// where it would be had they been made after it.
void QPlayProgressDrawerPrivate::PutBelowTagBtn(QPushButton* btn)
{
    if (m_vecTagBtnOrder.empty() || m_mapTagBtn.size() != m_vecTagBtnOrder.size()
        || !StandsAsMade(m_vecTagBtnOrder, btn))
        return;
    btn->stackUnder(m_vecTagBtnOrder.front());
}

// The click is left to the host, which reaches the button through
// GetVideoTypeBtn; the timeline itself has no reaction to it.
void QPlayProgressDrawerPrivate::DrawVideoTypeBtn(QRect& rc)
{
    delete m_pVideoTypeBtn;
    m_pVideoTypeBtn = AdoptOwnButton(new VideoTypeButton(q));
    PutBelowTagBtn(m_pVideoTypeBtn);
    // The inclusive rectangle is one row taller than the band it covers.
    m_pVideoTypeBtn->setGeometry(boundedButtonRect(rc, qint64(m_nPictureRows) + 1));
    m_pVideoTypeBtn->show();
}

void QPlayProgressDrawerPrivate::DrawChannelInfoBtn(QRect& rc, QString strText)
{
    delete m_pChannelInfoBtn;
    m_pChannelInfoBtn = AdoptOwnButton(new ChannelInfoButton(strText, q));
    // Screen readers hear the caption; an empty one would leave a Tab stop
    // without a name.
    if (strText.isEmpty())
        m_pChannelInfoBtn->setAccessibleName(QPlayProgressDrawer::tr("Channel"));
    PutBelowTagBtn(m_pChannelInfoBtn);
    m_pChannelInfoBtn->setGeometry(boundedButtonRect(rc, qint64(m_nPictureRows) + 1));
    m_pChannelInfoBtn->show();
}

void QPlayProgressDrawerPrivate::DrawWallPaper(QPainter& painter)
{
    QFont fntScale = q->font();
    fntScale.setPointSize(9);
    fntScale.setBold(false);
    painter.setFont(fntScale);

    const int nWidth = m_szPicture.width();
    const int nHeight = m_szPicture.height();
    const int nTitleHeight = toCoord(m_pOwner->GetTitleHeight());
    const bool bTopBand = m_pOwner->GetTitlePos() == TITLE_TOP;

    const QColor clrProgress = m_pOwner->GetProgressBarBackColor();
    if (bTopBand)
        drawBand(painter, QRect(0, nTitleHeight, nWidth, nHeight), clrProgress);
    else
        drawBand(painter, QRect(0, 0, nWidth, nHeight - nTitleHeight), clrProgress);

    const QColor clrScale = m_pOwner->GetScaleBarBackColor();
    if (bTopBand)
        drawBand(painter, QRect(0, 0, nWidth, nTitleHeight), clrScale);
    else
        drawBand(painter, QRect(0, nHeight - nTitleHeight, nWidth, nTitleHeight), clrScale);
}

void QPlayProgressDrawerPrivate::DrawScale(QPainter& painter, const TimeMap& map)
{
    if (m_pOwner->GetTitlePos() == TITLE_NONE || !map.isValid())
        return;
    const int nWidth = map.width();
    const int nHeight = m_szPicture.height();
    const int nTitleHeight = toCoord(m_pOwner->GetTitleHeight());
    const bool bTopBand = m_pOwner->GetTitlePos() == TITLE_TOP;
    const Rows hourRows = hourLineRows(bTopBand, nTitleHeight, nHeight);

    painter.setPen(kScaleColor);
    // Lines are drawn together, up to each label, so that every label still
    // lies over the lines before it and under those after it.
    std::vector<QLine> vecLines;
    vecLines.reserve(size_t(kDaySeconds / kScaleStep) + 1);
    for (int i = 0; i <= kDaySeconds; i += kScaleStep) {
        const int x = map.scaleColumn(i);
        if (x < 0 || x > nWidth)
            continue;
        if (i % 3600 == 0) {
            vecLines.emplace_back(x, hourRows.nTop, x, hourRows.nBottom);
            painter.drawLines(vecLines.data(), int(vecLines.size()));
            vecLines.clear();
            QString strScale = map.hourLabel(i);
            int nFontW = 0;
            int nFontH = 0;
            GetScaleFontHW(painter, strScale, nFontW, nFontH);
            const int nLeft = labelLeft(x, nFontW, nWidth);
            const int nTop = bTopBand ? 0 : nHeight - nTitleHeight;
            const QRect fontRect(QPoint(nLeft, nTop), QPoint(nLeft + nFontW, nTop + nFontH));
            painter.drawText(QRectF(fontRect), strScale, QTextOption());
        }
        const Rows tick = tickRows(i, bTopBand, nTitleHeight, nHeight);
        vecLines.emplace_back(x, tick.nTop, x, tick.nBottom);
    }
    if (!vecLines.empty())
        painter.drawLines(vecLines.data(), int(vecLines.size()));
}

void QPlayProgressDrawerPrivate::GetScaleFontHW(QPainter& painter, QString& strScale, int& nFontW, int& nFontH)
{
    const QFontMetrics fntMetrics = painter.fontMetrics();
    nFontW = fntMetrics.horizontalAdvance(strScale) + 1;
    nFontH = fntMetrics.height() + 1;
}

// The sections are the last thing the static layer shows. The per-column
// pass writes the layer's pixels itself, so the painter lets go first.
void QPlayProgressDrawerPrivate::DrawColorBlocks(QPainter& painter, const TimeMap& map)
{
    const int nHeight = m_szPicture.height();
    const int nTitleHeight = toCoord(m_pOwner->GetTitleHeight());
    const bool bTopBand = m_pOwner->GetTitlePos() == TITLE_TOP;
    const int nTop = bTopBand ? nTitleHeight : 0;
    const int nBottom = bTopBand ? nHeight : nHeight - nTitleHeight;

    // A painter call per section is too slow for a day of second-long
    // sections; one-pixel images come down to one colour per column. A band
    // whose bottom lies above its top is left to the stretches.
    std::map<int, QRgb> mapColor;
    if (nTop <= nBottom && solidColors(m_pOwner->GetAlarmColorMap(), mapColor)) {
        painter.end();
        DrawSolidColorBlocks(mapColor, map, nTop, nBottom);
        return;
    }
    DrawStretchedColorBlocks(painter, map, nTop, nBottom);
}

void QPlayProgressDrawerPrivate::ZoomAbout(int steps, int x)
{
    if (!m_pOwner)
        return;
    ZoomWindow zoom{m_nZoomLevel, m_nTimeBenchmark, m_nTimeStart, m_nTimeStop};
    const double dColumn = double(x) - m_pOwner->GetProgressBarLeft();
    if (!GetTimeMap().zoomAbout(m_nZoomLevel, steps, dColumn, m_nZoomMin, m_nZoomMax, zoom))
        return;
    m_nZoomLevel = zoom.nLevel;
    m_nTimeBenchmark = zoom.nBenchmark;
    m_nTimeStart = zoom.nStart;
    m_nTimeStop = zoom.nStop;
}

TimeMap QPlayProgressDrawerPrivate::GetTimeMap() const
{
    return TimeMap(m_nTimeOffset, m_nTimeStart, m_nTimeStop, m_nTimeBenchmark,
                   m_imgPicture.isNull() ? 0 : m_szPicture.width());
}

void QPlayProgressDrawerPrivate::GetTagPosOnMap(const TimeMap& map, int time, QPoint& pt)
{
    if (time < 0 || !m_pOwner)
        return;
    int nColumn = 0;
    if (!map.columnOfTime(time, nColumn))
        return;
    pt.setX(clampToInt(qint64(m_pOwner->GetProgressBarLeft()) + nColumn));
    pt.setY(m_pOwner->GetTitlePos() == TITLE_TOP ? m_pOwner->GetTitleHeight() : 0);
}

void QPlayProgressDrawerPrivate::DrawThumbOnPicture()
{
    if (m_imgPicture.isNull())
        return;
    QPoint pt(0, 0);
    GetTagPosOnMap(GetTimeMap(), int(m_nCurPlayTime), pt);
    const int nTitleHeight = m_pOwner->GetTitleHeight();
    const int nLeft = toCoord(qint64(pt.x()) - m_pOwner->GetProgressBarLeft());
    const int nTop = m_pOwner->GetTitlePos() == TITLE_TOP ? toCoord(nTitleHeight) : 0;
    const int nWidth = toCoord(m_pOwner->GetThumbWidth());
    const int nHeight = toCoord(qint64(m_szPicture.height()) - nTitleHeight);
    QPainter painter(&m_imgPicture);
    // Outlined in the thumb colour but filled with the scale-bar colour, so
    // the thumb reads as a cut in the band.
    painter.setPen(m_pOwner->GetThumbColor());
    painter.setBrush(QBrush(m_pOwner->GetScaleBarBackColor(), Qt::SolidPattern));
    painter.drawRect(nLeft, nTop, nWidth, nHeight);
    painter.end();
    // The outline's pen reaches one pixel past the rectangle's corners; a
    // pixel more on each side keeps fractional pixel ratios covered.
    m_rcThumb = QRect(QPoint(nLeft, nTop), QPoint(nLeft + nWidth, nTop + nHeight)).normalized().adjusted(-1, -1, 1, 1)
                & QRect(QPoint(0, 0), m_szPicture);
    UpdatePictureRect(m_rcThumb);
}

void QPlayProgressDrawerPrivate::DrawStaticLayer(bool bSections)
{
    MatchPixelRatio();
    m_rcThumb = QRect();
    if (m_imgPicture.isNull())
        return;
    if (!m_pOwner) {
        m_imgPicture.fill(Qt::transparent);
        m_bStaticLayerValid = false;
        return;
    }
    StaticLayerKey key = GetStaticLayerKey(bSections);
    if (!m_bStaticLayerValid || !(m_staticKey == key)) {
        RenderStaticLayer(GetTimeMap(), bSections);
        m_staticKey = std::move(key);
        m_bStaticLayerValid = !m_imgStaticLayer.isNull();
    }
    RestoreStaticLayer(QRect(QPoint(0, 0), m_szPicture));
}

QPlayProgressDrawerPrivate::StaticLayerKey QPlayProgressDrawerPrivate::GetStaticLayerKey(bool bSections) const
{
    StaticLayerKey key;
    key.szPicture = m_szPicture;
    key.dPixelRatio = m_imgPicture.devicePixelRatio();
    key.nTimeOffset = m_nTimeOffset;
    key.nTimeStart = m_nTimeStart;
    key.nTimeStop = m_nTimeStop;
    key.nTimeBenchmark = m_nTimeBenchmark;
    key.nTitlePos = m_pOwner->GetTitlePos();
    key.nTitleHeight = m_pOwner->GetTitleHeight();
    key.clrProgress = m_pOwner->GetProgressBarBackColor();
    key.clrScale = m_pOwner->GetScaleBarBackColor();
    key.bSections = bSections;
    key.nSectionRevision = m_nSectionRevision;
    key.fntScale = q->font();
    if (bSections) {
        const std::map<int, QPixmap>& mapAlarmColor = m_pOwner->GetAlarmColorMap();
        key.vecImages.reserve(mapAlarmColor.size());
        for (const auto& entry : mapAlarmColor)
            key.vecImages.emplace_back(entry.first, entry.second.cacheKey());
    }
    return key;
}

void QPlayProgressDrawerPrivate::RenderStaticLayer(const TimeMap& map, bool bSections)
{
    if (m_imgStaticLayer.size() != m_imgPicture.size()) {
        m_imgStaticLayer = QImage();
        m_imgStaticLayer = QImage(m_imgPicture.size(), QImage::Format_ARGB32_Premultiplied);
        m_imgStaticLayer.setDevicePixelRatio(m_imgPicture.devicePixelRatio());
    }
    if (m_imgStaticLayer.isNull())
        return;
    m_imgStaticLayer.fill(Qt::transparent);
    QPainter painter(&m_imgStaticLayer);
    DrawWallPaper(painter);
    DrawScale(painter, map);
    if (bSections)
        DrawColorBlocks(painter, map);
}

void QPlayProgressDrawerPrivate::DrawSolidColorBlocks(const std::map<int, QRgb>& mapColor, const TimeMap& map, int nTop,
                                               int nBottom)
{
    const int nWidth = qMin(map.width(), m_szPicture.width());
    const int nFirstRow = qMax(nTop, 0);
    const int nLastRow = qMin(nBottom, m_szPicture.height() - 1);
    if (nWidth <= 0 || nFirstRow > nLastRow)
        return;
    const QVector<QRgb> vecColumn = SectionColumns::columnColors(m_vecColorBlock, mapColor, map);
    // The device pixels a stretch covers: those from the rounded device
    // position of its left edge to that of its right one.
    const qreal dRatio = m_imgStaticLayer.devicePixelRatio();
    auto deviceEdge = [dRatio](int nLogical) { return int(std::floor(nLogical * dRatio + 0.5)); };
    const int nDeviceWidth = m_imgStaticLayer.width();
    QVector<QRgb> vecDevice(nDeviceWidth, SectionColumns::kNoSection);
    for (int x = 0; x < nWidth; ++x) {
        const int nEnd = qMin(deviceEdge(x + 1), nDeviceWidth);
        for (int nDevice = deviceEdge(x); nDevice < nEnd; ++nDevice)
            vecDevice[nDevice] = vecColumn.at(x);
    }
    const QRgb* pDevice = vecDevice.constData();
    // Columns no section covers keep the wallpaper; the colours are opaque,
    // so each run of covered columns is copied into every row as it is.
    std::vector<std::pair<int, int>> vecRuns;
    for (int x = 0; x < nDeviceWidth;) {
        if (pDevice[x] == SectionColumns::kNoSection) {
            ++x;
            continue;
        }
        const int nStart = x;
        while (x < nDeviceWidth && pDevice[x] != SectionColumns::kNoSection)
            ++x;
        vecRuns.emplace_back(nStart, x - nStart);
    }
    const int nDeviceLast = qMin(deviceEdge(nLastRow + 1), m_imgStaticLayer.height()) - 1;
    for (int y = deviceEdge(nFirstRow); y <= nDeviceLast; ++y) {
        QRgb* pLine = reinterpret_cast<QRgb*>(m_imgStaticLayer.scanLine(y));
        for (const auto& run : vecRuns)
            std::memcpy(pLine + run.first, pDevice + run.first, size_t(run.second) * sizeof(QRgb));
    }
}

void QPlayProgressDrawerPrivate::DrawStretchedColorBlocks(QPainter& painter, const TimeMap& map, int nTop, int nBottom)
{
    // A one-bit image is stretched in the pen's colour: the one the scale
    // leaves, or the title band's where there is no scale.
    painter.setPen(m_pOwner->GetTitlePos() == TITLE_NONE || !map.isValid() ? m_pOwner->GetScaleBarBackColor()
                                                                            : kScaleColor);
    const std::map<int, QPixmap>& mapAlarmColor = m_pOwner->GetAlarmColorMap();
    for (const ColorBlock& block : qAsConst(m_vecColorBlock)) {
        const SectionSpans spans = map.sectionSpans(block.nStart, block.nEnd);
        if (spans.nCount == 0)
            continue;
        // A type without an image hides only its own sections.
        const auto mapItor = mapAlarmColor.find(block.nVideoType);
        if (mapItor == mapAlarmColor.end())
            continue;
        const QPixmap& pixMap = mapItor->second;
        for (int n = 0; n < spans.nCount; ++n) {
            const QRect drawRec(QPoint(spans.nLeft[n], nTop), QPoint(spans.nRight[n], nBottom));
            painter.drawPixmap(drawRec, pixMap);
        }
    }
}

void QPlayProgressDrawerPrivate::RestoreStaticLayer(const QRect& rcPicture)
{
    if (m_imgPicture.isNull())
        return;
    const QRect rcDevice = ToDeviceRect(rcPicture);
    if (rcDevice.isEmpty())
        return;
    if (m_imgStaticLayer.size() != m_imgPicture.size()) {
        m_imgPicture.fill(Qt::transparent);
        return;
    }
    const size_t nBytes = size_t(rcDevice.width()) * sizeof(QRgb);
    for (int y = rcDevice.top(); y <= rcDevice.bottom(); ++y) {
        const QRgb* pFrom = reinterpret_cast<const QRgb*>(m_imgStaticLayer.constScanLine(y)) + rcDevice.left();
        QRgb* pTo = reinterpret_cast<QRgb*>(m_imgPicture.scanLine(y)) + rcDevice.left();
        std::memcpy(pTo, pFrom, nBytes);
    }
}

void QPlayProgressDrawerPrivate::UpdatePictureRect(const QRect& rcPicture)
{
    if (rcPicture.isEmpty() || !m_pOwner)
        return;
    const QRect rcWidget = rcPicture.translated(toCoord(m_pOwner->GetProgressBarLeft()), 0) & q->rect();
    if (!rcWidget.isEmpty())
        q->update(rcWidget);
}

QRect QPlayProgressDrawerPrivate::ToDeviceRect(const QRect& rcPicture) const
{
    const qreal dRatio = m_imgPicture.devicePixelRatio();
    const QRect rcClipped = rcPicture & QRect(QPoint(0, 0), m_szPicture);
    if (rcClipped.isEmpty())
        return QRect();
    const QRect rcDevice(QPoint(int(std::floor(rcClipped.left() * dRatio)), int(std::floor(rcClipped.top() * dRatio))),
                         QPoint(int(std::ceil((rcClipped.right() + 1) * dRatio)) - 1,
                                int(std::ceil((rcClipped.bottom() + 1) * dRatio)) - 1));
    return rcDevice & m_imgPicture.rect();
}

} // namespace KWC
