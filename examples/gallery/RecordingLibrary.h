// The gallery's stand-in for a recorder: which days of a channel have video,
// the recorded sections of a day (absolute times, as a recorder reports
// them) and the tag times of a day. Everything is derived from the date, so
// the same day always shows the same recordings.
#pragma once

#include <QDate>
#include <QVector>

struct RecordedSection
{
    int videoType;      // one of RecordingLibrary::VideoType
    unsigned int begin; // seconds since 1970-01-01 00:00:00 UTC
    unsigned int end;
};

class RecordingLibrary
{
public:
    enum VideoType { Continuous = 0, Alarm = 1, Motion = 2 };

    bool hasRecordings(const QDate& date) const;
    QVector<RecordedSection> sections(const QDate& date) const;
    // Seconds of the day at which an operator tagged the video.
    QVector<unsigned int> tagTimes(const QDate& date) const;
};
