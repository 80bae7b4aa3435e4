#pragma once

#include <functional>

namespace greenmoot {

struct PlayerBlock;

// The parts of a new game whose rules live above the game record (the shop's catalogue and
// offers, the plants' species tables). The app hands them over at start-up; a part without
// a rule keeps the cleared values.
struct NewGameRules {
  std::function<void(PlayerBlock&)> catalogue;      // prices, texts and the basic tools
  std::function<void(PlayerBlock&)> speciesTables;  // every species' worth, then its price
  std::function<void(PlayerBlock&)> seedOffers;     // the day's nine imported seeds
};

inline constexpr int kStartingMoney = 250;           // dollars
inline constexpr int kOfferRefreshSeconds = 86'400;  // imported seeds change once a day

// All four chemical-tray slots free.
void clearChemicalTray(PlayerBlock& player);
// The chemicals a new game begins with. The tutorial's growth step relies on slot 0 holding
// the Insta-Grow Formula.
void fillStarterChemicals(PlayerBlock& player);
// Every tray and storage place without a seed.
void clearSeeds(PlayerBlock& player);
// Four seeds in the first storage row and four in the tray. The tray always offers foliage
// and flower kinds 1 and 17, and no seed is the Magic Tree of Fragrance (13/13).
void placeStarterSeeds(PlayerBlock& player);

}  // namespace greenmoot
