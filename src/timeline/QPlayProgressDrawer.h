// KWC::QPlayProgressDrawer: the visible half of the playback timeline. It
// keeps the visible time window, the recorded sections and the play time,
// draws one day into an off-screen picture (hour scale, sections, tag markers
// and the thumb) and turns wheel and mouse input into zoom and play-time
// changes. It reads every setting from its owner bar, so the host calls
// SetOwner(bar) before anything else; until then it draws nothing and takes
// no input. The host places it on screen; the library never shows it.
#pragma once

#include "kwc_export.h"

#include <QDialog>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QVector>

#include <map>

class QPainter;
class QPushButton;

namespace KWC {

class QPlayProgressBar;

// One recorded section, in local seconds of the owner's day (0..86399).
// nStart > nEnd marks a section that runs over the end of the day.
struct ColorBlock
{
    int nVideoType;
    unsigned int nStart;
    unsigned int nEnd;
};

class KWC_EXPORT QPlayProgressDrawer : public QDialog
{
    Q_OBJECT

public:
    explicit QPlayProgressDrawer(QWidget* parent = nullptr);
    virtual ~QPlayProgressDrawer();

    void SetOwner(QPlayProgressBar* owner);
    QPlayProgressBar* GetOwner();

    // The window setters only store; the host redraws and keeps
    // start < stop within 0..86400 itself.
    void SetPlayProgressTimeBenchmark(int t);
    int GetPlayProgressTimeBenchmark();
    void SetPlayProgressTimeStart(int t);
    int GetPlayProgressTimeStart();
    void SetPlayProgressTimeStop(int t);
    int GetPlayProgressTimeStop();
    void SetPlayProgressTimeOffset(int t);
    int GetPlayProgressTimeOffset();

    // Display seconds of the day; 0xFFFFFFFF until a play time is known.
    void SetCurPlayTime(unsigned int t);
    unsigned int GetCurPlayTime();
    void SetPlayVideoState(bool on);
    bool GetPlayVideoState();

    // begin and end are seconds since 1970 (UTC), cut to the owner's date.
    // Returns 0 when stored, -1 when the section misses that day, the date
    // is invalid or there is no owner.
    int AddTimeSectionColor(int nVideoType, unsigned int begin, unsigned int end);
    // Widget position of a display time; y is the top of the progress area.
    // pt is left as it was for a negative time, or while the window or the
    // picture maps nothing.
    void GetTagPos(int time, QPoint& pt);

    void BeginToDraw();
    void DrawProgressBar();
    void DrawThumb();
    void ClearPicture();
    void ClearTagBtn();
    void ClearChannelAndTypeBtn();
    QPushButton* GetVideoTypeBtn();
    QPushButton* GetChannelInfoBtn();

signals:
    void wheelSignal(QPlayProgressDrawer*);
    void doubleclickedSignal(QPlayProgressDrawer*);
    void dragSignal(QPlayProgressDrawer*);

protected:
    void paintEvent(QPaintEvent* event) override;

    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Move and zoom keys; an embedded timeline hands Escape and Enter on to
    // its host, one shown as a window closes on Escape.
    void keyPressEvent(QKeyEvent* event) override;

    // Keyboard, focus frame and screen readers: QPlayProgressDrawerKeyboard.cpp.
    void focusInEvent(QFocusEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    friend class QPlayProgressDrawerAccessible;

    void SetUpKeyboard();
    bool MoveByKey(QKeyEvent* event);
    bool ZoomByKey(QKeyEvent* event);
    // One zoom step as a wheel notch at widget x makes it, signal included.
    void ZoomStep(int steps, int x);
    // Seconds a Left or Right key moves the play time: one column's worth.
    int GetKeyStep();
    // Puts the play time at a display time as a seek does, with its signal.
    void SeekByKey(unsigned int nTime);
    // Tells screen readers of a new play time; cheap when it did not change.
    void NotifyPlayTimeChange();
    QRect GetProgressAreaRect();
    void DrawFocusFrame(QPainter& painter);

    unsigned int m_nNotifiedPlayTime = 0xFFFFFFFFu;
    bool m_bKeyboardFocus = false;

private:
    // Display time at a widget position, the inverse of GetTagPos to within
    // a column; 0xFFFFFFFF while the window or the picture maps nothing.
    unsigned int GetTimeFromPos(QPoint& pt);

    void DrawBtn();
    void DrawVideoTypeBtn(QRect& rc);
    void DrawChannelInfoBtn(QRect& rc, QString strText);
    void DrawWallPaper();
    void DrawScale();
    void GetScaleFontHW(QString& strScale, int& nFontW, int& nFontH);
    void DrawColorBlocks();
    void DrawTagBtn();

    bool HitTest(QPoint& pt);

    // The zoom step about a widget x; the wheel handler drives it.
    void ZoomAbout(int steps, int x);

    // Wallpaper, scale and sections: a drawing pass up to the markers.
    void DrawPicture();
    bool DrawSolidColorBlocks(const std::map<int, QRgb>& mapColor, int nTop, int nBottom);
    void DrawStretchedColorBlocks(const std::map<int, QPixmap>& mapAlarmColor, int nTop, int nBottom);
    // Geometry of a tag time's marker; false when the marker stays hidden.
    bool GetTagBtnRect(unsigned int nTime, QRect& rc);
    bool CanMoveTagBtn();
    void DeleteUnlistedTagBtn();
    void MoveTagBtn();
    void ResendTagBtnHover();

    int m_nTimeBenchmark;
    int m_nTimeStart;
    int m_nTimeStop;
    int m_nTimeOffset;
    QVector<ColorBlock> m_vecColorBlock;
    QPixmap m_pixmap;
    QPainter* m_pPainter;
    int m_nZoomLevel;
    int m_nZoomMin;
    int m_nZoomMax;
    unsigned int m_nCurPlayTime;
    bool m_bDrag;
    QPushButton* m_pVideoTypeBtn;
    QPushButton* m_pChannelInfoBtn;
    std::map<unsigned int, QPushButton*> m_mapTagBtn;
    QPlayProgressBar* m_pOwner;
    bool m_bPlayVideo;
    // Rows the picture really has: one too large to be made reports its
    // requested size all the same. Child buttons are never taller.
    int m_nPictureRows = 0;
};

} // namespace KWC
