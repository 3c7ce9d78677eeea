// Clock texts for seconds of a day, as the gallery shows them.
#pragma once

#include <QString>

namespace TimeText {

// "hh:mm:ss" of a second of the day (taken modulo a day).
QString clock(unsigned int secondOfDay);
// "2 h 15 min" for a length in seconds.
QString span(int seconds);

} // namespace TimeText
