#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

namespace greenmoot {

struct Options {
  bool headless = false;
  std::uint64_t frames = 0;  // 0 = until the window is closed
  std::optional<std::filesystem::path> script;
  std::optional<unsigned> seed;
  std::optional<std::int64_t> clockEpoch;  // calendar time at start, seconds since 1970
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> screenshot;
  std::optional<std::filesystem::path> dumpSave;        // print this save file as JSON and exit
  std::optional<std::filesystem::path> plantGallery;    // draw every plant type into FILE, exit
  std::optional<std::filesystem::path> visitorGallery;  // draw every visitor into FILE, exit
};

// What to do when the arguments do not describe a run: exit with this status.
struct EarlyExit {
  int status;
};

std::variant<Options, EarlyExit> parseCommandLine(int argc, char** argv);

}  // namespace greenmoot
