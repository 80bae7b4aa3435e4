// Butterflies and moths. In flight they are seen from above, heading up and right, with
// the wings spread (first step) and raised (second step, foreshortened); the same two
// frames flutter while most of them rest. The special pose rests with folded wings: moths
// fold theirs back into a roof over the body, butterflies close them upright.
#include <array>
#include <cmath>

#include "BugsKit.h"
#include "ItemsKit.h"

namespace greenmoot::artgen::bugs {
namespace {

using palette::kInk;

// kMoth changes the forewing's outer curve, shrinks the hindwing to 82% and gives feathery
// antennae, a stouter body and the roof rest pose. kRound shrinks the hindwing to 95%.
// kSwallowtail adds a hindwing tail in flight and at rest.
enum class Shape { kPointed, kRound, kSwallowtail, kMoth };
// kMetal and kIridescent each add a sheen gradient to the wings plus twinkles. Only kIridescent
// sheens the moth's folded roof.
enum class Finish { kPlain, kMetal, kIridescent };

// Positions 0–7 stop after body, so aggregate initialisation leaves finish kPlain and glow
// transparent. The rare kinds fill in both.
struct Look {
  Shape shape;
  // Scales only the wings, inside wing; the body, antennae and rest poses ignore it.
  double size;
  Rgba inner;   // wing colour at the body
  Rgba outer;   // wing colour at the edge
  Rgba margin;  // dark edge band (alpha 0: none)
  // Width of the visible margin band. It also picks the edge-dot radius, with the switch at 1.8.
  double marginWidth;
  Rgba dots;   // pale dots along the edge (alpha 0: none)
  Rgba under;  // underside, seen when the wings fold
  Rgba body;
  Finish finish = Finish::kPlain;
  Rgba glow = {0, 0, 0, 0};  // aura of the rare kinds
};

bool isMoth(const Look& look) { return look.shape == Shape::kMoth; }

// Any position outside 0–10 gets the golden look. The moths are positions 3, 4, 6 and 10, and each
// of them has margin alpha 0.
Look lookOf(int position) {
  using namespace palette;
  const Rgba none{0, 0, 0, 0};
  const Rgba night = kInk.darker(0.55);
  switch (position) {
    case 0:  // Blue Butterfly: bright azure, black tips with white dots
      return {Shape::kPointed,
              1.0,
              vivid(kSkyDeep, 0.5).darker(0.2),
              vivid(kSkyDeep, 0.7).lighter(0.15),
              night,
              1.9,
              kWhite,
              kSky.lighter(0.3),
              night.lighter(0.2)};
    case 1:  // Mission Blue: small, pale lilac blue with a fine dark rim and white fringe
      return {Shape::kRound,
              0.86,
              mix(kSkyDeep, kPlum, 0.35),
              mix(kSky, kPlumLight, 0.35).lighter(0.25),
              kStoneDark.darker(0.3),
              1.2,
              kClayLight,
              kStone.lighter(0.5),
              kStoneDark.darker(0.4)};
    case 2:  // Fern Butterfly: leaf green with fern-frond veins
      // dots is transparent here, so the wings get no edge dots, and at rest the underside spots
      // fall back to outer.
      return {Shape::kPointed,        0.96, kLeafDark, vivid(kLeafLight, 0.3),
              kLeafDark.darker(0.35), 1.6,  none,      kLeafLight.lighter(0.3),
              kLeafDark.darker(0.3)};
    case 3:  // Black Moth: sooty with grey zigzags
      return {Shape::kMoth,
              0.98,
              night.lighter(0.08),
              night.lighter(0.25),
              none,
              0,
              kStone,
              night.lighter(0.2),
              night.lighter(0.12)};
    case 4:  // Pale Moth: ivory with soft beige bands
      return {Shape::kMoth,           0.98, kCreamDark, kCream.lighter(0.35), none, 0, none, kCream,
              kCreamDark.darker(0.05)};
    case 5:  // Lapis Butterfly: deep ultramarine flecked with gold
      return {Shape::kSwallowtail,
              0.94,
              mix(kSkyDeep, kPlum, 0.5).darker(0.35),
              vivid(mix(kSkyDeep, kPlum, 0.3), 0.5).darker(0.05),
              mix(kSkyDeep, kPlum, 0.5).darker(0.6),
              1.6,
              kHoney,
              mix(kSkyDeep, kPlum, 0.4).lighter(0.2),
              night.lighter(0.15)};
    case 6:  // Lemon Moth: lemon yellow with a brown eyespot
      return {Shape::kMoth,
              0.92,
              vivid(kHoney, 0.3),
              vivid(mix(kHoney, kCream, 0.45), 0.6),
              none,
              0,
              none,
              mix(kHoney, kCream, 0.5),
              mix(kHoney, kWood, 0.5)};
    case 7:  // Amber Butterfly: orange with black veins and a dotted black border
      return {Shape::kPointed,
              1.0,
              vivid(mix(kClay, kHoney, 0.35), 0.5),
              vivid(mix(kClay, kHoney, 0.75), 0.4),
              night,
              2.3,
              kWhite,
              mix(kHoney, kCream, 0.4),
              night.lighter(0.15)};
    case 8:  // Plum Butterfly (rare): iridescent purple swallowtail
      return {Shape::kSwallowtail,   0.98,
              kPlum.darker(0.35),    vivid(kPlumLight, 0.6),
              kPlum.darker(0.6),     1.8,
              kBerry.lighter(0.55),  kPlumLight.lighter(0.3),
              kPlum.darker(0.5),     Finish::kIridescent,
              vivid(kPlumLight, 0.5)};
    case 9:  // Cherry Butterfly (rare): cherry red with blossom-pink spots
      return {Shape::kSwallowtail,
              0.97,
              vivid(mix(kBerry, kClay, 0.35), 0.7).darker(0.25),
              vivid(mix(kBerry, kClay, 0.45), 0.9),
              night,
              2.0,
              kBerry.lighter(0.7),
              kBerry.lighter(0.45),
              night.lighter(0.1),
              Finish::kIridescent,
              vivid(kBerry, 0.6).lighter(0.2)};
    case 10:  // Jet Moth (rare): glossy jet black with a blue-green sheen
      return {Shape::kMoth,
              1.04,
              night.darker(0.3),
              night,
              none,
              0,
              kGlass.lighter(0.2),
              night.lighter(0.1),
              night.darker(0.2),
              Finish::kIridescent,
              kGlassDeep.lighter(0.2)};
    default:  // Golden Butterfly (rare): metallic gold
      return {Shape::kPointed,
              1.04,
              vivid(kHoney, 0.3).darker(0.25),
              vivid(kHoney, 0.4),
              kWood.darker(0.3),
              1.6,
              kCream.lighter(0.5),
              kHoney.lighter(0.1),
              kWood.darker(0.35),
              Finish::kMetal,
              kHoney.lighter(0.3)};
  }
}

// --- Wing outlines, for the wing on the y < 0 side of a body lying along +x.

struct ForeGeometry {
  // The forewing tip, and the rear corner where the outer edge meets the inner edge, in unscaled y
  // < 0 wing space.
  double tipX, tipY, rearX, rearY;
};

ForeGeometry foreGeometry(Shape shape) {
  switch (shape) {
    case Shape::kRound: return {4.6, -13.8, -3.4, -10.6};
    case Shape::kMoth: return {5.4, -15.4, -5.2, -11.8};
    case Shape::kSwallowtail: return {7.0, -15.4, -2.4, -11.6};
    default: return {6.6, -15.2, -2.8, -11.2};
  }
}

// Closed outline starting at the root (2.2, -0.8). It runs along the leading edge to the tip, down
// the outer edge to the rear corner, and along the inner edge back to (0, -0.8). Moths take a
// different outer-edge curve between the same points.
void forePath(cairo_t* cr, Shape shape) {
  const ForeGeometry g = foreGeometry(shape);
  cairo_move_to(cr, 2.2, -0.8);
  cairo_curve_to(cr, 3.0, -5.0, g.tipX - 1.8, g.tipY + 4.0, g.tipX, g.tipY);
  if (shape == Shape::kMoth) {
    cairo_curve_to(cr, g.tipX - 3.5, g.tipY + 0.2, g.rearX + 3.5, g.rearY - 2.2, g.rearX, g.rearY);
  } else {
    cairo_curve_to(cr, g.tipX - 3.2, g.tipY - 0.9, g.rearX + 2.2, g.rearY - 3.0, g.rearX, g.rearY);
  }
  cairo_curve_to(cr, g.rearX + 0.6, g.rearY + 4.0, -0.8, -3.5, 0.0, -0.8);
  cairo_close_path(cr);
}

// The outer edges alone, for the dark margins.
void foreEdge(cairo_t* cr, Shape shape) {
  // Open path: a stub 3.5 units back along the leading edge, then the non-moth outer curve. It is
  // used only when margin alpha > 0, and no moth look has a margin.
  const ForeGeometry g = foreGeometry(shape);
  cairo_move_to(cr, g.tipX - 1.0, g.tipY + 3.5);
  cairo_line_to(cr, g.tipX, g.tipY);
  cairo_curve_to(cr, g.tipX - 3.2, g.tipY - 0.9, g.rearX + 2.2, g.rearY - 3.0, g.rearX, g.rearY);
}

void hindEdge(cairo_t* cr, Shape shape) {
  // Uses the same scale and outer curves as hindPath, plus the tail for swallowtails, so the
  // margin stroke follows the clipped edge. The restore undoes the scale but leaves the built path
  // in place.
  const double s = shape == Shape::kMoth ? 0.82 : shape == Shape::kRound ? 0.95 : 1.0;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, -3.0, -10.6);
  cairo_curve_to(cr, -4.0, -10.9, -4.8, -11.0, -5.5, -11.0);
  cairo_curve_to(cr, -8.5, -11.5, -11.0, -8.0, -10.0, -4.8);
  if (shape == Shape::kSwallowtail) {
    cairo_curve_to(cr, -11.0, -5.0, -13.0, -5.8, -14.6, -5.6);
    cairo_curve_to(cr, -15.4, -5.0, -14.8, -4.0, -13.6, -3.8);
  }
  cairo_restore(cr);
}

void hindPath(cairo_t* cr, Shape shape) {
  // s shrinks the whole hindwing about the body origin: 0.82 for moths, 0.95 for kRound, 1
  // otherwise.
  const double s = shape == Shape::kMoth ? 0.82 : shape == Shape::kRound ? 0.95 : 1.0;
  cairo_save(cr);
  cairo_scale(cr, s, s);
  cairo_move_to(cr, 0.6, -0.8);
  cairo_curve_to(cr, 0.0, -5.0, -2.5, -10.5, -5.5, -11.0);
  cairo_curve_to(cr, -8.5, -11.5, -11.0, -8.0, -10.0, -4.8);
  if (shape == Shape::kSwallowtail) {
    cairo_curve_to(cr, -11.0, -5.0, -13.0, -5.8, -14.6, -5.6);
    cairo_curve_to(cr, -15.4, -5.0, -14.8, -4.0, -13.6, -3.8);
    // The tail reaches out to (-14.6, -5.6) and returns at (-9.4, -2.2), where the inner edge
    // resumes.
    cairo_curve_to(cr, -12.2, -3.4, -10.8, -2.6, -9.4, -2.2);
  }
  cairo_curve_to(cr, -8.5, -1.6, -4.0, -0.4, -1.5, -0.4);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Points just inside a wing's outer edge, from the front of the edge to its back.
std::array<std::array<double, 2>, 4> foreEdgeDots(Shape shape) {
  // Four points at 12%, 37%, 62% and 87% along the chord from tip to rear corner. Each is pulled
  // 14% toward (1, -1) and moved 0.2 further out in y. For the default shape, the first point goes
  // (5.47, -14.72) → about (4.85, -13.0).
  const ForeGeometry g = foreGeometry(shape);
  std::array<std::array<double, 2>, 4> dots{};
  for (int i = 0; i < 4; ++i) {
    const double t = 0.12 + i * 0.25;
    const double x = g.tipX + (g.rearX - g.tipX) * t;
    const double y = g.tipY + (g.rearY - g.tipY) * t;
    dots[i] = {x + (1.0 - x) * 0.14, y + (-1.0 - y) * 0.14 - 0.2};
  }
  return dots;
}

// Fixed in unscaled wing space and not multiplied by hindPath's s.
constexpr std::array<std::array<double, 2>, 4> kHindEdgeDots = {
    {{-4.6, -9.4}, {-7.0, -9.4}, {-8.8, -7.6}, {-9.0, -5.2}}};

// Veins fanning out from the wing root.
void veins(cairo_t* cr, bool fore, const Rgba& colour, double width) {
  // Five veins from one root (x 1.0 fore or -0.5 hind, y -0.8). Each bends through controls at 30%
  // of the way across and 90% of its end, and all five are stroked at once.
  const double root = fore ? 1.0 : -0.5;
  const std::array<std::array<double, 2>, 5> ends =
      fore ? std::array<std::array<double, 2>, 5>{{{7, -16},
                                                   {4, -16},
                                                   {1, -15},
                                                   {-2, -13},
                                                   {-3, -8}}}
           : std::array<std::array<double, 2>, 5>{
                 {{-3, -12}, {-6, -12}, {-9, -10}, {-11, -7}, {-10, -3}}};
  for (const auto& e : ends) {
    cairo_move_to(cr, root, -0.8);
    cairo_curve_to(cr, root + (e[0] - root) * 0.3, e[1] * 0.4, e[0] * 0.9, e[1] * 0.8, e[0], e[1]);
  }
  strokeRound(cr, width, colour);
}

// Everything painted inside one wing, clipped to it.
void wingMarkings(cairo_t* cr, int position, const Look& look, bool fore) {
  using namespace palette;
  const Shape shape = look.shape;
  // Ground colour from the body outwards.
  const Rgba inner = fore ? look.inner : look.inner.darker(0.06);
  // Radial ground centred near the root. It starts at inner at radius 1, reaches outer at 1 + 0.75
  // × 15 = 12.25 and holds it from there on. cairo_paint fills the whole clip, which is the wing.
  cairo_pattern_t* ground = cairo_pattern_create_radial(0.5, -0.5, 1, 0.5, -0.5, 16);
  cairo_pattern_add_color_stop_rgba(ground, 0, inner.r, inner.g, inner.b, 1);
  cairo_pattern_add_color_stop_rgba(ground, 0.75, look.outer.r, look.outer.g, look.outer.b, 1);
  cairo_pattern_add_color_stop_rgba(ground, 1, look.outer.r, look.outer.g, look.outer.b, 1);
  cairo_set_source(cr, ground);
  cairo_paint(cr);
  cairo_pattern_destroy(ground);

  // Patterns keyed by position. Positions 0 and 1 have none here; 1 gets its crescents just below.
  switch (position) {
    case 2:  // fern fronds: a midrib with paired leaflets
      for (int rib = 0; rib < 3; ++rib) {
        // Three midribs fan out from the root. Four leaflet pairs sit at 20–80% along each rib,
        // one leaflet angled forward 1.6 and one back 1.6.
        const double ex = fore ? 6.0 - rib * 4.2 : -3.5 - rib * 3.0;
        const double ey = fore ? -14.0 + rib * 0.8 : -10.5 + rib * 1.8;
        cairo_move_to(cr, fore ? 1.0 : -0.5, -1.0);
        cairo_line_to(cr, ex, ey);
        for (int k = 1; k <= 4; ++k) {
          const double t = k / 5.0;
          const double px = (fore ? 1.0 : -0.5) + (ex - (fore ? 1.0 : -0.5)) * t;
          const double py = -1.0 + (ey + 1.0) * t;
          cairo_move_to(cr, px, py);
          cairo_line_to(cr, px + 1.6, py - 1.2);
          cairo_move_to(cr, px, py);
          cairo_line_to(cr, px - 1.6, py - 0.6);
        }
      }
      strokeRound(cr, 0.6, kLeafDark.darker(0.2).withAlpha(0.8));
      break;
    case 3:  // wavy lines across a sooty wing, and a pale kidney spot
    case 10:
      // Two wavy arcs about (0.5, -0.5), with radii 6 and 10.8, wobbling ±0.7 by sin(2.2k) over
      // nine points. Forewing arcs sweep from -0.08π to -0.62π, hindwing arcs from -0.92π to
      // -0.52π. Position 10 gets thicker lines in a vivid glass colour.
      for (int line = 0; line < 2; ++line) {
        const double r = 6.0 + line * 4.8;
        const double from = fore ? -kPi * 0.08 : -kPi * 0.92;
        const double to = fore ? -kPi * 0.62 : -kPi * 0.52;
        for (int k = 0; k <= 8; ++k) {
          const double a = from + (to - from) * k / 8.0;
          const double rr = r + 0.7 * std::sin(k * 2.2);
          const double x = 0.5 + std::cos(a) * rr;
          const double y = -0.5 + std::sin(a) * rr;
          k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
        }
      }
      strokeRound(cr, position == 3 ? 0.7 : 1.1,
                  position == 3 ? kStone.withAlpha(0.6) : vivid(kGlass, 0.5).withAlpha(0.85));
      if (fore) {
        ellipse(cr, 2.2, -9.5, 1.1, 0.7);
        setColour(cr, position == 3 ? kStone.withAlpha(0.8) : kSky.lighter(0.3));
        cairo_fill(cr);
      }
      break;
    case 4:  // pale moth: two soft beige bands
      for (int band = 0; band < 2; ++band) {
        // Upper half circles of radius 6 and 11 around the root, on the y < 0 side.
        cairo_arc(cr, 0.5, -0.5, 6 + band * 5, -kPi, 0);
      }
      strokeRound(cr, 1.1, kCreamDark.darker(0.12).withAlpha(0.8));
      break;
    case 6:  // lemon moth: a brown eyespot on the forewing
      if (fore) {
        cairo_arc(cr, 1.8, -9.0, 1.9, 0, 2 * kPi);
        setColour(cr, kWood.darker(0.35));
        cairo_fill(cr);
        cairo_arc(cr, 1.5, -9.3, 0.7, 0, 2 * kPi);
        setColour(cr, kCream);
        cairo_fill(cr);
      }
      break;
    case 5:  // lapis: gold flecks, and a pale blue band on the hindwing
    {
      // Both sides use the same seed, so the left and right wings get mirror-image flecks; fore
      // and hind differ.
      Rng rng(fore ? 51 : 52);
      for (int i = 0; i < 9; ++i) {
        cairo_arc(cr, rng.range(-9, 7), rng.range(-14, -2), rng.range(0.35, 0.65), 0, 2 * kPi);
        setColour(cr, kHoney.lighter(0.3));
        cairo_fill(cr);
      }
      if (!fore) {
        // Hindwing band: an arc of radius 7.5 from -π to -0.35π.
        cairo_arc(cr, 0.5, -0.5, 7.5, -kPi, -kPi * 0.35);
        strokeRound(cr, 1.4, kSky.withAlpha(0.75));
      }
      break;
    }
    case 7:  // amber: black veins
      veins(cr, fore, kInk.darker(0.5), 0.75);
      break;
    case 8:  // plum: a magenta band and a lilac blush near the body
    case 9:
      // Position 8 gets a berry band on the forewing. Position 9 gets a cream band there and a
      // cream spot on the hindwing.
      if (fore) {
        cairo_move_to(cr, 5.5, -10.5);
        cairo_curve_to(cr, 3.0, -8.5, 0.0, -8.5, -2.4, -9.0);
        strokeRound(cr, 2.0, position == 8 ? kBerry.lighter(0.35) : kCream.lighter(0.4));
      } else if (position == 9) {
        cairo_arc(cr, -6.2, -6.5, 1.7, 0, 2 * kPi);
        setColour(cr, kCream.lighter(0.5));
        cairo_fill(cr);
      }
      break;
    case 11:  // golden: faint veins
      veins(cr, fore, kWood.withAlpha(0.55), 0.6);
      break;
    default: break;
  }
  // The 0.95 matches hindPath's scale for kRound, the shape of position 1, so the crescents stay
  // inside the smaller hindwing.
  if (position == 1 && !fore) {  // mission blue: orange crescents by the hind edge
    for (const auto& d : kHindEdgeDots) {
      cairo_arc(cr, d[0] * 0.95, d[1] * 0.95, 0.8, 0, 2 * kPi);
      setColour(cr, kClay.lighter(0.25));
      cairo_fill(cr);
    }
  }

  // Dark margin: the inner half of a wide stroke along the wing's own outline.
  if (look.margin.a > 0) {
    // The edge is stroked at twice marginWidth inside the wing clip, so only the inner half shows.
    // Position 7's 2.3 gives a 4.6 stroke and a 2.3-wide band.
    fore ? foreEdge(cr, shape) : hindEdge(cr, shape);
    strokeRound(cr, look.marginWidth * 2, look.margin);
  }
  if (look.dots.a > 0 && !isMoth(look)) {
    // Only margins wider than 1.8 take the larger dots. Positions 0, 7 and 9 (1.9, 2.3, 2.0) get
    // 0.75; positions 1, 5, 8 and 11 get 0.55.
    const double r = look.marginWidth > 1.8 ? 0.75 : 0.55;
    if (fore) {
      for (const auto& d : foreEdgeDots(shape)) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, d[0], d[1], r, 0, 2 * kPi);
      }
    } else {
      for (const auto& d : kHindEdgeDots) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, d[0], d[1], r, 0, 2 * kPi);
      }
    }
    setColour(cr, look.dots);
    cairo_fill(cr);
  } else if (look.dots.a > 0) {  // moths: a few specks
    // The seed depends only on position and fore or hind, so both sides of a moth match. Only
    // moths 3 and 10 have dots.
    Rng rng(fore ? 30 + position : 60 + position);
    for (int i = 0; i < 5; ++i) {
      cairo_arc(cr, rng.range(-6, 5), rng.range(-13, -4), 0.45, 0, 2 * kPi);
      setColour(cr, look.dots.withAlpha(0.8));
      cairo_fill(cr);
    }
  }

  // Sheen across the wing.
  if (look.finish == Finish::kMetal) {
    // The rectangle covers the whole wing and the clip trims it. The gradient runs from (-12, -14)
    // to (8, 0).
    cairo_rectangle(cr, -20, -20, 40, 40);
    fillStops(cr, -12, -14, 8, 0,
              {{0.0, kWhite.withAlpha(0)},
               {0.35, kWhite.withAlpha(0.55)},
               {0.45, kWhite.withAlpha(0)},
               {0.7, kWood.darker(0.2).withAlpha(0.25)},
               {1.0, kWhite.withAlpha(0)}});
    cairo_new_path(cr);
  } else if (look.finish == Finish::kIridescent) {
    cairo_rectangle(cr, -20, -20, 40, 40);
    // Position 10 shimmers in glass, 8 in sky, and the remaining iridescent look (9) in pale
    // honey.
    const Rgba shimmer = position == 10 ? kGlass : position == 8 ? kSky : kHoney.lighter(0.3);
    fillStops(cr, -10, -14, 6, -2,
              {{0.0, shimmer.withAlpha(0)},
               {0.4, shimmer.withAlpha(0.45)},
               {0.55, kWhite.withAlpha(0.3)},
               {0.7, shimmer.withAlpha(0)}});
    cairo_new_path(cr);
  }
}

// One wing, mirrored to the +y side by `side` and squashed across the body by `lift`.
void wing(cairo_t* cr, int position, const Look& look, bool fore, double side, double lift) {
  // x is scaled by size and y by side × lift × size. Side -1 keeps the y < 0 outline and +1
  // mirrors it; lift 0.5 halves the wing's spread. cairo_clip consumes the path, so the outline is
  // built again for rim while the scale still applies, after the clip has been restored away.
  cairo_save(cr);
  cairo_scale(cr, look.size, side * lift * look.size);
  fore ? forePath(cr, look.shape) : hindPath(cr, look.shape);
  cairo_save(cr);
  cairo_clip(cr);
  wingMarkings(cr, position, look, fore);
  if (lift < 1) {  // raised wings turn away from the light
    setColour(cr, kInk.withAlpha(0.14));
    cairo_paint(cr);
  }
  cairo_restore(cr);
  fore ? forePath(cr, look.shape) : hindPath(cr, look.shape);
  cairo_restore(cr);
  rim(cr, 0.85);
}

// spread widens only the y reach. It is 1.0 spread, 0.8 raised and 0.9 for the moth at rest.
void antennae(cairo_t* cr, const Look& look, double spread) {
  for (double side : {-1.0, 1.0}) {
    if (isMoth(look)) {  // feathery
      cairo_move_to(cr, 4.4, side * 0.7);
      cairo_curve_to(cr, 6.0, side * 1.6, 7.0, side * 2.8 * spread, 7.8, side * 4.0 * spread);
      strokeRound(cr, 0.8, kRim);
      // Three barbs at 25%, 50% and 75% along a straight line from base to tip, which roughly
      // follows the curve.
      for (int k = 1; k <= 3; ++k) {
        const double t = k / 4.0;
        const double x = 4.4 + 3.4 * t;
        const double y = side * (0.7 + 3.3 * spread * t);
        cairo_move_to(cr, x - 0.9, y + side * 0.5);
        cairo_line_to(cr, x + 0.9, y - side * 0.3);
      }
      strokeRound(cr, 0.6, kRim.withAlpha(0.85));
    } else {  // thin with a club
      cairo_move_to(cr, 4.4, side * 0.6);
      cairo_curve_to(cr, 6.5, side * 1.0, 8.0, side * 2.2 * spread, 9.4, side * 3.4 * spread);
      strokeRound(cr, 0.7, kRim);
      cairo_arc(cr, 9.5, side * 3.5 * spread, 0.75, 0, 2 * kPi);
      setColour(cr, kRim);
      cairo_fill(cr);
    }
  }
}

// Abdomen, thorax and head are painted back to front, each covering the one behind. Moths get a
// fatter abdomen (girth 2.1 against 1.55) and thorax.
void body(cairo_t* cr, const Look& look) {
  const bool moth = isMoth(look);
  const double girth = moth ? 2.1 : 1.55;
  ellipse(cr, -3.6, 0, moth ? 5.0 : 5.4, girth);
  fillStops(cr, 0, -girth, 0, girth,
            {{0, look.body.lighter(0.45)}, {0.45, look.body}, {1, look.body.darker(0.35)}});
  rim(cr, 0.8);
  if (moth) {  // furry segments
    for (int k = 0; k < 3; ++k) {
      cairo_move_to(cr, -1.5 - k * 2.2, -girth * 0.85);
      cairo_line_to(cr, -1.5 - k * 2.2, girth * 0.85);
    }
    strokeRound(cr, 0.5, look.body.darker(0.4).withAlpha(0.7));
  }
  ellipse(cr, 1.3, 0, 2.3, moth ? 2.3 : 1.9);
  fillStops(cr, 0, -2, 0, 2, {{0, look.body.lighter(0.5)}, {1, look.body.darker(0.3)}});
  rim(cr, 0.8);
  cairo_arc(cr, 3.9, 0, 1.45, 0, 2 * kPi);
  fillStops(cr, 0, -1.5, 0, 1.5, {{0, look.body.lighter(0.35)}, {1, look.body.darker(0.4)}});
  rim(cr, 0.8);
  gloss(cr, 0.9, -0.8, 1.2, 0.6, 0.5);
}

// Seen from above, wings spread (lift 1) or raised (lift < 1).
void flying(cairo_t* cr, int position, const Look& look, double lift) {
  cairo_save(cr);
  cairo_translate(cr, kMid - 1.5, kMid + 0.3);
  // Rotating by -0.95 radians turns the body's +x heading up and to the right, since y grows
  // downward.
  cairo_rotate(cr, -0.95);
  cairo_scale(cr, 1.07, 1.07);
  if (look.glow.a > 0) {
    softGlow(cr, -1, 0, 14, look.glow.withAlpha(0.32));
  }
  // Raised hindwings open 0.1 wider than the forewings, so lift 0.5 gives 0.6. Hindwings are
  // painted first so the forewings overlap them.
  const double hindLift = lift < 1 ? lift + 0.1 : 1.0;
  for (double side : {-1.0, 1.0}) {
    wing(cr, position, look, false, side, hindLift);
  }
  for (double side : {-1.0, 1.0}) {
    wing(cr, position, look, true, side, lift);
  }
  antennae(cr, look, lift < 1 ? 0.8 : 1.0);
  body(cr, look);
  if (look.finish != Finish::kPlain) {
    // The seed is position × 3, plus 1 when raised; position 9 raised gives 28.
    twinkles(cr, -1, 0, 8, 2, position * 3 + (lift < 1 ? 1 : 0), look.glow);
  }
  cairo_restore(cr);
}

// A moth at rest: the forewings folded back over the body into a roof, seen from above.
void mothAtRest(cairo_t* cr, int position, const Look& look) {
  // The moth is turned slightly (-0.12 rad) and shifted 1 unit right and down. Order: aura,
  // antennae, hindwing peeks, the two roof halves, then thorax and head on top.
  cairo_save(cr);
  cairo_translate(cr, kMid + 1, kMid + 1);
  cairo_rotate(cr, -0.12);
  if (look.glow.a > 0) {
    softGlow(cr, -2, 0, 14, look.glow.withAlpha(0.3));
  }
  antennae(cr, look, 0.9);
  // Hindwings peep out behind the forewings.
  for (double side : {-1.0, 1.0}) {
    // Each peek is a lobe from the body out to y ±9.5 and back to (-9, 0); the roof hides most of
    // it.
    cairo_move_to(cr, 0, side * 1.5);
    cairo_curve_to(cr, -4, side * 9.5, -10, side * 9.0, -12.5, side * 4.0);
    cairo_line_to(cr, -9, 0);
    cairo_close_path(cr);
    setColour(cr, look.inner.darker(0.15));
    cairo_fill_preserve(cr);
    rim(cr, 0.8);
  }
  // The y < 0 half (side 1) is painted first, then its mirror.
  for (double side : {1.0, -1.0}) {
    cairo_save(cr);
    cairo_scale(cr, 1, side);
    cairo_move_to(cr, 3.0, -0.6);
    cairo_curve_to(cr, 1.5, -5.5, -4.0, -9.3, -9.3, -9.3);
    cairo_curve_to(cr, -12.0, -9.1, -13.8, -7.0, -13.8, -4.5);
    cairo_curve_to(cr, -13.8, -2.5, -13.3, -0.8, -12.9, 0.0);
    cairo_line_to(cr, 3.0, 0.0);
    cairo_close_path(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The gradient runs from the root at (0, 0) toward (-6, -9): inner near the body, outer toward
    // the wingtip.
    fillStops(cr, 0, 0, -6, -9, {{0, look.inner}, {1, look.outer}});
    cairo_new_path(cr);
    // A few chevrons across the roof.
    for (int k = 0; k < 2; ++k) {
      cairo_move_to(cr, -2.5 - k * 4.5, 0.0);
      cairo_curve_to(cr, -3.5 - k * 4.5, -3.5, -5.0 - k * 4.0, -6.5, -6.5 - k * 3.5, -8.5);
    }
    // Chevron colours: 6 brown, 4 darker cream, 10 glass, and the remaining moth (3) stone.
    const Rgba mark = position == 6   ? palette::kWood.darker(0.2)
                      : position == 4 ? palette::kCreamDark.darker(0.15)
                                      : (position == 10 ? palette::kGlass : palette::kStone);
    strokeRound(cr, 0.8, mark.withAlpha(0.8));
    if (position == 6) {
      cairo_arc(cr, -5.5, -4.5, 1.4, 0, 2 * kPi);
      setColour(cr, palette::kWood.darker(0.35));
      cairo_fill(cr);
    }
    if (look.finish == Finish::kIridescent) {
      cairo_rectangle(cr, -16, -12, 22, 14);
      fillStops(cr, -12, -8, 2, 0,
                {{0, palette::kGlass.withAlpha(0)},
                 {0.45, palette::kGlass.withAlpha(0.5)},
                 {0.6, palette::kWhite.withAlpha(0.3)},
                 {0.8, palette::kGlass.withAlpha(0)}});
      cairo_new_path(cr);
    }
    cairo_restore(cr);
    // Rebuilt as an open path without the straight edge on y = 0. rim therefore outlines only the
    // outer curve and leaves the roof's middle seam unstroked.
    cairo_move_to(cr, 3.0, -0.6);
    cairo_curve_to(cr, 1.5, -5.5, -4.0, -9.3, -9.3, -9.3);
    cairo_curve_to(cr, -12.0, -9.1, -13.8, -7.0, -13.8, -4.5);
    cairo_curve_to(cr, -13.8, -2.5, -13.3, -0.8, -12.9, 0.0);
    cairo_restore(cr);
    rim(cr, 0.85);
  }
  // Thorax and head in front of the roof.
  ellipse(cr, 2.6, 0, 2.2, 2.2);
  fillStops(cr, 0, -2, 0, 2, {{0, look.body.lighter(0.5)}, {1, look.body.darker(0.3)}});
  rim(cr, 0.8);
  cairo_arc(cr, 5.0, 0, 1.4, 0, 2 * kPi);
  fillStops(cr, 0, -1.5, 0, 1.5, {{0, look.body.lighter(0.35)}, {1, look.body.darker(0.4)}});
  rim(cr, 0.8);
  // Gloss on the roof is stronger for non-plain finishes. The twinkle seed is 200 + position.
  gloss(cr, -4, -2.5, 4, 1.2, look.finish == Finish::kPlain ? 0.25 : 0.45);
  if (look.finish != Finish::kPlain) {
    twinkles(cr, -3, 0, 9, 2, 200 + position, look.glow);
  }
  cairo_restore(cr);
}

// A butterfly at rest with its wings closed upright, seen from the side: the underside.
void butterflyAtRest(cairo_t* cr, int position, const Look& look) {
  using namespace palette;
  cairo_save(cr);
  // The origin sits 7 below centre. The body lies along y ≈ 0 and the closed wings rise to y =
  // -17.
  cairo_translate(cr, kMid + 1, kMid + 7);
  if (look.glow.a > 0) {
    softGlow(cr, -2, -7, 15, look.glow.withAlpha(0.3));
  }
  // The lambdas build the side-view outlines. Each is called twice, once for the fill clip and
  // again for the rim.
  const auto hind = [&](cairo_t* c) {
    cairo_move_to(c, -0.5, -0.5);
    cairo_curve_to(c, -1.5, -6.0, -5.0, -11.0, -9.0, -10.0);
    cairo_curve_to(c, -12.5, -9.0, -13.0, -5.0, -11.0, -2.0);
    if (look.shape == Shape::kSwallowtail) {
      cairo_line_to(c, -14.5, 0.5);
      cairo_line_to(c, -12.6, 1.2);
    }
    cairo_curve_to(c, -8.0, 0.5, -4.0, 0.5, -0.5, -0.5);
    cairo_close_path(c);
  };
  const auto fore = [&](cairo_t* c) {
    cairo_move_to(c, 1.5, -1.0);
    cairo_curve_to(c, 2.5, -7.0, 3.5, -13.0, 4.0, -17.0);
    cairo_curve_to(c, 0.0, -16.5, -5.0, -13.5, -6.5, -10.0);
    cairo_curve_to(c, -5.5, -6.0, -3.0, -2.0, -1.0, -1.0);
    cairo_close_path(c);
  };
  for (int part = 0; part < 2; ++part) {
    part == 0 ? hind(cr) : fore(cr);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The underside tone leans 35% toward outer, and the hindwing is 10% darker. The gradient is
    // darker at the body and lighter up the wing.
    const Rgba under = mix(look.under, look.outer, 0.35);
    const Rgba tone = part == 0 ? under.darker(0.1) : under;
    fillStops(cr, 0, 0, -2, -16, {{0, tone.darker(0.15)}, {1, tone.lighter(0.2)}});
    cairo_new_path(cr);
    // The upper side shows as a coloured edge along the front of the forewing.
    if (part == 1) {
      cairo_move_to(cr, 1.5, -1.0);
      cairo_curve_to(cr, 2.5, -7.0, 3.5, -13.0, 4.0, -17.0);
      // A 2.4 stroke inside the clip leaves a 1.2-wide band of upper-side colour.
      strokeRound(cr, 2.4, look.outer);
    }
    // Underside spots in a curved row.
    for (int k = 0; k < 4; ++k) {
      const double x = part == 0 ? -4.5 - k * 1.9 : 0.5 - k * 1.6;
      const double y = part == 0 ? -6.5 + k * 0.8 : -12.5 + k * 1.4;
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 0.65, 0, 2 * kPi);
    }
    // Falls back to outer when dots has alpha 0; among butterflies that is position 2.
    setColour(cr, (look.dots.a > 0 ? look.dots : look.outer).withAlpha(0.9));
    cairo_fill(cr);
    // One larger spot per wing, in body colour at 60% alpha.
    cairo_arc(cr, part == 0 ? -7.0 : -1.5, part == 0 ? -5.0 : -9.5, 1.0, 0, 2 * kPi);
    setColour(cr, look.body.withAlpha(0.6));
    cairo_fill(cr);
    if (look.finish != Finish::kPlain) {
      cairo_rectangle(cr, -16, -18, 22, 20);
      fillStops(
          cr, -10, -16, 4, -2,
          {{0, kWhite.withAlpha(0)}, {0.45, kWhite.withAlpha(0.45)}, {0.6, kWhite.withAlpha(0)}});
      cairo_new_path(cr);
    }
    cairo_restore(cr);
    part == 0 ? hind(cr) : fore(cr);
    rim(cr, 0.85);
  }
  // Legs gripping the leaf, then the body.
  for (int k = 0; k < 3; ++k) {
    // Three two-segment legs, 1.6 apart at the body and splayed wider the further back they are.
    cairo_move_to(cr, 1.5 - k * 1.6, 0.8);
    cairo_line_to(cr, 2.8 - k * 2.0, 3.0);
    cairo_line_to(cr, 3.6 - k * 2.4, 4.6);
  }
  strokeRound(cr, 0.7, kRim);
  ellipse(cr, -3.8, 0.6, 5.2, 1.5);
  fillStops(cr, 0, -1, 0, 2, {{0, look.body.lighter(0.4)}, {1, look.body.darker(0.3)}});
  rim(cr, 0.8);
  ellipse(cr, 1.6, 0.1, 2.1, 1.8);
  fillStops(cr, 0, -2, 0, 2, {{0, look.body.lighter(0.45)}, {1, look.body.darker(0.3)}});
  rim(cr, 0.8);
  cairo_arc(cr, 4.2, -0.4, 1.4, 0, 2 * kPi);
  fillStops(cr, 0, -2, 0, 1, {{0, look.body.lighter(0.35)}, {1, look.body.darker(0.4)}});
  rim(cr, 0.8);
  // A single antenna, since the side view shows only the near one.
  cairo_move_to(cr, 4.8, -1.5);
  cairo_curve_to(cr, 6.0, -4.0, 7.5, -6.5, 9.0, -8.0);
  strokeRound(cr, 0.7, kRim);
  cairo_arc(cr, 9.1, -8.1, 0.75, 0, 2 * kPi);
  setColour(cr, kRim);
  cairo_fill(cr);
  if (look.finish != Finish::kPlain) {
    twinkles(cr, -3, -8, 8, 2, 300 + position, look.glow);
  }
  cairo_restore(cr);
}

}  // namespace

void paintButterfly(cairo_t* cr, int position, Pose pose) {
  const Look look = lookOf(position);
  // kStepA spreads the wings; kStepB raises them to lift 0.5. The special pose is a rest: roofed
  // for moths, upright for butterflies.
  switch (pose) {
    case Pose::kStepA: flying(cr, position, look, 1.0); break;
    case Pose::kStepB: flying(cr, position, look, 0.5); break;
    case Pose::kSpecial:
      isMoth(look) ? mothAtRest(cr, position, look) : butterflyAtRest(cr, position, look);
      break;
  }
}

}  // namespace greenmoot::artgen::bugs
