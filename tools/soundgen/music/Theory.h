#pragma once

#include <string_view>
#include <vector>

namespace greenmoot::soundgen::music {

enum class Mode { Major, Minor, Dorian, Mixolydian, Lydian };

// A key: the tonic's MIDI pitch (which also anchors the register) and the mode.
struct Key {
  int tonic = 60;
  Mode mode = Mode::Major;
};

// Scale steps count diatonic notes from the tonic: 0 is the tonic, 7 the tonic an octave up,
// negative steps go down.
int semitonesOf(Mode mode, int step);
int pitchOf(const Key& key, int step);
// The scale step whose pitch is nearest `pitch` (the lower one on a tie).
int stepNear(const Key& key, int pitch);
// Floor modulo 7: the degree (0..6) of a scale step.
int degreeOf(int step);

// A chord stacked in thirds on a degree of the key (its quality follows the mode), lasting
// `beats`.
struct Chord {
  int root = 0;  // degree 0..6
  bool seventh = false;
  bool added9 = false;  // the second added for colour
  int suspended = 0;    // 2 or 4 replaces the third
  double beats = 4.0;

  // Members as scale steps above the root, lowest first: {0, 2, 4} for a triad.
  std::vector<int> members() const;
  // Whether scale step `step` (any octave) belongs to the chord.
  bool contains(int step) const;
  // Members as scale steps (any octave) from the root's degree upwards.
  std::vector<int> steps() const;
};

// One token a bar: "I vi IV V7 ii7-V I*2". "-" splits a bar evenly, "*n" makes a chord last n
// bars. Numerals may be written in either case; suffixes "7", "9" (added), "sus2", "sus4".
// Throws std::invalid_argument on a malformed token.
std::vector<Chord> parseProgression(std::string_view text, int beatsPerBar);

}  // namespace greenmoot::soundgen::music
