// Whether this gallery was built with video playback, and if not, why not:
// the pages show the reason where the video would be.
#pragma once

#include <QString>

namespace MediaSupport {

bool isAvailable();
// Empty when video plays.
QString unavailableReason();
// The sample recordings made with the build; empty when ffmpeg was missing.
QString sampleRecordingsDir();

} // namespace MediaSupport
