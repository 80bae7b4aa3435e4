#pragma once

#include "Sound.h"

namespace greenmoot::soundgen::music {

// The last touches on a rendered track. A looping track is treated as a circle, so its seam
// stays seamless.
// Removes the slow offset the sound font's samples leave (a gentle 10 Hz high-pass).
void removeDcOffset(SoundBuffer& sound, bool loops);
// Holds the peaks to `crestDb` above the track's RMS with a smooth look-ahead limiter, so the
// generator's peak normalisation sets every track by its loudness, not by its sharpest attack.
void limitPeaks(SoundBuffer& sound, double crestDb, bool loops);

}  // namespace greenmoot::soundgen::music
