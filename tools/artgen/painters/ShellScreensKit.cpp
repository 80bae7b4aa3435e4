/*
 * Paints the pieces of the shell-screen artwork onto a caller's cairo context: sky, sun, clouds,
 * hills, trees and plants, a glasshouse, garden props, parchment, boards, and text marks. Each
 * public painter builds cairo paths and then fills or strokes them, often through helpers declared
 * elsewhere such as fillLit, softGlow, outlinePath and ellipse. Painters that take an Rng draw
 * from it in a fixed order, so the caller's sequence of calls fixes every random layout.
 * File-local helpers supply a blurred drop shadow rendered through an off-screen mask, a
 * quadratic-to-cubic curve adapter and Pango layout setup. Text becomes paths in textPath, is
 * sized by sizeForWidth and glyphCentre, and is painted by fancyText and the three logo painters.
 * Many painters change the source, line width or line cap without restoring them.
 */
#include "painters/ShellScreensKit.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <pango/pangocairo.h>

namespace greenmoot::artgen::shell {
namespace {

// A blurred, offset copy of whatever path `shape` makes, painted under what comes next.
// Only the shape's own neighbourhood is blurred, so small shadows stay cheap.
void softShadow(cairo_t* cr, const std::function<void(cairo_t*)>& shape, double dx, double dy,
                int blur, double opacity) {
  // The shape callback runs twice: here on cr only to measure its extents, then on a separate mask
  // context where it is filled. The save pairs with a restore on both the early and the normal
  // exit, and the measured path is discarded, so cr's path is empty afterwards.
  cairo_save(cr);
  cairo_new_path(cr);
  shape(cr);
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
  cairo_path_extents(cr, &x0, &y0, &x1, &y1);
  cairo_new_path(cr);
  // The four corners of the user-space box are mapped one by one to device space, because under
  // rotation the device box is not spanned by two mapped corners alone. For example, a 10 by 10
  // box rotated 45 degrees spans about 14.1 device pixels each way.
  double xs[4] = {x0, x1, x0, x1};
  double ys[4] = {y0, y0, y1, y1};
  // The large sentinels are replaced by the first corner, so the min and max loop needs no special
  // first case.
  double left = 1e9;
  double top = 1e9;
  double right = -1e9;
  double bottom = -1e9;
  for (int i = 0; i < 4; ++i) {
    cairo_user_to_device(cr, &xs[i], &ys[i]);
    left = std::min(left, xs[i]);
    top = std::min(top, ys[i]);
    right = std::max(right, xs[i]);
    bottom = std::max(bottom, ys[i]);
  }
  // The pad leaves room for the blur to spread. With blur 5 the pad is 17, so a 100 by 40 device
  // box gives a 135 by 75 mask (100 + 34 + 1).
  const int pad = 3 * blur + 2;
  const int mw = static_cast<int>(right - left) + 2 * pad + 1;
  const int mh = static_cast<int>(bottom - top) + 2 * pad + 1;
  // Empty or inverted extents, or a mask wider or taller than 4000 pixels, skip the shadow. The
  // context is restored and nothing is drawn.
  if (mw <= 0 || mh <= 0 || mw > 4000 || mh > 4000) {
    cairo_restore(cr);
    return;
  }
  // Flooring aligns the mask with whole device pixels. ox and oy are the device position of the
  // mask's top-left corner.
  const double ox = std::floor(left) - pad;
  const double oy = std::floor(top) - pad;
  cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, mw, mh);
  cairo_t* mcr = cairo_create(mask);
  // The mask context first shifts by minus the origin, then applies cr's full user-to-device
  // matrix. The shape callback therefore draws in the same user coordinates it uses on cr and
  // lands in the mask at its device position minus the origin.
  cairo_translate(mcr, -ox, -oy);
  cairo_matrix_t matrix;
  cairo_get_matrix(cr, &matrix);
  cairo_transform(mcr, &matrix);
  shape(mcr);
  cairo_set_source_rgba(mcr, 0, 0, 0, 1);
  cairo_fill(mcr);
  cairo_destroy(mcr);
  // blurSurface is declared elsewhere; it receives the filled mask and the blur value.
  blurSurface(mask, blur);
  // Resetting to the identity matrix makes the mask offset device pixels, matching ox and oy. So
  // dx and dy are device pixels, not user units. The matrix comes back at the restore.
  cairo_identity_matrix(cr);
  cairo_set_source_rgba(cr, 0.16, 0.09, 0.04, opacity);
  // The fixed shadow colour, at the caller's opacity, is painted only where the blurred mask has
  // alpha, shifted by dx and dy.
  cairo_mask_surface(cr, mask, ox + dx, oy + dy);
  cairo_restore(cr);
  cairo_surface_destroy(mask);
}

// Converts a quadratic Bézier with control (cx, cy) into cairo's cubic by placing each cubic
// control two thirds of the way from an endpoint toward the quadratic control. It needs a current
// point. For example, from (0,0) with control (3,3) to (6,0), the cubic controls are (2,2) and
// (4,2).
void quadTo(cairo_t* cr, double cx, double cy, double x, double y) {
  double x0 = 0;
  double y0 = 0;
  cairo_get_current_point(cr, &x0, &y0);
  cairo_curve_to(cr, x0 + (cx - x0) * 2 / 3, y0 + (cy - y0) * 2 / 3, x + (cx - x) * 2 / 3,
                 y + (cy - y) * 2 / 3, x, y);
}

// Starting a new sub-path before each arc stops cairo joining circles with a line. All circles go
// into one path, so a single fill under the default winding rule covers their union.
void circlesPath(cairo_t* cr, const std::vector<Circle>& circles) {
  for (const Circle& c : circles) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x, c.y, c.r, 0, 2 * M_PI);
  }
}

// The caller owns the returned layout and must g_object_unref it. The size is absolute, in user
// units. letterSpacing is a fraction of the size: 0.02 at size 100 adds 2 units per letter,
// converted to Pango units by PANGO_SCALE.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const std::string& font,
                        double size, double letterSpacing) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  PangoFontDescription* description = pango_font_description_from_string(font.c_str());
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  // Zero spacing leaves the layout without an attribute list. The layout holds its own reference
  // to the list, so unreffing it here is balanced.
  if (letterSpacing != 0) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_letter_spacing_new(
                                           static_cast<int>(letterSpacing * size * PANGO_SCALE)));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
  }
  pango_layout_set_text(layout, text.c_str(), -1);
  return layout;
}

// Returns how far the centre of the glyph at byte index sits from the centre of the whole text's
// ink box. Callers can place ornaments over a letter of text that textPath centred on its ink. The
// glyph rectangle is in Pango units and is scaled down, while the ink extents are already pixels.
// For example, a glyph centred at 300 px with ink x 5 and width 500 gives 300 − 5 − 250 = 45.
double glyphCentre(cairo_t* cr, const std::string& text, const std::string& font, double size,
                   double letterSpacing, int index) {
  PangoLayout* layout = makeLayout(cr, text, font, size, letterSpacing);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  PangoRectangle glyph;
  pango_layout_index_to_pos(layout, index, &glyph);
  g_object_unref(layout);
  const double centre = (glyph.x + glyph.width / 2.0) / PANGO_SCALE;
  return centre - ink.x - ink.width / 2.0;
}

}  // namespace

// True when the point lies inside any box grown by margin on every side, with the edges included.
// An empty list gives false.
bool touches(const std::vector<Box>& boxes, double x, double y, double margin) {
  return std::any_of(boxes.begin(), boxes.end(), [&](const Box& b) {
    return x >= b.x - margin && x <= b.x + b.w + margin && y >= b.y - margin &&
           y <= b.y + b.h + margin;
  });
}

// The translate and rotate let the wing geometry be written around the origin. The restore at the
// end undoes them.
void butterfly(cairo_t* cr, double x, double y, double size, const Rgba& wing, double turn) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  // side −1 and +1 mirror the x offsets. All four wing ellipses join one path, which is filled
  // with one gradient spanning −size/2 to size/2 and then outlined.
  for (int side = -1; side <= 1; side += 2) {
    ellipse(cr, side * size * 0.42, -size * 0.2, size * 0.45, size * 0.32);
    ellipse(cr, side * size * 0.3, size * 0.25, size * 0.3, size * 0.22);
  }
  fillVertical(cr, -size * 0.5, size * 0.5, wing.lighter(0.3), wing.darker(0.1));
  // The outline width is floored at 0.8 so small butterflies keep a visible edge.
  outlinePath(cr, std::max(0.8, size * 0.06), mix(wing, palette::kInk, 0.7));
  for (int side = -1; side <= 1; side += 2) {
    // One round spot per side is added near the top of each upper wing, and the spots are filled
    // together in translucent white.
    cairo_new_sub_path(cr);
    cairo_arc(cr, side * size * 0.45, -size * 0.22, size * 0.1, 0, 2 * M_PI);
  }
  setColour(cr, palette::kWhite.withAlpha(0.8));
  cairo_fill(cr);
  // The body is a narrow upright ellipse drawn last, so it sits over the wing roots.
  ellipse(cr, 0, 0, size * 0.08, size * 0.42);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
  cairo_restore(cr);
}

// Fills the current path with a vertical three-stop gradient from y0 to y1, with middle at the
// halfway point, and consumes the path. The pattern can be destroyed right after the fill because
// the context keeps its own reference while it is the source.
void fillGradient3(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& middle,
                   const Rgba& bottom) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(pattern, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(pattern, 0.5, middle.r, middle.g, middle.b, middle.a);
  cairo_pattern_add_color_stop_rgba(pattern, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void sky(cairo_t* cr, double x, double y, double w, double h, const Rgba& top,
         const Rgba& horizon) {
  // The middle stop is mix(top, horizon, 0.6), placed at half the height.
  cairo_rectangle(cr, x, y, w, h);
  fillGradient3(cr, y, y + h, top, mix(top, horizon, 0.6), horizon);
}

void sun(cairo_t* cr, double cx, double cy, double radius, double w, double h) {
  // Everything is clipped to the canvas rectangle, because the rays reach ten radii from the
  // centre.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_clip(cr);
  // Rays: thin wedges fading out from the sun.
  cairo_pattern_t* rays = cairo_pattern_create_radial(cx, cy, radius, cx, cy, radius * 9);
  // The gradient starts at one radius and fades to zero alpha at nine radii. Cairo's default pad
  // extend keeps the alpha at zero beyond that, so the last radius of each wedge is invisible.
  cairo_pattern_add_color_stop_rgba(rays, 0, 1, 0.98, 0.85, 0.28);
  cairo_pattern_add_color_stop_rgba(rays, 1, 1, 0.98, 0.85, 0);
  for (int i = 0; i < 18; ++i) {
    const double a = i * 2 * M_PI / 18 + 0.1;
    // The wedge half-angle cycles through 0.045, 0.065 and 0.085 radians with i % 3, so
    // neighbouring rays differ in width. The 0.1 offset turns the whole fan.
    const double spread = 0.045 + 0.02 * (i % 3);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a - spread) * radius * 10, cy + std::sin(a - spread) * radius * 10);
    cairo_line_to(cr, cx + std::cos(a + spread) * radius * 10, cy + std::sin(a + spread) * radius * 10);
    cairo_close_path(cr);
  }
  cairo_set_source(cr, rays);
  cairo_fill(cr);
  cairo_pattern_destroy(rays);
  // The two glows are drawn after the rays and before the disc, so the disc stays crisp on top.
  softGlow(cr, cx, cy, radius * 6, hex(0xFFF6D8, 0.55));
  softGlow(cr, cx, cy, radius * 2.2, hex(0xFFFBEA, 0.8));
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  // The highlight focus sits 0.3 radius up and left of centre, which gives the disc a lit
  // upper-left side.
  cairo_pattern_t* disc = cairo_pattern_create_radial(cx - radius * 0.3, cy - radius * 0.3, 0,
                                                      cx, cy, radius);
  cairo_pattern_add_color_stop_rgba(disc, 0, 1, 1, 0.97, 1);
  cairo_pattern_add_color_stop_rgba(disc, 1, 1, 0.93, 0.7, 1);
  cairo_set_source(cr, disc);
  cairo_fill(cr);
  cairo_pattern_destroy(disc);
  cairo_restore(cr);
}

void cloud(cairo_t* cr, double cx, double cy, double scale, Rng& rng, double opacity) {
  std::vector<Circle> puffs;
  const int count = 5 + rng.below(3);
  for (int i = 0; i < count; ++i) {
    // t spreads the puffs evenly around cx. For 5 puffs it is −0.4, −0.2, 0, 0.2 and 0.4. The
    // cosine makes middle puffs largest: at t = 0 the base radius is 20 + 14 = 34, and at t = ±0.4
    // it is about 24.3, before jitter and scale.
    const double t = (i + 0.5) / count - 0.5;
    const double r = scale * (20 + 14 * std::cos(t * M_PI) + rng.range(-4, 4));
    // Each centre is lifted 0.55 r above cy, so larger puffs also rise higher.
    puffs.push_back({cx + t * 120 * scale + rng.range(-6, 6) * scale,
                     cy - r * 0.55 + rng.range(-4, 3) * scale, r});
  }
  // A flat bottom: one long ellipse under the puffs.
  cairo_push_group(cr);
  // The whole cloud is drawn inside a group and composited once with paint_with_alpha. Overlapping
  // puffs, base and highlights therefore do not stack their transparency.
  circlesPath(cr, puffs);
  ellipse(cr, cx, cy, 70 * scale, 14 * scale);
  // The gradient spans from 50·scale above cy down to 14·scale below it.
  fillGradient3(cr, cy - 50 * scale, cy + 14 * scale, palette::kWhite, hex(0xFBFCFF),
                mix(palette::kSky, palette::kWhite, 0.35));
  // Lit tops.
  for (const Circle& c : puffs) {
    softGlow(cr, c.x - c.r * 0.3, c.y - c.r * 0.35, c.r * 0.7, palette::kWhite.withAlpha(0.7));
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, opacity);
}

void hills(cairo_t* cr, double w, double ridgeY, double amplitude, double bottom,
           const Rgba& top, const Rgba& low, Rng& rng) {
  // Four draws, in fixed order, pick two frequencies and two phases, so the same Rng state always
  // yields the same ridge. The weights 0.7 and 0.3 add to 1, so the ridge stays within ridgeY ±
  // amplitude.
  const double f1 = rng.range(0.004, 0.008);
  const double f2 = rng.range(0.011, 0.019);
  const double p1 = rng.range(0, 6.28);
  const double p2 = rng.range(0, 6.28);
  cairo_move_to(cr, -2, bottom);
  // The path starts at the bottom-left and samples every 4 units from −2 to w + 2, overhanging
  // both edges. For w = 800 that is 202 ridge points.
  for (double x = -2; x <= w + 2; x += 4) {
    const double y = ridgeY + amplitude * (0.7 * std::sin(x * f1 + p1) + 0.3 * std::sin(x * f2 + p2));
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, w + 2, bottom);
  cairo_close_path(cr);
  // The gradient begins at the highest the ridge can reach, so the top colour lines up with the
  // crest.
  cairo_pattern_t* pattern = verticalGradient(ridgeY - amplitude, bottom, top, low);
  cairo_set_source(cr, pattern);
  cairo_fill(cr);
  cairo_pattern_destroy(pattern);
}

void foliage(cairo_t* cr, const std::vector<Circle>& circles, const Rgba& base, double outline) {
  // The outline is stroked first and covered by the fill, so only the outer contour shows.
  if (outline > 0) {
    circlesPath(cr, circles);
    setColour(cr, mix(base, palette::kInk, 0.65));
    cairo_set_line_width(cr, outline * 2);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  circlesPath(cr, circles);
  setColour(cr, base.darker(0.22));
  // The same path is filled with a darker base and then reused as the clip. Everything after it
  // stays inside the silhouette until the restore.
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  for (const Circle& c : circles) {
    cairo_new_sub_path(cr);
    // Shade layers: circles at 80% radius, shifted up and left, in the base colour, then smaller
    // ones further up-left in a lighter tone. This leaves the darker base showing only on the
    // lower-right.
    cairo_arc(cr, c.x - c.r * 0.18, c.y - c.r * 0.22, c.r * 0.8, 0, 2 * M_PI);
  }
  setColour(cr, base);
  cairo_fill(cr);
  for (const Circle& c : circles) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, c.x - c.r * 0.32, c.y - c.r * 0.38, c.r * 0.45, 0, 2 * M_PI);
  }
  setColour(cr, base.lighter(0.16));
  cairo_fill(cr);
  cairo_restore(cr);
}

void roundTree(cairo_t* cr, double x, double groundY, double size, const Rgba& leaf, Rng& rng) {
  // Trunk.
  cairo_move_to(cr, x - size * 0.08, groundY);
  // The trunk tapers from 0.17 size wide at the ground to 0.07 wide at 0.7 size above it. It is
  // filled before the canopy so the leaves cover its top.
  cairo_curve_to(cr, x - size * 0.05, groundY - size * 0.3, x - size * 0.06, groundY - size * 0.5,
                 x - size * 0.03, groundY - size * 0.7);
  cairo_line_to(cr, x + size * 0.04, groundY - size * 0.7);
  cairo_curve_to(cr, x + size * 0.05, groundY - size * 0.45, x + size * 0.05, groundY - size * 0.3,
                 x + size * 0.09, groundY);
  cairo_close_path(cr);
  fillLit(cr, palette::kWoodDark, groundY - size * 0.7, groundY, 1.2);
  std::vector<Circle> canopy;
  const double cy = groundY - size * 0.85;
  // Nine canopy circles centre around a point 0.85 size above ground. They scatter up to 0.28 size
  // away, stretched 1.2 wide and 0.8 tall. Each takes three draws, in order: angle, distance,
  // radius.
  for (int i = 0; i < 9; ++i) {
    const double a = rng.range(0, 2 * M_PI);
    const double d = rng.range(0, size * 0.28);
    canopy.push_back({x + std::cos(a) * d * 1.2, cy + std::sin(a) * d * 0.8,
                      size * rng.range(0.2, 0.3)});
  }
  foliage(cr, canopy, leaf, 1.2);
}

void poplar(cairo_t* cr, double x, double groundY, double height, const Rgba& leaf) {
  // w is 0.16 of the height. The outline is a spindle from the tip down to a base 0.4 w wide, 0.02
  // height above ground.
  const double w = height * 0.16;
  cairo_move_to(cr, x, groundY - height);
  cairo_curve_to(cr, x + w * 1.1, groundY - height * 0.7, x + w * 1.1, groundY - height * 0.15,
                 x + w * 0.2, groundY - height * 0.02);
  cairo_line_to(cr, x - w * 0.2, groundY - height * 0.02);
  cairo_curve_to(cr, x - w * 1.1, groundY - height * 0.15, x - w * 1.1, groundY - height * 0.7,
                 x, groundY - height);
  cairo_close_path(cr);
  // The horizontal gradient puts the lighter leaf tone on the left edge and the darker one on the
  // right. fill_preserve keeps the path for the outline.
  cairo_pattern_t* lit = cairo_pattern_create_linear(x - w, 0, x + w, 0);
  const Rgba light = leaf.lighter(0.15);
  const Rgba dark = leaf.darker(0.25);
  cairo_pattern_add_color_stop_rgba(lit, 0, light.r, light.g, light.b, light.a);
  cairo_pattern_add_color_stop_rgba(lit, 1, dark.r, dark.g, dark.b, dark.a);
  cairo_set_source(cr, lit);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(lit);
  outlinePath(cr, 1.2, mix(leaf, palette::kInk, 0.6));
}

void bush(cairo_t* cr, double cx, double groundY, double w, double h, const Rgba& leaf, Rng& rng,
          int blossoms, const Rgba& blossom) {
  std::vector<Circle> circles;
  // The number of circles is the width over 0.45 times the height, with at least 3. For example, w
  // = 90 and h = 40 give 5 circles.
  const int count = std::max(3, static_cast<int>(w / (h * 0.45)));
  for (int i = 0; i < count; ++i) {
    const double t = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    // The dome peaks mid-bush, so the middle circles are larger and sit 0.35 h higher. Centres are
    // inset by 0.8 r from each end so the ends stay close to the given width.
    const double dome = std::sin(t * M_PI);
    const double r = h * (0.32 + 0.18 * dome) * rng.range(0.9, 1.1);
    circles.push_back({cx - w / 2 + r * 0.8 + t * (w - r * 1.6), groundY - r * 0.9 - h * 0.35 * dome, r});
  }
  foliage(cr, circles, leaf);
  for (int i = 0; i < blossoms; ++i) {
    const Circle& c = circles[static_cast<std::size_t>(rng.below(static_cast<int>(circles.size())))];
    // Angles from −π to 0.2 point mostly upward on screen, and distances of 0.2–0.8 r keep
    // blossoms inside their circle.
    const double a = rng.range(-M_PI, 0.2);
    const double d = rng.range(0.2, 0.8) * c.r;
    flower(cr, c.x + std::cos(a) * d, c.y + std::sin(a) * d, rng.range(3, 5.5), blossom,
           palette::kHoney, 5, rng.range(0, 1));
  }
}

void flower(cairo_t* cr, double x, double y, double r, const Rgba& petal, const Rgba& centre,
            int petals, double turn) {
  // Each petal is a unit circle, scaled into a 0.6 r by 0.38 r ellipse, turned to point outward
  // and centred 0.55 r from the middle. Cairo stores path points in device space when they are
  // added, so the restore does not undo a petal's shape.
  for (int i = 0; i < petals; ++i) {
    const double a = turn + i * 2 * M_PI / petals;
    cairo_save(cr);
    cairo_translate(cr, x + std::cos(a) * r * 0.55, y + std::sin(a) * r * 0.55);
    cairo_rotate(cr, a);
    cairo_scale(cr, r * 0.6, r * 0.38);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
  }
  // All petals are filled and stroked together; the stroke is floored at 0.6 wide. A lighter disc
  // offset up-left goes on next, then the centre disc on top.
  setColour(cr, petal);
  cairo_fill_preserve(cr);
  setColour(cr, mix(petal, palette::kInk, 0.55));
  cairo_set_line_width(cr, std::max(0.6, r * 0.12));
  cairo_stroke(cr);
  cairo_arc(cr, x - r * 0.1, y - r * 0.1, r * 0.28, 0, 2 * M_PI);
  setColour(cr, petal.lighter(0.45));
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.26, 0, 2 * M_PI);
  setColour(cr, centre);
  cairo_fill(cr);
}

void grassTuft(cairo_t* cr, double x, double y, double h, const Rgba& colour, Rng& rng) {
  // Each blade is a closed shape of two quadratic curves, from a base 0.12 h wide up to a tip that
  // leans by lean times its length. All blades are filled together in one colour.
  const int blades = 3 + rng.below(3);
  for (int i = 0; i < blades; ++i) {
    const double lean = rng.range(-0.6, 0.6);
    const double len = h * rng.range(0.6, 1.0);
    const double bx = x + rng.range(-h * 0.25, h * 0.25);
    cairo_move_to(cr, bx - h * 0.06, y);
    quadTo(cr, bx + lean * len * 0.3, y - len * 0.6, bx + lean * len, y - len);
    quadTo(cr, bx + lean * len * 0.3 + h * 0.03, y - len * 0.5, bx + h * 0.06, y);
    cairo_close_path(cr);
  }
  setColour(cr, colour);
  cairo_fill(cr);
}

void lawnTexture(cairo_t* cr, double x, double y, double w, double h, const Rgba& base, Rng& rng,
                 int tufts) {
  // Everything is clipped to the lawn rectangle, so dapples and tufts near the edges are cut off
  // cleanly.
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  // Soft dapples, bigger nearer the viewer.
  for (int i = 0; i < 140; ++i) {
    // depth runs from 0 at the top edge to 1 at the bottom. Dapple radius ranges from 6 to at most
    // 34, so marks grow toward the viewer. Each dapple takes three uniform draws: y, radius, x.
    const double py = y + rng.uniform() * h;
    const double depth = (py - y) / h;
    const double r = 6 + 28 * depth * rng.uniform();
    ellipse(cr, x + rng.uniform() * w, py, r * 1.8, r * 0.5);
    // Each dapple is filled on its own, alternating lighter and darker at 0.22 alpha so the lawn
    // varies without drifting in tone.
    setColour(cr, (i % 2 ? base.lighter(0.1) : base.darker(0.08)).withAlpha(0.22));
    cairo_fill(cr);
  }
  for (int i = 0; i < tufts; ++i) {
    const double py = y + rng.uniform() * h;
    const double depth = (py - y) / h;
    // Tuft height grows from 4 at the top to 14 at the bottom. Every third tuft, where i % 3 is 0,
    // is lighter and the rest darker.
    grassTuft(cr, x + rng.uniform() * w, py, 4 + 10 * depth,
              (i % 3 ? base.darker(0.18) : base.lighter(0.2)).withAlpha(0.8), rng);
  }
  cairo_restore(cr);
}

void bigLeaf(cairo_t* cr, double x, double y, double length, double width, double angle,
             const Rgba& base) {
  leafPath(cr, x, y, length, width, angle);
  // The tip is one length along the angle. The gradient runs from base to tip, darker at the stem
  // and lighter at the tip.
  const double tx = x + std::cos(angle) * length;
  const double ty = y + std::sin(angle) * length;
  cairo_pattern_t* lit = cairo_pattern_create_linear(x, y, tx, ty);
  const Rgba a = base.darker(0.12);
  const Rgba b = base.lighter(0.2);
  cairo_pattern_add_color_stop_rgba(lit, 0, a.r, a.g, a.b, a.a);
  cairo_pattern_add_color_stop_rgba(lit, 1, b.r, b.g, b.b, b.a);
  cairo_set_source(cr, lit);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(lit);
  outlinePath(cr, std::max(1.0, width * 0.05), mix(base, palette::kInk, 0.65));
  // Midrib and a few veins.
  setColour(cr, base.lighter(0.35).withAlpha(0.7));
  cairo_set_line_width(cr, std::max(0.8, width * 0.04));
  // The colour set just before persists for the veins. The midrib stops at 90% of the length,
  // short of the tip.
  cairo_move_to(cr, x, y);
  cairo_line_to(cr, x + std::cos(angle) * length * 0.9, y + std::sin(angle) * length * 0.9);
  cairo_stroke(cr);
  // Veins branch at 22%, 44% and 66% of the length, 0.7 radians to each side, each 0.3 width long.
  // All six are stroked in one call at a thinner width.
  for (int i = 1; i <= 3; ++i) {
    const double t = i * 0.22;
    const double mx = x + std::cos(angle) * length * t;
    const double my = y + std::sin(angle) * length * t;
    for (int side = -1; side <= 1; side += 2) {
      const double va = angle + side * 0.7;
      cairo_move_to(cr, mx, my);
      cairo_line_to(cr, mx + std::cos(va) * width * 0.3, my + std::sin(va) * width * 0.3);
    }
  }
  cairo_set_line_width(cr, std::max(0.6, width * 0.025));
  cairo_stroke(cr);
}

void pot(cairo_t* cr, double cx, double baseY, double w, double h, const Rgba& base) {
  // The rim is 0.22 h tall. The body is a trapezoid from 0.9 w wide under the rim to 0.72 w at the
  // base. The shadow ellipse is shifted 0.1 w right and drawn first, so it lies under the pot.
  const double rimH = h * 0.22;
  const double bottomW = w * 0.72;
  softShadow(
      cr, [&](cairo_t* c) { ellipse(c, cx + w * 0.1, baseY, w * 0.55, h * 0.08); }, 0, 0, 3, 0.35);
  cairo_move_to(cr, cx - w * 0.45, baseY - h + rimH);
  cairo_line_to(cr, cx + w * 0.45, baseY - h + rimH);
  cairo_line_to(cr, cx + bottomW / 2, baseY);
  cairo_line_to(cr, cx - bottomW / 2, baseY);
  cairo_close_path(cr);
  cairo_pattern_t* body = cairo_pattern_create_linear(cx - w / 2, 0, cx + w / 2, 0);
  const Rgba light = base.lighter(0.25);
  const Rgba dark = base.darker(0.22);
  // Stops at 0, 0.3 and 1 put the brightest band left of centre and darken toward the right. The
  // pattern is reused for the rim, so it is destroyed only after the rim fill.
  cairo_pattern_add_color_stop_rgba(body, 0, base.r, base.g, base.b, 1);
  cairo_pattern_add_color_stop_rgba(body, 0.3, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(body, 1, dark.r, dark.g, dark.b, 1);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  outlinePath(cr, std::max(1.0, w * 0.03), mix(base, palette::kInk, 0.7));
  // A soft upright sheen on the lit side.
  cairo_move_to(cr, cx - w * 0.3, baseY - h + rimH + 2);
  // The sheen is a thin slanted strip on the left, just inside the body below the rim.
  cairo_line_to(cr, cx - w * 0.2, baseY - h + rimH + 2);
  cairo_line_to(cr, cx - w * 0.15, baseY - 3);
  cairo_line_to(cr, cx - w * 0.22, baseY - 3);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite.withAlpha(0.22));
  cairo_fill(cr);
  // The rim is drawn after the body and the sheen, so it covers their top edge. It spans the full
  // w, wider than the body.
  roundedRect(cr, cx - w / 2, baseY - h, w, rimH, rimH * 0.3);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  outlinePath(cr, std::max(1.0, w * 0.03), mix(base, palette::kInk, 0.7));
  // Shine on the rim.
  cairo_move_to(cr, cx - w * 0.36, baseY - h + rimH * 0.35);
  // The rim shine is a short round-capped line. The round cap stays set on the context after
  // return.
  cairo_line_to(cr, cx - w * 0.12, baseY - h + rimH * 0.35);
  setColour(cr, palette::kWhite.withAlpha(0.45));
  cairo_set_line_width(cr, std::max(1.0, rimH * 0.22));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void pottedPlant(cairo_t* cr, double cx, double baseY, double scale, Rng& rng, const Rgba& leaf,
                 int flowers, const Rgba& petal) {
  // Order matters: leaves first, then flowers, then the pot, so the pot covers the leaf bases that
  // start 3·scale below its top edge.
  const double w = 34 * scale;
  const double h = 30 * scale;
  const double top = baseY - h;
  const int leaves = 6 + rng.below(4);
  for (int i = 0; i < leaves; ++i) {
    // Leaf angles centre on straight up (−π/2) within ±1.2 radians, and flower angles within ±0.9.
    const double a = -M_PI / 2 + rng.range(-1.2, 1.2);
    bigLeaf(cr, cx + rng.range(-6, 6) * scale, top + 3 * scale, rng.range(22, 38) * scale,
            rng.range(10, 15) * scale, a, mix(leaf, palette::kLeafLight, rng.range(0, 0.35)));
  }
  for (int i = 0; i < flowers; ++i) {
    const double a = -M_PI / 2 + rng.range(-0.9, 0.9);
    const double d = rng.range(20, 34) * scale;
    flower(cr, cx + std::cos(a) * d, top + std::sin(a) * d, rng.range(5, 7) * scale, petal,
           palette::kHoney, 5, rng.range(0, 1));
  }
  pot(cr, cx, baseY, w, h, palette::kClay);
}

void glasshouse(cairo_t* cr, double x, double groundY, double w, double wallH, double roofH,
                Rng& rng) {
  // The central pavilion is 0.42 of the width. For example, w = 500 gives cw = 210, so the
  // pavilion spans x+145 to x+355 and each wing is 145 wide.
  const double cw = w * 0.42;  // central pavilion
  const double cx = x + w / 2;
  const double wingH = wallH * 0.78;
  const double wingRise = roofH * 0.35;
  const Rgba frame = palette::kCream;
  const Rgba frameLine = mix(palette::kCream, palette::kInk, 0.55);
  const double plinth = wallH * 0.16;

  // A section is a closed polygon plus the horizontal span used for the rectangles and loops that
  // fill it.
  struct Section {
    std::vector<std::pair<double, double>> outline;
    double left;
    double right;
  };
  // Wings: a lean-to roof rising towards the pavilion.
  const Section leftWing{{{x, groundY},
                          {x, groundY - wingH},
                          {cx - cw / 2, groundY - wingH - wingRise},
                          {cx - cw / 2, groundY}},
                         x,
                         cx - cw / 2};
  // Each wing's roof rises from wingH at the outer wall to wingH + wingRise at the pavilion wall,
  // which makes a lean-to. The pavilion adds a gable peak roofH above its walls.
  const Section rightWing{{{cx + cw / 2, groundY},
                           {cx + cw / 2, groundY - wingH - wingRise},
                           {x + w, groundY - wingH},
                           {x + w, groundY}},
                          cx + cw / 2,
                          x + w};
  const Section pavilion{{{cx - cw / 2, groundY},
                          {cx - cw / 2, groundY - wallH},
                          {cx, groundY - wallH - roofH},
                          {cx + cw / 2, groundY - wallH},
                          {cx + cw / 2, groundY}},
                         cx - cw / 2,
                         cx + cw / 2};
  // The lambda moves to the first vertex, draws lines through the rest, and closes the polygon.
  const auto path = [](cairo_t* c, const Section& s) {
    bool first = true;
    for (const auto& [px, py] : s.outline) {
      if (first) {
        cairo_move_to(c, px, py);
        first = false;
      } else {
        cairo_line_to(c, px, py);
      }
    }
    cairo_close_path(c);
  };
  // One blurred shadow covers all three sections, offset 6 and 4 device pixels, with blur 5 and
  // opacity 0.3.
  softShadow(
      cr,
      [&](cairo_t* c) {
        path(c, leftWing);
        path(c, rightWing);
        path(c, pavilion);
      },
      6, 4, 5, 0.3);

  // The order left wing, right wing, pavilion makes the pavilion's frame overlap the wings' inner
  // walls.
  for (const Section* s : {&leftWing, &rightWing, &pavilion}) {
    // top becomes the smallest y of the outline, which is the section's highest point on screen.
    double top = groundY;
    for (const auto& point : s->outline) {
      top = std::min(top, point.second);
    }
    // The clip limits the interior, glass, sheens, plinth and glazing bars to the section's shape.
    // It ends at the restore before the frame stroke, so the frame straddles the edge.
    cairo_save(cr);
    path(cr, *s);
    cairo_clip(cr);
    // Inside: shady green air with plants on benches.
    cairo_rectangle(cr, s->left, top, s->right - s->left, groundY - top);
    // The interior base is a three-stop gradient from a sky-tinted glass at the top to a darker
    // leaf tint at the ground.
    fillGradient3(cr, top, groundY, mix(palette::kGlassDeep, palette::kSky, 0.35),
                  mix(palette::kGlassDeep, palette::kLeafDark, 0.35),
                  mix(palette::kGlassDeep, palette::kLeafDark, 0.6).darker(0.15));
    std::vector<Circle> inside;
    for (double px = s->left + 8; px < s->right; px += rng.range(14, 24)) {
      // Interior bushes step right by 14–24 from 8 inside the left edge. Their centres sit above
      // the plinth and they are drawn with no outline. Draws follow the braced-initialiser order:
      // height, radius, then the step.
      inside.push_back({px, groundY - plinth - rng.range(8, wallH * 0.45), rng.range(9, 18)});
    }
    foliage(cr, inside, mix(palette::kLeaf, palette::kGlassDeep, 0.35), 0);
    // Glass over it: brighter at the top where it catches the sky.
    cairo_rectangle(cr, s->left, top, s->right - s->left, groundY - top);
    // Translucent glass layered over the plants: 0.7 alpha at the top down to 0.2 at the ground,
    // so plants show more clearly low down.
    fillGradient3(cr, top, groundY, palette::kGlassLight.withAlpha(0.7),
                  palette::kGlass.withAlpha(0.35), palette::kGlass.withAlpha(0.2));
    // Diagonal sheens from the top-left light.
    for (double sx = s->left - 40; sx < s->right + 40; sx += rng.range(45, 80)) {
      // Each sheen is a parallelogram that leans 0.45 across per unit of height toward the right
      // at the top. Starting 40 before the left edge lets the slant still reach that edge, and the
      // clip trims the overhang.
      const double sw = rng.range(8, 22);
      cairo_move_to(cr, sx, groundY);
      cairo_line_to(cr, sx + sw, groundY);
      cairo_line_to(cr, sx + sw + (groundY - top) * 0.45, top);
      cairo_line_to(cr, sx + (groundY - top) * 0.45, top);
      cairo_close_path(cr);
      setColour(cr, palette::kWhite.withAlpha(rng.range(0.1, 0.22)));
      cairo_fill(cr);
    }
    // Brick plinth with a stone cap.
    cairo_rectangle(cr, s->left, groundY - plinth, s->right - s->left, plinth);
    // The plinth is 0.16 of the wall height. Courses are at least 4 tall. Vertical joints fall
    // every 2.2 course heights, with alternate rows shifted by one course height. For example,
    // wallH 150 gives a 24-tall plinth with three courses 8 tall.
    fillVertical(cr, groundY - plinth, groundY, palette::kClay.lighter(0.1), palette::kClay.darker(0.2));
    // Clearing the path first means the mortar lines form a fresh path that is stroked in one
    // call.
    cairo_new_path(cr);
    const double brickH = std::max(4.0, plinth / 3);
    int row = 0;
    for (double by = groundY - plinth; by < groundY; by += brickH, ++row) {
      cairo_move_to(cr, s->left, by);
      cairo_line_to(cr, s->right, by);
      for (double bx = s->left + (row % 2) * brickH; bx < s->right; bx += brickH * 2.2) {
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, bx, by + brickH);
      }
    }
    setColour(cr, palette::kClayDark.withAlpha(0.55));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    // The stone cap is a 4-tall strip from 3 above the plinth top to 1 below it, covering the top
    // mortar line.
    cairo_rectangle(cr, s->left, groundY - plinth - 3, s->right - s->left, 4);
    setColour(cr, palette::kStone.lighter(0.2));
    cairo_fill(cr);
    // Glazing bars.
    const double pane = std::max(16.0, (s->right - s->left) / std::round((s->right - s->left) / 24));
    // Pane width is the section width divided by the rounded number of roughly 24-wide panes, with
    // a floor of 16. For example, 145 wide gives round(6.04) = 6 panes of about 24.2. The stop 2
    // short of the right edge avoids a bar on top of the frame.
    for (double bx = s->left + pane; bx < s->right - 2; bx += pane) {
      cairo_move_to(cr, bx, groundY - plinth);
      cairo_line_to(cr, bx, top);
    }
    // Two horizontal bars sit at 42% and 78% of the wall height above the plinth. The clip removes
    // any part above a wing's sloping roof.
    for (double frac : {0.42, 0.78}) {
      const double by = groundY - plinth - (wallH - plinth) * frac;
      cairo_move_to(cr, s->left, by);
      cairo_line_to(cr, s->right, by);
    }
    // Double stroke: a 4.2-wide dark line, then a 2.4-wide cream line on the same path, leaving a
    // 0.9-wide dark edge on each side of every bar.
    setColour(cr, frameLine);
    cairo_set_line_width(cr, 4.2);
    cairo_stroke_preserve(cr);
    setColour(cr, frame);
    cairo_set_line_width(cr, 2.4);
    cairo_stroke(cr);
    cairo_restore(cr);
    // Frame around the section.
    path(cr, *s);
    // The frame is stroked outside the clip, 6 wide in cream, and then outlined at 1.5.
    setColour(cr, frame);
    cairo_set_line_width(cr, 6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    outlinePath(cr, 1.5);
  }
  // The eaves line where the gable begins, and the ridge ornament.
  cairo_move_to(cr, cx - cw / 2, groundY - wallH);
  // The eaves line marks the pavilion wall top, where the gable begins. It uses the same
  // light-over-dark double stroke, widths 5 and 1.
  cairo_line_to(cr, cx + cw / 2, groundY - wallH);
  setColour(cr, frame);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  setColour(cr, frameLine);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A round window in the gable.
  const double gy = groundY - wallH - roofH * 0.4;
  // The round window is centred 0.4 roofH above the eaves with a radius of 0.22 roofH. Four
  // diameters at 45-degree steps give eight spokes, stroked in cream.
  const double gr = roofH * 0.22;
  cairo_arc(cr, cx, gy, gr, 0, 2 * M_PI);
  setColour(cr, palette::kGlassLight);
  cairo_fill_preserve(cr);
  setColour(cr, frame);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  outlinePath(cr, 1, frameLine);
  for (int i = 0; i < 4; ++i) {
    const double a = i * M_PI / 4;
    cairo_move_to(cr, cx + std::cos(a) * gr, gy + std::sin(a) * gr);
    cairo_line_to(cr, cx - std::cos(a) * gr, gy - std::sin(a) * gr);
  }
  setColour(cr, frame);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // Finial.
  cairo_move_to(cr, cx, groundY - wallH - roofH);
  // The finial rod rises 14 above the ridge. The ball, radius 4.5, is centred 16 above it. Its lit
  // band runs 21 to 11 above the ridge, which covers the ball's 11.5 to 20.5.
  cairo_line_to(cr, cx, groundY - wallH - roofH - 14);
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_arc(cr, cx, groundY - wallH - roofH - 16, 4.5, 0, 2 * M_PI);
  fillLit(cr, palette::kHoney, groundY - wallH - roofH - 21, groundY - wallH - roofH - 11, 1);
  // Door.
  const double dw = cw * 0.3;
  // The door is 0.3 of the pavilion width and 0.7 of the wall tall, centred, and reaches 2 below
  // the ground line so no gap shows.
  const double dh = wallH * 0.7;
  const double dx = cx - dw / 2;
  roundedRect(cr, dx, groundY - dh, dw, dh + 2, 3);
  setColour(cr, palette::kLeafDark.darker(0.1));
  cairo_fill_preserve(cr);
  setColour(cr, frame);
  cairo_set_line_width(cr, 5);
  cairo_stroke_preserve(cr);
  outlinePath(cr, 1.2);
  for (int i = 0; i < 2; ++i) {
    // Two glass panes in the door's upper part, each dw/2 − 6 wide, side by side, are filled and
    // edged together. The knob is a small honey dot to the right.
    cairo_rectangle(cr, dx + 4 + i * (dw / 2 - 2), groundY - dh + 5, dw / 2 - 6, dh * 0.55);
  }
  fillVertical(cr, groundY - dh, groundY - dh * 0.4, palette::kGlassLight, palette::kGlass);
  setColour(cr, frameLine);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_arc(cr, cx + dw * 0.3, groundY - dh * 0.38, 2.5, 0, 2 * M_PI);
  setColour(cr, palette::kHoney);
  cairo_fill(cr);
  // Step.
  roundedRect(cr, dx - 8, groundY - 2, dw + 16, 7, 2);
  // The step is 16 wider than the door, 8 on each side, and straddles the ground line.
  fillLit(cr, palette::kStone, groundY - 2, groundY + 5, 1);
}

void wateringCan(cairo_t* cr, double x, double baseY, double s) {
  // Spout.
  cairo_move_to(cr, x + 24 * s, baseY - 14 * s);
  // Drawn back to front: spout, the rose at its end, the handle, then the body, so the body hides
  // where the spout and handle join it. Every size scales with s, and the body is 52 by 36 s
  // standing on baseY.
  cairo_line_to(cr, x + 52 * s, baseY - 42 * s);
  cairo_line_to(cr, x + 56 * s, baseY - 38 * s);
  cairo_line_to(cr, x + 28 * s, baseY - 6 * s);
  cairo_close_path(cr);
  fillLit(cr, palette::kGlassDeep, baseY - 42 * s, baseY, 1.2);
  ellipse(cr, x + 55 * s, baseY - 42 * s, 6 * s, 3.5 * s);
  fillLit(cr, palette::kGlassDeep.lighter(0.2), baseY - 46 * s, baseY - 38 * s, 1);
  // Handle.
  cairo_arc(cr, x - 4 * s, baseY - 34 * s, 16 * s, M_PI * 0.9, M_PI * 2.05);
  // The handle arc runs from 0.9π round to 2.05π, a little past the right side. It is stroked 6 s
  // in ink, then 3.5 s in the can's colour on top, which leaves an inked rim.
  setColour(cr, palette::kInk);
  cairo_set_line_width(cr, 6 * s);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kGlassDeep);
  cairo_set_line_width(cr, 3.5 * s);
  cairo_stroke(cr);
  // Body.
  roundedRect(cr, x - 26 * s, baseY - 36 * s, 52 * s, 36 * s, 6 * s);
  // The body's horizontal gradient is lighter on the left. The 4 s white strip 6 s below the top
  // reads as a band round the can.
  cairo_pattern_t* body = cairo_pattern_create_linear(x - 26 * s, 0, x + 26 * s, 0);
  const Rgba light = palette::kGlassDeep.lighter(0.35);
  const Rgba dark = palette::kGlassDeep.darker(0.2);
  cairo_pattern_add_color_stop_rgba(body, 0, light.r, light.g, light.b, 1);
  cairo_pattern_add_color_stop_rgba(body, 1, dark.r, dark.g, dark.b, 1);
  cairo_set_source(cr, body);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(body);
  outlinePath(cr, 1.5);
  cairo_rectangle(cr, x - 26 * s, baseY - 30 * s, 52 * s, 4 * s);
  setColour(cr, palette::kWhite.withAlpha(0.3));
  cairo_fill(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r, const Rgba& colour) {
  // A glow of 1.4 r sits behind a four-pointed star. Each curve's two controls share a point 0.12
  // r from the centre, which pinches the sides deep between the points.
  softGlow(cr, x, y, r * 1.4, colour.withAlpha(0.45));
  cairo_move_to(cr, x, y - r);
  cairo_curve_to(cr, x + r * 0.12, y - r * 0.12, x + r * 0.12, y - r * 0.12, x + r, y);
  cairo_curve_to(cr, x + r * 0.12, y + r * 0.12, x + r * 0.12, y + r * 0.12, x, y + r);
  cairo_curve_to(cr, x - r * 0.12, y + r * 0.12, x - r * 0.12, y + r * 0.12, x - r, y);
  cairo_curve_to(cr, x - r * 0.12, y - r * 0.12, x - r * 0.12, y - r * 0.12, x, y - r);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
}

Rgba magicColour(int kind) {
  // kind % 6 picks the colour. In C++ a negative kind gives a negative remainder, which falls to
  // the default case.
  switch (kind % 6) {
    case 0: return palette::kHoney;
    case 1: return palette::kBerry.lighter(0.2);
    case 2: return palette::kSkyDeep;
    case 3: return palette::kPlumLight.lighter(0.15);
    case 4: return palette::kLeafLight;
    default: return palette::kClayLight;
  }
}

void magicPlant(cairo_t* cr, double x, double baseY, double scale, int kind) {
  const Rgba glow = magicColour(kind);
  const double s = scale;
  // The bloom leans 6 s left or right depending on whether kind is odd, and stands 78 s above the
  // base.
  const double topX = x + (kind % 2 ? 6 : -6) * s;
  const double topY = baseY - 78 * s;
  softGlow(cr, topX, topY - 4 * s, 95 * s, glow.lighter(0.3).withAlpha(0.55));
  softGlow(cr, topX, topY, 50 * s, glow.lighter(0.6).withAlpha(0.7));
  // The bloom: each kind its own shape.
  const int petals[6] = {6, 5, 8, 4, 7, 12};
  // The petal tables are read at kind % 6. For example, kind 2 gives 8 petals of length 18 × 1.35
  // = 24.3 s and width 6 × 1.3 = 7.8 s.
  const double lengths[6] = {20, 17, 18, 22, 16, 14};
  const double widths[6] = {9, 11, 6, 12, 9, 5};
  const int n = petals[kind % 6];
  const double pl = lengths[kind % 6] * s * 1.35;
  const double pw = widths[kind % 6] * s * 1.3;
  // Rays of light behind the bloom.
  for (int i = 0; i < 12; ++i) {
    // Twelve wedges at 30-degree steps, turned 0.2 radians per kind, each 0.16 radians wide and
    // 2.6 petal lengths long. Their shared radial gradient fades from 0.65 alpha at half a petal
    // length to zero at the tips.
    const double a = i * M_PI / 6 + kind * 0.2;
    cairo_move_to(cr, topX, topY);
    cairo_line_to(cr, topX + std::cos(a - 0.08) * pl * 2.6, topY + std::sin(a - 0.08) * pl * 2.6);
    cairo_line_to(cr, topX + std::cos(a + 0.08) * pl * 2.6, topY + std::sin(a + 0.08) * pl * 2.6);
    cairo_close_path(cr);
  }
  cairo_pattern_t* rays = cairo_pattern_create_radial(topX, topY, pl * 0.5, topX, topY, pl * 2.6);
  cairo_pattern_add_color_stop_rgba(rays, 0, 1, 1, 0.92, 0.65);
  cairo_pattern_add_color_stop_rgba(rays, 1, 1, 1, 0.92, 0);
  cairo_set_source(cr, rays);
  cairo_fill(cr);
  cairo_pattern_destroy(rays);
  // Stem.
  cairo_move_to(cr, x, baseY);
  // The stem curves from the base to the bloom centre and is stroked twice, dark 5 s and then leaf
  // 2.8 s, with round caps that stay set.
  cairo_curve_to(cr, x - 8 * s, baseY - 30 * s, topX + 8 * s, topY + 30 * s, topX, topY);
  setColour(cr, palette::kLeafDark.darker(0.2));
  cairo_set_line_width(cr, 5 * s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kLeaf);
  cairo_set_line_width(cr, 2.8 * s);
  cairo_stroke(cr);
  // Leaves in pairs up the stem.
  for (int i = 0; i < 4; ++i) {
    // Four leaf pairs sit at 12%, 29%, 46% and 63% of the way up the stem. They shorten from 34 s
    // to 19 s and tilt 0.08 radians more per level. Higher pairs mix in more of the glow colour.
    const double t = 0.12 + i * 0.17;
    const double ly = baseY - (baseY - topY) * t;
    const double lx = x + (topX - x) * t;
    const double len = (34 - i * 5) * s;
    const Rgba tone = mix(palette::kLeaf, glow, 0.12 + 0.05 * i);
    bigLeaf(cr, lx, ly, len, len * 0.45, M_PI + 0.5 - i * 0.08, tone);
    bigLeaf(cr, lx, ly - 4 * s, len * 0.95, len * 0.45, -0.5 + i * 0.08, tone.lighter(0.08));
  }
  // Two petal rings: the second is turned half a petal step and drawn at 0.65 length and 0.8 width
  // on top, in lighter tones. Each petal gets its own radial gradient centred on the bloom.
  for (int layer = 0; layer < 2; ++layer) {
    for (int i = 0; i < n; ++i) {
      const double a = -M_PI / 2 + (i + layer * 0.5) * 2 * M_PI / n;
      const double len = layer == 0 ? pl : pl * 0.65;
      leafPath(cr, topX, topY, len, pw * (layer == 0 ? 1.0 : 0.8), a);
      cairo_pattern_t* fill =
          cairo_pattern_create_radial(topX, topY, 0, topX, topY, len);
      const Rgba inner = glow.lighter(layer == 0 ? 0.55 : 0.75);
      const Rgba outer = layer == 0 ? glow : glow.lighter(0.25);
      cairo_pattern_add_color_stop_rgba(fill, 0, inner.r, inner.g, inner.b, 1);
      cairo_pattern_add_color_stop_rgba(fill, 1, outer.r, outer.g, outer.b, 1);
      cairo_set_source(cr, fill);
      cairo_fill_preserve(cr);
      cairo_pattern_destroy(fill);
      outlinePath(cr, 1.1 * std::max(0.7, s), mix(glow, palette::kInk, 0.6));
    }
  }
  softGlow(cr, topX, topY, 14 * s, palette::kWhite.withAlpha(0.95));
  cairo_arc(cr, topX, topY, 5 * s, 0, 2 * M_PI);
  setColour(cr, palette::kHoney.lighter(0.5));
  cairo_fill(cr);
  // Twinkles around it.
  Rng rng(static_cast<std::uint64_t>(kind * 97 + 13));
  // A local Rng seeded from kind (kind 0 gives 13, kind 2 gives 207) makes the twinkles the same
  // on every call for a given kind and leaves the caller's Rng untouched.
  for (int i = 0; i < 5; ++i) {
    const double a = rng.range(0, 2 * M_PI);
    const double d = rng.range(26, 48) * s;
    sparkle(cr, topX + std::cos(a) * d, topY + std::sin(a) * d * 0.9, rng.range(3, 6.5) * s,
            glow.lighter(0.3));
  }
}

void parchment(cairo_t* cr, double x, double y, double w, double h, Rng& rng) {
  const double roll = 22;
  softShadow(
      cr, [&](cairo_t* c) { roundedRect(c, x, y - 4, w, h + 8, 8); }, 4, 6, 5, 0.4);
  // The sheet.
  cairo_rectangle(cr, x + roll / 2, y, w - roll, h);
  // The sheet runs between the two 22-wide rolls, from x + 11 to x + w − 11. The shadow beneath is
  // a rounded rectangle 4 taller at each end, matching the roll overhang.
  fillGradient3(cr, y, y + h, palette::kCream.lighter(0.35), palette::kCream.lighter(0.2),
                palette::kCream);
  cairo_save(cr);
  cairo_rectangle(cr, x + roll / 2, y, w - roll, h);
  cairo_clip(cr);
  // The speckle covers the whole rectangle but the clip keeps it on the sheet.
  speckle(cr, x, y, w, h, palette::kCreamDark.withAlpha(0.35), 160, 1.6, rng);
  // Browned edges.
  cairo_rectangle(cr, x + roll / 2, y, w - roll, h);
  // These strokes straddle the sheet edge, and the clip keeps only their inner half. The result is
  // a 5-wide band at 0.9 alpha inside a 10-wide band at 0.5, darkening toward the edges.
  setColour(cr, palette::kCreamDark.withAlpha(0.9));
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_rectangle(cr, x + roll / 2, y, w - roll, h);
  setColour(cr, palette::kCreamDark.withAlpha(0.5));
  cairo_set_line_width(cr, 20);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Only the top and bottom edges are outlined, because the rolls cover the sides.
  cairo_move_to(cr, x + roll / 2, y);
  cairo_line_to(cr, x + w - roll / 2, y);
  cairo_move_to(cr, x + roll / 2, y + h);
  cairo_line_to(cr, x + w - roll / 2, y + h);
  outlinePath(cr, 1.4, mix(palette::kCreamDark, palette::kInk, 0.55));
  // Rolled ends.
  for (const double rx : {x, x + w - roll}) {
    // Each roll is a rounded rectangle 7 past the sheet at top and bottom, shaded like a cylinder
    // with its highlight at 35% across. The end ellipses are nudged 0.44 toward the sheet (0.02 of
    // the roll width).
    roundedRect(cr, rx, y - 7, roll, h + 14, roll / 2);
    cairo_pattern_t* cylinder = cairo_pattern_create_linear(rx, 0, rx + roll, 0);
    const Rgba edge = palette::kCreamDark.darker(0.12);
    const Rgba mid = palette::kCream.lighter(0.3);
    cairo_pattern_add_color_stop_rgba(cylinder, 0, edge.r, edge.g, edge.b, 1);
    cairo_pattern_add_color_stop_rgba(cylinder, 0.35, mid.r, mid.g, mid.b, 1);
    cairo_pattern_add_color_stop_rgba(cylinder, 1, edge.r, edge.g, edge.b, 1);
    cairo_set_source(cr, cylinder);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(cylinder);
    outlinePath(cr, 1.5, mix(palette::kCreamDark, palette::kInk, 0.6));
    for (const double ey : {y - 7.0, y + h + 7.0}) {
      ellipse(cr, rx + roll / 2, ey - (ey < y ? -roll * 0.02 : roll * 0.02), roll * 0.35, 3);
      setColour(cr, mix(palette::kCreamDark, palette::kInk, 0.35));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    }
  }
}

void vignette(cairo_t* cr, double w, double h, double strength) {
  // Transparent inside 0.45 of the shorter side, reaching full strength at 0.6 of the diagonal.
  // For 800 by 600 that is 270 and 600, so a corner 500 from the centre gets about 0.70 of the
  // strength.
  cairo_pattern_t* shade = cairo_pattern_create_radial(w / 2, h / 2, std::min(w, h) * 0.45,
                                                       w / 2, h / 2, std::hypot(w, h) * 0.6);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0.23, 0.16, 0.1, 0);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0.23, 0.16, 0.1, strength);
  cairo_rectangle(cr, 0, 0, w, h);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
}

void board(cairo_t* cr, double x, double y, double w, double h, const Rgba& wood, Rng& rng) {
  softShadow(
      cr, [&](cairo_t* c) { roundedRect(c, x, y, w, h, 5); }, 4, 5, 4, 0.4);
  roundedRect(cr, x, y, w, h, 5);
  fillVertical(cr, y, y + h, wood.lighter(0.12), wood.darker(0.12));
  // The path is cleared before the clip path is built, so the clip is only the rounded rectangle.
  cairo_new_path(cr);
  cairo_save(cr);
  roundedRect(cr, x, y, w, h, 5);
  cairo_clip(cr);
  // Grain lines number h/3; a 30-tall board gets 10. Each uses six draws: y, three control
  // offsets, alpha, width. The clip keeps the lines and the top highlight inside the rounded
  // corners.
  for (int i = 0; i < static_cast<int>(h / 3); ++i) {
    const double gy = y + rng.range(2, h - 2);
    cairo_move_to(cr, x, gy);
    cairo_curve_to(cr, x + w * 0.3, gy + rng.range(-2, 2), x + w * 0.7, gy + rng.range(-2, 2),
                   x + w, gy + rng.range(-1, 1));
    setColour(cr, wood.darker(0.35).withAlpha(rng.range(0.08, 0.2)));
    cairo_set_line_width(cr, rng.range(0.6, 1.4));
    cairo_stroke(cr);
  }
  cairo_move_to(cr, x + 4, y + 2);
  cairo_line_to(cr, x + w - 4, y + 2);
  setColour(cr, palette::kWhite.withAlpha(0.3));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
  // The outline is stroked after the restore, so it is not cut by the clip and shows in full
  // width.
  roundedRect(cr, x, y, w, h, 5);
  outlinePath(cr, 1.6, mix(wood, palette::kInk, 0.7));
}

void cottage(cairo_t* cr, double x, double groundY, double w, double h, const Rgba& wall,
             const Rgba& roof) {
  cairo_rectangle(cr, x, groundY - h, w, h);
  fillLit(cr, wall, groundY - h, groundY, 1.1);
  const double roofH = h * 0.75;
  // The roof overhangs the walls by 0.12 w on each side and starts 1 below the wall top, so no gap
  // shows at the seam. Its height is 0.75 of the wall height.
  cairo_move_to(cr, x - w * 0.12, groundY - h + 1);
  cairo_line_to(cr, x + w / 2, groundY - h - roofH);
  cairo_line_to(cr, x + w * 1.12, groundY - h + 1);
  cairo_close_path(cr);
  fillLit(cr, roof, groundY - h - roofH, groundY - h, 1.1);
  // Door and window.
  cairo_rectangle(cr, x + w * 0.58, groundY - h * 0.55, w * 0.22, h * 0.55);
  setColour(cr, palette::kWoodDark);
  cairo_fill(cr);
  cairo_rectangle(cr, x + w * 0.16, groundY - h * 0.7, w * 0.24, h * 0.26);
  setColour(cr, palette::kGlassDeep.darker(0.2));
  cairo_fill(cr);
}

void sea(cairo_t* cr, double w, double y, double bottom, const Rgba& far, const Rgba& near,
         Rng& rng) {
  cairo_rectangle(cr, 0, y, w, bottom - y);
  fillVertical(cr, y, bottom, far, near);
  cairo_new_path(cr);
  for (int i = 0; i < 90; ++i) {
    // Raising the draw to the power 1.4 pushes glints toward the horizon; a draw of 0.5 lands at
    // about 0.38 of the depth.
    const double gy = y + std::pow(rng.uniform(), 1.4) * (bottom - y);
    const double depth = (gy - y) / (bottom - y);
    const double gx = rng.range(0, w);
    // Glint length and line width grow with depth, so nearer glints are longer and thicker. Each
    // glint is stroked on its own to get its own alpha.
    const double len = 6 + 30 * depth * rng.uniform();
    cairo_move_to(cr, gx, gy);
    cairo_line_to(cr, gx + len, gy);
    setColour(cr, palette::kWhite.withAlpha(rng.range(0.25, 0.6)));
    cairo_set_line_width(cr, 1 + depth * 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

// Appends the text outline to the current path, keeping any path already there. The text is
// centred on its ink at cx, has its baseline on baselineY, and is stretched vertically about the
// baseline. Returns the ink box after stretching.
Box textPath(cairo_t* cr, const std::string& text, const std::string& font, double size,
             double cx, double baselineY, double letterSpacing, double stretch) {
  PangoLayout* layout = makeLayout(cr, text, font, size, letterSpacing);
  PangoRectangle ink;
  PangoRectangle logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // The baseline is measured from the layout's top in Pango units and converted to user units.
  const double baseline = pango_layout_get_baseline(layout) / static_cast<double>(PANGO_SCALE);
  // Centre on the ink so trailing letter spacing does not push the text sideways.
  const double left = cx - ink.width / 2.0 - ink.x;
  // pango_cairo_layout_path places the layout's top-left at the current point, so top is the
  // baseline target minus the layout's own baseline.
  const double top = baselineY - baseline;
  // The existing path is set aside so that only the letters are copied and stretched. Both are
  // then appended again, existing path first.
  cairo_path_t* before = cairo_copy_path(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, left, top);
  pango_cairo_layout_path(cr, layout);
  g_object_unref(layout);
  // Stretch the letters about the baseline by moving the path's points, not the context,
  // so the font is laid out exactly as measured.
  cairo_path_t* letters = cairo_copy_path(cr);
  // Each path element's header length counts the header plus its points, so the outer step moves
  // to the next element. Only the points are moved. For example, with stretch 1.28 and baseline
  // 100, a point at y 60 moves to 48.8.
  for (int i = 0; i < letters->num_data; i += letters->data[i].header.length) {
    cairo_path_data_t* data = &letters->data[i];
    for (int k = 1; k < data->header.length; ++k) {
      data[k].point.y = baselineY + (data[k].point.y - baselineY) * stretch;
    }
  }
  cairo_new_path(cr);
  cairo_append_path(cr, before);
  cairo_append_path(cr, letters);
  cairo_path_destroy(before);
  cairo_path_destroy(letters);
  // The ink top is moved by the same mapping and the height is scaled. The width stays the same
  // because only y changes.
  const double inkTop = baselineY + (top + ink.y - baselineY) * stretch;
  return {left + ink.x, inkTop, static_cast<double>(ink.width), ink.height * stretch};
}

double sizeForWidth(cairo_t* cr, const std::string& text, const std::string& font, double width,
                    double letterSpacing) {
  constexpr double kProbe = 100;
  PangoLayout* layout = makeLayout(cr, text, font, kProbe, letterSpacing);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout, &ink, nullptr);
  g_object_unref(layout);
  // Ink width is measured at a probe size of 100 and scaled linearly. Letter spacing is
  // proportional to size, so it scales along. For example, 400 wide at the probe and a 300 target
  // gives size 75. Text with no ink returns the probe size.
  return ink.width > 0 ? kProbe * width / ink.width : kProbe;
}

void strokeGlazingBars(cairo_t* cr, double width, double edgeWidth) {
  // A wide edge-coloured stroke, then a narrower cream stroke on the preserved path. This consumes
  // the path and leaves the bar edge (edgeWidth − width)/2 wide on each side.
  setColour(cr, mix(palette::kCream, palette::kInk, 0.55));
  cairo_set_line_width(cr, edgeWidth);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kCream);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

void fancyText(cairo_t* cr, const std::string& text, const std::string& font, double size,
               double cx, double baselineY, const Rgba& top, const Rgba& bottom, const Rgba& rim,
               double rimWidth, double letterSpacing, double stretch) {
  softShadow(
      cr,
      [&](cairo_t* c) {
        // The shadow mask gets the text both stroked at twice the rim width here and filled by
        // softShadow. Offset and blur scale with the rim: a rim of 4 gives offsets 4.2 and 5.6 and
        // blur 4.
        textPath(c, text, font, size, cx, baselineY, letterSpacing, stretch);
        cairo_set_line_width(c, rimWidth * 2);
        cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
        // The shadow covers the rim too: the stroke is painted into the mask as well.
        cairo_stroke_preserve(c);
      },
      rimWidth * 0.8 + 1, rimWidth * 0.9 + 2, static_cast<int>(std::max(2.0, rimWidth)), 0.45);
  const Box box = textPath(cr, text, font, size, cx, baselineY, letterSpacing, stretch);
  // Layering: the dark rim stroke extends one rim width outside the glyphs, and the cream stroke
  // 0.45 rim. After the fill covers the inner halves, a 0.55-rim dark band and a 0.45-rim cream
  // band show around the letters.
  setColour(cr, rim);
  cairo_set_line_width(cr, rimWidth * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kCream.lighter(0.4));
  cairo_set_line_width(cr, rimWidth * 0.9);
  cairo_stroke_preserve(cr);
  // The fill gradient spans the returned ink box, so it runs top to bottom of the letters whatever
  // the font's ascent.
  cairo_pattern_t* fill = cairo_pattern_create_linear(0, box.y, 0, box.y + box.h);
  cairo_pattern_add_color_stop_rgba(fill, 0, top.r, top.g, top.b, top.a);
  cairo_pattern_add_color_stop_rgba(fill, 1, bottom.r, bottom.g, bottom.b, bottom.a);
  cairo_set_source(cr, fill);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(fill);
  // Gloss over the upper half of the letters.
  cairo_save(cr);
  // Clipping to the preserved letter path keeps the gloss ellipse, centred just above the box top,
  // on the letters only.
  cairo_clip(cr);
  ellipse(cr, box.x + box.w * 0.45, box.y - box.h * 0.05, box.w * 0.62, box.h * 0.42);
  setColour(cr, palette::kWhite.withAlpha(0.28));
  cairo_fill(cr);
  cairo_restore(cr);
}

void titleLogo(cairo_t* cr, double x, double y, double w, double h) {
  const std::string font = "Comfortaa Bold";
  const std::string word = "Greenmoot";
  constexpr double kSpacing = 0.02;
  constexpr double kStretch = 1.28;  // taller, rounder letters than the font's own
  const double rimWidth = std::max(2.0, h * 0.032);
  // The first size fits the word to the width minus four rim widths and 8 more, which leaves room
  // for the rim and shadow.
  double size = sizeForWidth(cr, word, font, w - 4 * rimWidth - 8, kSpacing);
  const auto measure = [&] {
    cairo_save(cr);
    const Box box = textPath(cr, word, font, size, 0, 0, kSpacing);
    // The path is not part of the saved state, so cairo_new_path is what discards the measured
    // letters. measure calls textPath without the stretch argument, and the code multiplies
    // heights by kStretch itself.
    cairo_new_path(cr);
    cairo_restore(cr);
    return box;
  };
  Box ink = measure();
  const double maxTextH = h * 0.56;
  // If the stretched height exceeds 56% of h, the size shrinks in proportion and is measured
  // again. For example, a 100-tall ink box stretched to 128 against a 112 limit scales the size by
  // 0.875.
  if (ink.h * kStretch > maxTextH) {
    size *= maxTextH / (ink.h * kStretch);
    ink = measure();
  }
  const double cx = x + w / 2;
  // ink.y + ink.h is the ink bottom relative to a baseline of 0. The baseline is placed so the
  // stretched ink bottom sits two rim widths plus 5 above the box bottom.
  const double baseline = y + h - 2 * rimWidth - 5 - (ink.y + ink.h) * kStretch;
  const double textTop = baseline + ink.y * kStretch;
  const double textH = ink.h * kStretch;
  // The sprout rises between the two o's of "moot".
  const double stemX = cx + (glyphCentre(cr, word, font, size, kSpacing, 6) +
                             glyphCentre(cr, word, font, size, kSpacing, 7)) / 2;
  // stemX averages the offsets of the glyphs at byte indexes 6 and 7. The stem rises from 45% down
  // the text and is drawn before the text, so the letters cover its base.
  const double stemBase = textTop + textH * 0.45;
  // The leaves take 95% of the space between the box top and the text top. The stem top sits 0.42
  // of a leaf length below y, plus 2.
  const double leafLen = (textTop - y) * 0.95;
  const double stemTop = y + leafLen * 0.42 + 2;
  cairo_move_to(cr, stemX, stemBase);
  cairo_curve_to(cr, stemX - leafLen * 0.1, stemBase - (stemBase - stemTop) * 0.45,
                 stemX + leafLen * 0.12, stemTop + (stemBase - stemTop) * 0.3, stemX, stemTop);
  setColour(cr, palette::kLeafDark.darker(0.3));
  cairo_set_line_width(cr, rimWidth * 2.6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  setColour(cr, palette::kLeafLight);
  cairo_set_line_width(cr, rimWidth * 1.2);
  cairo_stroke(cr);
  bigLeaf(cr, stemX + 1, stemTop + 2, leafLen, leafLen * 0.52, -0.38, palette::kLeaf.lighter(0.12));
  bigLeaf(cr, stemX - 1, stemTop + 5, leafLen * 0.86, leafLen * 0.5, M_PI + 0.42, palette::kLeaf);
  softGlow(cr, stemX + leafLen * 0.55, stemTop - leafLen * 0.22, leafLen * 0.16,
           palette::kWhite.withAlpha(0.85));
  fancyText(cr, word, font, size, cx, baseline, mix(palette::kLeafLight, palette::kHoney, 0.4),
            palette::kLeaf.darker(0.08), mix(palette::kLeafDark, palette::kInk, 0.65), rimWidth,
            kSpacing, kStretch);
  // Two sparkles mark the ink's upper-left corner and the upper right edge, sized from h.
  sparkle(cr, cx - ink.w / 2 + 2, textTop + 2, h * 0.06, palette::kHoney);
  sparkle(cr, cx + ink.w / 2 - 1, textTop + textH * 0.2, h * 0.045, palette::kHoney);
}

void makerBadge(cairo_t* cr, double x, double y, double size) {
  const double cx = x + size / 2;
  // The disc is centred 0.46 of the size down, with a radius of 0.4 size. The shadow is drawn
  // first so the ring covers it.
  const double cy = y + size * 0.46;
  const double r = size * 0.4;
  softShadow(
      cr, [&](cairo_t* c) { cairo_arc(c, cx, cy, r, 0, 2 * M_PI); }, 3, 4, 4, 0.4);
  // Honey ring and plum face.
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  fillLit(cr, palette::kHoney, cy - r, cy + r, 2);
  // The face covers 84% of the radius, leaving a honey ring. Its highlight focus sits up and left
  // of centre.
  cairo_arc(cr, cx, cy, r * 0.84, 0, 2 * M_PI);
  cairo_pattern_t* face = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.4, r * 0.1, cx, cy,
                                                      r * 0.9);
  const Rgba lit = palette::kPlumLight;
  const Rgba deep = palette::kPlum.darker(0.2);
  cairo_pattern_add_color_stop_rgba(face, 0, lit.r, lit.g, lit.b, 1);
  cairo_pattern_add_color_stop_rgba(face, 1, deep.r, deep.g, deep.b, 1);
  cairo_set_source(cr, face);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(face);
  outlinePath(cr, 1.5, palette::kPlum.darker(0.5));
  // Dotted inner ring.
  for (int i = 0; i < 36; ++i) {
    // 36 dots sit at 0.92 r, in the middle of the honey ring. Dot radius is size × 0.006 + 0.6, so
    // size 200 gives 1.8.
    const double a = i * 2 * M_PI / 36;
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx + std::cos(a) * r * 0.92, cy + std::sin(a) * r * 0.92, size * 0.006 + 0.6, 0,
              2 * M_PI);
  }
  setColour(cr, palette::kWoodDark.withAlpha(0.7));
  cairo_fill(cr);
  // Sprout above the letters.
  const double sx = cx;
  // The sprout starts 0.28 r above centre, above the three-letter text, whose baseline is 0.22 r
  // below centre and whose width is fitted to 1.15 r.
  const double sy = cy - r * 0.28;
  cairo_move_to(cr, sx, sy);
  cairo_curve_to(cr, sx - 2, sy - r * 0.15, sx + 3, sy - r * 0.25, sx + 1, sy - r * 0.36);
  setColour(cr, palette::kLeafLight);
  cairo_set_line_width(cr, size * 0.018 + 1);
  cairo_stroke(cr);
  bigLeaf(cr, sx + 1, sy - r * 0.32, r * 0.36, r * 0.18, -0.5, palette::kLeafLight);
  bigLeaf(cr, sx, sy - r * 0.26, r * 0.3, r * 0.16, M_PI + 0.5, palette::kLeaf.lighter(0.1));
  fancyText(cr, "VRK", "Comfortaa Bold", sizeForWidth(cr, "VRK", "Comfortaa Bold", r * 1.15),
            cx, cy + r * 0.22, palette::kCream.lighter(0.5), palette::kHoney.lighter(0.2),
            palette::kPlum.darker(0.55), std::max(1.5, size * 0.012));
  // Ribbon across the lower part.
  const double ry = cy + r * 0.5;
  // The ribbon band sits 0.5 r below centre and spans 2.05 r. The notched tails are filled first
  // on each side so the curved band covers their inner ends.
  const double rh = r * 0.34;
  const double rw = r * 2.05;
  for (int side = -1; side <= 1; side += 2) {
    const double tailX = cx + side * rw / 2;
    cairo_move_to(cr, tailX - side * r * 0.25, ry + rh * 0.25);
    cairo_line_to(cr, tailX + side * r * 0.18, ry + rh * 0.25);
    cairo_line_to(cr, tailX + side * r * 0.06, ry + rh * 0.75);
    cairo_line_to(cr, tailX + side * r * 0.18, ry + rh * 1.25);
    cairo_line_to(cr, tailX - side * r * 0.25, ry + rh * 1.25);
    cairo_close_path(cr);
    fillLit(cr, palette::kClayDark, ry, ry + rh * 1.3, 1.5);
  }
  cairo_move_to(cr, cx - rw / 2, ry);
  cairo_curve_to(cr, cx - rw / 4, ry + rh * 0.3, cx + rw / 4, ry + rh * 0.3, cx + rw / 2, ry);
  cairo_line_to(cr, cx + rw / 2, ry + rh);
  cairo_curve_to(cr, cx + rw / 4, ry + rh * 1.3, cx - rw / 4, ry + rh * 1.3, cx - rw / 2, ry + rh);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, ry, ry + rh * 1.2, 1.8);
  // The ribbon text is fitted to half the band's width. Its baseline is 0.45 of the size below the
  // band's middle line.
  const double letters = sizeForWidth(cr, "GAMES", "DejaVu Sans Bold", rw * 0.5, 0.25);
  textPath(cr, "GAMES", "DejaVu Sans Bold", letters, cx, ry + rh * 0.5 + letters * 0.45, 0.25);
  setColour(cr, palette::kCream.lighter(0.4));
  cairo_fill(cr);
}

void publisherMark(cairo_t* cr, double x, double y, double w, double h) {
  softShadow(
      cr, [&](cairo_t* c) { roundedRect(c, x + 2, y + 2, w - 8, h - 8, h * 0.2); }, 3, 4, 4, 0.4);
  // The card is inset 2 from x and y and drawn w − 8 by h − 8, with a thin inner border 5 further
  // in.
  roundedRect(cr, x + 2, y + 2, w - 8, h - 8, h * 0.2);
  fillVertical(cr, y, y + h, palette::kCream.lighter(0.5), palette::kCream);
  outlinePath(cr, 2, palette::kGlassDeep.darker(0.45));
  roundedRect(cr, x + 7, y + 7, w - 18, h - 18, h * 0.15);
  setColour(cr, palette::kGlassDeep.withAlpha(0.35));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The mark: a folded paper cube of three rhombi, each face its own tone of glass.
  const double s = (h - 8) * 0.3;
  // The cube edge s is 0.3 of the card height. dx = s·cos 30° and dy = s/2 give an isometric
  // hexagon, centred vertically on the card. For example, h = 100 gives s = 27.6, dx ≈ 23.9, dy =
  // 13.8.
  const double mx = x + 12 + s;
  const double my = y + (h - 8) / 2 + 2;
  const double dx = s * std::cos(M_PI / 6);
  const double dy = s * 0.5;
  const Rgba faces[3] = {palette::kGlass.lighter(0.2), palette::kGlassDeep,
                         palette::kGlassDeep.darker(0.3)};
  const double corners[3][8] = {
      {mx, my, mx - dx, my - dy, mx, my - 2 * dy, mx + dx, my - dy},
      {mx, my, mx - dx, my - dy, mx - dx, my + dy, mx, my + 2 * dy},
      {mx, my, mx + dx, my - dy, mx + dx, my + dy, mx, my + 2 * dy}};
  // The faces are top, left and right rhombi meeting at (mx, my). Each is a closed four-point
  // polygon, filled in its own tone and outlined.
  for (int f = 0; f < 3; ++f) {
    cairo_move_to(cr, corners[f][0], corners[f][1]);
    for (int k = 2; k < 8; k += 2) {
      cairo_line_to(cr, corners[f][k], corners[f][k + 1]);
    }
    cairo_close_path(cr);
    setColour(cr, faces[f]);
    cairo_fill_preserve(cr);
    outlinePath(cr, 1.4, palette::kGlassDeep.darker(0.55));
  }
  // A leaf on the top face.
  bigLeaf(cr, mx - dx * 0.35, my - dy * 0.7, s * 0.7, s * 0.34, -0.35, palette::kLeafLight);
  // Word mark.
  const double textLeft = mx + dx + 8;
  // The word mark fills the space from just past the cube to 14 inside the right edge. Its size is
  // the smaller of the width fit and 0.55 h.
  const double textRight = x + w - 14;
  const double textCx = (textLeft + textRight) / 2;
  const double wordSize =
      std::min(sizeForWidth(cr, "pqx", "DejaVu Sans Bold", textRight - textLeft, 0.04), h * 0.55);
  textPath(cr, "pqx", "DejaVu Sans Bold", wordSize, textCx, my + wordSize * 0.12, 0.04);
  setColour(cr, palette::kGlassDeep.darker(0.45));
  cairo_fill(cr);
  const double subSize =
      sizeForWidth(cr, "PUBLISHING", "DejaVu Sans Bold", (textRight - textLeft) * 0.88, 0.2);
  // The subtitle is fitted to 88% of that width, and its baseline sits 1.6 subtitle sizes below
  // the word's baseline.
  textPath(cr, "PUBLISHING", "DejaVu Sans Bold", subSize, textCx, my + wordSize * 0.12 + subSize * 1.6,
           0.2);
  setColour(cr, palette::kStoneDark.darker(0.15));
  cairo_fill(cr);
}

}  // namespace greenmoot::artgen::shell
