#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/RunGame.h"
#include "support/ScratchFolder.h"

namespace greenmoot::supplies_run {
namespace {

using nlohmann::json;
using test::dumped;
using test::readFile;
using test::runGameBinary;
using test::saveOf;
using test::Script;

constexpr std::size_t kMoneyOffset = 8564;  // in the player block

// Where things are, as "x y".
namespace spot {
// The purchase dialog's buttons: Buy and Cancel when the good may be bought, else OK alone.
constexpr const char* kBuy = "287 409";
constexpr const char* kOk = "398 409";
// Goods in the shop.
constexpr const char* kPlantFood = "632 89";
constexpr const char* kVitamins = "688 89";
constexpr const char* kInsectPoison = "744 89";
constexpr const char* kCommonSoil = "271 82";
constexpr const char* kSoilFromVellora = "271 222";
constexpr const char* kLargeNet = "442 152";
constexpr const char* kWaterFromVellora = "328 222";
constexpr const char* kOffer0 = "623 322";
constexpr const char* kOffer1 = "683 322";
constexpr const char* kOffer2 = "743 322";
// Seed storage: tray slots and storage places by their middles.
constexpr const char* kTray0 = "42 47";
constexpr const char* kTray1 = "85 47";
constexpr const char* kTray6 = "128 81";
constexpr const char* kTray7 = "171 81";
constexpr const char* kPlace9 = "268 63";   // row 0, column 0
constexpr const char* kPlace10 = "321 63";  // row 0, column 1
constexpr const char* kPlace11 = "374 63";  // row 0, column 2
constexpr const char* kPlace12 = "427 63";  // row 0, column 3
constexpr const char* kPlace24 = "533 97";  // row 1, column 5
constexpr const char* kTrash = "200 560";
constexpr const char* kTakeSnapshot = "370 575";
}  // namespace spot

// Lines of a script that keeps its own frame count; after every `until` the count goes on
// from where the wait ended.
class Steps {
 public:
  explicit Steps(Script& script) : script_(script) {}
  Steps& then(int after, const std::string& command) {
    frame_ += after;
    script_.at(frame_, command);
    return *this;
  }
  // Clicks a good and answers its purchase dialog once it has faded in, dumping it first.
  Steps& purchase(const char* good, const char* answer, const std::string& dumpName = "") {
    then(1, std::string("click ") + good).then(1, "until dialogs 1 within 30");
    if (!dumpName.empty()) {
      script_.dump(frame_ + 15, dumpName);
    }
    return then(18, std::string("click ") + answer).then(1, "until dialogs 0 within 30");
  }
  // Picks a seed up, carries it over two frames and lets go.
  Steps& drag(const char* from, const char* to) {
    return then(2, std::string("mouse ") + from)
        .then(1, std::string("press ") + from)
        .then(1, "mouse 300 300")
        .then(1, std::string("mouse ") + to)
        .then(1, std::string("release ") + to);
  }
  Steps& dump(const std::string& name) {
    script_.dump(++frame_, name);
    return *this;
  }
  int frame() const { return frame_; }

 private:
  Script& script_;
  int frame_ = 0;
};

// A new player's first visits to the shop and seed storage and a snapshot, then a later
// session with more money for the tool upgrades. Nothing in the game pays out enough for an
// upgrade before the nursery sells plants, so the second session starts from the saved game
// with its money raised in the file.
TEST(SuppliesRun, ANewPlayerShopsStoresSeedsAndTakesASnapshot) {
  test::ScratchFolder folder;
  folder.write("config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n");
  std::filesystem::create_directories(folder / "home");
  const std::string environment = "HOME='" + (folder / "home").string() + "' XDG_CONFIG_HOME='" +
                                  (folder / "config").string() + "' ";
  const std::string dataDir = " --data-dir '" + (folder / "data").string() + "'";

  Script first(folder.path());
  Steps steps(first);
  steps.then(first.newPlayerWithoutTutorial("Ada") + 4, "key 3")
      .then(1, "until screen 12 within 60")
      .dump("start")
      // Plant Food is in the tray already: its doses add up.
      .purchase(spot::kPlantFood, spot::kBuy)
      .dump("food")
      // Each refusal once.
      .purchase(spot::kCommonSoil, spot::kOk, "owned")
      .purchase(spot::kSoilFromVellora, spot::kOk, "short")
      .purchase(spot::kInsectPoison, spot::kBuy)
      .purchase(spot::kVitamins, spot::kOk, "noRoom")
      // Two imported seeds into the tray.
      .purchase(spot::kOffer0, spot::kBuy)
      .purchase(spot::kOffer1, spot::kBuy)
      .dump("seeds")
      // Seed storage: a tray seed into an empty storage place, storage seeds into the tray
      // until it is full, a swap, and a sale in the trash.
      .then(2, "key 2")
      .then(1, "until screen 10 within 60")
      .drag(spot::kTray0, spot::kPlace24)
      .drag(spot::kPlace9, spot::kTray0)
      .drag(spot::kPlace10, spot::kTray6)
      .drag(spot::kPlace11, spot::kTray7)
      .drag(spot::kPlace24, spot::kTray1)
      .dump("stored")
      .then(3, std::string("mouse ") + spot::kPlace12)
      .then(1, std::string("press ") + spot::kPlace12)
      .then(1, "mouse 300 300")
      .dump("holding")
      .then(1, std::string("mouse ") + spot::kTrash)
      .then(1, std::string("release ") + spot::kTrash)
      .dump("sold")
      // Back in the shop the tray is full, which outranks being short of money.
      .then(3, "key 3")
      .then(1, "until screen 12 within 60")
      .purchase(spot::kOffer2, spot::kOk, "trayFull")
      // A snapshot from the greenhouse.
      .then(2, "key Escape")
      .then(1, "until screen 1 within 60")
      .then(5, "key F1")
      .then(1, "until screen 13 within 60")
      .then(10, std::string("click ") + spot::kTakeSnapshot)
      .then(10, "quit");
  folder.write("first.txt", first.text());
  ASSERT_EQ(runGameBinary("--headless --seed 7 --clock 1767225600 --script '" +
                              (folder / "first.txt").string() + "'" + dataDir,
                          folder / "errors.txt", environment),
            0)
      << readFile(folder / "errors.txt");

  const json start = dumped(folder, "start")["player"];
  ASSERT_EQ(start["money"], 250);
  // Plant Food: 15 more doses in the slot that held it, 75 dollars.
  const json food = dumped(folder, "food")["player"];
  EXPECT_EQ(food["money"], 175);
  EXPECT_EQ(food["chemicalTray"][1]["catalogueNumber"], 27);
  EXPECT_EQ(food["chemicalTray"][1]["doses"], start["chemicalTray"][1]["doses"].get<int>() + 15);
  // The refusals, each in its own dialog about its own good, and nothing paid for them.
  const std::vector<std::tuple<const char*, int, int>> refusals = {
      {"owned", 10, 121}, {"short", 20, 122}, {"noRoom", 28, 375}, {"trayFull", 2, 127}};
  for (const auto& [name, subject, text] : refusals) {
    const json dialog = dumped(folder, name)["runtime"]["dialog"];
    EXPECT_EQ(dialog["kind"], "purchase") << name;
    EXPECT_EQ(dialog["subject"], subject) << name;
    EXPECT_EQ(dialog["textId"], text) << name;
  }
  EXPECT_EQ(dumped(folder, "noRoom")["player"]["money"], 110);  // after the insect poison
  // The two offers went into tray slots 4 and 5 and are sold.
  const json seeds = dumped(folder, "seeds")["player"];
  EXPECT_EQ(seeds["money"], 10);
  for (int offer : {0, 1}) {
    EXPECT_EQ(seeds["seeds"][4 + offer]["foliageKind"], start["seedOffers"][offer]["foliageKind"]);
    EXPECT_EQ(seeds["seeds"][4 + offer]["flowerKind"], start["seedOffers"][offer]["flowerKind"]);
    EXPECT_EQ(seeds["seedOffers"][offer]["occupied"], 0);
  }
  // Storage moves: tray 0 -> place 24 -> swapped into tray 1, whose seed took place 24.
  const json stored = dumped(folder, "stored")["player"];
  const json& before = seeds["seeds"];
  const json& after = stored["seeds"];
  EXPECT_EQ(after[0]["foliageKind"], before[9]["foliageKind"]);
  EXPECT_EQ(after[6]["foliageKind"], before[10]["foliageKind"]);
  EXPECT_EQ(after[7]["foliageKind"], before[11]["foliageKind"]);
  EXPECT_EQ(after[1]["foliageKind"], before[0]["foliageKind"]);
  EXPECT_EQ(after[1]["flowerKind"], before[0]["flowerKind"]);
  EXPECT_EQ(after[24]["foliageKind"], before[1]["foliageKind"]);
  EXPECT_EQ(after[24]["flowerKind"], before[1]["flowerKind"]);
  for (int place : {9, 10, 11}) {
    EXPECT_EQ(after[place]["occupied"], 0) << place;
  }
  // The seed in the hand, as the dump tells it.
  const json holding = dumped(folder, "holding")["runtime"];
  EXPECT_EQ(holding["held"], 103);
  EXPECT_EQ(holding["heldSeed"]["place"], 12);
  EXPECT_EQ(holding["heldSeed"]["foliageKind"], before[12]["foliageKind"]);

  // What the first session saved: the sale paid the seed's worth and counts as earnings.
  const json saved = saveOf(folder, 1)["player"];
  const int worth = before[12]["value"].get<int>();
  EXPECT_EQ(saved["money"], 10 + worth);
  EXPECT_EQ(saved["otherMoneyEarned"], worth);
  EXPECT_EQ(saved["seeds"][12]["occupied"], 0);
  for (int slot = 0; slot < 8; ++slot) {
    EXPECT_EQ(saved["seeds"][slot]["occupied"], 1) << slot;
  }
  EXPECT_EQ(saved["chemicalTray"][3]["catalogueNumber"], 29);
  EXPECT_EQ(saved["chemicalTray"][3]["doses"], 5);
  EXPECT_EQ(saved["plantSalesMoney"], 0);

  // The snapshot went to the desktop the user-dirs file names, without the buttons.
  const std::filesystem::path snapshot = folder / "home" / "Bureau" / "Greenmoot_Snapshot.png";
  ASSERT_TRUE(std::filesystem::exists(snapshot));
  EXPECT_EQ(test::pngSize(snapshot), std::make_pair(800, 600));

  // A later session with 5,000 dollars: the large net, then a refused second-tier can.
  test::patchSaveInt(folder / "data" / "Greenmoot1.vrk", kMoneyOffset, 5000);
  Script second(folder.path());
  Steps later(second);
  later.then(0, "until screen 1 within 600")
      .then(5, "key 3")
      .then(1, "until screen 12 within 60")
      .purchase(spot::kLargeNet, spot::kBuy)
      .purchase(spot::kWaterFromVellora, spot::kOk, "previous")
      .then(5, "quit");
  folder.write("second.txt", second.text());
  ASSERT_EQ(runGameBinary("--headless --seed 7 --clock 1767229200 --script '" +
                              (folder / "second.txt").string() + "'" + dataDir,
                          folder / "errors.txt", environment),
            0)
      << readFile(folder / "errors.txt");
  const json previous = dumped(folder, "previous")["runtime"]["dialog"];
  EXPECT_EQ(previous["subject"], 21);
  EXPECT_EQ(previous["textId"], 431);
  const json upgraded = saveOf(folder, 1)["player"];
  EXPECT_EQ(upgraded["money"], 4000);
  EXPECT_EQ(upgraded["catalogue"][8]["owned"], 1);  // tier 1 net: entry 5 x 1 + 3
  EXPECT_EQ(upgraded["catalogue"][11]["owned"], 0);
  EXPECT_EQ(upgraded["otherMoneyEarned"], worth);
}

}  // namespace
}  // namespace greenmoot::supplies_run
