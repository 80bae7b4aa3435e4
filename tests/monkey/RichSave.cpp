/*
 * Prepares a saved game well under way by driving the game's own state code rather than writing
 * bytes. It points the data folder at the run's folder, clears the config files and pins a virtual
 * clock. It then creates player 1 and fills in money, catalogue, bugs, magic plants, seed boxes
 * and every pot before saving. The overrides and clock must be set before `GameState::instance()`
 * is first used, and every singleton and override is released at the end.
 */
#include "RichSave.h"

#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "media/Logger.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "shop/NewGameRules.h"
#include "state/GameState.h"
#include "support/GrownPots.h"

namespace greenmoot::monkey {
namespace {

// The fixed start of the virtual clock in milliseconds; MonkeyRun passes the same instant in
// seconds to `--clock`.
constexpr std::int64_t kStartMillis = 1'767'225'600'000;

void growEveryPot(PlayerBlock& player) {
  for (int index = 0; index < kPotCount; ++index) {
    // Foliage and flower kinds stay within 1..23 through the modulo. For example, pot 3 gets
    // foliage 1 + 21 % 23 = 22 and flower 1 + 33 % 23 = 11, with health 40 + 12 = 52.
    PlantRecord& pot = test::plantGrown(player, index,
                                        {.foliage = 1 + index * 7 % 23,
                                         .flower = 1 + index * 11 % 23,
                                         .age = 20.0f + static_cast<float>(index),
                                         .health = 40 + 4 * index,
                                         .water = 600,
                                         .blossoms = 3,
                                         .extraBlossoms = 2});
    // Pots 0, 3, 6 and so on are put up for sale, and only pot 4 is infested.
    pot.forSale = index % 3 == 0 ? 1 : 0;
    pot.infested = index == 4 ? 1 : 0;
  }
}

}  // namespace

void writeRichSave(const std::filesystem::path& dataFolder) {
  Paths::setDataFolderOverride(dataFolder);
  Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{});
  GameState::useClock(std::make_shared<VirtualClock>(kStartMillis));
  // A fixed `srand` seed makes any `rand` draws during setup the same each time, so every run
  // folder gets an identical save.
  std::srand(11);
  GameState& state = GameState::instance();
  buildSpeciesNames(state.speciesNames);
  state.setNewGameRules(newGameRules());
  state.createPlayer(1, "Monkey");
  PlayerBlock& player = state.player;
  player.gameSpeed = 10;
  player.money = 25'000;
  player.tutorialPending.fill(0);
  for (std::size_t entry = 0; entry < player.catalogue.size(); ++entry) {
    player.catalogue[entry].owned = entry % 2 == 0 ? 1 : 0;
  }
  for (std::size_t kind = 0; kind < player.bugCollected.size(); kind += 2) {
    player.bugCollected[kind] = 1;
  }
  player.magicPlantRestored[0] = 1;
  player.magicPlantRestored[2] = 1;
  for (std::size_t place = 0; place < player.seeds.size(); ++place) {
    SeedRecord& seed = player.seeds[place];
    seed = SeedRecord::empty();
    seed.occupied = 1;
    seed.foliageKind = 1 + static_cast<int>(place) % 23;
    seed.flowerKind = 1 + static_cast<int>(place * 5) % 23;
    // The picture index follows from the foliage kind, for example foliage 3 gives 4 * 3 - 4 = 8.
    seed.picture = 4 * seed.foliageKind - 4;
    seed.value = 10 + static_cast<int>(place);
  }
  growEveryPot(player);
  player.gameStartTime = state.clockSeconds() + 1;
  // The same state is written to slot 1, to slot 1's backup slot and to slot 0.
  state.save(1);
  state.save(1 + GameState::kBackupSlotOffset);
  state.save(0);
  PlantManager::release();
  GameState::release();
  GameState::useClock(nullptr);
  Logger::release();
  Paths::setDataFolderOverride(std::nullopt);
  Paths::setConfigFilesOverride(std::nullopt);
}

}  // namespace greenmoot::monkey
