/*
 * Checks the image table and drawing through it. One plain test walks every entry number and its
 * frame layout, and another checks the maps between layout and display coordinates. A media-folder
 * fixture with an 800 x 600 back buffer judges draws by counting pixels and reads load attempts
 * back from the log. Pictures are written into the scratch images folder before the bank needs
 * them, and the buffer starts opaque black, so any other colour came from a draw.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/MediaTestSupport.h"
#include "support/FakeWindowHost.h"

namespace greenmoot {
namespace {

// Lookups by number find that number's entry and read its frame layout; numbers outside
// the table find nothing. (Whether each name is painted to its layout is checked against
// the generator's pictures in the tools tests.)
TEST(ImageBankTableTest, EveryNumberFindsItsEntryAndLayout) {
  // The bank is a shared instance; this plain test has no fixture TearDown, so it shuts the bank
  // down itself at the end.
  ImageBank& bank = ImageBank::instance();
  for (int id = 0; id < ImageBank::kEntryCount; ++id) {
    const ImageBank::Entry* found = bank.entry(id);
    if (id == 115) {  // the one number the table skips
      EXPECT_EQ(found, nullptr);
      continue;
    }
    ASSERT_NE(found, nullptr) << id;
    EXPECT_EQ(found->id, id);
    ASSERT_NE(found->fileName, nullptr) << id;
    const ImageKind kind = bank.kind(id);
    const int frames = bank.frameCount(id);
    // The layout decides kind and frame count: no columns gives one picture, columns without rows
    // a strip of that many frames, and both a grid of columns times rows, so 1 column by 7 rows
    // has 7 frames.
    if (found->columns == 0) {
      EXPECT_EQ(kind, ImageKind::kSingle) << id;
      EXPECT_EQ(frames, 1) << id;
    } else if (found->rows == 0) {
      EXPECT_EQ(kind, ImageKind::kStrip) << id;
      EXPECT_EQ(frames, found->columns) << id;
    } else {
      EXPECT_EQ(kind, ImageKind::kGrid) << id;
      EXPECT_EQ(frames, found->columns * found->rows) << id;
    }
  }
  EXPECT_STREQ(bank.entry(0)->fileName, "No Graphic");  // the first of the two id-0 entries
  // Every number below kEntryCount except 115 found an entry above, so 222 and 1000 lie past the
  // table's end and -1 below it; each lookup returns its empty value for them.
  for (const int unknown : {115, 222, -1, 1000}) {
    EXPECT_EQ(bank.entry(unknown), nullptr) << unknown;
    EXPECT_EQ(bank.kind(unknown), ImageKind::kUnknown) << unknown;
    EXPECT_EQ(bank.frameCount(unknown), 0) << unknown;
    EXPECT_EQ(bank.image(unknown), nullptr);
  }
  ImageBank::shutdown();
}

// Layout x below 240 scales by 10/3 and truncates (1 -> 3, 239 -> 796). Layout y from 40 to 279
// subtracts 40 and scales by 2.5 (41 -> 2, 279 -> 597). Other values pass through unchanged.
TEST(ImageBankTableTest, LayoutPositionsConvertToTheDisplayAndBack) {
  struct Case {
    int layout;
    int screen;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 3}, Case{120, 400}, Case{239, 796}, Case{240, 240},
                        Case{255, 255}, Case{700, 700}}) {
    EXPECT_EQ(ImageBank::screenX(c.layout), c.screen) << c.layout;
  }
  for (const Case& c : {Case{0, 0}, Case{39, 39}, Case{40, 0}, Case{41, 2}, Case{50, 25},
                        Case{160, 300}, Case{279, 597}, Case{280, 280}, Case{320, 320}}) {
    EXPECT_EQ(ImageBank::screenY(c.layout), c.screen) << c.layout;
  }
  // The inverse maps truncate as well: screen x 399 x 0.3 = 119.7 gives 119, and screen y 299
  // gives 40 + 119.6 -> 159.
  for (const Case& c : {Case{0, 0}, Case{120, 400}, Case{240, 800}, Case{119, 399}}) {
    EXPECT_EQ(ImageBank::layoutX(c.screen), c.layout) << c.screen;
  }
  for (const Case& c : {Case{40, 0}, Case{50, 25}, Case{280, 600}, Case{159, 299}}) {
    EXPECT_EQ(ImageBank::layoutY(c.screen), c.layout) << c.screen;
  }
}

class ImageBankTest : public test::MediaFolderTest {
 protected:
  // The base SetUp runs first so the asset and data folders are redirected before graphics exist;
  // TearDown releases graphics before the base shuts down the bank and logger.
  void SetUp() override {
    test::MediaFolderTest::SetUp();
    auto host = std::make_unique<test::FakeWindowHost>();
    graphics_ = &Graphics::create(std::move(host), 800, 600, true);
    clear();
  }
  void TearDown() override {
    Graphics::release();
    test::MediaFolderTest::TearDown();
  }
  void clear() { std::ranges::fill(graphics_->backBuffer().pixels, kBlack); }
  std::uint32_t pixel(int x, int y) const { return graphics_->backBuffer().at(x, y); }
  long count(std::uint32_t value) const {
    return std::ranges::count(graphics_->backBuffer().pixels, value);
  }
  std::vector<std::string> loadLines() {
    std::vector<std::string> lines;
    for (const std::string& line : logLines()) {
      if (line.starts_with(" Loading Graphic -> ")) {
        lines.push_back(line.substr(20));
      }
    }
    return lines;
  }

  static constexpr std::uint32_t kBlack = 0xFF000000u;
  Graphics* graphics_ = nullptr;
  ImageBank& bank_ = ImageBank::instance();
};

TEST_F(ImageBankTest, DrawUsesTheDefaultPositionInDisplayPixels) {
  writeSolidPng("logo1.png", 2, 2, 0xFFFFFFFFu);
  writeSolidPng("Menu_BG.jpg", 3, 3, 0xFF00FF00u);  // any decodable content serves
  bank_.draw(7);
  // Entry 7 draws its 2 x 2 picture at 1:1 with its top-left at display pixel (255, 25).
  EXPECT_EQ(pixel(255, 25), 0xFFFFFFFFu);
  EXPECT_EQ(pixel(256, 26), 0xFFFFFFFFu);
  EXPECT_EQ(count(0xFFFFFFFFu), 4);

  bank_.draw(12);
  EXPECT_EQ(pixel(0, 0), 0xFF00FF00u);
  EXPECT_EQ(count(0xFF00FF00u), 9);
}

TEST_F(ImageBankTest, StripsIgnoreOpacityAndScaleWhileGridsAndPicturesUseThem) {
  // Strip 3 of frames 4 wide (3 drawn), grid 1 x 7 of 2 x 2 cells, single 2 x 2.
  std::vector<std::uint32_t> strip(12 * 2, 0xFF0000FFu);
  // Indices 4 and 16 are column 4 of rows 0 and 1, the first column of frame 1, so red marks that
  // frame.
  strip[4] = strip[16] = 0xFFFF0000u;  // frame 1 differs
  writePng("arrowup_strip.png", 12, 2, strip);
  std::vector<std::uint32_t> pot(2 * 14, 0xFF00FF00u);
  std::fill(pot.end() - 4, pot.end(), 0xFFFFFF00u);  // the last cell
  writePng("pot.png", 2, 14, pot);
  writeSolidPng("soldsign.png", 2, 2, 0xFFFFFFFFu);

  // The strip ignores opacity 0.2 and scale 300: the red stays fully opaque and only 3 x 2 pixels
  // change, the frame being one column narrower than its 4-pixel slot.
  bank_.drawFrameAt(220, 1, 10, 10, 0.2f, 300);
  EXPECT_EQ(pixel(10, 10), 0xFFFF0000u);
  EXPECT_EQ(count(0xFFFF0000u) + count(0xFF0000FFu), 3 * 2);

  clear();
  bank_.drawFrameAt(157, 99, 10, 10, 1.0f, 100);  // frames past the end: the last one
  EXPECT_EQ(count(0xFFFFFF00u), 4);
  clear();
  bank_.drawFrameAt(157, 6, 10, 10, 1.0f, 200);
  // At scale 200 the 2 x 2 last cell covers 4 x 4 = 16 pixels.
  EXPECT_EQ(count(0xFFFFFF00u), 16);
  clear();
  bank_.drawAt(157, 10, 10, 0.5f, 100);
  // Pixel (10, 10) comes from a green cell; at half opacity over black its green channel becomes
  // 0x80.
  EXPECT_EQ(pixel(10, 10), 0xFF008000u);

  clear();
  bank_.drawAt(50, 10, 10, 1.0f, 50);  // 2 x 2 at half size
  EXPECT_EQ(count(0xFFFFFFFFu), 1);
  clear();
  bank_.drawAt(50, 10, 10, 0.5f, 100);
  EXPECT_EQ(pixel(10, 10), 0xFF808080u);
}

TEST_F(ImageBankTest, UnknownNumbersDrawNothing) {
  writeSolidPng("bushRt2.png", 2, 2, 0xFFFFFFFFu);
  writeSolidPng("bugZapper1.png", 2, 2, 0xFFFFFFFFu);
  for (const int id : {115, 222, -5}) {
    bank_.draw(id);
    bank_.drawFrame(id, 1);
    bank_.drawAt(id, 5, 5, 1.0f, 100);
    bank_.drawFrameAt(id, 0, 5, 5, 0.5f, 150);
  }
  // Even with these pictures on disk, none of the twelve calls changes a pixel or logs a load
  // attempt.
  EXPECT_EQ(count(kBlack), 800 * 600);
  EXPECT_TRUE(loadLines().empty());
}

TEST_F(ImageBankTest, AMissingPictureIsLoggedOnceAndDrawsNothing) {
  for (int frame = 0; frame < 3; ++frame) {
    bank_.draw(12);
    bank_.drawFrameAt(47, frame, 10, 10, 1.0f, 120);
  }
  EXPECT_EQ(count(kBlack), 800 * 600);
  // A failed load is still cached, so each missing file is tried, and logged, only once over the
  // three rounds.
  EXPECT_TRUE(bank_.isCached(12));
  const auto lines = logLines();
  EXPECT_EQ(lines, (std::vector<std::string>{
                       " Loading Graphic -> Menu_BG.jpg",
                       "  - Error: BITMAPNOTFOUND: The specified bitmap could not be found",
                       " ",
                       " Loading Graphic -> seed_grid.png",
                       "  - Error: BITMAPNOTFOUND: The specified bitmap could not be found",
                       " ",
                   }));
}

TEST_F(ImageBankTest, RequestsCountUsesAndReleaseFreesOnlyWhenForced) {
  writeSolidPng("hand.png", 2, 2, 0xFFFFFFFFu);
  EXPECT_FALSE(bank_.isCached(16));
  const Image* first = bank_.image(16);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->loaded());
  EXPECT_EQ(first->frameRect(), (Rect{0, 0, 2, 2}));
  EXPECT_EQ(bank_.image(16), first);  // cached: the same object, loaded once
  // Each image() call adds one use, whether it loads the picture or finds it cached.
  EXPECT_EQ(bank_.useCount(16), 2);
  bank_.draw(16);  // drawing is not a use
  EXPECT_EQ(bank_.useCount(16), 2);

  // The accessor for another kind returns null; the log below shows entry 5 loading
  // empty_button.png and entry 33 OrangeDlgTileGrid.png.
  EXPECT_EQ(bank_.strip(16), nullptr);  // another kind
  EXPECT_EQ(bank_.grid(16), nullptr);
  EXPECT_EQ(bank_.image(5), nullptr);
  EXPECT_NE(bank_.strip(5), nullptr);
  EXPECT_NE(bank_.grid(33), nullptr);

  // Unforced releases only take uses away, 2 -> 0 here, and leave the picture cached.
  bank_.release(16, false);
  bank_.release(16, false);
  EXPECT_EQ(bank_.useCount(16), 0);
  EXPECT_TRUE(bank_.isCached(16));  // flags 0: kept
  EXPECT_EQ(bank_.image(16), first);
  // A forced release drops the picture whatever the count; a second one finds nothing to drop.
  bank_.release(16, true);
  EXPECT_FALSE(bank_.isCached(16));
  bank_.release(16, true);  // nothing left to release
  EXPECT_EQ(bank_.useCount(16), 0);

  // The next request loads the file again, giving the second hand.png line.
  ASSERT_NE(bank_.image(16), nullptr);
  EXPECT_EQ(loadLines(), (std::vector<std::string>{"hand.png", "empty_button.png",
                                                   "OrangeDlgTileGrid.png", "hand.png"}));
}

}  // namespace
}  // namespace greenmoot
