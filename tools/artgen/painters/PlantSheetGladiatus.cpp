// Gladiatus, the banana plant: a blotched trunk of leaf sheaths and great paddle leaves
// with a pale midrib, fine parallel veins and a few wind tears; the newest leaf is still
// rolled up in the middle.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlantHerbKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace herbs;

// Base colours for this sheet; every use passes through look.colour, so a part's look recolours
// all of them.
const Rgba kBananaLeaf = mix(palette::kLeaf, palette::kLeafLight, 0.25);
const Rgba kMidrib = mix(palette::kLeafLight, palette::kHoney, 0.3);
const Rgba kTrunk = mix(palette::kLeaf, palette::kMoss, 0.55);
const Rgba kBlotch = mix(palette::kWoodDark, palette::kPlum, 0.35);

// One side of a ribbon: from the line out to its edge on side +1 or -1.
void halfRibbonPath(cairo_t* cr, const std::vector<Station>& line,
                    const std::function<double(double)>& half, double side) {
  // Starting a sub-path leaves no current point, so the first cairo_line_to acts as a move_to. The
  // path runs out along the offset edge, then back down the centre line in reverse, and closing it
  // gives the band between the midrib and one edge.
  cairo_new_sub_path(cr);
  for (const Station& s : line) {
    const Pt p = s.at + normalOf(s.dir) * (side * half(s.u));
    cairo_line_to(cr, p.x, p.y);
  }
  for (auto it = line.rbegin(); it != line.rend(); ++it) {
    cairo_line_to(cr, it->at.x, it->at.y);
  }
  cairo_close_path(cr);
}

void paintTrunk(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  // Design y grows upwards as it falls below zero, so the highest connection has the smallest y;
  // starting from 0 keeps top at the soil or above, and with no connections top ends at -2.
  double top = 0;
  for (const DesignPoint& c : part.connections) {
    top = std::min(top, double(c.y));
  }
  top -= 2;
  // u runs from 0 at the soil to 1 at top. Half-widths: 11.5 at u = 0 (the exp term adds a flared
  // foot), about 8.56 at u = 0.5, and at u = 1 the crown factor 0.55 narrows it to about 4.13.
  const auto widthAt = [&](double y) {
    const double u = y / top;  // 0 at the soil, 1 at the top
    const double crown = u > 0.8 ? 1 - 0.45 * std::pow((u - 0.8) / 0.2, 2) : 1.0;
    return (9.5 - 2.0 * u + 2.0 * std::exp(-u * 7)) * crown;
  };
  // Up the left edge and back down the right, 21 samples each, giving one closed outline.
  cairo_new_path(cr);
  for (int i = 0; i <= 20; ++i) {
    const double y = top * i / 20.0;
    cairo_line_to(cr, -widthAt(y), y);
  }
  for (int i = 20; i >= 0; --i) {
    const double y = top * i / 20.0;
    cairo_line_to(cr, widthAt(y), y);
  }
  cairo_close_path(cr);
  // The gradient spans a fixed -10 to 10 whatever the width, with its lightest stop at 0.3, so the
  // highlight sits left of centre and the right side darkens.
  cairo_pattern_t* round = cairo_pattern_create_linear(-10, 0, 10, 0);
  const Rgba base = look.colour(kTrunk);
  const Rgba hi = base.lighter(0.3);
  const Rgba lo = base.darker(0.3);
  cairo_pattern_add_color_stop_rgb(round, 0, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(round, 0.3, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(round, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, round);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(round);
  cairo_save(cr);
  // The clip keeps sheath seams and blotches inside the trunk outline; the restore below lifts it
  // again.
  cairo_clip_preserve(cr);
  // Overlapping sheaths: each wraps round from the left edge and ends in a rising seam.
  for (int i = 0; i < 4; ++i) {
    // Seams sit near 0.22, 0.41, 0.60 and 0.79 of the height, each jittered by up to 2, and rise
    // from 7 below y0 at the left edge to 12 above it at the right.
    const double y0 = top * (0.22 + 0.19 * i) + rng.range(-2.0, 2.0);
    const double w = widthAt(y0);
    strokeLine(cr, {{-w, y0 + 7}, {-w * 0.2, y0 + 2}, {w * 0.6, y0 - 6}, {w, y0 - 12}},
               base.darker(0.35).withAlpha(0.5), 0.8);
  }
  for (int i = 0; i < 9; ++i) {
    // Blotches fall between 90 % of the height and 4 above the soil; at x up to ±7 they can
    // overhang the narrow crown, where the clip trims them.
    const double y = rng.range(top * 0.9, -4.0);
    ellipse(cr, rng.range(-7.0, 7.0), y, rng.range(1.0, 2.2), rng.range(1.6, 3.2));
    setColour(cr, look.colour(kBlotch).withAlpha(rng.range(0.35, 0.6)));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  outlinePath(cr, 1.0, base.darker(0.5));
  // The dry remains of an old leaf sheath clinging to the foot of the trunk.
  cairo_new_path(cr);
  // The dry sheath is a fixed shape left of the trunk's foot, from y -1 up to -17, notched at
  // (-6.5, -12).
  cairo_move_to(cr, -11, -1);
  cairo_curve_to(cr, -11.5, -7, -10.5, -13, -9, -17);
  cairo_line_to(cr, -6.5, -12);
  cairo_line_to(cr, -5, -15);
  cairo_curve_to(cr, -4, -9, -3.5, -5, -2, -1);
  cairo_close_path(cr);
  leafBody(cr, look.colour(mix(palette::kWoodLight, palette::kWoodDark, 0.35)), 0.8, 0.2, 0.25);
  strokeLine(cr, {{-8, -2}, {-8.5, -12}}, look.colour(palette::kWoodDark).withAlpha(0.5), 0.6);
}

void paintLeaf(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const double length = lengthOf(tip);
  const Pt up = upperSide(tip);
  const double arch = part.tone;
  // The spline runs from the base through the first flower point and a point at 75 % of the tip
  // pushed to the upper side by part.tone, so part.flowers must hold at least one point for
  // front().
  const std::vector<Pt> knots{
      {0, 0}, fromDesign(part.flowers.front()), tip * 0.75 + up * (arch * 0.8), tip};
  const std::vector<Station> line = stations(spline(knots, 16));
  const double width = 0.3 * length * look.shrivel();
  // Half-width along u: a 1.6 stalk below 0.1, a smoothstep widening over 0.1 to 0.32, then an
  // elliptical fall from 0.62 to the tip. With width 30: u = 0.2 gives about 6.5, u = 0.81 about
  // 13.5, and u = 1 falls back to the 1.6 floor.
  const auto half = [&](double u) {
    if (u < 0.1) {
      return 1.6;
    }
    const double grow = std::clamp((u - 0.1) / 0.22, 0.0, 1.0);
    const double eased = grow * grow * (3 - 2 * grow);
    const double end =
        u > 0.62 ? std::sqrt(std::max(0.0, 1 - std::pow((u - 0.62) / 0.38, 2))) : 1.0;
    return std::max(1.6, 0.5 * width * eased * (0.75 + 0.25 * end) * std::pow(end, 0.5));
  };
  const Rgba leaf = look.colour(kBananaLeaf);
  // Which side of the midrib faces down: that half is in its own shade.
  const Station middle = stationAt(line, 0.5);
  // Screen y grows downwards, so the half whose normal has positive y at mid-leaf faces down and
  // gets the shade.
  const double shadeSide = normalOf(middle.dir).y > 0 ? 1.0 : -1.0;

  cairo_new_path(cr);
  ribbonPath(cr, line, half);
  fillDiagonal(cr, leaf, 0.25, 0.15);
  // Clearing the path first makes the clip exactly the ribbon, so the shaded half and veins cannot
  // spill past the blade.
  cairo_new_path(cr);
  cairo_save(cr);
  ribbonPath(cr, line, half);
  cairo_clip(cr);
  halfRibbonPath(cr, line, half, shadeSide);
  setColour(cr, leaf.darker(0.2).withAlpha(0.75));
  cairo_fill(cr);
  // Fine parallel veins slanting out towards the tip.
  for (std::size_t i = 2; i + 2 < line.size(); i += 2) {
    const Station& s = line[i];
    if (s.u < 0.14 || s.u > 0.95) {
      continue;
    }
    for (const double side : {1.0, -1.0}) {
      const Pt n = normalOf(s.dir) * side;
      const Pt from = s.at;
      const Pt to = s.at + n * (half(s.u) * 1.1) + s.dir * (half(s.u) * 0.55);
      strokeLine(cr, {from, to}, leaf.darker(0.3).withAlpha(0.22), 0.6);
    }
  }
  // A glossy band on the lit half.
  std::vector<Pt> gloss;
  // The gloss runs opposite the shaded side at 0.55 of the half-width, only for u between 0.18 and
  // 0.85, and is dimmed on dead leaves.
  for (const Station& s : line) {
    if (s.u > 0.18 && s.u < 0.85) {
      gloss.push_back(s.at + normalOf(s.dir) * (-shadeSide * half(s.u) * 0.55));
    }
  }
  strokeLine(cr, gloss, palette::kWhite.withAlpha(look.dead ? 0.06 : 0.18), width * 0.16);
  // Restoring before the outline lifts the clip, so the outline stroke is not cut in half by it.
  cairo_restore(cr);
  ribbonPath(cr, line, half);
  outlinePath(cr, 1.0, leaf.darker(0.5));
  // The pale midrib, thick at the stalk.
  const std::vector<Station> rib(line.begin(), line.end() - 2);
  cairo_new_path(cr);
  ribbonPath(cr, rib, [&](double u) { return 1.4 * (1 - u) + 0.3; });
  setColour(cr, look.colour(kMidrib));
  cairo_fill(cr);
  // Wind tears run from the edge along the veins towards the midrib.
  cairo_save(cr);
  // CLEAR erases what is under each stroke, so tears show as transparent slits; the save and
  // restore put the operator back.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  const int tears = look.dead ? 6 : 3;
  for (int i = 0; i < tears; ++i) {
    const Station s = stationAt(line, rng.range(0.3, 0.85));
    const double side = rng.uniform() < 0.5 ? 1.0 : -1.0;
    const Pt n = normalOf(s.dir) * side;
    // Each tear starts one unit beyond the edge, slanted forward, and runs in to 25 to 55 % of the
    // half-width.
    const Pt edge = s.at + n * (half(s.u) + 1) + s.dir * (half(s.u) * 0.5);
    const Pt inner = s.at + n * (half(s.u) * rng.range(0.25, 0.55)) + s.dir * (half(s.u) * 0.15);
    strokeLine(cr, {edge, inner}, palette::kWhite, 1.1);
  }
  cairo_restore(cr);
}

void paintCigar(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const std::vector<Station> line =
      stations(spline({{0, 0}, tip * 0.5 + Pt{rng.range(-1.0, 1.0), 0}, tip}));
  const double w = 7.0 * look.shrivel();
  // At u = 0 with w = 7 the half-width is about 2.2, near u = 0.5 about 3.7, and at u = 1 it
  // reaches 0, giving a pointed tip.
  const auto half = [&](double u) {
    return 0.5 * w * std::sin(kPi * std::clamp(0.15 + u * 0.85, 0.0, 1.0)) + 0.6 * (1 - u);
  };
  const Rgba leaf = look.colour(kBananaLeaf.lighter(0.15));
  cairo_new_path(cr);
  ribbonPath(cr, line, half);
  cairo_pattern_t* round = cairo_pattern_create_linear(-w, 0, w, 0);
  const Rgba hi = leaf.lighter(0.3);
  const Rgba lo = leaf.darker(0.25);
  cairo_pattern_add_color_stop_rgb(round, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(round, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, round);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(round);
  outlinePath(cr, 0.9, leaf.darker(0.5));
  // The rolled edge spiralling up the cigar.
  for (double u = 0.2; u < 0.9; u += 0.16) {
    const Station a = stationAt(line, u);
    const Station b = stationAt(line, u + 0.1);
    strokeLine(cr, {a.at + normalOf(a.dir) * -half(a.u), b.at + normalOf(b.dir) * half(b.u)},
               leaf.darker(0.3).withAlpha(0.6), 0.6);
  }
}

// Shapes other than trunk, leaf or cigar paint nothing.
void paintGladiatusPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "trunk") {
    paintTrunk(cr, part, look, rng);
  } else if (part.shape == "leaf") {
    paintLeaf(cr, part, look, rng);
  } else if (part.shape == "cigar") {
    paintCigar(cr, part, look, rng);
  }
}

// A namespace-scope object, so its constructor runs during static initialisation.
const RegisterPlantSheet kSheet{6, paintGladiatusPart};

}  // namespace
}  // namespace greenmoot::artgen
