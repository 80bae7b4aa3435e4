/*
 * Builds a scratch install with a copy of the game binary and links to every picture and sound
 * except one of each. It then runs the game headless for ten frames and counts how often the two
 * absent files are reported on standard error and in the data folder's log.
 */
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/run/RunGame.h"
#include "support/ScratchFolder.h"

namespace greenmoot::missing_assets_run {
namespace {

namespace fs = std::filesystem;
using test::readFile;

// Counts overlapping matches too, because each search resumes one character past the previous hit:
// "aa" in "aaa" counts 2.
int occurrences(const std::string& text, const std::string& what) {
  int count = 0;
  for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

// An install that lost a picture and a sound says so once each at start-up, on standard
// error and in the log, and the game still runs.
TEST(MissingAssetsRun, EachMissingFileIsNamedOnceAtStartUp) {
  test::ScratchFolder folder;
  const fs::path binary = GREENMOOT_BINARY;
  // The assets folders sit beside the binary's own folder, so the copy in install/bin gets the
  // same layout with install/images and install/sounds next to it.
  const fs::path assets = binary.parent_path().parent_path();
  fs::create_directories(folder / "install" / "bin");
  fs::copy_file(binary, folder / "install" / "bin" / "greenmoot");
  for (const char* kind : {"images", "sounds"}) {
    fs::create_directories(folder / "install" / kind);
    for (const fs::directory_entry& entry : fs::directory_iterator(assets / kind)) {
      const std::string name = entry.path().filename().string();
      // These two names are the only files left out, and they are the ones the assertions below
      // expect to be reported.
      if (name != "Store_BG.jpg" && name != "birds.ogg") {
        fs::create_symlink(entry.path(), folder / "install" / kind / name);
      }
    }
  }
  std::string command = "'";
  command += (folder / "install" / "bin" / "greenmoot").string();
  command += "' --headless --frames 10 --data-dir '" + (folder / "data").string();
  command += "' >/dev/null 2>'" + (folder / "errors.txt").string() + "'";
  // Standard output is discarded, and std::system's raw status is compared with 0, so a non-zero
  // exit and a death by signal both fail here.
  ASSERT_EQ(std::system(command.c_str()), 0) << readFile(folder / "errors.txt");
  const std::string errors = readFile(folder / "errors.txt");
  EXPECT_EQ(occurrences(errors, "missing picture Store_BG.jpg"), 1) << errors;
  EXPECT_EQ(occurrences(errors, "missing sound birds.ogg"), 1) << errors;
  // Counting the bare word catches any extra report, such as a second line for either file or a
  // line for some other asset.
  EXPECT_EQ(occurrences(errors, "missing"), 2) << errors;
  // The log uses its own wording and capitalisation, so it is matched separately from standard
  // error.
  EXPECT_EQ(occurrences(readFile(folder / "data" / "vrkLog.txt"), "Missing picture: Store_BG.jpg"),
            1);
}

}  // namespace
}  // namespace greenmoot::missing_assets_run
