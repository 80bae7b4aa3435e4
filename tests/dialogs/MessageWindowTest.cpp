#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/DialogTestSupport.h"
#include "dialogs/MessageWindow.h"
#include "ui/Button.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr std::uint32_t kArrowColour = 0xFFFF8000u;
constexpr int kButtonWidth = 149;  // a frame of "wideGMButton.png", less its last column
constexpr int kButtonHeight = 40;

int wholeTiles(int size) { return (size + 63) / 64 * 64; }

// A window that runs with vertical sync and otherwise does nothing.
class VsyncWindowHost final : public WindowHost {
 public:
  void endFrame(const std::uint32_t*, int, int) override {}
  void beginFrames() override {}
  bool isQuitRequested() const override { return false; }
  void requestQuit() override {}
  bool isFrameLate() const override { return false; }
  bool usesVsync() const override { return true; }
  bool isFullScreen() const override { return false; }
  bool switchDisplayMode(bool) override { return true; }
  std::optional<PixelPoint> cursorPosition() const override { return std::nullopt; }
  void showSystemCursor(bool) override {}
};

class MessageWindowTest : public test::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    // The real sizes of the glowing arrows, in one solid colour.
    writeSolid("arrowglow.png", 40, 60, kArrowColour);
    writeSolid("arrowglowdown.png", 40, 60, kArrowColour);
    writeSolid("arrowleftglow.png", 60, 40, kArrowColour);
    writeSolid("arrowrightglow.png", 60, 40, kArrowColour);
  }
};

struct SizeCase {
  const char* name;
  int textId;
};

void PrintTo(const SizeCase& size, std::ostream* out) { *out << size.name; }

class MessageWindowSizeTest : public MessageWindowTest,
                              public ::testing::WithParamInterface<SizeCase> {};

// The window fits the text with 72 pixels beside it and room for two buttons and 36 pixels
// below, in whole tiles; the text starts 36 pixels down and "OK" is centred 1.5 button
// heights above the bottom.
TEST_P(MessageWindowSizeTest, WindowFitsTheText) {
  const int id = GetParam().textId;
  const std::string_view text = TextService::instance().text(id);
  const int tw = font_->textWidth(text);
  const int th = font_->textHeight(text);
  MessageWindow window(id, 0, 0, 0);
  EXPECT_EQ(window.textWidth(), tw);
  EXPECT_EQ(window.textHeight(), th);

  const Rect frame = window.frameArea();
  EXPECT_EQ(frame.width(), wholeTiles(tw + 72));
  EXPECT_EQ(frame.height(), wholeTiles(th + 2 * kButtonHeight + 36));
  EXPECT_EQ(frame.left, (800 - frame.width()) / 2);
  EXPECT_EQ(frame.top, (600 - frame.height()) / 2);

  const Rect textRect = window.text().getRect();
  EXPECT_EQ(textRect.left, frame.left + (frame.width() - tw) / 2);
  EXPECT_EQ(textRect.top, frame.top + 36);
  const Rect ok = window.okButton().getRect();
  EXPECT_EQ(ok.left, frame.left + (frame.width() - kButtonWidth) / 2);
  EXPECT_EQ(ok.top, frame.top + frame.height() - 3 * kButtonHeight / 2);
  EXPECT_EQ(window.okButton().caption(), "OK");
  EXPECT_EQ(window.okButton().id(), 2);
  EXPECT_EQ(window.result(), 1);
}

INSTANTIATE_TEST_SUITE_P(Texts, MessageWindowSizeTest,
                         ::testing::Values(SizeCase{"ShortConfirmation", 166},
                                           SizeCase{"LongClosing", 207}, SizeCase{"Welcome", 195}),
                         [](const auto& param) { return std::string(param.param.name); });

struct ArrowCase {
  const char* name;
  ArrowKind kind;
  int anchorX;
  int anchorY;
  int width;
  int height;
  double angle;
  int x;  // where the picture goes
  int y;
};

void PrintTo(const ArrowCase& arrow, std::ostream* out) { *out << arrow.name; }

class ArrowPlaceTest : public ::testing::TestWithParam<ArrowCase> {};

// offset = truncate(cos(sin(angle)) x amplitude), amplitude a quarter of the picture along
// its axis (15 here): 14 at -360 (sin is a hair from 0 with pi as 3.14159), 15 at 0, 8 at 90.
TEST_P(ArrowPlaceTest, ArrowBobsAlongItsAxis) {
  const ArrowCase& arrow = GetParam();
  const PixelPoint at = MessageWindow::arrowPlace(arrow.kind, arrow.anchorX, arrow.anchorY,
                                                  arrow.width, arrow.height, arrow.angle);
  EXPECT_EQ(at.x, arrow.x);
  EXPECT_EQ(at.y, arrow.y);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ArrowPlaceTest,
    ::testing::Values(
        ArrowCase{"UpAtStart", ArrowKind::kUp, 140, 320, 40, 60, -360.0, 120, 334},
        ArrowCase{"UpAtZero", ArrowKind::kUp, 140, 320, 40, 60, 0.0, 120, 335},
        ArrowCase{"UpAt90", ArrowKind::kUp, 140, 320, 40, 60, 90.0, 120, 328},
        ArrowCase{"DownAtStart", ArrowKind::kDown, 520, 570, 40, 60, -360.0, 500, 496},
        ArrowCase{"DownAt90", ArrowKind::kDown, 520, 570, 40, 60, 90.0, 500, 502},
        ArrowCase{"LeftAtStart", ArrowKind::kLeft, 620, 105, 60, 40, -360.0, 634, 85},
        ArrowCase{"LeftAt90", ArrowKind::kLeft, 620, 105, 60, 40, 90.0, 628, 85},
        ArrowCase{"RightAtStart", ArrowKind::kRight, 100, 200, 60, 40, -360.0, 26, 180},
        ArrowCase{"RightAt90", ArrowKind::kRight, 100, 200, 60, 40, 90.0, 32, 180}),
    [](const auto& param) { return std::string(param.param.name); });

// Kinds outside 1..4 show no arrow, as kind 0 does.
TEST_F(MessageWindowTest, OnlyKindsOneToFourHaveAnArrow) {
  for (const int kind : {0, 5, -1}) {
    MessageWindow window(196, kind, 300, 300);
    EXPECT_FALSE(window.hasArrow()) << kind;
  }
  MessageWindow window(175, 1, 140, 320);
  EXPECT_TRUE(window.hasArrow());
  EXPECT_EQ(window.arrowKind(), ArrowKind::kUp);
}

// The arrow is drawn at display coordinates once the window has faded in, and each drawn
// frame moves the bob angle on by 5 degrees, or 8 when the window runs with vertical sync.
TEST_F(MessageWindowTest, ArrowIsDrawnAndStepsOnEachFrame) {
  for (const bool vsync : {false, true}) {
    if (vsync) {
      Graphics::release();
      Graphics::create(std::make_unique<VsyncWindowHost>(), 800, 600, true);
      Graphics::instance()->setDefaultFont(font_.get());
    }
    MessageWindow window(175, 1, 140, 320);
    const double step = vsync ? 8.0 : 5.0;
    EXPECT_EQ(window.angleStep(), step);
    open(window);
    EXPECT_EQ(window.angle(), -360.0);
    EXPECT_EQ(window.arrowPosition().x, 120);
    EXPECT_EQ(window.arrowPosition().y, 334);
    window.draw();
    EXPECT_EQ(pixel(120, 334), colourOf(kArrowColour));
    EXPECT_EQ(pixel(159, 393), colourOf(kArrowColour));
    EXPECT_EQ(window.angle(), -360.0 + step);
    window.draw();
    EXPECT_EQ(window.angle(), -360.0 + 2 * step);
    const PixelPoint next =
        MessageWindow::arrowPlace(ArrowKind::kUp, 140, 320, 40, 60, -360.0 + 2 * step);
    EXPECT_EQ(window.arrowPosition().x, next.x);
    EXPECT_EQ(window.arrowPosition().y, next.y);
  }
}

// While fading in the window shows its frame only: no arrow yet, and the angle waits.
TEST_F(MessageWindowTest, NoArrowWhileFadingIn) {
  MessageWindow window(175, 1, 140, 320);
  window.setActive(true);
  window.update();
  window.draw();
  EXPECT_NE(pixel(140, 360), colourOf(kArrowColour));
  EXPECT_EQ(window.angle(), -360.0);
  window.setActive(false);
}

TEST_F(MessageWindowTest, OkClosesTheWindow) {
  test::Backdrop backdrop;
  backdrop.setActive(true);
  MessageWindow window(166, 0, 0, 0);
  host_->onFrame = [&window](int frame) {
    if (frame == 3) {
      click(window.okButton());  // still fading in: the button sleeps
    } else if (frame == 12) {
      click(window.okButton());
    }
  };
  EXPECT_EQ(window.run(&backdrop, false), 0);
  EXPECT_GT(host_->frames, 12);
  EXPECT_LT(host_->frames, 40);  // then the fade-out
}

}  // namespace
}  // namespace greenmoot
