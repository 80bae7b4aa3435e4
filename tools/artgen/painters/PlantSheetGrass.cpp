// Grass, the lemon grass: pale, swollen stalks tinged pink at the foot, long blue-green
// blades arching out of them, and a few slender flowering stems with feathery heads.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlantHerbKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace herbs;

const Rgba kBlade = mix(mix(palette::kLeafLight, palette::kLeaf, 0.45), palette::kGlassDeep, 0.12);
const Rgba kStalkFoot = mix(palette::kCream, palette::kBerry, 0.18);
const Rgba kSeedHead = mix(palette::kWoodLight, palette::kBerry, 0.15);

void blade(cairo_t* cr, const std::vector<Pt>& knots, double width, const Rgba& colour,
           const PartLook& look) {
  const std::vector<Station> line = stations(spline(knots));
  const double w = width * look.shrivel();
  const auto half = [&](double u) { return 0.5 * w * std::pow(1.0 - u, 0.8) * (0.85 + 0.3 * u); };
  const Rgba c = look.colour(colour);
  cairo_new_path(cr);
  ribbonPath(cr, line, half);
  fillAlong(cr, knots.front(), knots[knots.size() / 2], c.darker(0.12), c.lighter(0.12));
  strokeKeep(cr, c.darker(0.45), 0.8);
  cairo_new_path(cr);
  // The pale midrib catches the light.
  std::vector<Pt> rib;
  for (const Station& s : line) {
    if (s.u < 0.85) {
      rib.push_back(s.at);
    }
  }
  strokeLine(cr, rib, c.lighter(0.4).withAlpha(0.6), 0.6);
}

// The rising line of a blade: up from the base first, then over its arch to the tip.
std::vector<Pt> bladeKnots(Pt peak, Pt tip) {
  return {{0, 0}, {peak.x * 0.3, peak.y * 0.55}, peak, tip};
}

void paintBlades(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const Pt peak = fromDesign(part.flowers.back());
  const std::vector<Pt> main = bladeKnots(peak, tip);
  // A flowering stem behind the blades, topped by a feathery head.
  if (part.tone == 1) {
    const Pt top = fromDesign(part.flowers.front());
    stem(cr, {{0, 0}, {top.x * 0.4 + 1, top.y * 0.5}, top}, 1.8, 1.1,
         mix(palette::kMoss, palette::kWoodLight, 0.3), look);
    // A loose plume of spikelets hanging from the top of the stem.
    const Pt down = unit(Pt{top.x * 0.4 + 1, top.y * 0.5} - top);
    for (int i = 0; i < 10; ++i) {
      const double side = (i % 2 == 0) ? 1.0 : -1.0;
      const Pt from = top + down * (i * 1.3);
      const double a = std::atan2(down.y, down.x) + side * rng.range(0.5, 0.9);
      leafPath(cr, from.x, from.y, rng.range(5, 7.5) * (1.0 - i * 0.04), 2.0 * look.shrivel(), a);
      leafBody(cr, look.colour(kSeedHead.lighter(rng.range(0.1, 0.35))), 0.5, 0.3, 0.2);
    }
  }
  // Shorter blades fanned either side, darker as they sit behind the main one; each has its
  // own arch so the bundle does not look combed.
  const auto side = [&](double angle, double shade) {
    const double reach = rng.range(0.7, 0.84);
    const Pt p = turn(peak * (reach + rng.range(0.0, 0.06)), angle * 0.8);
    const Pt t = turn(tip * reach, angle);
    blade(cr, {{0, 0}, turn({peak.x * 0.3, peak.y * 0.55}, angle * 0.5) * reach, p, t}, 5.0,
          kBlade.darker(shade), look);
  };
  side(-rng.range(0.12, 0.16), 0.14);
  side(rng.range(0.12, 0.16), 0.1);
  side(rng.range(-0.07, 0.07), 0.05);
  blade(cr, main, 6.0, kBlade, look);
}

void paintClump(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  std::vector<Pt> tops;
  for (const DesignPoint& c : part.connections) {
    tops.push_back(fromDesign(c));
  }
  // Outer stalks first so the inner ones stand in front.
  std::sort(tops.begin(), tops.end(),
            [](const Pt& a, const Pt& b) { return std::fabs(a.x) > std::fabs(b.x); });
  for (const Pt& top : tops) {
    const Pt foot{top.x * 0.9 + rng.range(-1.0, 1.0), 1.5};
    const Pt end = top + Pt{0, -3};
    const std::vector<Station> line = stations(spline({foot, lerp(foot, end, 0.5), end}));
    const double w = 6.5 * look.shrivel();
    cairo_new_path(cr);
    ribbonPath(cr, line, [&](double u) { return 0.5 * w * (1.05 - 0.3 * u); });
    fillAlong(cr, foot, end, look.colour(kStalkFoot), look.colour(kBlade.darker(0.05)));
    strokeKeep(cr, look.colour(mix(kStalkFoot, kBlade, 0.5).darker(0.45)), 0.8);
    cairo_new_path(cr);
    // The edge of a wrapping sheath.
    strokeLine(cr, {foot + Pt{-1.5, -4}, lerp(foot, end, 0.5) + Pt{1.5, 0}, end + Pt{0.5, 2}},
               look.colour(kStalkFoot.darker(0.2)).withAlpha(0.6), 0.6);
  }
}

void paintGrassPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "clump") {
    paintClump(cr, part, look, rng);
  } else if (part.shape == "blades") {
    paintBlades(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{3, paintGrassPart};

}  // namespace
}  // namespace greenmoot::artgen
