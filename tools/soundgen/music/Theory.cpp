/*
 * Maps scale steps to MIDI pitches and parses chord progressions. floorDiv splits a step into an
 * octave and a degree 0..6, and the degree indexes the mode's semitone table; stepNear goes the
 * other way. parseProgression splits the text into bars, and parseChord turns each part into a
 * Chord.
 */
#include "music/Theory.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace greenmoot::soundgen::music {
namespace {

using Semitones = std::array<int, 7>;

const Semitones& scaleOf(Mode mode) {
  static const Semitones major{0, 2, 4, 5, 7, 9, 11};
  static const Semitones minor{0, 2, 3, 5, 7, 8, 10};
  static const Semitones dorian{0, 2, 3, 5, 7, 9, 10};
  static const Semitones mixolydian{0, 2, 4, 5, 7, 9, 10};
  static const Semitones lydian{0, 2, 4, 6, 7, 9, 11};
  switch (mode) {
    case Mode::Major: return major;
    case Mode::Minor: return minor;
    case Mode::Dorian: return dorian;
    case Mode::Mixolydian: return mixolydian;
    case Mode::Lydian: return lydian;
  }
  return major;
}

// Rounds toward negative infinity, whereas C++ division truncates toward zero: floorDiv(-1, 7) is
// -1, not 0, so step -1 lands in the octave below.
int floorDiv(int value, int divisor) {
  const int quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

int numeralValue(const std::string& numeral) {
  static const std::array<const char*, 7> numerals{"I", "II", "III", "IV", "V", "VI", "VII"};
  for (std::size_t i = 0; i < numerals.size(); ++i) {
    if (numeral == numerals[i]) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

// Takes the leading run of I/V letters, in either case, as the numeral, then reads the suffixes in
// any order. "ii7" gives root 1 with a seventh, and "V7sus4" gives root 4 with a seventh and
// suspended 4. An empty token or an unknown numeral throws.
Chord parseChord(std::string_view token, double beats) {
  std::string numeral;
  std::size_t at = 0;
  while (at < token.size() &&
         (token[at] == 'I' || token[at] == 'V' || token[at] == 'i' || token[at] == 'v')) {
    numeral += static_cast<char>(std::toupper(static_cast<unsigned char>(token[at])));
    ++at;
  }
  Chord chord;
  chord.root = numeralValue(numeral);
  chord.beats = beats;
  if (chord.root < 0) {
    throw std::invalid_argument("bad chord numeral in \"" + std::string(token) + "\"");
  }
  std::string_view rest = token.substr(at);
  while (!rest.empty()) {
    if (rest.starts_with("sus2") || rest.starts_with("sus4")) {
      chord.suspended = rest[3] - '0';
      rest.remove_prefix(4);
    } else if (rest.starts_with("7")) {
      chord.seventh = true;
      rest.remove_prefix(1);
    } else if (rest.starts_with("9")) {
      chord.added9 = true;
      rest.remove_prefix(1);
    } else {
      throw std::invalid_argument("bad chord suffix in \"" + std::string(token) + "\"");
    }
  }
  return chord;
}

}  // namespace

int degreeOf(int step) { return step - 7 * floorDiv(step, 7); }

// In major, step 9 is one octave (12) plus degree 2 (4 semitones), giving 16; step -1 is -12 plus
// 11, giving -1.
int semitonesOf(Mode mode, int step) {
  return 12 * floorDiv(step, 7) + scaleOf(mode)[static_cast<std::size_t>(degreeOf(step))];
}

int pitchOf(const Key& key, int step) { return key.tonic + semitonesOf(key.mode, step); }

int stepNear(const Key& key, int pitch) {
  // Seven steps span about twelve semitones, so the answer lies within the two steps on either
  // side of the guess that the loop searches. With tonic 60 in major and pitch 61, steps 0 and 1
  // are both one semitone away, and step 0 wins.
  const int guess = floorDiv((pitch - key.tonic) * 7, 12);
  int best = guess;
  for (int step = guess - 2; step <= guess + 2; ++step) {
    if (std::abs(pitchOf(key, step) - pitch) < std::abs(pitchOf(key, best) - pitch) ||
        (std::abs(pitchOf(key, step) - pitch) == std::abs(pitchOf(key, best) - pitch) &&
         step < best)) {
      best = step;
    }
  }
  return best;
}

std::vector<int> Chord::members() const {
  // A suspension replaces the third (member 2) with member 1 or member 3.
  std::vector<int> result{0, suspended == 2 ? 1 : suspended == 4 ? 3 : 2, 4};
  if (seventh) {
    result.push_back(6);
  }
  // With sus2 the second is already present, so the ninth is not added again.
  if (added9 && suspended != 2) {
    result.push_back(8);
  }
  return result;
}

bool Chord::contains(int step) const {
  // Compares degrees relative to the root, so the octave doesn't matter: for V (root 4), step 1
  // gives offset 4, which is the fifth.
  const int offset = degreeOf(step - root);
  for (const int member : members()) {
    if (degreeOf(member) == offset) {
      return true;
    }
  }
  return false;
}

std::vector<int> Chord::steps() const {
  std::vector<int> result;
  for (const int member : members()) {
    result.push_back(root + member);
  }
  return result;
}

std::vector<Chord> parseProgression(std::string_view text, int beatsPerBar) {
  std::vector<Chord> chords;
  while (!text.empty()) {
    const std::size_t space = text.find(' ');
    std::string_view bar = text.substr(0, space);
    text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
    if (bar.empty()) {
      continue;
    }
    int bars = 1;
    if (const std::size_t star = bar.find('*'); star != std::string_view::npos) {
      // atoi yields 0 for a non-number, so "I*x" and "I*0" throw.
      bars = std::atoi(std::string(bar.substr(star + 1)).c_str());
      bar = bar.substr(0, star);
      if (bars < 1) {
        throw std::invalid_argument("bad bar count in \"" + std::string(bar) + "\"");
      }
    }
    std::vector<std::string_view> parts;
    for (std::size_t dash = bar.find('-'); dash != std::string_view::npos; dash = bar.find('-')) {
      parts.push_back(bar.substr(0, dash));
      bar = bar.substr(dash + 1);
    }
    parts.push_back(bar);
    // Bars times beats per bar, shared evenly among the dash parts: "ii7-V7" in 4/4 gives 2 beats
    // each, and "I-V" in 3/4 gives 1.5 beats each.
    const double beats =
        static_cast<double>(beatsPerBar * bars) / static_cast<double>(parts.size());
    for (const std::string_view part : parts) {
      chords.push_back(parseChord(part, beats));
    }
  }
  return chords;
}

}  // namespace greenmoot::soundgen::music
