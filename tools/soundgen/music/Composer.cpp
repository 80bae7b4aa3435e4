/*
 * Turns a Piece into a timed Score of MIDI-style note events. compose first gives each player a
 * channel, then builds one Theme per theme letter, then walks the sections in order: each
 * section's progression becomes chord spans, the first Melody layer gets a tune, and each layer's
 * notes come from fitRegister, counterLine or accompany, with a dynamic interpolated across the
 * section. PlayerMemory persists across sections, so voicings move smoothly over section
 * boundaries. A Timeline then converts beats to seconds, a separate generator adds small timing,
 * length and velocity variation, start times are wrapped for loops or clamped otherwise, and the
 * notes are sorted before separateRepeatedKeys shortens overlapping same-key notes.
 */
#include "music/Composer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include "SynthRandom.h"
#include "music/Accompaniment.h"
#include "music/BeatNote.h"
#include "music/Melody.h"

namespace greenmoot::soundgen::music {
namespace {

// Every percussion player shares this channel, and pitched players skip it.
constexpr int kPercussionChannel = 9;  // General MIDI drums
constexpr int kPhraseBars = 4;

// Beats to seconds, slowing evenly over the last bars when the piece asks for it.
class Timeline final {
 public:
  // Slowing is clamped to [0, 0.5], so the final tempo never drops below half; the slowing starts
  // ritardandoBeats before the end, or at beat 0 if the piece is shorter.
  Timeline(double tempo, double totalBeats, double ritardando, double ritardandoBeats)
      : secondsPerBeat_(60.0 / tempo),
        total_(totalBeats),
        slowing_(std::clamp(ritardando, 0.0, 0.5)),
        start_(std::max(0.0, totalBeats - ritardandoBeats)) {}

  double seconds(double beat) const {
    if (slowing_ <= 0.0 || beat <= start_) {
      return beat * secondsPerBeat_;
    }
    // The tempo falls linearly from its value to (1 - slowing) of it: the time is the
    // integral of 1 / tempo.
    const double span = total_ - start_;
    const double rate = slowing_ / span;
    const double into = std::min(beat, total_) - start_;
    // Example: tempo 60, 8 beats, slowing 0.5 over 4 beats: rate is 0.125, and beat 8 falls at 4 −
    // 8 × ln 0.5 ≈ 9.55 s instead of 8 s.
    double result = start_ * secondsPerBeat_ - secondsPerBeat_ / rate * std::log(1.0 - rate * into);
    if (beat > total_) {
      // Past the end, beats keep the final, slowed pace; slowing 0.5 at tempo 60 gives 2 s per
      // beat.
      result += (beat - total_) * secondsPerBeat_ / (1.0 - slowing_);
    }
    return result;
  }

 private:
  double secondsPerBeat_;
  double total_;
  double slowing_;
  double start_;
};

// A written note with the player and the loudness of its moment.
struct Written {
  std::size_t player = 0;
  BeatNote note;
  double dynamic = 0.5;
};

// Splits on whitespace; an empty text yields no words.
std::vector<std::string> words(const std::string& text) {
  std::istringstream stream(text);
  std::vector<std::string> result;
  for (std::string word; stream >> word;) {
    result.push_back(word);
  }
  return result;
}

// Lays the chords end to end from start, each span beginning where the previous one ends.
std::vector<ChordSpan> spansFrom(const std::vector<Chord>& chords, double start) {
  std::vector<ChordSpan> spans;
  for (const Chord& chord : chords) {
    spans.push_back({start, chord});
    start += chord.beats;
  }
  return spans;
}

// Moves a tune by whole octaves into another player's register.
std::vector<BeatNote> fitRegister(std::vector<BeatNote> tune, int low, int high) {
  int bestShift = 0;
  int bestOutside = 1 << 20;
  // Shifts are tried in this order, and the strict comparison keeps the first with the fewest
  // notes outside, so no shift wins ties; any note still outside is then folded in by octaves.
  for (const int shift : {0, 12, -12, 24, -24}) {
    const auto outside = std::count_if(tune.begin(), tune.end(), [&](const BeatNote& note) {
      return note.key + shift < low || note.key + shift > high;
    });
    if (outside < bestOutside) {
      bestOutside = static_cast<int>(outside);
      bestShift = shift;
    }
  }
  for (BeatNote& note : tune) {
    note.key += bestShift;
    while (note.key > high) note.key -= 12;
    while (note.key < low) note.key += 12;
  }
  return tune;
}

std::vector<BeatNote> tuneFor(const Piece& piece, const Section& section, const Theme& theme,
                              const std::vector<ChordSpan>& spans, double start, double beats,
                              const Instrument& lead, Rng& random) {
  std::vector<BeatNote> tune;
  const int bars = static_cast<int>(std::lround(beats / piece.beatsPerBar));
  // Phrases are up to four bars, rounded up: 10 bars give three phrases of 4, 4 and 2.
  const int phrases = (bars + kPhraseBars - 1) / kPhraseBars;
  for (int p = 0; p < phrases; ++p) {
    Phrase phrase;
    phrase.beat = start + static_cast<double>(p * kPhraseBars * piece.beatsPerBar);
    phrase.bars = std::min(kPhraseBars, bars - p * kPhraseBars);
    phrase.reply = p % 2 == 1;
    // The last phrase takes the section's cadence, replies close and the others stay open; from
    // the third phrase on the variation is one higher.
    phrase.cadence = p + 1 == phrases ? section.cadence
                     : phrase.reply   ? Cadence::Closed
                                      : Cadence::Open;
    phrase.variation = section.variation + (p >= 2 ? 1 : 0);
    const std::vector<BeatNote> notes = melodyPhrase(
        theme, phrase, spans, piece.key, piece.beatsPerBar, lead.low, lead.high, random);
    tune.insert(tune.end(), notes.begin(), notes.end());
  }
  if (section.cadence == Cadence::Final && !tune.empty()) {
    // A final cadence stretches the last note to the section's end.
    tune.back().beats = start + beats - tune.back().beat;
  }
  return tune;
}

// Two notes of one key on one channel must not overlap: the synthesiser would end the second
// with the first one's release.
void separateRepeatedKeys(std::vector<NoteEvent>& notes) {
  // Maps (channel, key) to the latest note seen; this needs notes sorted by start, which compose
  // does first, and shortens an overlapping earlier note to end 5 ms before the next one, keeping
  // at least 10 ms.
  std::map<std::pair<int, int>, std::size_t> sounding;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    const auto slot = std::make_pair(notes[i].channel, notes[i].key);
    if (const auto found = sounding.find(slot); found != sounding.end()) {
      NoteEvent& earlier = notes[found->second];
      if (earlier.end() > notes[i].start) {
        earlier.length = std::max(0.01, notes[i].start - earlier.start - 0.005);
      }
    }
    sounding[slot] = i;
  }
}

}  // namespace

// Sums the same parsed chord lengths that compose walks, so it equals the beat where compose's
// last section ends.
double pieceBeats(const Piece& piece) {
  double beats = 0.0;
  for (const Section& section : piece.sections) {
    for (const Chord& chord : parseProgression(section.progression, piece.beatsPerBar)) {
      beats += chord.beats;
    }
  }
  return beats;
}

Score compose(const Piece& piece) {
  Score score;
  score.loops = piece.loops;

  std::vector<int> channels;
  int nextChannel = 0;
  for (const Instrument& player : piece.instruments) {
    int channel = kPercussionChannel;
    if (player.role != Role::Percussion) {
      // Pitched players take 0, 1, 2 … in order, skipping 9, so the tenth pitched player gets
      // channel 10.
      if (nextChannel == kPercussionChannel) ++nextChannel;
      channel = nextChannel++;
    }
    channels.push_back(channel);
    score.channels.push_back({channel, player.bank, player.program, player.volume, player.pan,
                              player.reverb, player.chorus});
  }
  const auto playerNamed = [&](const std::string& name) {
    for (std::size_t i = 0; i < piece.instruments.size(); ++i) {
      if (piece.instruments[i].name == name) return i;
    }
    // A layer naming no player aborts composing with invalid_argument.
    throw std::invalid_argument(piece.name + " has no player \"" + name + "\"");
  };

  // Each tune and each section draw from their own generator, so changing one section leaves
  // the others as they were.
  std::map<char, Theme> themes;
  for (const Section& section : piece.sections) {
    // Theme 0 means no theme; a letter used by several sections builds its Theme once, from a seed
    // mixed from the piece seed and the letter.
    if (section.theme != 0 && !themes.contains(section.theme)) {
      Rng random(piece.seed ^ (0x7E3Eull * static_cast<unsigned char>(section.theme)));
      themes.emplace(section.theme, makeTheme(random, piece.beatsPerBar, piece.density));
    }
  }

  std::vector<Written> written;
  std::vector<PlayerMemory> memories(piece.instruments.size());
  double start = 0.0;
  for (std::size_t s = 0; s < piece.sections.size(); ++s) {
    const Section& section = piece.sections[s];
    // Each section's seed depends only on the piece seed and its index.
    Rng random(piece.seed + 0x9E3779B97F4A7C15ull * (s + 1));
    const std::vector<ChordSpan> spans =
        spansFrom(parseProgression(section.progression, piece.beatsPerBar), start);
    const double beats = spans.back().end() - start;
    std::vector<std::size_t> players;
    for (const std::string& name : words(section.layers)) {
      players.push_back(playerNamed(name));
    }
    std::vector<BeatNote> tune;
    if (section.theme != 0) {
      // The first Melody player among the layers leads, and the tune is shaped to its range;
      // without one the tune stays empty, and Counter players get an empty tune.
      const auto lead = std::find_if(players.begin(), players.end(), [&](std::size_t p) {
        return piece.instruments[p].role == Role::Melody;
      });
      if (lead != players.end()) {
        tune = tuneFor(piece, section, themes.at(section.theme), spans, start, beats,
                       piece.instruments[*lead], random);
      }
    }
    const bool lastSection = s + 1 == piece.sections.size();
    // A negative dynamicEnd keeps the section at one dynamic.
    const double dynamicEnd = section.dynamicEnd < 0.0 ? section.dynamic : section.dynamicEnd;
    for (const std::size_t p : players) {
      const Instrument& player = piece.instruments[p];
      std::vector<BeatNote> notes;
      switch (player.role) {
        case Role::Melody: notes = fitRegister(tune, player.low, player.high); break;
        case Role::Counter:
          notes = counterLine(spans, tune, piece.key, player.low, player.high);
          break;
        case Role::Accompaniment:
        case Role::Bass:
        case Role::Percussion:
          notes = accompany(player, spans, piece.key, piece.beatsPerBar,
                            lastSection && section.cadence == Cadence::Final, memories[p], random);
          break;
      }
      for (const BeatNote& note : notes) {
        // Dynamics move linearly across the section: from 0.4 to 0.8, a note halfway through gets
        // 0.6.
        const double at = std::clamp((note.beat - start) / beats, 0.0, 1.0);
        written.push_back({p, note, section.dynamic + (dynamicEnd - section.dynamic) * at});
      }
    }
    start += beats;
  }

  // Looping pieces never slow down, so the seam keeps the tempo.
  const Timeline timeline(piece.tempo, start, piece.loops ? 0.0 : piece.ritardando,
                          piece.ritardandoBars * piece.beatsPerBar);
  Rng human(piece.seed ^ 0x4855'4D41'4E00ull);  // "HUMAN"
  // human is drawn three times per note in the order the notes were written, so adding or removing
  // a note shifts the variation of every later one.
  for (const Written& w : written) {
    const Instrument& player = piece.instruments[w.player];
    const double drift = player.role == Role::Melody ? 0.012 : 0.006;  // seconds
    NoteEvent event;
    event.channel = channels[w.player];
    event.key = w.note.key;
    event.start = timeline.seconds(w.note.beat) + drift * human.bell();
    const double end = timeline.seconds(w.note.beat + w.note.beats * player.legato);
    // The end comes from the legato-scaled written length, and every note lasts at least 0.05 s.
    event.length = std::max(0.05, end - event.start + 0.004 * human.bell());
    const double loudness = 0.5 + 0.5 * w.dynamic;
    // Loudness maps a dynamic of 0..1 to 0.5..1: velocity 80 at level 1 and dynamic 0.6 gives 64
    // before the variation, then is rounded and clamped to 1..127.
    const double velocity = w.note.velocity * player.level * loudness * (1.0 + 0.06 * human.bell());
    event.velocity = std::clamp(static_cast<int>(std::lround(velocity)), 1, 127);
    score.notes.push_back(event);
  }

  if (piece.loops) {
    // The loop repeats exactly every `length` seconds: a note nudged across either edge belongs
    // to the other side of the seam.
    score.length = timeline.seconds(start);
    // Starts are wrapped by one loop length: with a length of 32 s, a start of −0.01 s becomes
    // 31.99 s.
    for (NoteEvent& note : score.notes) {
      if (note.start < 0.0) note.start += score.length;
      if (note.start >= score.length) note.start -= score.length;
    }
  } else {
    // Outside loops, early starts are clamped to 0, and the score lasts until the latest note end.
    for (NoteEvent& note : score.notes) {
      note.start = std::max(0.0, note.start);
      score.length = std::max(score.length, note.end());
    }
  }
  // Sorting by start, then channel and key gives a fixed order and the time order that
  // separateRepeatedKeys needs.
  std::stable_sort(
      score.notes.begin(), score.notes.end(), [](const NoteEvent& a, const NoteEvent& b) {
        return std::tie(a.start, a.channel, a.key) < std::tie(b.start, b.channel, b.key);
      });
  separateRepeatedKeys(score.notes);
  return score;
}

}  // namespace greenmoot::soundgen::music
