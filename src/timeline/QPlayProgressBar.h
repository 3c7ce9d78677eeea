/// \class KWC::QPlayProgressBar
/// KWC::QPlayProgressBar: the host's handle on the playback timeline. It holds
/// every setting the timeline is drawn from, the video-type images and the tag
/// times, and owns the drawing widget. The bar itself draws nothing: the host
/// links the drawing widget back to it with GetPlayProgressDrawer()->SetOwner(bar),
/// places that widget in its own window, configures the bar, adds recorded
/// sections and calls PaintDrawer.
#pragma once

#include "kwc_export.h"

#include <timeline/TitlePos.h>

#include <QColor>
#include <QDate>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

namespace KWC {

class QPlayProgressDrawer;
class QPlayProgressBarPrivate;

class KWC_EXPORT QPlayProgressBar : public QWidget
{
    Q_OBJECT

public:
    /// Creates the bar and its drawing widget (GetPlayProgressDrawer()), with every
    /// setting at 0, empty or off, an invalid date and TITLE_NONE.
    /// The parent is accepted for the usual widget signature but not used.
    explicit QPlayProgressBar(QWidget* parent = nullptr);
    /// Deletes the drawing widget; delete the bar before the window that holds it.
    virtual ~QPlayProgressBar();

    /// Remembers @p listener (not owned). Returns 0, also when the connection
    /// fails because @p listener is null or lacks the slot (Qt then warns).
    /// Connects the drawing widget's wheelSignal to the listener's slot
    /// DealWithWheelEvent(QPlayProgressDrawer*). Each call adds a connection.
    int SetPlayProgressListener(QObject* listener);
    /// The listener last given to SetPlayProgressListener(), or null.
    QObject* GetPlayProgressListener();

    /// Sets the day the timeline shows, in local time; sections are cut to it.
    /// An impossible date is stored as an invalid QDate, which takes no sections.
    void SetDate(int year, int month, int day);
    /// The day the timeline shows; invalid until SetDate().
    QDate GetCurDate();

    /// Draws the timeline anew from the current settings: the optional buttons,
    /// the picture, the sections and the tag markers (QPlayProgressDrawer::BeginToDraw()).
    void PaintDrawer();
    /// The drawing widget the bar owns: the widget the host places on screen.
    QPlayProgressDrawer* GetPlayProgressDrawer();

    /// Height of the title band, in pixels.
    /// Ignored while the title position is TITLE_NONE: set the position first.
    void SetTitleHeight(int height);
    /// Height of the title band in pixels; 0 while the position is TITLE_NONE.
    int GetTitleHeight();
    /// Where the title band lies (default TITLE_NONE); TITLE_NONE also sets the
    /// height to 0. Any value is stored; an unlisted one lays out as TITLE_BOTTOM.
    void SetTitlePos(TITLEPOS pos);
    /// Where the title band lies.
    TITLEPOS GetTitlePos();

    /// Size of the picture, title band included, in pixels; the time scale spans
    /// its width. Takes effect at the next PaintDrawer().
    void SetPixMapRect(int width, int height);
    /// Writes the picture size set with SetPixMapRect() (pixels).
    void GetPixMapRect(int& width, int& height);

    /// Whether the next PaintDrawer() creates the video-type button (default off).
    void SetVideoTypeBtnState(bool on);
    /// Whether the video-type button is switched on.
    bool GetVideoTypeBtnState();
    /// Left edge and width of the video-type button, drawing-widget pixels.
    void SetVideoTypeBtnPos(int left, int width);
    /// Width of the video-type button in pixels.
    int GetVideoTypeBtnWidth();
    /// Left edge of the video-type button in drawing-widget pixels.
    int GetVideoTypeBtnLeft();

    /// Whether the next PaintDrawer() creates the channel-info button (default off).
    void SetChannelInfoState(bool on);
    /// 1 when the channel-info button is switched on, else 0.
    int GetChannelInfoState();
    /// Left edge and width of the channel-info button, drawing-widget pixels.
    void SetChannelInfoPos(int left, int width);
    /// Width of the channel-info button in pixels.
    int GetChannelInfoWidth();
    /// Left edge of the channel-info button in drawing-widget pixels.
    int GetChannelInfoLeft();
    /// Caption of the channel-info button.
    void SetChannelText(QString text);
    /// Caption of the channel-info button; empty by default.
    QString GetChannelText();

    /// Where the picture is drawn in the drawing widget (@p left, pixels) and the
    /// width of the mouse-sensitive span that also bounds the tag markers. Give
    /// @p width the picture width for the mouse to match the drawn scale.
    void SetProgressBarPos(int left, int width);
    /// Width of the mouse-sensitive span in pixels.
    int GetProgressBarWidth();
    /// Left edge of the picture in drawing-widget pixels.
    int GetProgressBarLeft();

    /// Background colour of the progress area, where the sections are drawn.
    void SetProgressBarBackColor(const QColor& color);
    /// Background colour of the progress area; invalid by default.
    QColor GetProgressBarBackColor();
    /// Background colour of the title band; the thumb is filled with it too.
    void SetScaleBarBackColor(const QColor& color);
    /// Background colour of the title band; invalid by default.
    QColor GetScaleBarBackColor();

    /// Width of a tag marker, in pixels.
    void SetTagBtnWidth(int width);
    /// Width of a tag marker in pixels.
    int GetTagBtnWidth();
    /// Width of the thumb rectangle, in pixels; it covers one column more.
    void SetThumbWidth(int width);
    /// Width of the thumb rectangle in pixels.
    int GetThumbWidth();
    /// Outline colour of the thumb.
    void SetThumbColor(const QColor& color);
    /// The thumb's outline colour, by reference: a change through it shows at
    /// the next thumb drawing.
    QColor& GetThumbColor();

    /// Whether a play position has been chosen on the timeline (a double-click or
    /// a drag) since the last CloseVideo().
    bool IfPlayVideo();
    /// Ends playback on the timeline: the play state goes off, the play time to 0,
    /// and the buttons and tag markers are removed from a picture cleared to its
    /// backgrounds and scale (shown at the next repaint).
    void CloseVideo();

    /// Video type to the image stretched over each section of that type. A section
    /// whose type is missing stops the drawing of that and all later sections.
    /// Filled and edited by the host; read at every drawing pass.
    std::map<int, QPixmap>& GetAlarmColorMap();
    /// Tag times, display seconds of the day (0..86399); each gets a marker.
    std::vector<unsigned int>& GetTagTimeVec();

private:
    std::unique_ptr<QPlayProgressBarPrivate> const d;
};

} // namespace KWC
