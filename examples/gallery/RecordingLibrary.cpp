#include "RecordingLibrary.h"

#include <QRandomGenerator>

#include <algorithm>

namespace {

QRandomGenerator generatorFor(const QDate& date, quint32 salt)
{
    return QRandomGenerator(quint32(date.toJulianDay()) * 2654435761u + salt);
}

// Elapsed seconds from midnight: a recorder counts real time, so on a day
// the clocks change this is not the wall-clock second.
QDateTime afterMidnight(const QDate& date, int seconds)
{
    return QDateTime(date, QTime(0, 0)).addSecs(seconds);
}

} // namespace

bool RecordingLibrary::hasRecordings(const QDate& date) const
{
    // Nothing has been recorded yet on days to come.
    if (!date.isValid() || date > QDate::currentDate())
        return false;
    // Roughly two days in three have video, weekends a little less often.
    QRandomGenerator random = generatorFor(date, 1);
    const int chance = date.dayOfWeek() >= 6 ? 45 : 70;
    return int(random.bounded(100)) < chance;
}

QSet<QDate> RecordingLibrary::recordedDays(const QDate& first, const QDate& last) const
{
    QSet<QDate> days;
    if (!first.isValid() || !last.isValid())
        return days;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (hasRecordings(day))
            days.insert(day);
    }
    return days;
}

QVector<KWC::Recording> RecordingLibrary::recordings(const QDate& date) const
{
    QVector<KWC::Recording> result;
    if (!hasRecordings(date))
        return result;
    QRandomGenerator random = generatorFor(date, 2);
    // Continuous recording through working hours with gaps, alarms and
    // motion events scattered over the day.
    int second = 6 * 3600 + int(random.bounded(3600));
    const int dayEnd = 22 * 3600 + int(random.bounded(3600));
    while (second < dayEnd) {
        const int length = 1800 + int(random.bounded(7200));
        const int end = qMin(second + length, dayEnd);
        result.append({afterMidnight(date, second), afterMidnight(date, end), Continuous});
        second = end + 300 + int(random.bounded(2400));
    }
    const int events = 6 + int(random.bounded(6));
    for (int i = 0; i < events; ++i) {
        const int start = int(random.bounded(86400 - 1200));
        const int length = 120 + int(random.bounded(900));
        const VideoType type = random.bounded(3) == 0 ? Alarm : Motion;
        result.append({afterMidnight(date, start), afterMidnight(date, start + length), type});
    }
    return result;
}

QVector<QDateTime> RecordingLibrary::tags(const QDate& date) const
{
    QVector<QDateTime> result;
    if (!hasRecordings(date))
        return result;
    QRandomGenerator random = generatorFor(date, 3);
    const int count = 2 + int(random.bounded(4));
    for (int i = 0; i < count; ++i)
        result.append(afterMidnight(date, 7 * 3600 + int(random.bounded(14 * 3600))));
    std::sort(result.begin(), result.end());
    return result;
}
