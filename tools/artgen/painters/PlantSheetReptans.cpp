// Reptans, the ivy: wiry runners that climb, arch and spill over the rim, and dark five-lobed
// leaves with pale veins hanging on their nodes.
#include <cmath>
#include <vector>

#include "PlantHerbKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace herbs;

const Rgba kIvyStem = mix(palette::kLeafDark, palette::kWoodDark, 0.55);
const Rgba kIvyLeaves[] = {mix(palette::kLeafDark, palette::kLeaf, 0.25),
                           mix(palette::kLeafDark, palette::kLeaf, 0.5),
                           mix(palette::kLeafDark, palette::kMoss, 0.35)};
const Rgba kIvyVein = mix(palette::kLeafLight, palette::kCream, 0.55);

// One ivy leaf on its stalk from `origin`, the blade's tip at `tip`.
void ivyLeaf(cairo_t* cr, Pt origin, Pt tip, int tone, const PartLook& look, Rng& rng) {
  const Pt reach = tip - origin;
  const double size = lengthOf(reach) / 0.94;
  const double droop = look.dead ? (reach.x < 0 ? -0.12 : 0.12) : 0.0;
  const Pt dir = turn(unit(reach), droop);
  const double axis = std::atan2(dir.x, -dir.y);
  const Pt base = origin + dir * (0.22 * size);
  const Pt centre = base + dir * (0.16 * size);
  const Rgba leaf = look.colour(kIvyLeaves[tone % 3]);

  // The stalk, bowed a little.
  const Pt bow = normalOf(dir) * (size * 0.04);
  stem(cr, {origin, lerp(origin, base, 0.5) + bow, base}, size * 0.065, size * 0.05,
       kIvyStem.lighter(0.1), look);

  const double shrink = look.shrivel();
  const auto jitter = [&] { return rng.range(0.9, 1.1); };
  // Drawn in both passes so the living and dead sheets stay in step.
  Rng spots(rng.next());
  const std::vector<Lobe> lobes{
      {0.0, 0.30 * size * jitter(), 0.8},    {1.15, 0.20 * size * jitter(), 0.72},
      {-1.15, 0.20 * size * jitter(), 0.72}, {2.15, 0.11 * size * jitter(), 0.6},
      {-2.15, 0.11 * size * jitter(), 0.6},
  };
  const auto outline = [&] { lobedPath(cr, centre, axis, 0.26 * size, lobes, 0.1 * size, shrink); };
  outline();
  leafBody(cr, leaf, size > 16 ? 1.0 : 0.8, 0.3, 0.3);

  cairo_save(cr);
  outline();
  cairo_clip(cr);
  // Pale veins run from the stalk to every lobe tip.
  for (const Lobe& lobe : lobes) {
    const double r = (0.26 * size + lobe.extra) * 0.82;
    const Pt end =
        centre + turn({std::sin(lobe.angle) * r * shrink, -std::cos(lobe.angle) * r}, axis);
    strokeLine(cr, {base, end}, look.colour(kIvyVein).withAlpha(look.dead ? 0.45 : 0.8),
               (lobe.angle == 0.0 ? 0.9 : 0.7) * std::min(1.0, size / 20));
  }
  // A soft sheen on the upper-left half of the blade.
  const Pt shine = centre + Pt{-0.12 * size, -0.14 * size};
  ellipse(cr, shine.x, shine.y, 0.22 * size, 0.13 * size);
  setColour(cr, palette::kWhite.withAlpha(look.dead ? 0.06 : 0.14));
  cairo_fill(cr);
  if (look.dead) {
    // Dry spots and a darker, curling rim.
    for (int i = 0; i < 4; ++i) {
      const Pt at = centre + Pt{spots.range(-0.25, 0.25) * size, spots.range(-0.25, 0.25) * size};
      ellipse(cr, at.x, at.y, spots.range(0.6, 1.4), spots.range(0.6, 1.2));
      setColour(cr, look.colour(palette::kLeafDark).darker(0.35).withAlpha(0.6));
      cairo_fill(cr);
    }
    outline();
    setColour(cr, look.colour(palette::kLeafDark).darker(0.3).withAlpha(0.55));
    cairo_set_line_width(cr, 2.0);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void paintRunner(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  std::vector<Pt> knots{{0, 0}};
  for (const DesignPoint& c : part.connections) {
    knots.push_back(fromDesign(c));
  }
  const Pt tip = fromDesign(part.tip);
  knots.push_back(tip);
  const std::vector<Station> line = stations(spline(knots));

  // Small young leaves between the nodes, so a runner never looks bare; drawn first so the
  // runner and the big leaves on the nodes lie over them.
  for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
    const Pt at = lerp(knots[i], knots[i + 1], 0.5);
    const Pt dir = unit(knots[i + 1] - knots[i]);
    const double side = (i % 2 == 0) ? 1.0 : -1.0;
    const double angle = side * rng.range(1.0, 1.6);
    const double size = rng.range(10.0, 13.0);
    const bool grows = rng.uniform() < 0.8;
    if (grows) {
      ivyLeaf(cr, at, at + turn(dir, angle) * (0.94 * size), int(i) + 1, look, rng);
    }
  }
  stem(cr, knots, 3.2, 1.5, kIvyStem, look);

  // Nodes: a small swelling, and on some a tuft of the aerial rootlets ivy climbs with.
  for (std::size_t i = 1; i + 1 < knots.size(); ++i) {
    const Pt node = knots[i];
    const Pt dir = unit(knots[i + 1] - knots[i - 1]);
    ellipse(cr, node.x, node.y, 1.7, 1.7);
    setColour(cr, look.colour(kIvyStem.darker(0.15)));
    cairo_fill(cr);
    if (rng.uniform() < 0.55) {
      const Pt side = normalOf(dir) * (rng.uniform() < 0.5 ? 1.0 : -1.0);
      for (int r = 0; r < 3; ++r) {
        const Pt from = node + dir * rng.range(-1.5, 1.5);
        const Pt to = from + side * rng.range(2.5, 4.0) + dir * rng.range(-1.5, 1.5);
        strokeLine(cr, {from, to}, look.colour(palette::kWoodDark.lighter(0.2)).withAlpha(0.7),
                   0.6);
      }
    }
  }

  // A young folded leaf opening at the growing tip.
  const Pt end = line.back().dir;
  const double angle = std::atan2(end.y, end.x) + rng.range(-0.5, 0.5);
  const double w = 4.0 * look.shrivel();
  leafPath(cr, tip.x, tip.y, 7.5, w, angle);
  leafBody(cr, look.colour(palette::kLeafLight.darker(0.05)), 0.8, 0.25, 0.2);
  leafPath(cr, tip.x, tip.y, 5.5, w * 0.8, angle - 0.9);
  leafBody(cr, look.colour(palette::kLeaf.lighter(0.1)), 0.8, 0.25, 0.2);
}

void paintIvyLeaf(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  ivyLeaf(cr, {0, 0}, fromDesign(part.tip), part.tone, look, rng);
}

void paintReptansPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "runner") {
    paintRunner(cr, part, look, rng);
  } else if (part.shape == "leaf") {
    paintIvyLeaf(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{1, paintReptansPart};

}  // namespace
}  // namespace greenmoot::artgen
