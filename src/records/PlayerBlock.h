#pragma once

#include <array>
#include <cstdint>

#include "records/ChemicalSlot.h"
#include "records/PlantRecord.h"
#include "records/RecordLayout.h"
#include "records/SeedRecord.h"
#include "records/ShopItem.h"

namespace greenmoot {

inline constexpr std::int32_t kFormatVersion = 10101;  // a player block of this layout
inline constexpr int kPotCount = 15;                   // 3 shelves of 5, shelf by shelf
inline constexpr int kSeedPlaces = 129;  // 0..7 tray, 8 unused, 9.. storage (12 rows of 10)
inline constexpr int kTutorialMessages = 209;
inline constexpr int kBugKinds = 48;

// The current player's whole game, saved byte for byte as that player's file.
struct PlayerBlock {
  std::array<char, 36> playerName{};  // at most 32 characters
  std::int32_t scoreId = 0;           // given by the score service; 0 before the first upload
  std::int32_t gameStartTime = 0;     // clock seconds; 0 = no game started
  std::int32_t plantSalesMoney = 0;
  std::int32_t plantsSold = 0;
  std::int32_t averagePrice = 0;
  std::int32_t plantsCured = 0;
  std::int32_t seedsPlanted = 0;
  std::int32_t waterUsed = 0;  // litres
  std::int32_t branchesPruned = 0;
  std::int32_t netSwings = 0;
  std::int32_t bugsCaught = 0;
  std::int32_t nurseryVisitors = 0;
  std::int32_t magicPlantsFound = 0;
  std::int32_t otherMoneyEarned = 0;  // duplicate bugs and discarded seeds
  std::array<std::array<std::uint8_t, 24>, 24> speciesDiscovered{};  // [foliage][flower]
  std::array<std::int32_t, 12> onlineRanks{};
  std::array<std::uint8_t, 580> reserved716{};
  std::int32_t difficulty = 0;  // 0 easy, 1 medium, 2 hard
  float musicVolume = 0;        // 0..1
  std::array<std::int32_t, 4> musicTracks{};
  float soundVolume = 0;       // 0..1
  std::int32_t gameSpeed = 0;  // 10 normal, 15 slow, 2 fast; +9999 while time is stopped
  std::int32_t businessNameLength = 0;
  std::array<char, 41> businessName{};
  std::array<std::uint8_t, 7> reserved1373{};
  std::int32_t heldObject = 0;  // what the hand holds; 0 = nothing
  std::array<std::uint8_t, 12> reserved1384{};
  std::array<std::int32_t, 2> toolFlags{};  // shears and net shown in the tool trays
  std::array<std::int32_t, 6> reserved1404{};
  std::int32_t lastPlantUpdate = 0;        // clock seconds
  std::int32_t nextOfferRefresh = 0;       // clock seconds
  std::array<SeedRecord, 9> seedOffers{};  // 3 rows of 3
  std::array<ShopItem, 39> catalogue{};
  std::array<std::array<std::int32_t, 26>, 26> speciesBaseValue{};  // [foliage][flower]
  std::array<std::array<std::int32_t, 26>, 26> speciesPrice{};      // [foliage][flower]
  std::array<std::int32_t, 37> reserved8416{};
  std::int32_t money = 0;  // dollars
  std::array<std::uint8_t, 6> magicPlantRestored{};
  std::array<std::uint8_t, 2> padding8574{};
  std::array<PlantRecord, kPotCount> pots{};  // index shelf * 5 + pot
  std::array<SeedRecord, kSeedPlaces> seeds{};
  std::array<std::uint8_t, 203> reserved343460{};
  std::uint8_t noTutorialFlag = 0;                                // stands for tutorialPending[-1]
  std::array<std::uint8_t, kTutorialMessages> tutorialPending{};  // 1 = still to be shown
  std::uint8_t reserved343873 = 0;
  std::array<std::uint8_t, kBugKinds> bugCollected{};
  std::array<std::uint8_t, 2> padding343922{};
  std::int32_t formatVersion = 0;  // kFormatVersion, or the file is not ours
  std::int32_t reserved343928 = 0;
  std::array<ChemicalSlot, 4> chemicalTray{};
  std::int32_t pendingTutorial = 0;  // message id waiting to be shown; -1 = none
};

#define GREENMOOT_PLAYER_BLOCK_FIELDS(X) \
  X(playerName, 0, Text)                 \
  X(scoreId, 36, Value)                  \
  X(gameStartTime, 40, Value)            \
  X(plantSalesMoney, 44, Value)          \
  X(plantsSold, 48, Value)               \
  X(averagePrice, 52, Value)             \
  X(plantsCured, 56, Value)              \
  X(seedsPlanted, 60, Value)             \
  X(waterUsed, 64, Value)                \
  X(branchesPruned, 68, Value)           \
  X(netSwings, 72, Value)                \
  X(bugsCaught, 76, Value)               \
  X(nurseryVisitors, 80, Value)          \
  X(magicPlantsFound, 84, Value)         \
  X(otherMoneyEarned, 88, Value)         \
  X(speciesDiscovered, 92, Value)        \
  X(onlineRanks, 668, Value)             \
  X(reserved716, 716, Reserved)          \
  X(difficulty, 1296, Value)             \
  X(musicVolume, 1300, Value)            \
  X(musicTracks, 1304, Value)            \
  X(soundVolume, 1320, Value)            \
  X(gameSpeed, 1324, Value)              \
  X(businessNameLength, 1328, Value)     \
  X(businessName, 1332, Text)            \
  X(reserved1373, 1373, Reserved)        \
  X(heldObject, 1380, Value)             \
  X(reserved1384, 1384, Reserved)        \
  X(toolFlags, 1396, Value)              \
  X(reserved1404, 1404, Reserved)        \
  X(lastPlantUpdate, 1428, Value)        \
  X(nextOfferRefresh, 1432, Value)       \
  X(seedOffers, 1436, Value)             \
  X(catalogue, 1760, Value)              \
  X(speciesBaseValue, 3008, Value)       \
  X(speciesPrice, 5712, Value)           \
  X(reserved8416, 8416, Reserved)        \
  X(money, 8564, Value)                  \
  X(magicPlantRestored, 8568, Value)     \
  X(padding8574, 8574, Reserved)         \
  X(pots, 8576, Value)                   \
  X(seeds, 338816, Value)                \
  X(reserved343460, 343460, Reserved)    \
  X(noTutorialFlag, 343663, Reserved)    \
  X(tutorialPending, 343664, IdSet)      \
  X(reserved343873, 343873, Reserved)    \
  X(bugCollected, 343874, IdSet)         \
  X(padding343922, 343922, Reserved)     \
  X(formatVersion, 343924, Value)        \
  X(reserved343928, 343928, Reserved)    \
  X(chemicalTray, 343932, Value)         \
  X(pendingTutorial, 343980, Value)

GREENMOOT_CHECK_LAYOUT(PlayerBlock, 343984, GREENMOOT_PLAYER_BLOCK_FIELDS)
static_assert(sizeof(PlantRecord) == 22'016 && offsetof(PlayerBlock, pots) + 5 * 22'016 == 118'656,
              "pot (row r, column c) lies at 8576 + 110080 r + 22016 c");

}  // namespace greenmoot
