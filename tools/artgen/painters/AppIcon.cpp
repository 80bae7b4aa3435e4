// The game's emblem for the desktop: a terracotta pot with a fresh sprout standing in front of
// a little glasshouse of honey wood and blue-green glass. Drawn on a 256-unit square and
// simplified as it shrinks, so that at 16 px it still reads as a green sprout in a red pot
// before a pale house.
#include <algorithm>
#include <cmath>

#include "ArtKit.h"
#include "IconSet.h"

namespace greenmoot::artgen {
namespace {

using namespace palette;

constexpr double kUnits = 256;  // the design square

// How much an icon of a given size can show.
enum class Detail { Tiny, Small, Full };

Detail detailFor(int size) {
  if (size <= 24) {
    return Detail::Tiny;
  }
  return size <= 48 ? Detail::Small : Detail::Full;
}

// The emblem's proportions: the tiny one fills more of its square and has a bigger pot.
struct Shape {
  double left, right;  // the glasshouse's walls
  double eaves, apex;  // where the roof starts and its top
  double ground;       // the bottom of the house and its plinth
  double potTop, potBottom;
  double rimHalf, footHalf;  // half widths of the pot's rim and foot
  double rimDepth;
  double leafScale;
};

Shape shapeFor(Detail detail) {
  if (detail == Detail::Tiny) {
    return {14, 242, 112, 20, 246, 146, 246, 76, 56, 26, 1.3};
  }
  return {30, 226, 118, 32, 236, 156, 238, 56, 40, 22, 1.0};
}

void housePath(cairo_t* cr, const Shape& s) {
  cairo_move_to(cr, s.left, s.ground);
  cairo_line_to(cr, s.left, s.eaves);
  cairo_line_to(cr, kUnits / 2, s.apex);
  cairo_line_to(cr, s.right, s.eaves);
  cairo_line_to(cr, s.right, s.ground);
  cairo_close_path(cr);
}

// Glass first, then the wooden frame and glazing bars over it.
void glasshouse(cairo_t* cr, const Shape& s, Detail detail, double ink) {
  housePath(cr, s);
  cairo_pattern_t* glass = cairo_pattern_create_linear(0, s.apex, 0, s.ground);
  cairo_pattern_add_color_stop_rgb(glass, 0, kGlassLight.r, kGlassLight.g, kGlassLight.b);
  cairo_pattern_add_color_stop_rgb(glass, 0.55, kGlass.r, kGlass.g, kGlass.b);
  const Rgba deep = mix(kGlass, kGlassDeep, 0.6);
  cairo_pattern_add_color_stop_rgb(glass, 1, deep.r, deep.g, deep.b);
  cairo_set_source(cr, glass);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glass);

  // Sheens from the top-left light across the panes.
  if (detail != Detail::Tiny) {
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    setColour(cr, kWhite.withAlpha(0.35));
    cairo_move_to(cr, s.left + 18, s.ground);
    cairo_line_to(cr, s.left + 58, s.ground);
    cairo_line_to(cr, kUnits / 2 + 30, s.apex);
    cairo_line_to(cr, kUnits / 2 - 10, s.apex);
    cairo_close_path(cr);
    cairo_fill(cr);
    setColour(cr, kWhite.withAlpha(0.18));
    cairo_move_to(cr, s.right - 46, s.ground);
    cairo_line_to(cr, s.right - 30, s.ground);
    cairo_line_to(cr, s.right + 40, s.apex);
    cairo_line_to(cr, s.right + 24, s.apex);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);

  // Glazing bars: more of them the more pixels there are.
  const double bar = detail == Detail::Tiny ? 0 : (detail == Detail::Small ? 9 : 6);
  if (bar > 0) {
    const Rgba barColour = kWoodLight;
    const double width = s.right - s.left;
    const int mullions = detail == Detail::Full ? 3 : 1;
    for (int k = 1; k <= mullions; ++k) {
      const double x = s.left + width * k / (mullions + 1);
      // Roof bars run from the eaves line up to the ridge line they meet.
      const double t = std::abs(x - kUnits / 2) / (width / 2);
      const double roofY = s.apex + (s.eaves - s.apex) * t;
      cairo_move_to(cr, x, s.ground);
      cairo_line_to(cr, x, roofY);
    }
    cairo_move_to(cr, s.left, s.eaves);
    cairo_line_to(cr, s.right, s.eaves);
    if (detail == Detail::Full) {
      const double transom = s.eaves + (s.ground - s.eaves) * 0.45;
      cairo_move_to(cr, s.left, transom);
      cairo_line_to(cr, s.right, transom);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_width(cr, bar + ink * 1.4);
    setColour(cr, mix(kWoodDark, kInk, 0.3));
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, bar);
    setColour(cr, barColour);
    cairo_stroke(cr);
  }

  // The frame: honey wood edged in ink.
  const double frame = detail == Detail::Tiny ? 22 : (detail == Detail::Small ? 14 : 11);
  housePath(cr, s);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, frame + ink * 2);
  setColour(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, frame);
  setColour(cr, detail == Detail::Tiny ? kWood : kWoodLight);
  cairo_stroke_preserve(cr);
  if (detail == Detail::Full) {
    // The frame's shaded inner half, so the wood looks round.
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_set_line_width(cr, frame);
    setColour(cr, kWood);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);

  // A brass finial on the ridge.
  if (detail != Detail::Tiny) {
    const double r = detail == Detail::Full ? 9 : 12;
    ellipse(cr, kUnits / 2, s.apex - r * 0.6, r, r);
    fillBall(cr, kUnits / 2, s.apex - r * 0.6, r, kHoney);
    outlinePath(cr, ink, kInk);
  }
}

void potPath(cairo_t* cr, const Shape& s) {
  const double c = kUnits / 2;
  const double bodyTop = s.potTop + s.rimDepth;
  const double bodyHalf = s.rimHalf - 6;
  cairo_move_to(cr, c - bodyHalf, bodyTop);
  cairo_line_to(cr, c - s.footHalf, s.potBottom - 8);
  cairo_curve_to(cr, c - s.footHalf, s.potBottom, c - s.footHalf + 4, s.potBottom,
                 c - s.footHalf + 10, s.potBottom);
  cairo_line_to(cr, c + s.footHalf - 10, s.potBottom);
  cairo_curve_to(cr, c + s.footHalf - 4, s.potBottom, c + s.footHalf, s.potBottom, c + s.footHalf,
                 s.potBottom - 8);
  cairo_line_to(cr, c + bodyHalf, bodyTop);
  cairo_close_path(cr);
}

void pot(cairo_t* cr, const Shape& s, Detail detail, double ink) {
  const double c = kUnits / 2;
  const double bodyTop = s.potTop + s.rimDepth;

  // A hard shadow down-right onto the glass behind (no blur: the SVG stays vector).
  if (detail != Detail::Tiny) {
    cairo_save(cr);
    cairo_translate(cr, 7, 5);
    potPath(cr, s);
    roundedRect(cr, c - s.rimHalf, s.potTop, s.rimHalf * 2, s.rimDepth, 6);
    setColour(cr, kGlassDeep.darker(0.35).withAlpha(0.45));
    cairo_fill(cr);
    cairo_restore(cr);
  }

  potPath(cr, s);
  cairo_pattern_t* body = cairo_pattern_create_linear(c - s.rimHalf, 0, c + s.rimHalf, 0);
  const Rgba lit = kClayLight;
  const Rgba shade = kClayDark;
  cairo_pattern_add_color_stop_rgb(body, 0, kClay.r, kClay.g, kClay.b);
  cairo_pattern_add_color_stop_rgb(body, 0.3, lit.r, lit.g, lit.b);
  cairo_pattern_add_color_stop_rgb(body, 0.65, kClay.r, kClay.g, kClay.b);
  cairo_pattern_add_color_stop_rgb(body, 1, shade.r, shade.g, shade.b);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  outlinePath(cr, ink * 1.2, kInk);

  // The shadow the rim casts on the body.
  if (detail != Detail::Tiny) {
    cairo_save(cr);
    potPath(cr, s);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, bodyTop, kUnits, 8);
    setColour(cr, kClayDark.withAlpha(0.5));
    cairo_fill(cr);
    cairo_restore(cr);
  }

  roundedRect(cr, c - s.rimHalf, s.potTop, s.rimHalf * 2, s.rimDepth,
              detail == Detail::Tiny ? 4 : 7);
  fillVertical(cr, s.potTop, bodyTop, kClayLight.lighter(0.15), kClay);
  outlinePath(cr, ink * 1.2, kInk);

  // Dark soil showing inside the rim.
  if (detail == Detail::Full) {
    ellipse(cr, c, s.potTop + 4, s.rimHalf - 8, 5);
    setColour(cr, kSoil);
    cairo_fill(cr);
  }
}

// One leaf: lit along its upper edge, a pale midrib on the larger sizes.
void leaf(cairo_t* cr, double x, double y, double length, double width, double angle, Detail detail,
          double ink) {
  leafPath(cr, x, y, length, width, angle);
  cairo_pattern_t* fill = cairo_pattern_create_linear(x, y - length * 0.6, x, y + length * 0.3);
  cairo_pattern_add_color_stop_rgb(fill, 0, kLeafLight.r, kLeafLight.g, kLeafLight.b);
  // Few pixels: keep the leaf bright so the outline does not swallow it.
  const Rgba lower = detail == Detail::Tiny ? mix(kLeaf, kLeafLight, 0.4) : kLeaf;
  cairo_pattern_add_color_stop_rgb(fill, 1, lower.r, lower.g, lower.b);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  outlinePath(cr, ink, detail == Detail::Tiny ? kLeafDark : kLeafDark.darker(0.35));
  if (detail == Detail::Full) {
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(angle) * length * 0.8, y + std::sin(angle) * length * 0.8);
    outlinePath(cr, ink * 0.7, kLeafLight.lighter(0.35).withAlpha(0.8));
  }
}

void sprout(cairo_t* cr, const Shape& s, Detail detail, double ink) {
  const double c = kUnits / 2;
  const double k = s.leafScale;
  const double base = s.potTop + 3;  // in the soil, in front of the rim's back edge
  const double top = base - 64 * k;

  // The stem, a gentle S curve.
  cairo_move_to(cr, c, base);
  cairo_curve_to(cr, c - 10 * k, base - 22 * k, c + 8 * k, top + 24 * k, c, top);
  const double stem = detail == Detail::Tiny ? 14 : 9;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, stem + ink * 2);
  setColour(cr, kLeafDark.darker(0.35));
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, stem);
  setColour(cr, kLeaf);
  cairo_stroke(cr);

  constexpr double kPi = 3.14159265358979;
  leaf(cr, c - 2, top + 8 * k, 66 * k, 44 * k, kPi * 1.12, detail, ink);  // left, up and out
  leaf(cr, c + 2, top + 2 * k, 80 * k, 50 * k, -kPi * 0.2, detail, ink);  // right, larger
  if (detail != Detail::Tiny) {
    // The new bud between them.
    leaf(cr, c, top + 4, 28, 18, -kPi * 0.5, detail, ink);
  }
}

// A little honey sparkle: the game's magic plants.
void sparkle(cairo_t* cr, double x, double y, double r, double ink) {
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
  cairo_close_path(cr);
  setColour(cr, kHoney.lighter(0.35));
  cairo_fill_preserve(cr);
  outlinePath(cr, ink * 0.6, kHoney.darker(0.3));
}

void paintAppIcon(cairo_t* cr, int size) {
  const Detail detail = detailFor(size);
  const Shape s = shapeFor(detail);
  const double scale = size / kUnits;
  // Outlines stay about a pixel wide at 16 px and grow slowly with the size.
  const double ink = std::max(1.0, size / 64.0) / scale;

  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  if (detail != Detail::Tiny) {
    // Soft ground under the house.
    ellipse(cr, kUnits / 2 + 4, s.ground + 2, 112, 10);
    setColour(cr, kInk.withAlpha(0.28));
    cairo_fill(cr);
  }
  glasshouse(cr, s, detail, ink);
  pot(cr, s, detail, ink);
  sprout(cr, s, detail, ink);
  if (detail == Detail::Full) {
    sparkle(cr, 192, 92, 18, ink);
    sparkle(cr, 66, 138, 11, ink);
  }
  cairo_restore(cr);
}

const RegisterAppIcon kRegistered{paintAppIcon};

}  // namespace
}  // namespace greenmoot::artgen
