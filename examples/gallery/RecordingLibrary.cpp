#include "RecordingLibrary.h"

#include <QDateTime>
#include <QRandomGenerator>

namespace {

QRandomGenerator generatorFor(const QDate& date, quint32 salt)
{
    return QRandomGenerator(quint32(date.toJulianDay()) * 2654435761u + salt);
}

unsigned int absoluteTime(const QDate& date, int secondOfDay)
{
    return unsigned(QDateTime(date, QTime(0, 0)).addSecs(secondOfDay).toSecsSinceEpoch());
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

QVector<RecordedSection> RecordingLibrary::sections(const QDate& date) const
{
    QVector<RecordedSection> result;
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
        result.append({Continuous, absoluteTime(date, second), absoluteTime(date, end)});
        second = end + 300 + int(random.bounded(2400));
    }
    const int events = 6 + int(random.bounded(6));
    for (int i = 0; i < events; ++i) {
        const int start = int(random.bounded(86400 - 1200));
        const int length = 120 + int(random.bounded(900));
        const VideoType type = random.bounded(3) == 0 ? Alarm : Motion;
        result.append({type, absoluteTime(date, start), absoluteTime(date, start + length)});
    }
    return result;
}

QVector<unsigned int> RecordingLibrary::tagTimes(const QDate& date) const
{
    QVector<unsigned int> tags;
    if (!hasRecordings(date))
        return tags;
    QRandomGenerator random = generatorFor(date, 3);
    const int count = 2 + int(random.bounded(4));
    for (int i = 0; i < count; ++i)
        tags.append(7 * 3600 + random.bounded(14 * 3600));
    std::sort(tags.begin(), tags.end());
    return tags;
}
