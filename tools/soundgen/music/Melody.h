#pragma once

#include <vector>

#include "SynthRandom.h"
#include "music/BeatNote.h"
#include "music/Piece.h"
#include "music/Theory.h"

namespace greenmoot::soundgen::music {

// An onset within a bar, in beats from the bar's start.
struct Onset {
  double at = 0.0;
  double length = 1.0;
};

// A bar of tune: its rhythm and, per onset, the scale-step move that shapes the line.
struct Figure {
  std::vector<Onset> rhythm;
  std::vector<int> moves;
};

// The material of a tune, made once and brought back: a four-bar question (motif, answer,
// motif again, open cadence) and its reply (motif, answer, continuation, closing cadence).
// Sections sharing a tune letter share a theme, so the tune returns over new chords.
struct Theme {
  Figure motif;
  Figure answer;
  Figure continuation;
  Figure openCadence;
  Figure closedCadence;
  int start = 4;  // scale step of the first note above the tonic
};

Theme makeTheme(Rng& random, int beatsPerBar, double density);

// Where a phrase sits and how it ends.
struct Phrase {
  double beat = 0.0;
  int bars = 4;
  bool reply = false;  // the second phrase of a pair
  Cadence cadence = Cadence::Open;
  int variation = 0;
};

// The tune's notes for one phrase within keys [low, high]: chord tones on strong beats and long
// notes, passing and neighbour notes between them, the cadence on the tonic or away from it.
std::vector<BeatNote> melodyPhrase(const Theme& theme, const Phrase& phrase,
                                   const std::vector<ChordSpan>& chords, const Key& key,
                                   int beatsPerBar, int low, int high, Rng& random);

// A slower second voice below the tune: chord tones led smoothly, one or two a chord, keeping
// out of the tune's way.
std::vector<BeatNote> counterLine(const std::vector<ChordSpan>& chords,
                                  const std::vector<BeatNote>& tune, const Key& key, int low,
                                  int high);

}  // namespace greenmoot::soundgen::music
