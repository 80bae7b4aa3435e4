/*
 * Tests the TextService singleton. It is created on first use and released by shutdown. It looks
 * up texts in the string table, formats numbers and money, and scales grid positions to the 800 x
 * 600 display. It maps status codes to colours, draws each kind of text with the Graphics default
 * font, and loads the small font picture from an overridden asset folder. The drawing tests create
 * Graphics on a fake window host, and every fixture shuts the service down in TearDown so no test
 * sees another's instance.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <climits>
#include <gtest/gtest.h>

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Logger.h"
#include "media/Picture.h"
#include "media/Surface.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "support/FakeWindowHost.h"
#include "support/ScratchFolder.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

// Every pixel of the back buffer is filled with this opaque colour, and any pixel that differs
// counts as drawn.
constexpr std::uint32_t kBackground = 0xFF204060u;

// Packs a colour as alpha, red, green, blue from the high byte down, with alpha forced to 0xFF, to
// compare against back-buffer words.
std::uint32_t pixelOf(const Colour& colour) {
  return 0xFF000000u | (std::uint32_t{colour.red} << 16) | (std::uint32_t{colour.green} << 8) |
         colour.blue;
}

TEST(TextServiceTest, IsCreatedOnFirstUseAndReleasedExplicitly) {
  // Shutting down first removes any instance left by an earlier test, so creation on first use is
  // really observed.
  TextService::shutdown();
  EXPECT_FALSE(TextService::exists());
  TextService& service = TextService::instance();
  EXPECT_TRUE(TextService::exists());
  EXPECT_EQ(&TextService::instance(), &service);
  EXPECT_EQ(service.text(11), "Quit");
  EXPECT_EQ(service.text(-1), "Unknown String Id!!!!");
  // No font exists until createFont is called.
  EXPECT_EQ(service.font(), nullptr);
  TextService::shutdown();
  EXPECT_FALSE(TextService::exists());
}

TEST(TextServiceTest, FormatsNumbersAndMoney) {
  struct Case {
    int value;
    std::string number;
    std::string money;
  };
  // Money is "$" followed by the formatted number, so the sign comes after the dollar. INT_MIN is
  // written out in full.
  const Case cases[] = {
      {0, "0", "$0"},
      {7, "7", "$7"},
      {1234, "1234", "$1234"},
      {-5, "-5", "$-5"},
      {INT_MAX, "2147483647", "$2147483647"},
      {INT_MIN, "-2147483648", "$-2147483648"},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(TextService::formatNumber(entry.value), entry.number);
    EXPECT_EQ(TextService::formatMoney(entry.value), entry.money);
  }
}

TEST(TextServiceTest, ScalesGridPositionsToTheDisplay) {
  struct Case {
    int x;
    int y;
    int screenX;
    int screenY;
  };
  // By these cases, x below 240 is scaled by 800 / 240 and truncated (120 to 400, 239 to 796, -3
  // to -10), and other x pass unchanged. y from 40 to 279 becomes 10 plus 600 / 240 of its
  // distance past 40 (160 to 10 + 300 = 310, 41 to 12). Other y just move down 10 (39 to 49, 0 to
  // 10).
  const Case cases[] = {
      {120, 160, 400, 310}, {0, 40, 0, 10}, {239, 279, 796, 607}, {240, 280, 240, 290},
      {500, 39, 500, 49},   {1, 41, 3, 12}, {-3, 0, -10, 10},     {800, 600, 800, 610},
  };
  for (const Case& entry : cases) {
    const PixelPoint at = TextService::scalePosition(entry.x, entry.y);
    EXPECT_EQ(at.x, entry.screenX) << entry.x << "," << entry.y;
    EXPECT_EQ(at.y, entry.screenY) << entry.x << "," << entry.y;
  }
}

TEST(TextServiceTest, StatusColourCodes) {
  struct Case {
    int code;
    Colour colour;
  };
  // Codes 1 to 4 give green, yellow, white and red. Any other code, including 0 and negatives,
  // gives opaque black.
  const Case cases[] = {
      {1, {0, 255, 0, 255}}, {2, {255, 255, 0, 255}}, {3, {255, 255, 255, 255}},
      {4, {255, 0, 0, 255}}, {0, {0, 0, 0, 255}},     {5, {0, 0, 0, 255}},
      {-1, {0, 0, 0, 255}},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(TextService::statusColour(entry.code), entry.colour) << "code " << entry.code;
  }
}

// The service draws with the default font of Graphics: here the small face over an opaque
// strip, so every glyph fills its whole cell and the drawn text is one solid box.
class TextServiceDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics_ = &Graphics::create(std::make_unique<test::FakeWindowHost>(), 800, 600, true);
    // Zero spacing makes glyph cells abut, and the all-white picture makes each cell solid, so the
    // drawn text is one unbroken box.
    font_.load(Picture(Surface(1035, 21, true, 0xFFFFFFFFu)), smallFontGlyphs(), 0);
    graphics_->setDefaultFont(&font_);
  }
  void TearDown() override {
    // The service is released before Graphics.
    TextService::shutdown();
    Graphics::release();
  }

  // The smallest rectangle (right and bottom exclusive) holding every changed pixel.
  Rect changedBox() const {
    const Surface& buffer = graphics_->backBuffer();
    // The box starts inverted so the first changed pixel sets all four sides. If nothing changed,
    // it stays 800, 600, 0, 0.
    Rect box{800, 600, 0, 0};
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (buffer.at(x, y) != kBackground) {
          box = Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1),
                     std::max(box.bottom, y + 1)};
        }
      }
    }
    return box;
  }

  Graphics* graphics_ = nullptr;
  Font font_;
};

TEST_F(TextServiceDrawingTest, DrawsEachKindAtItsPlaceInItsColour) {
  const Colour black{0, 0, 0, 255};
  const Colour white{255, 255, 255, 255};
  const Colour plum{142, 69, 133, 255};
  struct Case {
    std::function<void(TextService&)> draw;
    std::string text;  // what should appear
    int x;             // its left edge, or its centre when centred
    int y;
    bool centred;
    Colour colour;
  };
  // A true last argument scales the position: number at 120, 160 lands at 400, 310, and money at
  // 30 lands at 100. Strings scale the same way, so 0, 40 becomes 0, 10. Status texts are centred
  // on 509, 512 in the colour for their code, so code 9 is black.
  const std::vector<Case> cases = {
      {[](TextService& s) { s.drawNumber(1234, 120, 160, true); }, "1234", 400, 310, false, black},
      {[](TextService& s) { s.drawNumber(-8, 300, 100, false); }, "-8", 300, 100, false, black},
      {[](TextService& s) { s.drawNumberWhite(56, 10, 50); }, "56", 10, 50, false, white},
      {[](TextService& s) { s.drawMoney(-5, 30, 60, false); }, "$-5", 30, 60, false, black},
      {[](TextService& s) { s.drawMoney(20, 30, 60, true); }, "$20", 100, 60, false, black},
      {[](TextService& s) { s.drawMoneyWhite(75, 30, 60); }, "$75", 30, 60, false, white},
      {[](TextService& s) { s.drawString(17, 0, 40, true); }, "OK", 0, 10, false, black},
      {[](TextService& s) { s.drawString(399, 500, 500, false); }, "Main", 500, 500, false, black},
      {[&](TextService& s) { s.drawStringIn(5, 600, 10, false, plum); }, "Change", 600, 10, false,
       plum},
      {[](TextService& s) { s.drawStatus(111, 1); },
       "Pollination complete.",
       509,
       512,
       true,
       {0, 255, 0, 255}},
      {[](TextService& s) { s.drawStatus(108, 4); },
       "You can't water empty pots!",
       509,
       512,
       true,
       {255, 0, 0, 255}},
      {[](TextService& s) { s.drawStatus(114, 9); }, "Plant selected.", 509, 512, true, black},
  };
  TextService& service = TextService::instance();
  for (const Case& entry : cases) {
    // Refilling before each case leaves only that case's pixels for changedBox.
    std::ranges::fill(graphics_->backBuffer().pixels, kBackground);
    entry.draw(service);
    const int width = font_.textWidth(entry.text);
    const int left = entry.centred ? entry.x - width / 2 : entry.x;
    // Each text must fill exactly its font width and the 21-pixel height, starting at its expected
    // corner or centred on x.
    EXPECT_EQ(changedBox(), (Rect{left, entry.y, left + width, entry.y + 21})) << entry.text;
    // The glyph picture is white, so this corner pixel shows the colour the text was drawn in.
    EXPECT_EQ(graphics_->backBuffer().at(left, entry.y), pixelOf(entry.colour)) << entry.text;
  }
}

TEST_F(TextServiceDrawingTest, EmptyTextsAndMissingGraphicsDrawNothing) {
  std::ranges::fill(graphics_->backBuffer().pixels, kBackground);
  // Id 148 is an empty text, so neither drawString nor drawStatus changes a pixel.
  TextService::instance().drawString(148, 100, 100, false);
  TextService::instance().drawStatus(148, 1);
  EXPECT_EQ(std::ranges::count(graphics_->backBuffer().pixels, kBackground), 800 * 600);

  graphics_->setDefaultFont(nullptr);
  // With Graphics released, drawing must return without doing anything. These calls are checked
  // only by returning.
  Graphics::release();
  TextService::instance().drawNumber(5, 10, 10, true);  // no Graphics: nothing happens
  TextService::instance().drawStatus(1, 3);
}

class TextServiceFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A scratch folder with an images subfolder serves as both asset root and data folder.
    // TearDown clears both overrides so later tests use the default paths.
    std::filesystem::create_directories(root_ / "images");
    Paths::setAssetRootOverride(root_.path());
    Paths::setDataFolderOverride(root_.path());
  }
  void TearDown() override {
    TextService::shutdown();
    Logger::release();
    Paths::setAssetRootOverride(std::nullopt);
    Paths::setDataFolderOverride(std::nullopt);
  }

  const test::ScratchFolder root_;
};

TEST_F(TextServiceFontTest, CreateFontLoadsTheSmallFace) {
  // A solid white 1035 x 21 picture, the size the small font uses in the other tests.
  const std::vector<std::uint32_t> pixels(1035 * 21, 0xFFFFFFFFu);
  ASSERT_TRUE(writePngRgba(root_ / "images" / "GMfontsmall.png", pixels.data(), 1035, 21));
  TextService::instance().createFont();
  ASSERT_NE(TextService::instance().font(), nullptr);
  EXPECT_TRUE(TextService::instance().font()->hasPicture());
  // The picture is plain white, so the width of "Cancel" comes from the glyph table and the
  // spacing createFont applies.
  EXPECT_EQ(TextService::instance().font()->textWidth("Cancel"), 55);
}

TEST_F(TextServiceFontTest, CreateFontWithoutThePictureKeepsAnEmptyFace) {
  // No picture file exists here, yet createFont still yields a font object, just one without a
  // picture.
  TextService::instance().createFont();
  ASSERT_NE(TextService::instance().font(), nullptr);
  EXPECT_FALSE(TextService::instance().font()->hasPicture());
}

}  // namespace
}  // namespace greenmoot
