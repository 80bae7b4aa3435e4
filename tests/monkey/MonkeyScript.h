#pragma once

#include <cstdint>
#include <random>
#include <string>

namespace greenmoot::monkey {

// A script of random input for a headless run: clicks, drags, pointer moves, keys, typed
// text and clock jumps (a few of them years), with the screen-changing keys common enough
// that every screen comes up. `richSave`: the run starts from a player's game already under
// way (the splash leads straight to the greenhouse); else it makes a new player first.
std::string monkeyScript(std::uint32_t seed, int frames, bool richSave);

}  // namespace greenmoot::monkey
