#pragma once

// What the fuzzers that read files share: one scratch folder for the whole run and a way to
// put the input there as a file.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "support/ScratchFolder.h"

namespace greenmoot::fuzz {

inline const test::ScratchFolder& scratch() {
  static const test::ScratchFolder folder;
  return folder;
}

inline void writeInput(const std::filesystem::path& file, const std::uint8_t* data,
                       std::size_t size) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace greenmoot::fuzz
