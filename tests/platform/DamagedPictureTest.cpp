#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ImageFile.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {
namespace {

// A BMP whose header asks for a picture far larger than the file: refused before anything
// is allocated for it, while a real one still loads.
TEST(DamagedPicture, ABmpHeaderLargerThanItsFileIsRefused) {
  std::vector<std::uint8_t> header(29, 0x08);  // "BM", then 08 bytes: 0x08080808 pixels wide
  header[0] = 'B';
  header[1] = 'M';
  EXPECT_EQ(decodeImage(header.data(), header.size()).status, ImageFileStatus::kInvalid);

  ScratchFolder folder;
  const std::vector<std::uint32_t> pixels(6 * 4, 0xFF336699u);
  ASSERT_TRUE(writeBmp(folder / "real.bmp", pixels.data(), 6, 4));
  const ImageFile real = loadImageFile(folder / "real.bmp");
  EXPECT_EQ(real.status, ImageFileStatus::kLoaded);
  EXPECT_EQ(real.width, 6);
  EXPECT_EQ(real.pixels.front(), 0xFF336699u);
}

}  // namespace
}  // namespace greenmoot::test
