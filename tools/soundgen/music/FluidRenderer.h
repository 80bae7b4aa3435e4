#pragma once

#include <string>

#include "Sound.h"
#include "music/Score.h"

namespace greenmoot::soundgen::music {

// Plays a score through FluidSynth with a General MIDI sound font into a stereo 44.1 kHz
// buffer, offline (no audio driver). A looping score comes out exactly its loop long, with the
// ringing after its end laid over its start so the repeat is seamless.
class FluidRenderer final {
 public:
  explicit FluidRenderer(std::string soundFont);

  // An empty buffer when the sound font cannot be loaded.
  SoundBuffer render(const Score& score) const;

  static constexpr double kTailSeconds = 5.0;  // release and reverb after the last note

 private:
  std::string soundFont_;
};

}  // namespace greenmoot::soundgen::music
