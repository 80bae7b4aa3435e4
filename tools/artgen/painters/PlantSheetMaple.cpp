// The bonsai maple's sheet: a thick, tapering trunk on spreading surface roots (formal
// upright, slanting or twisted) whose limbs end in flat cloud pads of small red-orange
// hand-shaped leaves, with domed pads for the apex.
#include <cmath>
#include <string_view>
#include <vector>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "PlantTreeKit.h"

namespace greenmoot::artgen {
namespace {

using namespace treekit;

// No lenticels are set, unlike the lemon bark, and the helix is chosen per trunk below.
const Bark kBark{.base = mix(palette::kStoneDark, palette::kWoodDark, 0.35),
                 .edge = palette::kInk,
                 .furrow = mix(palette::kWoodDark, palette::kInk, 0.6),
                 .outline = 1.1,
                 .furrows = 7};

const ClumpStyle kFoliage{.shape = LeafShape::Palmate,
                          .dark = mix(palette::kBerry, palette::kClayDark, 0.4).darker(0.3),
                          .mid = mix(palette::kBerry, palette::kClay, 0.5),
                          .light = mix(palette::kClayLight, palette::kHoney, 0.45),
                          .edge = mix(palette::kBerry, palette::kInk, 0.6),
                          .leafLength = 10,
                          .leafWidth = 10,
                          .density = 2.0,
                          .edgeWidth = 0.55,
                          .silhouette = 1.0};

void paintTrunk(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const TrunkKind kind = trunkKind(part.shape);
  const Spine trunk = trunkSpine(kind, fromDesign(part.tip), 17, 6, rng);
  std::vector<Pt> ends;
  for (const DesignPoint& p : part.connections) {
    ends.push_back(fromDesign(p));
  }
  std::vector<Spine> wood;
  // Surface roots spreading over the soil.
  for (const double side : {-1.0, 1.0}) {
    for (int k = 0; k < 2; ++k) {
      const double reach = rng.range(14, 20) - k * 5;
      wood.push_back(spineOf({side * 3, -8}, {side * 6, -3}, {side * reach * 0.7, 0},
                             {side * reach, 0.8}, 9 - k * 3, 1.5, 10));
    }
  }
  wood.push_back(trunk);
  // Unlike the lemon trunk, every connection becomes a limb end here.
  for (Spine& s : limbsTo(trunk, ends, 7, 2.6, 8, 0.3, 0.95)) {
    wood.push_back(std::move(s));
  }
  Bark bark = kBark;
  bark.helix = kind == TrunkKind::Twisted ? 7 : 0;
  shadowed(cr, part, [&](cairo_t* c) {
    ellipse(c, 0, -0.5, 18, 2.5);
    setColour(c, palette::kSoil.darker(0.3).withAlpha(0.45));
    cairo_fill(c);
    paintWood(c, wood, bark, look, rng);
    // Moss at the foot.
    if (!look.dead) {
      // Moss fills a strip from x -14 to 14 and y -2 to 2 at the foot, and is left off dead trees.
      speckle(c, -14, -2, 28, 4, palette::kMoss.withAlpha(0.8), 18, 1.6, rng);
    }
  });
}

void paintPad(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const bool dome = part.shape == "dome";
  // Domes use 7 and 0.45 where pads use 9 and 0.55; the margin is leafLength + 1 = 11.
  const Blob blob =
      clumpInBox(part, rng, kFoliage.leafLength + 1, dome ? 7 : 9, dome ? 0.45 : 0.55);
  shadowed(cr, part, [&](cairo_t* c) {
    const Pt centre = blob.centre();
    // The twig runs from just below the part's origin through 60 % of the way to the clump centre.
    const Spine twig = spineOf({0, 2}, {0, -1}, centre * 0.6, centre, 3, 1.6, 6);
    paintWood(c, {twig}, kBark, look, rng);
    paintClump(c, blob, kFoliage, look, rng);
  });
}

void paintMaplePart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const std::string_view shape = part.shape;
  // Pads and domes share one painter, told apart by the dome flag inside it.
  if (shape == "pad" || shape == "dome") {
    paintPad(cr, part, look, rng);
  } else {
    paintTrunk(cr, part, look, rng);
  }
}

// Registered at static initialisation like the other sheets.
const RegisterPlantSheet kSheet{13, paintMaplePart};

}  // namespace
}  // namespace greenmoot::artgen
