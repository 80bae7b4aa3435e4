#include <cstdlib>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/GreenhouseSpots.h"
#include "app/run/RunGame.h"
#include "support/ScratchFolder.h"

namespace greenmoot::greenhouse_run {
namespace {

using nlohmann::json;
using test::readFile;
using test::runGameBinary;
using test::saveOf;
using test::Script;

namespace spot = test::spot;

// A new player's first session, with the mouse alone: the story declined, then soil, water,
// a seed planted, time passing, pollen carried from one mature plant to another, a ripe
// seed harvested to the tray and planted, a seed sold in the trash, a plant put on sale and
// its species priced. The saved game shows every result.
TEST(GreenhouseRun, ANewPlayerPlaysTheBreedingLoop) {
  test::ScratchFolder folder;
  Script play(folder.path());
  play.skipSplash(test::screen::kMenu)
      .click(6, "480 350")
      .at(20, "text Ada")
      .click(25, "311 387")
      .until(26, test::screen::kStoryPage)
      .click(30, "400 300")
      .until(31, test::screen::kStoryQuestion)
      .click(31 + test::kStoryFadedIn, "490 575")  // "No"
      .until(32 + test::kStoryFadedIn, test::screen::kGreenhouse);
  int f = 32 + test::kStoryFadedIn;
  const auto at = [&](int offset, const std::string& command) { play.at(f + offset, command); };
  at(1, "until message 195 within 120");
  at(25, std::string("click ") + spot::kWelcomeOk);
  at(26, "until dialogs 0 within 60");
  f += 26;
  play.dump(f + 1, "start");

  // Soil into two empty pots, then water both well past what a seed needs.
  at(5, std::string("click ") + spot::kSoilBag);
  at(10, std::string("click ") + spot::kMiddle0);
  at(20, std::string("click ") + spot::kMiddle1);
  at(30, std::string("click ") + spot::kSoilBag);
  at(40, std::string("click ") + spot::kWateringCan);
  at(42, std::string("mouse ") + spot::kMiddle0);
  at(43, std::string("press ") + spot::kMiddle0);
  at(95, std::string("release ") + spot::kMiddle0);
  at(97, std::string("mouse ") + spot::kMiddle1);
  at(98, std::string("press ") + spot::kMiddle1);
  at(150, std::string("release ") + spot::kMiddle1);
  at(155, std::string("click ") + spot::kWateringCan);
  // The first tray seed into the first watered pot; the second one sold in the trash.
  at(170, std::string("press ") + spot::kTraySeed0);
  at(172, std::string("mouse ") + spot::kMiddle0);
  at(174, std::string("release ") + spot::kMiddle0);
  at(185, std::string("press ") + spot::kTraySeed1);
  at(187, std::string("mouse ") + spot::kTrash);
  at(189, std::string("release ") + spot::kTrash);
  play.dump(f + 190, "planted");

  // Sixteen plant hours later the starter plants are mature: pollen from the first onto
  // the second, then six more hours to ripen its seeds.
  at(200, "clock +10000");
  at(210, std::string("click ") + spot::kTop0);
  at(220, std::string("press ") + spot::kPollenArea);
  at(221, "until held 9 within 5");
  at(222, std::string("mouse ") + spot::kTop1);
  at(224, std::string("release ") + spot::kTop1);
  at(230, "clock +3600");
  at(240, std::string("click ") + spot::kTop1);
  play.dump(f + 245, "ripe");
  // A ripe seed into the tray, and from there into the second watered pot.
  at(250, std::string("press ") + spot::kSeedArea);
  at(251, "until held 20 within 5");
  at(252, std::string("mouse ") + spot::kTraySlot4);
  at(254, std::string("release ") + spot::kTraySlot4);
  play.dump(f + 256, "harvested");
  at(270, std::string("press ") + spot::kTraySlot4);
  at(272, std::string("mouse ") + spot::kMiddle1);
  at(274, std::string("release ") + spot::kMiddle1);

  // The first starter plant goes on sale at a price of its own.
  at(290, std::string("click ") + spot::kTop0);
  at(300, std::string("click ") + spot::kSell);
  at(310, std::string("click ") + spot::kPrice);
  at(311, "until dialogs 1 within 10");
  for (int i = 0; i < 6; ++i) {
    at(330 + i, "key Backspace");
  }
  at(340, "text 123");
  at(342, "key Return");
  at(343, "until dialogs 0 within 60");
  play.dump(f + 344, "end");
  at(350, "quit");

  folder.write("play.txt", play.text());
  ASSERT_EQ(runGameBinary("--headless --seed 7 --clock 1767225600 --script '" +
                              (folder / "play.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");

  const json start = json::parse(readFile(folder / "start.json"))["player"];
  const json planted = json::parse(readFile(folder / "planted.json"))["player"];
  const json ripe = json::parse(readFile(folder / "ripe.json"))["player"];
  const json harvested = json::parse(readFile(folder / "harvested.json"))["player"];
  const json save = saveOf(folder, 1)["player"];

  const json& firstSeed = start["seeds"][0];
  const json& soldSeed = start["seeds"][1];
  ASSERT_EQ(firstSeed["occupied"], 1);
  ASSERT_EQ(soldSeed["occupied"], 1);
  const json& pots = save["pots"];
  // Soil, water and the tray seed in the first middle pot; its tray slot emptied.
  EXPECT_EQ(pots[5]["hasSoil"], 1);
  EXPECT_GE(planted["pots"][5]["water"].get<int>(), 200);  // enough to plant in
  EXPECT_EQ(pots[5]["foliageKind"], firstSeed["foliageKind"]);
  EXPECT_EQ(pots[5]["flowerKind"], firstSeed["flowerKind"]);
  EXPECT_EQ(planted["seeds"][0]["occupied"], 0);
  // The sold seed paid its worth.
  EXPECT_EQ(planted["seeds"][1]["occupied"], 0);
  EXPECT_EQ(save["money"].get<int>(), 250 + soldSeed["value"].get<int>());
  EXPECT_EQ(save["otherMoneyEarned"], soldSeed["value"]);
  // The second starter plant was pollinated by the first and ripened seeds.
  EXPECT_EQ(ripe["pots"][1]["crossSeed"]["occupied"], 1);
  EXPECT_GT(ripe["pots"][1]["ripeSeeds"].get<int>(), 0);
  // One ripe seed went to the tray and from there into the second middle pot.
  const json& crossSeed = ripe["pots"][1]["crossSeed"];
  EXPECT_EQ(harvested["seeds"][4]["foliageKind"], crossSeed["foliageKind"]);
  EXPECT_EQ(pots[1]["seedsTaken"].get<int>(), ripe["pots"][1]["seedsTaken"].get<int>() + 1);
  EXPECT_EQ(pots[1]["ripeSeeds"].get<int>(), ripe["pots"][1]["ripeSeeds"].get<int>() - 1);
  EXPECT_EQ(save["seeds"][4]["occupied"], 0);
  EXPECT_EQ(pots[6]["planted"], 1);
  EXPECT_EQ(pots[6]["foliageKind"], crossSeed["foliageKind"]);
  EXPECT_EQ(pots[6]["flowerKind"], crossSeed["flowerKind"]);
  EXPECT_EQ(save["seedsPlanted"].get<int>(), start["seedsPlanted"].get<int>() + 2);
  // The first starter plant is for sale, and its species asks 123 dollars.
  EXPECT_EQ(pots[0]["forSale"], 1);
  const int foliage = pots[0]["foliageKind"].get<int>();
  const int flower = pots[0]["flowerKind"].get<int>();
  EXPECT_EQ(save["speciesPrice"][foliage][flower], 123);
}

}  // namespace
}  // namespace greenmoot::greenhouse_run
