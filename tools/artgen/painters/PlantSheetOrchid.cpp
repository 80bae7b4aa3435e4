// Orchid, the moth orchid: broad, glossy, rounded leaves over silvery roots, and a dark,
// slender spike arching above them with a budded flower stalk on every node.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlantHerbKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace herbs;

// Shared tones: dark leaf green, a plum-tinged spike, a blushing flower stalk, a pale cream bud
// and silvery roots.
const Rgba kOrchidLeaf = mix(palette::kLeafDark, palette::kLeaf, 0.35);
const Rgba kSpike = mix(palette::kLeafDark, palette::kPlum, 0.4);
const Rgba kPedicel = mix(palette::kLeafLight, palette::kBerry, 0.25);
const Rgba kBud = mix(palette::kLeafLight, palette::kCream, 0.35);
const Rgba kRoot = mix(palette::kStone, palette::kGlass, 0.35);

// A fat, closed flower bud along `dir`, blushed at its tip.
void bud(cairo_t* cr, Pt at, Pt dir, double size, const PartLook& look) {
  const double angle = std::atan2(dir.y, dir.x);
  // The bud outline begins 0.6·size behind `at` and runs 1.6·size along dir, so `at` lies inside
  // the bud rather than at its base.
  const Pt back = at - dir * (size * 0.6);
  leafPath(cr, back.x, back.y, size * 1.6, size * 1.6 * look.shrivel(), angle);
  cairo_save(cr);
  // Clipping to the outline keeps the gradient inside the bud; cairo_restore does not undo the
  // current path, so the outline is still there for strokeKeep.
  cairo_clip_preserve(cr);
  fillAlong(cr, back, back + dir * (size * 1.6), look.colour(kBud),
            look.colour(mix(kBud, palette::kBerry, 0.45)));
  cairo_restore(cr);
  strokeKeep(cr, look.colour(kBud.darker(0.45)), 0.7);
  // Clears the outline so the highlight ellipse starts a path of its own.
  cairo_new_path(cr);
  const Pt shine = back + dir * (size * 0.6) + Pt{-size * 0.2, -size * 0.25};
  ellipse(cr, shine.x, shine.y, size * 0.3, size * 0.2);
  // Dead buds all but lose their shine: alpha 0.05 against 0.35.
  setColour(cr, palette::kWhite.withAlpha(look.dead ? 0.05 : 0.35));
  cairo_fill(cr);
}

void paintCrown(cairo_t* cr, const PartLook& look, Rng& rng) {
  // Silvery aerial roots creeping over the soil, green at their tips.
  for (int i = 0; i < 4; ++i) {
    // Even roots go left and odd roots right, two each, reaching 9 to 15 pixels out.
    const double side = (i % 2 == 0) ? -1.0 : 1.0;
    const double reach = rng.range(9, 15);
    const Pt end{side * reach, rng.range(-1.0, 2.0)};
    stem(cr, {{side * 2, -3}, {side * reach * 0.5, rng.range(-5.0, -3.0)}, end}, 3.2, 2.4, kRoot,
         look);
    ellipse(cr, end.x, end.y, 1.4, 1.2);
    setColour(cr, look.colour(palette::kLeafLight));
    cairo_fill(cr);
  }
  // The short stem where the leaves clasp each other.
  roundedRect(cr, -4, -11, 8, 11, 3);
  // Fills the rounded rectangle from x = -4 to 4 and y = -11 to 0 as the stem.
  leafBody(cr, look.colour(kOrchidLeaf), 0.9);
}

void paintLeaf(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const double length = lengthOf(tip);
  const Pt up = upperSide(tip);
  // part.tone sets how far the leaf arches, varied by ±10%, by pushing the two middle knots
  // towards the upper side.
  const double arch = part.tone * rng.range(0.9, 1.1);
  const std::vector<Pt> knots{{0, 0}, tip * 0.35 + up * arch, tip * 0.72 + up * (arch * 0.8), tip};
  const std::vector<Station> line = stations(spline(knots));
  const double width = 0.37 * length * look.shrivel();
  // The half width starts at 40% and reaches full width at u = 0.35, then falls along a quarter
  // ellipse to zero at u = 1; at u = 0.775 it is 0.866 of full. max(0, …) keeps sqrt away from
  // small negatives at the end.
  const auto half = [&](double u) {
    const double grow = 0.4 + 0.6 * std::clamp(u / 0.35, 0.0, 1.0);
    const double end =
        u > 0.55 ? std::sqrt(std::max(0.0, 1 - std::pow((u - 0.55) / 0.45, 2))) : 1.0;
    return 0.5 * width * grow * end;
  };
  const Rgba leaf = look.colour(kOrchidLeaf);
  cairo_new_path(cr);
  ribbonPath(cr, line, half);
  leafBody(cr, leaf, 1.1, 0.3, 0.3);
  // A gloss stripe on the upper half, and the groove of the midrib.
  cairo_save(cr);
  ribbonPath(cr, line, half);
  // The clip keeps the gloss stripe, midrib and dead speckles inside the leaf.
  cairo_clip(cr);
  std::vector<Pt> gloss;
  std::vector<Pt> groove;
  for (const Station& s : line) {
    Pt n = normalOf(s.dir);
    // Flipping the normal to point up the screen (negative y) puts the gloss stripe on the upper
    // edge, whichever way the leaf points.
    if (n.y > 0) {
      n = n * -1.0;
    }
    gloss.push_back(s.at + n * (half(s.u) * 0.5));
    groove.push_back(s.at);
  }
  strokeLine(cr, gloss, palette::kWhite.withAlpha(look.dead ? 0.08 : 0.22), width * 0.22);
  strokeLine(cr, groove, leaf.darker(0.35).withAlpha(0.7), 0.9);
  if (look.dead) {
    speckle(cr, -length, -length, 2 * length, 2 * length,
            look.colour(palette::kLeafDark).darker(0.4).withAlpha(0.5), 10, 1.4, rng);
  }
  cairo_restore(cr);
}

void paintSpike(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  // The spike needs at least one connection: the knot list is origin, two eased knots towards the
  // first connection with ±1 pixel of sway, every connection, then the tip, so knots[3] is the
  // first connection.
  const Pt first = fromDesign(part.connections.front());
  std::vector<Pt> knots{
      {0, 0}, {first.x * 0.3 + 1, first.y * 0.35}, {first.x * 0.6 - 1, first.y * 0.72}};
  for (const DesignPoint& c : part.connections) {
    knots.push_back(fromDesign(c));
  }
  const Pt tip = fromDesign(part.tip);
  knots.push_back(tip);
  // A bamboo stake holds the spike up to where it starts to arch, with two ties.
  const Pt stakeTop = knots[3] + Pt{3, 6};
  cairo_new_path(cr);
  // The stake runs from (3, 2) up to 3 pixels right of and 6 below the first connection, with a
  // thin light line on its left edge.
  cairo_move_to(cr, 3, 2);
  cairo_line_to(cr, stakeTop.x, stakeTop.y);
  setColour(cr, look.colour(palette::kWoodDark));
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  strokeLine(cr, {{2.6, 2}, stakeTop + Pt{-0.4, 0}}, look.colour(palette::kWoodLight), 1.0);
  // The spike is drawn after the stake so it passes in front; the ties drawn next wrap over both.
  stem(cr, knots, 3.0, 1.8, kSpike, look);
  for (const double t : {0.45, 0.85}) {
    // Ties sit 45% and 85% of the way up the stake.
    const Pt at = lerp({3, 2}, stakeTop, t);
    ellipse(cr, at.x - 1, at.y, 3.2, 1.3);
    setColour(cr, look.colour(palette::kLeafLight.darker(0.1)));
    cairo_fill(cr);
  }
  // Papery bracts: two on the bare stem, one under every flower stalk.
  const auto bract = [&](Pt at, Pt dir) {
    leafPath(cr, at.x, at.y, 4.5, 3.0 * look.shrivel(), std::atan2(dir.y, dir.x) + 0.5);
    leafBody(cr, look.colour(mix(palette::kMoss, palette::kWoodLight, 0.4)), 0.6);
  };
  bract(knots[1], unit(knots[2] - knots[1]));
  bract(knots[2], unit(knots[3] - knots[2]));
  // Each connection's bract points back down the spike, against the direction from the knot before
  // it to the knot after it.
  for (std::size_t i = 3; i + 1 < knots.size(); ++i) {
    bract(knots[i], unit(knots[i + 1] - knots[i - 1]) * -1.0);
  }
  // The youngest bud at the tip.
  bud(cr, tip, unit(tip - knots[knots.size() - 2]), 3.8, look);
  (void)rng;
}

void paintPedicel(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt end = fromDesign(part.tip);
  // The stalk's midpoint is pushed sideways by up to 2 pixels so that no two stalks curve the same
  // way.
  const Pt bend = lerp({0, 0}, end, 0.5) + normalOf(unit(end)) * rng.range(-2.0, 2.0);
  stem(cr, {{0, 0}, bend, end}, 1.8, 1.3, kPedicel, look);
  bud(cr, end, unit(end - bend), rng.range(4.3, 4.9), look);
}

void paintBuds(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt end = fromDesign(part.tip);
  // The cluster branches from 45% of the way along the stalk, shifted 2 pixels left.
  const Pt mid = lerp({0, 0}, end, 0.45) + Pt{-2, 0};
  stem(cr, {{0, 0}, mid, end}, 1.8, 1.3, kPedicel, look);
  // A little cluster of unopened buds of three sizes.
  stem(cr, {mid, mid + Pt{-3, 2}}, 1.2, 1.0, kPedicel, look);
  bud(cr, mid + Pt{-3.5, 3}, unit({-0.6, 1}), 2.4, look);
  stem(cr, {mid, mid + Pt{4, 1}}, 1.2, 1.0, kPedicel, look);
  bud(cr, mid + Pt{5, 2}, unit({1, 0.6}), 2.0, look);
  bud(cr, end, unit(end - mid), rng.range(4.2, 4.6), look);
}

// Shapes not listed here paint nothing.
void paintOrchidPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "crown") {
    paintCrown(cr, look, rng);
  } else if (part.shape == "spike") {
    paintSpike(cr, part, look, rng);
  } else if (part.shape == "leaf") {
    paintLeaf(cr, part, look, rng);
  } else if (part.shape == "pedicel") {
    paintPedicel(cr, part, look, rng);
  } else if (part.shape == "buds") {
    paintBuds(cr, part, look, rng);
  }
}

// Registers the painter under the number 4.
const RegisterPlantSheet kSheet{4, paintOrchidPart};

}  // namespace
}  // namespace greenmoot::artgen
