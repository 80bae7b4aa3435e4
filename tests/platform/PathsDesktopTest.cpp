/*
 * Checks how Paths::desktopFolder chooses the desktop. It reads XDG_DESKTOP_DIR from
 * user-dirs.dirs under the config home, falls back to HOME/Desktop, and yields to an override
 * while one is set. Each case uses a fresh scratch folder as HOME, and EnvironmentValue guards
 * change HOME and XDG_CONFIG_HOME only for that case.
 */
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {
namespace {

// Sets an environment variable for the life of the object and puts the old value back.
class EnvironmentValue final {
 public:
  // Records the current value before changing it. An empty optional unsets the variable instead of
  // setting it to an empty string.
  EnvironmentValue(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) {
      old_ = old;
    }
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }
  // Puts back the recorded value, or unsets the variable if it had none before.
  ~EnvironmentValue() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // Copying is deleted so two guards never restore the same variable.
  EnvironmentValue(const EnvironmentValue&) = delete;
  EnvironmentValue& operator=(const EnvironmentValue&) = delete;

 private:
  // Kept as the pointer passed in, so the name must outlive the guard; string literals do.
  const char* name_;
  std::optional<std::string> old_;
};

struct DesktopCase {
  const char* what;
  bool ownConfigHome;    // XDG_CONFIG_HOME set to <scratch>/config
  const char* userDirs;  // contents of user-dirs.dirs, null for no file
  const char* expected;  // under the scratch folder (which is also HOME)
};

TEST(PathsDesktopTest, FollowsTheUserDirectoriesFile) {
  const DesktopCase cases[] = {
      {"no file", false, nullptr, "Desktop"},
      {"home-relative entry", false,
       "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n"
       "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n",
       "Schreibtisch"},
      {"config home elsewhere", true, "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n", "Bureau"},
      {"no desktop entry", false, "XDG_MUSIC_DIR=\"$HOME/Music\"\n", "Desktop"},
  };
  for (const DesktopCase& entry : cases) {
    ScratchFolder home;
    // With no XDG_CONFIG_HOME, the file is looked for in HOME/.config. lexically_relative makes
    // the path relative to the scratch folder, as the other write calls here expect.
    const std::filesystem::path config = entry.ownConfigHome ? home / "config" : home / ".config";
    if (entry.userDirs != nullptr) {
      home.write(config.lexically_relative(home.path()) / "user-dirs.dirs", entry.userDirs);
    }
    // The guards are created after the file is written and destroyed at the end of each case, in
    // reverse order and before the scratch folder, so the environment is restored before HOME's
    // folder goes.
    EnvironmentValue homeValue("HOME", home.path().string());
    EnvironmentValue configValue(
        "XDG_CONFIG_HOME",
        entry.ownConfigHome ? std::optional<std::string>(config.string()) : std::nullopt);
    EXPECT_EQ(Paths::desktopFolder(), home / entry.expected) << entry.what;
  }
}

// An absolute entry, here containing a space, is used as written. The override replaces it only
// until it is reset with nullopt.
TEST(PathsDesktopTest, AbsoluteEntryAndOverride) {
  ScratchFolder home;
  home.write(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"/srv/shared desk\"\n");
  EnvironmentValue homeValue("HOME", home.path().string());
  EnvironmentValue configValue("XDG_CONFIG_HOME", std::nullopt);
  EXPECT_EQ(Paths::desktopFolder(), std::filesystem::path("/srv/shared desk"));
  Paths::setDesktopFolderOverride(home / "elsewhere");
  EXPECT_EQ(Paths::desktopFolder(), home / "elsewhere");
  Paths::setDesktopFolderOverride(std::nullopt);
  EXPECT_EQ(Paths::desktopFolder(), std::filesystem::path("/srv/shared desk"));
}

}  // namespace
}  // namespace greenmoot::test
