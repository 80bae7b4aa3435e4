// The mouse pointers: a gardening glove, open for pointing and closed while the button is
// held. The open hand's hot spot is its centre (the palm); the closed hand's is 5 pixels up
// and left of its centre, where the fist grips what it carries.
#include <cmath>
#include <functional>
#include <vector>

#include "ArtKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

constexpr int kSize = 32;

const Rgba kCanvasCloth = palette::kCream;
const Rgba kCuff = palette::kLeaf;

// A capsule from (x0, y0) to (x1, y1) of the given radius.
void capsule(cairo_t* cr, double x0, double y0, double x1, double y1, double radius) {
  const double angle = std::atan2(y1 - y0, x1 - x0);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x1, y1, radius, angle - M_PI / 2, angle + M_PI / 2);
  cairo_arc(cr, x0, y0, radius, angle + M_PI / 2, angle + 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Paints the union of `parts` as one glove piece: ink outline all round, cloth fill lit from
// the top left, then the inner seams.
void glovePiece(cairo_t* cr, const std::vector<std::function<void(cairo_t*)>>& parts,
                const Rgba& cloth, double top, double bottom) {
  // Shadow for legibility over any background.
  cairo_save(cr);
  cairo_translate(cr, 1, 1.2);
  for (const auto& part : parts) {
    part(cr);
  }
  setColour(cr, palette::kInk.withAlpha(0.35));
  cairo_set_line_width(cr, 2.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_restore(cr);
  for (const auto& part : parts) {
    part(cr);
  }
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 2.4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  for (const auto& part : parts) {
    part(cr);
  }
  cairo_pattern_t* fill = cairo_pattern_create_linear(6, top, 22, bottom);
  cairo_pattern_add_color_stop_rgb(fill, 0, cloth.lighter(0.45).r, cloth.lighter(0.45).g,
                                   cloth.lighter(0.45).b);
  cairo_pattern_add_color_stop_rgb(fill, 0.55, cloth.r, cloth.g, cloth.b);
  cairo_pattern_add_color_stop_rgb(fill, 1, cloth.darker(0.2).r, cloth.darker(0.2).g,
                                   cloth.darker(0.2).b);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
}

void seam(cairo_t* cr, double x0, double y0, double x1, double y1, double alpha = 0.75) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  outlinePath(cr, 1.0, palette::kInk.withAlpha(alpha));
}

// The cuff: a green band with a cream stripe and stitching.
void cuff(cairo_t* cr, double x, double y, double w, double h) {
  const auto band = [&](cairo_t* c) { roundedRect(c, x, y, w, h, 2); };
  glovePiece(cr, {band}, kCuff, y, y + h);
  cairo_rectangle(cr, x + 1, y + h * 0.42, w - 2, 1.4);
  setColour(cr, palette::kCream.withAlpha(0.85));
  cairo_fill(cr);
  cairo_set_dash(cr, std::vector<double>{1.2, 1.2}.data(), 2, 0);
  cairo_move_to(cr, x + 1.5, y + 1.6);
  cairo_line_to(cr, x + w - 1.5, y + 1.6);
  outlinePath(cr, 0.6, palette::kLeafLight.lighter(0.3));
  cairo_set_dash(cr, nullptr, 0, 0);
}

void paintOpenHand(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // Fingers spread a little, palm centred on the hot spot (16, 16).
  const std::vector<std::function<void(cairo_t*)>> parts = {
      [](cairo_t* c) { capsule(c, 10.2, 15, 9.2, 5.2, 2.1); },    // index
      [](cairo_t* c) { capsule(c, 14.4, 14, 14.3, 3.0, 2.2); },   // middle
      [](cairo_t* c) { capsule(c, 18.6, 14, 19.5, 4.2, 2.1); },   // ring
      [](cairo_t* c) { capsule(c, 22.2, 16, 24.2, 8.4, 1.8); },   // little
      [](cairo_t* c) { capsule(c, 9.4, 20.5, 3.6, 13.6, 2.2); },  // thumb
      [](cairo_t* c) {                                            // palm
        cairo_new_sub_path(c);
        cairo_move_to(c, 8, 13);
        cairo_curve_to(c, 12, 11, 20, 11, 24.2, 14);
        cairo_curve_to(c, 24.8, 19, 23.5, 24, 21.5, 26.5);
        cairo_line_to(c, 10.5, 26.5);
        cairo_curve_to(c, 8, 23, 7.2, 17, 8, 13);
        cairo_close_path(c);
      },
  };
  glovePiece(cr, parts, kCanvasCloth, 2, 27);
  // Finger seams and a palm crease.
  seam(cr, 12.3, 12.5, 12.3, 9.5);
  seam(cr, 16.5, 12.2, 16.6, 9.0);
  seam(cr, 20.6, 13.0, 21.0, 10.8);
  cairo_move_to(cr, 10.5, 20.5);
  cairo_curve_to(cr, 12.5, 18.5, 15.5, 18.8, 17.5, 21);
  outlinePath(cr, 0.8, palette::kInk.withAlpha(0.35));
  // Leather patch on the palm: the part that grips.
  roundedRect(cr, 12.2, 14.2, 8, 5.4, 2.2);
  setColour(cr, mix(palette::kWoodLight, palette::kCream, 0.35));
  cairo_fill_preserve(cr);
  outlinePath(cr, 0.7, palette::kWood.withAlpha(0.8));
  // Highlights on the fingertips.
  for (const auto& [x, y] : {std::pair{8.8, 4.9}, std::pair{13.7, 2.6}, std::pair{18.9, 3.8}}) {
    cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
    setColour(cr, palette::kWhite.withAlpha(0.9));
    cairo_fill(cr);
  }
  cuff(cr, 9.5, 25.5, 13.5, 5.5);
}

void paintClosedHand(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // The fist, knuckles up and a little to the left: it closes over the hot spot (11, 11).
  cairo_save(cr);
  cairo_translate(cr, 16.5, 17);
  cairo_rotate(cr, -0.35);
  cairo_translate(cr, -16.5, -17);
  const std::vector<std::function<void(cairo_t*)>> parts = {
      [](cairo_t* c) {  // back of the hand
        roundedRect(c, 8, 10.5, 17, 15.5, 5);
      },
      [](cairo_t* c) { capsule(c, 9.6, 11.2, 9.6, 15.2, 2.4); },  // curled fingers
      [](cairo_t* c) { capsule(c, 13.8, 10.2, 13.8, 14.5, 2.5); },
      [](cairo_t* c) { capsule(c, 18.2, 10.2, 18.2, 14.5, 2.5); },
      [](cairo_t* c) { capsule(c, 22.3, 11.2, 22.3, 15.2, 2.3); },
  };
  glovePiece(cr, parts, kCanvasCloth, 8, 27);
  // Knuckle seams.
  seam(cr, 11.7, 9.8, 11.7, 14.5);
  seam(cr, 16.0, 9.2, 16.0, 14.5);
  seam(cr, 20.3, 9.8, 20.3, 14.5);
  // The thumb folded across the front.
  const std::vector<std::function<void(cairo_t*)>> thumb = {
      [](cairo_t* c) { capsule(c, 8.5, 19.5, 17.5, 16.5, 2.4); },
  };
  glovePiece(cr, thumb, kCanvasCloth.darker(0.04), 14, 22);
  seam(cr, 15.8, 15.2, 17.8, 14.6, 0.4);
  for (const auto& [x, y] : {std::pair{13.0, 9.4}, std::pair{17.3, 9.4}}) {
    cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
    setColour(cr, palette::kWhite.withAlpha(0.85));
    cairo_fill(cr);
  }
  cuff(cr, 10, 25, 13.5, 5.5);
  cairo_restore(cr);
}

const RegisterPainters kRegistered{
    {{"hand_open.png", kSize, kSize, Layout::single()}, paintOpenHand},
    {{"hand.png", kSize, kSize, Layout::single()}, paintClosedHand},
};

}  // namespace
}  // namespace greenmoot::artgen
