// The Pipe Cactus sheet: a tall ribbed column and arms that reach out and turn upwards,
// grey-green with pale spine clusters on every rib and a corky base.
#include <cmath>
#include <cstdlib>

#include "PlantCactusKit.h"
#include "PlantSheet.h"

namespace greenmoot::artgen {
namespace {

using namespace cactus;

const Rgba kBody = mix(mix(palette::kLeaf, palette::kMoss, 0.5), palette::kGlassDeep, 0.18);
const Rgba kCork = mix(palette::kMoss, palette::kWood, 0.55);

StemStyle pipeStyle(double around, int ribs) {
  StemStyle style;
  style.body = kBody;
  style.ribs = {ribs, 0.42, 0.0};
  style.wool = palette::kCream;
  style.spine = mix(palette::kCream, palette::kWoodLight, 0.45);
  style.spacing = 10;
  style.woolSize = 0.9;
  style.spineLength = 3.6;
  style.spinesPer = 3;
  style.crestLimit = 1.25;
  style.around = static_cast<int>(around);
  style.material.sheen = 0.3;
  return style;
}

void paintColumn(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const double hw = 13.0 * look.shrivel();
  Tube tube(0, 2, hw * 0.92);
  tube.lineTo(0, -40, hw * 1.02);
  tube.lineTo(0, -90, hw);
  tube.lineTo(0, part.tip.y + hw * 0.92, hw * 0.96);
  tube.dome(0.92, 9);
  StemStyle style = pipeStyle(32, 12);
  // The foot turns corky where it meets the soil.
  const auto& samples = tube.samples();
  style.colourAt = [&samples](std::size_t i, double) {
    const double y = samples[i].y;
    return y > -14 ? mix(kBody, kCork, std::clamp((y + 14) / 16, 0.0, 1.0) * 0.8) : kBody;
  };
  paintStem(cr, part, look, tube, style, rng);
}

void paintArm(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  const double side = part.tip.x < 0 ? -1.0 : 1.0;
  const double reach = std::abs(part.tip.x);
  const double rise = -part.tip.y;
  const double hw = part.tone * look.shrivel();
  // A dead arm sags outwards as it dries.
  const double sag = look.dead ? 3.0 : 0.0;
  Tube tube(-side * 4, 1, hw * 0.82);
  tube.curveTo(side * reach * 0.45, 2.0, side * reach, 1.0, side * reach, -hw * 2.0, hw);
  tube.curveTo(side * reach, -rise * 0.5, side * (reach + sag), -rise * 0.7, side * (reach + sag),
               -rise + hw * 0.92, hw * 0.95);
  tube.dome(0.92, 8);
  paintStem(cr, part, look, tube, pipeStyle(26, 10), rng);
}

void paintPipeCactusPart(cairo_t* cr, const PartDesign& part, const PartLook& look, Rng& rng) {
  if (part.shape == "column") {
    paintColumn(cr, part, look, rng);
  } else {
    paintArm(cr, part, look, rng);
  }
}

const RegisterPlantSheet kSheet{15, paintPipeCactusPart};

}  // namespace
}  // namespace greenmoot::artgen
