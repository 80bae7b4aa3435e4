// The Multiflora sheet: a bushy flowering shrub. Slim red-brown woody twigs fork again and
// again, dressed in pairs of small glossy oval leaves, the youngest at the tips a brighter
// green; the woody crown and main stem are darker and barky.
#include <algorithm>
#include <cmath>
#include <vector>

#include "PlantCactusKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace cactus;

// Bark colours the crown limbs and the main stem, twig colour every slimmer limb and sprig, and
// the young tone only the tufts at twig tips.
const Rgba kBark = mix(palette::kWoodDark, palette::kClayDark, 0.35);
const Rgba kTwig = mix(palette::kWoodDark, palette::kBerry, 0.22);
const Rgba kLeafTone = mix(palette::kLeaf, palette::kLeafDark, 0.35);
const Rgba kYoung = mix(palette::kLeafLight, palette::kLeaf, 0.3);

// A cubic Bézier curve from (x0, y0) to (x1, y1) with control points (c1x, c1y) and (c2x, c2y);
// at(t) evaluates it in Bernstein form, giving the start at t = 0 and the end at t = 1.
struct Path {
  double x0, y0, c1x, c1y, c2x, c2y, x1, y1;
  std::pair<double, double> at(double t) const {
    const double u = 1 - t;
    return {u * u * u * x0 + 3 * u * u * t * c1x + 3 * u * t * t * c2x + t * t * t * x1,
            u * u * u * y0 + 3 * u * u * t * c1y + 3 * u * t * t * c2y + t * t * t * y1};
  }
  // Sums 16 straight chords between samples at t = 0, 1/16, …, 1, which is never more than the
  // true arc length and close to it for these gentle curves.
  double length() const {
    double l = 0;
    auto [px, py] = at(0);
    for (int i = 1; i <= 16; ++i) {
      const auto [x, y] = at(i / 16.0);
      l += std::hypot(x - px, y - py);
      px = x;
      py = y;
    }
    return l;
  }
};

// Follows the same control points as the Path while the half width tapers from hw0 at the start to
// hw1 at the end.
Tube tubeAlong(const Path& p, double hw0, double hw1) {
  Tube tube(p.x0, p.y0, hw0);
  tube.curveTo(p.c1x, p.c1y, p.c2x, p.c2y, p.x1, p.y1, hw1, 2);
  return tube;
}

// Young leaves are the tuft at a twig's end; paintLeaves gives them the fixed young green instead
// of a randomly tinted one.
struct LeafSpot {
  Leaf leaf;
  bool young;
};

// Pairs of small leaves along a twig, and a tuft of young ones at its end.
void leavesAlong(const Path& p, double size, const PartLook& look, Rng& rng,
                 std::vector<LeafSpot>& out) {
  const double len = p.length();
  // One pair per 9 pixels of twig, never fewer than one: a 40-pixel twig gets 4 pairs, a 5-pixel
  // one still gets 1.
  const int pairs = std::max(1, static_cast<int>(len / 9.0));
  for (int k = 0; k < pairs; ++k) {
    // Spreads the pairs from t = 0.22 towards 0.92 without reaching it; with 4 pairs they sit at t
    // = 0.22, 0.395, 0.57 and 0.745.
    const double t = 0.22 + 0.7 * k / std::max(1, pairs);
    const auto [x, y] = p.at(t);
    // The heading comes from a point slightly further along; min keeps that point on the curve
    // near the end.
    const auto [x2, y2] = p.at(std::min(1.0, t + 0.03));
    const double dir = std::atan2(y2 - y, x2 - x);
    // side = -1 and +1 give the two mirrored leaves of a pair, each turned 0.75 to 1.05 radians
    // off the twig's heading.
    for (int side = -1; side <= 1; side += 2) {
      Leaf leaf;
      leaf.x = x;
      leaf.y = y;
      leaf.angle = dir + side * rng.range(0.75, 1.05);
      // Leaves shrink towards the tip: the factor 1.05 - 0.3t is about 0.98 at t = 0.22 and 0.83
      // at t = 0.745.
      leaf.length = size * rng.range(0.85, 1.1) * (1.05 - 0.3 * t);
      leaf.width = leaf.length * 0.5 * look.shrivel();
      leaf.bend = side * leaf.length * 0.12;
      leaf.fold = 0.35;
      // Dead leaves swing half a radian further out and curl over twice as much.
      if (look.dead) {
        leaf.angle += side * 0.5;
        leaf.bend *= 2.2;
      }
      out.push_back({leaf, false});
    }
  }
  // The tip's heading is taken over the last 5% of the curve.
  const auto [ex, ey] = p.at(1.0);
  const auto [bx, by] = p.at(0.95);
  const double dir = std::atan2(ey - by, ex - bx);
  // Three tip leaves fan out at about -0.6, 0 and +0.6 radians from the heading, their bases
  // pulled 2 pixels back along the twig so they grow out of it.
  for (int k = -1; k <= 1; ++k) {
    Leaf leaf;
    leaf.x = ex - std::cos(dir) * 2;
    leaf.y = ey - std::sin(dir) * 2;
    leaf.angle = dir + k * 0.6 + rng.range(-0.15, 0.15);
    leaf.length = size * 0.75 * rng.range(0.85, 1.1);
    leaf.width = leaf.length * 0.48 * look.shrivel();
    leaf.fold = 0.4;
    if (look.dead) {
      // Only dead tip leaves get a bend; the middle one (k = 0) curls the same way as k = 1. Live
      // tip leaves keep whatever bend a default Leaf has.
      leaf.bend = leaf.length * 0.3 * (k == 0 ? 1 : k);
    }
    out.push_back({leaf, true});
  }
}

Material leafMaterial() {
  Material m;
  m.sheen = 0.45;
  m.shininess = 18;
  return m;
}

void paintLeaves(cairo_t* c, const std::vector<LeafSpot>& leaves, const PartLook& look, Rng& tint) {
  for (const LeafSpot& spot : leaves) {
    // Only mature leaves draw from tint, each blending 0 to 30% towards the plain leaf green.
    const Rgba tone = spot.young ? kYoung : mix(kLeafTone, palette::kLeaf, tint.range(0.0, 0.3));
    paintLeaf(c, spot.leaf, look.colour(tone), look.colour(palette::kLeafLight.lighter(0.2)),
              leafMaterial(), 2, 0.35);
  }
}

void paintTwig(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const DesignPoint tip = part.tip;
  // Starts 2 pixels below the origin and leaves it heading straight up, then bends over to the
  // part's tip.
  const Path main{0,
                  2,
                  0,
                  tip.y * 0.35,
                  tip.x * 0.7,
                  tip.y * 0.7,
                  static_cast<double>(tip.x),
                  static_cast<double>(tip.y)};
  std::vector<Path> sprigs;
  // Flower 0 gets no sprig; every later flower gets one that branches off the main twig.
  for (std::size_t k = 1; k < part.flowers.size(); ++k) {
    const DesignPoint& end = part.flowers[k];
    // The branch point follows the flower's height: with tip.y = -60 and a flower at y = -40, t =
    // 0.72 · 40 / 60 = 0.48. Clamping keeps it between 0.12 and 0.85 along the twig.
    const double t = std::clamp(end.y * 0.72 / tip.y, 0.12, 0.85);
    const auto [bx, by] = main.at(t);
    const double dx = end.x - bx;
    const double dy = end.y - by;
    sprigs.push_back({bx, by, bx + dx * 0.25, by + dy * 0.5 - 2, bx + dx * 0.7, by + dy * 0.85,
                      static_cast<double>(end.x), static_cast<double>(end.y)});
  }
  // Leaves are laid out with rng before painting, so the drawing callback never draws from rng.
  std::vector<LeafSpot> leaves;
  leavesAlong(main, 12.5, look, rng, leaves);
  for (const Path& sprig : sprigs) {
    leavesAlong(sprig, 11.0, look, rng, leaves);
  }
  // A fresh Rng seeded inside the callback gives every call of it the same leaf tints.
  const std::uint64_t tintSeed = rng.next();
  layered(cr, part, mix(look.colour(kLeafTone), palette::kInk, 0.6), 0.8, 0.24, [&](cairo_t* c) {
    Rng tint(tintSeed);
    // Twigs go down first so the leaves cover them; the main twig tapers from 2.0 to 0.9, sprigs
    // from 1.2 to 0.7.
    paintSmoothStem(c, tubeAlong(main, 2.0, 0.9), look.colour(kTwig));
    for (const Path& sprig : sprigs) {
      paintSmoothStem(c, tubeAlong(sprig, 1.2, 0.7), look.colour(kTwig));
    }
    paintLeaves(c, leaves, look, tint);
  });
}

void paintWood(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  std::vector<Path> limbs;
  std::vector<LeafSpot> leaves;
  // Any shape other than "crown" is painted as the barky main stem.
  const bool crown = part.shape == "crown";
  for (const DesignPoint& cp : part.connections) {
    if (crown) {
      // A crown limb starts 30% of the way out to its connection, just below the origin, lifts
      // slightly and sweeps round to the connection.
      limbs.push_back({cp.x * 0.3, 3, cp.x * 0.4, -2, cp.x * 0.9, cp.y * 0.6,
                       static_cast<double>(cp.x), static_cast<double>(cp.y)});
    } else {
      // On the stem every limb forks from y = -26, one pixel below the trunk's top at -27, so each
      // limb joins the trunk without a gap.
      const double fork = -26;
      limbs.push_back({0, fork, cp.x * 0.2, fork - 8, cp.x * 0.8, cp.y + 8.0,
                       static_cast<double>(cp.x), static_cast<double>(cp.y)});
    }
  }
  if (!crown) {
    // The trunk must sit at index 0, where the painting loop marks limb 0 as the trunk.
    limbs.insert(limbs.begin(), Path{0, 2, 0, -8, 1, -18, 0, -27});
    // Small leafy sprigs off the stem, where its blossoms sit.
    for (const DesignPoint& f : part.flowers) {
      const Path sprig{0,
                       f.y + 8.0,
                       f.x * 0.3,
                       f.y + 5.0,
                       f.x * 0.8,
                       f.y + 2.0,
                       static_cast<double>(f.x),
                       static_cast<double>(f.y)};
      leavesAlong(sprig, 10.0, look, rng, leaves);
      limbs.push_back(sprig);
    }
  } else {
    // The crown gets two fixed mature leaves at x = ±3: side -1 points left (about π), side +1
    // right (about 0), each tipped 0.25 to 0.45 radians upwards.
    for (int side = -1; side <= 1; side += 2) {
      LeafSpot spot;
      spot.young = false;
      spot.leaf.x = side * 3;
      spot.leaf.y = -4;
      spot.leaf.angle = (side < 0 ? kPi : 0) - side * rng.range(0.25, 0.45);
      spot.leaf.length = 15;
      spot.leaf.width = 7.5 * look.shrivel();
      spot.leaf.bend = side * 2;
      leaves.push_back(spot);
    }
  }
  const std::uint64_t tintSeed = rng.next();
  layered(cr, part, mix(look.colour(kBark), palette::kInk, 0.5), 0.8, 0.24, [&](cairo_t* c) {
    Rng tint(tintSeed);
    // Crown leaves go under the limbs; the stem's sprig leaves go over them, which is why they are
    // painted in two places.
    if (crown) {
      paintLeaves(c, leaves, look, tint);
    }
    for (std::size_t k = 0; k < limbs.size(); ++k) {
      const bool trunk = !crown && k == 0;
      // Trunk tapers 3.6 to 3.0, crown limbs 3.4 to 1.9, stem limbs and sprigs 2.6 to 1.9; only
      // trunk and crown limbs are bark coloured.
      paintSmoothStem(c, tubeAlong(limbs[k], trunk ? 3.6 : (crown ? 3.4 : 2.6), trunk ? 3.0 : 1.9),
                      look.colour(crown || trunk ? kBark : kTwig));
    }
    if (!crown) {
      paintLeaves(c, leaves, look, tint);
    }
  });
}

// "twig" parts get the leafy twig; every other shape, "crown" included, goes to paintWood.
void paintMultifloraPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "twig") {
    paintTwig(cr, part, look, rng);
  } else {
    paintWood(cr, part, look, rng);
  }
}

// Registers the painter under the number 22 when the program's statics are constructed.
const RegisterPlantSheet kSheet{22, paintMultifloraPart};

}  // namespace
}  // namespace greenmoot::artgen
