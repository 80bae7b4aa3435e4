/*
 * Checks that GameState::newGame runs its filling steps in a fixed order of random draws. It does
 * so by replaying the same steps by hand on a fresh player block from the same seed and comparing
 * the parts byte for byte. It also checks that two new games from one seed give identical player
 * blocks.
 */
#include <cstdlib>
#include <cstring>
#include <memory>

#include <gtest/gtest.h>

#include "app/ProcessObjects.h"
#include "plants/SpeciesTables.h"
#include "platform/PlatformServices.h"
#include "records/ToolTiers.h"
#include "shop/ItemCatalogue.h"
#include "shop/SeedOffers.h"
#include "state/GameState.h"
#include "state/NewGame.h"
#include "support/IsolatedFiles.h"

namespace greenmoot {
namespace {

// A new game through the rules the process owner wires: catalogue, species tables and
// offers are filled, and the draws replay exactly from the same seed.
class NewGameTest : public ::testing::Test {
 protected:
  test::IsolatedFiles files_;
  // Members are built in declaration order, so the services and their clock exist before the
  // process objects take that clock.
  PlatformServices services_ = PlatformServices::headless(1'700'000'000'000);
  ProcessObjects objects_{services_.clock};
};

TEST_F(NewGameTest, FillsEveryPartInTheOrderOfItsDraws) {
  GameState& state = GameState::instance();
  state.player.magicPlantRestored[1] = 1;  // a finished game's Flower of Knowledge
  std::srand(2024);
  state.newGame();

  // The same steps by hand, from the same seed.
  auto expected = std::make_unique<PlayerBlock>();
  std::srand(2024);
  initCatalogue(*expected);
  resetSpeciesValues(*expected);
  resetSpeciesPrices(*expected);
  refreshSeedOffers(*expected);
  const PlayerBlock& player = state.player;
  // Pot styles are drawn between the seed offers and the seeds, so they are checked here against
  // the same rand sequence, which keeps the later seed steps in step with newGame's.
  for (const PlantRecord& pot : player.pots) {
    EXPECT_EQ(pot.potStyle, std::rand() % 6);
  }
  clearSeeds(*expected);
  placeStarterSeeds(*expected);

  EXPECT_EQ(std::memcmp(&player.catalogue, &expected->catalogue, sizeof player.catalogue), 0);
  EXPECT_EQ(std::memcmp(&player.speciesBaseValue, &expected->speciesBaseValue,
                        sizeof player.speciesBaseValue),
            0);
  EXPECT_EQ(player.speciesBaseValue[1][1], speciesWorth(1, 1));
  EXPECT_EQ(std::memcmp(&player.speciesPrice, &expected->speciesPrice, sizeof player.speciesPrice),
            0);
  EXPECT_EQ(std::memcmp(&player.seedOffers, &expected->seedOffers, sizeof player.seedOffers), 0);
  EXPECT_EQ(std::memcmp(&player.seeds, &expected->seeds, sizeof player.seeds), 0);
  for (const SeedRecord& offer : player.seedOffers) {
    EXPECT_EQ(offer.occupied, 1);
  }
  // The next offer refresh is one day, 86,400 seconds, after the game clock's current second.
  EXPECT_EQ(player.nextOfferRefresh, state.clockSeconds() + 86'400);
  EXPECT_TRUE(itemOwned(player, 10));
  EXPECT_EQ(netTier(player), 0);
}

TEST_F(NewGameTest, ASeededNewGameIsTheSameTwice) {
  GameState& state = GameState::instance();
  std::srand(5);
  state.newGame();
  auto first = std::make_unique<PlayerBlock>();
  std::memcpy(static_cast<void*>(first.get()), &state.player, sizeof(PlayerBlock));
  // Changing money makes the second newGame overwrite the block, so the comparison cannot pass on
  // untouched memory.
  state.player.money = 1;
  std::srand(5);
  state.newGame();
  EXPECT_EQ(std::memcmp(first.get(), &state.player, sizeof(PlayerBlock)), 0);
}

}  // namespace
}  // namespace greenmoot
