#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "platform/ImageFile.h"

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

// A fresh folder under /tmp, removed with the object.
class ScratchFolder final {
 public:
  ScratchFolder() {
    char pattern[] = "/tmp/greenmoot-artgen-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = made != nullptr ? made : "";
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) {
      std::filesystem::remove_all(path_, ignored);
    }
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace greenmoot::test
