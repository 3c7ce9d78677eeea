/// \class KWC::PlaybackTimeline
/// KWC::PlaybackTimeline: the playback timeline of one day as a single widget.
/// A host drops it into a layout, gives it a date, the recordings and the tag
/// times, and hears back through signals that carry times:
///
/// \code
/// auto* timeline = new KWC::PlaybackTimeline(this);
/// timeline->setDate(QDate(2026, 3, 29));
/// timeline->setRecordings({{start, end, 0}});
/// connect(timeline, &KWC::PlaybackTimeline::seekRequested, player, &Player::seek);
/// connect(player, &Player::positionChanged, timeline, &KWC::PlaybackTimeline::setPlayTime);
/// \endcode
///
/// Inside it drives the compatible pair, a QPlayProgressBar and its
/// QPlayProgressDrawer, which it links, embeds, sizes and redraws itself:
/// every setting takes effect at once and in any order, and the picture
/// follows the widget's size. bar() and drawer() hand the pair out for what
/// only it offers; settings changed there directly show at the next redraw
/// and may be overwritten by this widget's own.
///
/// Every time is a QDateTime in local time; the compatible units stay inside:
///
/// | What | Here | In the compatible pair |
/// |---|---|---|
/// | shown day | date(), a QDate | QPlayProgressBar::SetDate(year, month, day) |
/// | recordings | Recording, start and end QDateTime | seconds since 1970 (UTC) |
/// | tags | QDateTime on the shown day | display seconds of the day |
/// | play time | QDateTime, invalid for none | display seconds, 0xFFFFFFFF for none |
/// | visible window | visibleStart(), visibleEnd() | scale seconds of the day |
///
/// The scale is the wall clock of the day: on the day the clocks go forward
/// the skipped hour stays empty, on the day they go back the repeated hour
/// shows the recordings of both its passes, and a time picked in it is its
/// first pass. With a scaleOffset the window's times run on past midnight
/// into the next day's clock, as the hour labels do.
#pragma once

#include "kwc_export.h"

#include <global/KwcNamespace.h>

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QMetaType>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>

#include <memory>

namespace KWC {

class QPlayProgressBar;
class QPlayProgressDrawer;
class PlaybackTimelinePrivate;

/// One recording of a PlaybackTimeline: from start to end, of a video type
/// whose image (PlaybackTimeline::setTypeImage()) fills it.
struct Recording
{
    /// Where the recording starts; any time zone, shown in local time.
    QDateTime start;
    /// Where it ends; a recording that ends before it starts is not shown.
    QDateTime end;
    /// Video type: 0 continuous, 1 alarm and 2 motion have default images.
    int type = 0;

    /// True when both times and the type are the same.
    bool operator==(const Recording& other) const
    {
        return start == other.start && end == other.end && type == other.type;
    }
    /// True when a time or the type differs.
    bool operator!=(const Recording& other) const { return !(*this == other); }
};

class KWC_EXPORT PlaybackTimeline : public QWidget
{
    Q_OBJECT
    /// The day shown; today by default. Changing it keeps the recordings,
    /// tags, zoom and connections, and shows what of them falls on the new day.
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged)
    /// Where the thumb stands; invalid while there is no play time.
    Q_PROPERTY(QDateTime playTime READ playTime WRITE setPlayTime NOTIFY playTimeChanged)
    /// Caption of the channel button.
    Q_PROPERTY(QString channelText READ channelText WRITE setChannelText)
    /// Whether the channel button shows left of the picture (default false).
    Q_PROPERTY(bool channelButtonVisible READ isChannelButtonVisible WRITE setChannelButtonVisible)
    /// Whether the video-type legend button shows left of the picture (default false).
    Q_PROPERTY(bool typeButtonVisible READ isTypeButtonVisible WRITE setTypeButtonVisible)
    /// Where the hour scale lies (default TITLE_BOTTOM).
    Q_PROPERTY(KWC::TITLEPOS titlePosition READ titlePosition WRITE setTitlePosition)
    /// Height of the hour scale's band in pixels (default 18); kept, but not
    /// used, while titlePosition is TITLE_NONE.
    Q_PROPERTY(int titleHeight READ titleHeight WRITE setTitleHeight)
    /// Background of the band that holds the recordings.
    Q_PROPERTY(QColor progressColor READ progressColor WRITE setProgressColor)
    /// Background of the hour scale's band; the thumb is filled with it.
    Q_PROPERTY(QColor scaleColor READ scaleColor WRITE setScaleColor)
    /// Outline colour of the thumb.
    Q_PROPERTY(QColor thumbColor READ thumbColor WRITE setThumbColor)
    /// Width of the thumb in pixels (default 3).
    Q_PROPERTY(int thumbWidth READ thumbWidth WRITE setThumbWidth)
    /// Width of a tag marker in pixels (default 4).
    Q_PROPERTY(int tagWidth READ tagWidth WRITE setTagWidth)
    /// Seconds the hour labels run ahead of the scale (default 0).
    Q_PROPERTY(int scaleOffset READ scaleOffset WRITE setScaleOffset)
    /// How the wheel and the zoom keys change the window (default Linear).
    Q_PROPERTY(KWC::ZoomMode zoomMode READ zoomMode WRITE setZoomMode)

public:
    /// Creates the timeline showing today's whole day, with no recordings,
    /// no tags and no play time, in the library's default look.
    explicit PlaybackTimeline(QWidget* parent = nullptr);
    /// Deletes the compatible pair.
    ~PlaybackTimeline() override;

    /// The day shown.
    QDate date() const;
    /// Where the thumb stands, or an invalid QDateTime for no play time.
    QDateTime playTime() const;

    /// Replaces the recordings. Each is cut to the shown day; the list is
    /// kept whole, so a later setDate() shows that day's part of it.
    void setRecordings(const QVector<Recording>& recordings);
    /// The recordings last set, all of them, in the order given.
    QVector<Recording> recordings() const;
    /// Removes every recording.
    void clearRecordings();

    /// The image stretched over each recording of @p type; a null pixmap
    /// removes it, and recordings of a type without an image are not drawn.
    void setTypeImage(int type, const QPixmap& image);
    /// The image of @p type, or a null pixmap.
    QPixmap typeImage(int type) const;

    /// Replaces the tag times; those on the shown day get a marker.
    void setTags(const QVector<QDateTime>& tags);
    /// The tag times last set, all of them.
    QVector<QDateTime> tags() const;

    /// Start of the visible window.
    QDateTime visibleStart() const;
    /// End of the visible window; the next midnight when it reaches the day's end.
    QDateTime visibleEnd() const;

    /// Caption of the channel button.
    QString channelText() const;
    /// Sets the caption of the channel button.
    void setChannelText(const QString& text);
    /// Whether the channel button shows.
    bool isChannelButtonVisible() const;
    /// Shows or hides the channel button; the picture narrows to make room.
    void setChannelButtonVisible(bool visible);
    /// Whether the video-type legend button shows.
    bool isTypeButtonVisible() const;
    /// Shows or hides the video-type legend button; the picture narrows to make room.
    void setTypeButtonVisible(bool visible);

    /// Where the hour scale lies.
    TITLEPOS titlePosition() const;
    /// Moves the hour scale; TITLE_NONE hides it and keeps titleHeight() for later.
    void setTitlePosition(TITLEPOS position);
    /// Height of the hour scale's band in pixels, as set.
    int titleHeight() const;
    /// Sets the height of the hour scale's band, in any order with the position.
    void setTitleHeight(int height);

    /// Background of the recordings' band.
    QColor progressColor() const;
    /// Sets the background of the recordings' band.
    void setProgressColor(const QColor& color);
    /// Background of the hour scale's band.
    QColor scaleColor() const;
    /// Sets the background of the hour scale's band and the thumb's fill.
    void setScaleColor(const QColor& color);
    /// Outline colour of the thumb.
    QColor thumbColor() const;
    /// Sets the outline colour of the thumb.
    void setThumbColor(const QColor& color);
    /// Width of the thumb in pixels.
    int thumbWidth() const;
    /// Sets the width of the thumb in pixels.
    void setThumbWidth(int width);
    /// Width of a tag marker in pixels.
    int tagWidth() const;
    /// Sets the width of a tag marker in pixels.
    void setTagWidth(int width);
    /// Seconds the hour labels run ahead of the scale.
    int scaleOffset() const;
    /// Sets the seconds the hour labels run ahead of the scale.
    void setScaleOffset(int seconds);
    /// How the wheel and the zoom keys change the window.
    ZoomMode zoomMode() const;
    /// Sets how the wheel and the zoom keys change the window.
    void setZoomMode(ZoomMode mode);

    /// The compatible bar inside, for what only it offers.
    QPlayProgressBar* bar() const;
    /// The compatible drawing widget inside; its wheelSignal, doubleclickedSignal
    /// and dragSignal still come as before.
    QPlayProgressDrawer* drawer() const;

    /// 600 x 60.
    QSize sizeHint() const override;
    /// Room for the buttons shown, a short picture and the scale's band.
    QSize minimumSizeHint() const override;

public slots:
    /// Shows another day; an invalid date shows an empty scale. A play time
    /// that is not on the new day is dropped.
    void setDate(const QDate& date);
    /// Moves the thumb; an invalid time or one of another day means no play time.
    void setPlayTime(const QDateTime& time);
    /// Narrows the window by one step about the play time when it is in view,
    /// else about the middle.
    void zoomIn();
    /// Widens the window by one step, as zoomIn() chooses its centre.
    void zoomOut();
    /// Shows the times from @p start to @p end, cut to the shown day and
    /// widened to 15 minutes at least. Ignored when either is invalid or
    /// nothing of the day is left.
    void setVisibleRange(const QDateTime& start, const QDateTime& end);
    /// Shows the whole day.
    void showWholeDay();

signals:
    /// The user chose a time, by double-click, drag, key or screen reader;
    /// the host decides whether to play from there. Once per seek.
    void seekRequested(const QDateTime& time, KWC::SeekReason reason);
    /// The play time changed, by whatever path (setPlayTime() too); invalid for none.
    void playTimeChanged(const QDateTime& time);
    /// The visible window changed.
    void visibleRangeChanged(const QDateTime& start, const QDateTime& end);
    /// The day shown changed.
    void dateChanged(const QDate& date);

protected:
    /// Lays the picture out anew for the new size; window and play time stay.
    void resizeEvent(QResizeEvent* event) override;
    /// Proportional zoom, and play times that a thumb drag moves.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class PlaybackTimelinePrivate;
    std::unique_ptr<PlaybackTimelinePrivate> const d;
};

} // namespace KWC

Q_DECLARE_METATYPE(KWC::Recording)
