#include "app/StateDump.h"

#include <fstream>

#include "platform/Clock.h"
#include "state/GameState.h"
#include "state/StateJson.h"

namespace greenmoot {

nlohmann::json dumpLiveState(const GameState& state, const Clock& clock, std::uint64_t frame) {
  nlohmann::json dump = liveStateToJson(state);
  dump["frame"] = frame;
  dump["epochSeconds"] = static_cast<double>(clock.epochMillis()) / 1000.0;
  return dump;
}

bool writeJsonFile(const std::filesystem::path& path, const nlohmann::json& value) {
  std::ofstream file(path, std::ios::trunc);
  file << value.dump(2) << '\n';
  file.close();
  return !file.fail();
}

}  // namespace greenmoot
