// The greenhouse as seen from the nursery (as it stands, and refurbished) with the clerk's
// stall in front of it, and the two nursery signs. The stall's window is left open: the
// clerk is drawn before these pictures, so only his head and shoulders show above the
// counter, and the cash registers stand on the counter top painted in the ground picture.
#include <cmath>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;

constexpr double kEave = 52;     // roof glass above, wall glass below
constexpr double kKnee = 96;     // brick knee wall from here to the ground line
constexpr double kGround = 114;  // the wall's foot
constexpr double kRight = 192;   // the corner post
constexpr double kStallL = 100;  // the stall in front of the wall
constexpr double kStallR = 200;
constexpr double kHem = 120;      // the awning's hem: the clerk's head starts at y 122
constexpr double kCounter = 152;  // the counter top's front edge (right part, over the clerk)

struct Look {
  bool fresh;
  Rgba frame;   // glazing bars and posts
  Rgba trim;    // door, gutter and counter paint
  Rgba stripe;  // awning stripes
  Rgba canvas;
};

Look lookOf(bool fresh) {
  if (fresh) {
    return {true, marble(), palette::kLeafLight.darker(0.1), palette::kBerry.lighter(0.1),
            palette::kCream};
  }
  return {false, weathered(), mix(palette::kLeaf, palette::kStone, 0.55),
          mix(palette::kBerry, palette::kStone, 0.5),
          mix(palette::kCreamDark, palette::kStone, 0.35)};
}

void bar(cairo_t* cr, double x, double y, double w, double h, const Rgba& base) {
  cairo_rectangle(cr, x, y, w, h);
  if (w < h) {
    items::fillCylinder(cr, x, x + w, base, 0.3, 0.3);
  } else {
    fillVertical(cr, y, y + h, base.lighter(0.3), base.darker(0.2));
  }
  items::inkLine(cr, base, 0.9);
}

// Leaves and pots inside, seen dimly through the glass.
void interior(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
  cairo_rectangle(cr, x, y, w, h);
  fillDown(cr, y, y + h, palette::kGlassDeep.darker(0.35), palette::kGlassDeep.darker(0.15));
  for (int i = 0; i < static_cast<int>(w * h / 260); ++i) {
    const double cx = x + rng.range(0, w);
    const double cy = y + rng.range(h * 0.2, h);
    ellipse(cr, cx, cy, rng.range(5, 10), rng.range(4, 8));
    setColour(cr, mix(palette::kLeafDark, palette::kLeaf, rng.uniform()).withAlpha(0.8));
    cairo_fill(cr);
  }
}

void glassWithGrime(cairo_t* cr, double x, double y, double w, double h, const Look& look,
                    Rng& rng) {
  glassPane(cr, x, y, w, h);
  if (!look.fresh) {
    // Old glass: a green film creeping up from the bottom corner and a few dirty streaks.
    cairo_rectangle(cr, x, y, w, h);
    fillDown(cr, y, y + h, palette::kMoss.withAlpha(0.05), palette::kMoss.withAlpha(0.4));
    speckle(cr, x, y + h * 0.5, w, h * 0.5, palette::kMoss.darker(0.2).withAlpha(0.5), 6, 1.5, rng);
  } else {
    cairo_move_to(cr, x + w * 0.2, y + h * 0.15);
    cairo_line_to(cr, x + w * 0.45, y + h * 0.15);
    outlinePath(cr, 1, palette::kWhite.withAlpha(0.6));
  }
}

void crack(cairo_t* cr, double x, double y) {
  for (const double a : {0.3, 1.4, 2.5, 3.9, 5.1}) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * 7, y + std::sin(a) * 6);
    cairo_line_to(cr, x + std::cos(a + 0.3) * 11, y + std::sin(a + 0.3) * 9);
  }
  outlinePath(cr, 0.7, palette::kWhite.withAlpha(0.85));
}

void roof(cairo_t* cr, const Look& look, Rng& rng) {
  interior(cr, 0, 0, kRight, kEave, rng);
  for (double x = 0; x < kRight; x += 28) {
    for (double y = 0; y < kEave; y += 17.5) {
      glassWithGrime(cr, x + 2, y, 24, 16, look, rng);
    }
  }
  // The sloping roof glass catches the sky, brighter towards the ridge.
  cairo_rectangle(cr, 0, 0, kRight, kEave);
  fillDown(cr, 0, kEave, palette::kSky.withAlpha(0.45), palette::kSky.withAlpha(0.05));
  cairo_move_to(cr, 0, 26);
  cairo_line_to(cr, 60, 0);
  cairo_line_to(cr, 110, 0);
  cairo_line_to(cr, 0, 48);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite.withAlpha(0.16));
  cairo_fill(cr);
  for (double x = -1; x < kRight; x += 28) {
    bar(cr, x, 0, 3.5, kEave, look.frame);
  }
  for (double y = 16; y < kEave; y += 17.5) {
    bar(cr, 0, y, kRight, 2.2, look.frame);
  }
  if (!look.fresh) {
    crack(cr, 72, 26);
    speckle(cr, 0, 0, kRight, kEave, palette::kLeaf.darker(0.2).withAlpha(0.6), 40, 1.6, rng);
  }
  // The ridge along the top, with little finials on the new roof.
  bar(cr, -2, 0, kRight + 6, 5, look.frame.darker(0.08));
  if (look.fresh) {
    for (double x = 12; x < kRight; x += 28) {
      ellipse(cr, x, 1.5, 2.2, 2.2);
      fillBall(cr, x, 1.5, 2.2, look.trim);
      items::inkLine(cr, look.trim, 0.6);
    }
  }
  // Gutter along the eave.
  roundedRect(cr, -2, kEave - 3, kRight + 6, 7, 2);
  fillVertical(cr, kEave - 3, kEave + 4, look.trim.lighter(0.3), look.trim.darker(0.25));
  items::inkLine(cr, look.trim, 1.1);
}

void frontWall(cairo_t* cr, const Look& look, Rng& rng) {
  interior(cr, 0, kEave + 4, kRight, kKnee - kEave - 4, rng);
  for (double x = 0; x < kRight; x += 32) {
    glassWithGrime(cr, x + 2, kEave + 5, 28, kKnee - kEave - 6, look, rng);
  }
  if (!look.fresh) {
    crack(cr, 148, 74);
    // A pane boarded over with a plank.
    cairo_save(cr);
    cairo_translate(cr, 80, 76);
    cairo_rotate(cr, -0.12);
    box(cr, -14, -3.5, 28, 7, 1, weathered().darker(0.1), 0.9);
    cairo_restore(cr);
  }
  for (double x = 0; x <= kRight; x += 32) {
    bar(cr, x - 2, kEave + 3, 4, kKnee - kEave - 2, look.frame);
  }
  bar(cr, 0, kKnee - 3, kRight, 4, look.frame);
  // Brick knee wall.
  cairo_rectangle(cr, 0, kKnee, kRight, kGround - kKnee);
  fillVertical(cr, kKnee, kGround, palette::kClay, palette::kClayDark);
  cairo_new_path(cr);
  for (int row = 0; row < 3; ++row) {
    const double y = kKnee + row * 6;
    cairo_move_to(cr, 0, y + 0.5);
    cairo_line_to(cr, kRight, y + 0.5);
    for (double x = (row % 2) * 7; x < kRight; x += 14) {
      cairo_move_to(cr, x + 0.5, y);
      cairo_line_to(cr, x + 0.5, y + 6);
    }
  }
  outlinePath(cr, 0.8, palette::kCreamDark.withAlpha(0.55));
  speckle(cr, 0, kKnee, kRight, kGround - kKnee, palette::kClayLight.withAlpha(0.4), 40, 1.2, rng);
  if (!look.fresh) {
    speckle(cr, 0, kGround - 7, kRight, 7, palette::kMoss.withAlpha(0.7), 50, 1.6, rng);
  }
  cairo_rectangle(cr, 0, kKnee, kRight, kGround - kKnee);
  items::inkLine(cr, palette::kClayDark, 1.0);
  // The corner post.
  bar(cr, kRight - 3, 0, 7, kGround, look.frame);
}

void door(cairo_t* cr, const Look& look, Rng& rng) {
  const double x = 22;
  const double w = 36;
  const double top = kEave + 8;
  cairo_rectangle(cr, x, top, w, kGround - top);
  setColour(cr, look.trim.darker(0.1));
  cairo_fill(cr);
  for (int i = 0; i < 2; ++i) {
    glassWithGrime(cr, x + 4 + i * 15, top + 4, 13, 22, look, rng);
  }
  box(cr, x + 4, top + 30, 28, 20, 1.5, look.trim, 0.9);
  cairo_rectangle(cr, x, top, w, kGround - top);
  items::inkLine(cr, look.trim, 1.4);
  ellipse(cr, x + w - 6, top + 30, 1.8, 1.8);
  fillBall(cr, x + w - 6, top + 30, 1.8, palette::kHoney);
  cairo_new_path(cr);
  // A flower box under the window next to the door, or an old tin bucket.
  if (look.fresh) {
    box(cr, 64, kKnee - 6, 28, 8, 1.5, look.trim, 1.0);
    for (int i = 0; i < 6; ++i) {
      blossom(cr, 67 + i * 4.5, kKnee - 8 - (i % 2) * 2, 2.3,
              i % 2 == 0 ? palette::kBerry.lighter(0.3) : palette::kHoney);
    }
  } else {
    cairo_move_to(cr, 70, kGround - 12);
    cairo_line_to(cr, 84, kGround - 12);
    cairo_line_to(cr, 82, kGround);
    cairo_line_to(cr, 72, kGround);
    cairo_close_path(cr);
    items::fillCylinder(cr, 70, 84, palette::kStone, 0.3, 0.3);
    items::inkLine(cr, palette::kStone, 0.9);
  }
}

// The stall: awning over an open window, and the counter's front (right part of the
// top too, so it hides the clerk's lower body).
void stall(cairo_t* cr, const Look& look, Rng& rng) {
  // Side post on the left (nobody stands there) and the counter front.
  bar(cr, kStallL, kHem - 8, 6, 190 - kHem + 8, look.frame.darker(0.05));
  cairo_move_to(cr, kStallL, 162);
  cairo_line_to(cr, kStallR - 8, 162);
  cairo_curve_to(cr, kStallR - 2, 162, kStallR - 2, 166, kStallR - 2, 170);
  cairo_line_to(cr, kStallR - 2, 188);
  cairo_line_to(cr, kStallL, 188);
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip(cr);
  woodPlanks(cr, kStallL, 160, kStallR - kStallL, 30, 7, false, rng);
  cairo_rectangle(cr, kStallL, 160, kStallR - kStallL, 30);
  setColour(cr, (look.fresh ? look.trim : palette::kWoodDark).withAlpha(look.fresh ? 0.55 : 0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, kStallL, 160, kStallR - kStallL, 30);
  fillDown(cr, 160, 190, palette::kInk.withAlpha(0.0), palette::kInk.withAlpha(0.3));
  cairo_restore(cr);
  cairo_move_to(cr, kStallL, 162);
  cairo_line_to(cr, kStallR - 8, 162);
  cairo_curve_to(cr, kStallR - 2, 162, kStallR - 2, 166, kStallR - 2, 170);
  cairo_line_to(cr, kStallR - 2, 188);
  cairo_line_to(cr, kStallL, 188);
  cairo_close_path(cr);
  items::inkLine(cr, palette::kWood, 1.2);
  // Counter top: the right part, in front of the clerk, and the front lip all along.
  cairo_move_to(cr, 162, kCounter);
  cairo_line_to(cr, kStallR - 6, kCounter);
  cairo_curve_to(cr, kStallR, kCounter, kStallR + 1, 157, kStallR, 163);
  cairo_line_to(cr, 162, 163);
  cairo_close_path(cr);
  fillVertical(cr, kCounter, 163, palette::kWoodLight.lighter(0.15), palette::kWood);
  items::inkLine(cr, palette::kWood, 1.0);
  roundedRect(cr, kStallL - 2, 159, kStallR - kStallL + 1, 5, 2);
  fillVertical(cr, 159, 164, palette::kWoodLight, palette::kWood.darker(0.15));
  items::inkLine(cr, palette::kWood, 1.0);
  // A potted herb at the counter's left end (the right end stays clear for the clerk) and
  // a little board hanging in front.
  if (look.fresh) {
    cairo_move_to(cr, 102, 148);
    cairo_line_to(cr, 112, 148);
    cairo_line_to(cr, 110, 159);
    cairo_line_to(cr, 104, 159);
    cairo_close_path(cr);
    lit(cr, palette::kClay, 148, 159, 0.9);
    leafClump(cr, 107, 143, 7, 6, palette::kLeafLight.darker(0.1), rng, 4, 3);
  }
  box(cr, 120, 170, 30, 13, 1.5, look.fresh ? palette::kCream : palette::kCreamDark.darker(0.1),
      1.0);
  leafPath(cr, 135, 180, 8, 3.5, -kPi / 2 - 0.5);
  leafPath(cr, 135, 180, 8, 3.5, -kPi / 2 + 0.5);
  setColour(cr, look.fresh ? palette::kLeaf : palette::kMoss);
  cairo_fill(cr);
  // Awning: a striped canvas from the wall out over the window, with a scalloped hem.
  const double top = 82;
  const auto canvasPath = [&] {
    cairo_move_to(cr, kStallL - 2, top);
    cairo_line_to(cr, kStallR + 2, top);
    cairo_line_to(cr, kStallR + 6, kHem - 6);
    for (int i = 0; i < 9; ++i) {
      const double x1 = kStallR + 6 - (i + 1) * (kStallR - kStallL + 12) / 9.0;
      const double xm = (kStallR + 6 - i * (kStallR - kStallL + 12) / 9.0 + x1) / 2;
      cairo_curve_to(cr, xm + 3, kHem, xm - 3, kHem, x1, kHem - 6);
    }
    cairo_close_path(cr);
  };
  canvasPath();
  setColour(cr, look.canvas);
  cairo_fill(cr);
  cairo_save(cr);
  canvasPath();
  cairo_clip(cr);
  for (int i = 0; i < 9; i += 2) {
    const double x0 = kStallL - 6 + i * (kStallR - kStallL + 12) / 9.0;
    const double w = (kStallR - kStallL + 12) / 9.0;
    cairo_move_to(cr, x0 + w * 0.04 * (i - 4), top);
    cairo_line_to(cr, x0 + w * 0.04 * (i - 4) + w, top);
    cairo_line_to(cr, x0 + w * 1.06, kHem);
    cairo_line_to(cr, x0 - w * 0.06, kHem);
    cairo_close_path(cr);
    setColour(cr, look.stripe);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, kStallL - 6, top, kStallR - kStallL + 12, kHem - top);
  fillDown(cr, top, kHem, palette::kWhite.withAlpha(0.25), palette::kInk.withAlpha(0.25));
  if (!look.fresh) {
    box(cr, 150, 92, 12, 10, 1, palette::kCreamDark, 0.7);  // a patch
    speckle(cr, kStallL, top, kStallR - kStallL, kHem - top, palette::kInk.withAlpha(0.2), 40, 1.2,
            rng);
  }
  cairo_restore(cr);
  canvasPath();
  items::inkLine(cr, look.stripe, 1.2);
  bar(cr, kStallL - 4, top - 3, kStallR - kStallL + 8, 5, look.frame);
  // Shadow of the awning on the back wall of the stall, seen through the window.
  cairo_rectangle(cr, kStallL + 6, kHem - 2, kStallR - kStallL - 6, 6);
  fillDown(cr, kHem - 2, kHem + 4, palette::kInk.withAlpha(0.35), palette::kInk.withAlpha(0));
}

void greenhouse(Canvas& canvas, bool fresh) {
  cairo_t* cr = canvas.cr();
  Rng rng(fresh ? "greenhouse2.png" : "greenhouse1.png");
  const Look look = lookOf(fresh);
  // Shadow of the house on the yard below its wall.
  cairo_rectangle(cr, 0, kGround, kStallL, 10);
  fillDown(cr, kGround, kGround + 10, palette::kInk.withAlpha(0.3), palette::kInk.withAlpha(0));
  roof(cr, look, rng);
  frontWall(cr, look, rng);
  door(cr, look, rng);
  // Ivy on the old house's corner; a climbing rose on the new one.
  for (int i = 0; i < 26; ++i) {
    const double t = i / 25.0;
    const double x = kRight - 4 + std::sin(t * 9) * 5;
    const double y = kGround - 4 - t * 70;
    leafPath(cr, x, y, rng.range(5, 7), 3.5, rng.range(0, 2 * kPi));
    setColour(cr, (fresh ? palette::kLeaf : palette::kLeafDark).withAlpha(0.95));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.5, palette::kLeafDark.darker(0.3));
    if (fresh && i % 5 == 2) {
      blossom(cr, x + 2, y, 2.6, palette::kBerry.lighter(0.3));
    }
  }
  stall(cr, look, rng);
}

void paintOldGreenhouse(Canvas& canvas) { greenhouse(canvas, false); }
void paintNewGreenhouse(Canvas& canvas) { greenhouse(canvas, true); }

// Signs stand on the verge outside the fence, just right of the greenhouse's corner, so
// their left edge is kept clear of it. They carry an emblem, not words.
void signPost(cairo_t* cr, double x, double top, double bottom, const Rgba& wood) {
  cairo_rectangle(cr, x - 2.5, top, 5, bottom - top);
  items::fillCylinder(cr, x - 2.5, x + 2.5, wood, 0.3, 0.3);
  items::inkLine(cr, wood, 1.0);
}

void potEmblem(cairo_t* cr, double cx, double cy, double size) {
  cairo_move_to(cr, cx - size * 0.45, cy);
  cairo_line_to(cr, cx + size * 0.45, cy);
  cairo_line_to(cr, cx + size * 0.32, cy + size * 0.6);
  cairo_line_to(cr, cx - size * 0.32, cy + size * 0.6);
  cairo_close_path(cr);
  lit(cr, palette::kClay, cy, cy + size * 0.6, 0.9);
  for (const double a : {-2.2, -1.57, -0.94}) {
    leafPath(cr, cx, cy, size * (a == -1.57 ? 1.0 : 0.8), size * 0.36, a);
    setColour(cr, a == -1.57 ? palette::kLeafLight : palette::kLeaf);
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.7, palette::kLeafDark);
  }
}

void paintSignPlain(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("sign1.png");
  const Rgba wood = weathered();
  groundShadow(cr, 54, 62, 36, 5, 0.3);
  signPost(cr, 26, 14, 62, wood.darker(0.1));
  signPost(cr, 78, 14, 62, wood.darker(0.1));
  roundedRect(cr, 16, 8, 72, 30, 3);
  cairo_save(cr);
  cairo_clip(cr);
  woodPlanks(cr, 16, 8, 72, 30, 10, true, rng);
  cairo_rectangle(cr, 16, 8, 72, 30);
  setColour(cr, palette::kStone.withAlpha(0.35));
  cairo_fill(cr);
  cairo_restore(cr);
  roundedRect(cr, 16, 8, 72, 30, 3);
  items::inkLine(cr, wood, 1.3);
  potEmblem(cr, 52, 24, 13);
  for (const double x : {22.0, 82.0}) {
    ellipse(cr, x, 13, 1.4, 1.4);
    setColour(cr, palette::kInk.withAlpha(0.6));
    cairo_fill(cr);
  }
}

void paintSignFancy(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("sign2.png");
  const Rgba post = palette::kWoodDark;
  groundShadow(cr, 72, 70, 52, 6, 0.3);
  signPost(cr, 30, 18, 70, post);
  signPost(cr, 110, 18, 70, post);
  for (const double x : {30.0, 110.0}) {
    ellipse(cr, x, 17, 4, 3);
    fillBall(cr, x, 17, 4, palette::kHoney);
    items::inkLine(cr, palette::kHoney, 0.8);
  }
  const auto board = [&] {
    cairo_move_to(cr, 18, 50);
    cairo_line_to(cr, 18, 24);
    cairo_curve_to(cr, 40, 24, 50, 6, 70, 6);
    cairo_curve_to(cr, 90, 6, 100, 24, 122, 24);
    cairo_line_to(cr, 122, 50);
    cairo_close_path(cr);
  };
  board();
  cairo_save(cr);
  cairo_clip(cr);
  woodPlanks(cr, 18, 6, 104, 44, 9, true, rng);
  cairo_restore(cr);
  board();
  items::inkLine(cr, palette::kWood, 1.5);
  // The painted green field with a gold border, the emblem and a garland of blossoms.
  cairo_save(cr);
  cairo_translate(cr, 70, 30);
  cairo_scale(cr, 0.86, 0.8);
  cairo_translate(cr, -70, -30);
  board();
  cairo_restore(cr);
  setColour(cr, palette::kLeafDark);
  cairo_fill_preserve(cr);
  outlinePath(cr, 1.2, palette::kHoney);
  potEmblem(cr, 70, 28, 15);
  for (int i = 0; i < 7; ++i) {
    const double t = i / 6.0;
    blossom(cr, 28 + t * 84, 44 + std::sin(t * kPi) * 2, 2.4,
            i % 2 == 0 ? palette::kBerry.lighter(0.3) : palette::kCream);
  }
  for (int side = -1; side <= 1; side += 2) {
    leafPath(cr, 70 + side * 16, 20, 9, 3.6, -kPi / 2 + side * 1.1);
    setColour(cr, palette::kHoney);
    cairo_fill(cr);
  }
  grassTuft(cr, 30, 70, 6);
  grassTuft(cr, 110, 70, 6);
}

const RegisterPainters kRegistered{
    {{"greenhouse1.png", 212, 196, Layout::grid(1, 1)}, paintOldGreenhouse},
    {{"greenhouse2.png", 212, 196, Layout::grid(1, 1)}, paintNewGreenhouse},
    {{"sign1.png", 100, 68, Layout::grid(1, 1)}, paintSignPlain},
    {{"sign2.png", 136, 76, Layout::grid(1, 1)}, paintSignFancy},
};

}  // namespace
}  // namespace greenmoot::artgen
