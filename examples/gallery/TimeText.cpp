/*
 * Formats clock times and lengths as short texts and measures wall-clock distances, with no state
 * kept between calls.
 */
#include "TimeText.h"

#include <QLocale>

namespace TimeText {

QString clock(const QDateTime& time)
{
    if (!time.isValid())
        return QStringLiteral("--:--:--");
    return QLocale::c().toString(time.time(), QStringLiteral("HH:mm:ss"));
}

QString span(qint64 seconds)
{
    const qint64 hours = seconds / 3600;
    // Leftover seconds are dropped: 8130 gives 2 hours and 15 minutes.
    const qint64 minutes = seconds / 60 % 60;
    if (hours == 0)
        return QStringLiteral("%1 min").arg(minutes);
    if (minutes == 0)
        return QStringLiteral("%1 h").arg(hours);
    return QStringLiteral("%1 h %2 min").arg(hours).arg(minutes);
}

qint64 wallSeconds(const QDateTime& start, const QDateTime& end)
{
    // From 23:00 to 01:00 the next day: 86400 - 79200 = 7200.
    return start.date().daysTo(end.date()) * 86400 + start.time().secsTo(end.time());
}

} // namespace TimeText
