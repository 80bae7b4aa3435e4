// The music composer: scales and chords, tunes made from the harmony, voicings, the five
// pieces composed the same way every time, and the finishing of a rendered track.
#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "music/Accompaniment.h"
#include "music/Composer.h"
#include "music/Mastering.h"
#include "music/Melody.h"
#include "music/Pieces.h"
#include "music/Theory.h"

namespace greenmoot::soundgen::music {
namespace {

// A mode and a tonic as a MIDI pitch, a scale step counted from the tonic, and the pitch `pitchOf`
// must return for them.
struct ScaleCase {
  Mode mode;
  int tonic;
  int step;
  int pitch;
};

TEST(MusicTheoryTest, ScaleStepsGiveTheModesPitches) {
  // C major from 60: step 2 gives 64, step 7 wraps up an octave to 72, and step -1 gives 59. Step
  // -8 lands an octave and one step below, at 47.
  const ScaleCase cases[] = {
      {Mode::Major, 60, 0, 60},  {Mode::Major, 60, 2, 64},  {Mode::Major, 60, 7, 72},
      {Mode::Major, 60, -1, 59}, {Mode::Major, 60, -8, 47}, {Mode::Minor, 57, 2, 60},
      {Mode::Dorian, 62, 5, 71}, {Mode::Lydian, 65, 3, 71}, {Mode::Mixolydian, 67, 6, 77},
      {Mode::Dorian, 62, 9, 77},
  };
  for (const ScaleCase& c : cases) {
    const Key key{c.tonic, c.mode};
    EXPECT_EQ(pitchOf(key, c.step), c.pitch) << "step " << c.step << " from " << c.tonic;
  }
  // `stepNear` must undo `pitchOf` for every step from -15 to 20, on both sides of the tonic, over
  // several octaves, in all five modes.
  for (const Mode mode : {Mode::Major, Mode::Minor, Mode::Dorian, Mode::Mixolydian, Mode::Lydian}) {
    for (int step = -15; step <= 20; ++step) {
      EXPECT_EQ(stepNear({63, mode}, pitchOf({63, mode}, step)), step);
    }
  }
}

struct ProgressionCase {
  const char* text;
  int beatsPerBar;
  std::vector<int> roots;
  std::vector<double> beats;
};

TEST(MusicTheoryTest, ProgressionsParseIntoTimedChords) {
  // Space-separated chords fill a bar each. Chords joined by hyphens split one bar, so "ii7-V7" in
  // 4/4 gives 2 + 2. "*2" doubles a length, giving I 8 beats. "vii-III-v" in 3/4 gives 1 + 1 + 1,
  // and repeated spaces are accepted.
  const ProgressionCase cases[] = {
      {"I vi IV V", 4, {0, 5, 3, 4}, {4, 4, 4, 4}},
      {"ii7-V7 I*2", 4, {1, 4, 0}, {2, 2, 8}},
      {"IV9  Vsus4", 3, {3, 4}, {3, 3}},
      {"vii-III-v I", 3, {6, 2, 4, 0}, {1, 1, 1, 3}},
  };
  for (const ProgressionCase& c : cases) {
    const std::vector<Chord> chords = parseProgression(c.text, c.beatsPerBar);
    ASSERT_EQ(chords.size(), c.roots.size()) << c.text;
    for (std::size_t i = 0; i < chords.size(); ++i) {
      EXPECT_EQ(chords[i].root, c.roots[i]) << c.text;
      EXPECT_DOUBLE_EQ(chords[i].beats, c.beats[i]) << c.text;
    }
  }
  // Members are scale steps above the root. A seventh adds 6 and a ninth adds 8. "sus4" puts 3 in
  // place of 2, and "sus2" puts 1 in place of 2, alongside the seventh.
  const std::vector<Chord> coloured = parseProgression("V7 IV9 Vsus4 ii7sus2", 4);
  EXPECT_EQ(coloured[0].members(), (std::vector<int>{0, 2, 4, 6}));
  EXPECT_EQ(coloured[1].members(), (std::vector<int>{0, 2, 4, 8}));
  EXPECT_EQ(coloured[2].members(), (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(coloured[3].members(), (std::vector<int>{0, 1, 4, 6}));
  // Each of these texts must be refused with `invalid_argument`.
  for (const char* bad : {"X", "I7b", "I*0", "Vsus3", "IIII"}) {
    EXPECT_THROW(parseProgression(bad, 4), std::invalid_argument) << bad;
  }
}

TEST(MusicTheoryTest, ChordsKnowTheirTonesInEveryOctave) {
  // V7 has root 4 and members {0, 2, 4, 6}, giving steps 4, 6, 8, 10. `contains` compares modulo
  // 7, so -3 and 11 match 4 and 13 matches 6. Steps 0, 7, 5, 9 and -2 fall on 0, 0, 5, 2 and 5,
  // none of which is a chord tone.
  const Chord dominantSeventh = parseProgression("V7", 4).front();
  for (const int step : {4, 6, 8, 10, -3, 11, 13}) {
    EXPECT_TRUE(dominantSeventh.contains(step)) << step;
  }
  for (const int step : {0, 7, 5, 9, -2}) {
    EXPECT_FALSE(dominantSeventh.contains(step)) << step;
  }
}

TEST(MusicVoicingTest, CloseChordsMoveLittleAndOpenChordsSpreadFromTheRoot) {
  const Key c{60, Mode::Major};
  const Chord tonic = parseProgression("I", 4).front();
  const Chord subdominant = parseProgression("IV", 4).front();
  EXPECT_EQ(closeVoicing(c, subdominant, 55, 76, 3, {60, 64, 67}), (std::vector<int>{60, 65, 69}));
  EXPECT_EQ(closeVoicing(c, tonic, 55, 76, 3, {65, 69, 72}), (std::vector<int>{64, 67, 72}));
  // Between 36 and 84 the open voicing starts on the root at 36. The next voice is the fifth, 43,
  // rather than the third, and the list is ascending.
  const std::vector<int> open = openVoicing(c, tonic, 36, 84);
  ASSERT_GE(open.size(), 4u);
  EXPECT_EQ(open[0], 36);
  EXPECT_EQ(open[1], 43);  // the fifth, clear above the root
  EXPECT_TRUE(std::is_sorted(open.begin(), open.end()));
}

// Tunes follow the harmony: scale notes in range, chord tones on every downbeat, and the
// cadences the phrases ask for; checked over many seeds and both metres.
TEST(MusicMelodyTest, TunesFollowTheHarmony) {
  // Spans give each chord its start beat, found by summing earlier lengths, so `chordAt` can find
  // the chord under any beat.
  const Key key{62, Mode::Major};
  for (const int beatsPerBar : {3, 4}) {
    std::vector<ChordSpan> spans;
    double beat = 0.0;
    for (const Chord& chord : parseProgression("I vi ii7-V I IV iii ii7-V I", beatsPerBar)) {
      spans.push_back({beat, chord});
      beat += chord.beats;
    }
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
      Rng random(seed);
      const Theme theme = makeTheme(random, beatsPerBar, 0.5);
      for (const Cadence cadence : {Cadence::Open, Cadence::Closed}) {
        Phrase phrase;
        // The open phrase starts at beat 0. The closed reply starts four bars later, over the
        // second half of the progression.
        phrase.beat = cadence == Cadence::Open ? 0.0 : 4.0 * beatsPerBar;
        phrase.reply = cadence == Cadence::Closed;
        phrase.cadence = cadence;
        phrase.variation = static_cast<int>(seed % 3);
        const std::vector<BeatNote> tune =
            melodyPhrase(theme, phrase, spans, key, beatsPerBar, 64, 88, random);
        ASSERT_FALSE(tune.empty());
        for (const BeatNote& note : tune) {
          EXPECT_GE(note.key, 64);
          EXPECT_LE(note.key, 88);
          // A key round-trips through `stepNear` and `pitchOf` only if it lies on the D major
          // scale.
          EXPECT_EQ(pitchOf(key, stepNear(key, note.key)), note.key) << "off the scale";
          // Only notes starting exactly on a bar line are checked against the chord.
          if (std::fmod(note.beat, beatsPerBar) == 0.0) {
            EXPECT_TRUE(chordAt(spans, note.beat).contains(stepNear(key, note.key)))
                << "seed " << seed << ": key " << note.key << " on the downbeat at " << note.beat;
          }
          // Every note must end within the phrase's four bars, allowing 1e-9 for rounding.
          EXPECT_LE(note.beat + note.beats, phrase.beat + 4.0 * beatsPerBar + 1e-9);
        }
        // Degree 0 is the tonic: a closed cadence must end there and an open one must not.
        const bool onTonic = degreeOf(stepNear(key, tune.back().key)) == 0;
        EXPECT_EQ(onTonic, cadence == Cadence::Closed) << "seed " << seed;
      }
    }
  }
}

TEST(MusicComposerTest, SamePieceGivesTheSameNotesAndAnotherSeedOthers) {
  for (const Piece& piece : gardenPieces()) {
    // Composing is repeatable: the same piece gives identical notes and length. Flipping the
    // seed's lowest bit must give different notes.
    const Score first = compose(piece);
    const Score again = compose(piece);
    EXPECT_EQ(first.notes, again.notes) << piece.name;
    EXPECT_EQ(first.length, again.length) << piece.name;
    Piece reseeded = piece;
    reseeded.seed ^= 1;
    EXPECT_NE(compose(reseeded).notes, first.notes) << piece.name;
  }
}

TEST(MusicComposerTest, PiecesAreWellFormed) {
  for (const Piece& piece : gardenPieces()) {
    const Score score = compose(piece);
    // Lengths are in seconds and must fall between 120 and 235. Of the five pieces, only
    // "menu.ogg" loops.
    EXPECT_GE(score.length, 120.0) << piece.name;
    EXPECT_LE(score.length, 235.0) << piece.name;
    EXPECT_EQ(score.loops, piece.name == "menu.ogg");
    if (score.loops) {
      // The loop is exactly the written bars long.
      EXPECT_DOUBLE_EQ(score.length, pieceBeats(piece) * 60.0 / piece.tempo) << piece.name;
    }
    std::set<int> channels;
    for (const ChannelSetup& setup : score.channels) {
      channels.insert(setup.channel);
      // Bank 128 is used on channel 9, the zero-based General MIDI percussion channel, and on no
      // other channel.
      EXPECT_EQ(setup.bank == 128, setup.channel == 9) << piece.name;
    }
    std::set<int> playing;
    for (const NoteEvent& note : score.notes) {
      EXPECT_TRUE(channels.contains(note.channel)) << piece.name;
      EXPECT_GE(note.start, 0.0);
      EXPECT_LT(note.start, score.length + 1e-9);
      EXPECT_GT(note.length, 0.0);
      EXPECT_GE(note.velocity, 1);
      EXPECT_LE(note.velocity, 127);
      EXPECT_GE(note.key, 0);
      EXPECT_LE(note.key, 127);
      playing.insert(note.channel);
    }
    // Every set-up channel must play at least one note, and no note may use a channel that was not
    // set up.
    EXPECT_EQ(playing, channels) << piece.name << ": every player plays";
    // The inner loop stops at the first later note that starts when note i has ended. Within that
    // run, the same key on the same channel must not be struck again.
    for (std::size_t i = 0; i < score.notes.size(); ++i) {
      for (std::size_t j = i + 1;
           j < score.notes.size() && score.notes[j].start < score.notes[i].end(); ++j) {
        EXPECT_FALSE(score.notes[j].channel == score.notes[i].channel &&
                     score.notes[j].key == score.notes[i].key)
            << piece.name << ": key " << score.notes[i].key << " struck while sounding at "
            << score.notes[j].start;
      }
    }
  }
}

TEST(MusicComposerTest, PiecesDifferInKeyTempoAndBand) {
  const std::vector<Piece> pieces = gardenPieces();
  // There are exactly five pieces. Each pair must differ in key (tonic pitch class together with
  // mode), tempo, full band and lead programs.
  ASSERT_EQ(pieces.size(), 5u);
  for (std::size_t a = 0; a < pieces.size(); ++a) {
    for (std::size_t b = a + 1; b < pieces.size(); ++b) {
      const auto band = [](const Piece& piece) {
        std::set<int> programs;
        for (const Instrument& player : piece.instruments) {
          // Adding 1000 times the bank keeps one program number in different banks apart: program
          // 0 in bank 128 becomes 128000.
          programs.insert(player.program + 1000 * player.bank);
        }
        return programs;
      };
      const auto leads = [](const Piece& piece) {
        std::set<int> programs;
        for (const Instrument& player : piece.instruments) {
          if (player.role == Role::Melody) programs.insert(player.program);
        }
        return programs;
      };
      EXPECT_FALSE(pieces[a].key.tonic % 12 == pieces[b].key.tonic % 12 &&
                   pieces[a].key.mode == pieces[b].key.mode)
          << pieces[a].name << " and " << pieces[b].name << " share a key";
      EXPECT_NE(pieces[a].tempo, pieces[b].tempo) << pieces[a].name << " " << pieces[b].name;
      EXPECT_NE(band(pieces[a]), band(pieces[b])) << pieces[a].name << " " << pieces[b].name;
      EXPECT_NE(leads(pieces[a]), leads(pieces[b])) << pieces[a].name << " " << pieces[b].name;
    }
  }
}

TEST(MusicComposerTest, UnknownPlayerIsRefused) {
  Piece piece = gardenPieces().front();
  // A section layer naming an instrument that `compose` does not know makes it throw
  // `invalid_argument`.
  piece.sections.front().layers = "harp kazoo";
  EXPECT_THROW(compose(piece), std::invalid_argument);
}

// Makes a 220 Hz sine of amplitude 0.2 around `offset`, with the same value written to left and
// right, interleaved.
SoundBuffer stereo(std::size_t frames, double offset) {
  SoundBuffer sound;
  sound.channels = 2;
  for (std::size_t i = 0; i < frames; ++i) {
    const double seconds = static_cast<double>(i) / kSampleRate;
    const double value = offset + 0.2 * std::sin(2.0 * 3.14159265358979 * 220.0 * seconds);
    sound.samples.push_back(static_cast<float>(value));
    sound.samples.push_back(static_cast<float>(value));
  }
  return sound;
}

TEST(MusicMasteringTest, DcOffsetIsRemoved) {
  for (const bool loops : {false, true}) {
    SoundBuffer sound = stereo(kSampleRate * 2, 0.1);
    removeDcOffset(sound, loops);
    double sum = 0.0;
    for (std::size_t i = sound.samples.size() / 2; i < sound.samples.size(); ++i) {
      sum += sound.samples[i];
    }
    // Only the second half is averaged, and its mean must be within 0.002 of zero.
    EXPECT_LT(std::fabs(sum / static_cast<double>(sound.samples.size() / 2)), 0.002);
  }
}

TEST(MusicMasteringTest, PeaksAreHeldToTheCrestAndTheRestIsLeftAlone) {
  for (const bool loops : {false, true}) {
    SoundBuffer sound = stereo(kSampleRate * 2, 0.0);
    // Interleaved index `kSampleRate` is the left sample of the frame half a second into the
    // two-second track.
    sound.samples[kSampleRate] = 0.95f;  // one sharp attack, mid-track
    const SoundBuffer before = sound;
    double squares = 0.0;
    for (const float sample : before.samples) {
      squares += static_cast<double>(sample) * sample;
    }
    // Ceiling is the RMS level times 10^(6/20), about 1.995. A plain 0.2 sine has an RMS of about
    // 0.141, giving a ceiling near 0.28.
    const double ceiling =
        std::sqrt(squares / static_cast<double>(before.samples.size())) * std::pow(10.0, 6.0 / 20);
    limitPeaks(sound, 6.0, loops);
    float peak = 0.0f;
    for (const float sample : sound.samples) {
      peak = std::max(peak, std::fabs(sample));
    }
    EXPECT_LE(peak, ceiling + 1e-6);
    // The 0.95 spike must be brought down to the ceiling, but the peak must stay above 90% of it.
    EXPECT_GT(peak, ceiling * 0.9) << "limited more than asked";
    // Far from the attack (and on both sides of a loop's seam) nothing audible changes.
    for (const std::size_t frame : {std::size_t{10}, std::size_t{kSampleRate * 2 - 10}}) {
      EXPECT_NEAR(sound.samples[frame * 2], before.samples[frame * 2], 1e-4);
    }
  }
}

}  // namespace
}  // namespace greenmoot::soundgen::music
