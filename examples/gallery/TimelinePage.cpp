#include "TimelinePage.h"

#include "TimelineView.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

TimelineView::Options topBandOptions()
{
    TimelineView::Options options;
    options.titlePos = KWC::TITLE_TOP;
    options.titleHeight = 18;
    options.height = 56;
    // A scale that starts at 01:00, for a recorder whose day begins there.
    options.scaleOffset = 3600;
    return options;
}

TimelineView::Options plainOptions()
{
    TimelineView::Options options;
    options.titlePos = KWC::TITLE_NONE;
    options.titleHeight = 0;
    options.height = 24;
    return options;
}

} // namespace

TimelinePage::TimelinePage(QWidget* parent)
    : QWidget(parent)
    , m_topBand(new TimelineView(topBandOptions(), this))
    , m_plain(new TimelineView(plainOptions(), this))
{
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Title band on top, scale shifted by one hour:"), this));
    layout->addWidget(m_topBand);
    layout->addSpacing(16);
    layout->addWidget(new QLabel(tr("No title band: recordings only."), this));
    layout->addWidget(m_plain);
    layout->addStretch(1);
}

void TimelinePage::showDay(const QDate& date)
{
    m_topBand->showDay(date, m_library);
    m_plain->showDay(date, m_library);
    // Half past noon, for the thumb to be seen.
    m_topBand->setPlayTime(12 * 3600 + 1800);
    m_plain->setPlayTime(12 * 3600 + 1800);
}

TimelineView* TimelinePage::topBandTimeline() const
{
    return m_topBand;
}

TimelineView* TimelinePage::plainTimeline() const
{
    return m_plain;
}
