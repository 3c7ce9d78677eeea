/*
 * Stores the timeline's settings and passes a few commands on to the drawing widget. Setters
 * change only stored values and repaint nothing; PaintDrawer starts a pass in which the drawer
 * reads the values back through its owner link. The constructor does not make that link, so until
 * the host calls SetOwner the drawer has no settings to draw from. Calls that use the drawer check
 * it first, because a host window may already have deleted it.
 */
#include <timeline/QPlayProgressBar.h>

#include <timeline/QPlayProgressDrawer.h>

#include "QPlayProgressBar_p.h"

namespace KWC {

// The bar is a settings holder that is never shown, so it stays a parentless
// widget whatever the host passes; only the drawing widget is placed on screen.
QPlayProgressBar::QPlayProgressBar(QWidget* parent)
    : QWidget(nullptr)
    , d(new QPlayProgressBarPrivate)
{
    Q_UNUSED(parent);
    d->m_pDrawer = new QPlayProgressDrawer(this);
}

QPlayProgressBar::~QPlayProgressBar()
{
    // The drawer is deleted by hand because, once the host has placed it in its own window, it is
    // no longer this widget's child and Qt would not delete it here. If that window went first,
    // the guarded pointer is null and the delete does nothing.
    d->m_pListener = nullptr;
    delete d->m_pDrawer.data();
    d->m_pDrawer = nullptr;
}

int QPlayProgressBar::SetPlayProgressListener(QObject* listener)
{
    d->m_pListener = listener;
    // No listener means nothing to connect, not a faulty connection.
    if (listener && d->m_pDrawer)
        QObject::connect(d->m_pDrawer.data(), SIGNAL(wheelSignal(QPlayProgressDrawer*)),
                         listener, SLOT(DealWithWheelEvent(QPlayProgressDrawer*)),
                         Qt::AutoConnection);
    return 0;
}

QObject* QPlayProgressBar::GetPlayProgressListener()
{
    return d->m_pListener;
}

void QPlayProgressBar::SetDate(int year, int month, int day)
{
    // AddTimeSectionColor cuts each section to the date in force at that call, so the date must be
    // set before sections are added; stored ones are not cut again.
    d->m_curDate = QDate(year, month, day);
}

QDate QPlayProgressBar::GetCurDate()
{
    return d->m_curDate;
}

void QPlayProgressBar::PaintDrawer()
{
    if (d->m_pDrawer)
        d->m_pDrawer->BeginToDraw();
}

QPlayProgressDrawer* QPlayProgressBar::GetPlayProgressDrawer()
{
    return d->m_pDrawer;
}

void QPlayProgressBar::SetTitleHeight(int height)
{
    if (d->m_eTitlePos == TITLE_NONE)
        return;
    d->m_nTitleHeight = height;
}

int QPlayProgressBar::GetTitleHeight()
{
    return d->m_nTitleHeight;
}

void QPlayProgressBar::SetTitlePos(TITLEPOS pos)
{
    d->m_eTitlePos = pos;
    // The old height is not kept: going from 18 through TITLE_NONE to TITLE_TOP leaves 0 until
    // SetTitleHeight is called again.
    if (pos == TITLE_NONE)
        d->m_nTitleHeight = 0;
}

TITLEPOS QPlayProgressBar::GetTitlePos()
{
    return d->m_eTitlePos;
}

void QPlayProgressBar::SetPixMapRect(int width, int height)
{
    d->m_nPixMapWidth = width;
    d->m_nPixMapHeight = height;
}

void QPlayProgressBar::GetPixMapRect(int& width, int& height)
{
    width = d->m_nPixMapWidth;
    height = d->m_nPixMapHeight;
}

void QPlayProgressBar::SetVideoTypeBtnState(bool on)
{
    d->m_bVideoTypeBtn = on;
}

bool QPlayProgressBar::GetVideoTypeBtnState()
{
    return d->m_bVideoTypeBtn;
}

void QPlayProgressBar::SetVideoTypeBtnPos(int left, int width)
{
    d->m_nVideoTypeBtnLeft = left;
    d->m_nVideoTypeBtnWidth = width;
}

int QPlayProgressBar::GetVideoTypeBtnWidth()
{
    return d->m_nVideoTypeBtnWidth;
}

int QPlayProgressBar::GetVideoTypeBtnLeft()
{
    return d->m_nVideoTypeBtnLeft;
}

void QPlayProgressBar::SetChannelInfoState(bool on)
{
    d->m_bChannelInfo = on;
}

int QPlayProgressBar::GetChannelInfoState()
{
    return d->m_bChannelInfo ? 1 : 0;
}

void QPlayProgressBar::SetChannelInfoPos(int left, int width)
{
    d->m_nChannelInfoLeft = left;
    d->m_nChannelInfoWidth = width;
}

int QPlayProgressBar::GetChannelInfoWidth()
{
    return d->m_nChannelInfoWidth;
}

int QPlayProgressBar::GetChannelInfoLeft()
{
    return d->m_nChannelInfoLeft;
}

void QPlayProgressBar::SetChannelText(QString text)
{
    d->m_strChannelText = text;
}

QString QPlayProgressBar::GetChannelText()
{
    return d->m_strChannelText;
}

void QPlayProgressBar::SetProgressBarPos(int left, int width)
{
    // The drawer subtracts left from a mouse x and adds it back for markers: with left 100, widget
    // x 150 is picture column 50.
    d->m_nProgressBarLeft = left;
    d->m_nProgressBarWidth = width;
}

int QPlayProgressBar::GetProgressBarWidth()
{
    return d->m_nProgressBarWidth;
}

int QPlayProgressBar::GetProgressBarLeft()
{
    return d->m_nProgressBarLeft;
}

void QPlayProgressBar::SetProgressBarBackColor(const QColor& color)
{
    d->m_clrProgressBarBack = color;
}

QColor QPlayProgressBar::GetProgressBarBackColor()
{
    return d->m_clrProgressBarBack;
}

void QPlayProgressBar::SetScaleBarBackColor(const QColor& color)
{
    d->m_clrScaleBarBack = color;
}

QColor QPlayProgressBar::GetScaleBarBackColor()
{
    return d->m_clrScaleBarBack;
}

void QPlayProgressBar::SetTagBtnWidth(int width)
{
    d->m_nTagBtnWidth = width;
}

int QPlayProgressBar::GetTagBtnWidth()
{
    return d->m_nTagBtnWidth;
}

void QPlayProgressBar::SetThumbWidth(int width)
{
    d->m_nThumbWidth = width;
}

int QPlayProgressBar::GetThumbWidth()
{
    return d->m_nThumbWidth;
}

void QPlayProgressBar::SetThumbColor(const QColor& color)
{
    d->m_clrThumb = color;
}

QColor& QPlayProgressBar::GetThumbColor()
{
    return d->m_clrThumb;
}

bool QPlayProgressBar::IfPlayVideo()
{
    return d->m_pDrawer && d->m_pDrawer->GetPlayVideoState();
}

void QPlayProgressBar::CloseVideo()
{
    if (!d->m_pDrawer)
        return;
    // The state goes off before SetCurPlayTime sends its notification, so code reached from there
    // already sees IfPlayVideo as false. ClearPicture leaves the stored sections alone, and the
    // next PaintDrawer can show them again.
    d->m_pDrawer->SetPlayVideoState(false);
    d->m_pDrawer->SetCurPlayTime(0);
    d->m_pDrawer->ClearPicture();
}

std::map<int, QPixmap>& QPlayProgressBar::GetAlarmColorMap()
{
    // Edits through this reference need no further call to be noticed: the drawer compares the
    // types and pixmap cache keys when it next draws.
    return d->m_mapAlarmColor;
}

std::vector<unsigned int>& QPlayProgressBar::GetTagTimeVec()
{
    return d->m_vecTagTime;
}

} // namespace KWC
