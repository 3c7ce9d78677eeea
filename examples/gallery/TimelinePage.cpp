/*
 * Stacks two playback timelines of equal width but different layout and fills both with the same
 * day. The constructor settles only size, title position and scale offset; the recordings, tags
 * and play time arrive with showDay, which reads them from the page's own library.
 */
#include "TimelinePage.h"

#include <timeline/PlaybackTimeline.h>

#include <QLabel>
#include <QVBoxLayout>

TimelinePage::TimelinePage(QWidget* parent)
    : QWidget(parent)
    , m_topBand(new KWC::PlaybackTimeline(this))
    , m_plain(new KWC::PlaybackTimeline(this))
{
    m_topBand->setFixedSize(760, 56);
    m_topBand->setTitlePosition(KWC::TITLE_TOP);
    // A scale that starts at 01:00, for a recorder whose day begins there.
    m_topBand->setScaleOffset(3600);

    m_plain->setFixedSize(760, 24);
    m_plain->setTitlePosition(KWC::TITLE_NONE);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Title band on top, scale shifted by one hour:"), this));
    layout->addWidget(m_topBand);
    layout->addSpacing(16);
    layout->addWidget(new QLabel(tr("No title band: recordings only."), this));
    layout->addWidget(m_plain);
    // Takes up the spare height, so that the fixed-size timelines stay together at the top.
    layout->addStretch(1);
}

void TimelinePage::showDay(const QDate& date)
{
    // Half past noon, for the thumb to be seen.
    const QDateTime playTime(date, QTime(12, 30));
    // Both get identical data, so any difference between the two pictures comes from their layout.
    for (KWC::PlaybackTimeline* timeline : {m_topBand, m_plain}) {
        timeline->setDate(date);
        timeline->setRecordings(m_library.recordings(date));
        timeline->setTags(m_library.tags(date));
        timeline->setPlayTime(playTime);
    }
}

KWC::PlaybackTimeline* TimelinePage::topBandTimeline() const
{
    return m_topBand;
}

KWC::PlaybackTimeline* TimelinePage::plainTimeline() const
{
    return m_plain;
}
