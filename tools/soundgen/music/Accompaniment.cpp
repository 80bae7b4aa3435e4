/*
 * Turns a section's chord spans into written notes for the players that do not carry the tune.
 * accompany walks the spans in order and picks by role: percussion gets maracas and an optional
 * brush kit, bass gets a held root or a root–fifth line with a possible approach step, and every
 * other role goes through figure. figure chooses a close or open voicing and plays it as a strum,
 * a waltz, a broken-chord figure, a held chord, or one struck chord at the end. PlayerMemory
 * carries the last voicing from chord to chord so that close voicings move in small steps, and the
 * caller's Rng is drawn from in call order.
 */
#include "music/Accompaniment.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace greenmoot::soundgen::music {
namespace {

// Beats are built by adding halves and chord lengths, so this tolerance keeps comparisons and
// floors from going wrong because of rounding.
constexpr double kEpsilon = 1e-9;

// General MIDI percussion keys.
constexpr int kKick = 36;
constexpr int kBrushTap = 38;
constexpr int kMaracas = 70;

// A pitch counts only when the key's pitch for its nearest step is exactly that pitch, so notes
// that fall off the key's steps are rejected, and when that step is a member of the chord.
bool isChordKey(const Key& key, const Chord& chord, int pitch) {
  const int step = stepNear(key, pitch);
  return pitchOf(key, step) == pitch && chord.contains(step);
}

// Tests every key in the inclusive range [low, high] and returns the matches in ascending order.
std::vector<int> chordKeys(const Key& key, const Chord& chord, int low, int high) {
  std::vector<int> keys;
  for (int pitch = low; pitch <= high; ++pitch) {
    if (isChordKey(key, chord, pitch)) {
      keys.push_back(pitch);
    }
  }
  return keys;
}

// Moves the root into the lowest octave at or above low, so the result lies in [low, low + 11];
// for example root 62 with low 40 becomes 50.
int rootKey(const Key& key, const Chord& chord, int low) {
  int pitch = pitchOf(key, chord.root);
  while (pitch < low) pitch += 12;
  while (pitch - 12 >= low) pitch -= 12;
  return pitch;
}

// The epsilon lets a beat a hair below a bar line count as position 0 of the next bar instead of
// nearly beatsPerBar.
double barPosition(double beat, int beatsPerBar) { return std::fmod(beat + kEpsilon, beatsPerBar); }

// Eighth-note slot within the bar: 0..7 in 4/4 and 0..5 in 3/4; position 1.5 gives slot 3.
std::size_t slotOf(double beat, int beatsPerBar) {
  return static_cast<std::size_t>(std::floor(barPosition(beat, beatsPerBar) * 2.0 + kEpsilon));
}

// A plucked or struck note rings on, but not far into the next chord.
double ringLength(double beat, double ring, const ChordSpan& span) {
  // Example: a note at beat 3.5 in a span ending at 4 with ring 1.5 lasts min(1.5, 0.75) = 0.75
  // beats.
  return std::min(ring, span.end() - beat + 0.25);
}

// An index past the voicing falls on its top note; index 4 on a four-note voicing picks index 3.
int clampIndex(int index, const std::vector<int>& voicing) {
  return std::clamp(index, 0, static_cast<int>(voicing.size()) - 1);
}

// The chord struck once and held, rolled upwards by `spacing` beats.
void strike(const std::vector<int>& voicing, const ChordSpan& span, double spacing, double velocity,
            std::vector<BeatNote>& out) {
  // Note i enters i × spacing later and is shortened by the same amount, so all notes end together
  // at the span's end; with spacing 0.1 the third note enters at +0.2.
  for (std::size_t i = 0; i < voicing.size(); ++i) {
    const double offset = spacing * static_cast<double>(i);
    out.push_back({span.beat + offset, span.chord.beats - offset, voicing[i], velocity});
  }
}

// A held note is found by key and by ending exactly where this span begins; accompany starts a
// fresh out for each call, so a note is held on only within the chords of one call.
void sustain(const std::vector<int>& voicing, const ChordSpan& span, std::vector<BeatNote>& out) {
  for (const int pitch : voicing) {
    // A note that stays from the last chord is held on, not struck again.
    auto held = std::find_if(out.begin(), out.end(), [&](const BeatNote& note) {
      return note.key == pitch && std::fabs(note.beat + note.beats - span.beat) < kEpsilon;
    });
    if (held != out.end()) {
      held->beats += span.chord.beats;
    } else {
      out.push_back({span.beat, span.chord.beats, pitch, 66.0});
    }
  }
}

// A broken-chord figure: `slots` names the voicing notes of each eighth of the bar.
void broken(const std::vector<int>& voicing, const std::vector<std::vector<int>>& slots,
            const ChordSpan& span, int beatsPerBar, double ring, std::vector<BeatNote>& out) {
  // Steps in eighths from the span's start; the epsilon stops a step that lands on the span's end
  // from sounding.
  for (double beat = span.beat; beat < span.end() - kEpsilon; beat += 0.5) {
    // The modulo lets the four-slot Alberti table repeat each half bar in 4/4: slot 5 becomes 1.
    const std::size_t slot = slotOf(beat, beatsPerBar) % slots.size();
    const bool onBeat = slot % 2 == 0;
    for (const int index : slots[slot]) {
      // Velocity 76 on slot 0, 68 on other on-beat eighths and 58 off the beat; the test uses the
      // slot after the modulo, so Alberti's beat 3 in 4/4 also gets 76.
      const double velocity = slot == 0 ? 76.0 : onBeat ? 68.0 : 58.0;
      out.push_back(
          {beat, ringLength(beat, ring, span), voicing[clampIndex(index, voicing)], velocity});
    }
  }
}

// Plays each stroke of a fixed per-bar pattern that falls inside the span, each string of a stroke
// 0.03 beats after the one before.
void strum(const std::vector<int>& voicing, int bass, const ChordSpan& span, int beatsPerBar,
           std::vector<BeatNote>& out) {
  struct Stroke {
    double at;
    bool down;
    double weight;
  };
  static const std::vector<Stroke> four{{0, true, 1.0},     {1, true, 0.7},  {1.5, false, 0.55},
                                        {2.5, false, 0.55}, {3, true, 0.75}, {3.5, false, 0.5}};
  static const std::vector<Stroke> three{
      {0, true, 1.0}, {1, true, 0.65}, {1.5, false, 0.5}, {2, true, 0.65}, {2.5, false, 0.5}};
  const std::vector<Stroke>& strokes = beatsPerBar == 3 ? three : four;
  // Stroke times are relative to the bar, so the bar line at or before the span's start is found
  // first; a span at beat 6 in 4/4 has barStart 4, and only strokes from beat 6 on are kept.
  const double barStart = span.beat - barPosition(span.beat, beatsPerBar);
  for (std::size_t s = 0; s < strokes.size(); ++s) {
    const double beat = barStart + strokes[s].at;
    if (beat < span.beat - kEpsilon || beat >= span.end() - kEpsilon) {
      continue;
    }
    // A stroke rings until the next stroke (or the bar's end after the last one), cut at the
    // span's end, plus 0.05 beats of overlap, minus its own roll offset.
    const double next =
        s + 1 < strokes.size() ? barStart + strokes[s + 1].at : barStart + beatsPerBar;
    std::vector<int> strings = voicing;
    // Down strokes add the bass under the whole voicing; up strokes keep at most the top three
    // strings, reversed so the highest sounds first.
    if (strokes[s].down) {
      strings.insert(strings.begin(), bass);
    } else {
      strings.erase(strings.begin(), strings.end() - std::min<long>(3, std::ssize(strings)));
      std::reverse(strings.begin(), strings.end());
    }
    for (std::size_t i = 0; i < strings.size(); ++i) {
      const double offset = 0.03 * static_cast<double>(i);
      const double length = std::min(next, span.end()) - beat - offset + 0.05;
      out.push_back({beat + offset, length, strings[i], 64.0 * strokes[s].weight});
    }
  }
}

// The bass sounds on the span's first beat and on every downbeat, ringing up to two beats; every
// other beat plays the chord for 0.8 beats.
void waltz(const std::vector<int>& chord, int bass, const ChordSpan& span, int beatsPerBar,
           std::vector<BeatNote>& out) {
  for (double beat = span.beat; beat < span.end() - kEpsilon; beat += 1.0) {
    if (beat == span.beat || barPosition(beat, beatsPerBar) < kEpsilon) {
      out.push_back({beat, ringLength(beat, 2.0, span), bass, 74.0});
    } else {
      for (const int pitch : chord) {
        out.push_back({beat, 0.8, pitch, 54.0});
      }
    }
  }
}

void bassLine(const Instrument& player, const Key& key, const ChordSpan& span,
              const ChordSpan* next, int beatsPerBar, Rng& random, std::vector<BeatNote>& out) {
  const int root = rootKey(key, span.chord, player.low);
  // The Roots pattern, and any chord shorter than three beats, get a single root held for the
  // whole chord.
  if (player.pattern == Pattern::Roots || span.chord.beats < 3.0 - kEpsilon) {
    out.push_back({span.beat, span.chord.beats, root, 80.0});
    return;
  }
  // The fifth is four scale steps above the root, dropped an octave if it lies above the player's
  // range.
  int fifth = pitchOf(key, stepNear(key, root) + 4);
  if (fifth > player.high) fifth -= 12;
  const double fifthAt = 2.0;
  // Through short-circuit evaluation, random.chance is only called when all the other conditions
  // hold.
  const bool approach = beatsPerBar == 4 && span.chord.beats >= 4.0 - kEpsilon && next != nullptr &&
                        next->chord.root != span.chord.root && random.chance(0.6);
  out.push_back({span.beat, fifthAt, root, 82.0});
  out.push_back({span.beat + fifthAt, approach ? 1.0 : span.chord.beats - fifthAt, fifth, 70.0});
  if (approach) {
    // A scale step into the next root, from whichever side is nearer.
    const int target = rootKey(key, next->chord, player.low);
    const int targetStep = stepNear(key, target);
    // Approaches from the step below when the target root lies above the fifth, otherwise from the
    // step above, one beat before the next chord.
    const int from = target > fifth ? targetStep - 1 : targetStep + 1;
    out.push_back({span.beat + 3.0, 1.0, pitchOf(key, from), 66.0});
  }
}

void percussion(const Instrument& player, const ChordSpan& span, int beatsPerBar, Rng& random,
                std::vector<BeatNote>& out) {
  for (double beat = span.beat; beat < span.end() - kEpsilon; beat += 0.5) {
    const double position = barPosition(beat, beatsPerBar);
    // On-beat means the bar position is a whole number within the tolerance; 1.0 qualifies, 1.5
    // does not.
    const bool onBeat = std::fmod(position + kEpsilon, 1.0) < 2 * kEpsilon;
    const double shake = (onBeat ? 50.0 : 36.0) + random.range(-4.0, 4.0);
    out.push_back(
        {beat, 0.25, kMaracas, player.pattern == Pattern::BrushKit ? shake * 0.7 : shake});
    if (player.pattern != Pattern::BrushKit || !onBeat) {
      continue;
    }
    // With the brush kit, on-beats get a kick on beat 1 (64) and on beat 3 in 4/4 (52), and a
    // brush tap (44) on the others.
    const int whole = static_cast<int>(std::lround(position));
    if (whole == 0 || (beatsPerBar == 4 && whole == 2)) {
      out.push_back({beat, 0.5, kKick, whole == 0 ? 64.0 : 52.0});
    } else {
      out.push_back({beat, 0.5, kBrushTap, 44.0});
    }
  }
}

// Voicing indices sounding at each eighth of a bar.
using Slots = std::vector<std::vector<int>>;

// The 4/4 tables have eight slots and the 3/4 tables six; the four-slot Alberti table relies on
// the modulo in broken, and indices up to 4 rely on clampIndex when the voicing is shorter.
const Slots& figureSlots(Pattern pattern, int beatsPerBar) {
  static const Slots risingFour{{0}, {1}, {2}, {3}, {4}, {3}, {2}, {1}};
  static const Slots risingThree{{0}, {1}, {2}, {3}, {2}, {1}};
  static const Slots pickFour{{0, 4}, {2}, {1}, {3}, {0}, {2}, {1}, {3}};
  static const Slots pickThree{{0, 4}, {2}, {1}, {3}, {1}, {2}};
  static const Slots ostinatoFour{{0}, {2}, {1}, {2}, {3}, {2}, {1}, {2}};
  static const Slots ostinatoThree{{0}, {2}, {1}, {2}, {3}, {2}};
  static const Slots alberti{{0}, {2}, {1}, {2}};
  const bool three = beatsPerBar == 3;
  switch (pattern) {
    case Pattern::Rising: return three ? risingThree : risingFour;
    case Pattern::Fingerpick: return three ? pickThree : pickFour;
    case Pattern::Ostinato: return three ? ostinatoThree : ostinatoFour;
    default: return alberti;
  }
}

std::vector<int> withBass(std::vector<int> voicing, int bass) {
  voicing.insert(voicing.begin(), bass);
  return voicing;
}

// One chord of a pitched player's figure, or the final chord struck and left to ring.
void figure(const Instrument& player, const Key& key, const ChordSpan& span, int beatsPerBar,
            bool last, PlayerMemory& memory, std::vector<BeatNote>& out) {
  const Chord& chord = span.chord;
  const int bass = rootKey(key, chord, player.low);
  // Held chords use at most four voices, fewer when the chord has fewer members.
  const int size = std::min<int>(4, static_cast<int>(chord.members().size()));
  switch (player.pattern) {
    case Pattern::Strum:
      // The strum voicing starts a fifth (7 keys) above the player's lowest key and the waltz
      // voicing an octave above it, keeping the bottom clear for the bass note added under them.
      memory.voicing = closeVoicing(key, chord, player.low + 7, player.high, 4, memory.voicing);
      if (last) {
        strike(withBass(memory.voicing, bass), span, 0.08, 66.0, out);
      } else {
        strum(memory.voicing, bass, span, beatsPerBar, out);
      }
      return;
    case Pattern::Waltz:
      memory.voicing = closeVoicing(key, chord, player.low + 12, player.high, 3, memory.voicing);
      if (last) {
        strike(withBass(memory.voicing, bass), span, 0.05, 66.0, out);
      } else {
        waltz(memory.voicing, bass, span, beatsPerBar, out);
      }
      return;
    case Pattern::Alberti:
    case Pattern::Ostinato:
      memory.voicing = closeVoicing(key, chord, player.low, player.high,
                                    player.pattern == Pattern::Alberti ? 3 : 4, memory.voicing);
      break;
    case Pattern::Rising:
    case Pattern::Fingerpick:
      // Open voicings ignore the previous voicing but still replace the memory, so the next close
      // voicing centres on this one.
      memory.voicing = openVoicing(key, chord, player.low, player.high);
      break;
    default:
      // Held chords: pads and strings, and any player without a figure of its own.
      memory.voicing = closeVoicing(key, chord, player.low, player.high, size, memory.voicing);
      sustain(memory.voicing, span, out);
      return;
  }
  if (last) {
    strike(memory.voicing, span, 0.1, 64.0, out);
  } else {
    // Ring length in beats: 1.5 for plucked figures, 0.75 for Alberti and 0.5 for Ostinato.
    const bool plucked = player.pattern == Pattern::Rising || player.pattern == Pattern::Fingerpick;
    broken(memory.voicing, figureSlots(player.pattern, beatsPerBar), span, beatsPerBar,
           plucked                              ? 1.5
           : player.pattern == Pattern::Alberti ? 0.75
                                                : 0.5,
           out);
  }
}

}  // namespace

// Within an octave above the bass only the fifth is kept; other chord tones are taken from the
// next octave up, lowest first, up to six notes including the bass.
std::vector<int> openVoicing(const Key& key, const Chord& chord, int low, int high) {
  const int bass = rootKey(key, chord, low);
  std::vector<int> voicing{bass};
  const int fifthDegree = degreeOf(chord.root + 4);
  for (const int pitch : chordKeys(key, chord, bass + 1, high)) {
    // Close above the bass only the fifth sounds clear; the rest go an octave up.
    if (pitch - bass < 12 && degreeOf(stepNear(key, pitch)) != fifthDegree) {
      continue;
    }
    voicing.push_back(pitch);
    if (voicing.size() == 6) {
      break;
    }
  }
  return voicing;
}

std::vector<int> closeVoicing(const Key& key, const Chord& chord, int low, int high, int size,
                              const std::vector<int>& previous) {
  // Candidates reach two octaves above high so that a window can still be formed near the top; the
  // break below keeps any window that runs past high unless no window has been chosen yet.
  const std::vector<int> keys = chordKeys(key, chord, low, high + 24);
  const double centre = previous.empty() ? (low + high) / 2.0
                                         : std::accumulate(previous.begin(), previous.end(), 0.0) /
                                               static_cast<double>(previous.size());
  std::vector<int> best;
  double bestCost = 1e9;
  for (std::size_t first = 0; first + static_cast<std::size_t>(size) <= keys.size(); ++first) {
    std::vector<int> voicing(keys.begin() + static_cast<long>(first),
                             keys.begin() + static_cast<long>(first) + size);
    if (voicing.back() > high && !best.empty()) {
      break;
    }
    double cost = 0.0;
    // With a previous voicing of the same size the cost is the summed motion of each voice:
    // {60,64,67} to {60,65,69} costs 0 + 1 + 2 = 3; otherwise it is the distance of the mean from
    // the centre times size.
    if (previous.size() == voicing.size()) {
      for (std::size_t i = 0; i < voicing.size(); ++i) {
        cost += std::abs(voicing[i] - previous[i]);
      }
    } else {
      const double mean = std::accumulate(voicing.begin(), voicing.end(), 0.0) / size;
      cost = std::fabs(mean - centre) * size;
    }
    // The strict comparison keeps the lowest window on ties; fewer than `size` chord keys in range
    // leaves best empty.
    if (cost < bestCost) {
      best = voicing;
      bestCost = cost;
    }
  }
  return best;
}

std::vector<BeatNote> accompany(const Instrument& player, const std::vector<ChordSpan>& chords,
                                const Key& key, int beatsPerBar, bool strikeLast,
                                PlayerMemory& memory, Rng& random) {
  std::vector<BeatNote> out;
  for (std::size_t c = 0; c < chords.size(); ++c) {
    const ChordSpan& span = chords[c];
    const ChordSpan* next = c + 1 < chords.size() ? &chords[c + 1] : nullptr;
    // Only the last span of a call marked strikeLast is treated as the ending.
    const bool last = strikeLast && next == nullptr;
    switch (player.role) {
      case Role::Percussion:
        // Percussion stays silent under the final struck chord.
        if (!last) {
          percussion(player, span, beatsPerBar, random, out);
        }
        break;
      case Role::Bass:
        if (last) {
          out.push_back({span.beat, span.chord.beats, rootKey(key, span.chord, player.low), 80.0});
        } else {
          bassLine(player, key, span, next, beatsPerBar, random, out);
        }
        break;
      case Role::Melody:
      case Role::Counter:
      case Role::Accompaniment: figure(player, key, span, beatsPerBar, last, memory, out); break;
    }
  }
  return out;
}

}  // namespace greenmoot::soundgen::music
