#pragma once

#include <vector>

#include "music/Piece.h"

namespace greenmoot::soundgen::music {

// The game's five pieces: "menu.ogg" (looping) and "song1.ogg" .. "song4.ogg", each in its own
// key, tempo and band.
std::vector<Piece> gardenPieces();

}  // namespace greenmoot::soundgen::music
