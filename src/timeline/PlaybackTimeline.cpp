/*
 * Drives a QPlayProgressBar and its QPlayProgressDrawer as one widget that speaks in QDateTime.
 * Setters keep the host's values in the private object, convert them through PlaybackDay into the
 * pair's seconds, push them down and redraw. In the other direction, seeks, wheel signals and
 * mouse moves end in syncPlayTime() or syncWindow(), which read the pair back, compare with what
 * was last announced and emit only on a difference. The pair must exist before anything else runs,
 * and the day must be set before recordings, tags or play time are converted.
 */
#include <timeline/PlaybackTimeline.h>

#include <timeline/QPlayProgressBar.h>
#include <timeline/QPlayProgressDrawer.h>

#include "DrawerHooks_p.h"
#include "PlaybackTimeline_p.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QWheelEvent>

#include <limits>
#include <utility>

namespace KWC {

namespace {

// Stands for "no play time" in the drawer's unsigned seconds; it cannot collide with a real one,
// which stays below 86400.
constexpr unsigned int kNoTime = 0xFFFFFFFFu;
constexpr int kChannelWidth = 110;
constexpr int kTypeWidth = 30;
constexpr int kButtonGap = 4;
// Between the last button and the picture.
constexpr int kPictureGap = 6;

const QColor kProgressColor(44, 50, 61);
const QColor kScaleColor(214, 220, 228);
const QColor kThumbColor(230, 60, 50);
const QColor kBackground(32, 36, 44);
constexpr int kThumbWidth = 3;
constexpr int kTagWidth = 4;

// The markers' look; the two buttons get their own over it.
const char* const kMarkerSheet =
    "QPushButton { background: #f2b233; border: none; }"
    "QPushButton:hover { background: #ffd166; }";
const char* const kButtonSheet =
    "QPushButton { background: #39414f; color: #e6e9ee; border: none; text-align: left;"
    " padding-left: 8px; }";

QPixmap gradientImage(const QColor& top, const QColor& bottom)
{
    // A new QImage has undefined pixels; the fill covers the whole rectangle, so none of them
    // shows.
    QImage image(4, 40, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 0, 40);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(image.rect(), gradient);
    painter.end();
    return QPixmap::fromImage(image);
}

// Brings any count of seconds into 0..86399. The remainder takes the sign of the dividend in C++,
// so a negative one is lifted by a day: -3600 gives 82800, 90000 gives 3600, and 86400 gives 0.
qint64 reduceToDay(qint64 seconds)
{
    const qint64 nRest = seconds % PlaybackDay::kDaySeconds;
    return nRest < 0 ? nRest + PlaybackDay::kDaySeconds : nRest;
}

// Invalid times are all one "no time".
bool sameTime(const QDateTime& a, const QDateTime& b)
{
    // Valid times compare as instants, so one moment given in two time zones counts as the same.
    return a.isValid() == b.isValid() && (!a.isValid() || a == b);
}

// Shift is let through because many layouts need it to type a plus, and the keypad flag because it
// comes with the number pad's keys. Ctrl, Alt or Meta make the key somebody else's shortcut.
bool isPlain(const QKeyEvent* event)
{
    return (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == Qt::NoModifier;
}

// +1 for a zoom-in key, -1 for zoom-out, 0 for any other: the pair's keys.
int zoomKeySteps(const QKeyEvent* event)
{
    if (!isPlain(event))
        return 0;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal:
        return 1;
    case Qt::Key_Minus:
        return -1;
    default:
        return 0;
    }
}

// Notches of a wheel event, fractions kept so that fine-grained wheels
// zoom smoothly; the axis with the larger turn counts, as for the pair.
double wheelNotches(const QWheelEvent* event)
{
    // Widened to 64 bits before qAbs(), since the absolute value of the smallest int does not fit
    // an int.
    const QPoint delta = event->angleDelta();
    const bool bHorizontal = qAbs(qint64(delta.x())) > qAbs(qint64(delta.y()));
    // Qt reports 120 units for a usual notch, so a delta of 60 is half a notch.
    return (bHorizontal ? delta.x() : delta.y()) / 120.0;
}

} // namespace

// Only stores the back pointer. createPair() is a separate step because it installs q as event
// filter, and eventFilter() needs q's d pointer, which is not set until this constructor has
// returned.
PlaybackTimelinePrivate::PlaybackTimelinePrivate(PlaybackTimeline* q)
    : q(q)
{
}

void PlaybackTimelinePrivate::createPair()
{
    bar = std::make_unique<QPlayProgressBar>();
    drawer = bar->GetPlayProgressDrawer();
    drawer->SetOwner(bar.get());
    // Makes the drawer an embedded child instead of a window. setParent() also hides a widget,
    // which is why the timeline's constructor shows it explicitly.
    drawer->setParent(q, Qt::Widget);
    drawer->setAutoFillBackground(true);
    QPalette palette = drawer->palette();
    palette.setColor(QPalette::Window, kBackground);
    drawer->setPalette(palette);
    drawer->setStyleSheet(QLatin1String(kMarkerSheet));
    drawer->installEventFilter(q);
    // Focus given to the timeline lands on the drawer, where the pair handles its keys and
    // eventFilter() sees them first.
    q->setFocusProxy(drawer);

    DrawerHooks::setSeekObserver(drawer, [this](unsigned int nTime, SeekReason eReason) { onSeek(nTime, eReason); });
    // A wheel notch or zoom key of the pair's own.
    QObject::connect(drawer, &QPlayProgressDrawer::wheelSignal, q, [this] { syncWindow(); });
}

void PlaybackTimelinePrivate::applyDefaults()
{
    bar->SetTitlePos(eTitlePos);
    bar->SetTitleHeight(nTitleHeight);
    bar->SetProgressBarBackColor(kProgressColor);
    bar->SetScaleBarBackColor(kScaleColor);
    bar->SetThumbColor(kThumbColor);
    bar->SetThumbWidth(kThumbWidth);
    bar->SetTagBtnWidth(kTagWidth);
    // This is the bar's own map, changed in place; the legend is drawn from it and so has to come
    // after the three images.
    std::map<int, QPixmap>& images = bar->GetAlarmColorMap();
    images[0] = gradientImage(QColor(0x5c, 0xc2, 0x6e), QColor(0x2f, 0x8a, 0x45));
    images[1] = gradientImage(QColor(0xf0, 0x62, 0x52), QColor(0xb3, 0x2d, 0x22));
    images[2] = gradientImage(QColor(0xf6, 0xb0, 0x4a), QColor(0xc7, 0x7a, 0x14));
    makeLegend();
}

// Places the buttons and the picture from left to right, then redraws. With both buttons shown,
// the channel button covers 0 to 110, the type button starts at 114 and the picture at 150. The
// type button's position must agree with the sum in pictureLeft().
void PlaybackTimelinePrivate::layOut()
{
    const int nChannelLeft = 0;
    const int nTypeLeft = bChannelButton ? kChannelWidth + kButtonGap : 0;
    bar->SetChannelInfoState(bChannelButton);
    bar->SetChannelInfoPos(nChannelLeft, kChannelWidth);
    bar->SetVideoTypeBtnState(bTypeButton);
    bar->SetVideoTypeBtnPos(nTypeLeft, kTypeWidth);
    const int nLeft = pictureLeft();
    // A widget narrower than its buttons gets a picture of width 0, never a negative one.
    const int nWidth = qMax(0, q->width() - nLeft);
    bar->SetPixMapRect(nWidth, q->height());
    bar->SetProgressBarPos(nLeft, nWidth);
    rebuild();
}

// A drawing pass keeps buttons switched off since the last one; they go
// first. The thumb then goes back where it was.
void PlaybackTimelinePrivate::rebuild()
{
    drawer->ClearChannelAndTypeBtn();
    bar->PaintDrawer();
    styleButtons();
    drawer->DrawThumb();
}

// The pair makes its buttons anew at each pass, bare: the look, the name
// and the focus policy go on every time. Neither acts for the host, so
// neither is a Tab stop.
void PlaybackTimelinePrivate::styleButtons()
{
    if (QPushButton* pChannel = drawer->GetChannelInfoBtn()) {
        pChannel->setStyleSheet(QLatin1String(kButtonSheet));
        pChannel->setFocusPolicy(Qt::NoFocus);
        pChannel->setAccessibleName(channelText);
    }
    if (QPushButton* pType = drawer->GetVideoTypeBtn()) {
        pType->setStyleSheet(QLatin1String(kButtonSheet));
        pType->setFocusPolicy(Qt::NoFocus);
        pType->setToolTip(PlaybackTimeline::tr("Video types"));
        pType->setAccessibleName(PlaybackTimeline::tr("Video types"));
        pType->setIcon(legend);
        pType->setIconSize(QSize(16, 16));
    }
}

// The type button shows the first three type images side by side.
void PlaybackTimelinePrivate::makeLegend()
{
    // Three swatches, 4 pixels wide, start at x = 1, 6 and 11, so the last ends inside the 16
    // pixels. The map runs in ascending type order; a host's type below 0 therefore pushes one of
    // the defaults out.
    QPixmap pixLegend(16, 16);
    pixLegend.fill(Qt::transparent);
    QPainter painter(&pixLegend);
    int nIndex = 0;
    for (const auto& entry : bar->GetAlarmColorMap()) {
        if (nIndex == 3)
            break;
        painter.drawPixmap(QRect(1 + nIndex * 5, 2, 4, 12), entry.second);
        ++nIndex;
    }
    painter.end();
    legend = QIcon(pixLegend);
    // A button already on screen takes the new icon at once; later ones get it in styleButtons().
    if (QPushButton* pType = drawer->GetVideoTypeBtn())
        pType->setIcon(legend);
}

// A recording of a type without an image is left out: the pair would stop
// drawing every later section at it.
void PlaybackTimelinePrivate::reloadSections()
{
    // Emptied first, since sections are only ever added below and a second call would otherwise
    // double them. Nothing is redrawn here; callers follow with DrawThumb().
    DrawerHooks::clearSections(drawer);
    const std::map<int, QPixmap>& images = bar->GetAlarmColorMap();
    for (const Recording& recording : std::as_const(recordings)) {
        if (images.find(recording.type) == images.end())
            continue;
        // A recording from 23:00 to 01:00 yields just its part on the shown day, one that lies
        // wholly on other days yields no piece, and one that runs over a clock change yields
        // several.
        for (const PlaybackDay::Piece& piece : day.cut(recording.start, recording.end)) {
            // The pair takes unsigned seconds since 1970.
            if (piece.nBegin < 0 || piece.nEnd > qint64(std::numeric_limits<unsigned int>::max()))
                continue;
            drawer->AddTimeSectionColor(recording.type, unsigned(piece.nBegin), unsigned(piece.nEnd));
        }
    }
}

// Refills the bar's own vector with display seconds: a tag at 08:30 on the shown day becomes
// 30600. Tags of other days give -1 and are passed over, but stay in the host's list for a later
// setDate(). The caller redraws.
void PlaybackTimelinePrivate::reloadTags()
{
    std::vector<unsigned int>& vecTags = bar->GetTagTimeVec();
    vecTags.clear();
    for (const QDateTime& tag : std::as_const(tags)) {
        const int nSecond = day.secondOf(tag);
        if (nSecond >= 0)
            vecTags.push_back(unsigned(nSecond));
    }
}

// Hands the host's play time to the drawer: 12:00:30 becomes 43230, and an invalid time or one of
// another day becomes kNoTime. syncPlayTime() is the way back.
void PlaybackTimelinePrivate::pushPlayTime()
{
    const int nSecond = day.secondOf(playTime);
    drawer->SetCurPlayTime(nSecond < 0 ? kNoTime : unsigned(nSecond));
}

// The time the host set is kept while the pair's second still reads it,
// so that the second pass of a repeated hour, or milliseconds, read back.
void PlaybackTimelinePrivate::syncPlayTime()
{
    // If the host set 10:00:00.500, the drawer holds 36000 and the time is kept with its
    // milliseconds. Once a drag makes it 36060, the time becomes 10:01:00.000. Any value outside
    // the day leaves now invalid, which means no play time.
    const unsigned int nTime = drawer->GetCurPlayTime();
    QDateTime now;
    if (nTime != kNoTime && nTime < unsigned(PlaybackDay::kDaySeconds))
        now = day.secondOf(playTime) == int(nTime) ? playTime : day.timeAt(int(nTime));
    if (sameTime(now, playTime))
        return;
    // Stored before the signal, so that a slot calling playTime() reads the new value and one
    // calling setPlayTime() is not overwritten afterwards.
    playTime = now;
    emit q->playTimeChanged(playTime);
}

// Announces the window only if its times differ from those last announced. Callers may therefore
// overlap, as when showWindow() has synced already and the wheelSignal that follows gets here
// again. The new times are stored before the signal for the sake of slots that change the window
// in turn.
void PlaybackTimelinePrivate::syncWindow()
{
    const QDateTime start = q->visibleStart();
    const QDateTime end = q->visibleEnd();
    if (sameTime(start, shownStart) && sameTime(end, shownEnd))
        return;
    shownStart = start;
    shownEnd = end;
    emit q->visibleRangeChanged(start, end);
}

void PlaybackTimelinePrivate::onSeek(unsigned int nDisplayTime, SeekReason eReason)
{
    // The play time is brought up to date first, so playTimeChanged comes before seekRequested and
    // a slot of the latter finds playTime() current.
    syncPlayTime();
    emit q->seekRequested(day.timeAt(int(nDisplayTime)), eReason);
}

PlaybackZoom::Window PlaybackTimelinePrivate::window() const
{
    return {drawer->GetPlayProgressTimeStart(), drawer->GetPlayProgressTimeStop()};
}

// setWindow() only stores, so the redraw has to follow it; the times are announced last, when the
// picture already shows them.
void PlaybackTimelinePrivate::showWindow(const PlaybackZoom::Window& window)
{
    DrawerHooks::setWindow(drawer, window.nStart, window.nStop);
    drawer->DrawThumb();
    syncWindow();
}

void PlaybackTimelinePrivate::zoomProportional(double notches, int x)
{
    const int nWidth = pictureWidth();
    // Where x lies across the picture, from 0 at its left edge to 1 at its right. With the picture
    // at 150 and 600 wide, x = 300 gives 0.25. Without any width the middle is taken, which also
    // avoids dividing by zero.
    const double fraction = nWidth > 0 ? double(x - pictureLeft()) / nWidth : 0.5;
    showWindow(PlaybackZoom::zoomed(window(), notches, fraction));
}

void PlaybackTimelinePrivate::zoomStep(int steps)
{
    const int x = zoomCentre();
    // The linear path sends wheelSignal from within the hook, and that signal leads to
    // syncWindow(). The proportional path has to emit it here, so that listeners hear of a step in
    // either mode.
    if (eZoomMode == ZoomMode::Linear) {
        DrawerHooks::zoomStep(drawer, steps, x);
        return;
    }
    zoomProportional(steps, x);
    emit drawer->wheelSignal(drawer);
}

// The x about which keys and zoomIn() or zoomOut() zoom: the play time's if it is in view, else
// the middle of the picture.
int PlaybackTimelinePrivate::zoomCentre() const
{
    const int nMiddle = pictureLeft() + pictureWidth() / 2;
    const unsigned int nTime = drawer->GetCurPlayTime();
    if (nTime == kNoTime)
        return nMiddle;
    // The play time is in display seconds and the window in scale seconds, which lie the offset
    // apart. With an offset of 7200, a play time of 3600 gives -3600 and so 82800 on the scale.
    // The cast keeps the subtraction signed.
    const qint64 nScale = reduceToDay(qint64(nTime) - drawer->GetPlayProgressTimeOffset());
    const PlaybackZoom::Window shown = window();
    if (nScale < shown.nStart || nScale > shown.nStop)
        return nMiddle;
    // GetTagPos() is given the display second, not the scale second computed above. The point
    // starts at the middle, which remains the answer if it is not written.
    QPoint pt(nMiddle, 0);
    drawer->GetTagPos(int(nTime), pt);
    return pt.x();
}

// The pair's mouse-sensitive area, every bound included: the picture's
// columns and the band the recordings lie in.
bool PlaybackTimelinePrivate::inSensitiveArea(const QPoint& pt) const
{
    const int nLeft = pictureLeft();
    if (pt.x() < nLeft || pt.x() > nLeft + pictureWidth())
        return false;
    // Asked of the bar rather than taken from nTitleHeight, because the bar drops the height while
    // there is no band. In a widget 60 high with a band of 18, the sensitive rows are 18 to 60 for
    // TITLE_TOP and 0 to 42 for TITLE_BOTTOM.
    const int nTitle = bar->GetTitleHeight();
    const bool bTop = bar->GetTitlePos() == TITLE_TOP;
    const int nTop = bTop ? nTitle : 0;
    const int nBottom = bTop ? q->height() : q->height() - nTitle;
    return pt.y() >= nTop && pt.y() <= nBottom;
}

// Left edge of the picture: 0 without buttons, 116 with the channel button, 36 with the type
// button, 150 with both.
int PlaybackTimelinePrivate::pictureLeft() const
{
    if (bTypeButton)
        return (bChannelButton ? kChannelWidth + kButtonGap : 0) + kTypeWidth + kPictureGap;
    return bChannelButton ? kChannelWidth + kPictureGap : 0;
}

int PlaybackTimelinePrivate::pictureWidth() const
{
    return qMax(0, q->width() - pictureLeft());
}

// Display seconds run on past 86400 into the next day's clock.
QDateTime PlaybackTimelinePrivate::timeOfScale(qint64 scaleSecond) const
{
    // Reduced to a day so that a negative offset works as well: -3600 acts as 82800. With an
    // offset of 3600, the scale's end at 86400 becomes 90000, which timeAt() reads as 01:00 of the
    // next day.
    const qint64 nOffset = reduceToDay(drawer->GetPlayProgressTimeOffset());
    return day.timeAt(int(scaleSecond + nOffset));
}

PlaybackTimeline::PlaybackTimeline(QWidget* parent)
    : QWidget(parent)
    , d(new PlaybackTimelinePrivate(this))
{
    // For queued connections and signal spies of hosts.
    qRegisterMetaType<SeekReason>("KWC::SeekReason");
    qRegisterMetaType<Recording>("KWC::Recording");
    // First of all, since the steps below use the bar and the drawer without checking for them.
    d->createPair();
    d->day = PlaybackDay(QDate::currentDate());
    const QDate today = d->day.date();
    d->bar->SetDate(today.year(), today.month(), today.day());
    d->applyDefaults();
    d->drawer->setGeometry(rect());
    d->drawer->show();
    d->layOut();
    // Records the initial window as already announced, so the first sync emits nothing unless the
    // window has really moved.
    d->shownStart = visibleStart();
    d->shownEnd = visibleEnd();
}

// The bar deletes the drawing widget, a child of this one, while this is
// still whole.
PlaybackTimeline::~PlaybackTimeline()
{
    // The filter goes before the pair does, so that events sent while the drawer is being deleted
    // do not enter eventFilter().
    if (d->drawer)
        d->drawer->removeEventFilter(this);
    d->bar.reset();
}

QDate PlaybackTimeline::date() const
{
    return d->day.date();
}

QDateTime PlaybackTimeline::playTime() const
{
    return d->playTime;
}

void PlaybackTimeline::setRecordings(const QVector<Recording>& recordings)
{
    d->recordings = recordings;
    // Converts from the list just stored, so the assignment has to come first.
    d->reloadSections();
    d->drawer->DrawThumb();
}

QVector<Recording> PlaybackTimeline::recordings() const
{
    return d->recordings;
}

void PlaybackTimeline::clearRecordings()
{
    setRecordings(QVector<Recording>());
}

void PlaybackTimeline::setTypeImage(int type, const QPixmap& image)
{
    std::map<int, QPixmap>& images = d->bar->GetAlarmColorMap();
    if (image.isNull())
        images.erase(type);
    else
        images[type] = image;
    // The legend shows the first images of the map, and a type gaining or losing its image decides
    // whether its recordings are drawn; both are therefore redone before the redraw.
    d->makeLegend();
    d->reloadSections();
    d->drawer->DrawThumb();
}

QPixmap PlaybackTimeline::typeImage(int type) const
{
    const std::map<int, QPixmap>& images = d->bar->GetAlarmColorMap();
    // Looked up with find(), because the subscript operator would insert an empty pixmap and
    // reloadSections() would then take the type for one that has an image.
    const auto it = images.find(type);
    return it == images.end() ? QPixmap() : it->second;
}

void PlaybackTimeline::setTags(const QVector<QDateTime>& tags)
{
    d->tags = tags;
    d->reloadTags();
    d->drawer->DrawThumb();
}

QVector<QDateTime> PlaybackTimeline::tags() const
{
    return d->tags;
}

QDateTime PlaybackTimeline::visibleStart() const
{
    return d->timeOfScale(d->drawer->GetPlayProgressTimeStart());
}

QDateTime PlaybackTimeline::visibleEnd() const
{
    return d->timeOfScale(d->drawer->GetPlayProgressTimeStop());
}

QString PlaybackTimeline::channelText() const
{
    return d->channelText;
}

void PlaybackTimeline::setChannelText(const QString& text)
{
    if (text == d->channelText)
        return;
    d->channelText = text;
    d->bar->SetChannelText(text);
    // While the button is hidden there is nothing to redraw; the text is kept and styleButtons()
    // uses it once the button is made.
    if (d->bChannelButton)
        d->rebuild();
}

bool PlaybackTimeline::isChannelButtonVisible() const
{
    return d->bChannelButton;
}

void PlaybackTimeline::setChannelButtonVisible(bool visible)
{
    if (visible == d->bChannelButton)
        return;
    d->bChannelButton = visible;
    // A full layout rather than rebuild(), because the button moves the picture's left edge and
    // changes its width.
    d->layOut();
}

bool PlaybackTimeline::isTypeButtonVisible() const
{
    return d->bTypeButton;
}

void PlaybackTimeline::setTypeButtonVisible(bool visible)
{
    if (visible == d->bTypeButton)
        return;
    d->bTypeButton = visible;
    d->layOut();
}

TITLEPOS PlaybackTimeline::titlePosition() const
{
    return d->eTitlePos;
}

// The bar forgets the height while there is no band; it is given again
// with every position, so the two settings come in any order.
void PlaybackTimeline::setTitlePosition(TITLEPOS position)
{
    if (position == d->eTitlePos)
        return;
    d->eTitlePos = position;
    d->bar->SetTitlePos(position);
    d->bar->SetTitleHeight(d->nTitleHeight);
    // minimumSizeHint() depends on the band, so the parent layout has to ask again.
    updateGeometry();
    d->rebuild();
}

int PlaybackTimeline::titleHeight() const
{
    return d->nTitleHeight;
}

void PlaybackTimeline::setTitleHeight(int height)
{
    if (height == d->nTitleHeight)
        return;
    d->nTitleHeight = height;
    d->bar->SetTitleHeight(height);
    updateGeometry();
    d->rebuild();
}

QColor PlaybackTimeline::progressColor() const
{
    return d->bar->GetProgressBarBackColor();
}

void PlaybackTimeline::setProgressColor(const QColor& color)
{
    d->bar->SetProgressBarBackColor(color);
    d->drawer->DrawThumb();
}

QColor PlaybackTimeline::scaleColor() const
{
    return d->bar->GetScaleBarBackColor();
}

void PlaybackTimeline::setScaleColor(const QColor& color)
{
    d->bar->SetScaleBarBackColor(color);
    d->drawer->DrawThumb();
}

QColor PlaybackTimeline::thumbColor() const
{
    return d->bar->GetThumbColor();
}

void PlaybackTimeline::setThumbColor(const QColor& color)
{
    d->bar->SetThumbColor(color);
    d->drawer->DrawThumb();
}

int PlaybackTimeline::thumbWidth() const
{
    return d->bar->GetThumbWidth();
}

void PlaybackTimeline::setThumbWidth(int width)
{
    d->bar->SetThumbWidth(width);
    d->drawer->DrawThumb();
}

int PlaybackTimeline::tagWidth() const
{
    return d->bar->GetTagBtnWidth();
}

void PlaybackTimeline::setTagWidth(int width)
{
    d->bar->SetTagBtnWidth(width);
    d->drawer->DrawThumb();
}

int PlaybackTimeline::scaleOffset() const
{
    return d->drawer->GetPlayProgressTimeOffset();
}

void PlaybackTimeline::setScaleOffset(int seconds)
{
    d->drawer->SetPlayProgressTimeOffset(seconds);
    d->drawer->DrawThumb();
    // The window's scale seconds stay, but the times they stand for move with the offset: a whole
    // day at offset 3600 now runs from 01:00 to 01:00 of the next day.
    d->syncWindow();
}

ZoomMode PlaybackTimeline::zoomMode() const
{
    return d->eZoomMode;
}

void PlaybackTimeline::setZoomMode(ZoomMode mode)
{
    // Takes effect at the next wheel turn or zoom key; the window shown stays as it is.
    d->eZoomMode = mode;
}

QPlayProgressBar* PlaybackTimeline::bar() const
{
    return d->bar.get();
}

QPlayProgressDrawer* PlaybackTimeline::drawer() const
{
    return d->drawer;
}

QSize PlaybackTimeline::sizeHint() const
{
    return QSize(600, 60);
}

// A short picture, and the recordings' band at least as high as a marker
// needs to be seen.
QSize PlaybackTimeline::minimumSizeHint() const
{
    // A height kept for later does not count while there is no band. With the defaults this gives
    // 120 x 30, and 270 x 30 with both buttons.
    const int nTitle = d->eTitlePos == TITLE_NONE ? 0 : qMax(0, d->nTitleHeight);
    return QSize(d->pictureLeft() + 120, nTitle + 12);
}

void PlaybackTimeline::setDate(const QDate& date)
{
    if (date == d->day.date())
        return;
    // Replaced before the reloads below, which convert through it.
    d->day = PlaybackDay(date);
    // An invalid date reaches the bar as one too.
    d->bar->SetDate(date.year(), date.month(), date.day());
    d->reloadSections();
    d->reloadTags();
    d->pushPlayTime();
    d->drawer->DrawThumb();
    emit dateChanged(date);
    // A play time not on the new day reached the drawer as kNoTime; reading it back here clears
    // the stored one and reports that. If a slot of dateChanged has set a new time meanwhile, the
    // two agree and nothing more is emitted.
    d->syncPlayTime();
    d->syncWindow();
}

void PlaybackTimeline::setPlayTime(const QDateTime& time)
{
    // Emits no seekRequested, so a host can feed its player's position in here without being asked
    // to seek in return.
    const QDateTime wanted = d->day.secondOf(time) >= 0 ? time.toLocalTime() : QDateTime();
    const bool bChanged = !sameTime(wanted, d->playTime);
    d->playTime = wanted;
    d->pushPlayTime();
    d->drawer->DrawThumb();
    if (bChanged)
        emit playTimeChanged(wanted);
}

void PlaybackTimeline::zoomIn()
{
    d->zoomStep(1);
}

void PlaybackTimeline::zoomOut()
{
    d->zoomStep(-1);
}

void PlaybackTimeline::setVisibleRange(const QDateTime& start, const QDateTime& end)
{
    if (!d->day.isValid() || !start.isValid() || !end.isValid())
        return;
    // Seconds from this day's midnight by the wall clock, whatever the
    // times' own day; then into scale seconds.
    auto wallSecond = [this](const QDateTime& time) -> qint64 {
        // Times outside the day are clamped to its ends by instant, as secondOf() would give -1
        // for them: 22:00 of the day before becomes 0, and the next midnight becomes 86400.
        const qint64 nSecs = time.toSecsSinceEpoch();
        if (nSecs <= d->day.startSecs())
            return 0;
        if (nSecs >= d->day.endSecs())
            return PlaybackDay::kDaySeconds;
        return d->day.secondOf(time);
    };
    const qint64 nOffset = reduceToDay(d->drawer->GetPlayProgressTimeOffset());
    const qint64 nStart = wallSecond(start);
    const qint64 nEnd = wallSecond(end);
    // Two times on the same side of the day both clamp to one end, 0 and 0 or 86400 and 86400, and
    // are ignored here.
    if (nEnd <= nStart)
        return;
    // Only the start is reduced and the length is then added, so that an end of 86400 is not
    // turned into 0. With an offset of 3600, a start at 00:30 gives -1800 and so 84600.
    const qint64 nScaleStart = reduceToDay(nStart - nOffset);
    PlaybackZoom::Window window{0, 0};
    if (!PlaybackZoom::fitted(nScaleStart, nScaleStart + (nEnd - nStart), window))
        return;
    d->showWindow(window);
}

void PlaybackTimeline::showWholeDay()
{
    d->showWindow({0, PlaybackDay::kDaySeconds});
}

void PlaybackTimeline::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    d->drawer->setGeometry(rect());
    // The drawer has to fill the widget exactly: eventFilter() uses its mouse positions as
    // positions in this widget.
    d->layOut();
}

// Sees the drawer's events before the drawer does. Returning true keeps an event from it; breaking
// out of the switch lets it through. In Linear mode wheel and zoom keys thus reach the pair, whose
// wheelSignal then leads to syncWindow().
bool PlaybackTimeline::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != d->drawer)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Wheel:
        if (d->eZoomMode == ZoomMode::Proportional) {
            auto* wheel = static_cast<QWheelEvent*>(event);
            // As the pair does: a wheel over the timeline never scrolls its host.
            wheel->accept();
            const QPoint pt = wheel->position().toPoint();
            if (d->inSensitiveArea(pt)) {
                d->zoomProportional(wheelNotches(wheel), pt.x());
                emit d->drawer->wheelSignal(d->drawer);
            }
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (d->eZoomMode == ZoomMode::Proportional) {
            // Other keys, such as the pair's move keys, give 0 and go on to the drawer.
            const int nSteps = zoomKeySteps(static_cast<QKeyEvent*>(event));
            if (nSteps != 0) {
                d->zoomStep(nSteps);
                return true;
            }
        }
        break;
    case QEvent::MouseMove:
        // A thumb drag moves the play time at every move but reports only
        // at the release: let the move happen first, then report it.
        static_cast<QObject*>(d->drawer.data())->event(event);
        // The direct call to event() above passes no event filters, so it does not come back here.
        // It goes through QObject because QWidget declares event() protected. The drawer has had
        // the move by now, hence the true below.
        d->syncPlayTime();
        return true;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace KWC
