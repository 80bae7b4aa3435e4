/*
 * Tests the picture types: in-memory grids, strips and tiled grids that turn frame numbers or
 * cells into source rectangles, and pictures loaded from the images folder. Rects read as left,
 * top, right, bottom, with right and bottom exclusive; strip frames are the exception and stop one
 * column short. The file tests use the media folder fixture so each load's log lines can be
 * checked. The file name decides opacity and the content decides the format.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/MediaTestSupport.h"
#include "media/Picture.h"
#include "media/Surface.h"
#include "platform/ImageFile.h"

namespace greenmoot {
namespace {

TEST(GridImageTest, FrameRectCountsAcrossThenDownAndClampsToTheLastCell) {
  const GridImage grid(Picture(Surface(30, 20, false)), 3, 2);  // cells of 10 x 10
  EXPECT_EQ(grid.frameCount(), 6);
  struct Case {
    int frame;
    Rect expected;
  };
  // A frame splits into column frame % 3 and row frame / 3, each clamped on its own: 7 gives
  // column 1, row 2 -> 1; 100 gives column 1, row 33 -> 1; -3 gives column 0, row -1 -> 0.
  const Case cases[] = {
      {0, {0, 0, 10, 10}},     {1, {10, 0, 20, 10}},  {2, {20, 0, 30, 10}},
      {3, {0, 10, 10, 20}},    {5, {20, 10, 30, 20}}, {7, {10, 10, 20, 20}},  // row 2 -> 1
      {100, {10, 10, 20, 20}}, {-3, {0, 0, 10, 10}},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(grid.frameRect(entry.frame), entry.expected) << "frame " << entry.frame;
  }
  // Column and row are clamped separately.
  EXPECT_EQ(grid.cellRect(5, 0), (Rect{20, 0, 30, 10}));
  EXPECT_EQ(grid.cellRect(1, 9), (Rect{10, 10, 20, 20}));
  EXPECT_EQ(grid.cellRect(-1, -1), (Rect{0, 0, 10, 10}));
}

TEST(StripImageTest, FramesEndOneColumnBeforeTheNextFrame) {
  // The frame width truncates 31 / 3 to 10, and each frame's right edge is its start plus 9.
  const StripImage strip(Picture(Surface(31, 7, true)), 3);  // frame width 31 / 3 = 10
  EXPECT_EQ(strip.frameWidth(), 10);
  EXPECT_EQ(strip.frameRect(0), (Rect{0, 0, 9, 7}));
  EXPECT_EQ(strip.frameRect(1), (Rect{10, 0, 19, 7}));
  EXPECT_EQ(strip.frameRect(2), (Rect{20, 0, 29, 7}));
  // A frame count of 0 is taken as one frame.
  EXPECT_EQ(StripImage(Picture(Surface(8, 2, true)), 0).frameCount(), 1);
}

TEST(TiledGridImageTest, CellsComeFromTheFileThatHoldsThem) {
  // Two files side by side, each 4 x 2 cells of 3 x 5 pixels: 8 columns x 2 rows in all.
  std::vector<Picture> files;
  files.emplace_back(Surface(12, 10, true, 0xFF000001u));
  files.emplace_back(Surface(12, 10, true, 0xFF000002u));
  // The arguments are files across, files down, then total columns and rows. Each file holds 8 / 2
  // = 4 columns and 2 / 1 = 2 rows, so cells are 12 / 4 = 3 by 10 / 2 = 5 pixels.
  const TiledGridImage tiles(std::move(files), 2, 1, 8, 2);
  EXPECT_EQ(tiles.cellWidth(), 3);
  EXPECT_EQ(tiles.cellHeight(), 5);
  struct Case {
    int column, row;
    std::uint32_t file;
    Rect rect;
  };
  // Column 4 is the first column of the second file, so its rect starts at 0 again; (9, 3) clamps
  // to (7, 1).
  const Case cases[] = {
      {0, 0, 1, {0, 0, 3, 5}},   {3, 1, 1, {9, 5, 12, 10}}, {4, 0, 2, {0, 0, 3, 5}},
      {7, 1, 2, {9, 5, 12, 10}}, {9, 3, 2, {9, 5, 12, 10}},  // beyond the grid: the last cell
  };
  for (const Case& entry : cases) {
    const TiledGridImage::Cell cell = tiles.cell(entry.column, entry.row);
    EXPECT_EQ(cell.picture->surface().at(0, 0), 0xFF000000u | entry.file)
        << entry.column << "," << entry.row;
    EXPECT_EQ(cell.rect, entry.rect) << entry.column << "," << entry.row;
  }
  // Frame 12 counts across the 8 columns, landing on column 4 of row 1.
  EXPECT_EQ(tiles.frame(12).rect, tiles.cell(4, 1).rect);
}

TEST(TiledGridImageTest, MissingFilesGiveEmptyCellsInsteadOfFailing) {
  // Default-constructed pictures have no size, so the lookup still returns a picture, unloaded,
  // with a zero-width rect.
  const TiledGridImage tiles(std::vector<Picture>(2), 2, 1, 32, 10);
  const TiledGridImage::Cell cell = tiles.cell(20, 3);
  EXPECT_FALSE(cell.picture->loaded());
  EXPECT_EQ(cell.rect.width(), 0);
}

TEST(PictureTest, InMemoryOpaquePicturesGetFullOpacity) {
  // An in-memory surface without alpha gets its alpha byte forced to 0xFF, and isPng follows
  // whether the surface has alpha.
  const Picture opaque(Surface(1, 1, false, 0x00123456u));
  EXPECT_EQ(opaque.surface().at(0, 0), 0xFF123456u);
  EXPECT_FALSE(opaque.isPng());
  const Picture withAlpha(Surface(1, 1, true, 0x00123456u));
  EXPECT_EQ(withAlpha.surface().at(0, 0), 0x00123456u);
  EXPECT_TRUE(withAlpha.isPng());
}

// --- Loading files ----------------------------------------------------------------------

class PictureFileTest : public test::MediaFolderTest {};

TEST_F(PictureFileTest, PngKeepsItsOpacityAndOtherNamesAreOpaque) {
  const std::vector<std::uint32_t> pixels{0x80FF0000u, 0x0000FF00u, 0xFF0000FFu, 0xC0102030u};
  writePng("alpha.png", 2, 2, pixels);
  writePng("upper.PNG", 2, 2, pixels);
  // The format follows the file's content; the name decides about opacity.
  writePng("not-png.dat", 2, 2, pixels);

  const Picture png("alpha.png");
  ASSERT_TRUE(png.loaded());
  EXPECT_EQ(png.status(), PictureStatus::kLoaded);
  EXPECT_TRUE(png.isPng());
  EXPECT_EQ(png.width(), 2);
  EXPECT_EQ(png.height(), 2);
  EXPECT_EQ(png.surface().pixels, pixels);

  // The extension match ignores case, so the half-transparent pixel keeps its alpha.
  const Picture upper("upper.PNG");
  EXPECT_TRUE(upper.isPng());
  EXPECT_EQ(upper.surface().at(0, 0), 0x80FF0000u);

  // The file decodes as PNG but loads opaque: 0x0000FF00 becomes 0xFF00FF00.
  const Picture plain("not-png.dat");
  ASSERT_TRUE(plain.loaded());
  EXPECT_FALSE(plain.isPng());
  EXPECT_FALSE(plain.surface().hasAlpha);
  EXPECT_EQ(plain.surface().at(1, 0), 0xFF00FF00u);
}

TEST_F(PictureFileTest, JpegAndBmpLoadOpaque) {
  const std::vector<std::uint32_t> pixels(16 * 8, 0x00C83296u);
  // JPEG is lossy even at quality 100, so channels are compared within 2; the BMP below
  // round-trips exactly, with alpha set to 0xFF.
  ASSERT_TRUE(writeJpeg(picturePath("photo.jpg"), pixels.data(), 16, 8, 100));
  ASSERT_TRUE(writeBmp(picturePath("SPLASH3_BG.bmp"), pixels.data(), 16, 8));

  const Picture jpeg("photo.jpg");
  ASSERT_TRUE(jpeg.loaded());
  EXPECT_FALSE(jpeg.isPng());
  EXPECT_EQ(jpeg.width(), 16);
  EXPECT_EQ(jpeg.height(), 8);
  for (const std::uint32_t pixel : jpeg.surface().pixels) {
    EXPECT_EQ(pixel >> 24, 0xFFu);
    EXPECT_NEAR(static_cast<int>((pixel >> 16) & 0xFF), 0xC8, 2);
    EXPECT_NEAR(static_cast<int>((pixel >> 8) & 0xFF), 0x32, 2);
    EXPECT_NEAR(static_cast<int>(pixel & 0xFF), 0x96, 2);
  }

  const Picture bmp("splash3_bg.BMP");  // found regardless of letter case
  ASSERT_TRUE(bmp.loaded());
  EXPECT_FALSE(bmp.isPng());
  EXPECT_EQ(bmp.surface().pixels, std::vector<std::uint32_t>(16 * 8, 0xFFC83296u));
}

TEST_F(PictureFileTest, EachLoadIsLoggedWithItsOutcome) {
  writeSolidPng("good.png", 1, 1, 0xFFFFFFFFu);
  writeFile("garbage.jpg", "this is not a picture");
  // The length is given explicitly because the bytes contain NULs, which would end a plain
  // C-string constructor early.
  writeFile("cut.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
  writeFile("cut.jpg", std::string("\xFF\xD8\xFF\xE0\0\x10JFIF", 10));
  std::filesystem::create_directory(picturePath("folder.png"));

  struct Case {
    std::string name;
    PictureStatus status;
    std::string result;
    std::string after;
  };
  const Case cases[] = {
      {"good.png", PictureStatus::kLoaded, " - Success!", ""},
      {"missing.png", PictureStatus::kNotFound,
       "  - Error: BITMAPNOTFOUND: The specified bitmap could not be found", " "},
      {"garbage.jpg", PictureStatus::kInvalid,
       "  - Error: INVALIDBITMAP: The bitmap file could not be parsed.", " "},
      {"cut.png", PictureStatus::kInvalid,
       "  - Error: INVALIDBITMAP: The bitmap file could not be parsed.", " "},
      {"cut.jpg", PictureStatus::kInvalid,
       "  - Error: INVALIDBITMAP: The bitmap file could not be parsed.", " "},
      {"folder.png", PictureStatus::kUnreadable, "  - Error: 15", " "},  // EISDIR, in hex
  };
  std::vector<std::string> expected;
  // Success is followed by an empty line and every failure by a line of one space; isPng follows
  // the name even when loading fails.
  for (const Case& entry : cases) {
    const Picture picture(entry.name);
    EXPECT_EQ(picture.status(), entry.status) << entry.name;
    EXPECT_EQ(picture.loaded(), entry.status == PictureStatus::kLoaded) << entry.name;
    EXPECT_EQ(picture.isPng(), entry.name.ends_with("png")) << entry.name;
    expected.insert(expected.end(),
                    {" Loading Graphic -> " + entry.name, entry.result, entry.after});
  }
  EXPECT_EQ(logLines(), expected);
}

TEST_F(PictureFileTest, AnEmptyNameLoadsNothingAndLogsNothing) {
  // Braces avoid the function-declaration parse that parentheses would give here.
  const Picture picture{std::string()};
  EXPECT_FALSE(picture.loaded());
  EXPECT_FALSE(picture.isPng());
  EXPECT_EQ(picture.status(), PictureStatus::kEmpty);
  EXPECT_TRUE(logLines().empty());
}

TEST_F(PictureFileTest, ImageExistsOnlyForReadableFiles) {
  writeSolidPng("here.png", 1, 1, 0xFFFFFFFFu);
  std::filesystem::create_directory(picturePath("dir.png"));
  EXPECT_TRUE(imageExists("here.png"));
  EXPECT_TRUE(imageExists("HERE.PNG"));
  EXPECT_FALSE(imageExists("gone.png"));
  // A directory carrying a picture's name does not count, and the lookup ignores letter case just
  // as loading does.
  EXPECT_FALSE(imageExists("dir.png"));
  EXPECT_FALSE(imageExists(""));
  EXPECT_TRUE(logLines().empty());  // asking is not loading
}

TEST_F(PictureFileTest, NamedStripsGridsAndTiledGridsLoadTheirFiles) {
  writeSolidPng("strip.png", 30, 4, 0xFF010101u);
  writeSolidPng("grid.png", 20, 30, 0xFF020202u);
  writeSolidPng("male_bodies00.png", 8, 6, 0xFF000001u);
  writeSolidPng("male_bodies10.png", 8, 6, 0xFF000002u);

  const StripImage strip("strip.png", 3);
  EXPECT_EQ(strip.frameRect(2), (Rect{20, 0, 29, 4}));
  const GridImage grid("grid.png", 2, 3);
  EXPECT_EQ(grid.frameRect(5), (Rect{10, 20, 20, 30}));

  // Files are named from the prefix, the file's column and row digits and the suffix, giving
  // male_bodies00 and male_bodies10. Cells are 8 / 4 = 2 wide and 6 / 3 = 2 tall.
  const TiledGridImage bodies("male_bodies", ".png", 2, 1, 8, 3);  // cells of 2 x 2
  EXPECT_EQ(bodies.cell(3, 2).picture->surface().at(0, 0), 0xFF000001u);
  EXPECT_EQ(bodies.cell(4, 0).picture->surface().at(0, 0), 0xFF000002u);
  // Column 5 is local column 1 of the second file and row 1 stays row 1, giving {2, 2, 4, 4}.
  EXPECT_EQ(bodies.cell(5, 1).rect, (Rect{2, 2, 4, 4}));

  std::vector<std::string> loaded;
  for (const std::string& line : logLines()) {
    if (line.starts_with(" Loading Graphic -> ")) {
      loaded.push_back(line.substr(20));
    }
  }
  EXPECT_EQ(loaded, (std::vector<std::string>{"strip.png", "grid.png", "male_bodies00.png",
                                              "male_bodies10.png"}));
}

}  // namespace
}  // namespace greenmoot
