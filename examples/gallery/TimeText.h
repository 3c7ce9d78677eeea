// Clock texts for times and lengths, as the gallery shows them.
#pragma once

#include <QDateTime>
#include <QString>

namespace TimeText {

// "hh:mm:ss" of the time's wall clock; "--:--:--" for an invalid time.
QString clock(const QDateTime& time);
// "2 h 15 min" for a length in seconds.
QString span(qint64 seconds);
// Seconds from start to end by the wall clock, which is what the timeline's
// scale shows: six hours of scale are six hours even across a clock change.
qint64 wallSeconds(const QDateTime& start, const QDateTime& end);

} // namespace TimeText
