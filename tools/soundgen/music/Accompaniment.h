#pragma once

#include <vector>

#include "SynthRandom.h"
#include "music/BeatNote.h"
#include "music/Piece.h"
#include "music/Theory.h"

namespace greenmoot::soundgen::music {

// What a player keeps from chord to chord: the last voicing, so chords move smoothly.
struct PlayerMemory {
  std::vector<int> voicing;
};

// The notes an accompanying player (accompaniment, bass or percussion) adds over one
// section's chords, in its pattern. With `strikeLast` the last chord is struck once and left
// to ring instead of being figured: the end of the piece.
std::vector<BeatNote> accompany(const Instrument& player, const std::vector<ChordSpan>& chords,
                                const Key& key, int beatsPerBar, bool strikeLast,
                                PlayerMemory& memory, Rng& random);

// Chord voicings over keys [low, high], lowest key first.
// Open: the root at the bottom, then the fifth and the upper chord tones, as harps and guitars
// spread a chord.
std::vector<int> openVoicing(const Key& key, const Chord& chord, int low, int high);
// Close: `size` neighbouring chord tones, the inversion nearest `previous` (or the middle of
// the range when there is none).
std::vector<int> closeVoicing(const Key& key, const Chord& chord, int low, int high, int size,
                              const std::vector<int>& previous);

}  // namespace greenmoot::soundgen::music
