// The bar's internals: every setting the timeline is drawn from, the
// video-type images and tag times, and the drawing widget it owns.
// Internal; not installed.
#pragma once

#include <timeline/QPlayProgressBar.h>

#include <QPointer>

namespace KWC {

class QPlayProgressBarPrivate
{
public:
    QObject* m_pListener = nullptr;
    // Guarded: a host window that holds the drawing widget deletes it with
    // its other children, and the bar must not reach it after that.
    QPointer<QPlayProgressDrawer> m_pDrawer;
    QDate m_curDate{0, 0, 0};
    int m_nTitleHeight = 0;
    TITLEPOS m_eTitlePos = TITLE_NONE;
    bool m_bVideoTypeBtn = false;
    int m_nVideoTypeBtnLeft = 0;
    int m_nVideoTypeBtnWidth = 0;
    bool m_bChannelInfo = false;
    int m_nChannelInfoLeft = 0;
    int m_nChannelInfoWidth = 0;
    QString m_strChannelText;
    int m_nProgressBarLeft = 0;
    int m_nProgressBarWidth = 0;
    int m_nPixMapWidth = 0;
    int m_nPixMapHeight = 0;
    QColor m_clrProgressBarBack;
    QColor m_clrScaleBarBack;
    std::map<int, QPixmap> m_mapAlarmColor;
    std::vector<unsigned int> m_vecTagTime;
    int m_nTagBtnWidth = 0;
    int m_nThumbWidth = 0;
    QColor m_clrThumb;
};

} // namespace KWC
