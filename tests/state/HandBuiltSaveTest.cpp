/*
 * Builds a player save and a settings save byte by byte, from offsets written here rather than
 * taken from the game's structs. It then checks four things: the game loads them, dumpSaveFile
 * reports each value as JSON, broken files are refused with their path in the error, and
 * liveStateToJson carries the screen, the clock and both blocks. Both files start with a 12-byte
 * header: the magic text at 0, the reference time at 4 and the data size at 8. The fixture writes
 * the settings file as slot 0 and the player file as slot 2. Slot 2 is the one the settings'
 * currentSlot names.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "state/GameState.h"
#include "state/StateJson.h"
#include "state/StateTestSupport.h"

namespace greenmoot {
namespace {

using test::putFloat;
using test::putInt;
using test::putText;

// Offsets written out from the file format's tables, independent of the game's structs.
constexpr std::size_t kHeader = 12;
// Size of the player data after the header; the dump reports it as dataSize.
constexpr std::size_t kPlayerSize = 343'984;
// Pots start at 8576, in rows of 110 080 bytes holding five pots of 22 016 bytes each. Row 1,
// column 2 is pot 1 × 5 + 2 = 7, at 8576 + 110 080 + 44 032 = 162 688. The dump lists 15 pots,
// three rows of five.
constexpr std::size_t kPot12 = 8576 + 110'080 * 1 + 22'016 * 2;  // row 1, column 2: pot 7
// A pot's sections begin 168 bytes into it and are 364 bytes each.
constexpr std::size_t kSection0 = kPot12 + 168;
constexpr std::size_t kSection1 = kSection0 + 364;
// Seeds are 36-byte records from 338 816; the dump lists 129 of them.
constexpr std::size_t kSeed9 = 338'816 + 9 * 36;
// Catalogue entries are 32 bytes from 1760; the dump lists 39.
constexpr std::size_t kCatalogue16 = 1760 + 16 * 32;
// The chemical tray starts at 343 932 with 12-byte slots, so this is slot 1.
constexpr std::size_t kTray1 = 343'932 + 12;
// Two hours before kStartTime, so the loaded game's clock reads 7200.
constexpr std::int64_t kReference = test::kStartTime - 7200;

std::vector<std::uint8_t> handBuiltPlayerFile() {
  std::vector<std::uint8_t> bytes(kHeader + kPlayerSize, 0);
  putText(bytes, 0, "vrkg");
  putInt(bytes, 4, kReference);
  putInt(bytes, 8, kPlayerSize);
  // Offsets in the comments below are within the player block; `at` adds the 12-byte header.
  const auto at = [](std::size_t offset) { return kHeader + offset; };
  putText(bytes, at(0), "Hand Made");
  putInt(bytes, at(36), 4242);                     // scoreId
  putInt(bytes, at(40), 3600);                     // gameStartTime
  putInt(bytes, at(48), 3);                        // plantsSold
  bytes[at(92 + 3 * 24 + 5)] = 1;                  // speciesDiscovered[3][5]
  putInt(bytes, at(668 + 11 * 4), 17);             // onlineRanks[11]
  bytes[at(716)] = 0xEE;                           // reserved: never shown
  putInt(bytes, at(1296), 2);                      // difficulty
  putFloat(bytes, at(1300), 0.25f);                // musicVolume
  putInt(bytes, at(1304 + 12), 1);                 // musicTracks[3]
  putInt(bytes, at(1324), 15);                     // gameSpeed
  putInt(bytes, at(1328), 6);                      // businessNameLength
  // The dump must show this 0xFC byte as the UTF-8 pair C3 BC.
  putText(bytes, at(1332), "Gr\xfcn Co");          // businessName, Latin-1
  putInt(bytes, at(1380), 9);                      // heldObject
  putInt(bytes, at(1396), 1);                      // toolFlags[0]
  putInt(bytes, at(1428), 5000);                   // lastPlantUpdate
  putInt(bytes, at(1436 + 36 + 16), 21);           // seedOffers[1].foliageKind
  putInt(bytes, at(kCatalogue16), 125);            // price
  bytes[at(kCatalogue16 + 4)] = 1;                 // owned
  putInt(bytes, at(kCatalogue16 + 20), 3);         // doses
  putInt(bytes, at(3008 + (4 * 26 + 4) * 4), 95);  // speciesBaseValue[4][4]
  putInt(bytes, at(5712 + (4 * 26 + 4) * 4), 99);  // speciesPrice[4][4]
  putInt(bytes, at(8564), 1234);                   // money
  bytes[at(8568 + 2)] = 1;                         // magicPlantRestored[2]

  // Fields of pot 7. Each offset is checked by a matching key in the dump test.
  putFloat(bytes, at(kPot12 + 16), 12.5f);  // age
  putInt(bytes, at(kPot12 + 24), 3);        // potStyle
  putInt(bytes, at(kPot12 + 28), 1);        // hasSoil
  putInt(bytes, at(kPot12 + 32), 400);      // water
  putInt(bytes, at(kPot12 + 36), 88);       // health
  bytes[at(kPot12 + 56)] = 1;               // planted
  putInt(bytes, at(kPot12 + 76), 7);        // foliageKind
  putInt(bytes, at(kPot12 + 80), 11);       // flowerKind
  putInt(bytes, at(kPot12 + 84 + 16), 9);   // crossSeed.foliageKind
  bytes[at(kPot12 + 84 + 24)] = 1;          // crossSeed.occupied: pollinated
  putInt(bytes, at(kPot12 + 128), 95);      // vigor
  putInt(bytes, at(kPot12 + 144), 2);       // ripeSeeds
  putInt(bytes, at(kPot12 + 148), 1);       // seedsTaken
  bytes[at(kPot12 + 157)] = 1;              // forSale
  putInt(bytes, at(kPot12 + 160), 321);     // snapshotX
  putInt(bytes, at(kPot12 + 164), 123);     // snapshotY
  putInt(bytes, at(kPot12 + 22'008), 1);    // glowState

  // Section 0 is alive with one child link to section 1 and one blossom. Section 1 is pruned.
  putInt(bytes, at(kSection0 + 0), 4);         // partId
  putInt(bytes, at(kSection0 + 4), 1);         // state: alive
  putFloat(bytes, at(kSection0 + 8), 1.5f);    // birthAge
  putInt(bytes, at(kSection0 + 28), 1);        // childCount
  putInt(bytes, at(kSection0 + 32), 2);        // children[0].connection
  putInt(bytes, at(kSection0 + 36), 1);        // children[0].section
  putInt(bytes, at(kSection0 + 192), 1);       // blossomCount
  putInt(bytes, at(kSection0 + 196), 3);       // blossoms[0].flowerPoint
  putInt(bytes, at(kSection0 + 200), 2);       // blossoms[0].variant
  putFloat(bytes, at(kSection0 + 204), 1.0f);  // blossoms[0].scale
  putInt(bytes, at(kSection0 + 220), 1);       // blossoms[0].state
  putInt(bytes, at(kSection1 + 0), 5);         // partId
  putInt(bytes, at(kSection1 + 4), 3);         // state: pruned
  putInt(bytes, at(kSection1 + 364 + 0), 6);   // section 2 has a part but state 0: the end

  // Seed 9 in dump order. After foliageKind come flowerKind 17, occupied 1, picture 32 and value
  // 1. The picture is 4 × 9 − 4.
  putInt(bytes, at(kSeed9 + 0), -1);  // parentAFoliage
  putInt(bytes, at(kSeed9 + 16), 9);  // foliageKind
  putInt(bytes, at(kSeed9 + 20), 17);
  bytes[at(kSeed9 + 24)] = 1;
  putInt(bytes, at(kSeed9 + 28), 32);
  putInt(bytes, at(kSeed9 + 32), 1);

  bytes[at(343'664 + 12)] = 1;   // tutorialPending[12]
  bytes[at(343'664 + 208)] = 1;  // tutorialPending[208]
  bytes[at(343'874 + 47)] = 1;   // bugCollected[47]
  // formatVersion, reported as 10 101.
  putInt(bytes, at(343'924), 10'101);
  // Tray slot 1: occupied, catalogue number 27, 15 doses.
  bytes[at(kTray1)] = 1;
  putInt(bytes, at(kTray1 + 4), 27);
  putInt(bytes, at(kTray1 + 8), 15);
  putInt(bytes, at(343'980), -1);  // pendingTutorial
  return bytes;
}

std::vector<std::uint8_t> handBuiltSettingsFile() {
  // The 192-byte settings block holds several fields. currentSlot is at 0, previousSlot at 4 and
  // the fullScreen byte at 9. Five 33-byte slot names run from 10 to 175. slotUsed flags follow at
  // 175, and noPlayer is left 0.
  std::vector<std::uint8_t> bytes(kHeader + 192, 0);
  putText(bytes, 0, "vrkg");
  putInt(bytes, 4, kReference);
  putInt(bytes, 8, 192);
  putInt(bytes, kHeader + 0, 2);  // currentSlot
  putInt(bytes, kHeader + 4, 1);  // previousSlot
  bytes[kHeader + 9] = 1;         // fullScreen
  for (std::size_t i = 0; i < 5; ++i) {
    // Only slot 1's name is Latin-1 text, "Zo" followed by byte 0xEB.
    putText(bytes, kHeader + 10 + 33 * i, i == 1 ? std::string("Zo\xeb") : "New Player");
  }
  bytes[kHeader + 175 + 1] = 1;  // slotUsed[1]
  return bytes;
}

class HandBuiltSaveTest : public test::StateTest {
 protected:
  void SetUp() override {
    StateTest::SetUp();
    // The parent folder of the save files may not exist yet, so it is made before writing.
    std::filesystem::create_directories(file(0).parent_path());
    test::writeBytes(file(0), handBuiltSettingsFile());
    test::writeBytes(file(2), handBuiltPlayerFile());
  }
};

TEST_F(HandBuiltSaveTest, TheGameLoadsIt) {
  GameState& game = restartAndScan();
  EXPECT_EQ(game.referenceTime(), kReference);
  // The reference kStartTime − 7200 makes the clock read 7200 at once.
  EXPECT_EQ(game.clockSeconds(), 7200);
  EXPECT_EQ(game.settings.currentSlot, 2);
  // The settings file's fullScreen byte is 1, so the game is not windowed.
  EXPECT_FALSE(game.isWindowed());
  EXPECT_EQ(game.slotName(2), "Hand Made");  // the scan takes the name from the player file
  EXPECT_EQ(game.playerName(), "Hand Made");
  EXPECT_EQ(game.player.money, 1234);
  EXPECT_EQ(game.player.musicVolume, 0.25f);
  EXPECT_EQ(game.player.speciesDiscovered[3][5], 1);
  EXPECT_EQ(game.player.catalogue[16].price, 125);
  const PlantRecord& pot = game.player.pots[7];
  EXPECT_EQ(pot.foliageKind, 7);
  EXPECT_EQ(pot.age, 12.5f);
  EXPECT_EQ(pot.crossSeed.occupied, 1);
  EXPECT_EQ(pot.sections[0].blossoms[0].scale, 1.0f);
  EXPECT_EQ(pot.sections[1].state, 3);
  EXPECT_EQ(pot.glowState, 1);
  EXPECT_EQ(game.player.seeds[9].flowerKind, 17);
  EXPECT_EQ(game.player.chemicalTray[1].catalogueNumber, 27);
  EXPECT_EQ(game.player.pendingTutorial, -1);
  // gameStartTime is 3600 and the clock reads 7200, so one hour has been played.
  EXPECT_EQ(game.hoursPlayed(), 1u);
}

TEST_F(HandBuiltSaveTest, TheDumpReportsItsValues) {
  const SaveFileDump dump = dumpSaveFile(file(2));
  ASSERT_TRUE(dump.ok) << dump.error;
  const nlohmann::json& json = dump.json;
  EXPECT_EQ(
      json["header"],
      (nlohmann::json{{"magic", "vrkg"}, {"referenceTime", kReference}, {"dataSize", 343'984}}));
  const nlohmann::json& player = json["player"];
  // A player file's dump has no settings part; the dump follows the file's declared size.
  EXPECT_FALSE(json.contains("settings"));
  EXPECT_EQ(player["playerName"], "Hand Made");
  EXPECT_EQ(player["scoreId"], 4242);
  EXPECT_EQ(player["gameStartTime"], 3600);
  EXPECT_EQ(player["plantsSold"], 3);
  EXPECT_EQ(player["speciesDiscovered"][3][5], 1);
  EXPECT_EQ(player["onlineRanks"][11], 17);
  EXPECT_EQ(player["difficulty"], 2);
  EXPECT_EQ(player["musicVolume"], 0.25);
  // Only index 3 was set, through offset 1304 + 12.
  EXPECT_EQ(player["musicTracks"], nlohmann::json({0, 0, 0, 1}));
  EXPECT_EQ(player["gameSpeed"], 15);
  EXPECT_EQ(player["businessName"], "Gr\xc3\xbcn Co");
  EXPECT_EQ(player["heldObject"], 9);
  EXPECT_EQ(player["toolFlags"], nlohmann::json({1, 0}));
  EXPECT_EQ(player["lastPlantUpdate"], 5000);
  EXPECT_EQ(player["seedOffers"][1]["foliageKind"], 21);
  EXPECT_EQ(player["speciesBaseValue"][4][4], 95);
  EXPECT_EQ(player["speciesPrice"][4][4], 99);
  EXPECT_EQ(player["money"], 1234);
  EXPECT_EQ(player["magicPlantRestored"], nlohmann::json({0, 0, 1, 0, 0, 0}));
  // tutorialPending and bugCollected are dumped as the list of set indexes, not as full byte
  // arrays.
  EXPECT_EQ(player["tutorialPending"], nlohmann::json({12, 208}));
  EXPECT_EQ(player["bugCollected"], nlohmann::json({47}));
  EXPECT_EQ(player["formatVersion"], 10'101);
  EXPECT_EQ(player["pendingTutorial"], -1);
  // Reserved and padding fields stay out of the dump, even reserved716, which holds 0xEE.
  for (const char* hidden : {"reserved716", "reserved1373", "padding8574", "noTutorialFlag"}) {
    EXPECT_FALSE(player.contains(hidden)) << hidden;
  }

  ASSERT_EQ(player["catalogue"].size(), 39u);
  EXPECT_EQ(player["catalogue"][16], (nlohmann::json{{"price", 125},
                                                     {"owned", 1},
                                                     {"groupBase", 0},
                                                     {"descriptionId", 0},
                                                     {"nameId", 0},
                                                     {"doses", 3},
                                                     {"messageY", 0}}));
  ASSERT_EQ(player["chemicalTray"].size(), 4u);
  EXPECT_EQ(player["chemicalTray"][1],
            (nlohmann::json{{"occupied", 1}, {"catalogueNumber", 27}, {"doses", 15}}));
  ASSERT_EQ(player["seeds"].size(), 129u);
  EXPECT_EQ(player["seeds"][9], (nlohmann::json{{"parentAFoliage", -1},
                                                {"parentAFlower", 0},
                                                {"parentBFoliage", 0},
                                                {"parentBFlower", 0},
                                                {"foliageKind", 9},
                                                {"flowerKind", 17},
                                                {"occupied", 1},
                                                {"picture", 32},
                                                {"value", 1}}));

  ASSERT_EQ(player["pots"].size(), 15u);
  const nlohmann::json& pot = player["pots"][7];
  const std::pair<const char*, nlohmann::json> potValues[] = {
      {"age", 12.5},     {"potStyle", 3},    {"hasSoil", 1},     {"water", 400},
      {"health", 88},    {"planted", 1},     {"foliageKind", 7}, {"flowerKind", 11},
      {"vigor", 95},     {"ripeSeeds", 2},   {"seedsTaken", 1},  {"forSale", 1},
      {"sold", 0},       {"snapshotX", 321}, {"snapshotY", 123}, {"glowState", 1},
      {"lastUpdate", 0}, {"infested", 0},    {"targetAge", 0.0}, {"glowLevel", 0.0}};
  for (const auto& [key, value] : potValues) {
    EXPECT_EQ(pot[key], value) << key;
  }
  EXPECT_EQ(pot["crossSeed"]["foliageKind"], 9);
  EXPECT_EQ(pot["crossSeed"]["occupied"], 1);
  // Section 2 has a part id but state 0, so the list ends after sections 0 and 1.
  ASSERT_EQ(pot["sections"].size(), 2u);
  const nlohmann::json& section = pot["sections"][0];
  EXPECT_EQ(section["partId"], 4);
  EXPECT_EQ(section["birthAge"], 1.5);
  EXPECT_EQ(section["children"], nlohmann::json::parse(R"([{"connection": 2, "section": 1}])"));
  ASSERT_EQ(section["blossoms"].size(), 1u);
  EXPECT_EQ(section["blossoms"][0]["variant"], 2);
  EXPECT_EQ(section["blossoms"][0]["scale"], 1.0);
  EXPECT_EQ(pot["sections"][1]["state"], 3);
  // Section 1 has childCount 0, which gives an empty array. An untouched pot has no sections at
  // all.
  EXPECT_EQ(pot["sections"][1]["children"], nlohmann::json::array());
  EXPECT_EQ(player["pots"][0]["sections"], nlohmann::json::array());
}

TEST_F(HandBuiltSaveTest, TheSettingsDumpReportsItsValues) {
  const SaveFileDump dump = dumpSaveFile(file(0));
  ASSERT_TRUE(dump.ok) << dump.error;
  EXPECT_EQ(dump.json["header"]["dataSize"], 192);
  EXPECT_EQ(
      dump.json["settings"],
      (nlohmann::json{
          {"currentSlot", 2},
          {"previousSlot", 1},
          {"fullScreen", 1},
          {"slotNames", {"New Player", "Zo\xc3\xab", "New Player", "New Player", "New Player"}},
          {"slotUsed", {0, 1, 0, 0, 0}},
          {"noPlayer", 0}}));
  GameState& game = restart();
  EXPECT_EQ(game.slotName(2), "Zo\xeb");
}

TEST_F(HandBuiltSaveTest, BrokenFilesAreReportedNotDumped) {
  // The cases are: no bytes, a header cut short, foreign magic, a settings file declaring 191
  // bytes, and a player file cut in half. Each is written under the same name so that the error
  // text can be checked for it.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> broken{
      {"empty", {}},
      {"short", {'v', 'r', 'k', 'g', 0, 0}},
      {"foreign", std::vector<std::uint8_t>(300, 'a')},
      {"odd size",
       [] {
         auto bytes = handBuiltSettingsFile();
         putInt(bytes, 8, 191);
         return bytes;
       }()},
      {"cut off", [] {
         auto bytes = handBuiltPlayerFile();
         bytes.resize(bytes.size() / 2);
         return bytes;
       }()}};
  for (const auto& [name, bytes] : broken) {
    test::writeBytes(root_ / "broken.vrk", bytes);
    const SaveFileDump dump = dumpSaveFile(root_ / "broken.vrk");
    EXPECT_FALSE(dump.ok) << name;
    EXPECT_NE(dump.error.find("broken.vrk"), std::string::npos) << name;
  }
  // A file that does not exist is refused too.
  EXPECT_FALSE(dumpSaveFile(root_ / "missing.vrk").ok);
}

TEST_F(HandBuiltSaveTest, TheLiveStateCarriesScreenClockAndBothBlocks) {
  GameState& game = restartAndScan();
  game.setScreen(SCREEN_NURSERY);
  const nlohmann::json live = liveStateToJson(game);
  EXPECT_EQ(live["screenId"], SCREEN_NURSERY);
  EXPECT_EQ(live["clockSeconds"], 7200);
  EXPECT_EQ(live["settings"]["currentSlot"], 2);
  EXPECT_EQ(live["player"]["money"], 1234);
  // nlohmann's dump throws on invalid UTF-8 by default. Passing shows that Latin-1 text from both
  // blocks has been converted.
  EXPECT_NO_THROW((void)live.dump());
}

}  // namespace
}  // namespace greenmoot
