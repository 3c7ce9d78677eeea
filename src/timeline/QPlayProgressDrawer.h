/// \class KWC::QPlayProgressDrawer
/// KWC::QPlayProgressDrawer: the visible half of the playback timeline. It
/// keeps the visible time window, the recorded sections and the play time,
/// draws one day into an off-screen picture (hour scale, sections, tag markers
/// and the thumb) and turns wheel and mouse input into zoom and play-time
/// changes. It reads every setting from its owner bar, so the host calls
/// SetOwner(bar) before anything else; until then it draws nothing and takes
/// no input. The host places it on screen; the library never shows it.
#pragma once

#include "kwc_export.h"

#include <global/KwcNamespace.h>

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>
#include <QVector>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class QPainter;
class QPushButton;

namespace KWC {

class QPlayProgressBar;
class TimeMap;
struct DrawerHooks;

/// One recorded section, in local seconds of the owner's day (0..86399).
/// nStart > nEnd marks a section that runs over the end of the day.
struct ColorBlock
{
    /// Video type, the key of the owner's QPlayProgressBar::GetAlarmColorMap().
    int nVideoType;
    /// Start, local seconds of the day.
    unsigned int nStart;
    /// End, local seconds of the day.
    unsigned int nEnd;
};

class KWC_EXPORT QPlayProgressDrawer : public QDialog
{
    Q_OBJECT

public:
    /// Creates a drawing widget showing the whole day (0..86400, offset 0) with
    /// no owner; a QPlayProgressBar creates its own.
    explicit QPlayProgressDrawer(QWidget* parent = nullptr);
    /// Deletes the buttons and tag markers it created.
    virtual ~QPlayProgressDrawer();

    /// Links the bar that holds the settings (not owned); null unlinks it.
    void SetOwner(QPlayProgressBar* owner);
    /// The owner bar, or null before SetOwner().
    QPlayProgressBar* GetOwner();

    /// Zoom anchor, scale seconds of the day: the time the wheel last zoomed about.
    /// The window setters only store; the host redraws and keeps
    /// start < stop within 0..86400 itself.
    void SetPlayProgressTimeBenchmark(int t);
    /// Zoom anchor in scale seconds of the day.
    int GetPlayProgressTimeBenchmark();
    /// Start of the visible window, scale seconds of the day (default 0).
    void SetPlayProgressTimeStart(int t);
    /// Start of the visible window in scale seconds; read it after wheelSignal().
    int GetPlayProgressTimeStart();
    /// End of the visible window, scale seconds of the day (default 86400).
    void SetPlayProgressTimeStop(int t);
    /// End of the visible window in scale seconds; read it after wheelSignal().
    int GetPlayProgressTimeStop();
    /// Seconds added to scale times to give display times (hour labels, tag
    /// times, the play time); taken modulo a day. Default 0.
    void SetPlayProgressTimeOffset(int t);
    /// The display-time offset in seconds.
    int GetPlayProgressTimeOffset();

    /// Play time, where the thumb is drawn at the next DrawThumb().
    /// Display seconds of the day; 0xFFFFFFFF until a play time is known.
    void SetCurPlayTime(unsigned int t);
    /// Play time in display seconds of the day; read it after
    /// doubleclickedSignal() or dragSignal().
    unsigned int GetCurPlayTime();
    /// Sets the play state that QPlayProgressBar::IfPlayVideo() reports.
    void SetPlayVideoState(bool on);
    /// Whether a play position has been chosen; the mouse handlers set it.
    bool GetPlayVideoState();

    /// Adds a recorded section of video type @p nVideoType. Sections are kept
    /// until the widget is destroyed; overlaps are drawn in the order added.
    /// begin and end are seconds since 1970 (UTC), cut to the owner's date.
    /// Returns 0 when stored, -1 when the section misses that day, the date
    /// is invalid or there is no owner.
    int AddTimeSectionColor(int nVideoType, unsigned int begin, unsigned int end);
    /// Widget position of a display time; y is the top of the progress area.
    /// pt is left as it was for a negative time, or while the window or the
    /// picture maps nothing.
    void GetTagPos(int time, QPoint& pt);

    /// Draws the timeline anew: new picture of the owner's size, optional buttons,
    /// backgrounds, scale, sections and tag markers; then repaints.
    void BeginToDraw();
    /// Redraws the picture (backgrounds, scale, sections) and the tag markers for
    /// the current window, then repaints; the buttons stay.
    void DrawProgressBar();
    /// Redraws the picture and the tag markers with the thumb at the play time;
    /// call it after SetCurPlayTime(). Does nothing without an owner.
    void DrawThumb();
    /// Removes the tag markers and both buttons and clears the picture to its
    /// backgrounds and scale; shown at the next repaint.
    void ClearPicture();
    /// Deletes every tag marker.
    void ClearTagBtn();
    /// Deletes the video-type and channel-info buttons.
    void ClearChannelAndTypeBtn();
    /// The video-type button of the last drawing pass, for the host to style, or
    /// null. Its clicks do nothing in the timeline.
    QPushButton* GetVideoTypeBtn();
    /// The channel-info button of the last drawing pass, for the host to style, or null.
    QPushButton* GetChannelInfoBtn();

signals:
    /// Emitted after each wheel event over the mouse-sensitive area has zoomed
    /// and redrawn; carries this widget. The bar's listener gets it as
    /// DealWithWheelEvent(QPlayProgressDrawer*).
    void wheelSignal(QPlayProgressDrawer*);
    /// Emitted after a double-click over the mouse-sensitive area has set the
    /// play time to the clicked time (GetCurPlayTime()); carries this widget.
    void doubleclickedSignal(QPlayProgressDrawer*);
    /// Emitted on the release that ends a thumb drag; the play time is where the
    /// last move inside the area left it. Carries this widget.
    void dragSignal(QPlayProgressDrawer*);

protected:
    /// Copies the picture onto the widget at the owner's progress-bar left.
    void paintEvent(QPaintEvent* event) override;

    /// Zooms about the cursor, one level (15 minutes of window) per 15 degrees, from
    /// 15 minutes to the whole day, then redraws and emits wheelSignal().
    void wheelEvent(QWheelEvent* event) override;
    /// Starts a drag when the press lies on the thumb and a play time is set.
    void mousePressEvent(QMouseEvent* event) override;
    /// During a drag, moves the play time and the thumb to the pointer.
    void mouseMoveEvent(QMouseEvent* event) override;
    /// Ends a drag and emits dragSignal().
    void mouseReleaseEvent(QMouseEvent* event) override;
    /// Sets the play time to the clicked time and emits doubleclickedSignal().
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    /// Passes the resize on; the picture keeps the owner's size.
    void resizeEvent(QResizeEvent* event) override;
    /// Move and zoom keys; an embedded timeline hands Escape and Enter on to
    /// its host, one shown as a window closes on Escape.
    void keyPressEvent(QKeyEvent* event) override;

    /// Notes whether focus came from the keyboard, which shows the focus frame.
    void focusInEvent(QFocusEvent* event) override;

private:
    friend class QPlayProgressDrawerAccessible;
    friend struct DrawerHooks;

    // What the static layer of the picture was drawn from: when none of it has
    // changed, the layer is still what a fresh drawing would give.
    struct StaticLayerKey
    {
        // Picture size, window, offset, title band and which sections there are.
        std::vector<qint64> vecNumbers;
        bool bSections = false;
        qreal dPixelRatio = 1;
        QColor clrProgress;
        QColor clrScale;
        QFont fntScale;
        // Video type and cache key of every image in the colour map.
        std::vector<std::pair<int, qint64>> vecImages;

        bool operator==(const StaticLayerKey& other) const;
    };

    // Display time at a widget position, the inverse of GetTagPos to within
    // a column; 0xFFFFFFFF while the window or the picture maps nothing.
    unsigned int GetTimeFromPos(QPoint& pt);

    void DrawBtn();
    void DrawVideoTypeBtn(QRect& rc);
    void DrawChannelInfoBtn(QRect& rc, QString strText);
    void PutBelowTagBtn(QPushButton* btn);
    void DrawWallPaper(QPainter& painter);
    void DrawScale(QPainter& painter, const TimeMap& map);
    void GetScaleFontHW(QPainter& painter, QString& strScale, int& nFontW, int& nFontH);
    void DrawColorBlocks(QPainter& painter, const TimeMap& map);
    // Brings the markers in line with the tag list and the window; the
    // thumb's redraw also removes those of times no longer listed.
    void DrawTagBtn(bool bRemoveUnlisted = false);

    bool HitTest(QPoint& pt);
    // Display time under a widget position inside the mouse-sensitive area;
    // 0xFFFFFFFF outside it or while the window maps no time.
    unsigned int GetTimeInArea(QPoint pt);

    // The zoom step about a widget x; the wheel handler drives it.
    void ZoomAbout(int steps, int x);

    // The map of the window as it stands, over the picture's width.
    TimeMap GetTimeMap() const;
    void GetTagPosOnMap(const TimeMap& map, int time, QPoint& pt);
    // Geometry of a tag time's marker and the widget x it stands on; false
    // when the marker stays hidden.
    bool GetTagBtnRect(const TimeMap& map, unsigned int nTime, QRect& rc, int& x);
    // True when the markers, bottom up, are on top of every other widget and
    // last in the Tab chain, and none has focus: as a fresh pass makes them.
    // pNewest, a child just made and so on top and last, is not counted.
    bool StandsAsMade(const std::vector<QPushButton*>& vecMarkers, QWidget* pNewest = nullptr);

    // Makes the picture and its static layer for a size in widget pixels at
    // the widget's pixel ratio; MatchPixelRatio makes them anew, at the same
    // size, when that ratio has changed (true then).
    void MakePicture(int nWidth, int nHeight);
    bool MatchPixelRatio();
    void DrawThumbOnPicture();
    // The static layer (wallpaper, scale and, unless bSections is false,
    // the sections) brought up to date and copied over the whole picture.
    void DrawStaticLayer(bool bSections);
    StaticLayerKey GetStaticLayerKey(bool bSections) const;
    void RenderStaticLayer(const TimeMap& map, bool bSections);
    void DrawSolidColorBlocks(const std::map<int, QRgb>& mapColor, const TimeMap& map, int nTop, int nBottom);
    void DrawStretchedColorBlocks(QPainter& painter, const TimeMap& map, int nTop, int nBottom);
    // Puts the static layer back over rcPicture in the picture.
    void RestoreStaticLayer(const QRect& rcPicture);
    void UpdatePictureRect(const QRect& rcPicture);
    // The picture's rows and columns in device pixels covering rcPicture.
    QRect ToDeviceRect(const QRect& rcPicture) const;

    // Keyboard, focus frame and screen readers: QPlayProgressDrawerKeyboard.cpp.
    void SetUpKeyboard();
    // A child button of the timeline's own: never auto-default, so Enter and
    // Space do not click it by surprise while it sits on a dialog.
    QPushButton* MakeOwnButton(const QString& strText = QString());
    bool MoveByKey(QKeyEvent* event);
    bool ZoomByKey(QKeyEvent* event);
    // One zoom step as a wheel notch at widget x makes it, signal included.
    void ZoomStep(int steps, int x);
    // Seconds a Left or Right key moves the play time: one column's worth.
    int GetKeyStep();
    // Puts the play time at a display time as a seek does, with its signal.
    void SeekByKey(unsigned int nTime, SeekReason eReason = SeekReason::Keyboard);
    void NotifySeek(SeekReason eReason);
    // Tells screen readers of a new play time; cheap when it did not change.
    void NotifyPlayTimeChange();
    QRect GetProgressAreaRect();
    void DrawFocusFrame(QPainter& painter);

    int m_nTimeBenchmark;
    int m_nTimeStart;
    int m_nTimeStop;
    int m_nTimeOffset;
    QVector<ColorBlock> m_vecColorBlock;
    // The picture, at the pixel ratio of the widget's screen.
    QImage m_imgPicture;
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
    // The picture's size in widget pixels.
    QSize m_szPicture;
    // What the picture shows under the thumb, and what that was drawn from.
    QImage m_imgStaticLayer;
    StaticLayerKey m_staticKey;
    bool m_bStaticLayerValid = false;
    // The picture's area the thumb covers now; empty when none is drawn.
    QRect m_rcThumb;
    // Bumped by every section added, so the static layer knows its sections.
    quint64 m_nSectionRevision = 0;
    // The markers of the last pass bottom up, and what they were made from.
    std::vector<QPushButton*> m_vecTagBtnOrder;
    std::vector<qint64> m_vecTagBtnInputs;
    // The play time screen readers last heard of, and whether focus came
    // from the keyboard (which shows the focus frame).
    unsigned int m_nNotifiedPlayTime = 0xFFFFFFFFu;
    bool m_bKeyboardFocus = false;
    // The library's host API listening for seeks; see DrawerHooks_p.h.
    std::function<void(unsigned int, SeekReason)> m_fnSeekObserver;
};

} // namespace KWC
