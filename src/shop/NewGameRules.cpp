/*
 * Bundles the new-game steps as callbacks: catalogue setup, a species step that resets worth and
 * then prices, and the first seed offers.
 */
#include "shop/NewGameRules.h"

#include "plants/SpeciesTables.h"
#include "shop/ItemCatalogue.h"
#include "shop/SeedOffers.h"

namespace greenmoot {

NewGameRules newGameRules() {
  NewGameRules rules;
  rules.catalogue = &initCatalogue;
  rules.speciesTables = [](PlayerBlock& player) {
    resetSpeciesValues(player);
    resetSpeciesPrices(player);
  };
  rules.seedOffers = &refreshSeedOffers;
  return rules;
}

}  // namespace greenmoot
