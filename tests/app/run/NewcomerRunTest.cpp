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

namespace greenmoot {
namespace {

using nlohmann::json;
using test::readFile;
using test::runGameBinary;
using test::TempFolder;

// Where things are on the display.
namespace spot {
constexpr const char* kSplash = "400 300";
constexpr const char* kPlay = "480 350";
constexpr const char* kStartOver = "260 272";
constexpr const char* kOptions = "570 58";
constexpr const char* kHelp = "250 425";
constexpr const char* kChange = "670 494";
constexpr const char* kNeutral = "400 100";  // over no control
// The name dialog.
constexpr const char* kNameOk = "311 387";
constexpr const char* kNameCancel = "488 387";
// The questions (restart the game, delete the player) have their buttons in one place.
constexpr const char* kQuestionOk = "287 318";
constexpr const char* kQuestionCancel = "511 318";
// The player dialog and its first slot's "Delete".
constexpr const char* kPlayersOk = "399 483";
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

// An input script, one command a line; dumps and screenshots go to the test's folder.
class Script {
 public:
  explicit Script(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Script& at(int frame, const std::string& command) {
    text_ += std::to_string(frame) + " " + command + "\n";
    return *this;
  }
  Script& click(int frame, const char* where) { return at(frame, std::string("click ") + where); }
  Script& dump(int frame, const std::string& name) {
    return at(frame, "dump " + (folder_ / (name + ".json")).string());
  }
  // With the pointer parked over no control a few frames before, so that pictures of the
  // same screen are the same.
  Script& screenshot(int frame, const std::string& name) {
    at(frame - 3, std::string("mouse ") + spot::kNeutral);
    return at(frame, "screenshot " + (folder_ / (name + ".png")).string());
  }
  // A click on each of the four splash pictures; the loading screen then runs from frame
  // 5, and the main menu (or the greenhouse) is up well before frame 40.
  Script& skipSplash() {
    for (int frame = 1; frame <= 4; ++frame) {
      click(frame, spot::kSplash);
    }
    return *this;
  }
  const std::string& text() const { return text_; }

 private:
  std::filesystem::path folder_;
  std::string text_;
};

constexpr std::int64_t kFirstDay = 1'767'225'600;
constexpr std::int64_t kNextDay = kFirstDay + 86'400;

// One installation's data folder, played in runs of the real game.
class Installation {
 public:
  std::filesystem::path data() const { return folder_ / "data"; }
  Script script() const { return Script(folder_.path()); }

  void play(const Script& script, std::int64_t clock = kFirstDay, int frames = 0) {
    ++runs_;
    const std::string name = "run" + std::to_string(runs_) + ".txt";
    folder_.write(name, script.text());
    const std::string frameLimit = frames > 0 ? " --frames " + std::to_string(frames) : "";
    ASSERT_EQ(runGameBinary("--headless --seed 7 --clock " + std::to_string(clock) + frameLimit +
                                " --script '" + (folder_ / name).string() + "' --data-dir '" +
                                data().string() + "'",
                            folder_ / "errors.txt"),
              0)
        << readFile(folder_ / "errors.txt");
  }

  json dump(const std::string& name) const {
    return json::parse(readFile(folder_ / (name + ".json")));
  }
  std::string picture(const std::string& name) const { return readFile(folder_ / (name + ".png")); }

  // A save file as the game's own --dump-save shows it.
  json save(int slot) const {
    const std::filesystem::path out = folder_ / ("save" + std::to_string(slot) + ".txt");
    const std::string command = std::string("'") + GREENMOOT_BINARY + "' --dump-save '" +
                                saveFile(slot).string() + "' >'" + out.string() + "' 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(out);
    return json::parse(readFile(out));
  }
  std::filesystem::path saveFile(int slot) const {
    return data() / ("Greenmoot" + std::to_string(slot) + ".vrk");
  }

  // A fresh installation's first visit: the menu's Play, the nickname "Ada", and the
  // story, told through with "Yes" (the game starts) or left on its first page.
  void startFirstGame(bool finishStory) {
    Script first = script();
    first.skipSplash().click(42, spot::kPlay).at(60, "text Ada").click(65, spot::kNameOk);
    if (finishStory) {
      first.click(75, spot::kStoryPage).click(240, spot::kStoryYes).at(310, "quit");
    } else {
      first.at(80, "quit");
    }
    play(first);
  }

 private:
  TempFolder folder_;
  int runs_ = 0;
};

// Changes a 32-bit field of a save file in place; `offset` is into the block.
void patchSave(const std::filesystem::path& path, std::size_t offset, std::int32_t value) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(12 + offset));
  for (int shift = 0; shift < 32; shift += 8) {
    file.put(static_cast<char>(static_cast<std::uint32_t>(value) >> shift));
  }
}
constexpr std::size_t kMoneyOffset = 8564;

std::vector<int> range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) {
    ids.push_back(id);
  }
  return ids;
}

TEST(NewcomerRun, LoadingWritesTheSettingsOfAFreshInstallation) {
  // Quitting before the fourth loading step saves nothing at the end, so a settings file
  // after the step that scans the slots was written by loading itself.
  for (const auto& [frames, written] : {std::pair{6, false}, std::pair{7, true}}) {
    Installation game;
    game.play(game.script().skipSplash().dump(frames - 1, "last"), kFirstDay, frames);
    EXPECT_EQ(game.dump("last")["screenId"], 8) << frames;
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
                .skipSplash()
                .dump(40, "menu")
                .click(42, spot::kPlay)
                .dump(58, "asking")
                .at(60, "text Ada")
                .click(65, spot::kNameOk)
                .dump(70, "story1")
                .click(75, spot::kStoryPage)  // during the fade-in: it fades out right after
                .dump(200, "story2")
                .click(240, spot::kStoryYes)
                .dump(300, "playing")
                .at(310, "quit"));

  const json menu = game.dump("menu");
  EXPECT_EQ(menu["screenId"], 2);
  EXPECT_EQ(menu["settings"]["currentSlot"], 0);  // no player, so no name on the plate
  EXPECT_EQ(menu["player"]["playerName"], "");
  EXPECT_EQ(game.dump("asking")["screenId"], 2);  // the name dialog over the menu

  const json story1 = game.dump("story1");
  EXPECT_EQ(story1["screenId"], 6);
  EXPECT_EQ(story1["player"]["playerName"], "Ada");
  EXPECT_EQ(story1["player"]["gameStartTime"], 0);
  EXPECT_EQ(game.dump("story2")["screenId"], 7);

  const json playing = game.dump("playing");
  EXPECT_EQ(playing["screenId"], 1);
  EXPECT_NE(playing["player"]["gameStartTime"], 0);

  // What the next run will find.
  const json saved = game.save(1)["player"];
  EXPECT_EQ(saved["playerName"], "Ada");
  EXPECT_EQ(saved["gameStartTime"], playing["player"]["gameStartTime"]);
  EXPECT_EQ(saved["gameSpeed"], 2);
  EXPECT_EQ(saved["tutorialPending"], json(range(162, 208)));  // the whole tutorial is ahead
  EXPECT_EQ(saved["formatVersion"], 10101);
  const json settings = game.save(0)["settings"];
  EXPECT_EQ(settings["currentSlot"], 1);
  EXPECT_EQ(settings["slotNames"][0], "Ada");
  EXPECT_EQ(settings["slotUsed"], json::array({1, 0, 0, 0, 0}));
}

TEST(NewcomerRun, TheNextRunGoesStraightPastTheMenuIntoTheGame) {
  Installation game;
  game.startFirstGame(true);
  const std::int32_t started = game.save(1)["player"]["gameStartTime"];

  Script next = game.script();
  next.skipSplash();
  for (int frame = 5; frame <= 45; ++frame) {
    next.dump(frame, "at" + std::to_string(frame));
  }
  game.play(next.at(50, "quit"), kNextDay);

  for (int frame = 5; frame <= 45; ++frame) {
    EXPECT_NE(game.dump("at" + std::to_string(frame))["screenId"], 2) << frame;
  }
  const json last = game.dump("at45");
  EXPECT_EQ(last["screenId"], 1);
  EXPECT_EQ(last["player"]["playerName"], "Ada");
  EXPECT_EQ(last["player"]["gameStartTime"], started);
}

TEST(NewcomerRun, StartOverAsksFirstAndThenRestartsTheStory) {
  Installation game;
  game.startFirstGame(false);
  patchSave(game.saveFile(1), kMoneyOffset, 12'345);

  game.play(game.script()
                .skipSplash()
                .dump(40, "menu")
                .click(42, spot::kStartOver)
                .click(61, spot::kQuestionCancel)
                .dump(80, "refused")
                .click(82, spot::kStartOver)
                .click(100, spot::kQuestionOk)
                .dump(115, "restarted")
                .at(120, "quit"),
            kNextDay);

  const json menu = game.dump("menu");
  EXPECT_EQ(menu["screenId"], 2);  // the game had not started yet
  EXPECT_EQ(menu["player"]["money"], 12'345);
  const json refused = game.dump("refused");
  EXPECT_EQ(refused["screenId"], 2);
  EXPECT_EQ(refused["player"]["money"], 12'345);

  const json restarted = game.dump("restarted");
  EXPECT_EQ(restarted["screenId"], 6);  // a restarted game begins with the story
  EXPECT_EQ(restarted["player"]["money"], 250);
  EXPECT_EQ(restarted["player"]["playerName"], "Ada");
  EXPECT_EQ(restarted["settings"]["currentSlot"], 1);
  EXPECT_EQ(game.save(1)["player"]["money"], 250);
}

TEST(NewcomerRun, DeletingTheOnlyPlayerLeavesNoPlayer) {
  Installation game;
  game.startFirstGame(false);
  ASSERT_TRUE(std::filesystem::exists(game.saveFile(1)));

  game.play(game.script()
                .skipSplash()
                .click(42, spot::kChange)
                .click(60, spot::kDeleteFirst)
                .click(80, spot::kQuestionCancel)
                .dump(95, "kept")
                .click(96, spot::kDeleteFirst)
                .click(115, spot::kQuestionOk)
                .dump(130, "deleted")
                // Closing the list goes on as Play: with no player that asks for a name.
                .click(132, spot::kPlayersOk)
                .dump(160, "asking")
                .click(162, spot::kNameCancel)
                .dump(185, "menu")
                .at(190, "quit"),
            kNextDay);

  const json kept = game.dump("kept");
  EXPECT_EQ(kept["settings"]["currentSlot"], 1);
  EXPECT_EQ(kept["settings"]["slotUsed"][0], 1);

  const json deleted = game.dump("deleted");
  EXPECT_EQ(deleted["screenId"], 2);
  EXPECT_EQ(deleted["settings"]["currentSlot"], 0);
  EXPECT_EQ(deleted["settings"]["slotUsed"], json::array({0, 0, 0, 0, 0}));
  EXPECT_EQ(deleted["settings"]["slotNames"][0], "New Player");
  EXPECT_EQ(deleted["player"]["playerName"], "");

  EXPECT_EQ(game.dump("asking")["screenId"], 2);
  const json menu = game.dump("menu");
  EXPECT_EQ(menu["screenId"], 2);
  EXPECT_EQ(menu["settings"]["currentSlot"], 0);
  EXPECT_EQ(menu["settings"]["noPlayer"], 1);

  EXPECT_FALSE(std::filesystem::exists(game.saveFile(1)));
  EXPECT_EQ(game.save(0)["settings"]["slotUsed"], json::array({0, 0, 0, 0, 0}));

  // The player stays gone at the next start.
  game.play(game.script().skipSplash().dump(40, "next").at(45, "quit"), kNextDay);
  const json next = game.dump("next");
  EXPECT_EQ(next["screenId"], 2);
  EXPECT_EQ(next["settings"]["currentSlot"], 0);
  EXPECT_EQ(next["settings"]["slotUsed"], json::array({0, 0, 0, 0, 0}));
}

TEST(NewcomerRun, OptionsChangesSurviveARestart) {
  Installation game;
  game.startFirstGame(false);
  const json before = game.save(1)["player"];
  ASSERT_EQ(before["difficulty"], 1);
  ASSERT_EQ(before["gameSpeed"], 10);

  game.play(game.script()
                .skipSplash()
                .click(42, spot::kOptions)
                .click(60, spot::kHard)
                .click(62, spot::kSlow)
                .click(64, spot::kTrack3)
                .click(66, spot::kFullScreenOn)
                .at(68, std::string("press ") + spot::kSoundKnob)
                .at(69, "mouse 500 122")
                .at(70, "mouse 700 122")
                .at(71, "release 700 122")
                .click(75, spot::kDone)
                .dump(90, "closed")
                .at(95, "quit"),
            kNextDay);
  EXPECT_EQ(game.dump("closed")["screenId"], 2);

  game.play(game.script().skipSplash().dump(40, "again").at(45, "quit"), kNextDay + 60);
  const json again = game.dump("again");
  EXPECT_EQ(again["screenId"], 2);
  const json& player = again["player"];
  EXPECT_EQ(player["difficulty"], 2);
  EXPECT_EQ(player["gameSpeed"], 15);
  EXPECT_EQ(player["musicTracks"], json::array({1, 1, 0, 1}));
  // Dragged past the right end: position 240 of the 0..240 track.
  EXPECT_NEAR(player["soundVolume"].get<double>(), 240 * 0.004237288, 1e-5);
  EXPECT_NEAR(player["musicVolume"].get<double>(), before["musicVolume"].get<double>(), 1e-6);
  EXPECT_EQ(again["settings"]["fullScreen"], 1);
}

TEST(NewcomerRun, HelpPagesTurnWithTheArrowsAndTheCreditsLeadBack) {
  Installation game;
  Script help = game.script();
  help.skipSplash()
      .click(42, spot::kHelp)
      .dump(50, "help")
      .screenshot(55, "page0")
      .click(56, spot::kRightArrow)
      .screenshot(65, "page1")
      .click(66, spot::kRightArrow)
      .screenshot(75, "page2")
      .click(76, spot::kLeftArrow)
      .screenshot(85, "page1again")
      .click(86, spot::kCredits)
      .screenshot(95, "credits")
      .click(96, spot::kRightArrow)  // gone on the credits page
      .screenshot(105, "creditsagain")
      .click(106, spot::kLeftArrow)
      .screenshot(115, "backfromcredits");
  for (int frame = 116; frame < 128; frame += 2) {
    help.click(frame, spot::kRightArrow);
  }
  help.screenshot(135, "last")
      .click(136, spot::kRightArrow)
      .screenshot(145, "lastagain")
      .click(146, spot::kMenu)
      .dump(155, "menu")
      .click(156, spot::kHelp)
      .screenshot(165, "reopened")
      .at(166, "key Escape")
      .dump(175, "escaped")
      .at(180, "quit");
  game.play(help);

  EXPECT_EQ(game.dump("help")["screenId"], 9);
  const std::string page0 = game.picture("page0");
  const std::string page1 = game.picture("page1");
  const std::string page2 = game.picture("page2");
  const std::string credits = game.picture("credits");
  const std::string last = game.picture("last");
  ASSERT_FALSE(page0.empty());
  EXPECT_NE(page1, page0);
  EXPECT_NE(page2, page1);
  EXPECT_EQ(game.picture("page1again"), page1);
  EXPECT_NE(credits, page1);
  EXPECT_EQ(game.picture("creditsagain"), credits);
  EXPECT_EQ(game.picture("backfromcredits"), page1);
  EXPECT_NE(last, page2);
  EXPECT_EQ(game.picture("lastagain"), last);  // no page after the sixth
  EXPECT_EQ(game.dump("menu")["screenId"], 2);
  EXPECT_EQ(game.picture("reopened"), last);  // the page last seen
  EXPECT_EQ(game.dump("escaped")["screenId"], 2);
}

}  // namespace
}  // namespace greenmoot
