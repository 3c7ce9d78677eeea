// The gallery's stand-in for a recorder: which days of a channel have video,
// the recordings of a day and the times an operator tagged. Everything is
// derived from the date, so the same day always shows the same recordings.
#pragma once

#include <timeline/PlaybackTimeline.h>

#include <QDate>
#include <QDateTime>
#include <QSet>
#include <QVector>

class RecordingLibrary
{
public:
    // The timeline's built-in type images: green, red and amber.
    enum VideoType { Continuous = 0, Alarm = 1, Motion = 2 };

    bool hasRecordings(const QDate& date) const;
    // The days from first to last, both included, that have recordings.
    QSet<QDate> recordedDays(const QDate& first, const QDate& last) const;
    // Local times, as the recorder reports them; empty on a day without video.
    QVector<KWC::Recording> recordings(const QDate& date) const;
    // Sorted, all of them on the given day.
    QVector<QDateTime> tags(const QDate& date) const;
};
