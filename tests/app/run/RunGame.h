#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>

namespace greenmoot::test {

// Runs the game binary with `arguments` (a shell fragment), standard error into `errors`;
// returns its exit status, or -1 when it did not exit normally.
inline int runGameBinary(const std::string& arguments, const std::filesystem::path& errors,
                         const std::string& prefix = "") {
  const std::string command = prefix + "'" + GREENMOOT_BINARY + "' " + arguments + " 2>'" +
                              errors.string() + "' >/dev/null";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Width and height from a PNG file's header; 0 x 0 when it is not a PNG.
inline std::pair<int, int> pngSize(const std::filesystem::path& path) {
  const std::string bytes = readFile(path);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) {
    return {0, 0};
  }
  const auto be32 = [&](std::size_t at) {
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
  };
  return {be32(16), be32(20)};
}

// A fresh folder under the system temp folder, removed with the object.
class TempFolder {
 public:
  TempFolder() {
    char pattern[] = "/tmp/greenmoot-test-XXXXXX";
    path_ = mkdtemp(pattern);
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
  void write(const std::string& name, const std::string& text) const {
    std::ofstream(path_ / name) << text;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace greenmoot::test
