// Astera, a small aster: a low rosette of soft leaves and slender leafy stems that branch at
// the top into short stalks, each ending in a round green flower bud.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlantHerbKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace herbs;

const Rgba kAsterLeaf = mix(palette::kLeaf, palette::kMoss, 0.25);
const Rgba kAsterStem = mix(palette::kLeaf, palette::kMoss, 0.5);

void smallLeaf(cairo_t* cr, Pt at, double angle, double length, double width, const Rgba& colour,
               const PartLook& look) {
  leafPath(cr, at.x, at.y, length, width * look.shrivel(), angle);
  leafBody(cr, look.colour(colour), 0.8, 0.3, 0.25);
  const Pt end = at + polar(angle, length * 0.8);
  strokeLine(cr, {at, end}, look.colour(colour.lighter(0.35)).withAlpha(0.7), 0.6);
}

// A round bud in its cup of green bracts, the first petals just showing.
void flowerBud(cairo_t* cr, Pt at, Pt dir, const PartLook& look, Rng& rng) {
  const double angle = std::atan2(dir.y, dir.x);
  for (const double side : {-0.7, 0.7}) {
    smallLeaf(cr, at - dir * 2.0, angle + side, 4.0, 2.2, kAsterLeaf.darker(0.05), look);
  }
  ellipse(cr, at.x, at.y, 3.3, 3.3);
  fillBall(cr, at.x - 0.5, at.y - 0.5, 3.3, look.colour(palette::kLeafLight.darker(0.05)), 0.4,
           0.3);
  strokeKeep(cr, look.colour(palette::kLeafDark), 0.7);
  cairo_new_path(cr);
  const Pt top = at + dir * 2.2;
  ellipse(cr, top.x, top.y, 1.6, 1.4);
  setColour(cr, look.colour(mix(palette::kPlumLight, palette::kWhite, rng.range(0.2, 0.4))));
  cairo_fill(cr);
}

void paintStem(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const double sway = rng.range(-3.0, 3.0);
  const std::vector<Pt> main{
      {0, 0}, {tip.x * 0.22 + sway, tip.y * 0.45}, {tip.x * 0.62 - sway * 0.5, tip.y * 0.8}, tip};
  const std::vector<Station> line = stations(spline(main));
  const Station fork = stationAt(line, 0.58);

  // Side stalks from the fork to every other flower point, drawn behind the main stem.
  for (std::size_t i = 1; i < part.flowers.size(); ++i) {
    const Pt end = fromDesign(part.flowers[i]);
    const Pt bend = lerp(fork.at, end, 0.5) + Pt{(end.x - fork.at.x) * -0.15, -3};
    stem(cr, {fork.at, bend, end}, 1.6, 1.1, kAsterStem, look);
    const Station leafAt = stationAt(stations(spline({fork.at, bend, end})), 0.45);
    const double out = std::atan2(leafAt.dir.y, leafAt.dir.x);
    smallLeaf(cr, leafAt.at, out + (end.x < fork.at.x ? 0.8 : -0.8), 7, 3.2, kAsterLeaf, look);
    flowerBud(cr, end, unit(end - bend), look, rng);
  }
  stem(cr, main, 2.4, 1.4, kAsterStem, look);
  // Narrow leaves up the stem, alternating sides and shrinking towards the top.
  for (int i = 0; i < 6; ++i) {
    const double u = 0.1 + i * 0.11;
    const Station s = stationAt(line, u);
    const double side = (i % 2 == 0) ? -1.0 : 1.0;
    const double angle = std::atan2(s.dir.y, s.dir.x) + side * rng.range(0.75, 1.0);
    const double length = 22 - i * 2.4 + rng.range(-1.0, 1.0);
    smallLeaf(cr, s.at, angle, length, length * 0.4, kAsterLeaf.lighter(i * 0.03), look);
  }
  flowerBud(cr, tip, line.back().dir, look, rng);
}

void paintRosette(cairo_t* cr, const PartLook& look, Rng& rng) {
  // Back leaves point up and out; front leaves lie over the rim.
  const double angles[] = {-115, -65, -135, -45, -100, -80, -155, -25, -170, -10, -145, -35};
  for (const double degrees : angles) {
    const double a = degrees * kPi / 180;
    const double reachX = 27 / std::max(0.2, std::fabs(std::cos(a)));
    const double reachY = 13 / std::max(0.2, std::fabs(std::sin(a)));
    const double length = std::min({reachX, reachY, 28.0}) * rng.range(0.85, 1.0);
    smallLeaf(cr, {0, -2}, a, length, length * 0.45,
              kAsterLeaf.darker(0.08).lighter(rng.range(0, 0.12)), look);
  }
}

void paintSprig(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  stem(cr, {{0, 0}, tip * 0.5 + Pt{1, 0}, tip}, 1.8, 1.2, kAsterStem, look);
  smallLeaf(cr, tip * 0.4, -kPi / 2 - 0.8, 7, 3, kAsterLeaf, look);
  smallLeaf(cr, tip * 0.6, -kPi / 2 + 0.8, 6, 3, kAsterLeaf, look);
  flowerBud(cr, tip, {0, -1}, look, rng);
}

void paintAsteraPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "stem") {
    paintStem(cr, part, look, rng);
  } else if (part.shape == "rosette") {
    paintRosette(cr, look, rng);
  } else if (part.shape == "sprig") {
    paintSprig(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{5, paintAsteraPart};

}  // namespace
}  // namespace greenmoot::artgen
