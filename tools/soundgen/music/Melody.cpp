/*
 * Turns a seeded theme into tune and counter-line notes in beats. makeTheme draws five bar-long
 * figures (motif, answer, continuation, open and closed cadence), each a rhythm plus one scale
 * move per note, and a starting step. melodyPhrase lays those figures bar by bar over a phrase and
 * marks anchor notes on strong beats and long notes. It sets each anchor to a chord tone, then
 * fills the weak notes between anchors and turns steps into pitches with a velocity arch.
 * counterLine walks the chord spans and picks a chord pitch under the tune for each span or
 * half-span. Every random choice goes through the Rng passed in, so the order of calls fixes the
 * result.
 */
#include "music/Melody.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

namespace greenmoot::soundgen::music {
namespace {

using Rhythms = std::vector<std::vector<Onset>>;

// Bar rhythms to draw tunes from: calm ones with long notes, flowing ones with more.
const Rhythms& calmRhythms(int beatsPerBar) {
  // Each Onset is {at, length} in beats from the bar's start, and its notes fit within the bar; a
  // rhythm may start after beat 0, which melodyPhrase handles with lead-in notes.
  static const Rhythms four{
      {{0, 2}, {2, 1}, {3, 1}}, {{0, 3}, {3, 1}}, {{0, 1.5}, {1.5, 0.5}, {2, 2}},
      {{0, 1}, {1, 1}, {2, 2}}, {{0, 2}, {2, 2}}, {{0, 1.5}, {1.5, 1.5}, {3, 1}}};
  static const Rhythms three{
      {{0, 2}, {2, 1}}, {{0, 1}, {1, 2}}, {{0, 1.5}, {1.5, 0.5}, {2, 1}}, {{0, 2.5}, {2.5, 0.5}}};
  // Any meter other than three uses the four-beat set.
  return beatsPerBar == 3 ? three : four;
}

const Rhythms& flowingRhythms(int beatsPerBar) {
  static const Rhythms four{{{0, 1}, {1, 1}, {2, 1}, {3, 1}},
                            {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 2}},
                            {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 1.5}, {3.5, 0.5}},
                            {{1, 1}, {2, 1}, {3, 1}},
                            {{0, 1}, {1, 1}, {2, 1.5}, {3.5, 0.5}},
                            {{0, 1.5}, {1.5, 0.5}, {2, 1}, {3, 1}}};
  static const Rhythms three{{{0, 1}, {1, 1}, {2, 1}},
                             {{0, 1}, {1, 0.5}, {1.5, 0.5}, {2, 1}},
                             {{0, 0.5}, {0.5, 0.5}, {1, 1}, {2, 1}},
                             {{1, 1}, {2, 1}}};
  return beatsPerBar == 3 ? three : four;
}

// The last note of these is the cadence note.
const Rhythms& cadenceRhythms(int beatsPerBar, bool open) {
  static const Rhythms fourOpen{{{0, 2}, {2, 2}}, {{0, 3}}, {{0, 1}, {1, 3}}};
  static const Rhythms fourClosed{{{0, 3}}, {{0, 4}}, {{0, 2}, {2, 2}}};
  static const Rhythms threeOpen{{{0, 3}}, {{0, 2}, {2, 1}}};
  static const Rhythms threeClosed{{{0, 3}}, {{0, 1}, {1, 2}}};
  if (beatsPerBar == 3) {
    return open ? threeOpen : threeClosed;
  }
  return open ? fourOpen : fourClosed;
}

// Mostly steps, some small leaps; `bias` leans the line up (+1) or down (-1).
int drawMove(Rng& random, int bias) {
  // Before bias this list has six downward moves, one repeat and seven upward ones, with steps of
  // one most likely.
  static const std::vector<int> moves{-3, -2, -2, -1, -1, -1, 0, 1, 1, 1, 2, 2, 3, 4};
  int move = random.pick(moves);
  // A move against the bias is flipped half the time, e.g. bias -1 and move 3 gives -3 on half the
  // draws; bias 0 never flips, since the product is then 0.
  if (bias * move < 0 && random.chance(0.5)) {
    move = -move;
  }
  return move;
}

// One move per onset keeps moves and rhythm the same length, which melodyPhrase relies on when it
// indexes moves by note.
Figure makeFigure(Rng& random, const Rhythms& rhythms, int bias) {
  Figure figure;
  figure.rhythm = random.pick(rhythms);
  for (std::size_t i = 0; i < figure.rhythm.size(); ++i) {
    figure.moves.push_back(drawMove(random, bias));
  }
  return figure;
}

// Splits one long note of the figure in two, the second half a step away: a small ornament.
void ornament(Figure& figure, Rng& random) {
  // Only notes of a beat or more are split.
  std::vector<std::size_t> candidates;
  for (std::size_t i = 0; i < figure.rhythm.size(); ++i) {
    if (figure.rhythm[i].length >= 1.0) {
      candidates.push_back(i);
    }
  }
  if (candidates.empty()) {
    return;
  }
  const std::size_t at = random.pick(candidates);
  const Onset whole = figure.rhythm[at];
  // A 3-beat note becomes 2 + 1 and a 1.5-beat note becomes 0.75 + 0.75; the matching ±1 move is
  // inserted beside it, so moves and rhythm stay aligned.
  const double first = whole.length >= 2.0 ? whole.length - 1.0 : whole.length / 2.0;
  figure.rhythm[at].length = first;
  figure.rhythm.insert(figure.rhythm.begin() + static_cast<long>(at) + 1,
                       Onset{whole.at + first, whole.length - first});
  figure.moves.insert(figure.moves.begin() + static_cast<long>(at) + 1,
                      random.chance(0.5) ? 1 : -1);
}

// Strong means the bar's first beat or, in four, beat offset 2; the tolerance absorbs sums such as
// 1.5 + 0.5.
bool isStrong(double at, int beatsPerBar) {
  return std::fabs(at) < 1e-9 || (beatsPerBar == 4 && std::fabs(at - 2.0) < 1e-9);
}

// One note of the phrase: absolute beat, the figure's move, whether it is an anchor, and the scale
// step chosen for it.
struct Slot {
  double beat = 0.0;
  double length = 0.0;
  int move = 0;
  bool anchor = false;
  int step = 0;
};

// Steps within which the line stays.
struct StepRange {
  int low = 0;
  int high = 0;

  // Mirrors an overshoot back inside, e.g. high 10 and step 12 give 8; the clamp catches
  // overshoots wider than the range.
  int reflect(int step) const {
    if (step > high) step = 2 * high - step;
    if (step < low) step = 2 * low - step;
    return std::clamp(step, low, high);
  }
};

// An end whose pitch lies outside low..high is moved one step inward, so both ends sound within
// the register.
StepRange stepRange(const Key& key, int low, int high) {
  StepRange range{stepNear(key, low), stepNear(key, high)};
  if (pitchOf(key, range.low) < low) ++range.low;
  if (pitchOf(key, range.high) > high) --range.high;
  return range;
}

// The chord tone nearest `target`, looking first in the direction of travel.
int nearestChordTone(const Chord& chord, int target, int direction, const StepRange& range) {
  // Searches up to six steps away, trying the side in the direction of travel first; direction 0
  // counts as upward, and with no chord tone found the reflected target is used.
  const int sign = direction >= 0 ? 1 : -1;
  for (int distance = 0; distance < 7; ++distance) {
    for (const int candidate : {target + distance * sign, target - distance * sign}) {
      if (candidate >= range.low && candidate <= range.high && chord.contains(candidate)) {
        return candidate;
      }
    }
  }
  return range.reflect(target);
}

// The phrase's last note, reached by step or small leap from `previous`: the tonic for a
// closing cadence, another chord tone (a new one, not a repeat) for an open one.
int cadenceStep(const Chord& chord, Cadence cadence, int previous, int move,
                const StepRange& range) {
  // The aim lies at most one step from the previous note, in the move's direction.
  const int target = range.reflect(previous + std::clamp(move, -1, 1));
  int best = target;
  int bestCost = 1000;
  for (int step = range.low; step <= range.high; ++step) {
    const bool tonic = degreeOf(step) == 0;
    bool fits = false;
    if (cadence == Cadence::Open) {
      fits = !tonic && chord.contains(step) && step != previous;
    } else {
      fits = tonic;
    }
    const int cost = std::abs(step - target);
    // Strict less-than keeps the lowest of equally near steps.
    if (fits && cost < bestCost) {
      best = step;
      bestCost = cost;
    }
  }
  // When nothing fits, for instance no new non-tonic chord tone in range, the nearest chord tone
  // is taken instead.
  return bestCost < 1000 ? best : nearestChordTone(chord, target, 0, range);
}

// The weak notes between two anchors: passing notes when the line moves, neighbour notes when
// it stays, and a turn about the first anchor when there are more notes than steps to walk.
void fillBetween(std::vector<Slot>& slots, std::size_t from, std::size_t to,
                 const StepRange& range) {
  const int a = slots[from].step;
  const int b = slots[to].step;
  // Notes strictly between the anchors; e.g. a=2, b=4 with three between gives distance 2, turn 2,
  // and steps 1, 2, 3 before reaching 4.
  const int count = static_cast<int>(to - from) - 1;
  const int distance = std::abs(b - a);
  const int sign = b >= a ? 1 : -1;
  for (int i = 1; i <= count; ++i) {
    int step = 0;
    if (distance == 0) {
      // On a repeated anchor, odd notes step one way (the first weak note's move sets which) and
      // even notes return.
      step = a + (i % 2 == 1 ? (slots[from + 1].move >= 0 ? 1 : -1) : 0);
    } else if (count < distance) {
      // Passing notes spread evenly: a=2, b=5 with two between gives round(1) and round(2), so
      // steps 3 and 4.
      step = a + static_cast<int>(std::lround(static_cast<double>((b - a) * i) / (count + 1)));
    } else {
      const int turn = count - (distance - 1);
      step = i <= turn ? a + (i % 2 == 1 ? -sign : 0) : a + sign * (i - turn);
    }
    slots[from + static_cast<std::size_t>(i)].step = range.reflect(step);
  }
}

}  // namespace

// `density` is the chance each non-cadence figure draws from the flowing rhythms.
Theme makeTheme(Rng& random, int beatsPerBar, double density) {
  const auto rhythms = [&]() -> const Rhythms& {
    return random.chance(density) ? flowingRhythms(beatsPerBar) : calmRhythms(beatsPerBar);
  };
  Theme theme;
  do {
    // The motif leans up, the answer is neutral, and the later figures lean down, so a phrase
    // tends to rise then fall.
    theme.motif = makeFigure(random, rhythms(), 1);
  } while (theme.motif.rhythm.size() < 2);
  theme.answer = makeFigure(random, rhythms(), 0);
  theme.continuation = makeFigure(random, rhythms(), -1);
  theme.openCadence = makeFigure(random, cadenceRhythms(beatsPerBar, true), -1);
  theme.closedCadence = makeFigure(random, cadenceRhythms(beatsPerBar, false), -1);
  // Step 4 is twice as likely as 2 or 7.
  theme.start = random.pick(std::vector<int>{2, 4, 4, 7});
  return theme;
}

std::vector<BeatNote> melodyPhrase(const Theme& theme, const Phrase& phrase,
                                   const std::vector<ChordSpan>& chords, const Key& key,
                                   int beatsPerBar, int low, int high, Rng& random) {
  std::vector<Figure> bars{theme.motif, theme.answer,
                           phrase.reply ? theme.continuation : theme.motif};
  // Up to three figures precede the cadence: a four-bar phrase is motif, answer, motif or
  // continuation, cadence; a two-bar phrase is motif then cadence; one bar is the cadence alone.
  bars.resize(static_cast<std::size_t>(std::clamp(phrase.bars - 1, 0, 3)));
  bars.push_back(phrase.cadence == Cadence::Open ? theme.openCadence : theme.closedCadence);
  // The mirrored figure is bars[1], which in a two-bar phrase is the cadence.
  if (phrase.variation >= 1 && bars.size() > 1 && random.chance(0.5)) {
    for (int& move : bars[1].moves) {
      move = -move;
    }
  }
  for (int i = 0; i < phrase.variation && bars.size() > 1; ++i) {
    if (random.chance(0.7)) {
      // The index is drawn below size - 1, so the cadence figure itself is left plain.
      ornament(bars[static_cast<std::size_t>(random.below(static_cast<int>(bars.size()) - 1))],
               random);
    }
  }

  std::vector<Slot> slots;
  for (std::size_t bar = 0; bar < bars.size(); ++bar) {
    const Figure& figure = bars[bar];
    for (std::size_t i = 0; i < figure.rhythm.size(); ++i) {
      const Onset& onset = figure.rhythm[i];
      Slot slot;
      slot.beat = phrase.beat + static_cast<double>(bar) * beatsPerBar + onset.at;
      slot.length = onset.length;
      slot.move = figure.moves[i];
      // Anchors are strong-beat notes or notes of at least a beat; the rest are filled afterwards.
      slot.anchor = isStrong(onset.at, beatsPerBar) || onset.length >= 1.0 - 1e-9;
      slots.push_back(slot);
    }
  }
  // The final note is always an anchor, so the cadence logic below always runs on it.
  slots.back().anchor = true;

  // The tune is centred in the player's register: its home note sits mid-range.
  const StepRange range = stepRange(key, low, high);
  // Variation two and above starts the tune two steps higher.
  const int home = theme.start + (phrase.variation >= 2 ? 2 : 0);
  const int centre = (range.low + range.high) / 2;
  // The shift is whole octaves of seven steps: range 7..21 gives centre 14, and home 4 gives
  // round(10/7) = 1, so the tune starts at step 11.
  const int shift = 7 * static_cast<int>(std::lround((centre - home) / 7.0));
  // Beyond the middle half of the register the line turns back towards the centre.
  const int reach = std::max(2, (range.high - range.low) / 4);

  std::vector<std::size_t> anchors;
  int previous = 0;
  for (std::size_t i = 0; i < slots.size(); ++i) {
    if (!slots[i].anchor) {
      continue;
    }
    Slot& slot = slots[i];
    const Chord& chord = chordAt(chords, slot.beat);
    const bool first = anchors.empty();
    // Past centre ± reach, a move going further out is turned back.
    if ((previous > centre + reach && slot.move > 0) ||
        (previous < centre - reach && slot.move < 0)) {
      slot.move = -slot.move;
    }
    const int target = range.reflect(first ? home + shift : previous + slot.move);
    if (i + 1 == slots.size()) {
      // A phrase whose only anchor is its last note picks the cadence near the home target with no
      // move.
      slot.step = first ? cadenceStep(chord, phrase.cadence, target, 0, range)
                        : cadenceStep(chord, phrase.cadence, previous, slot.move, range);
    } else {
      slot.step = nearestChordTone(chord, target, slot.move, range);
      // A moving line must not land on its previous anchor, so it aims two steps further on.
      if (!first && slot.move != 0 && slot.step == previous) {
        slot.step =
            nearestChordTone(chord, previous + (slot.move > 0 ? 1 : -1) * 2, slot.move, range);
      }
    }
    previous = slot.step;
    anchors.push_back(i);
  }
  // Checked after the loop, so anchors holds at least the final note here.
  if (anchors.front() > 0) {
    // A phrase opening off the beat leads into its first anchor from a step above.
    for (std::size_t i = 0; i < anchors.front(); ++i) {
      slots[i].step = range.reflect(slots[anchors.front()].step + 1);
    }
  }
  for (std::size_t k = 0; k + 1 < anchors.size(); ++k) {
    fillBetween(slots, anchors[k], anchors[k + 1], range);
  }

  std::vector<BeatNote> notes;
  const double phraseBeats = static_cast<double>(phrase.bars * beatsPerBar);
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const Slot& slot = slots[i];
    const double progress = (slot.beat - phrase.beat) / phraseBeats;
    // The arch peaks mid-phrase: progress 0.5 gives 88 × 1.02 ≈ 89.8; anchors are then ×1.04, weak
    // notes ×0.93, and the final note a further ×0.94.
    double velocity = 88.0 * (0.9 + 0.12 * std::sin(std::numbers::pi * progress));
    velocity *= slot.anchor ? 1.04 : 0.93;
    if (i + 1 == slots.size()) {
      velocity *= 0.94;
    }
    notes.push_back({slot.beat, slot.length, pitchOf(key, slot.step), velocity});
  }
  return notes;
}

std::vector<BeatNote> counterLine(const std::vector<ChordSpan>& chords,
                                  const std::vector<BeatNote>& tune, const Key& key, int low,
                                  int high) {
  // The tune key sounding at a beat, or -1 when the tune rests there.
  const auto tuneKeyAt = [&tune](double beat) {
    for (const BeatNote& note : tune) {
      if (note.beat <= beat + 1e-9 && beat < note.beat + note.beats - 1e-9) {
        return note.key;
      }
    }
    return -1;
  };
  std::vector<BeatNote> notes;
  int previous = (low + high) / 2;
  for (const ChordSpan& span : chords) {
    // Chords of four beats or more get two counter notes, one per half.
    const int pieces = span.chord.beats >= 4.0 - 1e-9 ? 2 : 1;
    const double length = span.chord.beats / pieces;
    for (int piece = 0; piece < pieces; ++piece) {
      const double beat = span.beat + piece * length;
      const int above = tuneKeyAt(beat);
      int best = previous;
      int bestCost = 1 << 20;
      // Only pitches that are both in the key and in the chord are candidates; if none exist the
      // previous pitch is held.
      for (int pitch = low; pitch <= high; ++pitch) {
        const int step = stepNear(key, pitch);
        if (pitchOf(key, step) != pitch || !span.chord.contains(step)) {
          continue;
        }
        // Cost is the distance from the last note, plus 6 for doubling the tune's pitch class, 8
        // for lying above or within two semitones below the tune, and 3 for repeating on a second
        // half.
        int cost = std::abs(pitch - previous);
        if (above >= 0 && (pitch - above) % 12 == 0) cost += 6;
        if (above >= 0 && pitch > above - 3) cost += 8;
        if (piece > 0 && pitch == previous) cost += 3;
        if (cost < bestCost) {
          best = pitch;
          bestCost = cost;
        }
      }
      // First halves are struck harder than second halves.
      notes.push_back({beat, length, best, piece == 0 ? 74.0 : 66.0});
      previous = best;
    }
  }
  return notes;
}

}  // namespace greenmoot::soundgen::music
