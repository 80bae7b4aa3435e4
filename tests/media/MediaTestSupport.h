#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/ImageBank.h"
#include "media/Logger.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {

// A folder of its own for one test: pictures in images/ and the log file beside them.
// The log is written without timestamps so its lines can be compared whole.
class MediaFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(root_.path().empty());
    std::filesystem::create_directories(root_ / "images");
    Paths::setAssetRootOverride(root_.path());
    Paths::setDataFolderOverride(root_ / "data");
    Logger::instance().setTimestamp(false);
  }
  void TearDown() override {
    ImageBank::shutdown();
    Logger::release();
    Paths::setAssetRootOverride(std::nullopt);
    Paths::setDataFolderOverride(std::nullopt);
  }

  std::filesystem::path picturePath(const std::string& name) const {
    return root_ / "images" / name;
  }
  void writePng(const std::string& name, int width, int height,
                const std::vector<std::uint32_t>& pixels) {
    ASSERT_TRUE(writePngRgba(picturePath(name), pixels.data(), width, height)) << name;
  }
  void writeSolidPng(const std::string& name, int width, int height, std::uint32_t pixel) {
    writePng(name, width, height,
             std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height, pixel));
  }
  void writeFile(const std::string& name, const std::string& bytes) {
    std::ofstream(picturePath(name), std::ios::binary) << bytes;
  }

  // The lines of the log so far.
  std::vector<std::string> logLines() {
    Logger::release();
    Logger::instance().setTimestamp(false);
    std::ifstream file(Paths::dataFolder() / "vrkLog.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
      lines.push_back(line);
    }
    return lines;
  }

  const ScratchFolder root_;
};

}  // namespace greenmoot::test
