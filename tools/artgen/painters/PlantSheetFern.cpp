// Fern, the Boston fern: long feathery fronds of small paired leaflets arching out of a
// scaly crown, with fiddleheads still curled up at its heart.
#include <cmath>
#include <vector>

#include "PlantHerbKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace herbs;

const Rgba kFernGreen = mix(palette::kLeaf, palette::kLeafLight, 0.3);
const Rgba kFernStalk = mix(palette::kLeafDark, palette::kWoodDark, 0.3);
const Rgba kScales = mix(palette::kWoodDark, palette::kSoilLight, 0.4);

// A young frond still rolled up into a coil at the end of its stalk.
void fiddlehead(cairo_t* cr, Pt base, Pt top, double coil, const PartLook& look) {
  const Pt dir = unit(top - base);
  // The stalk bows 1.5 units to one side of its line.
  stem(cr, {base, lerp(base, top, 0.5) + normalOf(dir) * 1.5, top}, 2.4, 2.0,
       mix(kFernGreen, kScales, 0.3), look);
  std::vector<Pt> spiral;
  // The coil's centre sits coil units to the side of the top; a negative coil puts it on the other
  // side and curls the other way, as the crown's right fiddlehead does.
  const Pt centre = top + normalOf(dir) * coil;
  const double start = std::atan2(top.y - centre.y, top.x - centre.x);
  // 25 points sweep 1.7 pi, about 306 degrees, while the radius shrinks to 30% of coil.
  for (int i = 0; i <= 24; ++i) {
    const double t = i / 24.0;
    const double r = coil * (1 - 0.7 * t);
    spiral.push_back(centre + polar(start - t * 1.7 * kPi, r));
  }
  // A wide dark stroke under a narrower light one gives the coil its outline.
  strokeLine(cr, spiral, look.colour(kFernGreen.darker(0.45)), 3.4);
  strokeLine(cr, spiral, look.colour(kFernGreen.lighter(0.1)), 2.2);
}

void paintCrown(cairo_t* cr, const PartLook& look, Rng& rng) {
  ellipse(cr, 0, -3, 13, 5);
  leafBody(cr, look.colour(kScales), 0.9, 0.25, 0.25);
  speckle(cr, -11, -7, 22, 7, look.colour(kScales.darker(0.4)), 14, 1.0, rng);
  fiddlehead(cr, {-4, -3}, {-6, -11}, 2.6, look);
  fiddlehead(cr, {4, -3}, {5, -10}, -2.4, look);
}

void paintFrond(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const Pt tip = fromDesign(part.tip);
  const Pt up = upperSide(tip);
  const double arch = part.tone;
  const std::vector<Pt> knots{
      {0, 0}, tip * 0.35 + up * (arch * 0.9), fromDesign(part.flowers.front()), tip};
  FrondStyle style;
  // Leaflets grow with frond length: a frond 100 long gets 11.5.
  style.pinna = 9.5 + lengthOf(tip) * 0.02;
  style.width = 0.32;
  style.spacing = 3.3;
  style.leaf = kFernGreen;
  style.stalk = kFernStalk;
  frond(cr, knots, style, look, rng);
}

void paintFiddlehead(cairo_t* cr, const PartDesign& part, const PartLook& look) {
  fiddlehead(cr, {0, 0}, fromDesign(part.tip), 4.0, look);
}

void paintFernPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  // Unknown shapes paint nothing.
  if (part.shape == "crown") {
    paintCrown(cr, look, rng);
  } else if (part.shape == "frond") {
    paintFrond(cr, part, look, rng);
  } else if (part.shape == "fiddlehead") {
    paintFiddlehead(cr, part, look);
  }
}

const RegisterPlantSheet kSheet{7, paintFernPart};

}  // namespace
}  // namespace greenmoot::artgen
