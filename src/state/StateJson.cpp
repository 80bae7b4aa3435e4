/*
 * Turns a save file or the running game into JSON. dumpSaveFile reads the file through
 * readSaveFile, accepting only the two block sizes, and chooses the settings or player conversion
 * by the data size. liveStateToJson converts the record held in memory.
 */
#include "state/StateJson.h"

#include <cstring>
#include <memory>

#include "records/PlayerBlock.h"
#include "records/RecordJson.h"
#include "records/SettingsBlock.h"
#include "state/GameState.h"
#include "state/SaveFile.h"

namespace greenmoot {

using nlohmann::json;

SaveFileDump dumpSaveFile(const std::filesystem::path& path) {
  // Only these two lengths are accepted, so the memcpy below always copies exactly one whole
  // block.
  const std::size_t accepted[] = {sizeof(SettingsBlock), sizeof(PlayerBlock)};
  auto result = readSaveFile(path, accepted);
  if (const auto* error = std::get_if<SaveFileError>(&result)) {
    return SaveFileDump{false, json(), path.string() + ": " + describe(*error)};
  }
  const auto& contents = std::get<SaveFileContents>(result);
  SaveFileDump dump;
  dump.ok = true;
  dump.json["header"] = json{{"magic", "vrkg"},
                             {"referenceTime", contents.header.referenceTime},
                             {"dataSize", contents.header.dataSize}};
  // Any accepted size other than the settings block's is the player block's.
  if (contents.data.size() == sizeof(SettingsBlock)) {
    SettingsBlock settings;
    std::memcpy(static_cast<void*>(&settings), contents.data.data(), sizeof settings);
    dump.json["settings"] = settingsToJson(settings);
  } else {
    auto player = std::make_unique<PlayerBlock>();
    // The raw bytes are copied without running the repair functions, so the dump shows the values
    // exactly as the file stores them.
    std::memcpy(static_cast<void*>(player.get()), contents.data.data(), sizeof *player);
    dump.json["player"] = playerToJson(*player);
  }
  return dump;
}

json liveStateToJson(const GameState& state) {
  return json{{"screenId", state.currentScreen()},
              {"clockSeconds", state.clockSeconds()},
              {"settings", settingsToJson(state.settings)},
              {"player", playerToJson(state.player)}};
}

}  // namespace greenmoot
