// The drawing widget's internals: its time window, sections, picture and
// the caches that keep a redraw cheap, the marker bookkeeping, and the
// helpers that draw, hit-test and seek. Internal; not installed.
#pragma once

#include <timeline/QPlayProgressDrawer.h>

#include "DayClock_p.h"
#include "TimeMap_p.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <QVector>

#include <functional>
#include <map>
#include <utility>
#include <vector>

class QKeyEvent;
class QPainter;
class QPushButton;

namespace KWC {

class QPlayProgressDrawerPrivate
{
public:
    explicit QPlayProgressDrawerPrivate(QPlayProgressDrawer* pDrawer);

    // What the static layer of the picture shows: when none of it has
    // changed, the layer is still what a fresh drawing would give.
    struct StaticLayerKey
    {
        QSize szPicture;
        qreal dPixelRatio = 1;
        // The time map: window, anchor and offset over the picture's width.
        int nTimeOffset = 0;
        int nTimeStart = 0;
        int nTimeStop = 0;
        int nTimeBenchmark = 0;
        // The title band's place and height.
        int nTitlePos = 0;
        int nTitleHeight = 0;
        QColor clrProgress;
        QColor clrScale;
        QFont fntScale;
        bool bSections = false;
        quint64 nSectionRevision = 0;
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
    // True when the markers, bottom up, are on top of every other widget
    // and none has focus: as a fresh pass makes them. pNewest, a child just
    // made and so on top, is not counted.
    bool StandsAsMade(const std::vector<QPushButton*>& vecMarkers, QWidget* pNewest = nullptr);
    // A new marker for a tag time: no Tab stop, named after its time.
    QPushButton* MakeMarker(unsigned int nTime);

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
    QPushButton* MakeOwnButton();
    QPushButton* AdoptOwnButton(QPushButton* pButton);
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
    // What screen readers hear of the shown window, and the event telling
    // them when that changed; drawing passes send it.
    QString DescriptionText() const;
    void NotifyDescriptionChange();
    QRect GetProgressAreaRect();
    void DrawFocusFrame(QPainter& painter);

    QPlayProgressDrawer* const q;

    int m_nTimeBenchmark = 43200;
    int m_nTimeStart = 0;
    int m_nTimeStop = TimelineMath::kDaySeconds;
    int m_nTimeOffset = 0;
    QVector<ColorBlock> m_vecColorBlock;
    // The picture, at the pixel ratio of the widget's screen.
    QImage m_imgPicture;
    int m_nZoomLevel = 96;
    int m_nZoomMin = 1;
    int m_nZoomMax = 96;
    unsigned int m_nCurPlayTime = TimelineMath::kNoTime;
    bool m_bDrag = false;
    QPushButton* m_pVideoTypeBtn = nullptr;
    QPushButton* m_pChannelInfoBtn = nullptr;
    std::map<unsigned int, QPushButton*> m_mapTagBtn;
    QPlayProgressBar* m_pOwner = nullptr;
    bool m_bPlayVideo = false;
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
    // The clock of the day sections were last cut to.
    DayClock m_dayClock;
    // The markers of the last pass bottom up, and what they were made from.
    std::vector<QPushButton*> m_vecTagBtnOrder;
    std::vector<qint64> m_vecTagBtnInputs;
    // The play time screen readers last heard of, and whether focus came
    // from the keyboard (which shows the focus frame).
    unsigned int m_nNotifiedPlayTime = TimelineMath::kNoTime;
    QString m_strNotifiedDescription;
    bool m_bKeyboardFocus = false;
    // The library's host API listening for seeks; see DrawerHooks_p.h.
    std::function<void(unsigned int, SeekReason)> m_fnSeekObserver;
};

} // namespace KWC
