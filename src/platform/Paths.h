#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace greenmoot {

// Where the game's files live. One place decides, so tests and players can redirect it.
class Paths final {
 public:
  // Per-user data (saves, log): --data-dir, else $XDG_DATA_HOME/VRK/Greenmoot,
  // else ~/.local/share/VRK/Greenmoot.
  static std::filesystem::path dataFolder();
  static void setDataFolderOverride(std::optional<std::filesystem::path> folder);
  // Creates the data folder (both levels) when missing; false when that fails.
  static bool ensureDataFolder();
  // The folder of the running executable.
  static std::filesystem::path executableFolder();

  // Pictures and sounds: "images/NAME" and "sounds/NAME" under the first folder that has
  // them of: beside the executable, one level above it (the build tree), and the installed
  // data folder <prefix>/share/greenmoot. Names match regardless of letter case when the
  // exact name is missing. A file that does not exist yields the path it would have.
  static std::filesystem::path imagePath(const std::string& name);
  static std::filesystem::path soundPath(const std::string& name);
  // Looks for pictures and sounds under `folder` only (tests, tools).
  static void setAssetRootOverride(std::optional<std::filesystem::path> folder);
};

}  // namespace greenmoot
