// The willow's sheet: a furrowed grey trunk (straight, leaning or twisted) with short limbs
// at its crown, and weeping branches that arch out and drop curtains of slender strands
// set with narrow silvery-green leaves.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "PlantTreeKit.h"

namespace greenmoot::artgen {
namespace {

using namespace treekit;

// Grey bark shared by the trunk and, as a lighter copy, the arching twigs.
const Bark kBark{.base = mix(palette::kStoneDark, palette::kWoodDark, 0.4),
                 .edge = palette::kInk,
                 .furrow = mix(palette::kStoneDark, palette::kInk, 0.7),
                 .outline = 1.1,
                 .furrows = 14};
const Rgba kTwig = mix(palette::kWood, palette::kMoss, 0.45);
const Rgba kLeafDeep = mix(palette::kLeafDark, palette::kGlassDeep, 0.25);
const Rgba kLeafMid = mix(palette::kLeaf, palette::kLeafLight, 0.35);
const Rgba kLeafLit = mix(palette::kLeafLight, palette::kCream, 0.3);
const Rgba kLeafEdge = mix(palette::kLeafDark, palette::kInk, 0.35);

// Built like the oak's trunk, except that every connection, index 0 included, gets a limb.
void paintTrunk(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const TrunkKind kind = trunkKind(part.shape);
  const Spine trunk = trunkSpine(kind, fromDesign(part.tip), 15, 7, rng);
  std::vector<Pt> ends;
  for (const DesignPoint& p : part.connections) {
    ends.push_back(fromDesign(p));
  }
  std::vector<Spine> wood;
  for (Spine& s : rootFlare(15, rng)) {
    wood.push_back(std::move(s));
  }
  wood.push_back(trunk);
  for (Spine& s : limbsTo(trunk, ends, 6, 3.2, 8, 0.6, 0.5)) {
    wood.push_back(std::move(s));
  }
  Bark bark = kBark;
  // Only twisted trunks get a helix, set on a copy so kBark stays unchanged for the twigs.
  bark.helix = kind == TrunkKind::Twisted ? 7 : 0;
  shadowed(cr, part, [&](cairo_t* c) {
    // A soil shadow slightly wider than the 15 passed to rootFlare.
    ellipse(c, 0, -0.5, 16, 2.5);
    setColour(c, palette::kSoil.darker(0.3).withAlpha(0.45));
    cairo_fill(c);
    paintWood(c, wood, bark, look, rng);
  });
}

// The arch of a branch from the pivot out to `end`, rising first and drooping at its end.
Spine archSpine(Pt end, double rise) {
  // The arch ends at half the tip's height, not at the tip. For end (40, -30) the rise is 30, the
  // control points are (6, -28.5) and (24.8, -36), and the arch ends at (40, -15). It tapers from
  // 3.4 to 1.1 over 20 stations.
  return spineOf({0, 0}, {end.x * 0.15, -rise * 0.95}, {end.x * 0.62, -rise * 1.2},
                 {end.x, -rise * 0.5}, 3.4, 1.1, 20);
}

// One hanging strand with its narrow leaves, from `from` down by `drop`, drifting `drift`.
void strand(cairo_t* cr, Pt from, double drift, double drop, double depth, const PartLook& look,
            Rng& rng) {
  // Most of the drift happens by 55% of the drop, so strands hang straight near their ends.
  const Pt end = from + Pt{drift, drop};
  const Spine s = spineOf(from, from + Pt{drift * 0.5, drop * 0.15},
                          from + Pt{drift * 0.9, drop * 0.55}, end, 1.1, 0.5, 16);
  const Rgba twig = look.colour(kTwig);
  cairo_move_to(cr, s.at[0].x, s.at[0].y);
  for (std::size_t i = 1; i < s.at.size(); ++i) {
    cairo_line_to(cr, s.at[i].x, s.at[i].y);
  }
  // Back strands get darker twigs: depth 0 darkens by 0.2, and depth 1 not at all.
  strokeWith(cr, twig.darker(0.2 * (1 - depth)), 0.9);
  const Rgba deep = look.colour(kLeafDeep);
  const Rgba mid = look.colour(kLeafMid);
  const Rgba lit = look.colour(kLeafLit);
  // Leaves alternate sides down the strand, starting on a random side.
  double side = rng.uniform() < 0.5 ? -1.0 : 1.0;
  for (std::size_t i = 1; i < s.at.size(); ++i) {
    // The chance of skipping is drawn for every leaf, and every other draw is still made, so
    // living and dead strands use the rng the same way.
    const bool skip = look.dead && rng.uniform() < 0.45;
    // Leaves shorten by up to 25% towards the strand's end.
    const double len = rng.range(6.0, 8.0) *
                       (1.0 - 0.25 * static_cast<double>(i) / static_cast<double>(s.at.size()));
    const double width = 2.3 * look.shrivel();
    const double down = kPi / 2;
    // Leaves point downwards, splayed out by 0.35 to 0.7; dead leaves splay 0.3 further.
    const double angle = down + side * rng.range(0.35, 0.7) + (look.dead ? side * 0.3 : 0.0);
    side = -side;
    const double tone = std::clamp(depth + rng.range(-0.2, 0.2), 0.0, 1.0);
    // Tone maps in two halves: 0.25 is halfway from deep to mid, and 0.75 is halfway from mid to
    // lit.
    const Rgba colour = tone < 0.5 ? mix(deep, mid, tone * 2) : mix(mid, lit, (tone - 0.5) * 2);
    if (!skip) {
      smallLeaf(cr, LeafShape::Lance, s.at[i], angle, len, width, colour,
                look.colour(kLeafEdge).withAlpha(0.8), 0.45, false);
    }
  }
}

void paintBranch(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const bool umbrella = part.shape == "umbrella";
  const Pt end = fromDesign(part.tip);
  // A tip above the pivot has a negative y, so this gives a positive rise.
  const double rise = -end.y;
  const double drop = std::abs(part.tone);
  std::vector<Spine> arches{archSpine(end, rise)};
  if (umbrella) {
    // An umbrella adds a mirror-image arch on the other side.
    arches.push_back(archSpine({-end.x, end.y}, rise));
  }
  shadowed(cr, part, [&](cairo_t* c) {
    // Strands in three layers: shaded ones behind, then the arch, then lit ones in front.
    struct Hang {
      Pt from;
      double drift;
      double drop;
      double depth;
    };
    std::vector<Hang> hangs;
    for (const Spine& arch : arches) {
      const double out = arch.at.back().x >= 0 ? 1.0 : -1.0;
      // One strand per 2.6 units of reach, rounded down: a reach of 40 gives 15 strands, and an
      // arch shorter than 2.6 gets none.
      const int count = static_cast<int>(std::fabs(arch.at.back().x) / 2.6);
      for (int k = 0; k < count; ++k) {
        // t spans 0.2 to just under 1, and each strand is jittered within the first 0.8 of its
        // slot.
        const double t = 0.2 + 0.8 * (k + rng.range(0.0, 0.8)) / count;
        const auto i = static_cast<std::size_t>(t * static_cast<double>(arch.at.size() - 1));
        const Pt from = arch.at[i];
        // Points higher up the arch (more negative y) get longer strands, and strands near the tip
        // are longer through the 0.6 + 0.4 * t factor.
        const double length = (drop - from.y * 0.2) * rng.range(0.5, 0.95) * (0.6 + 0.4 * t);
        // Caps each strand so it ends at least 3 above the drop line: with a drop of 60 and from.y
        // of -30, the cap is 87.
        const double fall = std::min(length, drop - from.y - 3);
        // Strands drift outwards from the arch, more towards its end; dead strands hang at 92% of
        // their length.
        hangs.push_back({from, out * rng.range(1.0, 6.0) * t, fall * (look.dead ? 0.92 : 1.0),
                         rng.range(0.0, 1.0)});
      }
    }
    // A stable sort keeps strands of equal depth in their original order; depth 0.45 splits them
    // into back and front.
    std::stable_sort(hangs.begin(), hangs.end(),
                     [](const Hang& a, const Hang& b) { return a.depth < b.depth; });
    std::size_t i = 0;
    // Back strands pass 0.6 of their depth, so their colours lean darker.
    for (; i < hangs.size() && hangs[i].depth < 0.45; ++i) {
      strand(c, hangs[i].from, hangs[i].drift, hangs[i].drop, hangs[i].depth * 0.6, look, rng);
    }
    // The arching twigs, lighter and finer than the trunk's wood, with leaves along them.
    Bark twig = kBark;
    // A lighter, finer bark with fewer furrows for the twigs.
    twig.base = kTwig.darker(0.15);
    twig.edge = mix(kTwig, palette::kInk, 0.6);
    twig.outline = 0.7;
    twig.furrows = 4;
    for (const Spine& arch : arches) {
      paintWood(c, {arch}, twig, look, rng);
      // A leaf on every second station from station 2; on dead branches about half are skipped.
      for (std::size_t k = 2; k < arch.at.size(); k += 2) {
        if (look.dead && rng.uniform() < 0.5) {
          continue;
        }
        const double out = arch.at.back().x >= 0 ? 1.0 : -1.0;
        // Twig leaves point upwards, leaning out to the same side as the arch.
        const double angle = -kPi / 2 + out * rng.range(0.5, 1.3);
        smallLeaf(c, LeafShape::Lance, arch.at[k], angle, rng.range(5.0, 7.0), 2.2 * look.shrivel(),
                  look.colour(mix(kLeafMid, kLeafLit, rng.range(0.2, 0.8))),
                  look.colour(kLeafEdge).withAlpha(0.8), 0.45, false);
      }
    }
    // The front strands, drawn last over the arch, keep their full depth.
    for (; i < hangs.size(); ++i) {
      strand(c, hangs[i].from, hangs[i].drift, hangs[i].drop, hangs[i].depth, look, rng);
    }
  });
}

void paintWeeperPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const std::string_view shape = part.shape;
  if (shape == "branch" || shape == "umbrella") {
    paintBranch(cr, part, look, rng);
  } else {
    paintTrunk(cr, part, look, rng);
  }
}

// Puts the willow painter on sheet 21.
const RegisterPlantSheet kSheet{21, paintWeeperPart};

}  // namespace
}  // namespace greenmoot::artgen
