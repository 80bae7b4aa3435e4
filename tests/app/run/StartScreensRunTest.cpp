#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/RunGame.h"

namespace greenmoot::start_screens_run {
namespace {

using test::pngSize;
using test::readFile;
using test::runGameBinary;
using test::ScratchFolder;
using test::writeStartedGame;
namespace screen = test::screen;

int screenAt(const ScratchFolder& folder, int frame) {
  const auto dump =
      nlohmann::json::parse(readFile(folder / ("at" + std::to_string(frame) + ".json")));
  EXPECT_EQ(dump["frame"], frame);
  return dump["screenId"].get<int>();
}

std::string dumpLines(const ScratchFolder& folder, const std::vector<int>& frames) {
  std::string lines;
  for (int frame : frames) {
    lines += std::to_string(frame) + " dump " +
             (folder / ("at" + std::to_string(frame) + ".json")).string() + "\n";
  }
  return lines;
}

// A fresh installation: four splash pictures of four seconds each, the loading screen for
// 25 frames, and then the main menu, since no game has been started.
TEST(StartScreensRun, ThePicturesPlayOutAndLoadingMovesOnToTheMainMenu) {
  ScratchFolder folder;
  folder.write("play.txt", dumpLines(folder, {0, 479, 481, 505, 506}) + "60 screenshot " +
                               (folder / "splash.png").string() + "\n500 screenshot " +
                               (folder / "loading.png").string() + "\n");
  ASSERT_EQ(runGameBinary("--headless --frames 520 --clock 1767225600 --script '" +
                              (folder / "play.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");

  EXPECT_EQ(screenAt(folder, 0), screen::kSplash);
  EXPECT_EQ(screenAt(folder, 479), screen::kSplash);  // 16 s of pictures end in frame 480
  EXPECT_EQ(screenAt(folder, 481), screen::kLoading);
  EXPECT_EQ(screenAt(folder, 505), screen::kLoading);
  EXPECT_EQ(screenAt(folder, 506), screen::kMenu);
  EXPECT_EQ(pngSize(folder / "splash.png"), std::make_pair(800, 600));
  EXPECT_EQ(pngSize(folder / "loading.png"), std::make_pair(800, 600));
  EXPECT_NE(readFile(folder / "splash.png"), readFile(folder / "loading.png"));

  // Every picture of both screens was found under its own spelling: the log line after
  // each load reports success.
  const std::string log = readFile(folder / "data" / "vrkLog.txt");
  for (const char* name : {"SPLASH_BG.JPG", "SPLASH1_BG.JPG", "SPLASH2_BG.JPG", "SPLASH3_BG.JPG",
                           "BambooMeterFrame1.png", "LoadColor.png", "loading.jpg", "logo1.png",
                           "vrk_logo.png", "pqx_logo.png"}) {
    const auto at = log.find(std::string("Loading Graphic -> ") + name + "\n");
    ASSERT_NE(at, std::string::npos) << name;
    const auto next = log.find('\n', at) + 1;
    EXPECT_NE(log.substr(next, log.find('\n', next) - next).find("- Success!"), std::string::npos)
        << name;
  }
  EXPECT_EQ(log.find("Error"), std::string::npos) << log;
  // Loading read the slots, so shutting down wrote the settings.
  EXPECT_TRUE(std::filesystem::exists(folder / "data" / "Greenmoot0.vrk"));
}

// Two clicks and two typed characters (Return types one too) skip the four pictures; a
// player whose game has started goes from loading straight to the greenhouse.
TEST(StartScreensRun, ClicksAndKeysSkipThePicturesAndAStartedGameGoesToTheGreenhouse) {
  ScratchFolder folder;
  constexpr std::uint32_t kStart = 1'800'000'000;
  writeStartedGame(folder / "data", kStart);

  folder.write("skip.txt", "1 click 400 300\n3 key x\n5 click 400 300\n" +
                               dumpLines(folder, {6, 7}) + "7 key Return\n" +
                               dumpLines(folder, {8}) + "9 until screen 1 within 300\n10 dump " +
                               (folder / "greenhouse.json").string() + "\n11 quit\n");
  ASSERT_EQ(runGameBinary("--headless --clock " + std::to_string(kStart) + " --script '" +
                              (folder / "skip.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");

  EXPECT_EQ(screenAt(folder, 6), screen::kSplash);  // the fourth picture
  EXPECT_EQ(screenAt(folder, 7), screen::kSplash);
  EXPECT_EQ(screenAt(folder, 8), screen::kLoading);
  const auto greenhouse = nlohmann::json::parse(readFile(folder / "greenhouse.json"));
  EXPECT_EQ(greenhouse["player"]["playerName"], "Ada");
}

}  // namespace
}  // namespace greenmoot::start_screens_run
