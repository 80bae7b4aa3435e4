#include <cstdint>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "app/run/RunGame.h"
#include "support/ScratchFolder.h"

namespace greenmoot::visitor_gallery_run {
namespace {

using test::readFile;
using test::runGameBinary;

std::uint32_t bigEndian(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// The review sheet of every visitor is drawn by the real binary, one row per body style of
// men and women and the head styles below, and the run ends cleanly.
TEST(VisitorGalleryRun, TheSheetOfEveryVisitorIsWritten) {
  test::ScratchFolder folder;
  const std::string sheet = (folder / "visitors.png").string();
  ASSERT_EQ(runGameBinary("--headless --visitor-gallery '" + sheet + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");
  const std::string png = readFile(folder / "visitors.png");
  ASSERT_GT(png.size(), 24u);
  EXPECT_EQ(png.substr(1, 3), "PNG");
  EXPECT_GE(bigEndian(png, 16), 1300u);  // 43 figures across
  EXPECT_GE(bigEndian(png, 20), 1900u);  // 20 rows of figures and two head tables
  EXPECT_EQ(readFile(folder / "errors.txt"), "");
}

}  // namespace
}  // namespace greenmoot::visitor_gallery_run
