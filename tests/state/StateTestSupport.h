#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "state/GameState.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {

inline constexpr std::int64_t kStartTime = 1'700'000'000;  // calendar seconds of every test's start

// A heap copy of a player block, byte for byte (the block is too large for the stack).
inline std::unique_ptr<PlayerBlock> copyOf(const PlayerBlock& block) {
  auto copy = std::make_unique<PlayerBlock>();
  std::memcpy(static_cast<void*>(copy.get()), &block, sizeof block);
  return copy;
}

inline std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

inline void writeText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::trunc) << text;
}

// Little-endian helpers for files built or checked byte by byte.
inline void putInt(std::vector<std::uint8_t>& bytes, std::size_t at, std::int64_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    bytes.at(at + i) = static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * i));
  }
}
inline void putFloat(std::vector<std::uint8_t>& bytes, std::size_t at, float value) {
  std::uint32_t raw = 0;
  std::memcpy(&raw, &value, 4);
  putInt(bytes, at, raw);
}
inline void putText(std::vector<std::uint8_t>& bytes, std::size_t at, const std::string& text) {
  std::memcpy(bytes.data() + at, text.data(), text.size());
}
inline std::int32_t intAt(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value |= static_cast<std::uint32_t>(bytes.at(at + i)) << (8 * i);
  }
  return static_cast<std::int32_t>(value);
}

// Every state test runs in its own data and configuration folders, on a virtual clock that
// starts at kStartTime, with a fresh game record.
class StateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scratch_ = std::make_unique<ScratchFolder>();
    root_ = scratch_->path();
    Paths::setDataFolderOverride(root_ / "data");
    Paths::setConfigFilesOverride(std::vector{exeConfig(), userConfig()});
    clock_ = std::make_shared<VirtualClock>(kStartTime * 1000);
    GameState::release();
    GameState::useClock(clock_);
  }

  void TearDown() override {
    GameState::release();
    GameState::useClock(nullptr);
    Paths::setDataFolderOverride(std::nullopt);
    Paths::setConfigFilesOverride(std::nullopt);
    scratch_.reset();
  }

  static GameState& state() { return GameState::instance(); }
  // A new run of the program: a fresh record that reads the settings file again.
  static GameState& restart() {
    GameState::release();
    return GameState::instance();
  }
  // A new run that also goes through the loading screen's slot scan.
  static GameState& restartAndScan() {
    GameState& fresh = restart();
    fresh.scanSlots();
    return fresh;
  }

  static std::filesystem::path file(int slot) { return Paths::savePath(slot); }
  std::filesystem::path exeConfig() const { return root_ / "exe" / "vrk.ini"; }
  std::filesystem::path userConfig() const { return root_ / "user" / "vrk.ini"; }

  std::unique_ptr<ScratchFolder> scratch_;
  std::filesystem::path root_;
  std::shared_ptr<VirtualClock> clock_;
};

}  // namespace greenmoot::test
