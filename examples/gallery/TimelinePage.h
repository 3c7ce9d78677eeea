// The timeline on its own, in the other layouts a host can choose: the title
// band on top with the scale shifted by an hour, and no title band at all.
#pragma once

#include "RecordingLibrary.h"

#include <QDate>
#include <QWidget>

class TimelineView;

class TimelinePage : public QWidget
{
    Q_OBJECT
public:
    explicit TimelinePage(QWidget* parent = nullptr);

    void showDay(const QDate& date);
    TimelineView* topBandTimeline() const;
    TimelineView* plainTimeline() const;

private:
    RecordingLibrary m_library;
    TimelineView* m_topBand;
    TimelineView* m_plain;
};
