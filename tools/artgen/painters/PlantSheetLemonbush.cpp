// The lemon tree's sheet: a smooth grey trunk (straight, leaning or twisted) with low side
// branches, upper forks of three limbs, and round clumps of glossy dark oval leaves.
#include <cmath>
#include <string_view>
#include <vector>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "PlantTreeKit.h"

namespace greenmoot::artgen {
namespace {

using namespace treekit;

// No helix here; paintTrunk sets it per trunk kind.
const Bark kBark{.base = mix(palette::kStoneDark, palette::kWoodDark, 0.5).darker(0.12),
                 .edge = palette::kInk,
                 .furrow = mix(palette::kStoneDark, palette::kInk, 0.55),
                 .outline = 1.0,
                 .furrows = 4,
                 .lenticels = true};

// leafLength also sets the clump margin passed to clumpInBox below.
const ClumpStyle kFoliage{.shape = LeafShape::Oval,
                          .dark = palette::kLeafDark.darker(0.4),
                          .mid = mix(palette::kLeafDark, palette::kLeaf, 0.3),
                          .light = mix(palette::kLeaf, palette::kLeafLight, 0.4),
                          .edge = palette::kLeafDark.darker(0.5),
                          .leafLength = 8.5,
                          .leafWidth = 4.8,
                          .density = 1.5,
                          .edgeWidth = 0.6,
                          .silhouette = 1.0};

void paintTrunk(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const TrunkKind kind = trunkKind(part.shape);
  const Spine trunk = trunkSpine(kind, fromDesign(part.tip), 11, 6, rng);
  std::vector<Pt> ends;
  // The loop starts at 1, so the first connection gets no limb; the rest become limb ends, and
  // with one connection or none there are no limbs.
  for (std::size_t i = 1; i < part.connections.size(); ++i) {
    ends.push_back(fromDesign(part.connections[i]));
  }
  std::vector<Spine> wood{trunk};
  for (Spine& s : limbsTo(trunk, ends, 5.5, 3, 16)) {
    wood.push_back(std::move(s));
  }
  for (Spine& s : rootFlare(11, rng)) {
    wood.push_back(std::move(s));
  }
  Bark bark = kBark;
  bark.helix = kind == TrunkKind::Twisted ? 6 : 0;
  shadowed(cr, part, [&](cairo_t* c) {
    // The soil shadow is filled before the wood so the trunk sits on it.
    ellipse(c, 0, -0.5, 13, 2.5);
    setColour(c, palette::kSoil.darker(0.3).withAlpha(0.4));
    cairo_fill(c);
    paintWood(c, wood, bark, look, rng);
  });
}

void paintFork(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt fork = fromDesign(part.tip);
  std::vector<Spine> wood{spineOf({0, 1}, {0, -2}, fork * 0.66, fork, 6, 5, 10)};
  for (const DesignPoint& end : part.connections) {
    const Pt to = fromDesign(end);
    const Pt dir = unit(to - fork);
    // atan2(dir.x, -dir.y) is the limb's angle from straight up in degrees, clockwise positive as
    // y grows down: a limb heading right (1, 0) gives 90, scaled to 49.5.
    wood.push_back(limb(fork, to, std::atan2(dir.x, -dir.y) * 180.0 / kPi * 0.55, 4.6, 2.4));
  }
  shadowed(cr, part, [&](cairo_t* c) { paintWood(c, wood, kBark, look, rng); });
}

void paintClumpPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  // The margin is 8.5 × 1.05 + 0.5 = 9.425, about one leaf length.
  const Blob blob = clumpInBox(part, rng, kFoliage.leafLength * 1.05 + 0.5, 8);
  shadowed(cr, part, [&](cairo_t* c) {
    // The twig reaching into the clump.
    const Spine twig = spineOf({0, 2}, {0, -3}, blob.centre() * 0.5, blob.centre(), 3, 1.8, 8);
    paintWood(c, {twig}, kBark, look, rng);
    paintClump(c, blob, kFoliage, look, rng);
    // Some clumps carry a small unripe lemon or two near the rim.
    if (part.tone % 3 == 1) {
      const Pt centre = blob.centre();
      const auto box = blob.bounds();
      for (const double side : {-0.55, 0.5}) {
        const Pt p{centre.x + (box[2] - box[0]) * 0.5 * side, centre.y + (box[3] - box[1]) * 0.22};
        ellipse(c, p.x, p.y, 3.2, 4.0);
        fillBall(c, p.x, p.y, 4, look.colour(mix(palette::kLeafLight, palette::kHoney, 0.45)), 0.4,
                 0.25);
        strokeWith(c, look.colour(palette::kLeafDark.darker(0.3)), 0.7);
      }
    }
    if (!look.dead) {
      // Glossy leaves catch the light.
      const auto box = blob.bounds();
      // Nine random tries; a glint is drawn only where the point is inside the blob with margin 3
      // and faces kLight, so zero to nine appear.
      for (int k = 0; k < 9; ++k) {
        const Pt p{rng.range(box[0], box[2]), rng.range(box[1], box[3])};
        if (blob.contains(p, 3) && dot(unit(p - blob.centre()), kLight) > 0.1) {
          glint(c, p, 2.2, 0.55);
        }
      }
    }
  });
}

void paintLemonbushPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const std::string_view shape = part.shape;
  if (shape == "fork") {
    paintFork(cr, part, look, rng);
  } else if (shape == "clump") {
    paintClumpPart(cr, part, look, rng);
  } else {
    // Every other shape is treated as a trunk, and trunkKind reads the shape name for its form.
    paintTrunk(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{11, paintLemonbushPart};

}  // namespace
}  // namespace greenmoot::artgen
