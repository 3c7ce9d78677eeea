// What PlaybackTimeline keeps: the compatible pair it drives, the settings
// as the host gave them, and the values its signals last reported.
// Internal; not installed.
#pragma once

#include <timeline/PlaybackTimeline.h>

#include "PlaybackDay_p.h"
#include "PlaybackZoom_p.h"

#include <QIcon>
#include <QPointer>

namespace KWC {

class PlaybackTimelinePrivate
{
public:
    explicit PlaybackTimelinePrivate(PlaybackTimeline* q);

    // The bar ignores its parent, so the timeline owns it; the drawer is
    // the timeline's child and the bar deletes it first.
    void createPair();
    void applyDefaults();

    // Where the optional buttons and the picture go for the widget's size;
    // then a new picture, buttons included.
    void layOut();
    void rebuild();
    void styleButtons();
    void makeLegend();

    // The pair keeps sections and tags in units of one day: handed over
    // again whenever the day or the lists change.
    void reloadSections();
    void reloadTags();
    void pushPlayTime();

    // Bring the reported values in line with the pair; each emits only on
    // a real change.
    void syncPlayTime();
    void syncWindow();
    void onSeek(unsigned int nDisplayTime, SeekReason eReason);

    PlaybackZoom::Window window() const;
    void showWindow(const PlaybackZoom::Window& window);
    void zoomProportional(double notches, int x);
    void zoomStep(int steps);
    // Widget x a zoom key or slot zooms about: the thumb while it is in
    // view, else the middle of the picture.
    int zoomCentre() const;
    bool inSensitiveArea(const QPoint& pt) const;
    int pictureLeft() const;
    int pictureWidth() const;
    QDateTime timeOfScale(qint64 scaleSecond) const;

    PlaybackTimeline* const q;
    std::unique_ptr<QPlayProgressBar> bar;
    QPointer<QPlayProgressDrawer> drawer;

    PlaybackDay day;
    QVector<Recording> recordings;
    QVector<QDateTime> tags;
    QString channelText;
    bool bChannelButton = false;
    bool bTypeButton = false;
    TITLEPOS eTitlePos = TITLE_BOTTOM;
    int nTitleHeight = 18;
    ZoomMode eZoomMode = ZoomMode::Linear;
    QIcon legend;

    QDateTime playTime;
    QDateTime shownStart;
    QDateTime shownEnd;
};

} // namespace KWC
