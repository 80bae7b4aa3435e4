#pragma once

#include "state/NewGame.h"

namespace greenmoot {

// What a new game takes from above the game record: the shop catalogue, the species'
// worth and prices, and the day's imported seeds, in that order.
NewGameRules newGameRules();

}  // namespace greenmoot
