#pragma once

#include <functional>
#include <span>

#include "SynthSignal.h"

namespace greenmoot::soundgen {

enum class Waveform { Sine, Triangle, Saw, Square };

// Band-limited oscillator (polyBLEP edges), stepped one frame at a time so its frequency can
// move freely (glides, vibrato, frequency modulation) without clicks.
class Oscillator final {
 public:
  explicit Oscillator(Waveform waveform, double phase = 0.0) : waveform_(waveform), phase_(phase) {}

  // Next sample at `frequency` Hz; `pulseWidth` (0..1) shapes the square wave.
  float next(double frequency, double pulseWidth = 0.5);

 private:
  Waveform waveform_;
  double phase_;            // 0..1
  double triangle_ = -1.0;  // integrator state of the triangle (its low point at phase 0)
};

// A steady tone.
Signal tone(Waveform waveform, double frequency, double seconds);
// A tone whose frequency follows `frequency(t)` (t in seconds, result in Hz).
Signal glide(Waveform waveform, const std::function<double(double)>& frequency, double seconds);

// One vibration mode of a struck object: frequency `ratio` × the fundamental, starting
// `amplitude`, ringing for `ring` seconds (time to fall by 60 dB). `beat` detunes a twin of
// the mode by that many Hz, as in real bells whose modes come in slightly split pairs.
struct Partial {
  double ratio = 1.0;
  double amplitude = 1.0;
  double ring = 1.0;
  double beat = 0.0;
};

// A struck resonator (bell, chime tube, coin, pot, lid, wooden bar): a sum of exponentially
// decaying sines. `attack` softens the strike (a soft mallet) with a raised-cosine onset.
Signal strike(double fundamental, std::span<const Partial> partials, double seconds,
              double attack = 0.0005);

// Ratios of common struck shapes, for `strike`.
namespace modes {
// A free bar or tube (chime tubes, glockenspiel bars): 1, 2.756, 5.404, 8.933.
inline constexpr double kBar[] = {1.0, 2.756, 5.404, 8.933};
// A circular plate (lids, gongs).
inline constexpr double kPlate[] = {1.0, 1.594, 2.136, 2.296, 2.653, 2.918, 3.156, 3.501};
// A church or temple bell (hum, prime, tierce, quint, nominal, ...).
inline constexpr double kBell[] = {0.5, 1.0, 1.183, 1.506, 2.0, 2.514, 2.662, 3.011, 4.166};
}  // namespace modes

// A piano-key pitch: 69 is A4 = 440 Hz.
double noteFrequency(double midiNote);

}  // namespace greenmoot::soundgen
