#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/RunGame.h"

namespace greenmoot {
namespace {

using test::readFile;
using test::runGameBinary;
using test::TempFolder;

nlohmann::json dumpAt(const TempFolder& folder, int frame) {
  return nlohmann::json::parse(readFile(folder / ("at" + std::to_string(frame) + ".json")));
}

// A fresh installation played from the main menu: a look at the help (which opens again on
// the page last seen), then a new player through both story pages, answering "Yes".
TEST(StoryRun, HelpThenANewPlayerThroughTheStoryIntoTheGreenhouse) {
  TempFolder folder;
  std::string script =
      "1 click 400 300\n3 click 400 300\n5 click 400 300\n7 click 400 300\n"  // splash
      "50 click 259 429\n"                                                    // Help
      "60 click 458 566\n"                                                    // right arrow
      "80 mouse 10 10\n85 screenshot " +
      (folder / "help-first.png").string() +
      "\n"
      "90 key Escape\n"
      "110 click 259 429\n"
      "120 mouse 10 10\n125 screenshot " +
      (folder / "help-again.png").string() +
      "\n"
      "130 key Escape\n"
      "150 click 493 352\n"  // Play: no player yet, so the name dialog first
      "170 text Ada\n175 key Return\n"
      "260 click 400 300\n"   // the first page, fully in by now
      "380 click 292 577\n";  // "Yes"
  for (int frame : {55, 100, 190, 320, 379, 382, 440}) {
    script += std::to_string(frame) + " dump " +
              (folder / ("at" + std::to_string(frame) + ".json")).string() + "\n";
  }
  folder.write("play.txt", script);
  ASSERT_EQ(runGameBinary("--headless --frames 450 --clock 1767225600 --script '" +
                              (folder / "play.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");

  EXPECT_EQ(dumpAt(folder, 55)["screenId"], 9);
  EXPECT_EQ(dumpAt(folder, 100)["screenId"], 2);
  EXPECT_EQ(readFile(folder / "help-first.png"), readFile(folder / "help-again.png"));

  EXPECT_EQ(dumpAt(folder, 190)["screenId"], 6);
  EXPECT_EQ(dumpAt(folder, 320)["screenId"], 7);
  const auto before = dumpAt(folder, 379);
  EXPECT_EQ(before["screenId"], 7);
  EXPECT_EQ(before["player"]["gameStartTime"], 0);
  EXPECT_EQ(before["player"]["gameSpeed"], 10);

  const auto answered = dumpAt(folder, 382);
  EXPECT_EQ(answered["screenId"], 7);  // fading out
  EXPECT_EQ(answered["player"]["gameSpeed"], 2);
  EXPECT_GT(answered["player"]["gameStartTime"].get<int>(), 0);
  EXPECT_LE(answered["player"]["gameStartTime"].get<int>(), answered["clockSeconds"].get<int>());
  std::vector<int> tutorial;
  for (int id = 162; id <= 208; ++id) {
    tutorial.push_back(id);
  }
  EXPECT_EQ(answered["player"]["tutorialPending"].get<std::vector<int>>(), tutorial);

  const auto greenhouse = dumpAt(folder, 440);
  EXPECT_EQ(greenhouse["screenId"], 1);
  const auto& pots = greenhouse["player"]["pots"];
  for (std::size_t pot = 0; pot < pots.size(); ++pot) {
    EXPECT_EQ(pots[pot]["planted"], pot < 4 ? 1 : 0) << pot;
  }
}

}  // namespace
}  // namespace greenmoot
