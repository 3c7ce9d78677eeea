/*
 * Embeds the drawing widget of a playback bar and rebuilds that bar for each day shown. The
 * constructor makes a first, empty bar, so the accessors work before any day is loaded; showDay
 * replaces it, fills in tags and sections, then paints. What must outlast a bar, the options and
 * the wheel listener, is kept in the view and applied again by makeBar. Pointers got from bar() or
 * drawer() go stale with the next showDay.
 */
#include "TimelineView.h"

#include "RecordingLibrary.h"
#include "SkinLocator.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace {

const int kButtonsWidth = 150;
const int kChannelButtonWidth = 110;
const int kVideoTypeButtonWidth = 30;

} // namespace

TimelineView::TimelineView(const Options& options, QWidget* parent)
    : QWidget(parent)
    , m_options(options)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    setFixedSize(options.width, options.height);
    makeBar();
}

TimelineView::~TimelineView() = default;

KWC::QPlayProgressBar* TimelineView::bar() const
{
    return m_bar.get();
}

KWC::QPlayProgressDrawer* TimelineView::drawer() const
{
    return m_bar->GetPlayProgressDrawer();
}

void TimelineView::setWheelListener(QObject* listener)
{
    // Kept for later bars as a guarded pointer: a listener destroyed meanwhile reads as null and
    // is skipped by makeBar.
    m_listener = listener;
    m_bar->SetPlayProgressListener(listener);
}

void TimelineView::makeBar()
{
    // The old bar goes first and takes its drawing widget out of the layout, so two are never
    // stacked there.
    m_bar.reset();
    m_bar = std::make_unique<KWC::QPlayProgressBar>();
    KWC::QPlayProgressBar* b = m_bar.get();
    KWC::QPlayProgressDrawer* d = b->GetPlayProgressDrawer();
    d->SetOwner(b);
    if (m_listener)
        b->SetPlayProgressListener(m_listener);
    // Connected anew for each bar, because the old connections end with the old drawing widget.
    connect(d, &KWC::QPlayProgressDrawer::doubleclickedSignal, this,
            [this](KWC::QPlayProgressDrawer* from) { emit seeked(from->GetCurPlayTime()); });
    connect(d, &KWC::QPlayProgressDrawer::dragSignal, this,
            [this](KWC::QPlayProgressDrawer* from) { emit seeked(from->GetCurPlayTime()); });

    // As our child the drawing widget is no longer a dialog window of its own.
    d->setParent(this);
    // Without this a child widget does not fill itself with the palette's Window colour set below.
    d->setAutoFillBackground(true);
    QPalette palette = d->palette();
    palette.setColor(QPalette::Window, QColor(32, 36, 44));
    d->setPalette(palette);
    // Reaches the tag markers; the two optional buttons get their own look.
    d->setStyleSheet(QStringLiteral(
        "QPushButton { background: #f2b233; border: none; }"
        "QPushButton:hover { background: #ffd166; }"));
    m_layout->addWidget(d);
    d->show();

    b->SetTitlePos(m_options.titlePos);
    b->SetTitleHeight(m_options.titleHeight);
    const bool hasButtons = m_options.channelButton || m_options.videoTypeButton;
    // With a button shown, the picture gives up 150 pixels on the left: a 760 wide view draws its
    // scale from 150 over 610 pixels.
    const int left = hasButtons ? kButtonsWidth : 0;
    b->SetPixMapRect(m_options.width - left, m_options.height);
    b->SetProgressBarPos(left, m_options.width - left);
    b->SetProgressBarBackColor(QColor(44, 50, 61));
    b->SetScaleBarBackColor(QColor(214, 220, 228));
    b->SetThumbColor(QColor(230, 60, 50));
    b->SetThumbWidth(3);
    b->SetTagBtnWidth(4);
    b->SetChannelInfoState(m_options.channelButton);
    b->SetChannelInfoPos(0, kChannelButtonWidth);
    b->SetChannelText(m_options.channelText);
    b->SetVideoTypeBtnState(m_options.videoTypeButton);
    // Starts 4 pixels after the channel button and ends at 110 + 4 + 30 = 144, inside the 150
    // reserved.
    b->SetVideoTypeBtnPos(kChannelButtonWidth + 4, kVideoTypeButtonWidth);
    d->SetPlayProgressTimeOffset(m_options.scaleOffset);

    // A reference to the bar's own map, so these entries take effect without a setter; the keys
    // are the video types that showDay passes with each section.
    auto& images = b->GetAlarmColorMap();
    images[RecordingLibrary::Continuous] =
        QPixmap(SkinLocator::file(QStringLiteral("timeline/type_normal.png")));
    images[RecordingLibrary::Alarm] =
        QPixmap(SkinLocator::file(QStringLiteral("timeline/type_alarm.png")));
    images[RecordingLibrary::Motion] =
        QPixmap(SkinLocator::file(QStringLiteral("timeline/type_motion.png")));
}

void TimelineView::showDay(const QDate& date, const RecordingLibrary& library)
{
    m_bar->CloseVideo();
    makeBar();
    KWC::QPlayProgressBar* b = m_bar.get();
    b->SetDate(date.year(), date.month(), date.day());

    // Also the bar's own storage: tags are appended straight to it, which starts afresh because
    // makeBar has just run.
    std::vector<unsigned int>& tags = b->GetTagTimeVec();
    for (unsigned int tag : library.tagTimes(date))
        tags.push_back(tag);
    for (const RecordedSection& section : library.sections(date))
        drawer()->AddTimeSectionColor(section.videoType, section.begin, section.end);
    // Comes after the tags and sections are in, so that this paint includes them.
    b->PaintDrawer();

    const QString buttonLook = QStringLiteral(
        "QPushButton { background: #39414f; color: #e6e9ee; border: none; text-align: left;"
        " padding-left: 8px; }");
    // Either button may be absent, depending on the options, hence the null checks. Their own
    // style sheet overrides the marker look set on the drawing widget.
    if (QPushButton* channelButton = drawer()->GetChannelInfoBtn())
        channelButton->setStyleSheet(buttonLook);
    if (QPushButton* typeButton = drawer()->GetVideoTypeBtn()) {
        typeButton->setStyleSheet(buttonLook);
        typeButton->setToolTip(tr("Green: continuous, red: alarm, amber: motion"));
        typeButton->setIcon(QIcon(SkinLocator::file(QStringLiteral("timeline/legend.png"))));
        typeButton->setIconSize(QSize(16, 16));
    }
}

QDate TimelineView::shownDay() const
{
    return m_bar->GetCurDate();
}

void TimelineView::setPlayTime(unsigned int secondOfDay)
{
    // The new time is stored first, since DrawThumb takes no position of its own.
    drawer()->SetCurPlayTime(secondOfDay);
    drawer()->DrawThumb();
}
