// The bamboo's sheet: jointed yellow-green canes with ringed nodes and a bloom of pale
// powder below each ring, thin node twigs, sprays of drooping lance leaves, and the clump
// at the foot with a young sheathed shoot.
#include <cmath>
#include <string_view>
#include <vector>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "PlantTreeKit.h"

namespace greenmoot::artgen {
namespace {

using namespace treekit;

const Rgba kCane = mix(palette::kLeafLight, palette::kHoney, 0.22).darker(0.08);
const Rgba kCaneEdge = mix(palette::kLeafDark, palette::kInk, 0.5);
const Rgba kSheath = mix(palette::kWood, palette::kCreamDark, 0.4);
const Rgba kLeafColour = mix(palette::kLeaf, palette::kLeafLight, 0.25);
const Rgba kLeafEdge = mix(palette::kLeafDark, palette::kInk, 0.4);

// A ring at sample i of a cane: a darker ridge with a lit lip above and pale bloom below.
void nodeRing(cairo_t* cr, const Spine& s, std::size_t i, const Rgba& cane) {
  const Pt p = s.at[i];
  const Pt n = s.normal[i];
  // The ring is 18% wider than the cane at this sample; the caller clips to the cane outline, so
  // the overhang is cut off at the silhouette.
  const double h = s.half[i] * 1.18;
  // Down points from this sample back to the previous one, towards the cane's foot; the max keeps
  // i = 0 from wrapping below zero.
  const Pt down = unit(s.at[std::max<std::size_t>(i, 1) - 1] - s.at[i]);
  // across draws one curve over the cane, moved down by shift and sagging a further bulge at its
  // middle; positive shift is below the ring line, negative above it.
  const auto across = [&](double shift, double bulge) {
    const Pt a = p - n * h + down * shift;
    const Pt b = p + n * h + down * shift;
    const Pt m = p + down * (shift + bulge);
    cairo_move_to(cr, a.x, a.y);
    cairo_curve_to(cr, m.x - n.x * h * 0.5, m.y - n.y * h * 0.5, m.x + n.x * h * 0.5,
                   m.y + n.y * h * 0.5, b.x, b.y);
  };
  // The pale bloom just below the ring.
  const Pt a = p - n * (h * 0.85) + down * 1.2;
  const Pt b = p + n * (h * 0.85) + down * 1.2;
  const Pt c2 = p + n * (h * 0.85) + down * 3.4;
  const Pt d = p - n * (h * 0.85) + down * 3.4;
  // The bloom band runs from 1.2 to 3.4 below the ring, 0.85 of the ring's half-width to each
  // side, filled as a quad.
  cairo_move_to(cr, a.x, a.y);
  cairo_line_to(cr, b.x, b.y);
  cairo_line_to(cr, c2.x, c2.y);
  cairo_line_to(cr, d.x, d.y);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite.withAlpha(0.25));
  cairo_fill(cr);
  // The dark ridge sits just below the ring line and the lit lip 0.9 above it, both drawn after
  // the bloom so they lie over it.
  across(0.4, 0.9);
  strokeWith(cr, cane.darker(0.45), 1.3);
  across(-0.9, 0.9);
  strokeWith(cr, cane.lighter(0.45).withAlpha(0.8), 0.7);
}

void paintCane(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt top = fromDesign(part.tip);
  // The cane tapers from half-width 7.5 at the foot to 5.2 at the top over 60 samples, bent
  // slightly by the control points.
  const Spine s =
      spineOf({0, 1}, {0.6, top.y * 0.35}, {top.x + 0.4, top.y * 0.7}, top, 7.5, 5.2, 60);
  const Rgba cane = look.colour(kCane);
  shadowed(cr, part, [&](cairo_t* c) {
    paintLimb(c, s,
              {.base = cane,
               .edge = look.colour(kCaneEdge),
               .outline = 0.9,
               .light = 0.35,
               .shade = 0.25,
               .roundStart = false});
    // Faint streaks along each internode.
    grainAlong(c, s, rng, 16, cane.darker(0.2).withAlpha(0.35), 0.4, 0.7, 4, 9, 0.6);
    // Rings at every node: where the twigs leave and evenly between.
    std::vector<double> nodes{-22};
    // The list starts with a fixed ring at y -22 and adds one at the height of each connection,
    // where the twigs leave.
    for (const DesignPoint& p : part.connections) {
      nodes.push_back(p.y);
    }
    for (const double y : nodes) {
      // The ring goes at the sample whose y is closest to the wanted height; on a tie the earlier
      // sample is kept.
      std::size_t best = 0;
      for (std::size_t i = 0; i < s.at.size(); ++i) {
        if (std::fabs(s.at[i].y - y) < std::fabs(s.at[best].y - y)) {
          best = i;
        }
      }
      cairo_save(c);
      // Clipping to the cane body keeps the wider ring inside the outline.
      bodyPath(c, s, false, true);
      cairo_clip(c);
      nodeRing(c, s, best, cane);
      cairo_restore(c);
      // A papery sheath still clinging to some of the lower nodes.
      if (y > -50 && rng.uniform() < 0.7) {
        const double side = rng.uniform() < 0.5 ? -1.0 : 1.0;
        // The sheath starts 0.6 of the half-width out on the chosen side and hangs 9 units down
        // and 3.5 outwards.
        const Pt at = s.at[best] + s.normal[best] * (s.half[best] * side * 0.6);
        const Spine sheath = spineOf(at, at + Pt{side * 1.5, 3}, at + Pt{side * 3, 6},
                                     at + Pt{side * 3.5, 9}, 3.2, 0.5, 8);
        paintLimb(c, sheath,
                  {.base = look.colour(kSheath),
                   .edge = look.colour(palette::kWoodDark),
                   .outline = 0.6});
      }
    }
  });
}

void paintTwig(cairo_t* cr, const PartDesign& part, const PartLook& look) {
  const Pt tip = fromDesign(part.tip);
  // The twig bows upwards by lifting its control points 1.5 and 1 unit, tapering from 2.6 to 1.5.
  const Spine s =
      spineOf({0, 0}, tip * 0.3 + Pt{0, -1.5}, tip * 0.7 + Pt{0, -1}, tip, 2.6, 1.5, 12);
  shadowed(cr, part, [&](cairo_t* c) {
    paintLimb(
        c, s,
        {.base = look.colour(kCane.darker(0.1)), .edge = look.colour(kCaneEdge), .outline = 0.7});
    // A small node halfway and a sheath at the base.
    const Pt mid = s.at[6];
    ellipse(c, mid.x, mid.y, 1.6, 1.6);
    setColour(c, look.colour(kCane.darker(0.35)));
    cairo_fill(c);
    // The base sheath covers the first quarter of the twig, narrowing from 3.2 to 0.6.
    const Spine sheath =
        spineOf({0, 1}, tip * 0.08, tip * 0.16 + Pt{0, 1}, tip * 0.25 + Pt{0, 2}, 3.2, 0.6, 6);
    paintLimb(
        c, sheath,
        {.base = look.colour(kSheath), .edge = look.colour(palette::kWoodDark), .outline = 0.5});
  });
}

// A lance leaf from `from` at `angle` degrees from upright, drooping towards its tip.
Spine bambooLeaf(Pt from, double angle, double len, double width, double droop) {
  const Pt d = heading(angle);
  // Droop is added only to the last two control points, 45% of it at 0.7 of the length and all of
  // it at the tip.
  const Pt b = from + d * (len * 0.35);
  const Pt c = from + d * (len * 0.7) + Pt{0, droop * 0.45};
  const Pt e = from + d * len + Pt{0, droop};
  // The width profile sin(pi t^0.55) peaks near t = 0.28 and closes to a point at the tip; below t
  // = 0.08 it is scaled by 0.4 + 7.5t, 0.7 at t = 0.04, pinching the base.
  return spineOf(from, b, c, e, width, width, 18, [](double t) {
    return std::sin(kPi * std::pow(t, 0.55)) * (t < 0.08 ? 0.4 + t * 7.5 : 1.0);
  });
}

void paintSpray(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  struct Blade {
    double angle, len;
  };
  std::vector<Blade> leaves;
  // tone picks the spray: -1 leans left, 1 is its mirror to the right, 0 fans symmetrically with
  // the longest leaf upright, and any other value gives a smaller four-leaf spray.
  switch (part.tone) {
    case -1: leaves = {{-140, 26}, {-50, 29}, {-120, 36}, {-72, 35}, {-96, 40}}; break;
    case 1: leaves = {{140, 26}, {50, 29}, {120, 36}, {72, 35}, {96, 40}}; break;
    case 0: leaves = {{-55, 31}, {52, 31}, {-27, 36}, {26, 36}, {0, 39}}; break;
    default: leaves = {{-72, 23}, {80, 26}, {-22, 25}, {30, 23}}; break;
  }
  const Rgba leaf = look.colour(kLeafColour);
  const Rgba edge = look.colour(kLeafEdge);
  shadowed(cr, part, [&](cairo_t* c) {
    for (std::size_t k = 0; k < leaves.size(); ++k) {
      const double angle = leaves[k].angle + rng.range(-5, 5);
      // Droop grows as a leaf nears horizontal: before jitter, the -96 degree leaf of length 40
      // droops about 7.2 alive and 12.7 dead, while an upright leaf does not droop.
      const double horizontal = std::fabs(std::sin(angle * kPi / 180.0));
      const double droop = leaves[k].len * (look.dead ? 0.32 : 0.18) * horizontal;
      const double len = leaves[k].len * (look.dead ? 0.9 : 1.0);
      const Spine s =
          bambooLeaf({0, 0}, angle, len, 6.6 * look.shrivel() * (look.dead ? 0.8 : 1.0), droop);
      // Leaves alternate between two shades so neighbours stay distinct.
      const Rgba tone = k % 2 == 0 ? leaf : leaf.darker(0.1);
      paintLimb(c, s,
                {.base = tone,
                 .edge = edge,
                 .outline = 0.7,
                 .light = 0.3,
                 .shade = 0.3,
                 .roundStart = false,
                 .roundEnd = false});
      // Midrib and a few parallel veins.
      cairo_save(c);
      bodyPath(c, s, false, false);
      cairo_clip(c);
      setColour(c, tone.lighter(0.35).withAlpha(0.6));
      // The midrib is a band a tenth of the half-width each side of the centre line, skipping the
      // first and last samples.
      bandPath(c, s, -0.1, 0.1, 1, s.at.size() - 2);
      cairo_fill(c);
      grainAlong(c, s, rng, 3, tone.darker(0.25).withAlpha(0.4), 0.4, 0.5, 8, 14, 0.6);
      cairo_restore(c);
    }
    // The stalk joint the leaves spring from.
    ellipse(c, 0, 0, 1.8, 1.8);
    setColour(c, look.colour(kCane.darker(0.3)));
    cairo_fill(c);
  });
}

void paintBase(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  shadowed(cr, part, [&](cairo_t* c) {
    // A soft soil shadow under the clump.
    ellipse(c, 0, -0.5, 16, 2.5);
    setColour(c, palette::kSoil.darker(0.3).withAlpha(0.45));
    cairo_fill(c);
    // A young shoot wrapped in hairy sheaths, between the canes.
    const Spine shoot = spineOf({0, 0}, {0, -8}, {1, -18}, {2, -28}, 8, 1, 16);
    paintLimb(c, shoot,
              {.base = look.colour(mix(kSheath, palette::kWoodDark, 0.3)),
               .edge = look.colour(palette::kWoodDark.darker(0.3)),
               .outline = 0.8,
               .roundStart = false});
    // Three sheath edges up the shoot, each a slanted curve that narrows with height: at y -6 it
    // runs from x -2.9 to 3.02, ending 3 units higher.
    for (const double y : {-6.0, -13.0, -19.0}) {
      cairo_move_to(c, -3.5 + (-y) * 0.1, y);
      cairo_curve_to(c, -1, y + 2, 2, y + 1, 3.5 - (-y) * 0.08, y - 3);
      strokeWith(c, look.colour(palette::kWoodDark.darker(0.2)).withAlpha(0.7), 0.8);
    }
    grainAlong(c, shoot, rng, 8, look.colour(palette::kWoodDark).withAlpha(0.5), 0.4, 0.6, 2, 4,
               0.7);
    // Stubs where the canes stand and a few low blades.
    for (const DesignPoint& p : part.connections) {
      // Each stub is an oval centred one unit below its connection point.
      ellipse(c, p.x, p.y + 1, 5, 2.2);
      setColour(c, look.colour(kCane.darker(0.3)));
      cairo_fill_preserve(c);
      strokeWith(c, look.colour(kCaneEdge), 0.7);
    }
    for (const double angle : {-78.0, 74.0}) {
      // Two low blades, one each side of the centre at x -4 and 4, leaning out at -78 and 74
      // degrees.
      const Spine s = bambooLeaf({angle < 0 ? -4.0 : 4.0, -1}, angle, 17, 4.5 * look.shrivel(), 3);
      paintLimb(c, s,
                {.base = look.colour(kLeafColour),
                 .edge = look.colour(kLeafEdge),
                 .outline = 0.7,
                 .roundStart = false,
                 .roundEnd = false});
    }
  });
}

void paintBambooPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const std::string_view shape = part.shape;
  if (shape == "base") {
    paintBase(cr, part, look, rng);
  } else if (shape == "cane") {
    paintCane(cr, part, look, rng);
  } else if (shape == "twig") {
    paintTwig(cr, part, look);
  } else {
    paintSpray(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{12, paintBambooPart};

}  // namespace
}  // namespace greenmoot::artgen
