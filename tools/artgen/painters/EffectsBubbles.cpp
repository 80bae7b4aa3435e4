// Soft shapes that sit under or beside other sprites: the two spare thought bubbles the
// crowd loads, and the light oval shadow under visitors and shop goods.
#include <array>
#include <cmath>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::kPi;

constexpr int kBubbleW = 64;
constexpr int kBubbleH = 48;

// A cloud-shaped thought bubble whose trail of small circles leads away to one side
// (`towards` −1 left, +1 right), towards the thinker.
void paintThought(Canvas& canvas, int towards) {
  cairo_t* cr = canvas.cr();
  const double mid = kBubbleW / 2.0 - towards * 4;
  // The cloud: overlapping puffs round a calm middle.
  const std::array<std::array<double, 3>, 8> puffs = {{{-14, -2, 9},
                                                       {-6, -9, 10},
                                                       {6, -9, 10},
                                                       {15, -2, 9},
                                                       {11, 6, 8.5},
                                                       {0, 8, 9},
                                                       {-11, 6, 8.5},
                                                       {0, -1, 12}}};
  const double cy = 19;
  const auto cloud = [&](cairo_t* c) {
    for (const auto& p : puffs) {
      cairo_new_sub_path(c);
      cairo_arc(c, mid + p[0], cy + p[1] * 0.8, p[2], 0, 2 * kPi);
    }
  };
  const std::array<std::array<double, 3>, 2> trail = {{{18, 16, 3.2}, {25, 24, 2.0}}};
  const auto circles = [&](cairo_t* c) {
    for (const auto& t : trail) {
      cairo_new_sub_path(c);
      cairo_arc(c, mid + towards * t[0], cy + t[1], t[2], 0, 2 * kPi);
    }
  };
  dropShadow(
      cr, kBubbleW, kBubbleH,
      [&](cairo_t* c) {
        cloud(c);
        cairo_fill(c);
        circles(c);
        cairo_fill(c);
      },
      1.5, 2, 2, 0.25);
  // Outline: the union's edge, drawn by stroking every puff then covering the insides.
  cloud(cr);
  circles(cr);
  setColour(cr, palette::kInk.withAlpha(0.8));
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cloud(cr);
  circles(cr);
  fillVertical(cr, 0, kBubbleH, palette::kWhite, palette::kCream);
  cairo_new_path(cr);
  // A soft inner shade at the bottom and a highlight at the top left.
  cairo_save(cr);
  cloud(cr);
  cairo_clip(cr);
  cairo_rectangle(cr, 0, 0, kBubbleW, kBubbleH);
  fillVertical(cr, cy, cy + 16, palette::kCream.withAlpha(0), palette::kCreamDark.withAlpha(0.6));
  cairo_new_path(cr);
  cairo_restore(cr);
  items::glint(cr, mid - 6, cy - 6, 8, kPi * 1.05, kPi * 1.45, 1.6, 0.9);
}

// Oval ground shadow, centred in its cell and light: the game may draw it twice.
void paintPeepShadow(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  cairo_save(cr);
  cairo_translate(cr, 23, 23);
  cairo_scale(cr, 1.0, 0.4);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 18);
  const Rgba shade = palette::kInk.darker(0.3);
  cairo_pattern_add_color_stop_rgba(p, 0, shade.r, shade.g, shade.b, 0.36);
  cairo_pattern_add_color_stop_rgba(p, 0.55, shade.r, shade.g, shade.b, 0.26);
  cairo_pattern_add_color_stop_rgba(p, 1, shade.r, shade.g, shade.b, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, 0, 0, 18, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

const RegisterPainters kRegistered{
    {{"thoughtBubLeft.png", kBubbleW, kBubbleH, Layout::single()},
     [](Canvas& canvas) { paintThought(canvas, -1); }},
    {{"thoughtBubRight.png", kBubbleW, kBubbleH, Layout::single()},
     [](Canvas& canvas) { paintThought(canvas, 1); }},
    {{"peep_shadow1.png", 46, 46, Layout::grid(1, 1)}, paintPeepShadow},
};

}  // namespace
}  // namespace greenmoot::artgen
