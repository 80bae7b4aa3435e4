#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ConfigFile.h"
#include "platform/Paths.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {
namespace {

class ConfigFileTest : public ::testing::Test {
 protected:
  void TearDown() override { Paths::setConfigFilesOverride(std::nullopt); }
  void use(const std::filesystem::path& file) {
    Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{file});
  }
  ScratchFolder folder_;
};

TEST_F(ConfigFileTest, ARegularFileIsRead) {
  folder_.write("vrk.ini", "[vrk]\nFullScreen = 1\nScoreServer = http://127.0.0.1:1/\n");
  use(folder_ / "vrk.ini");
  EXPECT_EQ(readConfigInt("fullscreen", 0), 1);
  EXPECT_EQ(readConfigText("ScoreServer", ""), "http://127.0.0.1:1/");
}

// What may stand where vrk.ini is looked for and must not be read: start-up would wait for a
// writer that never comes, read without end, or hold far more than any settings.
TEST_F(ConfigFileTest, OnlySmallRegularFilesAreRead) {
  ASSERT_EQ(::mkfifo((folder_ / "fifo.ini").c_str(), 0600), 0);
  std::filesystem::create_symlink("/dev/zero", folder_ / "zero.ini");
  std::filesystem::create_directory(folder_ / "folder.ini");
  std::string large = "[vrk]\nFullScreen = 1\n";
  large.resize(200 * 1024, '\n');
  folder_.write("large.ini", large);
  for (const char* name : {"fifo.ini", "zero.ini", "folder.ini", "large.ini", "missing.ini"}) {
    use(folder_ / name);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(readConfigInt("FullScreen", 7), 7) << name;
    EXPECT_EQ(readConfigText("FullScreen", "none"), "none") << name;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << name;
  }
}

}  // namespace
}  // namespace greenmoot::test
