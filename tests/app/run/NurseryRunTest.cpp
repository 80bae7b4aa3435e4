#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/GreenhouseSpots.h"
#include "app/run/RunGame.h"
#include "support/ScratchFolder.h"

namespace greenmoot::nursery_run {
namespace {

using nlohmann::json;
using test::readFile;
using test::runGameBinary;
using test::saveOf;
using test::Script;

namespace spot = test::spot;

constexpr int kNursery = 11;
constexpr int kLooking[] = {3, 4};  // at a plant, from its viewing spot
constexpr int kBuying = 9;
constexpr int kWay = 26;  // the action that leads round an obstacle
constexpr int kLookouts = 60;

// A new player's two starter plants grow up and go on sale; in the nursery visitors come in
// at the gate, wander round the tables, look, think and buy both; back in the greenhouse the
// sold pots are empty, and the saved game keeps the money and the statistics.
TEST(NurseryRun, VisitorsComeInLookAndBuyThePlantsForSale) {
  test::ScratchFolder folder;
  Script play(folder.path());
  int f = play.newPlayerWithoutTutorial("Ada");
  const auto at = [&](int offset, const std::string& command) { play.at(f + offset, command); };
  at(10, "clock +90000");  // a day on: the starter plants are old enough to sell
  at(20, std::string("click ") + spot::kTop0);
  at(30, std::string("click ") + spot::kSell);
  at(40, std::string("click ") + spot::kTop1);
  at(50, std::string("click ") + spot::kSell);
  play.dump(f + 60, "marked");
  at(70, "key n");
  at(71, "until screen 11 within 60");
  play.screenshot(f + 72, "nursery");
  // Every other second, the visitors as time runs.
  for (int i = 0; i < kLookouts; ++i) {
    play.dump(f + 100 + 60 * i, "look" + std::to_string(i));
  }
  f += 100 + 60 * kLookouts;
  at(1, "until sold 2 within 36000");
  play.dump(f + 2, "sold");
  play.screenshot(f + 3, "busy");
  at(20, "key m");
  at(21, "until screen 1 within 60");
  play.dump(f + 22, "back");
  at(30, "quit");
  folder.write("play.txt", play.text());
  ASSERT_EQ(runGameBinary("--headless --seed 7 --clock 1767225600 --script '" +
                              (folder / "play.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");

  const auto dumped = [&](const std::string& name) {
    return json::parse(readFile(folder / (name + ".json")));
  };
  const json marked = dumped("marked")["player"];
  ASSERT_EQ(marked["pots"][0]["forSale"], 1);
  ASSERT_EQ(marked["pots"][1]["forSale"], 1);

  // What the visitors were seen doing.
  std::set<int> activities;
  int mostVisitors = 0;
  bool insideTheFence = false;
  bool thinking = false;
  bool roundAnObstacle = false;
  for (int i = 0; i < kLookouts; ++i) {
    const json look = dumped("look" + std::to_string(i));
    ASSERT_EQ(look["screenId"], kNursery);
    const json& visitors = look["runtime"]["visitors"];
    mostVisitors = std::max(mostVisitors, visitors["count"].get<int>());
    for (const json& visitor : visitors["list"]) {
      activities.insert(visitor["activity"].get<int>());
      insideTheFence = insideTheFence || visitor["y"].get<int>() > 150;
      thinking = thinking || visitor["thought"].get<int>() >= 0;
      roundAnObstacle = roundAnObstacle || visitor["action"].get<int>() == kWay;
    }
  }
  EXPECT_GE(mostVisitors, 3);
  EXPECT_TRUE(insideTheFence);
  EXPECT_TRUE(thinking);
  EXPECT_TRUE(roundAnObstacle);
  EXPECT_TRUE(activities.count(kLooking[0]) + activities.count(kLooking[1]) > 0);

  // Both plants sold at their species' asking price, and a buyer came for one.
  const json sold = dumped("sold");
  const json& player = sold["player"];
  EXPECT_EQ(player["plantsSold"], 2);
  const int price0 = marked["speciesPrice"][marked["pots"][0]["foliageKind"].get<int>()]
                           [marked["pots"][0]["flowerKind"].get<int>()];
  const int price1 = marked["speciesPrice"][marked["pots"][1]["foliageKind"].get<int>()]
                           [marked["pots"][1]["flowerKind"].get<int>()];
  EXPECT_EQ(player["plantSalesMoney"], price0 + price1);
  EXPECT_EQ(player["money"], marked["money"].get<int>() + price0 + price1);
  EXPECT_GT(player["nurseryVisitors"].get<int>(), 0);
  bool buyer = false;
  for (const json& visitor : sold["runtime"]["visitors"]["list"]) {
    buyer = buyer || visitor["activity"] == kBuying;
  }
  EXPECT_TRUE(buyer);
  for (int pot : {0, 1}) {
    EXPECT_EQ(player["pots"][pot]["sold"], 1) << pot;
  }

  // Back in the greenhouse the sold pots are empty; the saved game agrees.
  const json back = dumped("back");
  EXPECT_EQ(back["runtime"]["visitors"], nullptr);
  const json save = saveOf(folder, 1)["player"];
  for (const json* state : {&back["player"], &save}) {
    for (int pot : {0, 1}) {
      EXPECT_EQ((*state)["pots"][pot]["planted"], 0) << pot;
    }
    EXPECT_EQ((*state)["money"], player["money"]);
    EXPECT_EQ((*state)["plantsSold"], 2);
    EXPECT_EQ((*state)["plantSalesMoney"], price0 + price1);
    EXPECT_EQ((*state)["nurseryVisitors"], player["nurseryVisitors"]);
  }
}

}  // namespace
}  // namespace greenmoot::nursery_run
