// The credits page of the help screen: who made the game, and the open fonts and libraries
// it is built with.
#include <cmath>
#include <string>

#include "HelpPagesKit.h"
#include "Registry.h"

namespace greenmoot::artgen::help {
namespace {

using namespace palette;

struct Role {
  const char* title;
  const char* text;
};

// One credit: a small coloured title over its lines, centred in its column.
double drawRole(cairo_t* cr, const Role& role, double x, double y, double w) {
  TextStyle title = headingStyle();
  title.colour = ink::kAccent;
  title.size = 16;
  title.centred = true;
  TextStyle body = bodyStyle();
  body.centred = true;
  body.lineSpacing = 1.05;
  const double h = drawText(cr, role.title, title, x, y, w);
  return h + 3 + drawText(cr, role.text, body, x, y + h + 3, w);
}

void paintCredits(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  paintBoardAndPaper(cr, rng);
  paintTitle(cr, "Credits");

  // The game's name, lettered like its logo, between two potted plants.
  cairo_save(cr);
  cairo_translate(cr, 2, 3);
  titleText(cr, "Greenmoot", "Comfortaa Bold", 56, 400, 152, kInk.withAlpha(0.18),
            kInk.withAlpha(0), 0);
  cairo_restore(cr);
  titleText(cr, "Greenmoot", "Comfortaa Bold", 56, 400, 152, kLeaf, kLeafDark.darker(0.2), 2.2);
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, 800, 128);
  cairo_clip(cr);
  titleText(cr, "Greenmoot", "Comfortaa Bold", 56, 400, 152, kLeafLight.withAlpha(0.6),
            kInk.withAlpha(0), 0);
  cairo_restore(cr);
  TextStyle byline = bodyStyle();
  byline.family = "Open Sans Italic";
  byline.size = 18;
  byline.centred = true;
  byline.colour = ink::kAccent;
  drawText(cr, "a game by <b>VRK Games</b>", byline, 200, 164, 400);
  drawPottedPlant(cr, 128, 190, 1.25, 4, kBerry.lighter(0.1));
  drawPottedPlant(cr, 672, 190, 1.25, 4, kSkyDeep);
  drawIcon(cr, Icon::Butterfly, 190, 96, 42);
  drawSparkle(cr, 612, 104, 5, kHoney.lighter(0.3));
  drawSparkle(cr, 596, 124, 3, kHoney.lighter(0.5));

  // Roles in two columns.
  const Role left[] = {
      {"Game design", "VRK Games"},
      {"Programming", "VRK Games"},
      {"Pictures", "painted in code by our own picture\ngenerator, with cairo and pango"},
  };
  const Role right[] = {
      {"Sound effects and music", "made by our own sound tools"},
      {"Fonts",
       "Comfortaa by Johan Aakerlund\n<i>SIL Open Font License 1.1</i>\n"
       "Open Sans by Steve Matteson\n<i>Apache License 2.0</i>"},
  };
  const double columnW = 330;
  double y = 214;
  for (const Role& role : left) {
    y += drawRole(cr, role, 45, y, columnW) + 16;
  }
  y = 214;
  for (const Role& role : right) {
    y += drawRole(cr, role, 425, y, columnW) + 16;
  }
  // A few of the gardener's things under the shorter column.
  drawIcon(cr, Icon::SoilBag, 516, 394, 44);
  drawIcon(cr, Icon::WateringCan, 570, 394, 44);
  drawIcon(cr, Icon::Shears, 624, 394, 44);
  // A vine down the middle between the columns.
  cairo_move_to(cr, 400, 222);
  cairo_curve_to(cr, 394, 290, 406, 360, 400, 428);
  setColour(cr, kMoss);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  for (int i = 0; i < 5; ++i) {
    const double ly = 240 + i * 42.0;
    leafPath(cr, 400, ly, 12, 6, i % 2 == 0 ? -0.5 : M_PI + 0.5);
    fillLit(cr, i % 2 == 0 ? kLeaf : kLeafLight, ly - 8, ly + 4, 0.9);
  }
  drawFlower(cr, 400, 436, 7, kHoney);

  TextStyle built = bodyStyle();
  built.centred = true;
  drawText(cr, "Built with the open libraries SDL2, SDL2_mixer, libpng, libjpeg and zlib.", built, 60, 452,
           680);
  TextStyle thanks = headingStyle();
  thanks.centred = true;
  thanks.size = 19;
  drawText(cr, "Thank you for playing, and happy gardening!", thanks, 60, 482, 680);
}

const RegisterPainters kRegistered{
    {{"credits.jpg", 800, 600, Layout::single()}, paintCredits},
};

}  // namespace
}  // namespace greenmoot::artgen::help
