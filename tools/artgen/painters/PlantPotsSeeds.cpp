// The seed pictures: every foliage kind has its own kind of seed, shown in four grades of
// rarity along a row of four cells (plain, blue-green tinted, golden, glowing), so a seed
// in the tray tells both what it grows into and how rare its flower is.
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "PlantPotsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using palette::kInk;
using palette::kWhite;

// Each seed cell is 42 by 34 pixels; the positions in placements, drawHeap and the glints are in
// these cell coordinates.
constexpr int kCellW = 42;
constexpr int kCellH = 34;
// Foliage kinds run from 1 to 23, which fill 92 of the sheet's 96 cells at four grades each.
constexpr int kKinds = 23;

// Every shape except Tiny is drawn by drawSeed; Tiny kinds are drawn as one heap instead.
enum class Shape {
  Teardrop,
  Oval,
  Kidney,
  Grain,
  Striped,
  Acorn,
  Samara,
  Tufted,
  Disc,
  Ribbed,
  Tiny
};

// count picks a layout in placements and size is scaled by paintSeedCell before drawing.
struct SeedKind {
  Shape shape;
  Rgba colour;
  int count;
  double size;  // length of one seed in pixels
};

// Kinds 1 to 22 are listed one by one; kind 23, and any other number, falls through to the default
// ribbed seed.
SeedKind seedKind(int foliageKind) {
  using namespace palette;
  switch (foliageKind) {
    case 1: return {Shape::Teardrop, kWoodDark, 3, 11};                       // Reptans
    case 2: return {Shape::Kidney, mix(kClayDark, kSoil, 0.3), 3, 11};        // Scandens
    case 3: return {Shape::Grain, kWoodLight, 4, 13};                         // Grass
    case 4: return {Shape::Tiny, kCreamDark.darker(0.1), 1, 18};              // Orchid
    case 5: return {Shape::Tufted, kWood, 2, 11};                             // Astera
    case 6: return {Shape::Samara, kWoodLight.darker(0.1), 2, 17};            // Gladiatus
    case 7: return {Shape::Tiny, kMoss.darker(0.1), 1, 18};                   // Fern
    case 8: return {Shape::Teardrop, kSoil, 4, 8};                            // Ananas
    case 9: return {Shape::Oval, mix(kMoss, kWoodDark, 0.5), 3, 10};          // Maranta
    case 10: return {Shape::Oval, kCreamDark, 2, 14};                         // Fanleaf
    case 11: return {Shape::Teardrop, kCreamDark.lighter(0.2), 3, 11};        // Lemonbush
    case 12: return {Shape::Grain, mix(kLeafLight, kWoodLight, 0.5), 4, 13};  // Bamboo
    case 13: return {Shape::Samara, kWood, 1, 24};                            // Maple
    case 14: return {Shape::Acorn, kWood, 2, 15};                             // Rare Oak
    case 15: return {Shape::Tiny, kInk.lighter(0.1), 1, 18};                  // Pipe Cactus
    case 16: return {Shape::Disc, kCreamDark, 3, 10};                         // Pear Cactus
    case 17: return {Shape::Ribbed, kWoodDark, 3, 9};                         // Ball Cactus
    case 18: return {Shape::Kidney, kBerry.darker(0.2), 3, 11};               // Glaber
    case 19: return {Shape::Striped, kWood, 3, 11};                           // Tigerfern
    case 20: return {Shape::Grain, kClayDark, 4, 12};                         // Pitcher
    case 21: return {Shape::Tufted, kStone, 2, 11};                           // Weeper
    case 22: return {Shape::Striped, kInk.lighter(0.15), 3, 12};              // Multiflora
    default: return {Shape::Ribbed, kMoss, 3, 10};                            // Ridgeball
  }
}

// The seed's colour in a grade: 0 plain, 1 tinted, 2 golden, 3 glowing.
Rgba gradeColour(const Rgba& base, int grade) {
  using namespace palette;
  // Any grade above 2 takes the glowing mix, not only 3.
  switch (grade) {
    case 0: return base;
    case 1: return mix(base, kGlassDeep, 0.55);
    case 2: return mix(base, kHoney, 0.75);
    default: return mix(base, kPlumLight, 0.6).lighter(0.15);
  }
}

// The outline is the seed's own colour pushed 65% towards ink, so it follows each grade's tint.
void outlineIn(cairo_t* cr, const Rgba& colour) { outlinePath(cr, 1.0, mix(colour, kInk, 0.65)); }

// One seed with its centre at the origin, pointing along +x, `len` long.
void drawSeed(cairo_t* cr, Shape shape, double len, const Rgba& c, int grade) {
  // h is the half length, so every shape spans roughly x = -h to +h around the origin.
  const double h = len / 2;
  switch (shape) {
    case Shape::Teardrop:
    case Shape::Striped: {
      // The shape starts at a point at +h and swells to a blunt end at -h; the striped kind is
      // drawn a little fatter.
      const double w = shape == Shape::Striped ? len * 0.36 : len * 0.32;
      cairo_new_path(cr);
      cairo_move_to(cr, h, 0);
      cairo_curve_to(cr, h * 0.4, -w, -h, -w * 1.2, -h, 0);
      cairo_curve_to(cr, -h, w * 1.2, h * 0.4, w, h, 0);
      cairo_close_path(cr);
      fillBall(cr, -h * 0.2, 0, h, c);
      if (shape == Shape::Striped) {
        cairo_save(cr);
        // Clipping to the seed keeps the stripes inside its body.
        cairo_clip_preserve(cr);
        // A dark plain seed (red below 0.4) gets cream stripes so they stay visible; otherwise
        // stripes are a darker shade of the seed.
        const Rgba stripe = grade == 0 && c.r < 0.4 ? palette::kCream : c.darker(0.5);
        // Three stripes converge towards the point: at -h they sit at i*w*0.55, at +h at i*w*0.15;
        // for Tigerfern, length 11*1.28 = 14.08 gives w ≈ 5.07, so offsets go from ±2.79 to ±0.76.
        for (int i = -1; i <= 1; ++i) {
          cairo_new_path(cr);
          cairo_move_to(cr, -h, i * w * 0.55);
          cairo_line_to(cr, h, i * w * 0.15);
          setColour(cr, stripe.withAlpha(0.85));
          cairo_set_line_width(cr, 0.9);
          cairo_stroke(cr);
        }
        cairo_restore(cr);
      }
      outlineIn(cr, c);
      break;
    }
    case Shape::Oval:
    case Shape::Disc: {
      // A disc is nearly round (0.85 of h), an oval narrower (0.62).
      const double w = shape == Shape::Disc ? h * 0.85 : h * 0.62;
      cairo_new_path(cr);
      ellipse(cr, 0, 0, h, w);
      fillBall(cr, 0, 0, h, c);
      outlineIn(cr, c);
      // Discs get an inner rim ring; ovals get a shallow crease along their length instead.
      if (shape == Shape::Disc) {
        ellipse(cr, 0.4, 0.3, h * 0.62, w * 0.62);
        setColour(cr, c.darker(0.2).withAlpha(0.6));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      } else {
        cairo_move_to(cr, -h * 0.6, 0.3);
        cairo_curve_to(cr, -h * 0.2, w * 0.35, h * 0.2, w * 0.35, h * 0.6, 0.3);
        setColour(cr, c.darker(0.35).withAlpha(0.7));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
      break;
    }
    // The upper side is one broad arch; the lower side dips to a notch at (0, w*0.45), giving the
    // kidney's bean shape.
    case Shape::Kidney: {
      const double w = h * 0.7;
      cairo_new_path(cr);
      cairo_move_to(cr, -h, 0);
      cairo_curve_to(cr, -h, -w * 1.4, h, -w * 1.4, h, 0);
      cairo_curve_to(cr, h, w * 1.1, h * 0.3, w * 1.1, 0, w * 0.45);
      cairo_curve_to(cr, -h * 0.3, w * 1.1, -h, w * 1.1, -h, 0);
      cairo_close_path(cr);
      fillBall(cr, 0, -w * 0.2, h, c);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      // Only lighter seeds (red above 0.45) are speckled; the fixed seed 7 gives every speckled
      // kidney the same spot pattern in every cell.
      if (c.r > 0.45) {
        Rng spots(7);
        speckle(cr, -h, -w, len, 2 * w, c.darker(0.5).withAlpha(0.7), 7, 0.6, spots);
      }
      cairo_restore(cr);
      outlineIn(cr, c);
      // A small cream spot marks the scar near the notch.
      ellipse(cr, 0, w * 0.2, 1.1, 0.6);
      setColour(cr, palette::kCream.withAlpha(0.8));
      cairo_fill(cr);
      break;
    }
    case Shape::Grain: {
      // Grains are slim: width is 17% of length, with a faint groove drawn just below the axis.
      const double w = len * 0.17;
      cairo_new_path(cr);
      cairo_move_to(cr, h, 0);
      cairo_curve_to(cr, h * 0.6, -w * 1.3, -h * 0.6, -w * 1.3, -h, 0);
      cairo_curve_to(cr, -h * 0.6, w * 1.3, h * 0.6, w * 1.3, h, 0);
      cairo_close_path(cr);
      fillBall(cr, 0, 0, h, c, 0.4, 0.25);
      outlineIn(cr, c);
      cairo_move_to(cr, -h * 0.7, 0.2);
      cairo_line_to(cr, h * 0.7, 0.2);
      setColour(cr, c.darker(0.35).withAlpha(0.7));
      cairo_set_line_width(cr, 0.7);
      cairo_stroke(cr);
      break;
    }
    case Shape::Acorn: {
      const double r = h * 0.62;
      // Nut (pointing down the local −x is the tip; the cap at +x).
      cairo_new_path(cr);
      // The nut runs from -h to 0.35h, and the cap, from 0.15h to about 0.9h, is drawn over its
      // end.
      cairo_move_to(cr, -h, 0);
      cairo_curve_to(cr, -h * 0.6, -r * 1.1, h * 0.3, -r * 1.05, h * 0.35, 0);
      cairo_curve_to(cr, h * 0.3, r * 1.05, -h * 0.6, r * 1.1, -h, 0);
      cairo_close_path(cr);
      fillBall(cr, -h * 0.2, 0, h, c);
      outlineIn(cr, c);
      // Cap.
      const Rgba cap = grade == 0 ? palette::kWoodDark : c.darker(0.3);
      cairo_new_path(cr);
      cairo_move_to(cr, h * 0.15, -r * 1.1);
      cairo_curve_to(cr, h * 0.9, -r * 1.1, h * 0.9, r * 1.1, h * 0.15, r * 1.1);
      cairo_close_path(cr);
      fillBall(cr, h * 0.4, 0, h * 0.6, cap, 0.3, 0.3);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      // Five slanted scale lines, clipped to the cap.
      for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, h * 0.2, i * r * 0.45);
        cairo_line_to(cr, h * 0.9, i * r * 0.45 + r * 0.3);
        setColour(cr, cap.darker(0.4).withAlpha(0.6));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
      outlineIn(cr, cap);
      // A short stem stub sticks out of the cap.
      cairo_move_to(cr, h * 0.75, 0);
      cairo_line_to(cr, h * 1.05, -0.6);
      setColour(cr, cap.darker(0.4));
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      break;
    }
    case Shape::Samara: {
      // A seed at −x with a veined wing reaching to +x.
      const double s = len * 0.17;
      cairo_new_path(cr);
      cairo_move_to(cr, -h + s, -s * 0.4);
      cairo_curve_to(cr, -h * 0.2, -s * 2.4, h * 0.6, -s * 2.2, h, -s * 1.1);
      cairo_curve_to(cr, h * 0.8, s * 0.2, 0, s * 0.6, -h + s, s * 0.6);
      cairo_close_path(cr);
      setColour(cr, c.lighter(0.3).withAlpha(0.85));
      cairo_fill_preserve(cr);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      // Five veins fan from the nut's centre to the wing's edge, ending at y = -2s, -1.4s, -0.8s,
      // -0.2s and 0.4s.
      for (int i = 0; i < 5; ++i) {
        cairo_new_path(cr);
        cairo_move_to(cr, -h + s, 0);
        cairo_line_to(cr, h, -s * (2.0 - i * 0.6));
        setColour(cr, c.darker(0.2).withAlpha(0.5));
        cairo_set_line_width(cr, 0.6);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
      outlineIn(cr, c);
      // The nut is painted after the wing and its veins, so it covers their roots.
      ellipse(cr, -h + s, 0, s * 1.1, s * 0.95);
      fillBall(cr, -h + s, 0, s, c.darker(0.1));
      outlineIn(cr, c);
      break;
    }
    case Shape::Tufted: {
      // A slim seed at −x with a fluffy parachute of hairs at +x.
      const double w = len * 0.15;
      // Seven hairs spread over ±0.84 radians (i*0.28), each 1.1h long from just right of the
      // origin and tipped with a cream dot.
      for (int i = -3; i <= 3; ++i) {
        const double a = i * 0.28;
        cairo_new_path(cr);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, h * 1.1 * std::cos(a) + 1, h * 1.1 * std::sin(a));
        setColour(cr, palette::kStoneDark.withAlpha(0.9));
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
        ellipse(cr, h * 1.1 * std::cos(a) + 1, h * 1.1 * std::sin(a), 1.1, 1.1);
        setColour(cr, palette::kCream);
        cairo_fill_preserve(cr);
        setColour(cr, palette::kStoneDark.withAlpha(0.7));
        cairo_set_line_width(cr, 0.5);
        cairo_stroke(cr);
      }
      // The body is drawn after the hairs so its outline hides where they meet.
      cairo_new_path(cr);
      cairo_move_to(cr, 0, 0);
      cairo_curve_to(cr, -h * 0.3, -w * 1.4, -h, -w, -h, 0);
      cairo_curve_to(cr, -h, w, -h * 0.3, w * 1.4, 0, 0);
      cairo_close_path(cr);
      fillBall(cr, -h * 0.5, 0, h * 0.5, c);
      outlineIn(cr, c);
      break;
    }
    case Shape::Ribbed: {
      const double r = h;
      cairo_new_path(cr);
      ellipse(cr, 0, 0, r, r * 0.9);
      fillBall(cr, 0, 0, r, c);
      cairo_save(cr);
      cairo_clip_preserve(cr);
      for (int i = -2; i <= 2; ++i) {
        cairo_new_path(cr);
        // Ribs are ellipses of x-radius |i|*0.38r + 0.3: i = 0 gives the thin middle rib, ±1 and
        // ±2 the outer ones; each outer ellipse is stroked once for i and once for -i.
        ellipse(cr, 0, 0, std::abs(i) * r * 0.38 + 0.3, r * 0.9);
        setColour(cr, c.darker(0.35).withAlpha(0.6));
        cairo_set_line_width(cr, 0.7);
        cairo_stroke(cr);
      }
      cairo_restore(cr);
      outlineIn(cr, c);
      break;
    }
    case Shape::Tiny: break;  // drawn as a heap by the caller
  }
}

// A little heap of dust-fine seeds on a paper fold, as orchid, fern and cactus seeds come.
void drawHeap(cairo_t* cr, const Rgba& c, Rng& rng) {
  // The paper fold.
  cairo_new_path(cr);
  // The fold is a slanted four-sided sheet below the heap's centre.
  cairo_move_to(cr, 6, 22);
  cairo_line_to(cr, 34, 18);
  cairo_line_to(cr, 37, 27);
  cairo_line_to(cr, 9, 30);
  cairo_close_path(cr);
  fillLit(cr, palette::kCream, 18, 30, 0);
  outlinePath(cr, 0.9, palette::kCreamDark.darker(0.4));
  // The heap.
  ellipse(cr, 21, 22, 11, 5.5);
  setColour(cr, c.darker(0.25).withAlpha(0.45));
  cairo_fill(cr);
  // Using the square root of a uniform value spreads the 70 grains evenly over the ellipse rather
  // than bunching them in the middle; lifting y by 3*(1 - d) raises the centre, so d = 0 lands at
  // (21, 18) and d = 1 on the rim around (21, 21), forming a mound.
  for (int i = 0; i < 70; ++i) {
    const double a = rng.range(0, 2 * kPi);
    const double d = std::sqrt(rng.uniform());
    const double x = 21 + 10 * d * std::cos(a);
    const double y = 21 + 5 * d * std::sin(a) - 3 * (1 - d);
    ellipse(cr, x, y, 0.9, 0.75);
    // About 30% of the grains are lighter; the rest are darkened by a random amount up to 0.3.
    setColour(cr, rng.uniform() < 0.3 ? c.lighter(0.35) : c.darker(rng.range(0, 0.3)));
    cairo_fill(cr);
  }
}

struct Placement {
  double x, y, angle;
};

// Positions and base angles for one to four seeds; any count above 3 uses the four-seed layout.
std::vector<Placement> placements(int count) {
  switch (count) {
    case 1: return {{21, 17, -0.35}};
    case 2: return {{14, 19, -0.5}, {27, 15, 0.35}};
    case 3: return {{12, 22, -0.3}, {30, 21, 0.45}, {21, 11, -0.15}};
    default: return {{11, 11, 0.5}, {31, 10, -0.4}, {12, 24, -0.3}, {30, 24, 0.3}};
  }
}

void paintSeedCell(cairo_t* cr, int foliageKind, int grade, Rng& rng) {
  const SeedKind kind = seedKind(foliageKind);
  const Rgba colour = gradeColour(kind.colour, grade);
  // The glow is painted first so the seeds and their shadow lie on top of it.
  if (grade == 3) {
    softGlow(cr, 21, 17, 16, palette::kGlassLight.withAlpha(0.95));
    softGlow(cr, 21, 17, 10, kWhite.withAlpha(0.7));
  }
  withShadow(
      cr, kCellW, kCellH,
      [&](cairo_t* c) {
        // Tiny kinds always draw one heap, whatever their count.
        if (kind.shape == Shape::Tiny) {
          drawHeap(c, colour, rng);
          return;
        }
        for (const Placement& p : placements(kind.count)) {
          cairo_save(c);
          cairo_translate(c, p.x, p.y);
          // Each seed turns up to 0.15 radians off its base angle, taken from the cell's own
          // generator so the result repeats.
          cairo_rotate(c, p.angle + rng.range(-0.15, 0.15));
          // Four-seed layouts use a smaller scale: Ananas, size 8 with four seeds, draws at 8.96;
          // Maple, size 24 alone, at 30.72.
          drawSeed(c, kind.shape, kind.size * (kind.count >= 4 ? 1.12 : 1.28), colour, grade);
          cairo_restore(c);
        }
      },
      1.0, 1.5, 1, 0.35);
  // The glints are drawn after the shadowed seeds, so they sit on top.
  if (grade >= 2) {
    // Glints: one for gold, several for the glowing seeds.
    const int glints = grade == 2 ? 1 : 3;
    for (int i = 0; i < glints; ++i) {
      const double x = grade == 2 ? 15 : rng.range(6, 36);
      const double y = grade == 2 ? 13 : rng.range(5, 29);
      const double r = grade == 2 ? 3.5 : rng.range(2, 3.2);
      cairo_new_path(cr);
      // Each glint is a four-pointed star: every curve is pulled to within 0.5 of the centre
      // between its points.
      cairo_move_to(cr, x, y - r);
      cairo_curve_to(cr, x + 0.5, y - 0.5, x + 0.5, y - 0.5, x + r, y);
      cairo_curve_to(cr, x + 0.5, y + 0.5, x + 0.5, y + 0.5, x, y + r);
      cairo_curve_to(cr, x - 0.5, y + 0.5, x - 0.5, y + 0.5, x - r, y);
      cairo_curve_to(cr, x - 0.5, y - 0.5, x - 0.5, y - 0.5, x, y - r);
      setColour(cr, kWhite.withAlpha(0.95));
      cairo_fill(cr);
    }
  }
}

void paintSeeds(Canvas& canvas) {
  canvas.eachFrame([&](int frame) {
    // Four consecutive frames hold one kind at grades 0 to 3: frame 37 gives kind 10 at grade 1,
    // and frames 92 to 95 give kind 24, which is skipped.
    const int foliageKind = frame / 4 + 1;
    if (foliageKind > kKinds) {
      return;  // the last four cells are never used
    }
    // Seeding by frame number makes each cell's jitter, heap and glints repeatable, independent of
    // the other cells.
    Rng rng("seed" + std::to_string(frame));
    paintSeedCell(canvas.cr(), foliageKind, frame % 4, rng);
  });
}

// The sheet is 16 by 6 cells, 672 by 204 pixels, so each row holds four kinds.
const RegisterPainters kRegistered{
    {{"seed_grid.png", kCellW * 16, kCellH * 6, Layout::grid(16, 6)}, paintSeeds},
};

}  // namespace
}  // namespace greenmoot::artgen
