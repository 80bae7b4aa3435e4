// The nursery ornaments' shapes, shared by their shop icons and their nursery pictures.
#include "OrnamentShapes.h"

#include <array>
#include <cmath>

#include "ItemsKit.h"
#include "NurseryKit.h"

namespace greenmoot::artgen::ornaments {

using items::kPi;
using nursery::box;
using nursery::lit;
using palette::kInk;

// Two speckle passes over the same box: count translucent dark dots of size grain.dark, then count
// / 2 light dots of size grain.light. With the turtle's default texture of 14, that makes 14 dark
// and 7 light dots. Because of integer division, a count of 1 gives no light dots.
void stoneGrain(cairo_t* cr, double x, double y, double w, double h, const Rgba& stone, Rng& rng,
                int count, const Grain& grain) {
  speckle(cr, x, y, w, h, stone.darker(0.3).withAlpha(0.4), count, grain.dark, rng);
  speckle(cr, x, y, w, h, stone.lighter(0.4).withAlpha(0.5), count / 2, grain.light, rng);
}

// Paints back to front: legs, tail, the caller's head, then the shell, so the shell covers where
// legs and neck meet the body. tailSide works as a sign on x. shellX moves only the shell, its
// plates, grain, moss and rim.
void turtle(cairo_t* cr, Rng& rng, const TurtleLook& look, const std::function<void()>& head) {
  const Rgba stone = palette::kStone;
  const double tail = look.tailSide;
  // Legs, mirrored with the tail when the turtle faces the other way.
  for (const double x : {-12.0, 9.0}) {
    // Each leg is 6 wide, so facing the other way maps its left edge x to -x - 6. The leg at
    // -12..-6 becomes 6..12, and the one at 9..15 becomes -15..-9. The two numbers passed to lit
    // here and below are the new path's top and bottom y (here -6 and 0.5).
    roundedRect(cr, tail > 0 ? x : -x - 6, -6, 6, 6.5, 2.5);
    lit(cr, stone.darker(0.08), -6, 0.5, 1.0);
  }
  // The tail triangle's x values all scale by tailSide, so it points out to 21 on the tail's side.
  cairo_move_to(cr, tail * 16, -6);
  cairo_line_to(cr, tail * 21, -3);
  cairo_line_to(cr, tail * 15.5, -3);
  cairo_close_path(cr);
  lit(cr, stone, -6, -3, 0.9);
  head();
  // Shell.
  const double sx = look.shellX;
  // The dome spans sx - 17 to sx + 18 and y -25 to -5. It is built again for the clip because the
  // fill and ink line come first.
  const auto shell = [&] {
    cairo_move_to(cr, sx - 17, -5);
    cairo_curve_to(cr, sx - 16, -18, sx - 8, -25, sx, -25);
    cairo_curve_to(cr, sx + 9, -25, sx + 17, -18, sx + 18, -5);
    cairo_close_path(cr);
  };
  shell();
  // The light stop sits up and left of the dome's middle and fades to darker stone at radius 21
  // around (sx, -10), so the top-left reads as lit. cairo_set_source keeps its own reference, so
  // the pattern can be released right after.
  cairo_pattern_t* p = cairo_pattern_create_radial(sx - 5, -19, 2, sx, -10, 21);
  const Rgba hi = stone.lighter(0.35);
  const Rgba lo = stone.darker(0.3);
  cairo_pattern_add_color_stop_rgb(p, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(p, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  items::inkLine(cr, stone, look.shellLine);
  // Plates, grain and moss are clipped to the dome. The matching restore drops the clip before the
  // rim.
  cairo_save(cr);
  shell();
  cairo_clip(cr);
  // Plates of the shell.
  const Rgba seam = stone.darker(0.4);
  // Each plate is {x offset from sx, y, width, height}: one at the crown, two on the flanks and
  // one in the centre.
  for (const std::array<double, 4>& plate :
       {std::array<double, 4>{-5, -22, 10, 9}, std::array<double, 4>{-14, -15, 8, 9},
        std::array<double, 4>{6, -15, 8, 9}, std::array<double, 4>{-4, -13, 9, 8}}) {
    roundedRect(cr, sx + plate[0], plate[1], plate[2], plate[3], 3);
    outlinePath(cr, look.plateLine, seam.withAlpha(0.7));
  }
  // This box matches the dome's bounds, so the clip trims only its corners.
  stoneGrain(cr, sx - 17, -25, 35, 20, stone, rng, look.texture, look.grain);
  // Moss in the shell's creases.
  speckle(cr, sx - 10, -24, 14, 6, palette::kMoss.withAlpha(0.8), look.moss, look.mossDot, rng);
  cairo_restore(cr);
  // Rim of the shell.
  roundedRect(cr, sx - 18.5, -7, 37.5, 3.5, 1.7);
  lit(cr, stone.darker(0.1), -7, -3.5, look.rimLine);
}

// Builds bottom up: a two-tier base, a fluted pillar from -32 to -8, optional ivy, a capital from
// -36 to -31, then the bronze dial centred at -38.5 just above it.
void sundial(cairo_t* cr, Rng& rng, const SundialLook& look) {
  const Rgba stone = nursery::sandstone();
  const Rgba bronze = mix(palette::kHoney, palette::kClayDark, 0.35);
  box(cr, -13, -6, 26, 6, 1.5, stone, look.stoneLine);
  box(cr, -10.5, -9, 21, 4, 1.2, stone, look.stoneLine);
  // The rectangle is the path that fillCylinder shades across x -6.5 to 6.5.
  cairo_rectangle(cr, -6.5, -32, 13, 24);
  items::fillCylinder(cr, -6.5, 6.5, stone, 0.3, 0.25);
  items::inkLine(cr, stone, look.stoneLine);
  for (const double x : {-3.0, 0.0, 3.0}) {  // fluting
    cairo_move_to(cr, x, -30);
    cairo_line_to(cr, x, -10);
    outlinePath(cr, look.fluteLine, stone.darker(0.3).withAlpha(0.6));
  }
  stoneGrain(cr, -6, -31, 12, 22, stone, rng, look.texture, look.grain);
  if (look.ivy) {
    // Six leaves alternate between x -5 and -1, climbing 4 each from y -6 to -26, darker on odd
    // steps. Their angles come from rng, so rng is drawn from only when ivy is set.
    for (int i = 0; i < 6; ++i) {
      leafPath(cr, -5 + (i % 2) * 4, -6 - i * 4, 3, 2, rng.range(0, 2 * kPi));
      setColour(cr, i % 2 == 0 ? palette::kLeaf : palette::kLeafDark);
      cairo_fill(cr);
    }
  }
  box(cr, -11, -36, 22, 5, 1.5, stone, look.stoneLine);
  // Dial plate.
  ellipse(cr, 0, -38.5, 15, 5);
  // Shaded over -43.5 to -33.5, which is 5 either side of the dial's centre.
  fillVertical(cr, -43.5, -33.5, bronze.lighter(0.35), bronze.darker(0.2));
  items::inkLine(cr, bronze, look.dialLine);
  ellipse(cr, 0, -38.5, 12, 3.8);
  outlinePath(cr, look.markLine, bronze.darker(0.4));
  // Twelve ticks, one every 30 degrees, each runs from an inner 10 by 3.2 ellipse out to 12 by
  // 3.8, the size of the ring just stroked. The single outlinePath after the loop strokes all of
  // them. For h = 3, a = pi / 2, so the tick spans y -35.3 to -34.7 at x 0, at the dial's front.
  for (int h = 0; h < 12; ++h) {
    const double a = h * kPi / 6;
    cairo_move_to(cr, std::cos(a) * 10, -38.5 + std::sin(a) * 3.2);
    cairo_line_to(cr, std::cos(a) * 12, -38.5 + std::sin(a) * 3.8);
  }
  outlinePath(cr, look.markLine, bronze.darker(0.45));
  // The gnomon's shadow falls across the dial, down-right.
  cairo_move_to(cr, 0, -38.5);
  cairo_line_to(cr, 10, -36.5);
  cairo_line_to(cr, 9, -35.5);
  cairo_close_path(cr);
  setColour(cr, bronze.darker(0.5).withAlpha(0.55));
  cairo_fill(cr);
  // The blade's base lies along the dial from x -8 to 2, and it curves up to a point at (-8, -50).
  cairo_move_to(cr, -8, -38.5);
  cairo_line_to(cr, 2, -38.5);
  cairo_curve_to(cr, 1, -43, -3, -48, -8, -50);
  cairo_close_path(cr);
  lit(cr, bronze, -50, -38, look.gnomonLine);
  // The arc has radius 13.5 and runs from 1.05 pi to 1.35 pi. Since cairo's y grows downward, that
  // puts it on the dial's upper-left rim.
  items::glint(cr, 0, -38.5, 13.5, kPi * 1.05, kPi * 1.35, look.glintWidth, 0.6);
}

// Plinth first, then the body, clipped to hold feathers, wings and grain. Face, beak and claws
// come last, unclipped. Each side loop runs side = -1 then +1 and multiplies x by it to mirror a
// part.
void owl(cairo_t* cr, Rng& rng, const OwlLook& look) {
  const Rgba stone = nursery::sandstone();
  box(cr, -13, -7, 26, 7, 1.5, stone.darker(0.08), look.plinthLine);
  box(cr, -11, -10, 22, 4, 1.2, stone, look.plinthLine);
  // Body with ear tufts.
  const auto body = [&] {
    cairo_move_to(cr, -9, -10);
    cairo_curve_to(cr, -14, -18, -13, -30, -10, -36);
    cairo_line_to(cr, -11, -44);
    cairo_line_to(cr, -5, -39.5);
    cairo_curve_to(cr, -2, -40.5, 2, -40.5, 5, -39.5);
    cairo_line_to(cr, 11, -44);
    cairo_line_to(cr, 10, -36);
    cairo_curve_to(cr, 13, -30, 14, -18, 9, -10);
    cairo_close_path(cr);
  };
  body();
  lit(cr, stone, -44, -10, look.bodyLine);
  cairo_save(cr);
  body();
  cairo_clip(cr);
  // Breast feathers: rows of little scallops.
  for (int row = 0; row < 4; ++row) {
    for (int i = 0; i < 3 + row % 2; ++i) {
      const double x = -4.5 + i * 3.5 - (row % 2) * 1.7;
      const double y = -25 + row * 3.5;
      cairo_arc(cr, x, y, 1.6, 0.2, kPi - 0.2);
      outlinePath(cr, look.scallopLine, stone.darker(0.35).withAlpha(0.7));
    }
  }
  // Folded wings.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 9, -30);
    cairo_curve_to(cr, side * 12, -24, side * 11, -15, side * 6, -11);
    outlinePath(cr, look.wingLine, stone.darker(0.4));
  }
  // This box (-13..13, -44..-10) covers the whole outline, tufts included.
  stoneGrain(cr, -13, -44, 26, 34, stone, rng, look.texture, look.grain);
  cairo_restore(cr);
  // Face disc, eyes and beak.
  for (int side = -1; side <= 1; side += 2) {
    cairo_arc(cr, side * 4.3, -33, 4.4, 0, 2 * kPi);
    setColour(cr, stone.lighter(0.25));
    cairo_fill_preserve(cr);
    outlinePath(cr, look.faceLine, stone.darker(0.35));
    cairo_arc(cr, side * 4.3, -33, 2.6, 0, 2 * kPi);
    fillBall(cr, side * 4.3, -33, 2.6, palette::kHoney, 0.3, 0.2);
    // Clears the current point so the pupil's arc does not begin with a line joined from an
    // earlier path.
    cairo_new_path(cr);
    cairo_arc(cr, side * 4.3, -33, 1.3, 0, 2 * kPi);
    setColour(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, side * 4.3 - 0.6, -33.7, 0.5, 0, 2 * kPi);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
  }
  cairo_move_to(cr, -1.4, -30.5);
  cairo_line_to(cr, 1.4, -30.5);
  cairo_line_to(cr, 0, -27);
  cairo_close_path(cr);
  lit(cr, stone.darker(0.3), -31, -27, look.beakLine);
  // Three toes per foot, 1.5 apart around x = side * 4, all at y -10, where the body meets the
  // upper plinth tier.
  if (look.claws) {
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0; i < 3; ++i) {
        cairo_arc(cr, side * 4 + (i - 1) * 1.5, -10, 0.9, 0, 2 * kPi);
        setColour(cr, stone.darker(0.2));
        cairo_fill(cr);
      }
    }
  }
}

// The plinth uses the darker stone colour, shade, and the figure uses marble. shade also inks the
// feathers, arms and face.
void cherub(cairo_t* cr, Rng& rng, const CherubLook& look) {
  const Rgba stone = nursery::marble();
  const Rgba shade = palette::kStone;
  box(cr, -11, -8, 22, 8, 1.5, shade.lighter(0.3), look.plinthLine);
  box(cr, -13, -11, 26, 4, 1.5, shade.lighter(0.45), look.plinthLine);
  // Small wings rising from behind the shoulders.
  const auto wing = [&](double side) {
    cairo_move_to(cr, side * 4, -29);
    cairo_curve_to(cr, side * 7, -36, side * 12, -41, side * 15, -40);
    cairo_curve_to(cr, side * 15.5, -36, side * 14, -33, side * 13, -30);
    cairo_curve_to(cr, side * 12.5, -27.5, side * 10.5, -25.5, side * 9, -24.5);
    cairo_curve_to(cr, side * 7.5, -25.5, side * 6, -26.5, side * 4, -25);
    cairo_close_path(cr);
  };
  for (int side = -1; side <= 1; side += 2) {
    wing(side);
    lit(cr, stone.darker(0.06), -41, -24, look.wingLine);
    // Each feather steps 2.5 further out from x 7; at f = 2 it starts at (±12, -32.5).
    for (int f = 0; f < 3; ++f) {
      cairo_move_to(cr, side * (7 + f * 2.5), -33.5 + f * 0.5);
      cairo_curve_to(cr, side * (8 + f * 2.5), -31, side * (8 + f * 2), -29, side * (7 + f * 1.5),
                     -26.5 + f * 0.3);
      outlinePath(cr, look.featherLine, shade.withAlpha(0.85));
    }
  }
  // Legs, seated on the plinth.
  for (int side = -1; side <= 1; side += 2) {
    ellipse(cr, side * 4, -14, 4.2, 3.4);
    lit(cr, stone, -18, -11, look.legLine);
  }
  // Chubby body and arms.
  ellipse(cr, 0, -22, 6.5, 8.5);
  lit(cr, stone, -31, -13, look.bodyLine);
  // The same curve is stroked twice: 2.6 wide in dark shade, then 1.6 wide in marble, which leaves
  // a 0.5 dark edge on each side.
  for (int side = -1; side <= 1; side += 2) {
    cairo_move_to(cr, side * 5, -27);
    cairo_curve_to(cr, side * 8, -24, side * 7, -19, side * 3, -19);
    outlinePath(cr, 2.6, shade.darker(0.1));
    cairo_move_to(cr, side * 5, -27);
    cairo_curve_to(cr, side * 8, -24, side * 7, -19, side * 3, -19);
    outlinePath(cr, 1.6, stone);
  }
  // Head with curls.
  cairo_arc(cr, 0, -36, 6.2, 0, 2 * kPi);
  fillBall(cr, 0, -36, 6.2, stone, 0.3, 0.22);
  items::inkLine(cr, shade, look.headLine);
  // Five curls sit at radius 5.2 on angles 1.1 pi to 1.9 pi. Their sine is negative, so with
  // cairo's y downward they ring the top of the head. For i = 2, a = 1.5 pi and the curl sits at y
  // -41.2.
  for (int i = 0; i < 5; ++i) {
    const double a = kPi * (1.1 + i * 0.2);
    cairo_arc(cr, std::cos(a) * 5.2, -36 + std::sin(a) * 5.2, 1.6, 0, 2 * kPi);
    setColour(cr, stone.darker(0.05));
    cairo_fill_preserve(cr);
    outlinePath(cr, look.detailLine, shade.withAlpha(0.9));
  }
  // Closed, smiling eyes and rosy cheeks.
  for (int side = -1; side <= 1; side += 2) {
    // Upper arcs make closed, upturned eyes. The translucent discs below and outside them are the
    // cheeks.
    cairo_arc(cr, side * 2.3, -35.5, 1.0, kPi * 1.1, kPi * 1.9);
    outlinePath(cr, look.detailLine, shade.darker(0.3));
    cairo_arc(cr, side * 3.4, -33.5, 1.1, 0, 2 * kPi);
    setColour(cr, palette::kClayLight.withAlpha(0.35));
    cairo_fill(cr);
  }
  // A lower arc from 0.15 pi to 0.85 pi makes the smile.
  cairo_arc(cr, 0, -33, 1.2, kPi * 0.15, kPi * 0.85);
  outlinePath(cr, look.detailLine, shade.darker(0.3));
  // The speckles cover only the plinth's box.
  speckle(cr, -12, -11, 24, 11, shade.withAlpha(0.3), look.speckles, look.speckleDot, rng);
}

// Paints the glow first and then base, post, brackets, housing, flame and roof, each over the one
// before. It takes no rng, so its output depends only on look.
void lantern(cairo_t* cr, const LanternLook& look) {
  const Rgba iron = nursery::iron();
  softGlow(cr, 0, look.glowY, look.glowRadius,
           palette::kHoney.lighter(0.3).withAlpha(look.glowAlpha));
  // Base and post.
  cairo_move_to(cr, -7, 0);
  cairo_curve_to(cr, -5, -3, -3, -4, -2.5, -8);
  cairo_line_to(cr, 2.5, -8);
  cairo_curve_to(cr, 3, -4, 5, -3, 7, 0);
  cairo_close_path(cr);
  lit(cr, iron, -8, 0, look.baseLine);
  cairo_rectangle(cr, -2, -31, 4, 24);
  items::fillCylinder(cr, -2, 2, iron, 0.45, 0.3);
  items::inkLine(cr, iron, look.postLine);
  box(cr, -4.5, -20, 9, 2.5, 1, iron, look.collarLine);
  // Scroll brackets under the lantern.
  for (int side = -1; side <= 1; side += 2) {
    // Each scroll leaves the post at -28 and curls out to (±6, -33), just under the sill's bottom
    // edge at -32.
    cairo_move_to(cr, 0, -28);
    cairo_curve_to(cr, side * 4, -28, side * 7, -30, side * 6, -33);
    outlinePath(cr, look.bracketLine, iron);
  }
  // Housing: glowing panes between iron frames.
  box(cr, -8, -35, 16, 3, 1, iron, look.sillLine);
  // The housing is wider at the top (±8.5 at -48) than at the sill (±7 at -35). Its radial fill
  // runs from near white through lighter honey to honey at radius 10, so the panes are brightest
  // around the flame.
  cairo_move_to(cr, -7, -35);
  cairo_line_to(cr, -8.5, -48);
  cairo_line_to(cr, 8.5, -48);
  cairo_line_to(cr, 7, -35);
  cairo_close_path(cr);
  cairo_pattern_t* glow = cairo_pattern_create_radial(0, -40, 1, 0, -41, 10);
  const Rgba warm = palette::kHoney.lighter(0.4);
  cairo_pattern_add_color_stop_rgb(glow, 0, 1.0, 0.98, 0.85);
  cairo_pattern_add_color_stop_rgb(glow, 0.5, warm.r, warm.g, warm.b);
  cairo_pattern_add_color_stop_rgb(glow, 1, palette::kHoney.r, palette::kHoney.g,
                                   palette::kHoney.b);
  cairo_set_source(cr, glow);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(glow);
  items::inkLine(cr, iron, look.housingLine);
  // Both bars lean at the housing sides' slope and are stroked together.
  cairo_move_to(cr, -2.8, -35);
  cairo_line_to(cr, -3.2, -48);
  cairo_move_to(cr, 2.8, -35);
  cairo_line_to(cr, 3.2, -48);
  outlinePath(cr, look.frameLine, iron);
  // Candle flame.
  cairo_move_to(cr, 0, -44.5);
  cairo_curve_to(cr, 1.8, -42, 1.5, -39.5, 0, -39.5);
  cairo_curve_to(cr, -1.5, -39.5, -1.8, -42, 0, -44.5);
  setColour(cr, palette::kWhite);
  cairo_fill(cr);
  // Roof and finial.
  cairo_move_to(cr, -11, -47.5);
  cairo_line_to(cr, 0, -54);
  cairo_line_to(cr, 11, -47.5);
  cairo_close_path(cr);
  lit(cr, iron, -54, -47.5, look.roofLine);
  if (look.roofGleam) {
    // Runs just inside the left slope, from (-9, -48.3) to (0, -53.2).
    cairo_move_to(cr, -9, -48.3);
    cairo_line_to(cr, 0, -53.2);
    outlinePath(cr, 0.7, iron.lighter(0.4));
  }
  // With radius 1.8 at -55.5, the ball's bottom is at -53.7, just over the apex at -54.
  cairo_arc(cr, 0, -55.5, 1.8, 0, 2 * kPi);
  fillBall(cr, 0, -55.5, 1.8, iron, 0.5, 0.2);
  items::inkLine(cr, iron, look.finialLine);
}

// Everything hangs off the rod from -24 to -50, and no rng is taken. The arrowhead points left,
// and the rooster faces left with it, beak at x -10.2.
void weatherVane(cairo_t* cr, const WeatherVaneLook& look) {
  const Rgba gold = palette::kHoney;
  const Rgba iron = nursery::iron();
  cairo_move_to(cr, 0, -24);
  cairo_line_to(cr, 0, -50);
  outlinePath(cr, look.rodLine, iron);
  // Compass cross, one arm seen in perspective.
  cairo_move_to(cr, -15, -28);
  cairo_line_to(cr, 15, -28);
  cairo_move_to(cr, -5, -25);
  cairo_line_to(cr, 5, -31);
  outlinePath(cr, look.compassLine, iron);
  // The knob centres repeat the arm ends above, so moving an arm means moving its knobs too.
  for (const std::array<double, 2>& end :
       {std::array<double, 2>{-15, -28}, std::array<double, 2>{15, -28},
        std::array<double, 2>{-5, -25}, std::array<double, 2>{5, -31}}) {
    cairo_arc(cr, end[0], end[1], 1.4, 0, 2 * kPi);
    fillBall(cr, end[0], end[1], 1.4, gold);
    items::inkLine(cr, gold, look.knobLine);
  }
  cairo_arc(cr, 0, -28, 2.2, 0, 2 * kPi);
  fillBall(cr, 0, -28, 2.2, gold);
  items::inkLine(cr, gold, look.hubLine);
  // Arrow.
  cairo_move_to(cr, -18, -38);
  cairo_line_to(cr, 14, -38);
  outlinePath(cr, look.arrowLine, iron);
  cairo_move_to(cr, -21, -38);
  cairo_line_to(cr, -16, -41);
  cairo_line_to(cr, -16, -35);
  cairo_close_path(cr);
  lit(cr, gold, -41, -35, look.arrowEndLine);
  cairo_move_to(cr, 12, -38);
  cairo_line_to(cr, 19, -43);
  cairo_line_to(cr, 21, -43);
  cairo_line_to(cr, 17, -38);
  cairo_line_to(cr, 21, -33);
  cairo_line_to(cr, 19, -33);
  cairo_close_path(cr);
  lit(cr, gold, -43, -33, look.arrowEndLine);
  // Rooster standing on the arrow: tail feathers sweeping up behind, red comb.
  for (int f = 0; f < 3; ++f) {
    cairo_move_to(cr, 2, -41 - f * 1.5);
    cairo_curve_to(cr, 5 + f, -47 - f * 2, 9 + f, -50 - f, 11 - f * 0.5, -46 + f * 3);
    cairo_curve_to(cr, 9, -47 + f * 2, 6, -44, 4, -40);
    cairo_close_path(cr);
    lit(cr, f == 1 ? gold.darker(0.12) : gold, -52, -40, look.featherLine);
  }
  // Breast, neck and head form one outline from x -7 to 5, with the crown near y -50.
  cairo_move_to(cr, -7, -39);
  cairo_curve_to(cr, -9, -42, -8.5, -45, -6.5, -47);
  cairo_curve_to(cr, -6, -49, -3.5, -50, -2.5, -48);
  cairo_curve_to(cr, -2, -46.5, -3, -45, -2.5, -44);
  cairo_curve_to(cr, 0, -43.5, 3, -43, 5, -41);
  cairo_curve_to(cr, 5, -39.5, 3, -39, 0, -39);
  cairo_close_path(cr);
  lit(cr, gold, -50, -39, look.bodyLine);
  cairo_move_to(cr, -6.5, -48.5);
  cairo_line_to(cr, -6, -51);
  cairo_line_to(cr, -4.8, -49.8);
  cairo_line_to(cr, -3.8, -51.8);
  cairo_line_to(cr, -3, -49.5);
  cairo_line_to(cr, -2.4, -48);
  cairo_close_path(cr);
  lit(cr, palette::kClay, -52, -48, look.combLine);
  // The beak points left to -10.2; the wattle and eye follow it.
  cairo_move_to(cr, -7.6, -46.6);
  cairo_line_to(cr, -10.2, -46);
  cairo_line_to(cr, -7.7, -45.2);
  cairo_close_path(cr);
  setColour(cr, palette::kHoney.darker(0.3));
  cairo_fill(cr);
  ellipse(cr, -7.4, -44, 0.9, 1.4);
  setColour(cr, palette::kClay);
  cairo_fill(cr);
  cairo_arc(cr, -5.6, -46.8, 0.6, 0, 2 * kPi);
  setColour(cr, kInk);
  cairo_fill(cr);
  // wingLine is a flag here. When set, a fixed 0.6-wide curve across the body marks the wing.
  if (look.wingLine) {
    cairo_move_to(cr, -4, -41.5);
    cairo_curve_to(cr, -2, -42.5, 0, -42, 2, -41);
    outlinePath(cr, 0.6, gold.darker(0.35));
  }
}

// Order: handles and legs, the caller's load, then the tray, which covers the load's lower part so
// the heap shows above the top edge at -26. The wheel comes last, in front.
void wheelbarrow(cairo_t* cr, Rng& rng, const BarrowLook& look, const std::function<void()>& load) {
  // The tray is 41 wide at the top (-22 to 19) and 27 at y -11. The path is built again for the
  // rim because the clip consumes it.
  const auto tray = [&] {
    cairo_move_to(cr, -22, -26);
    cairo_line_to(cr, 19, -26);
    cairo_line_to(cr, 13, -11);
    cairo_line_to(cr, -14, -11);
    cairo_close_path(cr);
  };
  // Handles and legs behind the tray.
  cairo_move_to(cr, 2, -14);
  cairo_line_to(cr, 23, -22);
  outlinePath(cr, 2.4, palette::kWoodDark);
  cairo_move_to(cr, 6, -12);
  cairo_line_to(cr, 8, 0);
  cairo_move_to(cr, 14, -15);
  cairo_line_to(cr, 16, -2);
  outlinePath(cr, 2.0, palette::kWoodDark);
  load();
  // Wooden tray, wider at the top.
  tray();
  cairo_save(cr);
  cairo_clip(cr);
  woodPlanks(cr, -22, -26, 41, 15, 5, true, rng);
  // The tint box is the tray's bounding box, which the clip trims to the trapezoid. With no tint
  // set, only the bare planks show.
  if (look.trayTint) {
    cairo_rectangle(cr, -22, -26, 41, 15);
    setColour(cr, look.trayTint->withAlpha(0.35));
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // trayLine of 0 or less draws no rim.
  if (look.trayLine > 0) {
    tray();
    items::inkLine(cr, palette::kWood, look.trayLine);
  }
  cairo_move_to(cr, -22, -25.5);
  cairo_line_to(cr, 19, -25.5);
  outlinePath(cr, look.lipLine, palette::kWoodLight.lighter(0.2));
  // Iron-bound wheel at the front.
  cairo_arc(cr, -14, -7, 7, 0, 2 * kPi);
  setColour(cr, palette::kWoodDark);
  cairo_fill_preserve(cr);
  outlinePath(cr, look.tyreLine, nursery::iron());
  // Four diameters of length 12, 45 degrees apart and turned 0.3 radians, make eight spokes
  // stroked at once. For k = 0 the line runs from about (-19.7, -8.8) to (-8.3, -5.2).
  for (int k = 0; k < 4; ++k) {
    const double a = k * kPi / 4 + 0.3;
    cairo_move_to(cr, -14 - std::cos(a) * 6, -7 - std::sin(a) * 6);
    cairo_line_to(cr, -14 + std::cos(a) * 6, -7 + std::sin(a) * 6);
  }
  outlinePath(cr, look.spokeLine, palette::kWoodLight);
  cairo_arc(cr, -14, -7, 1.6, 0, 2 * kPi);
  fillBall(cr, -14, -7, 1.6, palette::kStone);
  items::inkLine(cr, palette::kStone, look.hubLine);
}

// Every y is an offset from look.floorY. With the default of -27, the gable apex is at -52 and the
// roof's peak at -54.
void birdHouse(cairo_t* cr, Rng& rng, const BirdHouseLook& look,
               const std::function<void()>& atDoor) {
  const double y = look.floorY;
  // Walls with a gable.
  const auto house = [&] {
    cairo_move_to(cr, -10, y);
    cairo_line_to(cr, -10, y - 17);
    cairo_line_to(cr, 0, y - 25);
    cairo_line_to(cr, 10, y - 17);
    cairo_line_to(cr, 10, y);
    cairo_close_path(cr);
  };
  house();
  // The clip consumes the house path, so a rim rebuilds it; restore drops the clip.
  cairo_save(cr);
  cairo_clip(cr);
  woodPlanks(cr, -10, y - 25, 20, 25, 4, false, rng);
  if (look.shade) {
    cairo_rectangle(cr, -10, y - 25, 20, 25);
    nursery::fillDown(cr, y - 25, y, palette::kWhite.withAlpha(0.1), palette::kInk.withAlpha(0.15));
  }
  cairo_restore(cr);
  if (look.wallLine > 0) {
    house();
    items::inkLine(cr, palette::kWood, look.wallLine);
  }
  // Entrance hole and perch.
  cairo_arc(cr, 0, y - 11, 3.3, 0, 2 * kPi);
  setColour(cr, palette::kInk.lighter(0.1));
  cairo_fill_preserve(cr);
  outlinePath(cr, look.holeLine, palette::kWoodDark);
  cairo_move_to(cr, -1, y - 5);
  cairo_line_to(cr, -6, y - 5);
  outlinePath(cr, look.perchLine, palette::kWoodDark);
  // Drawn after the hole and perch so it lies over them, and before the roof so the eaves can
  // cover it.
  atDoor();
  // Roof.
  cairo_move_to(cr, -13.5, y - 14.5);
  cairo_line_to(cr, 0, y - 27);
  cairo_line_to(cr, 13.5, y - 14.5);
  cairo_line_to(cr, 11.5, y - 13);
  cairo_line_to(cr, 0, y - 23.5);
  cairo_line_to(cr, -11.5, y - 13);
  cairo_close_path(cr);
  lit(cr, palette::kClay, y - 27, y - 13, look.roofLine);
  box(cr, -7, y - 0.5, 14, 2.5, 1, palette::kWoodDark, look.sillLine);
}

// Back to front: back legs and slats, the seat, its front edge, then the iron legs and arms, and
// last an optional shadow.
void bench(cairo_t* cr, Rng& rng, const BenchLook& look) {
  const Rgba iron = nursery::iron();
  // Back legs and backrest.
  for (const double x : {-18.0, 18.0}) {
    cairo_move_to(cr, x, -14);
    cairo_curve_to(cr, x + (x < 0 ? -1 : 1), -24, x, -32, x + (x < 0 ? -2 : 2), -38);
    outlinePath(cr, 2.2, iron);
  }
  // The slats sit at y -36, -30 and -24, each 4.3 tall, which leaves 1.7 gaps.
  for (int i = 0; i < 3; ++i) {
    const double y = -36 + i * 6;
    roundedRect(cr, -21, y, 42, 4.3, 1.2);
    fillVertical(cr, y, y + 4.3, palette::kWoodLight.lighter(0.1), palette::kWood);
    items::inkLine(cr, palette::kWood, look.slatLine);
  }
  // Seat slats seen from above, in front of the backrest.
  const auto seat = [&] {
    cairo_move_to(cr, -23, -13);
    cairo_line_to(cr, -20, -20);
    cairo_line_to(cr, 20, -20);
    cairo_line_to(cr, 23, -13);
    cairo_close_path(cr);
  };
  seat();
  cairo_save(cr);
  cairo_clip(cr);
  woodPlanks(cr, -23, -20, 46, 7, 2.4, true, rng);
  cairo_restore(cr);
  if (look.seatLine > 0) {
    seat();
    items::inkLine(cr, palette::kWood, look.seatLine);
  }
  box(cr, -23.5, -13.5, 47, 3, 1, palette::kWood, look.seatEdgeLine);
  // Cast-iron legs and armrests with scrolls.
  for (int side = -1; side <= 1; side += 2) {
    const double x = side * 19;
    cairo_move_to(cr, x, -11);
    cairo_curve_to(cr, x + side * 1, -7, x - side * 2, -3, x + side * 1.5, 0);
    outlinePath(cr, look.legLine, iron);
    cairo_arc(cr, x - side * 2.5, -6, 2, 0, 2 * kPi);
    outlinePath(cr, look.legScrollLine, iron);
    cairo_move_to(cr, x + side * 3, -13);
    cairo_curve_to(cr, x + side * 4, -18, x + side * 3, -22, x + side * 0, -24);
    cairo_line_to(cr, x - side * 3, -24);
    outlinePath(cr, look.armLine, iron);
    cairo_arc(cr, x + side * 1, -19, 1.6, 0, 2 * kPi);
    outlinePath(cr, look.armScrollLine, iron);
  }
  // The shadow crosses the seat edge box's lower part (-13.5 to -10.5), short of the legs.
  if (look.seatShadow) {
    cairo_move_to(cr, -17, -11);
    cairo_line_to(cr, 17, -11);
    outlinePath(cr, 0.9, palette::kWoodDark.withAlpha(0.5));
  }
}

// Back to front: stalk and display, the receipt behind the body, the body, fifteen keys, then the
// drawer. It takes no rng.
void cashRegister(cairo_t* cr, const RegisterLook& look) {
  const Rgba body = palette::kStone.lighter(0.35);
  const Rgba trim = palette::kGlassDeep;
  // Display on its stalk.
  cairo_rectangle(cr, 5, -36, 3, 8);
  setColour(cr, palette::kStoneDark);
  cairo_fill(cr);
  box(cr, -2, -46, 18, 11, 2, palette::kStoneDark.darker(0.2), look.displayLine);
  roundedRect(cr, 0, -44, 14, 7, 1);
  fillVertical(cr, -44, -37, palette::kLeafLight.lighter(0.3), palette::kLeafLight);
  // Starts from an empty path, so the first digit's fill holds only its own bar.
  cairo_new_path(cr);
  // Four bars, 2.2 wide on a 3.1 pitch, fill x 1.7 to 13.2 inside the 14-wide screen.
  for (int d = 0; d < 4; ++d) {  // digits, as bars
    cairo_rectangle(cr, 1.7 + d * 3.1, -42.5, 2.2, 4);
    setColour(cr, palette::kLeafDark.withAlpha(0.8));
    cairo_fill(cr);
  }
  // Receipt paper rolling out at the back.
  cairo_move_to(cr, -15, -30);
  cairo_curve_to(cr, -15, -38, -12, -41, -9, -40);
  cairo_line_to(cr, -5, -40);
  cairo_curve_to(cr, -8, -38, -9, -34, -9, -30);
  cairo_close_path(cr);
  setColour(cr, palette::kWhite);
  cairo_fill_preserve(cr);
  items::inkLine(cr, palette::kStone, look.receiptLine);
  // Main body, sloping keyboard top.
  cairo_move_to(cr, -20, -10);
  cairo_line_to(cr, -17, -30);
  cairo_line_to(cr, 17, -30);
  cairo_line_to(cr, 20, -10);
  cairo_close_path(cr);
  lit(cr, body, -30, -10, look.bodyLine);
  // Keys.
  const std::array<Rgba, 3> keyColours = {palette::kCream, palette::kCream, palette::kClayLight};
  // Rows are inset by (2 - row) * 0.9 on each side to follow the slope, and five keys share the
  // rest. Row 0 has a pitch of 24.4 / 5 = 4.88 from x -12.2; row 2 has a pitch of 5.6 from x -14.
  // Column 4 is always leaf green, and row indexes only the three keyColours entries.
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 5; ++col) {
      const double y = -27.5 + row * 5.5;
      const double inset = (2 - row) * 0.9;
      const double x = -14 + inset + col * (28 - 2 * inset) / 5;
      const Rgba key = col == 4 ? palette::kLeafLight : keyColours[static_cast<std::size_t>(row)];
      roundedRect(cr, x, y, 4.2, 3.8, 0.9);
      fillVertical(cr, y, y + 3.8, key.lighter(0.3), key.darker(0.15));
      items::inkLine(cr, key, look.keyLine);
    }
  }
  // Cash drawer with a handle.
  box(cr, -21, -10, 42, 10, 1.5, trim, look.drawerLine);
  roundedRect(cr, -6, -6.5, 12, 2.5, 1.2);
  setColour(cr, trim.darker(0.45));
  cairo_fill(cr);
  if (look.drawerGleam) {
    cairo_move_to(cr, -20, -9);
    cairo_line_to(cr, 20, -9);
    outlinePath(cr, 0.8, palette::kWhite.withAlpha(0.4));
  }
}

}  // namespace greenmoot::artgen::ornaments
