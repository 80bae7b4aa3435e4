// The bug sprites the build paints: every frame the game draws shows its bug, the
// left-facing frames mirror the right-facing ones, and the 48 kinds are told apart at a
// glance, each in the colours of its name.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "ArtgenTestSupport.h"
#include "platform/ImageFile.h"

namespace greenmoot::test {
namespace {

constexpr int kCell = 35;
constexpr int kColumns = 12;
constexpr int kKinds = 48;
constexpr int kFramesPerKind = 6;

enum Group { kButterflies, kBeetles, kDragonflies, kSpiders };

Group groupOf(int kind) { return static_cast<Group>(kind / 12); }

const ImageFile& bugSheet() {
  static const ImageFile sheet = loadImageFile(paintedImages() / "small_bugs.png");
  return sheet;
}

std::uint32_t framePixel(const ImageFile& sheet, int frame, int x, int y) {
  return pixelAt(sheet, (frame % kColumns) * kCell + x, (frame / kColumns) * kCell + y);
}

int channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xFF); }

// The game never asks for the left-facing special pose of butterflies and spiders.
bool isDrawn(int kind, int step) {
  return step != 5 || (groupOf(kind) != kButterflies && groupOf(kind) != kSpiders);
}

int visiblePixels(const ImageFile& sheet, int frame) {
  int count = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      count += alphaOf(framePixel(sheet, frame, x, y)) >= 64 ? 1 : 0;
    }
  }
  return count;
}

// Mean difference per channel (0–255) of two frames over every pixel either of them shows;
// `mirrorB` compares with frame b turned left for right.
double frameDistance(const ImageFile& sheet, int a, int b, bool mirrorB = false) {
  double sum = 0;
  int pixels = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const std::uint32_t p = framePixel(sheet, a, x, y);
      const std::uint32_t q = framePixel(sheet, b, mirrorB ? kCell - 1 - x : x, y);
      if (alphaOf(p) < 128 && alphaOf(q) < 128) {
        continue;
      }
      ++pixels;
      for (int shift = 0; shift < 32; shift += 8) {
        sum += std::abs(channel(p, shift) - channel(q, shift));
      }
    }
  }
  return pixels == 0 ? 0 : sum / (4.0 * pixels);
}

// What a frame looks like at a glance: the mean colour of its painted surfaces (solid
// pixels not dark enough to be outline or legs), how see-through it is, and how much of
// it is very light or very dark.
struct Looks {
  double red = 0;
  double green = 0;
  double blue = 0;
  double meanAlpha = 0;
  double lightShare = 0;
  double darkShare = 0;
  double softShare = 0;  // partly transparent pixels: glows, haloes, glassy wings

  double luminance() const { return 0.3 * red + 0.59 * green + 0.11 * blue; }
};

Looks looksOf(const ImageFile& sheet, int frame) {
  Looks looks;
  int visible = 0;
  int surface = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const std::uint32_t pixel = framePixel(sheet, frame, x, y);
      const int alpha = static_cast<int>(alphaOf(pixel));
      if (alpha < 16) {
        continue;
      }
      ++visible;
      looks.meanAlpha += alpha;
      looks.softShare += alpha < 200 ? 1 : 0;
      if (alpha < 128) {
        continue;
      }
      const double r = channel(pixel, 16);
      const double g = channel(pixel, 8);
      const double b = channel(pixel, 0);
      const double luminance = 0.3 * r + 0.59 * g + 0.11 * b;
      looks.lightShare += luminance > 200 ? 1 : 0;
      looks.darkShare += luminance < 50 ? 1 : 0;
      if (luminance < 60) {
        continue;
      }
      looks.red += r;
      looks.green += g;
      looks.blue += b;
      ++surface;
    }
  }
  if (visible > 0) {
    looks.meanAlpha /= visible;
    looks.softShare /= visible;
    looks.lightShare /= visible;
    looks.darkShare /= visible;
  }
  if (surface > 0) {
    looks.red /= surface;
    looks.green /= surface;
    looks.blue /= surface;
  }
  return looks;
}

TEST(BugSheetTest, EveryFrameTheGameDrawsShowsItsBug) {
  const ImageFile& sheet = bugSheet();
  ASSERT_EQ(sheet.status, ImageFileStatus::kLoaded);
  ASSERT_EQ(sheet.width, kColumns * kCell);
  ASSERT_EQ(sheet.height, kKinds * kFramesPerKind / kColumns * kCell);
  for (int kind = 0; kind < kKinds; ++kind) {
    for (int step = 0; step < kFramesPerKind; ++step) {
      if (isDrawn(kind, step)) {
        EXPECT_GE(visiblePixels(sheet, kFramesPerKind * kind + step), 80)
            << "kind " << kind << " frame " << step;
      }
    }
  }
}

TEST(BugSheetTest, TheTwoAnimationStepsDiffer) {
  const ImageFile& sheet = bugSheet();
  ASSERT_EQ(sheet.status, ImageFileStatus::kLoaded);
  for (int kind = 0; kind < kKinds; ++kind) {
    const int first = kFramesPerKind * kind;
    EXPECT_GT(frameDistance(sheet, first, first + 1), 1.0) << "kind " << kind;
    EXPECT_GT(frameDistance(sheet, first + 3, first + 4), 1.0) << "kind " << kind;
  }
}

// Frames 3–5 are frames 0–2 facing left: the same drawing turned over.
TEST(BugSheetTest, LeftFacingFramesMirrorTheRightFacingOnes) {
  const ImageFile& sheet = bugSheet();
  ASSERT_EQ(sheet.status, ImageFileStatus::kLoaded);
  for (int kind = 0; kind < kKinds; ++kind) {
    for (int step = 0; step < 3; ++step) {
      const int right = kFramesPerKind * kind + step;
      if (!isDrawn(kind, step + 3)) {
        continue;
      }
      const double mirrored = frameDistance(sheet, right, right + 3, true);
      EXPECT_LT(mirrored, 3.0) << "kind " << kind << " frame " << step;
      if (step < 2) {  // walking and flying bugs face one way, so turning them shows
        EXPECT_GT(frameDistance(sheet, right, right + 3), mirrored + 10)
            << "kind " << kind << " frame " << step;
      }
    }
  }
}

TEST(BugSheetTest, NoTwoKindsLookAlike) {
  const ImageFile& sheet = bugSheet();
  ASSERT_EQ(sheet.status, ImageFileStatus::kLoaded);
  for (int a = 0; a < kKinds; ++a) {
    for (int b = a + 1; b < kKinds; ++b) {
      EXPECT_GT(frameDistance(sheet, kFramesPerKind * a, kFramesPerKind * b), 10.0)
          << "kinds " << a << " and " << b;
    }
  }
}

struct NamedColour {
  int kind;
  const char* name;
  std::function<bool(const Looks&)> fits;
};

bool isBlue(const Looks& l) { return l.blue > l.red + 40; }
bool isGreen(const Looks& l) { return l.green > l.red + 25 && l.green > l.blue + 25; }
bool isYellow(const Looks& l) { return l.red > 140 && l.green > 110 && l.blue < 0.6 * l.green; }
bool isGolden(const Looks& l) {
  return l.red > l.green && l.green > l.blue && l.red > 140 && l.blue < 0.65 * l.red;
}
bool isFiery(const Looks& l) { return l.red > l.green + 60 && l.red > l.blue + 80; }
bool isSeeThrough(const Looks& l) { return l.meanAlpha < 165 && l.luminance() > 140; }

const NamedColour kNamedColours[] = {
    {0, "Blue Butterfly", isBlue},
    {2, "Fern Butterfly", isGreen},
    {3, "Black Moth", [](const Looks& l) { return l.luminance() < 100; }},
    {4, "Pale Moth", [](const Looks& l) { return l.luminance() > 170; }},
    {6, "Lemon Moth", isYellow},
    {11, "Golden Butterfly", isGolden},
    {12, "Green Beetle", isGreen},
    {14, "Ladybug", [](const Looks& l) { return l.red > 2 * l.green && l.red > 2 * l.blue; }},
    {15, "Shiny Blue Beetle", isBlue},
    {17, "Zebra Beetle", [](const Looks& l) { return l.lightShare > 0.05 && l.darkShare > 0.3; }},
    {21, "Fire Scarab", isFiery},
    {23, "Golden Beetle", isGolden},
    {25, "Pink Dragonfly", [](const Looks& l) { return l.red > l.green + 30 && l.blue > l.green; }},
    {27, "Emerald Dragonfly", isGreen},
    {30, "Ghost Dragonfly", isSeeThrough},
    {31, "Glassy Dragonfly", isSeeThrough},
    {32, "Fire Dragonfly", isFiery},
    {35, "Golden Dragonfly", isGolden},
    {37, "Yellow Spider", isYellow},
    {41, "Limelike Spider", isGreen},
    {47, "Golden Spider", isGolden},
};

TEST(BugSheetTest, KindsWearTheColoursOfTheirNames) {
  const ImageFile& sheet = bugSheet();
  ASSERT_EQ(sheet.status, ImageFileStatus::kLoaded);
  for (const NamedColour& named : kNamedColours) {
    const Looks looks = looksOf(sheet, kFramesPerKind * named.kind);
    EXPECT_TRUE(named.fits(looks)) << named.name << ": colour (" << looks.red << ", " << looks.green
                                   << ", " << looks.blue << "), opacity " << looks.meanAlpha;
  }
}

// The rare kinds (positions 8–11) shine: a glow or sparkle of soft pixels about them that
// none of the common ones (0–3) of their group has.
TEST(BugSheetTest, RareKindsGlow) {
  const ImageFile& sheet = bugSheet();
  ASSERT_EQ(sheet.status, ImageFileStatus::kLoaded);
  for (int group = 0; group < 4; ++group) {
    double commonMost = 0;
    for (int position = 0; position < 4; ++position) {
      commonMost =
          std::max(commonMost, looksOf(sheet, kFramesPerKind * (12 * group + position)).softShare);
    }
    for (int position = 8; position < 12; ++position) {
      const int kind = 12 * group + position;
      EXPECT_GT(looksOf(sheet, kFramesPerKind * kind).softShare, commonMost) << "kind " << kind;
    }
  }
}

// A spider dropping from a pot, or hanging in its jar, hangs from a thread out of the top.
TEST(BugSheetTest, HangingSpidersHangFromAThread) {
  const ImageFile& sheet = bugSheet();
  ASSERT_EQ(sheet.status, ImageFileStatus::kLoaded);
  for (int kind = 36; kind < kKinds; ++kind) {
    const int frame = kFramesPerKind * kind + 2;
    int top = 0;
    for (int x = 0; x < kCell; ++x) {
      top += alphaOf(framePixel(sheet, frame, x, 0)) >= 128 ? 1 : 0;
    }
    EXPECT_GE(top, 1) << "kind " << kind;
    EXPECT_LE(top, 3) << "kind " << kind;
  }
}

// Drawn at the bug's own top-left under walking beetles and spiders: soft, dark, clear of
// the cell's edges and cast down-right of the body in the cell's middle.
TEST(BugSheetTest, SmallShadowIsSoftAndFallsUnderTheBug) {
  const ImageFile shadow = loadImageFile(paintedImages() / "shadowsmall.png");
  ASSERT_EQ(shadow.status, ImageFileStatus::kLoaded);
  ASSERT_EQ(shadow.width, kCell);
  ASSERT_EQ(shadow.height, kCell);
  std::uint32_t strongest = 0;
  double weight = 0;
  double cx = 0;
  double cy = 0;
  for (int y = 0; y < kCell; ++y) {
    for (int x = 0; x < kCell; ++x) {
      const std::uint32_t pixel = pixelAt(shadow, x, y);
      const std::uint32_t alpha = alphaOf(pixel);
      strongest = std::max(strongest, alpha);
      weight += alpha;
      cx += alpha * x;
      cy += alpha * y;
      if (x == 0 || y == 0 || x == kCell - 1 || y == kCell - 1) {
        EXPECT_LE(alpha, 4u) << "edge at " << x << ", " << y;
      }
      if (alpha > 32) {
        EXPECT_LT(channel(pixel, 16) + channel(pixel, 8) + channel(pixel, 0), 3 * 80);
      }
    }
  }
  EXPECT_GT(strongest, 60u);
  EXPECT_LT(strongest, 200u);
  ASSERT_GT(weight, 0);
  EXPECT_GE(cx / weight, kCell / 2.0);
  EXPECT_GE(cy / weight, kCell / 2.0);
  EXPECT_LT(cx / weight, kCell * 0.75);
  EXPECT_LT(cy / weight, kCell * 0.75);
}

}  // namespace
}  // namespace greenmoot::test
