// The oak's sheet: a stout trunk with deeply furrowed bark (straight, leaning or twisted)
// on flaring roots, and crowns of lobed olive leaves, the small ones hung with acorns.
#include <cmath>
#include <string_view>
#include <vector>

#include "ArtKit.h"
#include "PlantSheet.h"
#include "PlantTreeKit.h"

namespace greenmoot::artgen {
namespace {

using namespace treekit;

// Shared by both painters: paintTrunk copies it to set the helix for each trunk, while paintCrown
// passes it unchanged for the twig that carries a clump.
const Bark kBark{.base = mix(palette::kWoodDark, palette::kStoneDark, 0.45).darker(0.12),
                 .edge = palette::kInk,
                 .furrow = mix(palette::kWoodDark, palette::kInk, 0.75),
                 .outline = 1.2,
                 .furrows = 16};

// Also sizes each crown: paintCrown pads the blob by leafLength * 1.05 + 0.5, which is 11 for a
// leafLength of 10.
const ClumpStyle kFoliage{.shape = LeafShape::Lobed,
                          .dark = mix(palette::kLeafDark, palette::kMoss, 0.3).darker(0.35),
                          .mid = mix(palette::kLeaf, palette::kMoss, 0.45),
                          .light = mix(palette::kLeafLight, palette::kMoss, 0.25).lighter(0.1),
                          .edge = palette::kLeafDark.darker(0.5),
                          .leafLength = 10,
                          .leafWidth = 6.5,
                          .density = 1.35,
                          .edgeWidth = 0.6,
                          .silhouette = 1.1};

const Rgba kAcorn = mix(palette::kWood, palette::kClay, 0.25);
const Rgba kCup = mix(palette::kWoodDark, palette::kMoss, 0.3);

// Collects the wood in painting order: root flare, then trunk, then limbs. Limbs run only to
// connections from index 1 onwards, so connection 0 never gets a limb.
void paintTrunk(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const TrunkKind kind = trunkKind(part.shape);
  // The knot below reads station 9, so this spine needs at least ten stations.
  const Spine trunk = trunkSpine(kind, fromDesign(part.tip), 20, 9, rng);
  std::vector<Pt> ends;
  for (std::size_t i = 1; i < part.connections.size(); ++i) {
    ends.push_back(fromDesign(part.connections[i]));
  }
  std::vector<Spine> wood;
  for (Spine& s : rootFlare(20, rng)) {
    wood.push_back(std::move(s));
  }
  wood.push_back(trunk);
  for (Spine& s : limbsTo(trunk, ends, 9, 3.5, 14, 0.4, 0.7)) {
    wood.push_back(std::move(s));
  }
  Bark bark = kBark;
  // The helix goes on a copy, so kBark stays unchanged for the crown twigs; only twisted trunks
  // get a helix of 7.
  bark.helix = kind == TrunkKind::Twisted ? 7 : 0;
  shadowed(cr, part, [&](cairo_t* c) {
    // A flat soil shadow under the roots, using the same 20 that is passed to rootFlare.
    ellipse(c, 0, -0.5, 20, 2.5);
    setColour(c, palette::kSoil.darker(0.3).withAlpha(0.45));
    cairo_fill(c);
    paintWood(c, wood, bark, look, rng);
    // A knot hole on the trunk's shaded side.
    const Pt knot = trunk.at[9] - trunk.normal[9] * (trunk.half[9] * 0.3 * litSide(trunk));
    ellipse(c, knot.x, knot.y, 2.4, 3.2);
    setColour(c, look.colour(palette::kInk).withAlpha(0.85));
    // The ellipse path is kept so the lighter bark rim strokes the same hole.
    cairo_fill_preserve(c);
    strokeWith(c, look.colour(kBark.base.lighter(0.3)), 0.9);
  });
}

// Drawn in a frame moved to `at` and turned by `angle`, and undone by the restore. The nut is
// centred 2.2 below the pivot; the cup is drawn afterwards so it overlaps the nut's top.
void acorn(cairo_t* cr, Pt at, double angle, const PartLook& look) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  ellipse(cr, 0, 2.2, 2.3, 3.1);
  fillBall(cr, 0, 2.2, 3, look.colour(kAcorn), 0.45, 0.3);
  strokeWith(cr, look.colour(palette::kWoodDark.darker(0.3)), 0.6);
  // The arc from kPi to 2 * kPi, closed, makes a half-disc cap centred at 0.6, above the nut's
  // centre.
  cairo_arc(cr, 0, 0.6, 2.7, kPi, 2 * kPi);
  cairo_close_path(cr);
  setColour(cr, look.colour(kCup));
  cairo_fill_preserve(cr);
  strokeWith(cr, look.colour(palette::kWoodDark.darker(0.4)), 0.6);
  cairo_restore(cr);
}

void paintCrown(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const bool top = part.shape == "top";
  const bool small = part.shape == "clump";
  // Top crowns get 10 where other crowns get 8.
  const Blob blob = clumpInBox(part, rng, kFoliage.leafLength * 1.05 + 0.5, top ? 10 : 8, 0.45);
  shadowed(cr, part, [&](cairo_t* c) {
    const Pt centre = blob.centre();
    // The twig runs from near the pivot to the blob's centre, and is thicker in top crowns (7
    // against 4).
    const Spine twig = spineOf({0, 2}, {0, -1}, centre * 0.6, centre, top ? 7 : 4, 2.4, 8);
    paintWood(c, {twig}, kBark, look, rng);
    paintClump(c, blob, kFoliage, look, rng);
    // Acorns hang only on "clump" parts (3 of them) and on part 7 (2 of them).
    if (small || part.id == 7) {
      const auto box = blob.bounds();
      const int count = small ? 3 : 2;
      for (int k = 0; k < count; ++k) {
        // Spreads the acorns evenly from -0.5 to 0.5 with ±0.08 jitter: three give -0.5, 0 and
        // 0.5, and two give -0.5 and 0.5. The max keeps a count of 1 from dividing by zero.
        const double fx = -0.5 + k * (1.0 / std::max(1, count - 1)) + rng.range(-0.08, 0.08);
        // Across, the acorns stay within 0.19 of the blob's width of its centre; down, they sit
        // 0.1 to 0.3 of its height below the centre.
        const Pt p{centre.x + (box[2] - box[0]) * 0.38 * fx,
                   centre.y + (box[3] - box[1]) * rng.range(0.1, 0.3)};
        acorn(c, p, rng.range(-0.4, 0.4), look);
      }
    }
  });
}

void paintRareOakPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const std::string_view shape = part.shape;
  // Any other shape is treated as a trunk, and trunkKind reads the shape there.
  if (shape == "crown" || shape == "top" || shape == "clump") {
    paintCrown(cr, part, look, rng);
  } else {
    paintTrunk(cr, part, look, rng);
  }
}

// Puts the oak painter on sheet 14.
const RegisterPlantSheet kSheet{14, paintRareOakPart};

}  // namespace
}  // namespace greenmoot::artgen
