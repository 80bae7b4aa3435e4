/*
 * Checks that the source tree under GREENMOOT_SOURCE_DIR/src keeps its layering. Every top-level
 * folder must have a place in kLayers. A quoted project include may only name a folder at the same
 * or a lower layer. Only platform may include the SDL, image, curl, SQLite and PostgreSQL headers.
 * Every gm_ library named in a folder's CMakeLists.txt must map to a known layer at the same level
 * or lower. Every check reads the files from disk when the test runs.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace greenmoot {
namespace {

namespace fs = std::filesystem;

// The layers, lowest first: a folder may use its own layer and those before it, never one
// after it. The play screens are ordered among themselves too, so they cannot form a circle.
const std::vector<std::string> kLayers = {
    "platform", "media", "ui",    "records",    "state",   "plants",   "dialogs",
    "bugs",     "shop",  "stats", "greenhouse", "nursery", "snapshot", "app",
};

// Libraries whose name is not gm_<folder>.
const std::map<std::string, std::string> kLibraryFolders = {
    {"gm_plant_parts", "plants"},
    {"gm_platform_sdl", "platform"},
    {"gm_score_protocol", "stats"},
    {"gm_score_server", "stats"},     // the score service's checks, page and HTTP front
    {"gm_score_stores", "platform"},  // its SQLite and PostgreSQL stores
};

// Gives the folder's index in kLayers, so "ui" is 2 and "app" is 13, or -1 for a name not listed.
// A -1 target counts as lowest and passes the include and link comparisons, so unknown names are
// caught only by EverySourceFolderHasALayer and the link test's second expectation.
int layerOf(const std::string& folder) {
  const auto found = std::find(kLayers.begin(), kLayers.end(), folder);
  return found == kLayers.end() ? -1 : static_cast<int>(found - kLayers.begin());
}

std::string readAll(const fs::path& path) {
  std::ifstream file(path);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

const fs::path kSource = fs::path(GREENMOOT_SOURCE_DIR) / "src";

// Only the top-level directories are checked; plain files directly in src are skipped.
TEST(Layering, EverySourceFolderHasALayer) {
  for (const fs::directory_entry& entry : fs::directory_iterator(kSource)) {
    if (entry.is_directory()) {
      EXPECT_GE(layerOf(entry.path().filename().string()), 0)
          << entry.path().filename() << " needs a place in the layers";
    }
  }
}

TEST(Layering, ProjectIncludesPointDown) {
  // Captures the lowercase first path part of a quoted include, so "ui/Button.h" yields ui;
  // angle-bracket includes and quoted names without a folder part never match.
  const std::regex include(R"re(#include\s+"([a-z]+)/)re");
  int files = 0;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource)) {
    const std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) {
      continue;
    }
    ++files;
    // The folder is the first path part below src, so a file anywhere under src/dialogs counts as
    // dialogs (6): it may include ui (2) but not shop (8).
    const std::string folder = fs::relative(entry.path(), kSource).begin()->string();
    const std::string text = readAll(entry.path());
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
      const std::string target = (*it)[1];
      EXPECT_LE(layerOf(target), layerOf(folder))
          << fs::relative(entry.path(), kSource) << " includes " << target << "/, a layer above";
    }
  }
  // Without this count, a walk that found few or no sources would leave nothing to check and the
  // test would pass.
  EXPECT_GT(files, 100);
}

// Only the platform layer talks to SDL and the file-format and network libraries.
TEST(Layering, OnlyThePlatformIncludesSystemLibraries) {
  const std::regex include(R"re(#include\s+<(SDL|png\.h|jpeglib|curl/|sqlite3|libpq))re");
  // Unlike the include check above, this reads every regular file, not just .h and .cpp.
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(kSource)) {
    if (!entry.is_regular_file()) {
      continue;
    }
    const std::string folder = fs::relative(entry.path(), kSource).begin()->string();
    if (folder == "platform") {
      continue;
    }
    const std::string text = readAll(entry.path());
    EXPECT_FALSE(std::regex_search(text, include)) << fs::relative(entry.path(), kSource);
  }
}

TEST(Layering, LibrariesLinkOnlyLowerLayers) {
  // Matches every gm_ word in the file, including the folder's own library, which maps to the same
  // layer and passes.
  const std::regex library(R"re(\bgm_[a-z_]+\b)re");
  for (const fs::directory_entry& entry : fs::directory_iterator(kSource)) {
    const fs::path lists = entry.path() / "CMakeLists.txt";
    if (!entry.is_directory() || !fs::exists(lists)) {
      continue;
    }
    const std::string folder = entry.path().filename().string();
    const std::string text = readAll(lists);
    for (std::sregex_iterator it(text.begin(), text.end(), library), end; it != end; ++it) {
      const std::string name = it->str();
      const auto special = kLibraryFolders.find(name);
      // Names in kLibraryFolders map to their listed folder; any other name drops its gm_ prefix,
      // so gm_ui maps to ui and gm_score_stores to platform.
      const std::string target =
          special != kLibraryFolders.end() ? special->second : name.substr(3);
      EXPECT_LE(layerOf(target), layerOf(folder)) << folder << "/CMakeLists.txt links " << name;
      EXPECT_GE(layerOf(target), 0) << folder << "/CMakeLists.txt names " << name;
    }
  }
}

}  // namespace
}  // namespace greenmoot
