// Scandens, the caladium: fans of slender rosy stalks from a crown in the soil, holding
// heart-shaped leaves painted pink, cream or red in the middle with bright veins.
#include <cmath>
#include <vector>

#include "PlantHerbKit.h"
#include "PlantSheet.h"
#include "plants/parts/PartTemplate.h"

namespace greenmoot::artgen {
namespace {

using namespace herbs;

const Rgba kStalk = mix(palette::kLeaf, palette::kBerry, 0.22).lighter(0.12);
const Rgba kCaladiumGreen = mix(palette::kLeaf, palette::kLeafDark, 0.25);

struct LeafColours {
  Rgba margin;
  Rgba blotch;
  Rgba vein;
};
const LeafColours kTones[] = {
    {kCaladiumGreen, mix(palette::kBerry, palette::kWhite, 0.45), palette::kBerry.darker(0.05)},
    {kCaladiumGreen.lighter(0.08), palette::kCream.lighter(0.3), kCaladiumGreen.darker(0.1)},
    {kCaladiumGreen.darker(0.12), palette::kBerry.darker(0.05), palette::kBerry.darker(0.45)},
};

// A stalk from the pivot to `end`: up first, then leaning out.
std::vector<Pt> stalkKnots(Pt end) { return {{0, 0}, {end.x * 0.18, end.y * 0.55}, end}; }

void paintCrown(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  // The top of the tuber, barely out of the soil.
  ellipse(cr, 0, -1.5, 13, 4);
  leafBody(cr, look.colour(palette::kSoilLight.lighter(0.15)), 0.9, 0.3, 0.2);
  // Sheathing stalk bases gathered at the crown.
  for (const DesignPoint& c : part.connections) {
    const Pt end = fromDesign(c);
    const Pt from{end.x * 0.6 + rng.range(-1, 1), -1};
    stem(cr, {from, lerp(from, end, 0.5), end}, 3.4, 2.6, kStalk.darker(0.1), look);
  }
}

void paintStem(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  std::vector<Pt> ends;
  for (const DesignPoint& c : part.connections) {
    ends.push_back(fromDesign(c));
  }
  std::vector<Pt> stalks;
  for (const DesignPoint& f : part.flowers) {
    if ((f.flags & kFlowerOnConnection) == 0) {
      stalks.push_back(fromDesign(f));
    }
  }
  // Bare flower stalks first, behind the leaf stalks, each with a small sheathed bud.
  for (const Pt& end : stalks) {
    stem(cr, stalkKnots(end), 2.0, 1.3, kStalk.lighter(0.1), look);
    const double angle = -kPi / 2 + rng.range(-0.25, 0.25);
    leafPath(cr, end.x, end.y + 3, 10, 4.8 * look.shrivel(), angle);
    leafBody(cr, look.colour(mix(palette::kLeafLight, palette::kCream, 0.45)), 0.8, 0.3, 0.2);
    leafPath(cr, end.x + 0.5, end.y + 2, 6, 2.2, angle + 0.15);
    setColour(cr, look.colour(palette::kCream.lighter(0.4)).withAlpha(0.9));
    cairo_fill(cr);
  }
  for (const Pt& end : ends) {
    const Rgba tone = kStalk.lighter(rng.range(0.0, 0.15));
    stem(cr, stalkKnots(end), 2.3, 1.4, tone, look);
  }
}

// The heart: u runs from the notch (0) to the tip (length), v across.
void heartPath(cairo_t* cr, Pt dir, double length, double width, double lobe) {
  const Pt n = normalOf(dir);
  const auto at = [&](double u, double v) { return dir * u + n * v; };
  const auto curve = [&](double u1, double v1, double u2, double v2, double u3, double v3) {
    const Pt a = at(u1, v1);
    const Pt b = at(u2, v2);
    const Pt c = at(u3, v3);
    cairo_curve_to(cr, a.x, a.y, b.x, b.y, c.x, c.y);
  };
  const double w = width * 0.5;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 0, 0);
  // One side out round its basal lobe to the tip, the other side back to the notch.
  curve(-lobe * 0.2, 0.04 * w, -lobe, 0.2 * w, -lobe * 0.9, 0.56 * w);
  curve(-lobe * 0.8, 0.9 * w, length * 0.05, 1.04 * w, length * 0.3, w);
  curve(length * 0.55, 0.96 * w, length * 0.85, 0.22 * w, length, 0);
  curve(length * 0.85, -0.22 * w, length * 0.55, -0.96 * w, length * 0.3, -w);
  curve(length * 0.05, -1.04 * w, -lobe * 0.8, -0.9 * w, -lobe * 0.9, -0.56 * w);
  curve(-lobe, -0.2 * w, -lobe * 0.2, -0.04 * w, 0, 0);
  cairo_close_path(cr);
}

void paintHeartLeaf(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const double length = lengthOf(tip);
  const Pt dir = unit(tip);
  const Pt n = normalOf(dir);
  const double width = 0.74 * length * look.shrivel() * rng.range(0.95, 1.05);
  const double lobe = 0.24 * length;
  const LeafColours& tone = kTones[part.tone % 3];
  const auto at = [&](double u, double v) { return dir * u + n * v; };

  heartPath(cr, dir, length, width, lobe);
  fillDiagonal(cr, look.colour(tone.margin), 0.3, 0.25);
  cairo_new_path(cr);
  cairo_save(cr);
  heartPath(cr, dir, length, width, lobe);
  cairo_clip(cr);
  // The painted heart of the leaf, fading out towards the green margin.
  const Pt middle = at(length * 0.28, 0);
  cairo_pattern_t* blotch =
      cairo_pattern_create_radial(middle.x, middle.y, 0, middle.x, middle.y, length * 0.55);
  const Rgba b = look.colour(tone.blotch);
  cairo_pattern_add_color_stop_rgba(blotch, 0, b.r, b.g, b.b, 0.95);
  cairo_pattern_add_color_stop_rgba(blotch, 0.55, b.r, b.g, b.b, 0.75);
  cairo_pattern_add_color_stop_rgba(blotch, 1, b.r, b.g, b.b, 0);
  cairo_set_source(cr, blotch);
  cairo_paint(cr);
  cairo_pattern_destroy(blotch);
  // Veins: the midrib, curved side veins towards the tip, and two into the lobes.
  const Rgba vein = look.colour(tone.vein).withAlpha(look.dead ? 0.5 : 0.85);
  strokeLine(cr, {at(0, 0), at(length * 0.5, 0), at(length * 0.92, 0)}, vein, 1.1);
  for (int i = 0; i < 4; ++i) {
    const double u = length * (0.08 + 0.17 * i);
    for (const double side : {1.0, -1.0}) {
      const Pt from = at(u, 0);
      const Pt mid = at(u + length * 0.1, side * width * 0.28);
      const Pt to = at(u + length * 0.24, side * width * (0.42 - 0.07 * i));
      cairo_new_path(cr);
      cairo_move_to(cr, from.x, from.y);
      cairo_curve_to(cr, mid.x, mid.y, mid.x, mid.y, to.x, to.y);
      setColour(cr, vein);
      cairo_set_line_width(cr, 0.75);
      cairo_stroke(cr);
    }
  }
  for (const double side : {1.0, -1.0}) {
    strokeLine(
        cr, {at(0, 0), at(-lobe * 0.4, side * width * 0.25), at(-lobe * 0.7, side * width * 0.4)},
        vein, 0.75);
  }
  if (part.tone == 0 && !look.dead) {
    speckle(cr, -length * 0.3, -length * 0.3, length * 0.6, length * 0.6,
            palette::kWhite.withAlpha(0.6), 6, 0.8, rng);
  }
  // Sheen from the top-left light.
  const Pt shine = at(length * 0.4, -width * 0.2);
  ellipse(cr, shine.x - 1, shine.y - 1, length * 0.2, length * 0.12);
  setColour(cr, palette::kWhite.withAlpha(look.dead ? 0.05 : 0.16));
  cairo_fill(cr);
  if (look.dead) {
    heartPath(cr, dir, length, width, lobe);
    setColour(cr, look.colour(palette::kLeafDark).darker(0.3).withAlpha(0.55));
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  heartPath(cr, dir, length, width, lobe);
  outlinePath(cr, 1.0, look.colour(tone.margin.darker(0.5)));
}

void paintScandensPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "crown") {
    paintCrown(cr, part, look, rng);
  } else if (part.shape == "stem") {
    paintStem(cr, part, look, rng);
  } else if (part.shape == "leaf") {
    paintHeartLeaf(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{2, paintScandensPart};

}  // namespace
}  // namespace greenmoot::artgen
