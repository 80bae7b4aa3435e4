#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ui/Glide.h"
#include "shop/SeedStorage.h"

namespace greenmoot {
namespace {

// Points compare and print as pairs.
std::pair<int, int> xy(PixelPoint point) { return {point.x, point.y}; }

struct PlaceCase {
  const char* name;
  int place;
  PixelPoint position;
  int code;  // held and hovered
  int key;   // drawn by a glide
};

// Where every kind of place sits and what it is called, at the corners of the tray and of
// each box.
TEST(SeedStorageRulesTest, PlacesHaveTheirPositionsCodesAndKeys) {
  const PlaceCase cases[] = {
      {"first tray slot", 0, {21, 30}, 10, 0},
      {"last tray slot", 7, {150, 64}, 17, 7},
      {"box 1 top left", 9, {242, 46}, 100, 100},
      {"box 1 bottom right", 48, {719, 148}, 139, 139},
      {"box 2 top left", 49, {242, 198}, 140, 140},
      {"box 3 bottom right", 128, {719, 452}, 219, 219},
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(xy(storage::slotPosition(c.place)), xy(c.position));
    EXPECT_EQ(storage::codeOf(c.place), c.code);
    EXPECT_EQ(storage::placeOf(c.code), c.place);
    EXPECT_EQ(storage::drawingKeyOf(c.place), c.key);
    const bool tray = storage::isTrayPlace(c.place);
    const int width = tray ? 43 : 53;
    const auto placeAt = [tray](int x, int y) {
      return tray ? storage::traySlotAt(x, y) : storage::storagePlaceAt(x, y);
    };
    EXPECT_EQ(placeAt(c.position.x, c.position.y), c.place);
    EXPECT_EQ(placeAt(c.position.x + width - 1, c.position.y + 33), c.place);
    EXPECT_NE(placeAt(c.position.x - 1, c.position.y), c.place);
    EXPECT_NE(placeAt(c.position.x, c.position.y + 34), c.place);
  }
  for (const int code : {0, 9, 18, 20, 99, 220}) {
    EXPECT_EQ(storage::placeOf(code), -1) << code;
  }
}

struct GlideCase {
  const char* name;
  PixelPoint from;
  std::vector<PixelPoint> path;  // position after each frame; the glide ends after the last
};

// A glide covers a fifth of the remaining way each frame (rounded towards zero), jumps to the
// centre of its 4 x 4 target once a fifth is nothing, and ends inside the target.
TEST(SeedStorageRulesTest, GlideClosesInOnTheSlotByFifths) {
  constexpr PixelPoint kSlot{20, 30};  // target centre (22, 32)
  const GlideCase cases[] = {
      {"from below right", {30, 40}, {{29, 39}, {28, 38}, {27, 37}, {26, 36}, {22, 32}}},
      {"from far above left",
       {-28, -18},
       {{-18, -8},
        {-10, 0},
        {-4, 6},
        {1, 11},
        {5, 15},
        {8, 18},
        {10, 20},
        {12, 22},
        {14, 24},
        {15, 25},
        {16, 26},
        {17, 27},
        {18, 28},
        {22, 32}}},
      {"from inside", {21, 31}, {{22, 32}}},
  };
  for (const GlideCase& c : cases) {
    SCOPED_TRACE(c.name);
    Glide glide;
    glide.start(107, c.from, kSlot);
    EXPECT_EQ(glide.key(), 107);
    EXPECT_EQ(xy(glide.position()), xy(c.from));
    for (std::size_t frame = 0; frame < c.path.size(); ++frame) {
      ASSERT_TRUE(glide.active()) << "frame " << frame;
      glide.step();
      EXPECT_EQ(xy(glide.position()), xy(c.path[frame])) << "frame " << frame;
    }
    EXPECT_FALSE(glide.active());
    EXPECT_EQ(glide.key(), Glide::kNoKey);
  }
}

}  // namespace
}  // namespace greenmoot
