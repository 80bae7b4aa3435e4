#pragma once

#include <vector>

#include "music/Theory.h"

namespace greenmoot::soundgen::music {

// A note as written, in beats from the start of the piece, before tempo, dynamics and
// humanising; `velocity` is 0..127 at full loudness.
struct BeatNote {
  double beat = 0.0;
  double beats = 1.0;
  int key = 60;
  double velocity = 80.0;
};

// A chord and where it starts, in beats from the start of the piece.
struct ChordSpan {
  double beat = 0.0;
  Chord chord;

  double end() const { return beat + chord.beats; }
};

// The chord sounding at `beat` (the first one before the spans start, the last one after).
inline const Chord& chordAt(const std::vector<ChordSpan>& spans, double beat) {
  const ChordSpan* found = &spans.front();
  for (const ChordSpan& span : spans) {
    if (span.beat <= beat + 1e-9) {
      found = &span;
    }
  }
  return found->chord;
}

}  // namespace greenmoot::soundgen::music
