/*
 * Drives the real game binary through scripted headless runs against one scratch installation and
 * checks what a newcomer meets: settings written while loading, naming a player and the intro
 * story, a returning player skipping the menu, starting over, deleting the only player, options
 * that persist, and the help pages. Installation owns the scratch folder, writes each run's script
 * to its own file, and reads back the JSON dumps, PNG screenshots and decoded save files those
 * runs leave there. Save files are patched between runs to set up states the scripts cannot reach
 * quickly.
 */
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/RunGame.h"

namespace greenmoot::newcomer_run {
namespace {

using nlohmann::json;
using test::kStoryFadedIn;
using test::readFile;
using test::runGameBinary;
using test::ScratchFolder;
using test::Script;
namespace screen = test::screen;

// Where things are on the display.
namespace spot {
// Each value is an "x y" pair pasted after a click, press or release command, so it must stay two
// integers separated by a single space.
constexpr const char* kPlay = "480 350";
constexpr const char* kStartOver = "260 272";
constexpr const char* kOptions = "570 58";
constexpr const char* kHelp = "250 425";
constexpr const char* kChange = "670 494";
// The name dialog.
constexpr const char* kNameOk = "311 387";
constexpr const char* kNameCancel = "488 387";
// The questions (restart the game, delete the player) have their buttons in one place.
constexpr const char* kQuestionOk = "287 318";
constexpr const char* kQuestionCancel = "511 318";
// The player dialog and its first slot's "Delete".
constexpr const char* kPlayersOk = "399 483";
// The "Delete" beside the first slot of the player list acts on whichever player is listed first.
constexpr const char* kDeleteFirst = "565 167";
// The intro pages: anywhere on the first, "Yes" on the second.
constexpr const char* kStoryPage = "400 300";
constexpr const char* kStoryYes = "290 575";
// The options dialog.
constexpr const char* kFullScreenOn = "296 301";
constexpr const char* kHard = "526 366";
constexpr const char* kSlow = "410 430";
constexpr const char* kTrack3 = "526 234";
constexpr const char* kSoundKnob = "412 122";
constexpr const char* kDone = "398 517";
// The help screen.
constexpr const char* kLeftArrow = "375 565";
constexpr const char* kRightArrow = "458 565";
constexpr const char* kMenu = "100 572";
constexpr const char* kCredits = "680 572";
}  // namespace spot

// Both values go to --clock, and kNextDay lies exactly 86,400 seconds later, so runs using it
// start a day after the first visit.
constexpr std::int64_t kFirstDay = 1'767'225'600;
constexpr std::int64_t kNextDay = kFirstDay + 86'400;

// One installation's data folder, played in runs of the real game.
class Installation {
 public:
  // This is the folder passed to --data-dir, where the settings and player saves live across runs.
  std::filesystem::path data() const { return folder_ / "data"; }
  Script script() const { return Script(folder_.path()); }

  // A failed ASSERT_EQ here returns only from play, not from the calling test, so the test goes on
  // and reads whatever files the failed run left.
  void play(const Script& script, std::int64_t clock = kFirstDay) {
    // The count is incremented before the name is built, so the first script is run1.txt and no
    // run overwrites an earlier script.
    ++runs_;
    const std::string name = "run" + std::to_string(runs_) + ".txt";
    folder_.write(name, script.text());
    ASSERT_EQ(
        runGameBinary("--headless --seed 7 --clock " + std::to_string(clock) + " --script '" +
                          (folder_ / name).string() + "' --data-dir '" + data().string() + "'",
                      folder_ / "errors.txt"),
        0)
        << readFile(folder_ / "errors.txt");
  }

  // Reads name.json written by a script's dump command. json::parse throws when the run never
  // reached that dump and the file is missing or empty.
  json dump(const std::string& name) const {
    return json::parse(readFile(folder_ / (name + ".json")));
  }
  // Returns raw PNG bytes, so screenshots are compared byte for byte.
  std::string picture(const std::string& name) const { return readFile(folder_ / (name + ".png")); }

  // A save file as the game's own --dump-save shows it.
  json save(int slot) const {
    // Each slot gets its own output file, so reading slot 0 and slot 1 in one test keeps both
    // outputs.
    const std::filesystem::path out = folder_ / ("save" + std::to_string(slot) + ".txt");
    const std::string command = std::string("'") + GREENMOOT_BINARY + "' --dump-save '" +
                                saveFile(slot).string() + "' >'" + out.string() + "' 2>&1";
    // This is an EXPECT, so a failed dump still reaches json::parse, which throws if the output is
    // an error message rather than JSON.
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(out);
    return json::parse(readFile(out));
  }
  std::filesystem::path saveFile(int slot) const {
    // Slot 0's file holds the settings and slots 1 and up hold players, as the tests'
    // save(0)["settings"] and save(1)["player"] show.
    return data() / ("Greenmoot" + std::to_string(slot) + ".vrk");
  }

  // A fresh installation's first visit: the menu's Play, the nickname "Ada", and the
  // story, told through with "Yes" (the game starts) or left on its first page.
  void startFirstGame(bool finishStory) {
    // In the story branch the frames are offset by kStoryFadedIn, because "Yes" is only taken once
    // the second page has faded in.
    Script first = script();
    first.skipSplash(screen::kMenu)
        .click(7, spot::kPlay)
        .at(25, "text Ada")
        .click(30, spot::kNameOk)
        .until(31, screen::kStoryPage);
    // With finishStory false the player is saved in slot 1 but gameStartTime stays 0, so the next
    // run stops at the menu rather than going into the greenhouse.
    if (finishStory) {
      first.click(35, spot::kStoryPage)
          .until(36, screen::kStoryQuestion)
          .click(36 + kStoryFadedIn, spot::kStoryYes)
          .until(37 + kStoryFadedIn, screen::kGreenhouse)
          .at(40 + kStoryFadedIn, "quit");
    } else {
      first.at(35, "quit");
    }
    play(first);
  }

 private:
  // The scratch folder holds the data folder and every script, dump, screenshot and decoded save
  // of this installation's runs.
  ScratchFolder folder_;
  int runs_ = 0;
};

// Changes a 32-bit field of a save file in place; `offset` is into the block.
void patchSave(const std::filesystem::path& path, std::size_t offset, std::int32_t value) {
  // The 12 skips the save header, which is four tag bytes followed by the four-byte reference time
  // and the four-byte block length.
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(12 + offset));
  // Bytes are written least significant first, so 12'345 (0x3039) is written as 39 30 00 00.
  for (int shift = 0; shift < 32; shift += 8) {
    file.put(static_cast<char>(static_cast<std::uint32_t>(value) >> shift));
  }
}
// This is the player's money inside the block, the same offset that writeStartedGame writes.
constexpr std::size_t kMoneyOffset = 8564;

// Both ends are included, so range(162, 208) gives 47 ids.
std::vector<int> range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) {
    ids.push_back(id);
  }
  return ids;
}

TEST(NewcomerRun, LoadingWritesTheSettingsOfAFreshInstallation) {
  // Quitting before loading has scanned the slots saves nothing at the end, so a settings
  // file after loading's second frame was written by loading itself.
  for (const auto& [frames, written] : {std::pair{1, false}, std::pair{2, true}}) {
    // A fresh Installation on each pass keeps the first pass's settings file from being seen by
    // the second pass.
    Installation game;
    game.play(game.script()
                  .skipSplash(screen::kLoading)
                  .dump(5 + frames - 1, "last")
                  .at(5 + frames, "quit"));
    EXPECT_EQ(game.dump("last")["screenId"], screen::kLoading) << frames;
    // This is an ASSERT, so when no file was written the loop stops before save(0) tries to decode
    // a missing file.
    ASSERT_EQ(std::filesystem::exists(game.saveFile(0)), written) << frames;
    EXPECT_FALSE(std::filesystem::exists(game.saveFile(1)));
    if (written) {
      const json settings = game.save(0)["settings"];
      EXPECT_EQ(settings["currentSlot"], 0);
      EXPECT_EQ(settings["slotUsed"], json::array({0, 0, 0, 0, 0}));
      EXPECT_EQ(settings["slotNames"], json::array({"New Player", "New Player", "New Player",
                                                    "New Player", "New Player"}));
    }
  }
}

TEST(NewcomerRun, PlaysThroughTheNameAndTheStoryIntoANewGame) {
  Installation game;
  game.play(game.script()
                .skipSplash(screen::kMenu)
                .dump(6, "menu")
                .click(7, spot::kPlay)
                .dump(23, "asking")
                .at(25, "text Ada")
                .click(30, spot::kNameOk)
                .until(31, screen::kStoryPage)
                .dump(32, "story1")
                .click(35, spot::kStoryPage)  // during the fade-in: it fades out right after
                .until(36, screen::kStoryQuestion)
                .dump(37, "story2")
                .click(36 + kStoryFadedIn, spot::kStoryYes)
                .until(37 + kStoryFadedIn, screen::kGreenhouse)
                .dump(38 + kStoryFadedIn, "playing")
                .at(40 + kStoryFadedIn, "quit"));

  const json menu = game.dump("menu");
  EXPECT_EQ(menu["screenId"], screen::kMenu);
  EXPECT_EQ(menu["settings"]["currentSlot"], 0);  // no player, so no name on the plate
  EXPECT_EQ(menu["player"]["playerName"], "");
  EXPECT_EQ(game.dump("asking")["screenId"], screen::kMenu);  // the name dialog over the menu

  const json story1 = game.dump("story1");
  EXPECT_EQ(story1["screenId"], screen::kStoryPage);
  EXPECT_EQ(story1["player"]["playerName"], "Ada");
  // The game start time stays 0 while the story is shown, and it is set only once "Yes" is chosen,
  // as the playing dump checks.
  EXPECT_EQ(story1["player"]["gameStartTime"], 0);
  EXPECT_EQ(game.dump("story2")["screenId"], screen::kStoryQuestion);

  const json playing = game.dump("playing");
  EXPECT_EQ(playing["screenId"], screen::kGreenhouse);
  EXPECT_NE(playing["player"]["gameStartTime"], 0);

  // What the next run will find.
  const json saved = game.save(1)["player"];
  EXPECT_EQ(saved["playerName"], "Ada");
  EXPECT_EQ(saved["gameStartTime"], playing["player"]["gameStartTime"]);
  // Finishing the story leaves gameSpeed at 2, while a player who quit on the story's first page
  // is saved with 10, as OptionsChangesSurviveARestart checks.
  EXPECT_EQ(saved["gameSpeed"], 2);
  // The whole tutorial is ahead but its welcome, which the greenhouse shows on arrival.
  std::vector<int> ahead = range(162, 208);
  // Removing 195 from 162..208 leaves 46 pending ids.
  std::erase(ahead, 195);
  EXPECT_EQ(saved["tutorialPending"], json(ahead));
  EXPECT_EQ(saved["formatVersion"], 10101);
  const json settings = game.save(0)["settings"];
  // currentSlot counts player slots from 1 while slotNames and slotUsed index from 0, so slot 1's
  // name is slotNames[0].
  EXPECT_EQ(settings["currentSlot"], 1);
  EXPECT_EQ(settings["slotNames"][0], "Ada");
  EXPECT_EQ(settings["slotUsed"], json::array({1, 0, 0, 0, 0}));
}

TEST(NewcomerRun, TheNextRunGoesStraightPastTheMenuIntoTheGame) {
  Installation game;
  game.startFirstGame(true);
  const std::int32_t started = game.save(1)["player"]["gameStartTime"];

  // A look at every frame from loading on, and then a wait for the greenhouse.
  Script next = game.script();
  // The splash clicks are written by hand instead of with skipSplash, because the frames from 5 on
  // must each be dumped rather than held by an until.
  for (int frame = 1; frame <= 4; ++frame) {
    next.click(frame, "400 300");
  }
  for (int frame = 5; frame <= 45; ++frame) {
    next.dump(frame, "at" + std::to_string(frame));
  }
  game.play(next.until(46, screen::kGreenhouse).dump(47, "greenhouse").at(48, "quit"), kNextDay);

  for (int frame = 5; frame <= 45; ++frame) {
    EXPECT_NE(game.dump("at" + std::to_string(frame))["screenId"], screen::kMenu) << frame;
  }
  const json greenhouse = game.dump("greenhouse");
  EXPECT_EQ(greenhouse["player"]["playerName"], "Ada");
  // An unchanged start time shows the saved game was resumed, not restarted.
  EXPECT_EQ(greenhouse["player"]["gameStartTime"], started);
}

TEST(NewcomerRun, StartOverAsksFirstAndThenRestartsTheStory) {
  Installation game;
  game.startFirstGame(false);
  // The money is patched between runs so that a restart can be seen resetting it to 250.
  patchSave(game.saveFile(1), kMoneyOffset, 12'345);

  game.play(game.script()
                .skipSplash(screen::kMenu)  // the game had not started yet
                .dump(6, "menu")
                .click(7, spot::kStartOver)
                .click(26, spot::kQuestionCancel)
                .dump(45, "refused")
                .click(47, spot::kStartOver)
                .click(65, spot::kQuestionOk)
                .until(66, screen::kStoryPage)  // a restarted game begins with the story
                .dump(67, "restarted")
                .at(70, "quit"),
            kNextDay);

  EXPECT_EQ(game.dump("menu")["player"]["money"], 12'345);
  const json refused = game.dump("refused");
  EXPECT_EQ(refused["screenId"], screen::kMenu);
  EXPECT_EQ(refused["player"]["money"], 12'345);

  const json restarted = game.dump("restarted");
  // 250 is the money of a freshly restarted game, replacing the patched 12,345.
  EXPECT_EQ(restarted["player"]["money"], 250);
  EXPECT_EQ(restarted["player"]["playerName"], "Ada");
  EXPECT_EQ(restarted["settings"]["currentSlot"], 1);
  EXPECT_EQ(game.save(1)["player"]["money"], 250);
}

TEST(NewcomerRun, DeletingTheOnlyPlayerLeavesNoPlayer) {
  Installation game;
  game.startFirstGame(false);
  // The first slot must hold a saved player before deletion can be shown to remove its file.
  ASSERT_TRUE(std::filesystem::exists(game.saveFile(1)));

  game.play(game.script()
                .skipSplash(screen::kMenu)
                .click(7, spot::kChange)
                .click(25, spot::kDeleteFirst)
                .click(45, spot::kQuestionCancel)
                .dump(60, "kept")
                .click(61, spot::kDeleteFirst)
                .click(80, spot::kQuestionOk)
                .dump(95, "deleted")
                // Closing the list goes on as Play: with no player that asks for a name.
                .click(97, spot::kPlayersOk)
                .dump(125, "asking")
                .click(127, spot::kNameCancel)
                .dump(150, "menu")
                .at(155, "quit"),
            kNextDay);

  const json kept = game.dump("kept");
  EXPECT_EQ(kept["settings"]["currentSlot"], 1);
  EXPECT_EQ(kept["settings"]["slotUsed"][0], 1);

  const json deleted = game.dump("deleted");
  EXPECT_EQ(deleted["screenId"], screen::kMenu);
  // Deleting the only player drops currentSlot to 0, the value a fresh installation has.
  EXPECT_EQ(deleted["settings"]["currentSlot"], 0);
  EXPECT_EQ(deleted["settings"]["slotUsed"], json::array({0, 0, 0, 0, 0}));
  EXPECT_EQ(deleted["settings"]["slotNames"][0], "New Player");
  EXPECT_EQ(deleted["player"]["playerName"], "");

  EXPECT_EQ(game.dump("asking")["screenId"], screen::kMenu);
  const json menu = game.dump("menu");
  EXPECT_EQ(menu["screenId"], screen::kMenu);
  EXPECT_EQ(menu["settings"]["currentSlot"], 0);
  EXPECT_EQ(menu["settings"]["noPlayer"], 1);

  // The player's file is removed from disk, not just marked unused in the settings.
  EXPECT_FALSE(std::filesystem::exists(game.saveFile(1)));
  EXPECT_EQ(game.save(0)["settings"]["slotUsed"], json::array({0, 0, 0, 0, 0}));

  // The player stays gone at the next start.
  game.play(game.script().skipSplash(screen::kMenu).dump(6, "next").at(7, "quit"), kNextDay);
  const json next = game.dump("next");
  EXPECT_EQ(next["settings"]["currentSlot"], 0);
  EXPECT_EQ(next["settings"]["slotUsed"], json::array({0, 0, 0, 0, 0}));
}

TEST(NewcomerRun, OptionsChangesSurviveARestart) {
  Installation game;
  game.startFirstGame(false);
  const json before = game.save(1)["player"];
  // These are the values of a player who quit on the story's first page, before any options
  // change.
  ASSERT_EQ(before["difficulty"], 1);
  ASSERT_EQ(before["gameSpeed"], 10);

  // The sound knob is pressed, dragged through 500 to 700 and released at 700, beyond the track's
  // right end.
  game.play(game.script()
                .skipSplash(screen::kMenu)
                .click(7, spot::kOptions)
                .click(25, spot::kHard)
                .click(27, spot::kSlow)
                .click(29, spot::kTrack3)
                .click(31, spot::kFullScreenOn)
                .at(33, std::string("press ") + spot::kSoundKnob)
                .at(34, "mouse 500 122")
                .at(35, "mouse 700 122")
                .at(36, "release 700 122")
                .click(40, spot::kDone)
                .dump(55, "closed")
                .at(60, "quit"),
            kNextDay);
  EXPECT_EQ(game.dump("closed")["screenId"], screen::kMenu);

  // The second run starts a minute later, so everything it shows comes from the files the options
  // run saved.
  game.play(game.script().skipSplash(screen::kMenu).dump(6, "again").at(7, "quit"), kNextDay + 60);
  const json again = game.dump("again");
  const json& player = again["player"];
  EXPECT_EQ(player["difficulty"], 2);
  EXPECT_EQ(player["gameSpeed"], 15);
  EXPECT_EQ(player["musicTracks"], json::array({1, 1, 0, 1}));
  // Dragged past the right end: position 240 of the 0..240 track.
  EXPECT_NEAR(player["soundVolume"].get<double>(), 240 * 0.004237288, 1e-5);
  // Only the sound knob moved, so the music volume must be unchanged.
  EXPECT_NEAR(player["musicVolume"].get<double>(), before["musicVolume"].get<double>(), 1e-6);
  // Full screen is kept in the settings file, not in the player's save.
  EXPECT_EQ(again["settings"]["fullScreen"], 1);
}

TEST(NewcomerRun, HelpPagesTurnWithTheArrowsAndTheCreditsLeadBack) {
  Installation game;
  Script help = game.script();
  help.skipSplash(screen::kMenu)
      .click(7, spot::kHelp)
      .until(8, screen::kHelp)
      .screenshot(15, "page0")
      .click(16, spot::kRightArrow)
      .screenshot(25, "page1")
      .click(26, spot::kRightArrow)
      .screenshot(35, "page2")
      .click(36, spot::kLeftArrow)
      .screenshot(45, "page1again")
      .click(46, spot::kCredits)
      .screenshot(55, "credits")
      .click(56, spot::kRightArrow)  // gone on the credits page
      .screenshot(65, "creditsagain")
      .click(66, spot::kLeftArrow)
      .screenshot(75, "backfromcredits");
  // Six right clicks from page 1 are more than enough to reach the last page, and lastagain shows
  // that clicks past it are ignored.
  for (int frame = 76; frame < 88; frame += 2) {
    help.click(frame, spot::kRightArrow);
  }
  help.screenshot(95, "last")
      .click(96, spot::kRightArrow)
      .screenshot(105, "lastagain")
      .click(106, spot::kMenu)
      .until(107, screen::kMenu)
      .click(108, spot::kHelp)
      .until(109, screen::kHelp)
      .screenshot(115, "reopened")
      .at(116, "key Escape")
      .dump(125, "escaped")
      .at(130, "quit");
  game.play(help);

  const std::string page0 = game.picture("page0");
  const std::string page1 = game.picture("page1");
  const std::string page2 = game.picture("page2");
  const std::string credits = game.picture("credits");
  const std::string last = game.picture("last");
  // A missing screenshot reads as an empty string, so this guards the comparisons below against
  // two empty strings passing as equal.
  ASSERT_FALSE(page0.empty());
  EXPECT_NE(page1, page0);
  EXPECT_NE(page2, page1);
  EXPECT_EQ(game.picture("page1again"), page1);
  EXPECT_NE(credits, page1);
  EXPECT_EQ(game.picture("creditsagain"), credits);
  // The left arrow on the credits returns to page 1, the page the credits were opened from.
  EXPECT_EQ(game.picture("backfromcredits"), page1);
  EXPECT_NE(last, page2);
  EXPECT_EQ(game.picture("lastagain"), last);  // no page after the sixth
  EXPECT_EQ(game.picture("reopened"), last);   // the page last seen
  // Escape leaves the help screen for the menu.
  EXPECT_EQ(game.dump("escaped")["screenId"], screen::kMenu);
}

}  // namespace
}  // namespace greenmoot::newcomer_run
