// The timeline on its own, in the other layouts a host can choose: the title
// band on top with the scale shifted by an hour, and no title band at all.
#pragma once

#include "RecordingLibrary.h"

#include <QDate>
#include <QWidget>

namespace KWC {
class PlaybackTimeline;
}

class TimelinePage : public QWidget
{
    Q_OBJECT
public:
    explicit TimelinePage(QWidget* parent = nullptr);

    void showDay(const QDate& date);
    KWC::PlaybackTimeline* topBandTimeline() const;
    KWC::PlaybackTimeline* plainTimeline() const;

private:
    RecordingLibrary m_library;
    KWC::PlaybackTimeline* m_topBand;
    KWC::PlaybackTimeline* m_plain;
};
