// The nursery's statues and standing ornaments: their shop icons' shapes (OrnamentShapes.h),
// drawn larger where the nursery shows them, each on its own soft ground shadow. Coordinates
// after `footAt` are the icon's, around the foot of the ornament.
#include <array>
#include <cmath>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "OrnamentShapes.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;
using palette::kInk;

// Translates to the ornament's foot and scales icon units to pixels.
void footAt(cairo_t* cr, double x, double y, double scale) {
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
}

// Stone Turtle at (122, 473): facing right, its mouth raised towards the squirt the
// nursery plays at (184, 470), so the mouth sits near (188, 496) on screen.
void paintTurtle(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("turtle1.png");
  const Rgba stone = palette::kStone;
  groundShadow(cr, 36, 47, 30, 6, 0.4);
  footAt(cr, 31, 46, 1.45);
  const ornaments::TurtleLook look{.tailSide = -1,
                                   .shellX = -1,
                                   .shellLine = 1.0,
                                   .plateLine = 0.6,
                                   .rimLine = 0.8,
                                   .texture = 20,
                                   .moss = 14,
                                   .mossDot = 1.0,
                                   .grain = ornaments::kNurseryGrain};
  ornaments::turtle(cr, rng, look, [&] {
    // Neck and head raised to the right, the beak open to squirt.
    cairo_move_to(cr, 11, -6);
    cairo_curve_to(cr, 15, -9, 16, -13, 18, -16);
    cairo_line_to(cr, 22, -14);
    cairo_curve_to(cr, 20, -11, 18, -7, 16, -4);
    cairo_close_path(cr);
    lit(cr, stone, -16, -4, 0.9);
    cairo_save(cr);
    cairo_translate(cr, 21, -17.5);
    cairo_rotate(cr, -0.25);
    ellipse(cr, 0, 0, 4.6, 3.5);
    cairo_restore(cr);
    fillBall(cr, 20.5, -18, 4.6, stone, 0.35, 0.25);
    items::inkLine(cr, stone, 0.9);
    cairo_move_to(cr, 25.8, -17.6);  // the open beak
    cairo_line_to(cr, 22.6, -16.6);
    cairo_line_to(cr, 25.4, -15.2);
    cairo_close_path(cr);
    setColour(cr, kInk.lighter(0.15));
    cairo_fill(cr);
    cairo_arc(cr, 21.4, -19.4, 0.95, 0, 2 * kPi);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, 21.1, -19.8, 0.35, 0, 2 * kPi);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
  });
}

// Sundial at (735, 369): a stone pillar with a bronze dial, its foot at (759, 441), with
// ivy climbing the pillar.
void paintSundial(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("sundial1.png");
  groundShadow(cr, 30, 71, 24, 5, 0.4);
  footAt(cr, 24, 72, 1.4);
  const ornaments::SundialLook look{.stoneLine = 0.9,
                                    .fluteLine = 0.6,
                                    .texture = 14,
                                    .ivy = true,
                                    .dialLine = 0.8,
                                    .markLine = 0.5,
                                    .gnomonLine = 0.8,
                                    .glintWidth = 0.8,
                                    .grain = ornaments::kNurseryGrain};
  ornaments::sundial(cr, rng, look);
}

// Owl Statuette at (430, 448): a sandstone owl on a plinth, foot at (450, 505).
void paintOwl(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("owl1.png");
  groundShadow(cr, 25, 56, 20, 4.5, 0.4);
  footAt(cr, 20, 57, 1.25);
  const ornaments::OwlLook look{.plinthLine = 0.9,
                                .bodyLine = 1.0,
                                .scallopLine = 0.5,
                                .wingLine = 0.8,
                                .texture = 20,
                                .faceLine = 0.6,
                                .beakLine = 0.5,
                                .claws = false,
                                .grain = ornaments::kNurseryGrain};
  ornaments::owl(cr, rng, look);
}

// Cherub Statuette at (302, 450): a winged marble cherub, foot at (322, 505).
void paintCherub(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("cherub1.png");
  groundShadow(cr, 25, 54, 20, 4.5, 0.4);
  footAt(cr, 20, 55, 1.3);
  const ornaments::CherubLook look{.plinthLine = 0.9,
                                   .wingLine = 0.8,
                                   .featherLine = 0.5,
                                   .legLine = 0.8,
                                   .bodyLine = 0.9,
                                   .headLine = 0.9,
                                   .detailLine = 0.5,
                                   .speckles = 10,
                                   .speckleDot = 0.6};
  ornaments::cherub(cr, rng, look);
}

// Charming Lantern at (678, 58): an iron post lantern with a candle, foot at (696, 120),
// a couple of moths circling its glow.
void paintLantern(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  groundShadow(cr, 22, 61, 12, 3.5, 0.4);
  footAt(cr, 18, 62, 1.08);
  const ornaments::LanternLook look{.glowY = -41,
                                    .glowRadius = 20,
                                    .glowAlpha = 0.5,
                                    .baseLine = 1.0,
                                    .postLine = 0.9,
                                    .collarLine = 0.7,
                                    .bracketLine = 1.1,
                                    .sillLine = 0.8,
                                    .housingLine = 1.1,
                                    .frameLine = 0.9,
                                    .roofLine = 0.9,
                                    .roofGleam = false,
                                    .finialLine = 0.6};
  ornaments::lantern(cr, look);
  // Moths in the light.
  for (const std::array<double, 2>& m :
       {std::array<double, 2>{-12, -50}, std::array<double, 2>{11, -38}}) {
    for (int side = -1; side <= 1; side += 2) {
      ellipse(cr, m[0] + side * 1.3, m[1], 1.4, 0.9);
      setColour(cr, palette::kCream.withAlpha(0.9));
      cairo_fill(cr);
    }
    ellipse(cr, m[0], m[1], 0.5, 0.9);
    setColour(cr, palette::kWoodDark);
    cairo_fill(cr);
  }
}

// Weather Vane at (10, 165): the icon's rooster and compass on a tall garden pole whose
// foot (40, 287) hides in the lavender at (0, 256).
void paintWeatherVane(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  groundShadow(cr, 36, 121, 9, 3, 0.4);
  // The pole, with a little iron collar.
  cairo_rectangle(cr, 28, 50, 5, 72);
  items::fillCylinder(cr, 28, 33, palette::kWood, 0.3, 0.3);
  items::inkLine(cr, palette::kWood, 1.0);
  box(cr, 26.5, 50, 8, 4, 1, iron(), 0.8);
  footAt(cr, 30.5, 84, 1.35);
  const ornaments::WeatherVaneLook look{.rodLine = 1.4,
                                        .compassLine = 1.1,
                                        .knobLine = 0.5,
                                        .hubLine = 0.6,
                                        .arrowLine = 1.1,
                                        .arrowEndLine = 0.7,
                                        .featherLine = 0.7,
                                        .bodyLine = 0.8,
                                        .combLine = 0.5,
                                        .wingLine = false};
  ornaments::weatherVane(cr, look);
}

const RegisterPainters kRegistered{
    {{"turtle1.png", 70, 55, Layout::grid(1, 1)}, paintTurtle},
    {{"sundial1.png", 56, 76, Layout::grid(1, 1)}, paintSundial},
    {{"owl1.png", 42, 60, Layout::grid(1, 1)}, paintOwl},
    {{"cherub1.png", 42, 58, Layout::grid(1, 1)}, paintCherub},
    {{"bugZapper1.png", 40, 66, Layout::grid(1, 1)}, paintLantern},
    {{"weathervane1.png", 64, 126, Layout::grid(1, 1)}, paintWeatherVane},
};

}  // namespace
}  // namespace greenmoot::artgen
