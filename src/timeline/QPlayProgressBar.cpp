#include <timeline/QPlayProgressBar.h>

#include <timeline/QPlayProgressDrawer.h>

namespace KWC {

// The bar is a settings holder that is never shown, so it stays a parentless
// widget whatever the host passes; only the drawing widget is placed on screen.
QPlayProgressBar::QPlayProgressBar(QWidget* parent)
    : QWidget(nullptr)
    , m_pListener(nullptr)
    , m_pDrawer(nullptr)
    , m_curDate(0, 0, 0)
    , m_nTitleHeight(0)
    , m_eTitlePos(TITLE_NONE)
    , m_bVideoTypeBtn(false)
    , m_nVideoTypeBtnLeft(0)
    , m_nVideoTypeBtnWidth(0)
    , m_bChannelInfo(false)
    , m_nChannelInfoLeft(0)
    , m_nChannelInfoWidth(0)
    , m_nProgressBarLeft(0)
    , m_nProgressBarWidth(0)
    , m_nPixMapWidth(0)
    , m_nPixMapHeight(0)
    , m_nTagBtnWidth(0)
    , m_nThumbWidth(0)
{
    Q_UNUSED(parent);
    m_pDrawer = new QPlayProgressDrawer(this);
}

QPlayProgressBar::~QPlayProgressBar()
{
    m_pListener = nullptr;
    delete m_pDrawer.data();
    m_pDrawer = nullptr;
}

int QPlayProgressBar::SetPlayProgressListener(QObject* listener)
{
    m_pListener = listener;
    // No listener means nothing to connect, not a faulty connection.
    if (listener && m_pDrawer)
        QObject::connect(m_pDrawer.data(), SIGNAL(wheelSignal(QPlayProgressDrawer*)),
                         listener, SLOT(DealWithWheelEvent(QPlayProgressDrawer*)),
                         Qt::AutoConnection);
    return 0;
}

QObject* QPlayProgressBar::GetPlayProgressListener()
{
    return m_pListener;
}

void QPlayProgressBar::SetDate(int year, int month, int day)
{
    m_curDate = QDate(year, month, day);
}

QDate QPlayProgressBar::GetCurDate()
{
    return m_curDate;
}

void QPlayProgressBar::PaintDrawer()
{
    if (m_pDrawer)
        m_pDrawer->BeginToDraw();
}

QPlayProgressDrawer* QPlayProgressBar::GetPlayProgressDrawer()
{
    return m_pDrawer;
}

void QPlayProgressBar::SetTitleHeight(int height)
{
    if (m_eTitlePos == TITLE_NONE)
        return;
    m_nTitleHeight = height;
}

int QPlayProgressBar::GetTitleHeight()
{
    return m_nTitleHeight;
}

void QPlayProgressBar::SetTitlePos(TITLEPOS pos)
{
    m_eTitlePos = pos;
    if (pos == TITLE_NONE)
        m_nTitleHeight = 0;
}

TITLEPOS QPlayProgressBar::GetTitlePos()
{
    return m_eTitlePos;
}

void QPlayProgressBar::SetPixMapRect(int width, int height)
{
    m_nPixMapWidth = width;
    m_nPixMapHeight = height;
}

void QPlayProgressBar::GetPixMapRect(int& width, int& height)
{
    width = m_nPixMapWidth;
    height = m_nPixMapHeight;
}

void QPlayProgressBar::SetVideoTypeBtnState(bool on)
{
    m_bVideoTypeBtn = on;
}

bool QPlayProgressBar::GetVideoTypeBtnState()
{
    return m_bVideoTypeBtn;
}

void QPlayProgressBar::SetVideoTypeBtnPos(int left, int width)
{
    m_nVideoTypeBtnLeft = left;
    m_nVideoTypeBtnWidth = width;
}

int QPlayProgressBar::GetVideoTypeBtnWidth()
{
    return m_nVideoTypeBtnWidth;
}

int QPlayProgressBar::GetVideoTypeBtnLeft()
{
    return m_nVideoTypeBtnLeft;
}

void QPlayProgressBar::SetChannelInfoState(bool on)
{
    m_bChannelInfo = on;
}

int QPlayProgressBar::GetChannelInfoState()
{
    return m_bChannelInfo ? 1 : 0;
}

void QPlayProgressBar::SetChannelInfoPos(int left, int width)
{
    m_nChannelInfoLeft = left;
    m_nChannelInfoWidth = width;
}

int QPlayProgressBar::GetChannelInfoWidth()
{
    return m_nChannelInfoWidth;
}

int QPlayProgressBar::GetChannelInfoLeft()
{
    return m_nChannelInfoLeft;
}

void QPlayProgressBar::SetChannelText(QString text)
{
    m_strChannelText = text;
}

QString QPlayProgressBar::GetChannelText()
{
    return m_strChannelText;
}

void QPlayProgressBar::SetProgressBarPos(int left, int width)
{
    m_nProgressBarLeft = left;
    m_nProgressBarWidth = width;
}

int QPlayProgressBar::GetProgressBarWidth()
{
    return m_nProgressBarWidth;
}

int QPlayProgressBar::GetProgressBarLeft()
{
    return m_nProgressBarLeft;
}

void QPlayProgressBar::SetProgressBarBackColor(const QColor& color)
{
    m_clrProgressBarBack = color;
}

QColor QPlayProgressBar::GetProgressBarBackColor()
{
    return m_clrProgressBarBack;
}

void QPlayProgressBar::SetScaleBarBackColor(const QColor& color)
{
    m_clrScaleBarBack = color;
}

QColor QPlayProgressBar::GetScaleBarBackColor()
{
    return m_clrScaleBarBack;
}

void QPlayProgressBar::SetTagBtnWidth(int width)
{
    m_nTagBtnWidth = width;
}

int QPlayProgressBar::GetTagBtnWidth()
{
    return m_nTagBtnWidth;
}

void QPlayProgressBar::SetThumbWidth(int width)
{
    m_nThumbWidth = width;
}

int QPlayProgressBar::GetThumbWidth()
{
    return m_nThumbWidth;
}

void QPlayProgressBar::SetThumbColor(const QColor& color)
{
    m_clrThumb = color;
}

QColor& QPlayProgressBar::GetThumbColor()
{
    return m_clrThumb;
}

bool QPlayProgressBar::IfPlayVideo()
{
    return m_pDrawer && m_pDrawer->GetPlayVideoState();
}

void QPlayProgressBar::CloseVideo()
{
    if (!m_pDrawer)
        return;
    m_pDrawer->SetPlayVideoState(false);
    m_pDrawer->SetCurPlayTime(0);
    m_pDrawer->ClearPicture();
}

std::map<int, QPixmap>& QPlayProgressBar::GetAlarmColorMap()
{
    return m_mapAlarmColor;
}

std::vector<unsigned int>& QPlayProgressBar::GetTagTimeVec()
{
    return m_vecTagTime;
}

} // namespace KWC
