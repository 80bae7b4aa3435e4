/*
 * Tests the loading screen through the shared start-screen fixture. It covers the progress count
 * that carries the screen to the next one, the choice of tip, and where its texts and pictures
 * land. It also covers the progress meter drawer it uses, in both the bamboo segment style and the
 * plain tinted bar styles. Each test shows the screen, runs ticks (update, clear to black, draw)
 * and then reads pixels or state back, so every expected colour is measured against a black frame.
 */
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/LoadingScreen.h"
#include "app/StartScreensTestSupport.h"
#include "state/ScreenId.h"
#include "ui/StringTable.h"

namespace greenmoot {
namespace {

using test::kBlack;
using test::kWhite;

using LoadingScreenTest = test::StartScreenTest;

// A stored game start time and the screen the loading screen must hand over to once it finishes.
struct LeaveCase {
  std::int32_t gameStartTime;
  int next;
};
std::ostream& operator<<(std::ostream& out, const LeaveCase& c) {
  return out << "gameStartTime " << c.gameStartTime << " -> screen " << c.next;
}

class LoadingLeaveTest : public LoadingScreenTest,
                         public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LoadingLeaveTest, LeavesWhenTheProgressReachesNinetyNine) {
  // Zero leads to the main menu; any other value, negative included, counts as a game already
  // started and leads to the greenhouse.
  GameState::instance().player.gameStartTime = GetParam().gameStartTime;
  auto& loading = show<LoadingScreen>(SCREEN_LOADING);
  // The controller's last loading step sets 80; each update adds one, that tick's too.
  loading.setProgress(80);
  // 80 plus 19 updates reaches 99 only on the last tick, so the check before each tick proves the
  // screen does not leave early at 98 or below.
  for (int i = 0; i < 19; ++i) {
    ASSERT_EQ(currentScreen(), SCREEN_LOADING) << "update " << i;
    tick();
  }
  EXPECT_EQ(loading.progress(), 99);
  EXPECT_EQ(currentScreen(), GetParam().next);
  EXPECT_FALSE(loading.isActive());
}

INSTANTIATE_TEST_SUITE_P(StartedOrNot, LoadingLeaveTest,
                         ::testing::Values(LeaveCase{0, SCREEN_MAIN_MENU},
                                           LeaveCase{3600, SCREEN_GREENHOUSE},
                                           LeaveCase{-1, SCREEN_GREENHOUSE}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

TEST_F(LoadingScreenTest, ShowsOneOfTheFiftyTips) {
  std::set<int> seen;
  // 300 seeds of the C random generator, each constructing a fresh screen, are enough to reach
  // every tip; the range 212 to 261 inclusive holds exactly 50 string ids.
  for (unsigned seed = 1; seed <= 300; ++seed) {
    std::srand(seed);
    LoadingScreen loading;
    ASSERT_GE(loading.tipId(), 212);
    ASSERT_LE(loading.tipId(), 261);
    seen.insert(loading.tipId());
  }
  EXPECT_EQ(seen.size(), 50u);
}

TEST_F(LoadingScreenTest, DrawsItsTextsInWhiteCentredUnderTheMeter) {
  useWhiteFont();
  auto& loading = show<LoadingScreen>(SCREEN_LOADING);
  tick();
  const Font& font = *font_;
  struct Line {
    std::string_view text;
    int centreX;
    int top;
  };
  // With the white font every glyph is a solid box, so the text's edges can be found exactly. A
  // text of width w centred on x spans x - w/2 to x - w/2 + w - 1, and rows top to top + 20 for
  // the 21-pixel-high glyph picture. The status text is centred on 400 at 550, the tip on 395 at
  // 368.
  for (const Line& line :
       {Line{stringText(401), 400, 550}, Line{stringText(loading.tipId()), 395, 368}}) {
    const int width = font.textWidth(line.text);
    const int left = line.centreX - width / 2;
    const int middle = line.top + 10;
    EXPECT_EQ(pixel(left - 1, middle), kBlack) << line.text;
    EXPECT_EQ(pixel(left, middle), kWhite) << line.text;
    EXPECT_EQ(pixel(left + width - 1, middle), kWhite) << line.text;
    EXPECT_EQ(pixel(left + width, middle), kBlack) << line.text;
    EXPECT_EQ(pixel(line.centreX, line.top - 1), kBlack) << line.text;
    EXPECT_EQ(pixel(line.centreX, line.top), kWhite) << line.text;
    EXPECT_EQ(pixel(line.centreX, line.top + 20), kWhite) << line.text;
    EXPECT_EQ(pixel(line.centreX, line.top + 21), kBlack) << line.text;
  }
  EXPECT_EQ(stringText(401), "Loading...");
}

TEST_F(LoadingScreenTest, DrawsTheBackgroundMeterAndLogosInOrder) {
  writeSolid("loading.jpg", 800, 600, 0x203020);
  writeSolid("logo1.png", 346, 200, 0x00FF00);
  writeSolid("vrk_logo.png", 150, 150, 0x0000FF);
  writeSolid("pqx_logo.png", 200, 90, 0xFF00FF);
  writeSolid("LoadColor.png", 8, 20, 0xFF0000);
  auto& loading = show<LoadingScreen>(SCREEN_LOADING);
  loading.setProgress(49);  // 50 after the update: 20 segments
  tick();
  // Each picture is a solid colour, so one pixel tells which picture is on top there. Logo1's left
  // edge sits at x 227, and the meter's 20 segments of 8 pixels run from 240 to 399 over the 20
  // rows from 500 to 519.
  EXPECT_EQ(pixel(5, 5), (Colour{0x20, 0x30, 0x20, 255}));
  EXPECT_EQ(pixel(227, 40), (Colour{0, 255, 0, 255}));
  EXPECT_EQ(pixel(226, 40), (Colour{0x20, 0x30, 0x20, 255}));
  EXPECT_EQ(pixel(600, 400), (Colour{0, 0, 255, 255}));
  EXPECT_EQ(pixel(20, 400), (Colour{255, 0, 255, 255}));
  EXPECT_EQ(pixel(240, 500), (Colour{255, 0, 0, 255}));
  EXPECT_EQ(pixel(240 + 159, 519), (Colour{255, 0, 0, 255}));
  EXPECT_EQ(pixel(240 + 160, 510), (Colour{0x20, 0x30, 0x20, 255}));
}

// A progress value and the number of 8-pixel bamboo segments it must fill.
struct SegmentCase {
  int value;
  int segments;
};
std::ostream& operator<<(std::ostream& out, const SegmentCase& c) {
  return out << "value " << c.value << " -> " << c.segments << " segments";
}

class MeterSegmentTest : public LoadingScreenTest,
                         public ::testing::WithParamInterface<SegmentCase> {};

// The bamboo meter: 8-pixel segments from x, under a frame one pixel to the left.
TEST_P(MeterSegmentTest, FillsOneSegmentPerTwoAndAHalfPercent) {
  // The count is the value divided by 2.5, rounded down and kept within 0 to 40: 21 gives 8.4 and
  // so 8, 99 gives 39, while -7 gives 0 and 250 is held at 40.
  EXPECT_EQ(ProgressMeterDrawer::segmentCount(GetParam().value), GetParam().segments);

  writeSolid("LoadColor.png", 8, 20, 0xFF0000);
  // A frame with a green border and a transparent inside.
  std::vector<std::uint32_t> frame(322 * 22, 0x00000000u);
  for (int x = 0; x < 322; ++x) {
    for (int y = 0; y < 22; ++y) {
      if (x == 0 || y == 0 || x == 321 || y == 21) {
        frame[static_cast<std::size_t>(y * 322 + x)] = 0xFF00FF00u;
      }
    }
  }
  // The frame, 322 wide, is drawn one pixel left of x, so its border columns land on 239 and 560,
  // just around the 320 pixels that 40 segments fill.
  writePixels("BambooMeterFrame1.png", 322, 22, frame);
  ProgressMeterDrawer::instance().draw(ProgressMeterDrawer::kBambooStyle, 240, 500,
                                       GetParam().value);

  const Colour red{255, 0, 0, 255};
  const Colour green{0, 255, 0, 255};
  const int end = 240 + 8 * GetParam().segments;  // first pixel past the fill
  // With no segment nothing is drawn, so both the frame's column and the inside stay black.
  if (GetParam().segments == 0) {
    EXPECT_EQ(pixel(239, 500), kBlack);  // nothing at all, not even the frame
    EXPECT_EQ(pixel(245, 510), kBlack);
    return;
  }
  EXPECT_EQ(pixel(239, 510), green);
  EXPECT_EQ(pixel(560, 510), green);
  EXPECT_EQ(pixel(241, 510), red);
  EXPECT_EQ(pixel(end - 1, 510), red);
  // At 40 segments the fill ends at 560, the frame's right border, so the black check applies only
  // to shorter fills.
  if (end < 560) {
    EXPECT_EQ(pixel(end, 510), kBlack);
  }
}

INSTANTIATE_TEST_SUITE_P(Values, MeterSegmentTest,
                         ::testing::Values(SegmentCase{-7, 0}, SegmentCase{1, 0}, SegmentCase{2, 0},
                                           SegmentCase{3, 1}, SegmentCase{21, 8},
                                           SegmentCase{81, 32}, SegmentCase{99, 39},
                                           SegmentCase{100, 40}, SegmentCase{250, 40}),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

// A plain bar style and the colour its fill must show.
struct BarCase {
  int style;
  Colour inside;  // 0.9 of the bar's colour over black
};
std::ostream& operator<<(std::ostream& out, const BarCase& c) { return out << "style " << c.style; }

class MeterBarTest : public LoadingScreenTest, public ::testing::WithParamInterface<BarCase> {};

// The plain bars fill from (x + 7, y + 5), 151 pixels at 100 %, 23 high.
TEST_P(MeterBarTest, FillsATintedBarInsideTheFrame) {
  // At 50 the bar is 75 of its 151 pixels wide, so it spans x 107 to 181 and rows 205 to 227; each
  // black check is one pixel past an edge.
  ProgressMeterDrawer::instance().draw(GetParam().style, 100, 200, 50);
  EXPECT_EQ(pixel(107, 205), GetParam().inside);
  EXPECT_EQ(pixel(106, 205), kBlack);
  EXPECT_EQ(pixel(107, 204), kBlack);
  EXPECT_EQ(pixel(181, 227), GetParam().inside);  // 7 + 75 - 1, 28 - 1
  EXPECT_EQ(pixel(182, 210), kBlack);
  EXPECT_EQ(pixel(150, 228), kBlack);
}

// Only the tinted channel differs between the three cases, which shows that each style picks its
// own bar colour.
INSTANTIATE_TEST_SUITE_P(Styles, MeterBarTest,
                         ::testing::Values(BarCase{0, Colour{206, 114, 114, 255}},
                                           BarCase{1, Colour{114, 206, 114, 255}},
                                           BarCase{2, Colour{114, 114, 206, 255}}),
                         [](const auto& param) {
                           return "Style" + std::to_string(param.param.style);
                         });

}  // namespace
}  // namespace greenmoot
