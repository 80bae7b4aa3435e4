#pragma once

#include <vector>

namespace greenmoot::soundgen::music {

// One note for the synthesiser; times in seconds from the start of the piece.
struct NoteEvent {
  double start = 0.0;
  double length = 0.0;
  int channel = 0;
  int key = 60;
  int velocity = 64;

  double end() const { return start + length; }
  bool operator==(const NoteEvent&) const = default;
};

// The sound a MIDI channel is set to before the first note: a General MIDI bank/program and
// the mixer controllers (0..127).
struct ChannelSetup {
  int channel = 0;
  int bank = 0;  // 128 selects a drum kit
  int program = 0;
  int volume = 100;
  int pan = 64;
  int reverb = 40;
  int chorus = 0;
};

// A composed piece: what the renderer plays. A looping score repeats every `length` seconds
// exactly; notes may ring past it into the next pass.
struct Score {
  std::vector<ChannelSetup> channels;
  std::vector<NoteEvent> notes;
  double length = 0.0;
  bool loops = false;
};

}  // namespace greenmoot::soundgen::music
