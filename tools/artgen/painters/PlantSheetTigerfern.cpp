// Tigerfern, the tiger fern: fewer, broader fronds than the Boston fern, their bright green
// leaflets banded with gold along the whole frond.
#include <cmath>
#include <vector>

#include "PlantHerbKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace herbs;

const Rgba kTigerGreen = mix(palette::kLeaf, palette::kLeafLight, 0.5);
const Rgba kTigerGold = mix(palette::kHoney, palette::kCream, 0.35);
const Rgba kTigerStalk = mix(palette::kLeafDark, palette::kWoodDark, 0.35);
const Rgba kScales = mix(palette::kWoodDark, palette::kSoilLight, 0.35);

// A scaly disc at the soil line, with one stalk stub running to each connection.
void paintCrown(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  ellipse(cr, 0, -3, 12, 5);
  leafBody(cr, look.colour(kScales), 0.9, 0.25, 0.25);
  speckle(cr, -10, -7, 20, 7, look.colour(kScales.lighter(0.35)), 12, 1.0, rng);
  // Stubs of the frond stalks where they leave the crown.
  for (const DesignPoint& c : part.connections) {
    const Pt end = fromDesign(c);
    // Each stub starts at half the connection's x and 2 above the origin, so stubs fan out from
    // the disc.
    stem(cr, {{end.x * 0.5, -2}, end}, 2.6, 2.2, kTigerStalk, look);
  }
}

void paintFrond(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const Pt up = upperSide(tip);
  // Tone sets how high the frond arches: the second knot is lifted along upperSide by tone * 0.9,
  // so a tone of 10 lifts it by 9.
  const double arch = part.tone;
  const std::vector<Pt> knots{
      {0, 0}, tip * 0.35 + up * (arch * 0.9), fromDesign(part.flowers.front()), tip};
  FrondStyle style;
  // Leaflets grow slightly with frond length: a length of 200 gives 16.5.
  style.pinna = 13.5 + lengthOf(tip) * 0.015;
  style.width = 0.4;
  style.spacing = 4.4;
  style.slant = 1.05;
  style.bare = 0.1;
  style.leaf = kTigerGreen;
  style.stalk = kTigerStalk;
  style.stripe = kTigerGold;
  style.stripes = 2;
  frond(cr, knots, style, look, rng);
}

void paintTigerfernPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "crown") {
    paintCrown(cr, part, look, rng);
  } else if (part.shape == "frond") {
    paintFrond(cr, part, look, rng);
  }
}

// Puts the tiger fern painter on sheet 19.
const RegisterPlantSheet kSheet{19, paintTigerfernPart};

}  // namespace
}  // namespace greenmoot::artgen
