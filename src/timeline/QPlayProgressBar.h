// KWC::QPlayProgressBar: the host's handle on the playback timeline. It holds
// every setting the timeline is drawn from, the video-type images and the tag
// times, and owns the drawing widget. The bar itself draws nothing: the host
// links the drawing widget back to it with GetPlayProgressDrawer()->SetOwner(bar),
// places that widget in its own window, configures the bar, adds recorded
// sections and calls PaintDrawer.
#pragma once

#include "kwc_export.h"

#include <timeline/TitlePos.h>

#include <QColor>
#include <QDate>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <map>
#include <vector>

namespace KWC {

class QPlayProgressDrawer;

class KWC_EXPORT QPlayProgressBar : public QWidget
{
    Q_OBJECT

public:
    // The parent is accepted for the usual widget signature but not used.
    explicit QPlayProgressBar(QWidget* parent = nullptr);
    virtual ~QPlayProgressBar();

    // Connects the drawing widget's wheelSignal to the listener's slot
    // DealWithWheelEvent(QPlayProgressDrawer*). Each call adds a connection.
    int SetPlayProgressListener(QObject* listener);
    QObject* GetPlayProgressListener();

    void SetDate(int year, int month, int day);
    QDate GetCurDate();

    void PaintDrawer();
    QPlayProgressDrawer* GetPlayProgressDrawer();

    // Ignored while the title position is TITLE_NONE: set the position first.
    void SetTitleHeight(int height);
    int GetTitleHeight();
    void SetTitlePos(TITLEPOS pos);
    TITLEPOS GetTitlePos();

    void SetPixMapRect(int width, int height);
    void GetPixMapRect(int& width, int& height);

    void SetVideoTypeBtnState(bool on);
    bool GetVideoTypeBtnState();
    void SetVideoTypeBtnPos(int left, int width);
    int GetVideoTypeBtnWidth();
    int GetVideoTypeBtnLeft();

    void SetChannelInfoState(bool on);
    int GetChannelInfoState();
    void SetChannelInfoPos(int left, int width);
    int GetChannelInfoWidth();
    int GetChannelInfoLeft();
    void SetChannelText(QString text);
    QString GetChannelText();

    void SetProgressBarPos(int left, int width);
    int GetProgressBarWidth();
    int GetProgressBarLeft();

    void SetProgressBarBackColor(const QColor& color);
    QColor GetProgressBarBackColor();
    void SetScaleBarBackColor(const QColor& color);
    QColor GetScaleBarBackColor();

    void SetTagBtnWidth(int width);
    int GetTagBtnWidth();
    void SetThumbWidth(int width);
    int GetThumbWidth();
    void SetThumbColor(const QColor& color);
    QColor& GetThumbColor();

    bool IfPlayVideo();
    void CloseVideo();

    // Filled and edited by the host; read at every drawing pass.
    std::map<int, QPixmap>& GetAlarmColorMap();
    std::vector<unsigned int>& GetTagTimeVec();

private:
    QObject* m_pListener;
    // Guarded: a host window that holds the drawing widget deletes it with
    // its other children, and the bar must not reach it after that.
    QPointer<QPlayProgressDrawer> m_pDrawer;
    QDate m_curDate;
    int m_nTitleHeight;
    TITLEPOS m_eTitlePos;
    bool m_bVideoTypeBtn;
    int m_nVideoTypeBtnLeft;
    int m_nVideoTypeBtnWidth;
    bool m_bChannelInfo;
    int m_nChannelInfoLeft;
    int m_nChannelInfoWidth;
    QString m_strChannelText;
    int m_nProgressBarLeft;
    int m_nProgressBarWidth;
    int m_nPixMapWidth;
    int m_nPixMapHeight;
    QColor m_clrProgressBarBack;
    QColor m_clrScaleBarBack;
    std::map<int, QPixmap> m_mapAlarmColor;
    std::vector<unsigned int> m_vecTagTime;
    int m_nTagBtnWidth;
    int m_nThumbWidth;
    QColor m_clrThumb;
};

} // namespace KWC
