// The nursery's fence along the lane and its entrance gates. The fence stands on the line
// y 92 with a gap for the gate between x 342 and 434. Left of the gate nobody walks behind
// it, so that stretch is in the back picture (visitors at the bug case pass in front);
// right of the gate visitors arrive along the lane behind it, so that stretch is in the
// front picture and hides their legs.
#include <cmath>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;

constexpr double kBase = 34;  // the fence line in picture rows (screen y 92)
constexpr double kLeftFrom = 212;
constexpr double kLeftTo = 342;     // end post 334..342, where the old gate's post stands
constexpr double kRightFrom = 434;  // end post 434..442
constexpr double kRightTo = 800;

enum class Style { Old, Mended, New };

Rgba paintOf(Style style) {
  switch (style) {
    case Style::Old: return weathered();
    case Style::Mended: return mix(palette::kWood, palette::kWoodDark, 0.2);
    case Style::New: return marble();
  }
  return marble();
}

void post(cairo_t* cr, double x, double height, const Rgba& tone) {
  cairo_rectangle(cr, x, kBase - height, 8, height + 1);
  items::fillCylinder(cr, x, x + 8, tone.darker(0.08), 0.25, 0.3);
  items::inkLine(cr, tone, 1.0);
  box(cr, x - 1, kBase - height - 3, 10, 4, 1, tone, 0.9);
}

// A stretch of picket fence from x0 to x1 with posts at both ends and every ~60 px.
void stretch(cairo_t* cr, double x0, double x1, Style style, Rng& rng) {
  const Rgba tone = paintOf(style);
  const double height = 30;
  // Rails behind the pickets.
  for (const double y : {kBase - 23, kBase - 9}) {
    cairo_rectangle(cr, x0, y, x1 - x0, 4);
    fillVertical(cr, y, y + 4, tone.darker(0.1), tone.darker(0.3));
    items::inkLine(cr, tone, 0.9);
  }
  for (double x = x0 + 9; x < x1 - 8; x += 9) {
    double h = height - 4;
    double lean = 0;
    if (style == Style::Old) {
      if (rng.uniform() < 0.06) {
        continue;  // a missing picket
      }
      h -= rng.range(0, 4);
      lean = rng.uniform() < 0.12 ? rng.range(-2.5, 2.5) : 0;
    }
    const Rgba picket = style == Style::Old ? mix(tone, palette::kStone, rng.range(0, 0.4)) : tone;
    cairo_move_to(cr, x, kBase);
    cairo_line_to(cr, x + lean, kBase - h + 3);
    cairo_line_to(cr, x + lean + 3, kBase - h);
    cairo_line_to(cr, x + lean + 6, kBase - h + 3);
    cairo_line_to(cr, x + 6, kBase);
    cairo_close_path(cr);
    items::fillCylinder(cr, x, x + 6, picket, 0.25, 0.28);
    items::inkLine(cr, style == Style::New ? palette::kStone : picket, 1.0);
    if (style == Style::Old) {
      speckle(cr, x, kBase - 8, 6, 8, palette::kMoss.withAlpha(0.8), 3, 1.2, rng);
    }
    for (const double y : {kBase - 21, kBase - 7}) {
      ellipse(cr, x + 3 + lean * (kBase - y) / h, y, 0.6, 0.6);
      setColour(cr, palette::kStoneDark);
      cairo_fill(cr);
    }
  }
  for (double x = x0; x < x1 - 4; x += 61) {
    post(cr, std::min(x, x1 - 8), height, tone);
  }
  post(cr, x1 - 8, height, tone);
  // Grass along the foot of the fence.
  for (double x = x0; x < x1; x += rng.range(6, 12)) {
    grassTuft(cr, x, kBase + 1.5, rng.range(3.5, 6));
  }
}

// Climbing roses along the new fence.
void roses(cairo_t* cr, double x0, double x1, Rng& rng) {
  for (double start = x0 + 20; start < x1 - 40; start += rng.range(70, 120)) {
    const double len = rng.range(36, 60);
    cairo_move_to(cr, start, kBase);
    cairo_curve_to(cr, start + len * 0.3, kBase - 14, start + len * 0.6, kBase - 8, start + len,
                   kBase - 24);
    outlinePath(cr, 1.0, palette::kLeafDark);
    for (int i = 0; i < 7; ++i) {
      const double t = i / 6.0;
      const double x = start + t * len + rng.range(-2, 2);
      const double y = kBase - 4 - t * 20 + rng.range(-3, 3);
      leafPath(cr, x, y, 4.5, 2.8, rng.range(0, 2 * kPi));
      setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafLight);
      cairo_fill_preserve(cr);
      outlinePath(cr, 0.5, palette::kLeafDark);
      if (i % 3 == 1) {
        ellipse(cr, x + 2, y - 1, 2.6, 2.4);
        fillBall(cr, x + 2, y - 1, 2.6, palette::kBerry.lighter(0.2));
        items::inkLine(cr, palette::kBerry, 0.5);
      }
    }
  }
}

// The soft shadow the fence casts down-right onto the yard.
void fenceShadow(cairo_t* cr, double x0, double x1) {
  cairo_move_to(cr, x0 + 4, kBase);
  cairo_line_to(cr, x1, kBase);
  cairo_line_to(cr, x1, kBase + 9);
  cairo_line_to(cr, x0 + 14, kBase + 9);
  cairo_close_path(cr);
  fillDown(cr, kBase, kBase + 9, palette::kInk.withAlpha(0.28), palette::kInk.withAlpha(0));
}

void fenceFront(Canvas& canvas, Style style, const char* seed) {
  Rng rng(seed);
  stretch(canvas.cr(), kRightFrom, kRightTo, style, rng);
  if (style == Style::New) {
    roses(canvas.cr(), kRightFrom, kRightTo, rng);
  }
}

void fenceBack(Canvas& canvas, Style style, const char* seed) {
  Rng rng(seed);
  fenceShadow(canvas.cr(), kLeftFrom, kLeftTo);
  fenceShadow(canvas.cr(), kRightFrom, kRightTo);
  stretch(canvas.cr(), kLeftFrom, kLeftTo, style, rng);
  if (style == Style::New) {
    roses(canvas.cr(), kLeftFrom, kLeftTo, rng);
  }
}

void paintFence1(Canvas& canvas) { fenceFront(canvas, Style::Old, "fence1.png"); }
void paintFence1Back(Canvas& canvas) { fenceBack(canvas, Style::Old, "fence1BG.png"); }
void paintFence3(Canvas& canvas) { fenceFront(canvas, Style::New, "fence3.png"); }
void paintFence3Back(Canvas& canvas) { fenceBack(canvas, Style::New, "fence3BG.png"); }
// The mended middle fence (no screen draws it): the whole fence in one picture.
void paintFence2(Canvas& canvas) {
  Rng rng("fence2.png");
  fenceShadow(canvas.cr(), kLeftFrom, kLeftTo);
  fenceShadow(canvas.cr(), kRightFrom, kRightTo);
  stretch(canvas.cr(), kLeftFrom, kLeftTo, Style::Mended, rng);
  stretch(canvas.cr(), kRightFrom, kRightTo, Style::Mended, rng);
}

// gate1 at (334, 61): two old posts over the fence's end posts (x 334 and 434) and a plank
// gate standing open into the yard from the right one, clear of the passage between them.
void paintOldGate(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("gate1.png");
  const Rgba wood = weathered();
  constexpr double kLine = 31;  // fence line in this picture
  groundShadow(cr, 114, kLine + 14, 14, 5, 0.3);
  // The open leaf: a parallelogram swung toward the viewer from the right post.
  const auto leaf = [&] {
    cairo_move_to(cr, 102, kLine - 2);
    cairo_line_to(cr, 119, kLine + 18);
    cairo_line_to(cr, 119, kLine - 6);
    cairo_line_to(cr, 102, kLine - 26);
    cairo_close_path(cr);
  };
  leaf();
  cairo_save(cr);
  cairo_clip(cr);
  for (int i = 0; i < 4; ++i) {
    const double y0 = kLine - 26 + i * 6.2;
    cairo_move_to(cr, 102, y0);
    cairo_line_to(cr, 119, y0 + 20);
    cairo_line_to(cr, 119, y0 + 26);
    cairo_line_to(cr, 102, y0 + 6);
    cairo_close_path(cr);
    fillVertical(cr, y0, y0 + 26, mix(wood, palette::kStone, i * 0.12).lighter(0.1),
                 wood.darker(0.15));
    outlinePath(cr, 0.8, wood.darker(0.45));
  }
  cairo_move_to(cr, 102, kLine - 22);
  cairo_line_to(cr, 119, kLine + 10);
  outlinePath(cr, 2.2, wood.darker(0.2));
  cairo_restore(cr);
  leaf();
  items::inkLine(cr, wood, 1.2);
  // Posts over the fence's end posts, taller and a little askew with age.
  for (const double x : {0.0, 100.0}) {
    cairo_move_to(cr, x, kLine + 1);
    cairo_line_to(cr, x + 1, kLine - 36);
    cairo_line_to(cr, x + 8, kLine - 37);
    cairo_line_to(cr, x + 8, kLine + 1);
    cairo_close_path(cr);
    items::fillCylinder(cr, x, x + 8, wood.darker(0.1), 0.25, 0.3);
    items::inkLine(cr, wood, 1.1);
    speckle(cr, x, kLine - 10, 8, 10, palette::kMoss.withAlpha(0.8), 5, 1.3, rng);
    for (int i = 0; i < 3; ++i) {
      grassTuft(cr, x + i * 3 + 1, kLine + 2, 5);
    }
  }
  // Rusty hinges on the right post.
  for (const double y : {kLine - 20, kLine - 6}) {
    box(cr, 100, y, 5, 3, 0.8, palette::kClayDark.darker(0.2), 0.6);
  }
}

// gate3: stone pillars and a wrought-iron arch with a gilded crown (front part), and the
// two iron leaves standing open into the yard (back part, behind the visitors).
constexpr double kGateLine = 80;  // fence line in the gate pictures (screen y 92)

void pillar(cairo_t* cr, double x, Rng& rng) {
  const Rgba stone = sandstone();
  groundShadow(cr, x + 16, kGateLine + 2, 16, 5, 0.35);
  cairo_rectangle(cr, x, 24, 20, kGateLine - 24 + 1);
  items::fillCylinder(cr, x, x + 20, stone, 0.3, 0.3);
  items::inkLine(cr, stone);
  for (double y = 24 + 8; y < kGateLine; y += 8) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + 20, y);
    const double joint = x + ((static_cast<int>(y) / 8) % 2 == 0 ? 7 : 13);
    cairo_move_to(cr, joint, y - 8);
    cairo_line_to(cr, joint, y);
  }
  outlinePath(cr, 0.7, stone.darker(0.3).withAlpha(0.7));
  stoneTexture(cr, x, 24, 20, kGateLine - 24, stone, rng, 30);
  box(cr, x - 3, 18, 26, 7, 1.5, stone.lighter(0.1), 1.1);
  ellipse(cr, x + 10, 11, 6.5, 6.5);
  fillBall(cr, x + 10, 11, 6.5, stone);
  items::inkLine(cr, stone, 1.0);
}

void paintGateFront(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("gate3.png");
  const Rgba gold = palette::kHoney;
  // The arch between the pillar tops.
  for (const double lift : {0.0, 7.0}) {
    cairo_move_to(cr, 20, 30 - lift * 0.3);
    cairo_curve_to(cr, 40, 4 + lift, 90, 4 + lift, 110, 30 - lift * 0.3);
    outlinePath(cr, lift == 0 ? 2.6 : 1.6, iron());
  }
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 2; ++k) {
      const double cx = 65 + side * (16 + k * 18);
      const double cy = 14 + k * 5;
      cairo_arc(cr, cx, cy, 3.2 - k * 0.4, 0, 2 * kPi);
      outlinePath(cr, 1.2, iron());
    }
  }
  // Gilded crown: a leaf spray on top of the arch.
  for (const double a : {-2.4, -1.57, -0.74}) {
    leafPath(cr, 65, 9, a == -1.57 ? 9 : 7, 3.4, a);
    lit(cr, gold, 0, 10, 0.8);
  }
  ellipse(cr, 65, 9, 2.6, 2.6);
  fillBall(cr, 65, 9, 2.6, gold);
  items::inkLine(cr, gold, 0.7);
  pillar(cr, 0, rng);
  pillar(cr, 110, rng);
  // Lanterns hooked on the pillars' inner faces.
  for (const double x : {24.0, 106.0}) {
    box(cr, x - 3, 34, 6, 9, 1.5, palette::kHoney.lighter(0.3), 0.9);
  }
}

// One iron leaf standing open outwards, on the lane side of the pillar it hangs on: seen
// from above it is foreshortened to a narrow panel rising away from the hinge, so visitors
// passing through the gateway walk in front of it.
void gateLeaf(cairo_t* cr, double hingeX, double dir) {
  const double fx = hingeX + dir * 12;
  const double rise = -16;
  constexpr double kTall = 42;
  cairo_move_to(cr, hingeX, kGateLine);
  cairo_line_to(cr, fx, kGateLine + rise);
  cairo_line_to(cr, fx, kGateLine + rise - kTall);
  cairo_line_to(cr, hingeX, kGateLine - kTall);
  cairo_close_path(cr);
  setColour(cr, iron().withAlpha(0.12));
  cairo_fill(cr);
  for (int i = 0; i <= 4; ++i) {
    const double t = i / 4.0;
    const double x = hingeX + (fx - hingeX) * t;
    const double y = kGateLine + rise * t;
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x, y - kTall);
    outlinePath(cr, i == 0 || i == 4 ? 1.8 : 1.2, iron());
    cairo_move_to(cr, x, y - kTall - 4);
    cairo_line_to(cr, x + 1.3, y - kTall);
    cairo_line_to(cr, x - 1.3, y - kTall);
    cairo_close_path(cr);
    lit(cr, palette::kHoney, y - kTall - 4, y - kTall, 0.5);
  }
  for (const double h : {3.0, 22.0, kTall - 3}) {
    cairo_move_to(cr, hingeX, kGateLine - h);
    cairo_line_to(cr, fx, kGateLine + rise - h);
    outlinePath(cr, 1.3, iron());
  }
  ellipse(cr, (hingeX + fx) / 2, kGateLine + rise / 2 - 12, 2.2, 3.6);
  outlinePath(cr, 1.0, iron());
}

// The back part of the new gate: a cobbled threshold, the pillars' shadows on it and the
// two leaves standing open.
void paintGateBack(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("gate3BG.png");
  const Rgba stone = sandstone();
  cairo_save(cr);
  cairo_rectangle(cr, 0, kGateLine - 4, 130, 30);
  cairo_clip(cr);
  ellipse(cr, 65, kGateLine, 50, 16);
  fillDown(cr, kGateLine - 16, kGateLine + 16, stone.lighter(0.15), stone.darker(0.05));
  for (int i = 0; i < 60; ++i) {
    const double a = rng.range(0, kPi);
    const double d = std::sqrt(rng.uniform());
    const double x = 65 + std::cos(a) * 46 * d;
    const double y = kGateLine + std::sin(a) * 13 * d;
    ellipse(cr, x, y, rng.range(2.2, 3.4), rng.range(1.4, 2));
    setColour(cr, mix(stone, palette::kCreamDark, rng.uniform()).darker(rng.range(0, 0.15)));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.6, stone.darker(0.35).withAlpha(0.7));
  }
  ellipse(cr, 65, kGateLine, 50, 16);
  outlinePath(cr, 1.0, stone.darker(0.4));
  cairo_restore(cr);
  for (const double x : {24.0, 134.0}) {  // pillar shadows falling down-right
    cairo_move_to(cr, x - 4, kGateLine);
    cairo_line_to(cr, x + 6, kGateLine + 12);
    cairo_line_to(cr, x - 8, kGateLine + 12);
    cairo_line_to(cr, x - 20, kGateLine);
    cairo_close_path(cr);
    setColour(cr, palette::kInk.withAlpha(0.22));
    cairo_fill(cr);
  }
  gateLeaf(cr, 22, 1);
  gateLeaf(cr, 108, -1);
}

// The middle gate (no screen draws it): a rustic arbour of bent branches with a rambler.
void paintArbourGate(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("gate2.png");
  for (const double x : {8.0, 116.0}) {
    cairo_rectangle(cr, x, 20, 7, kGateLine - 20);
    items::fillCylinder(cr, x, x + 7, palette::kWoodDark, 0.3, 0.3);
    items::inkLine(cr, palette::kWoodDark, 1.0);
  }
  cairo_move_to(cr, 11, 22);
  cairo_curve_to(cr, 30, -4, 100, -4, 119, 22);
  outlinePath(cr, 5, palette::kWoodDark);
  cairo_move_to(cr, 11, 22);
  cairo_curve_to(cr, 30, -4, 100, -4, 119, 22);
  outlinePath(cr, 2, palette::kWood);
  for (int i = 0; i < 30; ++i) {
    const double t = i / 29.0;
    const double a = kPi * (1 - t);
    const double x = 65 + std::cos(a) * 54;
    const double y = 22 - std::sin(a) * 18 + rng.range(-3, 3);
    leafPath(cr, x, y, 6, 3.5, rng.range(0, 2 * kPi));
    setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafLight);
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.5, palette::kLeafDark);
    if (i % 4 == 1) {
      blossom(cr, x, y, 3, palette::kCream, palette::kHoney);
    }
  }
}

const RegisterPainters kRegistered{
    {{"fence1.png", 800, 48, Layout::grid(1, 1)}, paintFence1},
    {{"fence1BG.png", 800, 48, Layout::grid(1, 1)}, paintFence1Back},
    {{"fence2.png", 800, 48, Layout::grid(1, 1)}, paintFence2},
    {{"fence3.png", 800, 48, Layout::grid(1, 1)}, paintFence3},
    {{"fence3BG.png", 800, 48, Layout::grid(1, 1)}, paintFence3Back},
    {{"gate1.png", 120, 54, Layout::grid(1, 1)}, paintOldGate},
    {{"gate2.png", 130, 92, Layout::grid(1, 1)}, paintArbourGate},
    {{"gate3.png", 130, 92, Layout::grid(1, 1)}, paintGateFront},
    {{"gate3BG.png", 130, 108, Layout::grid(1, 1)}, paintGateBack},
};

}  // namespace
}  // namespace greenmoot::artgen
