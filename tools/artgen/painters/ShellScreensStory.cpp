// The intro story pages and the magic-plants ending. The game writes the story in black
// over the lower part of each picture, so each keeps a cream sheet of paper there.
#include <cmath>
#include <functional>
#include <vector>

#include "ArtKit.h"
#include "Registry.h"
#include "painters/ShellScreensKit.h"

namespace greenmoot::artgen {
namespace {

// The island's outline: a hill rising from the sea, a little higher on its left shoulder.
struct Island {
  // Horizontal centre; top() treats cx ± w/2 as the island's extent.
  double cx;
  // Waterline y. The hill rises from here towards smaller y, and top() answers exactly this value
  // outside the island.
  double seaY;
  double w;
  // Peak height above seaY before the shoulder and ripple terms are added.
  double h;

  // Answers the hill's y at x. t maps the island onto -1..1; (1 - t²)² is 1 in the middle and
  // falls to 0 with a flat foot at both ends, a narrow bump of 0.12 centred on t = -0.45 lifts the
  // left shoulder, and sin(17 t) adds a ±4 % ripple. For the first story page's island (cx 440,
  // seaY 372, w 620, h 195), x 440 gives t 0, body 1, a shoulder of about 0.0008 and no ripple, so
  // y ≈ 372 - 195 × 1.0008 ≈ 176.9.
  double top(double x) const {
    const double t = (x - cx) / (w / 2);
    // Outside the span, and at its ends, where body is already 0 and the shoulder is tiny, the
    // waterline is returned, so the outline meets the sea without a step.
    if (t <= -1 || t >= 1) {
      return seaY;
    }
    const double body = (1 - t * t) * (1 - t * t);
    const double shoulder = 0.12 * std::exp(-std::pow((t + 0.45) / 0.2, 2));
    return seaY - h * (body + shoulder) * (1 + 0.04 * std::sin(t * 17));
  }
};

// A leaning palm: the trunk is one closed shape, 6 px wide at the ground and 3 px at the crown,
// its top shifted sideways by lean × height (46 × -0.25 moves it 11.5 px left). Seven fronds fan
// out from the crown.
void palm(cairo_t* cr, double x, double groundY, double height, double lean) {
  const double topX = x + lean * height;
  const double topY = groundY - height;
  cairo_move_to(cr, x - 3, groundY);
  cairo_curve_to(cr, x, groundY - height * 0.5, topX - lean * 10, topY + height * 0.3, topX - 1.5,
                 topY);
  cairo_line_to(cr, topX + 1.5, topY);
  cairo_curve_to(cr, topX - lean * 8 + 3, topY + height * 0.3, x + 4, groundY - height * 0.5,
                 x + 3, groundY);
  cairo_close_path(cr);
  fillLit(cr, palette::kWood, topY, groundY, 1);
  for (int i = 0; i < 7; ++i) {
    // Fronds span -π/2 ± 1.5 in steps of 0.5, alternately nudged by ±0.1; droop grows with
    // distance from the middle frond and pushes each angle further from -π/2 on its own side. For
    // i = 0, a = -π/2 - 1.6 and droop 0.36 give -π/2 - 1.96; for i = 3 the droop is 0.
    const double a = -M_PI / 2 + (i - 3) * 0.5 + (i % 2 ? 0.1 : -0.1);
    const double droop = std::abs(i - 3) * 0.12;
    shell::bigLeaf(cr, topX, topY, height * 0.55, height * 0.14, a + (a > -M_PI / 2 ? droop : -droop),
                   i % 2 ? palette::kLeaf : palette::kLeafDark.lighter(0.1));
  }
}

// A tapered tower 0.26 h wide at the base and 0.16 h at the top, with two clay bands, a lamp room,
// a sparkle for the light and a pointed roof. For h 52 that is 13.5 px and 8.3 px wide, a 7.3 px
// lamp room and a roof peak 15.6 px above the tower.
void lighthouse(cairo_t* cr, double x, double groundY, double h) {
  const double w0 = h * 0.26;
  const double w1 = h * 0.16;
  cairo_move_to(cr, x - w0 / 2, groundY);
  cairo_line_to(cr, x - w1 / 2, groundY - h);
  cairo_line_to(cr, x + w1 / 2, groundY - h);
  cairo_line_to(cr, x + w0 / 2, groundY);
  cairo_close_path(cr);
  fillLit(cr, palette::kCream.lighter(0.3), groundY - h, groundY, 1.2);
  // The tower outline is traced again because the fill consumed it; this time it becomes a clip,
  // so the bands, cut wider than the tower, take on its taper.
  cairo_save(cr);
  cairo_move_to(cr, x - w0 / 2, groundY);
  cairo_line_to(cr, x - w1 / 2, groundY - h);
  cairo_line_to(cr, x + w1 / 2, groundY - h);
  cairo_line_to(cr, x + w0 / 2, groundY);
  cairo_close_path(cr);
  cairo_clip(cr);
  for (int band = 0; band < 2; ++band) {
    // Band 0 covers 0.15 h..0.3 h above the ground and band 1 covers 0.5 h..0.65 h; both
    // rectangles go into one path and are filled together.
    cairo_rectangle(cr, x - w0, groundY - h * (0.3 + band * 0.35), w0 * 2, h * 0.15);
  }
  setColour(cr, palette::kClay);
  cairo_fill(cr);
  // Restoring drops the clip before the lamp room, which sits above the tower and would otherwise
  // be cut away.
  cairo_restore(cr);
  // The lamp room is 1 px wider than the tower top on each side; fill_preserve keeps its path for
  // the outline.
  cairo_rectangle(cr, x - w1 / 2 - 1, groundY - h - h * 0.14, w1 + 2, h * 0.14);
  setColour(cr, palette::kHoney.lighter(0.4));
  cairo_fill_preserve(cr);
  outlinePath(cr, 1);
  // The light is centred on the lamp room, halfway up its 0.14 h height.
  shell::sparkle(cr, x, groundY - h - h * 0.07, h * 0.2, palette::kHoney);
  cairo_move_to(cr, x - w1 / 2 - 3, groundY - h - h * 0.14);
  cairo_line_to(cr, x, groundY - h - h * 0.3);
  cairo_line_to(cr, x + w1 / 2 + 3, groundY - h - h * 0.14);
  cairo_close_path(cr);
  fillLit(cr, palette::kClayDark, groundY - h * 1.3, groundY - h, 1);
}

// A distant gull as a single stroke: two curved wings of half-span s meeting in a small dip just
// below (x, y).
void gull(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x - s, y);
  cairo_curve_to(cr, x - s * 0.6, y - s * 0.5, x - s * 0.2, y - s * 0.4, x, y + s * 0.1);
  cairo_curve_to(cr, x + s * 0.2, y - s * 0.4, x + s * 0.6, y - s * 0.5, x + s, y);
  setColour(cr, palette::kInk.withAlpha(0.7));
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

// Hull, mainsail and jib, all scaled by s: the hull is 42 s wide at the deck and 28 s at the
// waterline y + 3 s, the mainsail rises 44 s on the mast at x, and the jib sits to its left.
void sailboat(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x - 20 * s, y - 6 * s);
  cairo_line_to(cr, x + 22 * s, y - 6 * s);
  cairo_line_to(cr, x + 14 * s, y + 3 * s);
  cairo_line_to(cr, x - 14 * s, y + 3 * s);
  cairo_close_path(cr);
  fillLit(cr, palette::kWoodDark, y - 6 * s, y + 3 * s, 1);
  cairo_move_to(cr, x, y - 7 * s);
  cairo_line_to(cr, x, y - 44 * s);
  cairo_line_to(cr, x + 20 * s, y - 10 * s);
  cairo_close_path(cr);
  fillLit(cr, palette::kCream.lighter(0.3), y - 44 * s, y - 8 * s, 1);
  cairo_move_to(cr, x - 2 * s, y - 40 * s);
  cairo_line_to(cr, x - 16 * s, y - 10 * s);
  cairo_line_to(cr, x - 2 * s, y - 10 * s);
  cairo_close_path(cr);
  fillLit(cr, palette::kClayLight, y - 40 * s, y - 10 * s, 1);
}

// The island of Vellora: beach, green hill, the village on its left slope, a lighthouse on
// its right point and, on the summit, the six glows of the legend (or the plants restored).
void island(cairo_t* cr, const Island& land, Rng& rng, bool summitGlows) {
  // Traces top() every 3 px from 10 px beyond each end, lifted by `raise`, and closes 4 px below
  // the waterline.
  const double left = land.cx - land.w / 2;
  const double right = land.cx + land.w / 2;
  const auto outline = [&](cairo_t* c, double raise) {
    cairo_move_to(c, left - 10, land.seaY + 4);
    for (double x = left - 10; x <= right + 10; x += 3) {
      cairo_line_to(c, x, land.top(x) - raise);
    }
    cairo_line_to(c, right + 10, land.seaY + 4);
    cairo_close_path(c);
  };
  // Foam ring and beach.
  ellipse(cr, land.cx, land.seaY + 2, land.w * 0.53, 9);
  setColour(cr, palette::kWhite.withAlpha(0.55));
  cairo_fill(cr);
  ellipse(cr, land.cx, land.seaY, land.w * 0.5, 7);
  fillLit(cr, mix(palette::kCreamDark, palette::kHoney, 0.25), land.seaY - 7, land.seaY + 7, 1);
  // The green fill stops at seaY + 4, so the beach ellipse (seaY ± 7) shows only as a thin strip
  // along its lower edge, with the foam ring, reaching seaY + 11, below it.
  outline(cr, 4);
  shell::fillGradient3(cr, land.seaY - land.h, land.seaY, palette::kLeafLight,
                       mix(palette::kLeafLight, palette::kLeaf, 0.6), palette::kLeaf.darker(0.05));
  // The shaded right flank.
  cairo_save(cr);
  // The outline is rebuilt because fillGradient3 cleared it; here it becomes a clip, so the
  // shading darkens only the hill.
  outline(cr, 4);
  cairo_clip(cr);
  // The shade starts above the summit just right of cx, curves down to 0.2 w right of cx at the
  // waterline and runs past the right end, covering the right flank.
  cairo_move_to(cr, land.cx + land.w * 0.02, land.seaY - land.h * 1.2);
  cairo_curve_to(cr, land.cx + land.w * 0.12, land.seaY - land.h * 0.6, land.cx + land.w * 0.08,
                 land.seaY - land.h * 0.2, land.cx + land.w * 0.2, land.seaY);
  cairo_line_to(cr, right + 20, land.seaY);
  cairo_line_to(cr, right + 20, land.seaY - land.h * 1.2);
  cairo_close_path(cr);
  setColour(cr, palette::kLeafDark.withAlpha(0.22));
  cairo_fill(cr);
  cairo_restore(cr);
  // Rebuilt a third time, after the clip consumed it, for the dark rim.
  outline(cr, 4);
  outlinePath(cr, 1.5, mix(palette::kLeafDark, palette::kInk, 0.5));
  // Trees over the hill.
  for (int i = 0; i < 46; ++i) {
    // x keeps to the inner 80 % of the width; y falls between 10 px below the ridge and 8 px above
    // the water.
    const double x = rng.range(left + land.w * 0.1, right - land.w * 0.1);
    const double y = land.top(x) + 10 + rng.uniform() * (land.seaY - land.top(x) - 18);
    // Where the hill is under 18 px tall, seaY - top(x) - 18 goes negative and y lands at or above
    // top(x) + 10, so one of the two tests drops the tree; at most 46 trees are drawn.
    if (y > land.seaY - 8 || y < land.top(x) + 10) {
      continue;
    }
    shell::roundTree(cr, x, y, rng.range(16, 26), palette::kLeaf.darker(rng.range(0, 0.15)), rng);
  }
  // The village.
  for (int i = 0; i < 11; ++i) {
    // Cottages stand in six columns, chosen by i % 6, from 0.12 w to 0.395 w in from the left end;
    // i / 6 puts 0..5 in the front row and 6..10 in a second row 26 px lower. On the first story
    // page the columns start at x 130 + 620 × 0.12 ≈ 204 and step 34 px.
    const double x = left + land.w * (0.12 + (i % 6) * 0.055) + rng.range(-5, 5);
    // Ground sits 18 px or more below the ridge just right of x, capped at seaY - 8 so no cottage
    // stands on the beach.
    const double ground = std::min(land.seaY - 8, land.top(x + 8) + 18 + (i / 6) * 26 +
                                                      rng.range(0, 10));
    const double size = rng.range(14, 20);
    shell::cottage(cr, x, ground, size, size * 0.75,
                   mix(palette::kCream, palette::kWhite, rng.range(0, 0.5)),
                   mix(palette::kClay, palette::kClayLight, rng.range(0, 0.5)));
  }
  // Palms at 5 % and 9 % of the width in from the left end and 16 % in from the right; the
  // lighthouse stands 6 % in from the right end.
  palm(cr, left + land.w * 0.05, land.seaY - 3, 46, -0.25);
  palm(cr, left + land.w * 0.09, land.seaY - 2, 36, 0.15);
  palm(cr, right - land.w * 0.16, land.seaY - 3, 40, 0.3);
  lighthouse(cr, right - land.w * 0.06, land.seaY - 4, 52);
  if (summitGlows) {
    // The ripple and shoulder can move the highest point off cx, so the peak is found by scanning
    // every 2 px for the smallest top(); starting at cx keeps cx unless a higher sample exists.
    double peakX = land.cx;
    for (double x = left; x < right; x += 2) {
      if (land.top(x) < land.top(peakX)) {
        peakX = x;
      }
    }
    const double peakY = land.top(peakX);
    softGlow(cr, peakX, peakY - 10, 90, palette::kHoney.lighter(0.5).withAlpha(0.65));
    for (int k = 0; k < 6; ++k) {
      // Six glows 13 px apart, centred on the peak at offsets -32.5 to +32.5; each sits 5 px above
      // the hill at its own x, the odd ones 4 px higher still, and k picks one of the six magic
      // colours.
      const double x = peakX + (k - 2.5) * 13;
      const double y = land.top(x) - 5 - (k % 2) * 4;
      softGlow(cr, x, y, 15, shell::magicColour(k).lighter(0.2).withAlpha(0.95));
      shell::sparkle(cr, x, y, 6, shell::magicColour(k));
    }
  }
}

// Fans `count` leaves from angle `from` to `to`, with up to 6 px of positional jitter, 0.05 rad of
// angular jitter and lengths of 70..100 % of `length`.
void cornerLeaves(cairo_t* cr, double x, double y, double from, double to, int count,
                  double length, Rng& rng) {
  for (int i = 0; i < count; ++i) {
    // max(1, count - 1) keeps a count of 1 from dividing by zero and puts that single leaf at
    // `from`.
    const double a = from + (to - from) * i / std::max(1, count - 1) + rng.range(-0.05, 0.05);
    const double len = length * rng.range(0.7, 1.0);
    shell::bigLeaf(cr, x + rng.range(-6, 6), y + rng.range(-6, 6), len, len * 0.34, a,
                   mix(palette::kLeafDark, palette::kLeaf, rng.range(0.1, 0.6)));
  }
}

// Back to front: sky, sun, clouds and gulls, low distant islands, the sea, the main island, boats
// and framing leaves, then the story paper and the vignette.
void paintStory1(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("story1_bg.jpg");
  shell::sky(cr, 0, 0, 800, 300, palette::kSkyDeep.darker(0.05),
             mix(palette::kClayLight, palette::kCream, 0.55));
  shell::sun(cr, 118, 92, 34, 800, 300);
  shell::cloud(cr, 560, 80, 1.0, rng, 0.95);
  shell::cloud(cr, 330, 150, 0.7, rng, 0.85);
  shell::cloud(cr, 720, 190, 0.55, rng, 0.8);
  for (int i = 0; i < 5; ++i) {
    gull(cr, rng.range(250, 520), rng.range(60, 140), rng.range(5, 9));
  }
  // Distant islands on the horizon.
  ellipse(cr, 120, 300, 110, 16);
  ellipse(cr, 760, 300, 90, 12);
  setColour(cr, mix(palette::kMoss, palette::kSky, 0.6));
  cairo_fill(cr);
  // The sea starts at y 298, so it covers the lower parts of the two horizon ellipses centred on y
  // 300, leaving only their tops showing.
  shell::sea(cr, 800, 298, 600, mix(palette::kSkyDeep, palette::kGlassDeep, 0.3).lighter(0.15),
             palette::kGlassDeep.darker(0.1), rng);
  // Spans x 130..750, with its peak near y 177 above the waterline at y 372.
  island(cr, {440, 372, 620, 195}, rng, true);
  sailboat(cr, 150, 420, 1.0);
  // The smaller boat sits higher, at y 340, to read as farther out.
  sailboat(cr, 735, 340, 0.55);
  // Anchored 20 px beyond the right edge and 40 px beyond the left, so both fans reach in from the
  // sides.
  cornerLeaves(cr, 820, 470, M_PI + 0.2, M_PI + 1.2, 8, 170, rng);
  cornerLeaves(cr, -40, 440, -0.7, 0.25, 6, 130, rng);
  // The page the story is written on: x 107..594 at y 490..591, centred on x 350.
  shell::parchment(cr, 30, 478, 640, 116, rng);
  // The vignette goes last, over the paper as well.
  shell::vignette(cr, 800, 600, 0.22);
}

// --- Intro page 2: the first plants and seeds on a glasshouse bench -------------------

void seedPacket(cairo_t* cr, double x, double y, double w, double h, double turn,
                const Rgba& colour, Rng& rng) {
  // Draws the packet in its own frame, centred on the origin and rotated by `turn`; the restore at
  // the end undoes the transform for the caller.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, turn);
  roundedRect(cr, -w / 2, -h / 2, w, h, 2);
  fillLit(cr, palette::kCream.lighter(0.2), -h / 2, h / 2, 1.2);
  // The coloured picture panel fills the upper 55 %, inset by 4 px, and the flower sits 0.27 h
  // below its top, near its middle. For w 38 and h 52 the panel is 30 × 28.6 px.
  roundedRect(cr, -w / 2 + 4, -h / 2 + 4, w - 8, h * 0.55, 2);
  setColour(cr, colour.lighter(0.55));
  cairo_fill(cr);
  shell::flower(cr, 0, -h / 2 + 4 + h * 0.27, w * 0.22, colour, palette::kHoney, 5,
                rng.range(0, 1));
  // Two ink lines stand for printed text, the second one shorter, ending at 0.1 w.
  cairo_move_to(cr, -w / 2 + 5, h * 0.25);
  cairo_line_to(cr, w / 2 - 5, h * 0.25);
  cairo_move_to(cr, -w / 2 + 5, h * 0.36);
  cairo_line_to(cr, w * 0.1, h * 0.36);
  setColour(cr, palette::kInk.withAlpha(0.35));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Folded top flap.
  cairo_move_to(cr, -w / 2, -h / 2);
  cairo_line_to(cr, 0, -h / 2 + h * 0.12);
  cairo_line_to(cr, w / 2, -h / 2);
  setColour(cr, mix(palette::kCreamDark, palette::kInk, 0.3));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// A sprout whose stem rises 20 s from 2 px below topY, with two leaves near its top, angled to
// either side.
void seedling(cairo_t* cr, double cx, double topY, double s, Rng& rng) {
  cairo_move_to(cr, cx, topY + 2);
  cairo_curve_to(cr, cx - 2 * s, topY - 8 * s, cx + 2 * s, topY - 14 * s, cx, topY - 20 * s);
  setColour(cr, palette::kLeafDark);
  cairo_set_line_width(cr, 2.4 * s);
  cairo_stroke(cr);
  shell::bigLeaf(cr, cx, topY - 18 * s, 16 * s, 9 * s, -0.45 + rng.range(-0.1, 0.1),
                 palette::kLeafLight);
  shell::bigLeaf(cr, cx, topY - 16 * s, 14 * s, 8 * s, M_PI + 0.45, palette::kLeaf.lighter(0.1));
}

// Outside view and glazing down to y 380, a hanging basket, then the bench, the crate of potted
// seedlings, a potted plant, seed packets, loose seeds and a watering can, with the paper for the
// dialogue laid over the bench's front.
void paintStory2(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("story2_bg.jpg");
  // The glasshouse wall behind the bench, with the garden outside.
  shell::sky(cr, 0, 0, 800, 380, palette::kSkyDeep, mix(palette::kSky, palette::kCream, 0.4));
  shell::sun(cr, 90, 70, 28, 800, 380);
  shell::cloud(cr, 520, 90, 0.9, rng);
  shell::cloud(cr, 250, 190, 0.6, rng, 0.85);
  shell::hills(cr, 800, 250, 12, 380, mix(palette::kMoss, palette::kSky, 0.5),
               mix(palette::kMoss, palette::kSky, 0.35), rng);
  for (int i = 0; i < 8; ++i) {
    shell::roundTree(cr, 50 + i * 100 + rng.range(-25, 25), 284, rng.range(40, 70),
                     mix(palette::kLeaf, palette::kSky, 0.25), rng);
  }
  shell::hills(cr, 800, 286, 7, 380, palette::kLeafLight, palette::kLeaf, rng);
  cairo_rectangle(cr, 0, 0, 800, 380);
  shell::fillGradient3(cr, 0, 380, palette::kGlassLight.withAlpha(0.18),
                       palette::kGlass.withAlpha(0.12), palette::kGlassDeep.withAlpha(0.2));
  const Rgba bar = palette::kCream;
  // Bars at x 60, 230, 400, 570 and 740, plus the transom at y 140; all six subpaths are stroked
  // in one call.
  for (double bx = 60; bx <= 800; bx += 170) {
    cairo_move_to(cr, bx, 0);
    cairo_line_to(cr, bx, 380);
  }
  cairo_move_to(cr, 0, 140);
  cairo_line_to(cr, 800, 140);
  shell::strokeGlazingBars(cr, 7, 10);
  // Hanging basket.
  cairo_move_to(cr, 700, 0);
  cairo_line_to(cr, 680, 60);
  cairo_move_to(cr, 700, 0);
  cairo_line_to(cr, 720, 60);
  setColour(cr, palette::kInk.withAlpha(0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // The trailing leaves are drawn before the bowl, so its body hides where they start.
  for (int i = 0; i < 12; ++i) {
    const double a = M_PI / 2 + rng.range(-1.1, 1.1);
    shell::bigLeaf(cr, 700 + rng.range(-18, 18), 64, rng.range(26, 46), 12, a,
                   palette::kLeaf.lighter(rng.range(0, 0.2)));
  }
  cairo_move_to(cr, 674, 56);
  cairo_curve_to(cr, 676, 84, 724, 84, 726, 56);
  cairo_close_path(cr);
  fillLit(cr, palette::kClay, 56, 80, 1.5);
  // Upright leaves along the top of the bowl, fanned 0.4 rad apart around -π/2.
  for (int i = 0; i < 5; ++i) {
    shell::bigLeaf(cr, 682 + i * 9, 58, rng.range(16, 24), 10, -M_PI / 2 + (i - 2) * 0.4,
                   palette::kLeafLight.darker(0.05));
  }
  shell::flower(cr, 690, 44, 6, palette::kBerry.lighter(0.3), palette::kHoney);
  shell::flower(cr, 714, 40, 5, palette::kPlumLight.lighter(0.3), palette::kHoney);
  // The bench: a thick top seen from above and its front edge.
  Rng wood("story2_bg.jpg bench");
  cairo_rectangle(cr, -2, 318, 804, 14);
  // The bench lip uses the glazing-bar cream.
  fillLit(cr, bar, 318, 332, 1.5);
  woodPlanks(cr, 0, 332, 800, 148, 30, true, wood);
  // A translucent shade over the planks, strongest at the back edge (y 330) and fading to nothing
  // at y 480.
  cairo_rectangle(cr, 0, 330, 800, 150);
  cairo_pattern_t* shade = verticalGradient(330, 480, palette::kWoodDark.withAlpha(0.35),
                                            palette::kWoodDark.withAlpha(0));
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  // The front board overlaps the planks from y 470; the light line at y 471 marks its edge.
  cairo_rectangle(cr, 0, 470, 800, 130);
  fillLit(cr, palette::kWoodDark, 470, 600, 1.5);
  cairo_move_to(cr, 0, 471);
  cairo_line_to(cr, 800, 471);
  setColour(cr, palette::kWoodLight.withAlpha(0.7));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // What the player starts with: a crate of seedlings, seed packets and a can.
  const double crateX = 190;
  const double crateY = 330;
  // The shadow under the crate is centred on its 250 px front.
  ellipse(cr, crateX + 135, crateY + 92, 140, 10);
  setColour(cr, palette::kWoodDark.withAlpha(0.5));
  cairo_fill(cr);
  // Open top of the crate, seen from a little above, with soil inside.
  cairo_move_to(cr, crateX, crateY);
  cairo_line_to(cr, crateX + 20, crateY - 22);
  cairo_line_to(cr, crateX + 270, crateY - 22);
  cairo_line_to(cr, crateX + 250, crateY);
  cairo_close_path(cr);
  fillLit(cr, palette::kSoil, crateY - 22, crateY, 2);
  // Pots at x 238, 296, 354 and 412; odd ones get slightly larger seedlings.
  for (int i = 0; i < 4; ++i) {
    const double px = crateX + 48 + i * 58;
    // Each seedling is painted before its pot, so the pot lies over the lower part of the stem.
    seedling(cr, px, crateY - 30, 1.3 + 0.15 * (i % 2), rng);
    shell::pot(cr, px, crateY + 4, 44, 38, palette::kClay);
  }
  // The right side face joins the soil top's back corner to the front face.
  cairo_move_to(cr, crateX + 250, crateY);
  cairo_line_to(cr, crateX + 270, crateY - 22);
  cairo_line_to(cr, crateX + 270, crateY + 66);
  cairo_line_to(cr, crateX + 250, crateY + 90);
  cairo_close_path(cr);
  fillLit(cr, palette::kWood.darker(0.15), crateY - 22, crateY + 90, 2);
  // The front face is drawn after the pots, so it covers their bases at y 334 and they seem to
  // stand inside the crate.
  roundedRect(cr, crateX, crateY, 250, 90, 3);
  fillLit(cr, palette::kWoodLight, crateY, crateY + 90, 2);
  for (int i = 0; i < 3; ++i) {
    // Board joins at y 360, 390 and 420; the last one falls on the face's bottom edge.
    cairo_move_to(cr, crateX, crateY + 30 * (i + 1));
    cairo_line_to(cr, crateX + 250, crateY + 30 * (i + 1));
  }
  setColour(cr, palette::kWoodDark.withAlpha(0.6));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  ellipse(cr, 100, 420, 42, 7);
  setColour(cr, palette::kWoodDark.withAlpha(0.5));
  cairo_fill(cr);
  shell::pottedPlant(cr, 95, 420, 1.7, rng, palette::kLeaf, 4, palette::kBerry.lighter(0.2));
  ellipse(cr, 712, 421, 48, 7);
  setColour(cr, palette::kWoodDark.withAlpha(0.5));
  cairo_fill(cr);
  const Rgba packets[4] = {palette::kBerry, palette::kHoney.darker(0.1), palette::kPlumLight,
                           palette::kSkyDeep};
  for (int i = 0; i < 4; ++i) {
    // Packets at x 500..632, alternately 10 px lower, turned from -0.25 to 0.23 rad.
    seedPacket(cr, 500 + i * 44, 420 + (i % 2) * 10, 38, 52, -0.25 + i * 0.16, packets[i], rng);
  }
  // A few loose seeds.
  for (int i = 0; i < 9; ++i) {
    ellipse(cr, rng.range(470, 650), rng.range(455, 468), 3, 2);
    fillLit(cr, palette::kSoilLight, 450, 470, 0.8);
  }
  shell::wateringCan(cr, 700, 420, 1.3);
  // The page for "Would you like some help?" and the Yes / No buttons.
  shell::parchment(cr, 10, 478, 680, 118, rng);
  // The paper just before this (x 10..690, y 478..596) covers most of the bench's front board; the
  // vignette is laid over it too.
  shell::vignette(cr, 800, 600, 0.22);
}

// --- Ending: Vellora restored -------------------------------------------------------

void rainbow(cairo_t* cr, double cx, double cy, double r) {
  // Six bands from the outer berry inwards, each 9 px smaller in radius and stroked 9.5 px wide,
  // so neighbours overlap by half a pixel and leave no gaps.
  const Rgba bands[6] = {palette::kBerry, palette::kClayLight, palette::kHoney,
                         palette::kLeafLight, palette::kSkyDeep, palette::kPlumLight};
  for (int i = 0; i < 6; ++i) {
    // With cairo's y pointing down, angles π to 2π run from the left through the top to the right,
    // giving the upper half-circle.
    cairo_arc(cr, cx, cy, r - i * 9, M_PI, 2 * M_PI);
    setColour(cr, bands[i].withAlpha(0.38));
    cairo_set_line_width(cr, 9.5);
    cairo_stroke(cr);
  }
}

// Sky and rainbow first, so the clouds, sea and island cover the rainbow's feet; then the terrace
// with its lawn and flowers, the six restored plants in an arc, falling petals and sparkles, and
// the paper for the closing words.
void paintEnding(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("gamewin_bg.jpg");
  shell::sky(cr, 0, 0, 800, 260, palette::kSkyDeep, mix(palette::kSky, palette::kCream, 0.55));
  shell::sun(cr, 100, 70, 32, 800, 260);
  // Radius 290 around (470, 250): the outer band spans x 180..760 and peaks above the top of the
  // screen, at y -40.
  rainbow(cr, 470, 250, 290);
  shell::cloud(cr, 190, 215, 0.8, rng);
  shell::cloud(cr, 700, 140, 0.9, rng);
  shell::sea(cr, 800, 190, 262, mix(palette::kSkyDeep, palette::kGlassDeep, 0.3).lighter(0.2),
             palette::kGlassDeep, rng);
  // The island spans x 240..620 with its waterline at y 222; the terrace drawn next begins just
  // below, at about y 234..248, and covers the rest of the sea.
  island(cr, {430, 222, 380, 120}, rng, true);
  // The terrace where the restored plants stand.
  cairo_move_to(cr, 0, 246);
  cairo_curve_to(cr, 250, 234, 550, 234, 800, 248);
  cairo_line_to(cr, 800, 600);
  cairo_line_to(cr, 0, 600);
  cairo_close_path(cr);
  shell::fillGradient3(cr, 234, 600, palette::kLeafLight.lighter(0.1), palette::kLeafLight,
                       palette::kLeaf);
  // Only the top 160 px are textured; from y 400 down the paper covers the lawn.
  shell::lawnTexture(cr, 0, 240, 800, 160, palette::kLeafLight, rng, 120);
  for (int i = 0; i < 40; ++i) {
    shell::flower(cr, rng.range(0, 800), rng.range(262, 392), rng.range(2.5, 4.5),
                  i % 2 ? palette::kWhite : palette::kBerry.lighter(0.35), palette::kHoney);
  }
  // Six magic plants in golden pots, in a gentle arc.
  for (int k = 0; k < 6; ++k) {
    const double x = 125 + k * 110;
    // The base follows a shallow arch: k 0 and 5 stand at about y 380.4 and k 2 and 3 at about
    // 370.5, so the middle pair rise about 10 px; x runs from 125 to 675, centred on 400.
    const double baseY = 384 - 14 * std::sin((k + 0.5) / 6 * M_PI);
    softGlow(cr, x, baseY - 70, 80, shell::magicColour(k).lighter(0.5).withAlpha(0.35));
    ellipse(cr, x + 6, baseY, 30, 6);
    setColour(cr, palette::kLeafDark.withAlpha(0.3));
    cairo_fill(cr);
    // The plant stands 34 px above the pot's base and is painted first, so the 38 px pot is laid
    // over its foot.
    shell::magicPlant(cr, x, baseY - 34, 1.12, k);
    shell::pot(cr, x, baseY, 50, 38, palette::kHoney);
    shell::sparkle(cr, x - 14, baseY - 30, 5, palette::kWhite);
    shell::sparkle(cr, x + 12, baseY - 12, 3.5, palette::kWhite);
  }
  // Petals drifting down in celebration, kept above the page.
  const Rgba confetti[5] = {palette::kBerry.lighter(0.3), palette::kHoney, palette::kWhite,
                            palette::kPlumLight.lighter(0.3), palette::kClayLight};
  for (int i = 0; i < 70; ++i) {
    const double x = rng.range(0, 800);
    const double y = rng.range(0, 380);
    // Each petal gets its own translate and rotate inside save/restore, so the transforms never
    // pile up from one petal to the next.
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, rng.range(0, M_PI));
    ellipse(cr, 0, 0, rng.range(3, 5), rng.range(1.5, 2.5));
    setColour(cr, confetti[i % 5]);
    // fill_preserve keeps the ellipse for the darker rim stroked over it.
    cairo_fill_preserve(cr);
    setColour(cr, mix(confetti[i % 5], palette::kInk, 0.5));
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  for (int i = 0; i < 14; ++i) {
    shell::sparkle(cr, rng.range(20, 780), rng.range(20, 360), rng.range(3, 7), palette::kHoney);
  }
  // The page for the closing words: x 75..705 at y 412..591.
  shell::parchment(cr, 42, 400, 716, 196, rng);
  shell::vignette(cr, 800, 600, 0.2);
}

// Registers the two story pages and the ending as full 800 x 600 screens, each with its own
// painter.
const RegisterPainters kRegistered{
    {{"story1_bg.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()}, paintStory1},
    {{"story2_bg.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()}, paintStory2},
    {{"gamewin_bg.jpg", shell::kScreenWidth, shell::kScreenHeight, Layout::single()},
     paintEnding},
};

}  // namespace
}  // namespace greenmoot::artgen
