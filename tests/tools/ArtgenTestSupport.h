#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "platform/ImageFile.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {

// The pictures the build painted (build/images) and the generator that painted them.
inline std::filesystem::path paintedImages() { return GREENMOOT_IMAGES_DIR; }
inline std::filesystem::path artgenBinary() { return ARTGEN_PATH; }

// Runs the generator with `arguments` (a shell fragment); its exit status, -1 when it did
// not exit normally.
inline int runArtgen(const std::string& arguments) {
  std::string command = "'";
  command.append(artgenBinary().string()).append("' ").append(arguments).append(" >/dev/null");
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline std::uint32_t alphaOf(std::uint32_t pixel) { return pixel >> 24; }

inline std::uint32_t pixelAt(const ImageFile& image, int x, int y) {
  return image.pixels[static_cast<std::size_t>(y) * image.width + x];
}

}  // namespace greenmoot::test
