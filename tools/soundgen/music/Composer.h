#pragma once

#include "music/Piece.h"
#include "music/Score.h"

namespace greenmoot::soundgen::music {

// Writes a piece out as timed notes: its form, tunes, accompaniment, dynamics and a human
// touch. The same piece (seed included) always gives the same score. Throws
// std::invalid_argument when a section names a player the piece does not have.
Score compose(const Piece& piece);

// Length of the piece in beats, as written.
double pieceBeats(const Piece& piece);

}  // namespace greenmoot::soundgen::music
