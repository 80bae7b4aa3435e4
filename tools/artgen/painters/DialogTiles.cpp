// The two nine-piece dialog frames. The game repeats edge and centre tiles, so the whole
// box is painted once at three tiles square and cut into pieces: everything along an edge
// is constant in the edge's direction, so the pieces tile without seams.
#include <cmath>

#include "ArtKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

constexpr int kTile = 64;

struct FrameColours {
  Rgba rim;
  Rgba rimLight;
  Rgba paper;
};

void paintBox(cairo_t* cr, const FrameColours& colours) {
  const double size = 3 * kTile;
  // Soft outer edge so the fading dialog blends into the screen.
  roundedRect(cr, 3, 3, size - 6, size - 6, 26);
  setColour(cr, palette::kInk.withAlpha(0.35));
  cairo_fill(cr);
  roundedRect(cr, 5, 5, size - 10, size - 10, 24);
  cairo_pattern_t* rim = cairo_pattern_create_linear(0, 5, 0, 29);
  cairo_pattern_add_color_stop_rgba(rim, 0, colours.rimLight.r, colours.rimLight.g,
                                    colours.rimLight.b, 1);
  cairo_pattern_add_color_stop_rgba(rim, 1, colours.rim.r, colours.rim.g, colours.rim.b, 1);
  cairo_set_source(cr, rim);
  cairo_fill(cr);
  cairo_pattern_destroy(rim);
  // Inner bevel and the calm paper panel the dialog's text sits on.
  roundedRect(cr, 15, 15, size - 30, size - 30, 14);
  setColour(cr, colours.rim.darker(0.35));
  cairo_fill(cr);
  roundedRect(cr, 17, 17, size - 34, size - 34, 12);
  setColour(cr, colours.paper);
  cairo_fill(cr);
  // A fine light line just inside the rim catches the top-left light.
  roundedRect(cr, 7.5, 7.5, size - 15, size - 15, 22);
  setColour(cr, palette::kWhite.withAlpha(0.25));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void paintTiles(Canvas& canvas, const FrameColours& colours) {
  cairo_surface_t* box = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 3 * kTile, 3 * kTile);
  cairo_t* bcr = cairo_create(box);
  paintBox(bcr, colours);
  cairo_destroy(bcr);
  // Frame order of the tile picture: which cell of the 3 x 3 box each frame shows.
  constexpr int kCell[9][2] = {{2, 0}, {1, 0}, {2, 1}, {0, 1}, {1, 2},
                               {0, 2}, {2, 2}, {1, 1}, {0, 0}};
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    cairo_set_source_surface(cr, box, -kCell[frame][0] * kTile, -kCell[frame][1] * kTile);
    cairo_paint(cr);
  });
  cairo_surface_destroy(box);
}

const RegisterPainters kRegistered{
    {{"GreenDlgTileGrid.png", 9 * kTile, kTile, Layout::grid(9, 1)},
     [](Canvas& canvas) {
       paintTiles(canvas, {palette::kLeaf, palette::kLeafLight, palette::kCream});
     }},
    {{"OrangeDlgTileGrid.png", 9 * kTile, kTile, Layout::grid(9, 1)},
     [](Canvas& canvas) {
       paintTiles(canvas, {palette::kClay, palette::kClayLight, palette::kCream});
     }},
};

}  // namespace
}  // namespace greenmoot::artgen
