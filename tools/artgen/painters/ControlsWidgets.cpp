// Small widgets: the tick, check box, radio buttons, volume slider, the loading meter and
// the greenhouse's health and water bars.
#include <cmath>

#include "ArtKit.h"
#include "ControlsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

// A bold leaf-green tick with a cream halo and an ink edge, so it reads over any picture.
void tickPath(cairo_t* cr, double x, double y, double size) {
  cairo_move_to(cr, x + size * 0.12, y + size * 0.55);
  cairo_curve_to(cr, x + size * 0.25, y + size * 0.62, x + size * 0.33, y + size * 0.72,
                 x + size * 0.40, y + size * 0.84);
  cairo_curve_to(cr, x + size * 0.52, y + size * 0.55, x + size * 0.68, y + size * 0.32,
                 x + size * 0.90, y + size * 0.14);
}

void paintTick(cairo_t* cr, double x, double y, double size, double weight) {
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_save(cr);
  cairo_translate(cr, 1, 1.4);
  tickPath(cr, x, y, size);
  setColour(cr, palette::kInk.withAlpha(0.35));
  cairo_set_line_width(cr, weight + 3.2);
  cairo_stroke(cr);
  cairo_restore(cr);
  tickPath(cr, x, y, size);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, weight + 3.2);
  cairo_stroke(cr);
  tickPath(cr, x, y, size);
  setColour(cr, palette::kCream);
  cairo_set_line_width(cr, weight + 1.6);
  cairo_stroke(cr);
  tickPath(cr, x, y, size);
  cairo_pattern_t* green = verticalGradient(y, y + size, palette::kLeafLight, palette::kLeafDark);
  cairo_set_source(cr, green);
  cairo_set_line_width(cr, weight);
  cairo_stroke(cr);
  cairo_pattern_destroy(green);
  // Light catching the upper edge of the long stroke.
  cairo_move_to(cr, x + size * 0.45, y + size * 0.66);
  cairo_curve_to(cr, x + size * 0.55, y + size * 0.47, x + size * 0.68, y + size * 0.30,
                 x + size * 0.86, y + size * 0.15);
  setColour(cr, palette::kWhite.withAlpha(0.45));
  cairo_set_line_width(cr, weight * 0.25);
  cairo_stroke(cr);
}

// A cream paper well with a honey-wood rim: the inside of check boxes and radio buttons.
void paperWell(cairo_t* cr, const std::function<void(cairo_t*, double)>& shape, double top,
               double bottom) {
  dropShadow(
      cr, 40, 40,
      [&](cairo_t* m) {
        shape(m, 0);
        cairo_fill(m);
      },
      1, 1.5, 1, 0.45);
  shape(cr, 0);
  fillVertical(cr, top, bottom, palette::kWoodLight, palette::kWoodDark);
  outlinePath(cr, 1.2, mix(palette::kWoodDark, palette::kInk, 0.6));
  shape(cr, 2.6);
  fillVertical(cr, top, bottom, palette::kCreamDark, palette::kCream.lighter(0.4));
  cairo_new_path(cr);
  // The paper sits below the rim: shadow under the top-left edge.
  cairo_save(cr);
  shape(cr, 2.6);
  cairo_clip(cr);
  cairo_translate(cr, 1.2, 1.4);
  shape(cr, 2.6);
  setColour(cr, palette::kInk.withAlpha(0.35));
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void paintCheckbox(Canvas& canvas) {
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const auto box = [](cairo_t* c, double inset) {
      roundedRect(c, 4 + inset, 4 + inset, 22 - 2 * inset, 22 - 2 * inset, 5 - inset * 0.6);
    };
    paperWell(cr, box, 4, 26);
    if (frame == 1) {
      paintTick(cr, 3, 0, 27, 3.6);
    }
  });
}

void paintRadio(Canvas& canvas, bool selected) {
  cairo_t* cr = canvas.cr();
  const double c = 14.5;
  const auto ring = [&](cairo_t* k, double inset) {
    cairo_new_sub_path(k);
    cairo_arc(k, c, c, 12 - inset, 0, 2 * M_PI);
  };
  paperWell(cr, ring, 2.5, 26.5);
  if (selected) {
    // A glossy leaf-green bead.
    cairo_save(cr);
    cairo_translate(cr, 0.8, 1.2);
    cairo_arc(cr, c, c, 6.4, 0, 2 * M_PI);
    setColour(cr, palette::kInk.withAlpha(0.3));
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_arc(cr, c, c, 6.4, 0, 2 * M_PI);
    cairo_pattern_t* bead = cairo_pattern_create_radial(c - 2, c - 2.5, 0.5, c, c, 6.6);
    cairo_pattern_add_color_stop_rgb(bead, 0, palette::kLeafLight.r, palette::kLeafLight.g,
                                     palette::kLeafLight.b);
    cairo_pattern_add_color_stop_rgb(bead, 1, palette::kLeafDark.r, palette::kLeafDark.g,
                                     palette::kLeafDark.b);
    cairo_set_source(cr, bead);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(bead);
    outlinePath(cr, 1.1, mix(palette::kLeafDark, palette::kInk, 0.5));
    ellipse(cr, c - 2.2, c - 2.8, 2.4, 1.5);
    setColour(cr, palette::kWhite.withAlpha(0.75));
    cairo_fill(cr);
  }
}

// The volume track: a honey-wood rail with a groove in which a green wedge grows from quiet
// (left) to loud (right). The knob's left edge runs from x 4 to 244.
void paintSliderTrack(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double left = 3;
  const double right = 266;
  const double cy = 16;
  dropShadow(
      cr, canvas.width(), canvas.height(),
      [&](cairo_t* m) {
        roundedRect(m, left, cy - 7, right - left, 14, 7);
        cairo_fill(m);
      },
      1.2, 1.6, 2, 0.45);
  roundedRect(cr, left, cy - 7, right - left, 14, 7);
  fillVertical(cr, cy - 7, cy + 7, palette::kWoodLight, palette::kWoodDark);
  outlinePath(cr, 1.2, mix(palette::kWoodDark, palette::kInk, 0.6));
  Rng rng(canvas.spec().name);
  cairo_save(cr);
  roundedRect(cr, left, cy - 7, right - left, 14, 7);
  cairo_clip(cr);
  controls::plateTexture(cr, left, cy - 7, right - left, 14, controls::PlateLook::Texture::Grain,
                         rng);
  cairo_restore(cr);
  // Groove.
  roundedRect(cr, left + 6, cy - 3, right - left - 12, 6, 3);
  setColour(cr, mix(palette::kSoil, palette::kInk, 0.5));
  cairo_fill(cr);
  // The wedge, thin at the quiet end.
  cairo_move_to(cr, left + 8, cy + 1.5);
  cairo_line_to(cr, right - 9, cy - 2.2);
  cairo_line_to(cr, right - 9, cy + 2.2);
  cairo_close_path(cr);
  cairo_pattern_t* wedge = cairo_pattern_create_linear(left, 0, right, 0);
  cairo_pattern_add_color_stop_rgba(wedge, 0, palette::kLeafLight.r, palette::kLeafLight.g,
                                    palette::kLeafLight.b, 0.35);
  cairo_pattern_add_color_stop_rgba(wedge, 1, palette::kLeafLight.r, palette::kLeafLight.g,
                                    palette::kLeafLight.b, 0.95);
  cairo_set_source(cr, wedge);
  cairo_fill(cr);
  cairo_pattern_destroy(wedge);
  // Groove shadow at the top, glint at the bottom lip.
  cairo_move_to(cr, left + 8, cy - 2.4);
  cairo_line_to(cr, right - 8, cy - 2.4);
  outlinePath(cr, 1.2, palette::kInk.withAlpha(0.6));
  cairo_move_to(cr, left + 8, cy + 3.6);
  cairo_line_to(cr, right - 8, cy + 3.6);
  outlinePath(cr, 0.8, palette::kWoodLight.withAlpha(0.7));
  // Gloss along the rail's top.
  cairo_move_to(cr, left + 6, cy - 5.2);
  cairo_line_to(cr, right - 6, cy - 5.2);
  outlinePath(cr, 1, palette::kWhite.withAlpha(0.35));
}

// The knob: a glossy plum grip with three grooves, 22 x 32.
void paintSliderKnob(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  controls::paintShapedPlate(
      cr, canvas.width() + 1, canvas.height(), controls::plumLook(), controls::Press::Normal,
      [](cairo_t* c, double inset) {
        roundedRect(c, 1.5 + inset, 1.5 + inset, 17 - 2 * inset, 27 - 2 * inset, 6 - inset);
      },
      1.5, 28.5, rng);
  for (int i = -1; i <= 1; ++i) {
    const double y = 15 + i * 4.5;
    cairo_move_to(cr, 6, y);
    cairo_line_to(cr, 14, y);
    outlinePath(cr, 1.4, palette::kInk.withAlpha(0.7));
    cairo_move_to(cr, 6, y + 1.2);
    cairo_line_to(cr, 14, y + 1.2);
    outlinePath(cr, 0.8, palette::kPlumLight.lighter(0.3).withAlpha(0.7));
  }
}

// The loading meter: two bamboo poles with end caps. The fill is drawn first and the frame
// over it, so the inside stays transparent.
constexpr int kMeterWidth = 326;
constexpr int kMeterHeight = 26;

void bambooPole(cairo_t* cr, double x, double y, double length, double thickness, bool vertical,
                Rng& rng) {
  const Rgba cane = mix(palette::kLeafLight, palette::kHoney, 0.45);
  const double w = vertical ? thickness : length;
  const double h = vertical ? length : thickness;
  roundedRect(cr, x, y, w, h, thickness / 2);
  cairo_pattern_t* shade = vertical ? cairo_pattern_create_linear(x, 0, x + w, 0)
                                    : cairo_pattern_create_linear(0, y, 0, y + h);
  cairo_pattern_add_color_stop_rgb(shade, 0, cane.lighter(0.35).r, cane.lighter(0.35).g,
                                   cane.lighter(0.35).b);
  cairo_pattern_add_color_stop_rgb(shade, 0.45, cane.r, cane.g, cane.b);
  cairo_pattern_add_color_stop_rgb(shade, 1, cane.darker(0.35).r, cane.darker(0.35).g,
                                   cane.darker(0.35).b);
  cairo_set_source(cr, shade);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(shade);
  outlinePath(cr, 1.1, mix(palette::kMoss, palette::kInk, 0.6));
  // Nodes: a ring every so often.
  if (!vertical) {
    for (double nx = x + rng.range(30, 45); nx < x + length - 12; nx += rng.range(48, 64)) {
      cairo_move_to(cr, nx, y + 0.8);
      cairo_line_to(cr, nx, y + h - 0.8);
      outlinePath(cr, 1.4, mix(palette::kMoss, palette::kInk, 0.45));
      cairo_move_to(cr, nx + 1.3, y + 1);
      cairo_line_to(cr, nx + 1.3, y + h - 1);
      outlinePath(cr, 0.7, palette::kWhite.withAlpha(0.45));
    }
  }
  // A gloss line along the lit side.
  if (vertical) {
    cairo_move_to(cr, x + w * 0.3, y + 2);
    cairo_line_to(cr, x + w * 0.3, y + h - 2);
  } else {
    cairo_move_to(cr, x + 3, y + h * 0.32);
    cairo_line_to(cr, x + w - 3, y + h * 0.32);
  }
  outlinePath(cr, 0.9, palette::kWhite.withAlpha(0.5));
}

void paintMeterFrame(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  // A dark shadow line inside the rails so the fill looks set into the frame.
  cairo_rectangle(cr, 4, 5, kMeterWidth - 9, 1.5);
  setColour(cr, palette::kInk.withAlpha(0.45));
  cairo_fill(cr);
  bambooPole(cr, 3, 0, kMeterWidth - 6, 6, false, rng);
  bambooPole(cr, 3, kMeterHeight - 6, kMeterWidth - 6, 6, false, rng);
  bambooPole(cr, 0, 0, kMeterHeight, 6, true, rng);
  bambooPole(cr, kMeterWidth - 7, 0, kMeterHeight, 6, true, rng);
  // Twine lashing the corners.
  for (const double x : {3.0, kMeterWidth - 4.0}) {
    for (const double y : {3.0, kMeterHeight - 3.0}) {
      for (int i = -1; i <= 1; ++i) {
        cairo_move_to(cr, x - 3 + i * 1.6, y - 3);
        cairo_line_to(cr, x + 3 + i * 1.6, y + 3);
        outlinePath(cr, 1.1, palette::kCreamDark.darker(0.15));
      }
    }
  }
}

// One 8-pixel slat of the meter's fill: fresh green with a darker seam on its right.
void paintLoadColour(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double h = canvas.height();
  cairo_rectangle(cr, 0, 0, 8, h);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  const Rgba top = palette::kLeafLight.lighter(0.25);
  const Rgba mid = palette::kLeaf;
  const Rgba bottom = palette::kLeafDark;
  cairo_pattern_add_color_stop_rgb(fill, 0.15, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(fill, 0.55, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(fill, 0.9, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  cairo_rectangle(cr, 0, 7, 8, 2.5);
  setColour(cr, palette::kWhite.withAlpha(0.3));
  cairo_fill(cr);
  cairo_rectangle(cr, 7, 0, 1, h);
  setColour(cr, palette::kLeafDark.darker(0.3).withAlpha(0.8));
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, 1, h);
  setColour(cr, palette::kWhite.withAlpha(0.2));
  cairo_fill(cr);
}

// The full bars; the game shows their bottom part up to the current level, so the colour at
// each height is what that level looks like.
void paintBar(Canvas& canvas, bool water) {
  cairo_t* cr = canvas.cr();
  const double w = canvas.width();
  const double h = canvas.height();
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, 0, 0, h);
  const auto stop = [&](double at, const Rgba& c) {
    cairo_pattern_add_color_stop_rgb(fill, at, c.r, c.g, c.b);
  };
  if (water) {
    stop(0, palette::kSky.lighter(0.2));
    stop(0.35, palette::kSkyDeep);
    stop(1, mix(palette::kSkyDeep, palette::kInk, 0.45));
  } else {
    stop(0, palette::kLeafLight);
    stop(0.3, palette::kLeaf);
    stop(0.62, palette::kHoney);
    stop(0.85, palette::kClay);
    stop(1, palette::kBerry.darker(0.1));
  }
  cairo_set_source(cr, fill);
  cairo_fill(cr);
  cairo_pattern_destroy(fill);
  // Round the column: light on the left, shade on the right.
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_pattern_t* round = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(round, 0, 0, 0, 0, 0.25);
  cairo_pattern_add_color_stop_rgba(round, 0.2, 1, 1, 1, 0.35);
  cairo_pattern_add_color_stop_rgba(round, 0.45, 1, 1, 1, 0.05);
  cairo_pattern_add_color_stop_rgba(round, 1, 0, 0, 0, 0.35);
  cairo_set_source(cr, round);
  cairo_fill(cr);
  cairo_pattern_destroy(round);
  Rng rng(canvas.spec().name);
  if (water) {
    // Rising bubbles and faint ripples.
    for (int i = 0; i < 22; ++i) {
      const double bx = rng.range(4, w - 4);
      const double by = rng.range(6, h - 4);
      const double r = rng.range(0.8, 2.3);
      cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
      setColour(cr, palette::kWhite.withAlpha(0.2));
      cairo_fill_preserve(cr);
      setColour(cr, palette::kWhite.withAlpha(0.55));
      cairo_set_line_width(cr, 0.6);
      cairo_stroke(cr);
    }
    for (double y = 10; y < h; y += rng.range(12, 20)) {
      cairo_move_to(cr, 2, y);
      cairo_curve_to(cr, w * 0.3, y - 2, w * 0.6, y + 2, w - 2, y);
      outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.12));
    }
  } else {
    // A pulse of small light dashes up the middle.
    for (double y = 6; y < h - 2; y += 9) {
      cairo_move_to(cr, w * 0.35, y);
      cairo_line_to(cr, w * 0.35, y + 3);
      outlinePath(cr, 1, palette::kWhite.withAlpha(0.22));
    }
  }
  // Thin dark edges so the bar stands off its well.
  cairo_rectangle(cr, 0.5, 0, w - 1, h);
  setColour(cr, palette::kInk.withAlpha(0.5));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

const RegisterPainters kRegistered{
    // Over the shop's owned items, at the item picture + (19, 22).
    {{"CHECKMARK.png", 24, 24, Layout::single()},
     [](Canvas& c) { paintTick(c.cr(), 0.5, 0.5, 22, 3.4); }},
    {{"CheckboxStrip.png", 64, 30, Layout::strip(2)}, paintCheckbox},
    {{"radioblank.png", 30, 30, Layout::single()}, [](Canvas& c) { paintRadio(c, false); }},
    {{"radioselected.png", 30, 30, Layout::single()}, [](Canvas& c) { paintRadio(c, true); }},
    {{"WideSlider2.png", 270, 32, Layout::single()}, paintSliderTrack},
    {{"sliderhandle.png", 22, 32, Layout::single()}, paintSliderKnob},
    {{"BambooMeterFrame1.png", kMeterWidth, kMeterHeight, Layout::single()}, paintMeterFrame},
    {{"LoadColor.png", 8, 24, Layout::single()}, paintLoadColour},
    // Wells at (200, 292) and (13, 292), 166 tall above the status words at y 466.
    {{"healthmeter.png", 8, 166, Layout::single()}, [](Canvas& c) { paintBar(c, false); }},
    {{"watermeter.png", 26, 166, Layout::single()}, [](Canvas& c) { paintBar(c, true); }},
};

}  // namespace
}  // namespace greenmoot::artgen
