/*
 * Checks how the display mode at start-up follows from three inputs: a config file beside the
 * executable, a user config file, and the fullScreen byte of a saved settings file. Each table row
 * starts from deleted files, writes only the inputs it names, and then expects a restarted and
 * scanned GameState to report the expected fullScreen value and the matching isWindowed. Together
 * the rows fix the precedence. ForceFullScreen beats ForceWindowed, and both beat the saved
 * choice. FullScreen only decides a first start. Keys in the user file override or add to the ones
 * beside the executable, with section and key names matched regardless of case.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "state/GameState.h"
#include "state/StateTestSupport.h"

namespace greenmoot {
namespace {

struct DisplayCase {
  const char* name;
  const char* besideExecutable;    // nullptr: no file
  const char* userConfig;          // nullptr: no file
  std::optional<int> savedChoice;  // the settings file's fullScreen; nothing: no settings file
  // The fullScreen value expected after the scan; 0 means windowed.
  int expected;
};

class DisplayConfigTest : public test::StateTest {};

TEST_F(DisplayConfigTest, TheConfigurationForcesOrSuggestsTheDisplayMode) {
  const DisplayCase cases[] = {
      {"nothing: a first start is windowed", nullptr, nullptr, std::nullopt, 0},
      {"nothing: the saved choice", nullptr, nullptr, 1, 1},
      {"FullScreen is the first start's choice", "[vrk]\nFullScreen=1\n", nullptr, std::nullopt, 1},
      {"FullScreen does not override", "[vrk]\nFullScreen=1\n", nullptr, 0, 0},
      {"ForceFullScreen overrides", "[vrk]\nForceFullScreen=1\n", nullptr, 0, 1},
      {"ForceFullScreen on a first start", "[vrk]\nForceFullScreen=1\n", nullptr, std::nullopt, 1},
      {"ForceWindowed overrides", "[vrk]\nForceWindowed=1\n", nullptr, 1, 0},
      {"ForceWindowed beats FullScreen on a first start", "[vrk]\nFullScreen=1\nForceWindowed=1\n",
       nullptr, std::nullopt, 0},
      {"ForceFullScreen beats ForceWindowed", "[vrk]\nForceWindowed=1\nForceFullScreen=1\n",
       nullptr, 0, 1},
      {"keys in another section do not count", "[other]\nForceFullScreen=1\n", nullptr, 0, 0},
      {"the user's file wins", "[vrk]\nForceWindowed=1\n", "[vrk]\nForceWindowed=0\n", 1, 1},
      {"the user's file adds keys", "[vrk]\nFullScreen=1\n", "[VRK]\nforcefullscreen=1\n", 0, 1},
      {"a malformed user file counts as absent", "[vrk]\nForceFullScreen=1\n",
       "[vrk\nForceFullScreen=0\n", 0, 1},
      {"a malformed file reads as defaults", "[vrk]\nForceFullScreen=1\nthis is not a setting\n",
       nullptr, 0, 0},
      {"a value that is not a number", "[vrk]\nForceFullScreen=yes\n", nullptr, 0, 0},
  };
  for (const DisplayCase& c : cases) {
    SCOPED_TRACE(c.name);
    // All three files are removed first, so a file written for one case cannot leak into the next.
    std::filesystem::remove(exeConfig());
    std::filesystem::remove(userConfig());
    std::filesystem::remove(file(0));
    if (c.besideExecutable != nullptr) {
      test::writeText(exeConfig(), c.besideExecutable);
    }
    if (c.userConfig != nullptr) {
      test::writeText(userConfig(), c.userConfig);
    }
    if (c.savedChoice) {
      // The saved choice is written through the game's own save of slot 0 by a restarted state,
      // not as hand-made bytes.
      GameState& writer = restart();
      writer.settings.fullScreen = static_cast<std::uint8_t>(*c.savedChoice);
      ASSERT_TRUE(writer.save(0));
    }
    GameState& game = restartAndScan();
    EXPECT_EQ(game.settings.fullScreen, c.expected);
    EXPECT_EQ(game.isWindowed(), c.expected == 0);
  }
}

}  // namespace
}  // namespace greenmoot
