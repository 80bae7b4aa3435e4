#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ScratchFolder.h"

namespace greenmoot::test {

// Shell prefix for a game shown in a real X window. The GL driver SDL loads for the window
// keeps a few start-up blocks and is unloaded again before exit, so a leak checker cannot
// name it in a suppression; leaks stay checked in every headless run of the same code.
inline constexpr const char* kWindowedEnvironment =
    "ASAN_OPTIONS=\"${ASAN_OPTIONS:-}:detect_leaks=0\" ";

// Runs the game binary with `arguments` (a shell fragment), standard error into `errors`;
// returns its exit status, or -1 when it did not exit normally.
inline int runGameBinary(const std::string& arguments, const std::filesystem::path& errors,
                         const std::string& prefix = "") {
  const std::string command = prefix + "'" + GREENMOOT_BINARY + "' " + arguments + " 2>'" +
                              errors.string() + "' >/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Player slot `slot`'s save file in `folder`/data as --dump-save prints it.
inline nlohmann::json saveOf(const ScratchFolder& folder, int slot) {
  const std::string out = (folder / "save.json").string();
  const std::string command =
      std::string("'") + GREENMOOT_BINARY + "' --dump-save '" +
      (folder / "data" / ("Greenmoot" + std::to_string(slot) + ".vrk")).string() + "' >'" + out +
      "' 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << readFile(out);
  return nlohmann::json::parse(readFile(out));
}

// The JSON that a script's `dump` wrote to `folder`/name.json.
inline nlohmann::json dumped(const ScratchFolder& folder, const std::string& name) {
  return nlohmann::json::parse(readFile(folder / (name + ".json")));
}

// Width and height from a PNG file's header; 0 x 0 when it is not a PNG.
inline std::pair<int, int> pngSize(const std::filesystem::path& path) {
  const std::string bytes = readFile(path);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
    return {0, 0};
  }
  const auto be32 = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
  };
  return {be32(16), be32(20)};
}

// Writes a save file byte by byte from the file format's offsets.
inline void writeSaveFile(const std::filesystem::path& path, std::uint32_t referenceTime,
                          const std::vector<std::uint8_t>& block) {
  std::vector<std::uint8_t> bytes{'v', 'r', 'k', 'g'};
  for (std::uint32_t value : {referenceTime, static_cast<std::uint32_t>(block.size())}) {
    for (int shift = 0; shift < 32; shift += 8) {
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  bytes.insert(bytes.end(), block.begin(), block.end());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

// Rewrites one 32-bit number of a save file's block in place, as between two sessions.
inline void patchSaveInt(const std::filesystem::path& path, std::size_t blockOffset,
                         std::int32_t value) {
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(static_cast<std::streamoff>(12 + blockOffset));
  for (int shift = 0; shift < 32; shift += 8) {
    file.put(static_cast<char>(static_cast<std::uint32_t>(value) >> shift));
  }
}

inline void putInt(std::vector<std::uint8_t>& block, std::size_t at, std::int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    block[at++] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift);
  }
}

// Saves of player "Ada" in slot 1 whose game started an hour into the clock, written two
// hours before `start`; `money` 0 leaves the player's cash at 0.
inline void writeStartedGame(const std::filesystem::path& dataFolder, std::uint32_t start,
                             std::int32_t money = 0) {
  std::filesystem::create_directories(dataFolder);
  std::vector<std::uint8_t> settings(192, 0);
  putInt(settings, 0, 1);                // currentSlot
  std::memcpy(&settings[10], "Ada", 3);  // slotNames[0]
  settings[175] = 1;                     // slotUsed[0]
  writeSaveFile(dataFolder / "Greenmoot0.vrk", start - 7200, settings);
  std::vector<std::uint8_t> player(343'984, 0);
  std::memcpy(&player[0], "Ada", 3);  // playerName
  putInt(player, 40, 3600);           // gameStartTime: a game is on
  putInt(player, 8564, money);        // money
  putInt(player, 343'924, 10101);     // formatVersion
  writeSaveFile(dataFolder / "Greenmoot1.vrk", start - 7200, player);
}

// Screen ids as `until screen` waits for them and dumps report them.
namespace screen {
constexpr int kGreenhouse = 1;
constexpr int kMenu = 2;
constexpr int kSplash = 3;
constexpr int kStoryPage = 6;
constexpr int kStoryQuestion = 7;
constexpr int kLoading = 8;
constexpr int kHelp = 9;
constexpr int kSeedStorage = 10;
constexpr int kShop = 12;
constexpr int kSnapshot = 13;
}  // namespace screen

// Frames after a story page appears by which it has faded in and takes its answers.
constexpr int kStoryFadedIn = 60;

// An input script, one command a line; dumps and screenshots go to `folder`. Lines after
// an `until` run as many frames later as the wait lasted, so their frame numbers count
// from the screen having appeared, not from the start.
class Script {
 public:
  explicit Script(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Script& at(int frame, const std::string& command) {
    text_ += std::to_string(frame) + " " + command + "\n";
    return *this;
  }
  Script& click(int frame, const std::string& where) { return at(frame, "click " + where); }
  Script& dump(int frame, const std::string& name) {
    return at(frame, "dump " + (folder_ / (name + ".json")).string());
  }
  // With the pointer parked over no control a few frames before, so that pictures of the
  // same screen are the same.
  Script& screenshot(int frame, const std::string& name) {
    at(frame - 3, "mouse 400 100");
    return at(frame, "screenshot " + (folder_ / (name + ".png")).string());
  }
  // Holds the script at `frame` until screen `id` is up; the run fails after `within` frames.
  Script& until(int frame, int id, int within = 300) {
    return at(frame, "until screen " + std::to_string(id) + " within " + std::to_string(within));
  }
  // A click on each of the four splash pictures, then from frame 5 a wait for `next`, the
  // screen loading leads to: the first line after this one can be at frame 6.
  Script& skipSplash(int next) {
    for (int frame = 1; frame <= 4; ++frame) {
      click(frame, "400 300");
    }
    return until(5, next);
  }
  // A new player named `name` starts from the menu, declines the story's question (no
  // tutorial) and closes the welcome in the greenhouse. Returns the frame after which the
  // greenhouse is the player's, to count the next lines from.
  int newPlayerWithoutTutorial(const std::string& name) {
    skipSplash(screen::kMenu)
        .click(6, "480 350")
        .at(20, "text " + name)
        .click(25, "311 387")
        .until(26, screen::kStoryPage)
        .click(30, "400 300")
        .until(31, screen::kStoryQuestion)
        .click(31 + kStoryFadedIn, "490 575")  // "No"
        .until(32 + kStoryFadedIn, screen::kGreenhouse)
        .at(33 + kStoryFadedIn, "until message 195 within 120")
        .click(58 + kStoryFadedIn, "398 418")
        .at(59 + kStoryFadedIn, "until dialogs 0 within 60");
    return 59 + kStoryFadedIn;
  }
  const std::string& text() const { return text_; }

 private:
  std::filesystem::path folder_;
  std::string text_;
};

}  // namespace greenmoot::test
