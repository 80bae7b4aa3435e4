#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <vector>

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

// Writes a save file byte by byte from the file format's offsets.
inline void writeSaveFile(const std::filesystem::path& path, std::uint32_t referenceTime,
                          const std::vector<std::uint8_t>& block) {
  std::vector<std::uint8_t> bytes{'v', 'r', 'k', 'g'};
  for (std::uint32_t value : {referenceTime, static_cast<std::uint32_t>(block.size())}) {
    for (int shift = 0; shift < 32; shift += 8) {
      bytes.push_back(static_cast<std::uint8_t>(value >> shift));
    }
  }
  bytes.insert(bytes.end(), block.begin(), block.end());
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline void putInt(std::vector<std::uint8_t>& block, std::size_t at, std::int32_t value) {
  for (int shift = 0; shift < 32; shift += 8) {
    block[at++] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift);
  }
}

// Saves of player "Ada" in slot 1 whose game started an hour into the clock, written two
// hours before `start`; `money` 0 leaves the player's cash at 0.
inline void writeStartedGame(const std::filesystem::path& dataFolder, std::uint32_t start,
                             std::int32_t money = 0) {
  std::filesystem::create_directories(dataFolder);
  std::vector<std::uint8_t> settings(192, 0);
  putInt(settings, 0, 1);                // currentSlot
  std::memcpy(&settings[10], "Ada", 3);  // slotNames[0]
  settings[175] = 1;                     // slotUsed[0]
  writeSaveFile(dataFolder / "Greenmoot0.vrk", start - 7200, settings);
  std::vector<std::uint8_t> player(343'984, 0);
  std::memcpy(&player[0], "Ada", 3);  // playerName
  putInt(player, 40, 3600);           // gameStartTime: a game is on
  putInt(player, 8564, money);        // money
  putInt(player, 343'924, 10101);     // formatVersion
  writeSaveFile(dataFolder / "Greenmoot1.vrk", start - 7200, player);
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
