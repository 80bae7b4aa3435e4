// The configuration file as the game reads it at start-up: every key it asks for.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzFiles.h"
#include "platform/ConfigFile.h"
#include "platform/Paths.h"

using namespace greenmoot;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto file = fuzz::scratch() / "vrk.ini";
  fuzz::writeInput(file, data, size);
  Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{file});
  for (const char* key : {"FullScreen", "ForceFullScreen", "ForceWindowed", "UseVsync"}) {
    readConfigInt(key, 7);
  }
  for (const char* key : {"ScoreServer", "Missing"}) {
    readConfigText(key, "none");
  }
  return 0;
}
