#pragma once

namespace greenmoot {

class GameState;

// The four plants a new game begins with, in the first four pots of the top shelf, each
// eight plant hours old. Planted when the player actually begins (the end of the story).
void plantStarterPlants(GameState& state);

}  // namespace greenmoot
