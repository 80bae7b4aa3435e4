/*
 * Builds the game's five pieces as plain data; nothing is composed here. named fills in the name,
 * a seed computed from that name, the key, the tempo and the beats per bar. Each piece function
 * then sets density, ritardando and gain, lists its players and lays out its sections in playing
 * order. Sections pick players by the instruments' name strings and pick tunes by letter, and
 * nothing here checks those names against the instrument list or parses the progressions.
 */
#include "music/Pieces.h"

#include "SynthRandom.h"

namespace greenmoot::soundgen::music {
namespace {

// General MIDI programs used by the pieces.
enum Program : int {
  kPiano = 0,
  kElectricPiano = 4,
  kGlockenspiel = 9,
  kVibraphone = 11,
  kMarimba = 12,
  kNylonGuitar = 24,
  kSteelGuitar = 25,
  kAcousticBass = 32,
  kFingeredBass = 33,
  kFretlessBass = 35,
  kCello = 42,
  kPizzicato = 45,
  kHarp = 46,
  kStrings = 48,
  kSlowStrings = 49,
  kVoiceOohs = 53,
  kOboe = 68,
  kClarinet = 71,
  kFlute = 73,
  kPanFlute = 75,
  kWarmPad = 89,
};
// The bank value that selects a drum kit in Instrument::bank; kBrushKit is a program number used
// only together with that bank.
constexpr int kDrumBank = 128;
constexpr int kBrushKit = 40;

// Fills in only the identity and timing fields. Everything else keeps the Piece defaults (density
// 0.5, no ritardando, gain 1, not looping) until the caller overrides it, and the seed is computed
// from the name rather than stored separately.
Piece named(const char* name, Key key, double tempo, int beatsPerBar) {
  Piece piece;
  piece.name = name;
  piece.seed = Rng::seedFrom(name);
  piece.key = key;
  piece.tempo = tempo;
  piece.beatsPerBar = beatsPerBar;
  return piece;
}

// The title music, F major: flute over harp and slow strings, inviting and unhurried. It
// loops, so its coda settles on the tonic while the harp flows on into the intro.
Piece menuPiece() {
  // Key {65, Major} gives the tonic's MIDI pitch and the mode; 84.0 is quarter notes a minute and
  // 4 is the beats per bar.
  Piece piece = named("menu.ogg", {65, Mode::Major}, 84.0, 4);
  // A looping piece keeps ritardando at 0, since Piece reserves the slowing for pieces that end.
  piece.loops = true;
  piece.density = 0.35;
  // Positional fields follow Instrument's order: name, role, pattern, program, bank, lowest and
  // highest key, volume, pan, reverb, chorus, level, legato. The flute thus plays keys 65..86 at
  // volume 100, pan 66, reverb 50 and chorus 10, sounding 92% of each written length.
  piece.instruments = {
      {"flute", Role::Melody, Pattern::Line, kFlute, 0, 65, 86, 100, 66, 50, 10, 1.0, 0.92},
      {"piano", Role::Melody, Pattern::Line, kPiano, 0, 60, 86, 127, 60, 45, 0, 1.4, 0.95},
      {"harp", Role::Accompaniment, Pattern::Rising, kHarp, 0, 41, 81, 92, 44, 55, 0, 0.8, 1.0},
      {"strings", Role::Accompaniment, Pattern::Sustain, kSlowStrings, 0, 53, 76, 84, 86, 70, 20,
       0.75, 1.0},
      {"cello", Role::Counter, Pattern::Line, kCello, 0, 48, 67, 84, 92, 55, 0, 0.8, 0.97},
      {"bass", Role::Bass, Pattern::Roots, kAcousticBass, 0, 36, 55, 127, 64, 30, 0, 0.85, 0.9},
  };
  // Positional fields follow Section's order: progression, layers, tune letter, variation,
  // starting and ending dynamic, cadence. The first section has tune 0, an accompaniment-only
  // intro swelling from 0.35 to 0.45, and the A sections come back with variations 0, 1 and 2 over
  // the same chords.
  piece.sections = {
      {"I IV7 I9 V", "harp strings", 0, 0, 0.35, 0.45, Cadence::Open},
      {"I vi IV V I vi ii7-V7 I", "flute harp strings bass", 'A', 0, 0.5, 0.5, Cadence::Closed},
      {"IV V iii vi IV I ii7 V7", "flute harp strings bass cello", 'B', 0, 0.55, 0.65,
       Cadence::Open},
      {"I vi IV V I vi ii7-V7 I", "flute cello harp strings bass", 'A', 1, 0.6, 0.6,
       Cadence::Closed},
      {"ii7 V I vi IV iii ii7 V7sus4", "piano harp strings bass", 'B', 1, 0.5, 0.45, Cadence::Open},
      {"I vi IV V I vi ii7-V7 I", "flute harp strings bass", 'A', 2, 0.5, 0.5, Cadence::Closed},
      {"IV ii7 V7 I", "piano harp strings bass", 'A', 1, 0.45, 0.35, Cadence::Loop},
  };
  return piece;
}

// A sunny morning in G major: piano tune over a finger-picked guitar, clarinet and strings
// joining later, a shaker in the middle.
Piece songOne() {
  Piece piece = named("song1.ogg", {67, Mode::Major}, 96.0, 4);
  piece.density = 0.55;
  // Loses a quarter of the tempo, spread over the last three bars.
  piece.ritardando = 0.25;
  piece.ritardandoBars = 3;
  // The shaker is a drum-kit player: program 0 in the drum bank, with the full key range 0..127 as
  // its register.
  piece.instruments = {
      {"piano", Role::Melody, Pattern::Line, kPiano, 0, 62, 86, 100, 70, 45, 0, 1.0, 0.95},
      {"glock", Role::Melody, Pattern::Line, kGlockenspiel, 0, 79, 100, 127, 80, 60, 0, 0.75, 0.7},
      {"guitar", Role::Accompaniment, Pattern::Fingerpick, kNylonGuitar, 0, 43, 76, 58, 42, 45, 0,
       0.85, 1.0},
      {"clarinet", Role::Counter, Pattern::Line, kClarinet, 0, 53, 72, 75, 88, 50, 0, 0.75, 0.95},
      {"strings", Role::Accompaniment, Pattern::Sustain, kStrings, 0, 55, 76, 38, 90, 70, 20, 0.7,
       1.0},
      {"bass", Role::Bass, Pattern::RootFifth, kAcousticBass, 0, 31, 50, 68, 64, 30, 0, 0.85, 0.85},
      {"shaker", Role::Percussion, Pattern::Shaker, 0, kDrumBank, 0, 127, 127, 76, 30, 0, 1.0, 1.0},
  };
  piece.sections = {
      {"I IV I V", "guitar", 0, 0, 0.4, 0.45, Cadence::Open},
      {"I iii IV V vi IV ii7-V I", "piano guitar", 'A', 0, 0.5, 0.5, Cadence::Closed},
      {"I iii IV V vi IV ii7-V I", "piano guitar bass", 'A', 1, 0.55, 0.55, Cadence::Closed},
      {"vi IV I V vi IV ii7 V", "piano guitar bass strings shaker", 'B', 0, 0.6, 0.7,
       Cadence::Open},
      {"I iii IV V vi IV ii7-V I", "piano clarinet guitar bass shaker", 'A', 1, 0.65, 0.6,
       Cadence::Closed},
      {"vi IV I V vi IV ii7 V", "piano clarinet guitar bass strings", 'B', 1, 0.55, 0.6,
       Cadence::Open},
      {"I iii IV V vi IV ii7-V I", "piano glock guitar bass strings shaker", 'A', 2, 0.65, 0.6,
       Cadence::Closed},
      {"IV V I*2", "piano guitar bass strings", 'A', 0, 0.5, 0.35, Cadence::Final},
  };
  return piece;
}

// A slow waltz in D dorian, wistful but warm: clarinet and oboe over a piano waltz, a cello
// answering, strings underneath; no drums.
Piece songTwo() {
  // Three beats a bar. Numerals such as III and VII sit in D dorian, and their chord quality
  // follows the mode rather than the letter case.
  Piece piece = named("song2.ogg", {62, Mode::Dorian}, 80.0, 3);
  piece.density = 0.45;
  piece.ritardando = 0.3;
  piece.ritardandoBars = 4;
  piece.gain = 0.85f;  // no sharp attacks: at the common peak it would be the loudest
  // No player here has Role::Bass or Role::Percussion; the piano's Waltz pattern plays the bass
  // note on the first beat itself, across a wide register of 38..72.
  piece.instruments = {
      {"clarinet", Role::Melody, Pattern::Line, kClarinet, 0, 58, 82, 100, 58, 50, 0, 1.0, 0.95},
      {"oboe", Role::Melody, Pattern::Line, kOboe, 0, 62, 84, 90, 70, 50, 0, 0.9, 0.93},
      {"piano", Role::Accompaniment, Pattern::Waltz, kPiano, 0, 38, 72, 127, 52, 45, 0, 0.95, 1.0},
      {"cello", Role::Counter, Pattern::Line, kCello, 0, 45, 64, 69, 90, 55, 0, 0.8, 0.97},
      {"strings", Role::Accompaniment, Pattern::Sustain, kSlowStrings, 0, 57, 74, 76, 80, 75, 20,
       0.7, 1.0},
  };
  // In 3/4 the closing "I*2" lasts 6 beats, and the B sections begin on III rather than on the
  // tonic.
  piece.sections = {
      {"I IV I IV", "piano", 0, 0, 0.4, 0.45, Cadence::Open},
      {"I IV III V I IV VII I", "clarinet piano", 'A', 0, 0.5, 0.5, Cadence::Closed},
      {"I IV III V I IV VII I", "clarinet piano strings", 'A', 1, 0.55, 0.55, Cadence::Closed},
      {"III VII IV I III VII IV V", "oboe piano cello strings", 'B', 0, 0.55, 0.65, Cadence::Open},
      {"I IV III V I IV VII I", "clarinet cello piano strings", 'A', 1, 0.6, 0.55, Cadence::Closed},
      {"III VII IV I III VII IV V", "oboe piano strings", 'B', 1, 0.5, 0.55, Cadence::Open},
      {"I IV III V I IV VII I", "clarinet piano cello strings", 'A', 2, 0.55, 0.5, Cadence::Closed},
      {"IV I IV I VII IV I*2", "clarinet piano strings", 'A', 1, 0.45, 0.3, Cadence::Final},
  };
  return piece;
}

// An afternoon in E flat: vibraphone over marimba, brushes and a fretless bass, a warm pad and
// pizzicato strings in the middle; the liveliest of the set, still soft.
Piece songThree() {
  Piece piece = named("song3.ogg", {63, Mode::Major}, 104.0, 4);
  piece.density = 0.6;
  piece.ritardando = 0.2;
  piece.ritardandoBars = 3;
  // The pizzicato counter-melody's legato of 0.5 sounds half of each written length. The brushes
  // use program kBrushKit inside the drum bank, unlike the shaker's program 0.
  piece.instruments = {
      {"vibes", Role::Melody, Pattern::Line, kVibraphone, 0, 63, 87, 100, 60, 50, 0, 1.0, 0.9},
      {"marimba", Role::Accompaniment, Pattern::Ostinato, kMarimba, 0, 51, 75, 127, 40, 40, 0, 0.95,
       1.0},
      {"pizz", Role::Counter, Pattern::Line, kPizzicato, 0, 55, 72, 127, 90, 45, 0, 0.85, 0.5},
      {"pad", Role::Accompaniment, Pattern::Sustain, kWarmPad, 0, 55, 72, 86, 76, 70, 30, 0.65,
       1.0},
      {"bass", Role::Bass, Pattern::RootFifth, kFretlessBass, 0, 34, 52, 94, 64, 30, 0, 0.85, 0.85},
      {"brushes", Role::Percussion, Pattern::BrushKit, kBrushKit, kDrumBank, 0, 127, 112, 64, 35, 0,
       0.75, 1.0},
  };
  // The sixth section has tune 0 and no melody player among its layers: an interlude of
  // accompaniment between the second A section and the second B section.
  piece.sections = {
      {"I vi IV V", "marimba brushes", 0, 0, 0.4, 0.5, Cadence::Open},
      {"I vi ii7 V I vi IV-V I", "vibes marimba brushes", 'A', 0, 0.5, 0.5, Cadence::Closed},
      {"I vi ii7 V I vi IV-V I", "vibes marimba bass brushes", 'A', 1, 0.55, 0.55, Cadence::Closed},
      {"IV V iii vi IV V ii7 V", "vibes pizz marimba pad bass brushes", 'B', 0, 0.6, 0.7,
       Cadence::Open},
      {"I vi ii7 V I vi IV-V I", "vibes pizz marimba bass brushes", 'A', 1, 0.65, 0.6,
       Cadence::Closed},
      {"vi IV I V vi IV ii7 V", "marimba pad bass", 0, 0, 0.45, 0.4, Cadence::Open},
      {"IV V iii vi IV V ii7 V", "vibes marimba pad bass brushes", 'B', 1, 0.5, 0.6, Cadence::Open},
      {"I vi ii7 V I vi IV-V I", "vibes pizz marimba pad bass brushes", 'A', 2, 0.6, 0.55,
       Cadence::Closed},
      {"IV V7 I*2", "vibes marimba pad bass", 'A', 0, 0.5, 0.35, Cadence::Final},
  };
  return piece;
}

// Dusk in A major, dreamy and slow: pan flute over electric piano and a warm pad, a strummed
// guitar and soft voices in the middle.
Piece songFour() {
  Piece piece = named("song4.ogg", {69, Mode::Major}, 72.0, 4);
  piece.density = 0.4;
  piece.ritardando = 0.25;
  piece.ritardandoBars = 3;
  // Here the counter-melody is the voice sound, and three accompaniment patterns (Alberti,
  // Sustain, Strum) share the chords with the bass.
  piece.instruments = {
      {"panflute", Role::Melody, Pattern::Line, kPanFlute, 0, 64, 88, 100, 64, 60, 10, 1.0, 0.92},
      {"epiano", Role::Accompaniment, Pattern::Alberti, kElectricPiano, 0, 52, 72, 120, 50, 50, 40,
       0.8, 1.0},
      {"pad", Role::Accompaniment, Pattern::Sustain, kWarmPad, 0, 57, 76, 86, 80, 70, 40, 0.65,
       1.0},
      {"guitar", Role::Accompaniment, Pattern::Strum, kSteelGuitar, 0, 40, 71, 127, 38, 45, 20,
       0.72, 1.0},
      {"voices", Role::Counter, Pattern::Line, kVoiceOohs, 0, 57, 74, 127, 90, 70, 20, 0.85, 1.0},
      {"bass", Role::Bass, Pattern::Roots, kFingeredBass, 0, 33, 50, 116, 64, 30, 0, 0.85, 0.9},
  };
  // "Vsus4" replaces the third with the fourth, and "I9*2" is the added-ninth tonic held for two
  // bars.
  piece.sections = {
      {"I9 IV7 I9 IV7", "epiano pad", 0, 0, 0.35, 0.45, Cadence::Open},
      {"I9 iii IV7 V I9 vi IV7-V I", "panflute epiano pad bass", 'A', 0, 0.5, 0.5, Cadence::Closed},
      {"vi iii IV I vi iii ii7 Vsus4", "panflute epiano pad bass voices", 'B', 0, 0.55, 0.6,
       Cadence::Open},
      {"I9 iii IV7 V I9 vi IV7-V I", "panflute voices guitar pad bass", 'A', 1, 0.6, 0.6,
       Cadence::Closed},
      {"vi iii IV I vi iii ii7 Vsus4", "panflute epiano guitar pad bass", 'B', 1, 0.55, 0.55,
       Cadence::Open},
      {"I9 iii IV7 V I9 vi IV7-V I", "panflute epiano pad bass voices", 'A', 2, 0.5, 0.5,
       Cadence::Closed},
      {"IV7 V I9*2", "panflute epiano pad bass", 'A', 0, 0.45, 0.3, Cadence::Final},
  };
  return piece;
}

}  // namespace

// The order matters: the track list registers kPieces[0] to kPieces[4] by position, so the menu
// must stay first and there must be exactly five pieces.
std::vector<Piece> gardenPieces() {
  return {menuPiece(), songOne(), songTwo(), songThree(), songFour()};
}

}  // namespace greenmoot::soundgen::music
