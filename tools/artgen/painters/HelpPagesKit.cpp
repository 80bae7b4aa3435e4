// The help pages' sheet of paper, lettering and layout, shared with the credits page.
#include "HelpPagesKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <pango/pangocairo.h>

namespace greenmoot::artgen::help {
namespace {

// Builds a Pango layout for cr with the style's family, pixel size, spacing and alignment; the
// caller owns it and must g_object_unref it, as measureText, measureWidth and drawText each do. A
// width above zero wraps at word boundaries to that many pixels; zero or less leaves each
// paragraph on one line.
PangoLayout* makeLayout(cairo_t* cr, const std::string& markup, const TextStyle& style,
                        double width) {
  PangoLayout* layout = pango_cairo_create_layout(cr);
  // Unhinted metrics keep line breaks the same at any position on the page.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
  cairo_font_options_destroy(options);
  // Needed after changing the context's font options, so the layout drops any metrics it worked
  // out under the old ones.
  pango_layout_context_changed(layout);
  PangoFontDescription* description = pango_font_description_from_string(style.family.c_str());
  // Absolute size is in device pixels times PANGO_SCALE, Pango's fixed-point unit: the default 16
  // px becomes 16 × 1024 = 16384.
  pango_font_description_set_absolute_size(description, style.size * PANGO_SCALE);
  pango_layout_set_font_description(layout, description);
  pango_font_description_free(description);
  if (width > 0) {
    pango_layout_set_width(layout, static_cast<int>(width * PANGO_SCALE));
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  }
  pango_layout_set_line_spacing(layout, static_cast<float>(style.lineSpacing));
  pango_layout_set_alignment(layout, style.centred ? PANGO_ALIGN_CENTER : PANGO_ALIGN_LEFT);
  pango_layout_set_markup(layout, markup.c_str(), -1);
  return layout;
}

// Draws a pin head of radius 8 at (x, y): its shadow first, then the head shaded from a light spot
// up and to the left to a darker rim, an outline, and a white glint at that same up-left spot.
void pushPin(cairo_t* cr, double x, double y, const Rgba& head) {
  dropShadow(cr, 800, 600, [&](cairo_t* m) {
    cairo_arc(m, x, y, 8, 0, 2 * M_PI);
    cairo_fill(m);
  }, 3, 4, 2, 0.4);
  cairo_arc(cr, x, y, 8, 0, 2 * M_PI);
  cairo_pattern_t* pattern = cairo_pattern_create_radial(x - 3, y - 3, 1, x, y, 8);
  const Rgba light = head.lighter(0.55);
  const Rgba dark = head.darker(0.25);
  cairo_pattern_add_color_stop_rgb(pattern, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(pattern, 0.5, head.r, head.g, head.b);
  cairo_pattern_add_color_stop_rgb(pattern, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, pattern);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(pattern);
  outlinePath(cr, 1.2, mix(head, palette::kInk, 0.7));
  ellipse(cr, x - 3, y - 3.5, 2.4, 1.6);
  setColour(cr, palette::kWhite.withAlpha(0.8));
  cairo_fill(cr);
}

// The sheet's outline, 764 × 518 px from (18, 10) with corners of radius 5; the shadow mask, fill,
// clip and rim all use it, so they line up.
void paperPath(cairo_t* cr) {
  roundedRect(cr, kPaperLeft, kPaperTop, kPaperRight - kPaperLeft, kPaperBottom - kPaperTop, 5);
}

}  // namespace

TextStyle bodyStyle() { return {}; }

TextStyle headingStyle() {
  TextStyle style;
  style.family = "Comfortaa Bold";
  style.size = 17.5;
  style.colour = ink::kHeading;
  style.lineSpacing = 1.0;
  return style;
}

// Returns the pixel height the markup takes when wrapped to width. It uses the same makeLayout as
// drawText, so measured and drawn heights agree; layoutBlocks sizes every block this way before it
// draws anything.
double measureText(cairo_t* cr, const std::string& markup, const TextStyle& style, double width) {
  PangoLayout* layout = makeLayout(cr, markup, style, width);
  int w = 0;
  int h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  g_object_unref(layout);
  return h;
}

double measureWidth(cairo_t* cr, const std::string& markup, const TextStyle& style) {
  PangoLayout* layout = makeLayout(cr, markup, style, 0);
  int w = 0;
  int h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  g_object_unref(layout);
  return w;
}

// Draws with the layout's top-left at (x, y), centred or left-aligned within width, in
// style.colour. Returns the same height measureText gives for the same arguments.
double drawText(cairo_t* cr, const std::string& markup, const TextStyle& style, double x, double y,
                double width) {
  PangoLayout* layout = makeLayout(cr, markup, style, width);
  int w = 0;
  int h = 0;
  pango_layout_get_pixel_size(layout, &w, &h);
  cairo_save(cr);
  setColour(cr, style.colour);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
  // cairo_save and cairo_restore don't cover the path, so the current point left by move_to is
  // cleared here rather than carried into the caller's next path.
  cairo_new_path(cr);
  cairo_restore(cr);
  g_object_unref(layout);
  return h;
}

// Paints the whole 800 × 600 background in a fixed order: planks, vignette, ledge, sheet shadow,
// paper, fibres, rim toning, outline, two ruled borders and four pins. The planks, the ledge grain
// and the two speckle passes take values from rng in that order, so keeping the order keeps the
// output for a given seed.
void paintBoardAndPaper(cairo_t* cr, Rng& rng) {
  // A board of upright honey planks, darker towards the edges.
  woodPlanks(cr, 0, 0, 800, 600, 92, false, rng);
  cairo_pattern_t* vignette = cairo_pattern_create_radial(400, 280, 200, 400, 300, 560);
  cairo_pattern_add_color_stop_rgba(vignette, 0, 0.2, 0.1, 0.04, 0);
  cairo_pattern_add_color_stop_rgba(vignette, 1, 0.2, 0.1, 0.04, 0.38);
  cairo_set_source(cr, vignette);
  cairo_paint(cr);
  cairo_pattern_destroy(vignette);

  // The ledge under the sheet: one smooth, plain board for the game's buttons.
  const double ledgeTop = 534;
  // The ledge runs from y 534 to the bottom, 66 px tall. With the 6 px lip above it, the lip's top
  // edge at 528 meets kPaperBottom exactly.
  cairo_rectangle(cr, 0, ledgeTop, 800, 600 - ledgeTop);
  fillVertical(cr, ledgeTop, 600, palette::kWoodDark.lighter(0.12), palette::kWoodDark.darker(0.22));
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    const double y = ledgeTop + rng.range(14, 58);
    setColour(cr, palette::kInk.withAlpha(rng.range(0.05, 0.1)));
    cairo_set_line_width(cr, rng.range(0.8, 1.6));
    cairo_move_to(cr, 0, y);
    cairo_curve_to(cr, 260, y + rng.range(-2, 2), 540, y + rng.range(-2, 2), 800, y);
    cairo_stroke(cr);
  }
  cairo_rectangle(cr, 0, ledgeTop - 6, 800, 6);
  fillVertical(cr, ledgeTop - 6, ledgeTop, palette::kWood.lighter(0.2), palette::kWood);
  cairo_new_path(cr);
  setColour(cr, palette::kWoodLight.lighter(0.3).withAlpha(0.9));
  cairo_rectangle(cr, 0, ledgeTop - 6, 800, 1);
  cairo_fill(cr);
  setColour(cr, palette::kInk.withAlpha(0.55));
  cairo_rectangle(cr, 0, ledgeTop, 800, 1.5);
  cairo_fill(cr);

  // The sheet: shadow, paper, fibres, a darker rim and a double ruled border.
  dropShadow(cr, 800, 600, [](cairo_t* m) { paperPath(m); }, 4, 6, 6, 0.45);
  paperPath(cr);
  fillVertical(cr, kPaperTop, kPaperBottom, palette::kCream.lighter(0.45), palette::kCream);
  cairo_new_path(cr);
  // The clip keeps the specks and rim toning on the paper. The restore lifts it before the outline
  // is stroked, so the outline's outer half is not cut off.
  cairo_save(cr);
  paperPath(cr);
  cairo_clip(cr);
  speckle(cr, kPaperLeft, kPaperTop, kPaperRight - kPaperLeft, kPaperBottom - kPaperTop,
          palette::kCreamDark.withAlpha(0.55), 1400, 1.1, rng);
  speckle(cr, kPaperLeft, kPaperTop, kPaperRight - kPaperLeft, kPaperBottom - kPaperTop,
          palette::kWhite.withAlpha(0.6), 500, 1.0, rng);
  // Edge toning, as paper ages from its rim inwards.
  for (int i = 0; i < 10; ++i) {
    // Ten 2 px rings step in by 1.6 px, so neighbouring rings overlap. Alpha falls by 0.015 per
    // ring, from 0.16 at the rim to 0.025 at ring nine.
    const double inset = i * 1.6;
    roundedRect(cr, kPaperLeft + inset, kPaperTop + inset, kPaperRight - kPaperLeft - 2 * inset,
                kPaperBottom - kPaperTop - 2 * inset, 5);
    setColour(cr, palette::kCreamDark.withAlpha(0.16 - i * 0.015));
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  paperPath(cr);
  outlinePath(cr, 1.2, palette::kWoodDark.withAlpha(0.7));
  const Rgba rule = mix(palette::kCreamDark, palette::kClay, 0.35);
  roundedRect(cr, kPaperLeft + 9.5, kPaperTop + 9.5, kPaperRight - kPaperLeft - 19,
              kPaperBottom - kPaperTop - 19, 4);
  setColour(cr, rule);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  roundedRect(cr, kPaperLeft + 13.5, kPaperTop + 13.5, kPaperRight - kPaperLeft - 27,
              kPaperBottom - kPaperTop - 27, 3);
  setColour(cr, rule.withAlpha(0.6));
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);

  pushPin(cr, kPaperLeft + 12, kPaperTop + 12, palette::kBerry);
  pushPin(cr, kPaperRight - 12, kPaperTop + 12, palette::kLeaf);
  pushPin(cr, kPaperLeft + 12, kPaperBottom - 12, palette::kHoney);
  pushPin(cr, kPaperRight - 12, kPaperBottom - 12, palette::kSkyDeep);
}

void paintTitle(cairo_t* cr, const std::string& title) {
  TextStyle style;
  style.family = "Comfortaa Bold";
  style.size = 33;
  style.colour = ink::kHeading;
  style.centred = true;
  // A faint light edge under the letters, as if pressed into the paper.
  TextStyle under = style;
  under.colour = palette::kWhite.withAlpha(0.7);
  // The pale copy goes first and 1 px lower, so only its lower edge shows beneath the real
  // letters.
  drawText(cr, title, under, 100, 25, 600);
  drawText(cr, title, style, 100, 24, 600);
  // Leafy rule: a small flower between two vines.
  const double y = 78;
  const Rgba vine = palette::kMoss;
  for (const double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 400 + side * 14, y);
    cairo_curve_to(cr, 400 + side * 60, y - 4, 400 + side * 110, y + 4, 400 + side * 150, y);
    setColour(cr, vine);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    for (int i = 0; i < 3; ++i) {
      const double x = 400 + side * (44 + i * 38);
      // Alternates with i. On the right the angle is −0.6 then 0.6 rad; on the left it mirrors
      // this as π + 0.6 then π − 0.6. Each leaf is also nudged 1 px up or down to match.
      const double angle = side > 0 ? -0.6 - (i % 2) * -1.2 : M_PI + 0.6 + (i % 2) * -1.2;
      leafPath(cr, x, y + (i % 2 == 0 ? -1 : 1), 11, 6, angle);
      fillLit(cr, palette::kLeaf, y - 8, y + 8, 0.9);
    }
    leafPath(cr, 400 + side * 150, y, 10, 5, side > 0 ? 0.0 : M_PI);
    fillLit(cr, palette::kLeafLight, y - 5, y + 5, 0.9);
  }
  drawFlower(cr, 400, y, 8, palette::kBerry.lighter(0.15));
}

void paintPageNumber(cairo_t* cr, int page, int pages) {
  TextStyle style;
  style.family = "Open Sans Italic";
  style.size = 15;
  style.colour = ink::kSoft;
  style.centred = true;
  // 32 bytes hold the longest possible text: "Page " plus two ints of up to 11 characters each
  // plus " of " makes 31, plus the terminator.
  char text[32];
  std::snprintf(text, sizeof text, "Page %d of %d", page, pages);
  drawText(cr, text, style, 300, 498, 200);
}

// Stacks blocks in two passes: it measures every block's height, then shares the space left in the
// content area out as gaps and draws. Cards take precedence. bannerHeight is the height of a
// banner block and the minimum for a card block; a note block is as tall as its wrapped text.
void layoutBlocks(cairo_t* cr, const std::vector<Block>& blocks, const std::string& pageName) {
  constexpr double kColumnGap = 24;
  constexpr double kIconBox = 62;
  constexpr double kTextIndent = 72;
  const double contentWidth = kContentRight - kContentLeft;
  const TextStyle heading = headingStyle();
  const TextStyle body = bodyStyle();
  TextStyle note = bodyStyle();
  note.centred = true;
  note.colour = ink::kAccent;
  note.family = "Open Sans Italic";

  // Two or more cards split the 716 px content width around the 24 px gap: (716 − 24) / 2 = 346 px
  // each. A single card gets all 716.
  const auto cardWidth = [&](const Block& block) {
    return block.cards.size() > 1 ? (contentWidth - kColumnGap) / 2 : contentWidth;
  };
  // Heading plus 3 px plus body, both wrapped to the card width less the 72 px indent (274 px in a
  // half-width card), and never less than the 62 px icon box.
  const auto cardHeight = [&](const Card& card, double width) {
    const double textWidth = width - kTextIndent;
    const double h = measureText(cr, card.heading, heading, textWidth) + 3 +
                     measureText(cr, card.body, body, textWidth);
    return std::max(kIconBox, h);
  };
  std::vector<double> heights;
  for (const Block& block : blocks) {
    double h = block.bannerHeight;
    if (!block.cards.empty()) {
      for (const Card& card : block.cards) {
        h = std::max(h, cardHeight(card, cardWidth(block)));
      }
    } else if (!block.note.empty()) {
      h = measureText(cr, block.note, note, contentWidth - 40);
    }
    heights.push_back(h);
  }
  double total = 0;
  for (const double h : heights) {
    total += h;
  }
  const double free = (kContentBottom - kContentTop) - total;
  // Overflow is reported on stderr with the page name, but the page is still drawn: gap drops to
  // its 4 px floor and the stack starts at the top.
  if (free < 0) {
    std::fprintf(stderr, "artgen: %s: help text overflows by %.0f px\n", pageName.c_str(), -free);
  }
  const double count = static_cast<double>(blocks.size());
  // Free space is split into count + 1 shares, held between 4 and 26 px. For three blocks, 100 px
  // gives 25; 200 px gives 50, which is held at 26.
  const double gap = std::clamp(free / (count + 1), 4.0, 26.0);
  // Only count − 1 gaps fall between blocks, and the rest of free is split above and below to
  // centre the stack. With 200 px free, three blocks and a gap of 26, the first block starts (200
  // − 52) / 2 = 74 px below kContentTop.
  double y = kContentTop + std::max(0.0, (free - gap * (count - 1)) / 2);
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const Block& block = blocks[i];
    if (!block.cards.empty()) {
      const double width = cardWidth(block);
      double x = kContentLeft;
      for (const Card& card : block.cards) {
        // A soft round medallion behind each little picture.
        const double cx = x + kIconBox / 2;
        const double cy = y + kIconBox / 2;
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, kIconBox / 2 + 1, 0, 2 * M_PI);
        cairo_pattern_t* medal = cairo_pattern_create_radial(cx - 8, cy - 10, 4, cx, cy,
                                                             kIconBox / 2 + 1);
        const Rgba inner = palette::kCream.lighter(0.5);
        const Rgba outer = palette::kCreamDark.lighter(0.1);
        cairo_pattern_add_color_stop_rgb(medal, 0, inner.r, inner.g, inner.b);
        cairo_pattern_add_color_stop_rgb(medal, 1, outer.r, outer.g, outer.b);
        cairo_set_source(cr, medal);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(medal);
        outlinePath(cr, 1, palette::kCreamDark.darker(0.15));
        cairo_save(cr);
        // Shifting by (x − 5, y − 5) and drawing at (8, 8) puts the shadow's icon at (x + 3, y +
        // 3), the same place as the real icon, inside an 80 × 80 shadow area.
        cairo_translate(cr, x - 5, y - 5);
        dropShadow(cr, 80, 80, [&](cairo_t* m) { drawIcon(m, card.icon, 8, 8, kIconBox - 6); },
                   2, 3, 2, 0.3);
        cairo_restore(cr);
        drawIcon(cr, card.icon, x + 3, y + 3, kIconBox - 6);
        const double textWidth = width - kTextIndent;
        const double h = drawText(cr, card.heading, heading, x + kTextIndent, y, textWidth);
        drawText(cr, card.body, body, x + kTextIndent, y + h + 3, textWidth);
        // The second card starts at 42 + 346 + 24 = 412 and ends at 758, the content's right edge.
        x += width + kColumnGap;
      }
    } else if (block.banner) {
      block.banner(cr, kContentLeft, y, contentWidth);
    } else if (!block.note.empty()) {
      drawText(cr, block.note, note, kContentLeft + 20, y, contentWidth - 40);
    }
    y += heights[i] + gap;
  }
}

// The rng is seeded with the canvas spec's name, so each page has its own board and fibres that
// come out the same on every run. Board and paper go down first, and the footer always reads "of
// 6".
void paintHelpPage(Canvas& canvas, const std::string& title, int page,
                   const std::vector<Block>& blocks) {
  cairo_t* cr = canvas.cr();
  Rng rng(canvas.spec().name);
  paintBoardAndPaper(cr, rng);
  paintTitle(cr, title);
  layoutBlocks(cr, blocks, canvas.spec().name);
  paintPageNumber(cr, page, 6);
}

}  // namespace greenmoot::artgen::help
