#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/RunGame.h"

namespace greenmoot::story_run {
namespace {

using test::dumped;
using test::kStoryFadedIn;
using test::readFile;
using test::runGameBinary;
using test::ScratchFolder;
using test::Script;
namespace screen = test::screen;

// A fresh installation played from the main menu: a look at the help (which opens again on
// the page last seen), then a new player through both story pages, answering "Yes".
TEST(StoryRun, HelpThenANewPlayerThroughTheStoryIntoTheGreenhouse) {
  ScratchFolder folder;
  constexpr int kStory = 66;                          // the name is given
  constexpr int kAsked = kStory + kStoryFadedIn + 1;  // the first page is done with
  Script script(folder.path());
  script.skipSplash(screen::kMenu)
      .click(7, "259 429")  // Help
      .until(8, screen::kHelp)
      .click(10, "458 566")  // right arrow
      .screenshot(20, "help-first")
      .at(21, "key Escape")
      .until(22, screen::kMenu)
      .click(25, "259 429")
      .until(26, screen::kHelp)
      .screenshot(35, "help-again")
      .at(36, "key Escape")
      .until(37, screen::kMenu)
      .click(40, "493 352")  // Play: no player yet, so the name dialog first
      .at(60, "text Ada")
      .at(65, "key Return")
      .until(kStory, screen::kStoryPage)
      .click(kStory + kStoryFadedIn, "400 300")  // the first page, fully in by now
      .until(kAsked, screen::kStoryQuestion)
      .dump(kAsked + kStoryFadedIn - 1, "before")
      .click(kAsked + kStoryFadedIn, "292 577")  // "Yes"
      .dump(kAsked + kStoryFadedIn + 2, "answered")
      .until(kAsked + kStoryFadedIn + 3, screen::kGreenhouse)
      .dump(kAsked + kStoryFadedIn + 4, "greenhouse")
      .at(kAsked + kStoryFadedIn + 5, "quit");
  folder.write("play.txt", script.text());
  // A fixed seed, so the starter plants' head start plays out the same every time.
  ASSERT_EQ(runGameBinary("--headless --seed 7 --clock 1767225600 --script '" +
                              (folder / "play.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");

  EXPECT_EQ(readFile(folder / "help-first.png"), readFile(folder / "help-again.png"));

  const auto before = dumped(folder, "before");
  EXPECT_EQ(before["screenId"], screen::kStoryQuestion);
  EXPECT_EQ(before["player"]["gameStartTime"], 0);
  EXPECT_EQ(before["player"]["gameSpeed"], 10);

  const auto answered = dumped(folder, "answered");
  EXPECT_EQ(answered["screenId"], screen::kStoryQuestion);  // fading out
  EXPECT_EQ(answered["player"]["gameSpeed"], 2);
  EXPECT_GT(answered["player"]["gameStartTime"].get<int>(), 0);
  EXPECT_LE(answered["player"]["gameStartTime"].get<int>(), answered["clockSeconds"].get<int>());
  std::vector<int> tutorial;
  for (int id = 162; id <= 208; ++id) {
    tutorial.push_back(id);
  }
  EXPECT_EQ(answered["player"]["tutorialPending"].get<std::vector<int>>(), tutorial);

  const auto greenhouse = dumped(folder, "greenhouse");
  const auto& pots = greenhouse["player"]["pots"];
  for (std::size_t pot = 0; pot < pots.size(); ++pot) {
    EXPECT_EQ(pots[pot]["planted"], pot < 4 ? 1 : 0) << pot;
  }
}

}  // namespace
}  // namespace greenmoot::story_run
