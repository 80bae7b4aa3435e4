// The nursery's bottom panel, drawn over the scene: a honey-wood counter with the sold
// plant's niche, the till's plates, the "Main" button's recess and the information slate;
// and an unused wooden border for the whole screen.
#include <array>
#include <cmath>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;

// The bottom panel: a honey-wood counter with a cabinet on the left for the till, the
// sold plant's mat, the "Main" button's recess and a slate for the information line.
void paintPanel(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("nurseryUI.png");
  constexpr double kTop = 484;  // screen y of the picture's top
  const auto Y = [](double screenY) { return screenY - kTop; };
  const Rgba wood = mix(palette::kWood, palette::kWoodDark, 0.25);
  // Shadow the counter casts on the yard behind it.
  cairo_rectangle(cr, 114, Y(524), 686, 8);
  fillDown(cr, Y(524), Y(532), palette::kInk.withAlpha(0), palette::kInk.withAlpha(0.3));
  cairo_rectangle(cr, 0, Y(494), 120, 8);
  fillDown(cr, Y(494), Y(502), palette::kInk.withAlpha(0), palette::kInk.withAlpha(0.3));
  // Counter board and the niche cabinet (the turtle stands just right of it).
  cairo_move_to(cr, 0, Y(502));
  cairo_line_to(cr, 114, Y(502));
  cairo_line_to(cr, 114, Y(530));
  cairo_line_to(cr, 800, Y(530));
  cairo_line_to(cr, 800, Y(600));
  cairo_line_to(cr, 0, Y(600));
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  woodPlanks(cr, 0, Y(502), 800, Y(600) - Y(502), 12, true, rng);
  cairo_set_source_rgba(cr, wood.r, wood.g, wood.b, 0.35);
  cairo_paint(cr);
  cairo_restore(cr);
  outlinePath(cr, 1.5, mix(wood, palette::kInk, 0.7));
  // Moulded rails along the top edges.
  const auto rail = [&](double x, double y, double w) {
    roundedRect(cr, x, y, w, 7, 2);
    fillVertical(cr, y, y + 7, palette::kWoodLight.lighter(0.15), palette::kWood.darker(0.1));
    items::inkLine(cr, palette::kWood, 1.1);
    cairo_move_to(cr, x + 3, y + 1.6);
    cairo_line_to(cr, x + w - 3, y + 1.6);
    outlinePath(cr, 1, palette::kWhite.withAlpha(0.45));
  };
  rail(-4, Y(498), 122);
  rail(110, Y(526), 694);
  // A post where the cabinet meets the counter.
  roundedRect(cr, 110, Y(496), 10, 104, 2);
  cairo_pattern_t* post = cairo_pattern_create_linear(110, 0, 120, 0);
  cairo_pattern_add_color_stop_rgb(post, 0, palette::kWoodLight.r, palette::kWoodLight.g,
                                   palette::kWoodLight.b);
  cairo_pattern_add_color_stop_rgb(post, 1, palette::kWoodDark.r, palette::kWoodDark.g,
                                   palette::kWoodDark.b);
  cairo_set_source(cr, post);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(post);
  items::inkLine(cr, palette::kWood, 1.1);
  ellipse(cr, 115, Y(494), 6, 3);
  fillBall(cr, 115, Y(494), 6, palette::kWood);
  items::inkLine(cr, palette::kWood, 1.0);

  // The sold plant's niche: an arched recess with a woven mat its pot lands on.
  const Rgba niche = mix(palette::kWoodDark, palette::kInk, 0.35);
  cairo_move_to(cr, 20, Y(596));
  cairo_line_to(cr, 20, Y(530));
  cairo_curve_to(cr, 20, Y(512), 40, Y(508), 65, Y(508));
  cairo_curve_to(cr, 90, Y(508), 104, Y(512), 104, Y(530));
  cairo_line_to(cr, 104, Y(596));
  cairo_close_path(cr);
  fillVertical(cr, Y(508), Y(596), niche.darker(0.3), niche.lighter(0.1));
  items::inkLine(cr, palette::kWoodDark, 1.4);
  cairo_move_to(cr, 104, Y(530));
  cairo_line_to(cr, 104, Y(596));
  outlinePath(cr, 1.2, palette::kWoodLight.withAlpha(0.5));
  ellipse(cr, 65, Y(589), 30, 8.5);
  fillVertical(cr, Y(580), Y(598), palette::kCreamDark, palette::kWood);
  items::inkLine(cr, palette::kWood, 1.0);
  for (double r = 0.35; r < 1; r += 0.22) {
    ellipse(cr, 65, Y(589), 30 * r, 8.5 * r);
    outlinePath(cr, 0.7, palette::kWoodDark.withAlpha(0.45));
  }
  // A leafy sprig painted on the arch keystone.
  leafPath(cr, 65, Y(513), 7, 3, -kPi * 0.8);
  leafPath(cr, 65, Y(513), 7, 3, -kPi * 0.2);
  setColour(cr, palette::kLeafLight.withAlpha(0.8));
  cairo_fill(cr);

  // "CASH" is written in dark ink on a cream plate; the money in white on a slate below.
  const auto nailAt = [&](double x, double y) {
    ellipse(cr, x, y, 1.6, 1.6);
    fillBall(cr, x, y, 1.6, palette::kHoney, 0.5, 0.3);
    cairo_new_path(cr);
  };
  roundedRect(cr, 132, Y(539), 62, 24, 4);
  fillVertical(cr, Y(539), Y(563), palette::kCream, palette::kCreamDark);
  items::inkLine(cr, palette::kWoodDark, 1.3);
  nailAt(136.5, Y(551));
  nailAt(189.5, Y(551));
  const Rgba slate = mix(palette::kInk, palette::kStoneDark, 0.22).darker(0.25);
  roundedRect(cr, 116, Y(568), 92, 26, 4);
  fillVertical(cr, Y(568), Y(594), slate.lighter(0.08), slate.darker(0.1));
  items::inkLine(cr, palette::kWoodDark, 1.6);
  roundedRect(cr, 118.5, Y(570.5), 87, 21, 3);
  outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.12));

  // Recess for the "Main" button plate.
  roundedRect(cr, 222, Y(535), 123, 60, 6);
  fillVertical(cr, Y(535), Y(595), niche.darker(0.2), niche);
  items::inkLine(cr, palette::kWoodDark, 1.4);
  roundedRect(cr, 223, Y(536), 121, 58, 5.5);
  outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.2));

  // The information line's slate, framed in wood.
  roundedRect(cr, 458, Y(535), 258, 30, 5);
  fillVertical(cr, Y(535), Y(565), slate.lighter(0.06), slate.darker(0.08));
  items::inkLine(cr, palette::kWoodDark, 2.0);
  roundedRect(cr, 461, Y(538), 252, 24, 3.5);
  outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.12));
  speckle(cr, 462, Y(540), 250, 20, palette::kWhite.withAlpha(0.05), 60, 1.2, rng);

  // Painted vines with blossoms on the open stretches of the counter.
  const auto garland = [&](double x0, double x1, double y, const Rgba& flower) {
    const double w = x1 - x0;
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + w * 0.25, y + 7, x0 + w * 0.5, y - 7, x0 + w * 0.75, y);
    cairo_curve_to(cr, x0 + w * 0.85, y + 3, x0 + w * 0.95, y + 2, x1, y - 1);
    outlinePath(cr, 1.4, palette::kLeafDark.withAlpha(0.85));
    const int leaves = static_cast<int>(w / 10);
    for (int i = 0; i < leaves; ++i) {
      const double t = (i + 0.5) / leaves;
      const double x = x0 + w * t;
      const double yy = y + std::sin(t * 2.6 * kPi) * -3.5;
      leafPath(cr, x, yy, 7, 3.2, (i % 2 == 0 ? -0.8 : -2.3) + (i % 3) * 0.1);
      setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafLight);
      cairo_fill_preserve(cr);
      outlinePath(cr, 0.6, palette::kLeafDark);
      if (i % 3 == 1) {
        blossom(cr, x + 1, yy + 3, 3, flower, palette::kHoney);
      }
    }
  };
  garland(354, 448, Y(556), palette::kBerry.lighter(0.3));
  garland(366, 436, Y(582), palette::kCream);
  garland(726, 794, Y(552), palette::kHoney.lighter(0.2));
  garland(734, 786, Y(580), palette::kBerry.lighter(0.3));
}

// A wooden frame with trailing ivy, sized for the whole screen.
void paintBorder(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("Nurseryborder.png");
  constexpr double kSide = 14;
  const std::array<std::array<double, 4>, 4> strips = {
      {{0, 0, 800, kSide},
       {0, 600 - kSide, 800, kSide},
       {0, kSide, kSide, 600 - 2 * kSide},
       {800 - kSide, kSide, kSide, 600 - 2 * kSide}}};
  for (const auto& r : strips) {
    woodPlanks(cr, r[0], r[1], r[2], r[3], kSide / 2, r[2] > r[3], rng);
  }
  cairo_rectangle(cr, 0.75, 0.75, 798.5, 598.5);
  cairo_rectangle(cr, kSide - 0.75, kSide - 0.75, 800 - 2 * kSide + 1.5, 600 - 2 * kSide + 1.5);
  outlinePath(cr, 1.5, palette::kWoodDark);
  // Ivy trailing along the top and down the left side.
  for (int i = 0; i < 60; ++i) {
    const double t = i / 60.0;
    const double x = t < 0.6 ? 10 + t / 0.6 * 560 : 8 + std::sin(t * 30) * 3;
    const double y = t < 0.6 ? 9 + std::sin(t * 40) * 3 : 14 + (t - 0.6) / 0.4 * 380;
    leafPath(cr, x, y, 9, 5, rng.range(0, 2 * kPi));
    setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafLight);
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.7, palette::kLeafDark);
  }
}

const RegisterPainters kRegistered{
    {{"nurseryUI.png", 800, 116, Layout::grid(1, 1)}, paintPanel},
    {{"Nurseryborder.png", 800, 600, Layout::grid(1, 1)}, paintBorder},
};

}  // namespace
}  // namespace greenmoot::artgen
