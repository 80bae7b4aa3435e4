#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "media/Picture.h"
#include "ui/Button.h"
#include "ui/FrameDrawer.h"
#include "ui/HotSpot.h"
#include "ui/Tooltip.h"
#include "ui/WidgetTestSupport.h"

namespace greenmoot {
namespace {

constexpr Colour kPaper{255, 255, 255, 255};
constexpr Colour kBlack{0, 0, 0, 255};

// A frame of 16-pixel tiles that remembers where it was drawn.
class RecordingFrame final : public FrameDrawer {
 public:
  void setSize(int width, int height) override {
    width_ = (width + 15) / 16 * 16;
    height_ = (height + 15) / 16 * 16;
  }
  int width() const override { return width_; }
  int height() const override { return height_; }
  void draw(int x, int y, float alpha) override { drawn.push_back({x, y, alpha}); }

  struct Drawn {
    int x, y;
    float alpha;
  };
  std::vector<Drawn> drawn;

 private:
  int width_ = 0;
  int height_ = 0;
};

class TooltipTest : public test::WidgetTest {
 protected:
  // A plain hot spot over (20, 30)-(120, 80) of the screen's area saying "AB" (25 x 21).
  HotSpot* addHotSpot() {
    return add(std::make_unique<HotSpot>(4, Rect{20, 30, 120, 80}, screen_.get(), "AB"));
  }
  void advance(int milliseconds) { clock_->now += static_cast<std::uint32_t>(milliseconds); }
  // Draws the screen over white; the text's top-left corner is its first black pixel.
  std::pair<int, int> drawnTextCorner() {
    clearDisplay(kPaper);
    screen_->draw();
    return firstPixel(kBlack);
  }

  StripImage strip_ = test::makeStrip(3, 61, 41);
};

TEST_F(TooltipTest, ButtonTooltipAppearsAfterTheDelayAtTheEntryPointAndStaysThere) {
  Button* button = add(std::make_unique<Button>(1, &strip_, 10, 20, screen_.get()));
  button->setTooltip("AB");
  const Tooltip& tip = button->tooltip();
  mouse(MOUSE_MOVE, 20, 30);  // display (120, 80)
  EXPECT_TRUE(tip.isShowing());
  EXPECT_EQ(tip.anchor().x, 120 + 34);
  EXPECT_EQ(tip.anchor().y, 80);
  advance(499);
  EXPECT_FALSE(tip.isVisible());
  mouse(MOUSE_MOVE, 40, 50);  // moving within the button keeps the tooltip where it was
  advance(1);
  EXPECT_TRUE(tip.isVisible());
  EXPECT_EQ(tip.anchor().x, 154);
  // The text starts 2 pixels above and left of the anchor, inside the box's margin.
  EXPECT_EQ(drawnTextCorner(), std::make_pair(152, 78));

  mouse(MOUSE_PRESS, 40, 50);
  EXPECT_FALSE(tip.isShowing());
  mouse(MOUSE_RELEASE, 40, 50);
  mouse(MOUSE_MOVE, 41, 50);
  EXPECT_TRUE(tip.isShowing());
  mouse(MOUSE_MOVE, 200, 200);
  EXPECT_FALSE(tip.isShowing());
}

TEST_F(TooltipTest, PlainHotSpotWatchesThePointerInItsAreaWhileTheButtonIsUp) {
  HotSpot* spot = addHotSpot();
  EXPECT_EQ(spot->getRect(), (Rect{120, 80, 220, 130}));
  struct Step {
    int type, x, y;  // relative to the screen's area
    bool showing;
  };
  const Step steps[] = {
      {MOUSE_MOVE, 19, 30, false},  {MOUSE_MOVE, 20, 30, true},    {MOUSE_MOVE, 120, 80, true},
      {MOUSE_MOVE, 121, 80, false}, {MOUSE_MOVE, 60, 50, true},    {MOUSE_PRESS, 60, 50, false},
      {MOUSE_MOVE, 61, 50, false},  {MOUSE_RELEASE, 61, 50, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << step.type << " at " << step.x << ", " << step.y);
    EXPECT_FALSE(mouse(step.type, step.x, step.y));  // never handled
    EXPECT_EQ(spot->tooltip().isShowing(), step.showing);
  }
  EXPECT_EQ(spot->tooltip().anchor().x, kOriginX + 61 + 34);
  EXPECT_EQ(spot->tooltip().anchor().y, kOriginY + 50);
}

TEST_F(TooltipTest, DeactivatingHidesAndStopsWatching) {
  HotSpot* spot = addHotSpot();
  mouse(MOUSE_MOVE, 50, 50);
  screen_->setActive(false);
  EXPECT_FALSE(spot->tooltip().isShowing());
  EXPECT_FALSE(InputRouter::instance().isRegistered(&spot->tooltip()));
  mouse(MOUSE_MOVE, 51, 50);
  EXPECT_FALSE(spot->tooltip().isShowing());
}

TEST_F(TooltipTest, NothingIsDrawnBeforeTheDelayOrWhenDisabledOrEmpty) {
  struct Case {
    const char* name;
    bool enabled;
    const char* text;
    int wait;
    bool drawn;
  };
  const Case cases[] = {
      {"after the delay", true, "AB", 500, true},
      {"before the delay", true, "AB", 499, false},
      {"disabled", false, "AB", 500, false},
      {"empty", true, "", 500, false},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    HotSpot* spot = addHotSpot();
    spot->setTooltip(entry.text);
    spot->tooltip().setEnabled(entry.enabled);
    mouse(MOUSE_MOVE, 50, 50);
    advance(entry.wait);
    EXPECT_EQ(drawnTextCorner() != std::make_pair(-1, -1), entry.drawn);
    screen_->deleteChildren();
  }
}

TEST_F(TooltipTest, PlainBoxIsKeptOnTheDisplay) {
  // Text "AB" is 25 x 21; the box, 45 x 41, starts 10 pixels before the anchor and the
  // text 8 pixels into the box.
  struct Case {
    int pointX, pointY, offsetX, offsetY;
    int textX, textY;
  };
  const Case cases[] = {
      {300, 300, 34, 0, 332, 298},           // room enough: 2 pixels before the anchor
      {760, 300, 34, 0, 800 - 45 + 8, 298},  // right edge: shifted left by the excess
      {300, 590, 34, 0, 332, 600 - 41 + 8},  // bottom edge: shifted up
      {5, 5, -20, -20, 8, 8},                // beyond the top-left corner: right and down
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << entry.pointX << ", " << entry.pointY);
    HotSpot* spot =
        add(std::make_unique<HotSpot>(4, Rect{-100, -50, 700, 550}, screen_.get(), "AB"));
    spot->tooltip().setOffset(entry.offsetX, entry.offsetY);
    InputRouter::instance().mouse(MOUSE_MOVE, entry.pointX, entry.pointY);
    advance(500);
    EXPECT_EQ(drawnTextCorner(), std::make_pair(entry.textX, entry.textY));
    // The border stays whole on the display: its outer pixels are drawn, beyond is white.
    const int left = entry.textX - 8;
    const int top = entry.textY - 8;
    EXPECT_NE(pixel(left, top), kPaper);
    EXPECT_NE(pixel(left + 44, top + 40), kPaper);
    if (left > 0) {
      EXPECT_EQ(pixel(left - 1, top), kPaper);
    }
    screen_->deleteChildren();
  }
}

TEST_F(TooltipTest, FrameDrawerReplacesTheBoxAndCentresTheText) {
  // The box is 29 x 25, so the frame is 32 x 32 and the text sits 1 across and 3 down.
  struct Case {
    int pointX, pointY;
    int frameX, frameY;
  };
  const Case cases[] = {{300, 300, 334, 300}, {790, 590, 768, 568}};
  for (const Case& entry : cases) {
    RecordingFrame frame;
    HotSpot* spot = add(std::make_unique<HotSpot>(4, Rect{-100, -50, 700, 550}, screen_.get(), "AB",
                                                  kBlack, nullptr, &frame));
    InputRouter::instance().mouse(MOUSE_MOVE, entry.pointX, entry.pointY);
    advance(500);
    EXPECT_EQ(drawnTextCorner(), std::make_pair(entry.frameX + 1, entry.frameY + 3));
    ASSERT_EQ(frame.drawn.size(), 1u);
    EXPECT_EQ(frame.drawn[0].x, entry.frameX);
    EXPECT_EQ(frame.drawn[0].y, entry.frameY);
    EXPECT_EQ(frame.drawn[0].alpha, 1.0f);
    EXPECT_EQ(spot->tooltip().box(), (Rect{-2, -2, 27, 23}));
    screen_->deleteChildren();
  }
}

TEST_F(TooltipTest, DefaultOffsetAppliesToTooltipsBuiltAfterwards) {
  HotSpot* before = addHotSpot();
  Tooltip::setDefaultOffset(16, 12);
  HotSpot* after = addHotSpot();
  mouse(MOUSE_MOVE, 50, 50);
  EXPECT_EQ(before->tooltip().anchor().x, kOriginX + 50 + 34);
  EXPECT_EQ(after->tooltip().anchor().x, kOriginX + 50 + 16);
  EXPECT_EQ(after->tooltip().anchor().y, kOriginY + 50 + 12);
}

TEST_F(TooltipTest, DelayIsMeasuredAcrossTheTimerWrap) {
  clock_->now = 0xFFFFFF00u;
  HotSpot* spot = addHotSpot();
  spot->tooltip().setDelay(1000);
  mouse(MOUSE_MOVE, 50, 50);
  advance(999);
  EXPECT_FALSE(spot->tooltip().isVisible());
  advance(1);
  EXPECT_TRUE(spot->tooltip().isVisible());
}

}  // namespace
}  // namespace greenmoot
