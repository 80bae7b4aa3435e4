#pragma once

#include <functional>

#include "SynthSignal.h"

namespace greenmoot::soundgen {

// Adds `source` × `gain` into `target` from `at` seconds on, growing `target` as needed.
void mixInto(Signal& target, const Signal& source, double at, double gain = 1.0);
// As mixInto, but what runs past the end of `loop` wraps round to its start: events placed
// on a loop this way never break at the seam.
void mixWrapped(Signal& loop, const Signal& source, double at, double gain = 1.0);

void scale(Signal& signal, double gain);
// Raised-cosine fades over the first / last `seconds` (no click at either end).
void fadeIn(Signal& signal, double seconds);
void fadeOut(Signal& signal, double seconds);
// Cuts (or pads with silence) to `seconds`, then fades the last `fade` seconds out.
void fitTo(Signal& signal, double seconds, double fade);
// Subtracts the mean, so no DC offset reaches the speaker.
void removeDc(Signal& signal);
// Gentle saturation (tanh) that rounds peaks instead of clipping them.
void saturate(Signal& signal, double drive);

float peakOf(const Signal& signal);
float rmsOf(const Signal& signal);

// Folds a render of `loopSeconds` + `crossfadeSeconds` into a loop of `loopSeconds`: the
// extra tail is crossfaded (equal power) over the head, so the last frame flows into the first.
Signal seamlessLoop(const Signal& rendered, double loopSeconds, double crossfadeSeconds);
// Runs a time-invariant process (filter, reverb) on a loop in its steady state: the loop is
// repeated `passes` times, processed, and the last pass kept, so tails wrap round the seam.
Signal processLooped(const Signal& loop, const std::function<Signal(const Signal&)>& process,
                     int passes = 2);

// Packing into the generator's buffers.
SoundBuffer monoBuffer(Signal signal);
SoundBuffer stereoBuffer(const Signal& left, const Signal& right);
// Equal-power placement of a mono source in a stereo buffer: `pan` -1 left .. +1 right; the
// buffer grows as needed, or wraps like mixWrapped when `wrap` is set.
void placeInto(SoundBuffer& stereo, const Signal& source, double at, double gain, double pan,
               bool wrap = false);

}  // namespace greenmoot::soundgen
