// The main menu's garden and the loading screen's chalkboard under the glasshouse roof.
// Both keep the places the game draws on (buttons, name plate, tip, meter, logos) calm.
#include <cmath>
#include <vector>

#include "ArtKit.h"
#include "Registry.h"
#include "painters/ShellScreensKit.h"

namespace greenmoot::artgen {
namespace {

using shell::Box;

// Main-menu buttons (120 x 30), the name plate with its "Change" button, the logo and the
// version text in the lower-left corner.
const std::vector<Box> kMenuCalm = {{513, 44, 120, 30},  {210, 259, 120, 30}, {433, 337, 120, 30},
                                    {199, 414, 120, 30}, {304, 521, 120, 30}, {587, 430, 166, 79},
                                    {16, 17, 346, 140}};

// A gravel path from the bottom of the screen to the glasshouse door.
void gardenPath(cairo_t* cr, Rng& rng) {
  const auto outline = [](cairo_t* c) {
    cairo_move_to(c, 282, 600);
    cairo_curve_to(c, 320, 470, 560, 410, 594, 336);
    cairo_line_to(c, 638, 336);
    cairo_curve_to(c, 650, 410, 560, 480, 500, 600);
    cairo_close_path(c);
  };
  outline(cr);
  shell::fillGradient3(cr, 336, 600, mix(palette::kCreamDark, palette::kStone, 0.3),
                       palette::kCreamDark, mix(palette::kCreamDark, palette::kStone, 0.5));
  cairo_save(cr);
  outline(cr);
  cairo_clip(cr);
  // Pebbles, larger nearer the viewer; none under the Quit button.
  for (int i = 0; i < 520; ++i) {
    const double y = 336 + std::pow(rng.uniform(), 0.8) * 264;
    const double x = rng.range(280, 660);
    if (shell::touches(kMenuCalm, x, y, 4)) {
      continue;
    }
    const double depth = (y - 336) / 264;
    const double r = 0.6 + 2.6 * depth * rng.uniform();
    ellipse(cr, x, y, r * 1.4, r);
    setColour(cr, (i % 3 == 0 ? palette::kStoneDark : palette::kWhite)
                      .withAlpha(i % 3 == 0 ? 0.35 : 0.45));
    cairo_fill(cr);
  }
  // The lawn's shade falls over the path's edges.
  cairo_move_to(cr, 282, 600);
  cairo_curve_to(cr, 320, 470, 560, 410, 594, 336);
  setColour(cr, palette::kLeafDark.withAlpha(0.25));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Border of round stones along both edges.
  for (int side = 0; side < 2; ++side) {
    for (double t = 0.0; t <= 1.0; t += 0.035) {
      const double u = 1 - t;
      double x = 0;
      double y = 0;
      if (side == 0) {
        x = u * u * u * 282 + 3 * u * u * t * 320 + 3 * u * t * t * 560 + t * t * t * 594;
        y = u * u * u * 600 + 3 * u * u * t * 470 + 3 * u * t * t * 410 + t * t * t * 336;
      } else {
        x = u * u * u * 500 + 3 * u * u * t * 560 + 3 * u * t * t * 650 + t * t * t * 638;
        y = u * u * u * 600 + 3 * u * u * t * 480 + 3 * u * t * t * 410 + t * t * t * 336;
      }
      if (shell::touches(kMenuCalm, x, y, 2)) {
        continue;
      }
      const double r = 2 + 5 * (y - 336) / 264;
      ellipse(cr, x, y, r * 1.5, r);
      fillLit(cr, palette::kStone.lighter(rng.range(0, 0.25)), y - r, y + r, 1);
    }
  }
}

void nameSign(cairo_t* cr, Rng& rng) {
  // Two posts, a little shingled roof and the board the name plate hangs on.
  for (const double px : {596.0, 744.0}) {
    roundedRect(cr, px - 6, 410, 12, 160, 3);
    fillLit(cr, palette::kWoodDark, 410, 570, 1.5);
  }
  shell::board(cr, 575, 421, 190, 96, palette::kWood, rng);
  // A recessed face so the plate and the button read as set into the sign.
  roundedRect(cr, 582, 427, 176, 84, 4);
  setColour(cr, palette::kWoodDark.withAlpha(0.35));
  cairo_fill(cr);
  cairo_move_to(cr, 562, 424);
  cairo_line_to(cr, 670, 398);
  cairo_line_to(cr, 778, 424);
  cairo_line_to(cr, 770, 430);
  cairo_line_to(cr, 670, 407);
  cairo_line_to(cr, 570, 430);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, 398, 430, 1.6);
  // A vine climbing the left post.
  for (int i = 0; i < 7; ++i) {
    const double y = 560 - i * 20;
    shell::bigLeaf(cr, 596, y, 16, 9, i % 2 ? -0.5 : M_PI + 0.5, palette::kLeaf.lighter(0.1 * (i % 3)));
  }
  shell::flower(cr, 590, 470, 5, palette::kBerry.lighter(0.2), palette::kHoney);
  shell::flower(cr, 604, 508, 4.5, palette::kBerry.lighter(0.1), palette::kHoney);
}

void paintMenu(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("Menu_BG.jpg");
  shell::sky(cr, 0, 0, 800, 300, palette::kSkyDeep, mix(palette::kSky, palette::kCream, 0.45));
  shell::sun(cr, 64, 58, 30, 800, 300);
  shell::cloud(cr, 430, 170, 0.8, rng, 0.9);
  shell::cloud(cr, 700, 92, 1.0, rng);
  shell::cloud(cr, 250, 215, 0.6, rng, 0.8);
  // Far hills fading into the sky, then nearer, greener ones.
  shell::hills(cr, 800, 226, 16, 320, mix(palette::kMoss, palette::kSky, 0.55),
               mix(palette::kMoss, palette::kSky, 0.4), rng);
  for (int i = 0; i < 9; ++i) {
    const double x = 120 + i * 80 + rng.range(-20, 20);
    if (i % 3 == 0) {
      shell::poplar(cr, x, 250, rng.range(40, 60), mix(palette::kLeafDark, palette::kSky, 0.4));
    } else {
      shell::roundTree(cr, x, 252, rng.range(34, 48), mix(palette::kLeaf, palette::kSky, 0.4), rng);
    }
  }
  shell::hills(cr, 800, 262, 9, 330, mix(palette::kLeaf, palette::kLeafLight, 0.5),
               palette::kLeaf, rng);
  // The lawn.
  cairo_rectangle(cr, 0, 280, 800, 320);
  shell::fillGradient3(cr, 280, 600, mix(palette::kLeafLight, palette::kHoney, 0.12),
                       palette::kLeafLight.darker(0.08), palette::kLeaf.darker(0.1));
  shell::hills(cr, 800, 276, 6, 300, mix(palette::kLeafLight, palette::kHoney, 0.12),
               mix(palette::kLeafLight, palette::kHoney, 0.1), rng);
  shell::lawnTexture(cr, 0, 282, 800, 318, palette::kLeafLight.darker(0.05), rng, 0);
  for (int i = 0; i < 260; ++i) {
    const double x = rng.range(0, 800);
    const double y = rng.range(290, 600);
    if (shell::touches(kMenuCalm, x, y, 8)) {
      continue;
    }
    shell::grassTuft(cr, x, y, 4 + 10 * (y - 290) / 310,
                     (i % 3 ? palette::kLeaf.darker(0.15) : palette::kLeafLight.lighter(0.2))
                         .withAlpha(0.8),
                     rng);
  }
  // Hedge and tree on the left, the glasshouse on the right.
  shell::bush(cr, 110, 300, 200, 46, palette::kLeaf.darker(0.05), rng, 6, palette::kClayLight);
  ellipse(cr, 70, 362, 90, 14);
  setColour(cr, palette::kLeafDark.withAlpha(0.25));
  cairo_fill(cr);
  shell::roundTree(cr, 40, 360, 165, palette::kLeaf, rng);
  shell::bush(cr, 765, 300, 90, 40, palette::kLeaf.darker(0.1), rng);
  shell::glasshouse(cr, 440, 334, 340, 118, 72, rng);
  shell::bush(cr, 520, 338, 110, 34, palette::kLeaf, rng, 7, palette::kBerry.lighter(0.15));
  shell::bush(cr, 715, 338, 120, 34, palette::kLeaf, rng, 7, palette::kHoney);
  gardenPath(cr, rng);
  // Flowers dotted over the lawn, away from the buttons.
  const Rgba petals[4] = {palette::kBerry.lighter(0.3), palette::kHoney, palette::kWhite,
                          palette::kPlumLight.lighter(0.3)};
  for (int i = 0; i < 70; ++i) {
    const double x = rng.range(0, 800);
    const double y = rng.range(350, 590);
    if (shell::touches(kMenuCalm, x, y, 12) || (x > 270 && x < 660 && y > 330)) {
      continue;
    }
    shell::flower(cr, x, y, 2 + 4 * (y - 350) / 240, petals[i % 4], palette::kHoney, 5,
                  rng.range(0, 1));
  }
  nameSign(cr, rng);
  // Foreground: broad dark leaves in the lower-left corner (under the version text) and
  // potted flowers in the lower-right.
  for (int i = 0; i < 11; ++i) {
    const double a = -1.5 + i * 0.12 + rng.range(-0.04, 0.04);
    const double len = rng.range(150, 215) * (i % 2 ? 0.78 : 1.0);
    shell::bigLeaf(cr, -24 + i * 5, 646, len, len * 0.33, a,
                   mix(palette::kLeafDark, palette::kLeaf, rng.range(0.0, 0.45)));
  }
  shell::pottedPlant(cr, 760, 600, 1.5, rng, palette::kLeaf, 5, palette::kHoney);
  shell::pottedPlant(cr, 700, 606, 1.15, rng, palette::kLeafLight.darker(0.1), 4,
                     palette::kBerry.lighter(0.2));
  shell::butterfly(cr, 400, 240, 9, palette::kHoney, 0.3);
  shell::butterfly(cr, 168, 380, 8, palette::kClayLight, -0.4);
  shell::vignette(cr, 800, 600, 0.25);
}

// --- Loading screen -------------------------------------------------------------------

void chalkSprout(cairo_t* cr, double x, double y, double s) {
  setColour(cr, palette::kWhite.withAlpha(0.22));
  cairo_set_line_width(cr, 2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x, y);
  cairo_curve_to(cr, x - 2 * s, y - 10 * s, x + 2 * s, y - 16 * s, x, y - 22 * s);
  cairo_stroke(cr);
  leafPath(cr, x, y - 20 * s, 16 * s, 9 * s, -0.5);
  leafPath(cr, x, y - 18 * s, 13 * s, 8 * s, M_PI + 0.5);
  cairo_stroke(cr);
  cairo_move_to(cr, x - 14 * s, y + 1);
  cairo_line_to(cr, x + 14 * s, y + 1);
  cairo_stroke(cr);
}

// The tip (centred on x 395 from y 368), the meter at (239, 500), "Loading..." at y 550
// and the logos at (20, 400) and (600, 400) all go on the dark chalkboard.
void paintLoading(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("loading.jpg");
  // Outside, seen through the glasshouse wall.
  shell::sky(cr, 0, 0, 800, 340, palette::kSkyDeep, mix(palette::kSky, palette::kCream, 0.4));
  shell::sun(cr, 110, 64, 28, 800, 340);
  shell::cloud(cr, 640, 120, 0.9, rng);
  shell::cloud(cr, 180, 230, 0.6, rng, 0.85);
  shell::hills(cr, 800, 250, 14, 340, mix(palette::kMoss, palette::kSky, 0.5),
               mix(palette::kMoss, palette::kSky, 0.35), rng);
  for (int i = 0; i < 9; ++i) {
    const double x = 30 + i * 92 + rng.range(-20, 20);
    if (i % 3 == 1) {
      shell::poplar(cr, x, 282, rng.range(55, 75), mix(palette::kLeafDark, palette::kSky, 0.3));
    } else {
      shell::roundTree(cr, x, 282, rng.range(36, 62), mix(palette::kLeaf, palette::kSky, 0.3), rng);
    }
  }
  shell::hills(cr, 800, 286, 8, 340, palette::kLeafLight, palette::kLeaf, rng);
  // Glazing: the glass tints the view; bars in the glasshouse cream.
  cairo_rectangle(cr, 0, 0, 800, 340);
  shell::fillGradient3(cr, 0, 340, palette::kGlassLight.withAlpha(0.18),
                       palette::kGlass.withAlpha(0.12), palette::kGlassDeep.withAlpha(0.2));
  for (double sx = -200; sx < 800; sx += 170) {
    cairo_move_to(cr, sx, 340);
    cairo_line_to(cr, sx + 60, 340);
    cairo_line_to(cr, sx + 230, 0);
    cairo_line_to(cr, sx + 170, 0);
    cairo_close_path(cr);
    setColour(cr, palette::kWhite.withAlpha(0.1));
    cairo_fill(cr);
  }
  const Rgba bar = palette::kCream;
  for (double bx = 0; bx <= 800; bx += 133.4) {
    cairo_move_to(cr, bx, 0);
    cairo_line_to(cr, bx, 340);
  }
  cairo_move_to(cr, 0, 206);
  cairo_line_to(cr, 800, 206);
  shell::strokeGlazingBars(cr, 6.5, 9);
  // Roof beam across the top.
  cairo_rectangle(cr, -2, -2, 804, 14);
  fillLit(cr, bar, 0, 12, 1.5);
  // Ivy trailing from the beam at both corners.
  for (int side = 0; side < 2; ++side) {
    for (int strand = 0; strand < 4; ++strand) {
      const double x0 = side == 0 ? 14 + strand * 30 : 786 - strand * 30;
      const double length = rng.range(90, 190) - strand * 18;
      const double sway = rng.range(6, 14);
      const double phase = rng.range(0, 6.28);
      const auto stemX = [&](double y) { return x0 + sway * std::sin(y * 0.03 + phase); };
      cairo_move_to(cr, stemX(8), 8);
      for (double y = 8; y < length; y += 4) {
        cairo_line_to(cr, stemX(y), y);
      }
      setColour(cr, palette::kLeafDark.darker(0.2));
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      int leaf = 0;
      for (double y = 16; y < length; y += 12, ++leaf) {
        const double a = leaf % 2 ? 0.6 : M_PI - 0.6;
        const double size = 1.0 - 0.4 * y / length;
        shell::bigLeaf(cr, stemX(y), y, rng.range(14, 20) * size, rng.range(9, 12) * size, a,
                       mix(palette::kLeaf, palette::kLeafDark, rng.range(0, 0.6)));
      }
    }
  }
  // The chalkboard with its honey-wood frame; its top rail is a shelf for pots.
  Rng frameRng("loading.jpg frame");
  woodPlanks(cr, 0, 322, 800, 278, 26, true, frameRng);
  cairo_rectangle(cr, 0, 322, 800, 278);
  setColour(cr, palette::kWoodDark.withAlpha(0.25));
  cairo_fill(cr);
  roundedRect(cr, 16, 344, 768, 242, 6);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
  roundedRect(cr, 20, 348, 760, 234, 4);
  cairo_pattern_t* slate = cairo_pattern_create_radial(380, 430, 60, 400, 470, 480);
  const Rgba slateLit = mix(palette::kLeafDark, palette::kInk, 0.55);
  const Rgba slateDark = mix(palette::kLeafDark, palette::kInk, 0.8).darker(0.25);
  cairo_pattern_add_color_stop_rgba(slate, 0, slateLit.r, slateLit.g, slateLit.b, 1);
  cairo_pattern_add_color_stop_rgba(slate, 1, slateDark.r, slateDark.g, slateDark.b, 1);
  cairo_set_source(cr, slate);
  cairo_fill(cr);
  cairo_pattern_destroy(slate);
  cairo_save(cr);
  roundedRect(cr, 20, 348, 760, 234, 4);
  cairo_clip(cr);
  // A faint bloom of old chalk dust in the middle of the board.
  softGlow(cr, 400, 450, 300, palette::kWhite.withAlpha(0.05));
  chalkSprout(cr, 70, 388, 1.3);
  chalkSprout(cr, 730, 388, 1.1);
  chalkSprout(cr, 765, 388, 0.8);
  // A dashed chalk border.
  roundedRect(cr, 32, 358, 736, 214, 10);
  const double dashes[2] = {10, 8};
  cairo_set_dash(cr, dashes, 2, 0);
  setColour(cr, palette::kWhite.withAlpha(0.12));
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_restore(cr);
  // The shelf rail on top, with pots standing on it at both ends.
  cairo_rectangle(cr, -2, 318, 804, 16);
  fillLit(cr, palette::kWood, 318, 334, 1.6);
  cairo_move_to(cr, 0, 320);
  cairo_line_to(cr, 800, 320);
  setColour(cr, palette::kWhite.withAlpha(0.35));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  shell::pottedPlant(cr, 56, 320, 1.3, rng, palette::kLeaf, 3, palette::kBerry.lighter(0.2));
  shell::pottedPlant(cr, 122, 320, 0.95, rng, palette::kLeafLight.darker(0.1));
  shell::pottedPlant(cr, 680, 320, 1.0, rng, palette::kLeaf, 4, palette::kHoney);
  shell::pottedPlant(cr, 746, 320, 1.35, rng, palette::kLeaf.darker(0.1), 3,
                     palette::kClayLight);
  shell::vignette(cr, 800, 600, 0.3);
}

const RegisterPainters kRegistered{
    {{"Menu_BG.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()}, paintMenu},
    {{"loading.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()}, paintLoading},
};

}  // namespace
}  // namespace greenmoot::artgen
