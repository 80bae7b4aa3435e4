/*
 * Checks where save and configuration files live, how two vrk.ini files combine, and that
 * writeFileAtomically either replaces a file whole or leaves it as it was. TearDown clears both
 * Paths overrides the tests set, and root_ is a scratch folder that every test builds its files
 * under.
 */
#include <cstdlib>
#include <fstream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "platform/ConfigFile.h"
#include "platform/Paths.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

namespace fs = std::filesystem;

class StateFilesTest : public ::testing::Test {
 protected:
  void TearDown() override {
    Paths::setDataFolderOverride(std::nullopt);
    Paths::setConfigFilesOverride(std::nullopt);
  }
  // Creates the parent folders first, because an ofstream does not create missing folders.
  void write(const fs::path& path, const std::string& text) const {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  const test::ScratchFolder root_;
};

// Slot numbers are written without padding, so slot 25 is Greenmoot25.vrk.
TEST_F(StateFilesTest, SaveFilesAreNamedAfterTheGameAndTheSlot) {
  Paths::setDataFolderOverride(root_ / "data");
  EXPECT_EQ(Paths::savePath(0), root_ / "data" / "Greenmoot0.vrk");
  EXPECT_EQ(Paths::savePath(5), root_ / "data" / "Greenmoot5.vrk");
  EXPECT_EQ(Paths::savePath(25), root_ / "data" / "Greenmoot25.vrk");
  EXPECT_FALSE(fs::exists(root_ / "data"));  // naming a file does not create folders
}

// The file beside the executable comes first and the user's file last. A relative XDG_CONFIG_HOME
// is ignored in favour of HOME/.config, and that check is skipped when HOME is unset or not
// absolute.
TEST_F(StateFilesTest, ConfigurationIsReadBesideTheExecutableThenFromTheUsersFolder) {
  setenv("XDG_CONFIG_HOME", (root_ / "xdg").c_str(), 1);
  EXPECT_EQ(Paths::configFiles(), (std::vector<fs::path>{Paths::executableFolder() / "vrk.ini",
                                                         root_ / "xdg" / "greenmoot" / "vrk.ini"}));
  setenv("XDG_CONFIG_HOME", "relative/is/ignored", 1);
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') {
    EXPECT_EQ(Paths::configFiles().back(), fs::path(home) / ".config" / "greenmoot" / "vrk.ini");
  }
  unsetenv("XDG_CONFIG_HOME");
}

// Values merge key by key: the user file's value wins where it is usable, keys match without
// regard to case, only the [vrk] section counts, and text after ';' is ignored. A non-numeric
// value, a file that does not parse, or a folder in a file's place falls back to the other file's
// value, and with no files the default is returned.
TEST_F(StateFilesTest, ConfigurationValuesMergeKeyByKey) {
  const fs::path exe = root_ / "exe" / "vrk.ini";
  const fs::path user = root_ / "user" / "vrk.ini";
  Paths::setConfigFilesOverride(std::vector{exe, user});
  EXPECT_EQ(readConfigInt("UseVsync", 7), 7);  // no files at all

  write(exe, "; display\n[vrk]\nUseVsync = 1\nFullScreen=1\n[other]\nForceWindowed=1\n");
  write(user, "[vrk]\nfullscreen=0 ; the user's own choice\n");
  EXPECT_EQ(readConfigInt("UseVsync", 0), 1);
  EXPECT_EQ(readConfigInt("FullScreen", 5), 0);
  EXPECT_EQ(readConfigInt("ForceWindowed", 0), 0);
  EXPECT_EQ(readConfigInt("Missing", -3), -3);

  write(user, "[vrk]\nUseVsync=-2\nFullScreen=12abc\n");
  EXPECT_EQ(readConfigInt("UseVsync", 0), -2);
  EXPECT_EQ(readConfigInt("FullScreen", 0), 1);  // not a number: the other file's value

  for (const char* malformed : {"[vrk\nUseVsync=0\n", "\x01\x02\x03\xff\n", "UseVsync\n"}) {
    write(user, malformed);
    EXPECT_EQ(readConfigInt("UseVsync", 0), 1) << malformed;
  }
  fs::remove(user);
  fs::create_directories(user);  // not even a file
  EXPECT_EQ(readConfigInt("UseVsync", 0), 1);
}

// Writing goes through target.tmp. After success no .tmp file is left behind. When a folder holds
// the .tmp name the write fails and the old 100 000 bytes stay. A folder at the target itself is
// refused, and no folder.tmp is created.
TEST_F(StateFilesTest, AtomicWritesReplaceWholeFiles) {
  const fs::path target = root_ / "file.bin";
  const std::vector<std::uint8_t> first{1, 2, 3};
  const std::vector<std::uint8_t> second(100'000, 9);
  ASSERT_TRUE(writeFileAtomically(target, first));
  EXPECT_EQ(fs::file_size(target), 3u);
  ASSERT_TRUE(writeFileAtomically(target, second));
  EXPECT_EQ(fs::file_size(target), second.size());
  EXPECT_FALSE(fs::exists(root_ / "file.bin.tmp"));

  fs::create_directory(root_ / "file.bin.tmp");
  EXPECT_FALSE(writeFileAtomically(target, first));
  EXPECT_EQ(fs::file_size(target), second.size());
  fs::remove(root_ / "file.bin.tmp");

  fs::create_directory(root_ / "folder");
  EXPECT_FALSE(writeFileAtomically(root_ / "folder", first));  // a folder is not replaced
  EXPECT_TRUE(fs::is_directory(root_ / "folder"));
  EXPECT_FALSE(fs::exists(root_ / "folder.tmp"));
}

}  // namespace
}  // namespace greenmoot
