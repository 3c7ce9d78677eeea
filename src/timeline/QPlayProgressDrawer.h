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

#include <QDialog>
#include <QPoint>

#include <memory>

class QPushButton;

namespace KWC {

class QPlayProgressBar;
class QPlayProgressDrawerPrivate;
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
    friend class QPlayProgressDrawerPrivate;
    friend class QPlayProgressDrawerAccessible;
    friend struct DrawerHooks;

    std::unique_ptr<QPlayProgressDrawerPrivate> const d;
};

} // namespace KWC
