#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

namespace greenmoot {

class GameState;

// A save file as {"header": {magic, referenceTime, dataSize}, "settings" or "player": ...},
// or the reason it is not a save file.
struct SaveFileDump {
  bool ok = false;
  nlohmann::json json;
  std::string error;
};
SaveFileDump dumpSaveFile(const std::filesystem::path& path);

// The running game: {"screenId", "clockSeconds", "settings", "player"}.
nlohmann::json liveStateToJson(const GameState& state);

}  // namespace greenmoot
