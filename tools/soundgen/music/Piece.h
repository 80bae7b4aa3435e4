#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "music/Theory.h"

namespace greenmoot::soundgen::music {

// What a player does in the band.
enum class Role { Melody, Counter, Accompaniment, Bass, Percussion };

// How an accompanying player turns a chord into notes.
enum class Pattern {
  Line,        // melody and counter-melody players: no figure
  Sustain,     // held chords, voice-led, tied where a note stays (pads, strings)
  Rising,      // broken chord in eighths, up and back down (harp, piano)
  Alberti,     // low-high-middle-high in eighths (piano)
  Fingerpick,  // thumb on the beats, fingers between (guitar)
  Strum,       // soft down and up strums (guitar)
  Waltz,       // bass on one, chord on two and three
  Ostinato,    // a repeating eighth figure (marimba)
  Roots,       // bass: the root held through each chord
  RootFifth,   // bass: root and fifth, stepping into the next root
  Shaker,      // percussion: soft eighths on the maracas
  BrushKit,    // percussion: soft kick, brush taps and maracas
};

// One player: a General MIDI sound, its register and its place in the mix.
struct Instrument {
  std::string name;  // sections switch players on by this name
  Role role = Role::Accompaniment;
  Pattern pattern = Pattern::Line;
  int program = 0;
  int bank = 0;  // 128 for a drum kit
  int low = 48;  // register, MIDI keys
  int high = 84;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
  double level = 1.0;    // velocity scale against the other players
  double legato = 0.95;  // sounding fraction of each written length
};

// How a section's last phrase ends.
enum class Cadence {
  Open,    // on a note other than the tonic: the music goes on
  Closed,  // on the tonic
  Final,   // on the tonic, with the last chord struck once and left to ring
  Loop,    // on the tonic, the accompaniment flowing on into the start again
};

// A stretch of the form: its chords, who plays, which tune and how loud.
struct Section {
  std::string progression;   // see parseProgression
  std::string layers;        // names of the players, separated by spaces
  char theme = 0;            // tune letter ('A', 'B' ...), 0 for none
  int variation = 0;         // 0 the tune as made, higher more varied
  double dynamic = 0.5;      // loudness 0..1 at the start
  double dynamicEnd = -1.0;  // at the end; negative keeps `dynamic`
  Cadence cadence = Cadence::Closed;
};

// A whole piece: everything the composer needs, nothing it invents unseeded.
struct Piece {
  std::string name;
  std::uint64_t seed = 0;
  Key key;
  double tempo = 90.0;  // quarter notes a minute
  int beatsPerBar = 4;
  double density = 0.5;  // 0 a sparse tune, 1 a busy one
  std::vector<Instrument> instruments;
  std::vector<Section> sections;
  bool loops = false;
  double ritardando = 0.0;  // share of the tempo lost over the last bars (not for loops)
  int ritardandoBars = 2;
  float gain = 1.0f;  // level against the other pieces, for one whose peaks are already low
};

}  // namespace greenmoot::soundgen::music
