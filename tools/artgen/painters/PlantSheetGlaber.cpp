// The Glaber sheet: a rubber-plant-like shrub. Sturdy green-brown stems carry broad, thick,
// glossy dark leaves with pale midribs, and each stem ends in a slim red sheath, the next
// leaf still rolled up.
#include <cmath>
#include <vector>

#include "PlantCactusKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace cactus;

const Rgba kLeafTone = mix(palette::kLeafDark, palette::kLeaf, 0.22);
const Rgba kMidrib = mix(palette::kLeafLight, palette::kCream, 0.45);
const Rgba kStem = mix(palette::kMoss, palette::kWood, 0.35);
const Rgba kSheath = mix(palette::kBerry, palette::kClay, 0.3);

Material glossy() {
  Material m;
  m.sheen = 0.6;
  m.shininess = 24;
  m.ambient = 0.45;
  return m;
}

// The same curve the design places the blossoms on.
std::pair<double, double> stemAt(const DesignPoint& tip, double t) {
  const double u = 1 - t;
  return {3 * u * u * t * tip.x * 0.35 + 3 * u * t * t * tip.x * 0.85 + t * t * t * tip.x,
          3 * u * u * t * tip.y * 0.4 + 3 * u * t * t * tip.y * 0.7 + t * t * t * tip.y};
}

// A leaf turning off the stem; dead leaves hang down and curl.
Leaf leafOff(double x, double y, double angle, double length, const PartLook& look) {
  Leaf leaf;
  leaf.x = x;
  leaf.y = y;
  leaf.length = length;
  leaf.width = length * 0.56 * look.shrivel() * look.shrivel();
  leaf.roundness = 1.15;
  leaf.fold = 0.3;
  leaf.angle = angle;
  const double side = std::cos(angle) < 0 ? -1.0 : 1.0;
  leaf.bend = side * length * 0.12;
  if (look.dead) {
    // Swing towards hanging straight down and curl.
    const double down = kPi / 2;
    double delta = down - angle;
    while (delta > kPi) delta -= 2 * kPi;
    while (delta < -kPi) delta += 2 * kPi;
    leaf.angle = angle + delta * 0.45;
    leaf.bend = side * length * 0.22;
    leaf.fold = 0.7;
  }
  return leaf;
}

void paintGlaberLeaf(cairo_t* c, const Leaf& leaf, const PartLook& look, Rng& tint) {
  const Rgba tone = look.colour(mix(kLeafTone, palette::kLeaf, tint.range(0.0, 0.25)));
  // A short stalk joins the blade to the stem.
  const double sx = leaf.x - std::cos(leaf.angle) * 4;
  const double sy = leaf.y - std::sin(leaf.angle) * 4;
  strokeLine(c, sx, sy, leaf.x + std::cos(leaf.angle) * 2, leaf.y + std::sin(leaf.angle) * 2, 1.6,
             look.colour(mix(kStem, kSheath, 0.35)));
  paintLeaf(c, leaf, tone, look.colour(kMidrib), glossy(), 6, 0.28);
}

void paintBranch(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const DesignPoint tip = part.tip;
  const bool central = std::abs(tip.x) < 10;
  const int count = central ? 6 : 4;
  struct Node {
    double t;
    double side;
    double length;
    double jitter;
  };
  std::vector<Node> nodes;
  for (int k = 0; k < count; ++k) {
    const double t = central ? 0.2 + 0.13 * k : 0.33 + 0.17 * k;
    const double side = (k % 2 == 0 ? -1.0 : 1.0) * (tip.x > 0 ? -1.0 : 1.0);
    const double length = (central ? 40.0 - 2.4 * k : 36.0 - 2.6 * k) * rng.range(0.92, 1.06);
    nodes.push_back({t, side, length, rng.range(-0.12, 0.12)});
  }
  const std::uint64_t tintSeed = rng.next();
  const Rgba stem = look.colour(kStem);
  layered(cr, part, mix(look.colour(kLeafTone), palette::kInk, 0.6), 0.8, 0.24, [&](cairo_t* c) {
    Rng tint(tintSeed);
    Tube tube(0, 2, 2.8);
    const int steps = 24;
    for (int i = 1; i <= steps; ++i) {
      const double t = static_cast<double>(i) / steps;
      const auto [x, y] = stemAt(tip, t);
      tube.lineTo(x, y, 2.8 - 1.2 * t, 6);
    }
    const auto leafFor = [&](const Node& n) {
      const auto [x, y] = stemAt(tip, n.t);
      const auto [x2, y2] = stemAt(tip, n.t + 0.02);
      const double stemAngle = std::atan2(y2 - y, x2 - x);  // pointing up the stem
      const double spread = (central ? 1.3 - 0.5 * n.t : 1.15 - 0.3 * n.t) + n.jitter;
      return leafOff(x + n.side * 1.5, y, stemAngle + n.side * spread, n.length, look);
    };
    // Every other leaf stands behind the stem.
    for (std::size_t k = 1; k < nodes.size(); k += 2) {
      paintGlaberLeaf(c, leafFor(nodes[k]), look, tint);
    }
    paintSmoothStem(c, tube, stem);
    for (std::size_t k = 0; k < nodes.size(); k += 2) {
      paintGlaberLeaf(c, leafFor(nodes[k]), look, tint);
    }
    // The rolled-up new leaf in its red sheath.
    const auto [ax, ay] = stemAt(tip, 0.94);
    Leaf sheath;
    sheath.x = ax;
    sheath.y = ay;
    sheath.angle = std::atan2(tip.y - ay, tip.x - ax) + (look.dead ? 0.5 : 0.0);
    sheath.length = std::hypot(tip.x - ax, tip.y - ay) + 9;
    sheath.width = 4.2 * look.shrivel();
    sheath.roundness = 0.6;
    sheath.fold = 0.6;
    paintLeaf(c, sheath, look.colour(kSheath), look.colour(kSheath.lighter(0.4)), glossy(), 0, 0.0);
  });
}

void paintFoot(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const double lean[2] = {rng.range(0.15, 0.3), rng.range(0.15, 0.3)};
  const std::uint64_t tintSeed = rng.next();
  layered(cr, part, mix(look.colour(kLeafTone), palette::kInk, 0.6), 0.8, 0.24, [&](cairo_t* c) {
    Rng tint(tintSeed);
    // Two low leaves spread over the soil.
    PartLook lively = look;
    lively.dead = false;  // the low leaves cannot hang below the soil; they only brown
    Leaf low[2] = {leafOff(-2, -5, kPi + lean[0], 24, lively),
                   leafOff(2, -6, -lean[1], 23, lively)};
    for (Leaf& leaf : low) {
      leaf.width *= look.shrivel();
      paintGlaberLeaf(c, leaf, look, tint);
    }
    for (const DesignPoint& cp : part.connections) {
      Tube stub(cp.x * 0.3, 3, 3.4);
      stub.lineTo(cp.x, cp.y + 1, 2.9, 2);
      paintSmoothStem(c, stub, look.colour(kStem));
    }
  });
}

void paintGlaberPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "foot") {
    paintFoot(cr, part, look, rng);
  } else {
    paintBranch(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{18, paintGlaberPart};

}  // namespace
}  // namespace greenmoot::artgen
