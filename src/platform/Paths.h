#pragma once

#include <filesystem>
#include <optional>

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
};

}  // namespace greenmoot
