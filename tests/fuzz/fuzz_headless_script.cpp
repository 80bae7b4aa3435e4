// The headless script reader, from a stream and from a file.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzFiles.h"
#include "app/HeadlessScript.h"

using namespace greenmoot;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream input(std::string(reinterpret_cast<const char*>(data), size));
  parseScript(input);
  const auto file = fuzz::scratch() / "script.txt";
  fuzz::writeInput(file, data, size);
  loadScript(file);
  return 0;
}
