// Dragonflies, seen from above heading right. At rest the four wings lie spread flat and
// twitch between the two steps (the fragile damselfly folds its wings along its body);
// the special pose is the bug in flight, tilted up, its wings a blur.
#include <cmath>

#include "BugsKit.h"

namespace greenmoot::artgen::bugs {
namespace {

enum class Bands { kRings, kTiger, kDots, kSaddle };
enum class Finish { kPlain, kMetal, kGhost, kGlass };

struct Look {
  Rgba body;
  Rgba tail;  // colour the abdomen turns towards its tip
  Rgba thorax;
  Rgba eyes;
  Rgba mark;  // rings, bands or dots on the abdomen
  Bands bands;
  Rgba wing;      // membrane tint
  Rgba wingRoot;  // patch at the wing roots (alpha 0: none)
  double girth;   // abdomen thickness
  Finish finish = Finish::kPlain;
  bool damsel = false;
  Rgba glow = {0, 0, 0, 0};
};

// Turns a position into a look; positions 0 to 10 each have their own case, and every other value,
// negative ones included, gets the golden look. The braced lists fill Look's fields in declaration
// order, so reordering the struct silently changes every kind; fields left out take their
// defaults.
Look lookOf(int position) {
  using namespace palette;
  const Rgba night = kInk.darker(0.6);
  // Clear wing tint that several kinds share: a paler glass tone at 55 % opacity.
  const Rgba clearWing = kGlassLight.lighter(0.3).withAlpha(0.55);
  switch (position) {
    case 0:  // Blue Dragonfly
      return {vivid(kSkyDeep, 0.6),
              vivid(kSkyDeep, 0.6).darker(0.2),
              mix(kSkyDeep, kLeafDark, 0.35),
              kSkyDeep.darker(0.35),
              night.withAlpha(0.85),
              Bands::kRings,
              clearWing,
              {0, 0, 0, 0},
              2.0};
    case 1:  // Pink Dragonfly
      return {vivid(kBerry, 0.3).lighter(0.3),
              vivid(kBerry, 0.4),
              kBerry.darker(0.2),
              kBerry.darker(0.45),
              kBerry.darker(0.4).withAlpha(0.8),
              Bands::kRings,
              kBerry.lighter(0.8).withAlpha(0.4),
              kBerry.lighter(0.3).withAlpha(0.45),
              2.0};
    case 2:  // Tiger Dragonfly: yellow and black bands, amber wing roots
      return {vivid(kHoney, 0.4),
              vivid(kHoney, 0.4).darker(0.1),
              kHoney.darker(0.15),
              kLeafDark,
              night,
              Bands::kTiger,
              clearWing,
              kHoney.withAlpha(0.55),
              2.1};
    case 3:  // Emerald Dragonfly: metallic green
      return {vivid(kLeaf, 0.5),
              vivid(kLeafDark, 0.4),
              vivid(kLeaf, 0.5).darker(0.2),
              vivid(kLeafLight, 0.4),
              kLeafDark.darker(0.4).withAlpha(0.8),
              Bands::kRings,
              kLeafLight.lighter(0.7).withAlpha(0.4),
              {0, 0, 0, 0},
              2.0,
              Finish::kMetal};
    case 4:  // Dart Dragonfly: slim, black with turquoise dots
      // The slim build comes only from girth 1.55, which narrows the abdomen path.
      return {night.lighter(0.15), night,     night.lighter(0.2), kGlassDeep, vivid(kGlass, 0.6),
              Bands::kDots,        clearWing, {0, 0, 0, 0},       1.55};
    case 5:  // Fragile Dragonfly: a thin lilac damselfly
      return {kPlumLight.lighter(0.35),
              kPlumLight,
              kPlumLight.darker(0.1),
              kPlum,
              kPlum.withAlpha(0.7),
              Bands::kRings,
              kGlassLight.withAlpha(0.45),
              {0, 0, 0, 0},
              1.15,
              Finish::kPlain,
              true};
    case 6:  // Ghost Dragonfly: milky white and see-through
      return {kWhite.withAlpha(0.6),
              kGlassLight.withAlpha(0.45),
              kWhite.withAlpha(0.7),
              kGlassLight,
              kGlass.withAlpha(0.5),
              Bands::kRings,
              kWhite.withAlpha(0.35),
              {0, 0, 0, 0},
              1.9,
              Finish::kGhost,
              false,
              kWhite.withAlpha(0.35)};
    case 7:  // Glassy Dragonfly: clear crystal with cyan edges
      return {kGlassLight.withAlpha(0.55),
              kGlass.withAlpha(0.6),
              kGlass.withAlpha(0.7),
              kGlassDeep.lighter(0.2),
              kGlassDeep.withAlpha(0.6),
              Bands::kRings,
              kGlassLight.withAlpha(0.28),
              {0, 0, 0, 0},
              1.8,
              Finish::kGlass};
    case 8:  // Fire Dragonfly (rare): red to flame-yellow, amber wings
      return {vivid(mix(kBerry, kClay, 0.5), 0.9),
              vivid(kHoney, 0.6).lighter(0.2),
              vivid(kClayDark, 0.6),
              vivid(kClay, 0.6),
              kClayDark.darker(0.3).withAlpha(0.7),
              Bands::kRings,
              kHoney.lighter(0.5).withAlpha(0.42),
              vivid(kClay, 0.5).withAlpha(0.6),
              2.1,
              Finish::kMetal,
              false,
              vivid(kClay, 0.7).withAlpha(0.8)};
    case 9:  // Black Dragonfly (rare): jet with a violet sheen and smoky wing tips
      return {night.lighter(0.1),
              night,
              night.lighter(0.15),
              kPlumLight.darker(0.2),
              kPlumLight.withAlpha(0.6),
              Bands::kSaddle,
              kStoneDark.darker(0.2).withAlpha(0.45),
              night.withAlpha(0.7),
              2.1,
              Finish::kMetal,
              false,
              kPlumLight.withAlpha(0.6)};
    case 10:  // Earth Dragonfly (rare): bronze and ochre with green eyes, brown wing patches
      return {mix(kWood, kClayDark, 0.3),
              kWoodDark,
              mix(kMoss, kWoodDark, 0.4),
              vivid(kLeafLight, 0.5),
              kSoil.withAlpha(0.85),
              Bands::kSaddle,
              kWoodLight.lighter(0.5).withAlpha(0.4),
              kWoodDark.withAlpha(0.6),
              2.2,
              Finish::kMetal,
              false,
              kWoodLight.withAlpha(0.6)};
    default:  // Golden Dragonfly (rare)
      return {kHoney,
              kHoney.darker(0.2),
              kHoney.darker(0.1),
              kClay,
              kWood.withAlpha(0.6),
              Bands::kRings,
              kHoney.lighter(0.6).withAlpha(0.5),
              kHoney.withAlpha(0.5),
              2.1,
              Finish::kMetal,
              false,
              kHoney.lighter(0.3).withAlpha(0.8)};
  }
}

// The abdomen runs from x = 6.2 back to about x = kTailTip - 0.3; the claspers reach kTailTip -
// 1.0 = -17.5.
constexpr double kTailTip = -16.5;
// Centre of the thorax ellipse; the wing roots, legs and blur wedge are placed relative to it.
constexpr double kThoraxX = 8.2;

// A wing from its root along +x; the leading edge lies on the +y side.
void wingPath(cairo_t* cr, double length, double width, double broad) {
  // The outline starts at the root at (0, 0.3w), bulges out along +y to the tip at x = length,
  // then returns along -y. `broad` sets how far the trailing edge swells near the root: 1.5 puts a
  // control point at -1.5w for the broad hindwing, while 1.0 keeps it at -w.
  cairo_move_to(cr, 0, width * 0.3);
  cairo_curve_to(cr, length * 0.3, width * 1.0, length * 0.8, width * 0.9, length, width * 0.1);
  cairo_curve_to(cr, length + 0.5, -width * 0.4, length * 0.85, -width * 0.9, length * 0.6,
                 -width * 0.9);
  cairo_curve_to(cr, length * 0.3, -width * broad, length * 0.1, -width * 0.8, 0, -width * 0.3);
  cairo_close_path(cr);
}

// One wing at (x, y), pointing along `angle`. Veins and the dark spot near the tip show
// it is a wing and not a smear, even at this size.
void wing(cairo_t* cr, const Look& look, double x, double y, double angle, double length,
          double width, double broad, double alpha) {
  // The outer save holds the translated and rotated frame until the outline is done; the inner
  // save exists only to remove the clip afterwards.
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  wingPath(cr, length, width, broad);
  cairo_save(cr);
  // The clip keeps the tint, root patch, veins, spot and glass streak inside the wing shape.
  cairo_clip_preserve(cr);
  // `alpha` scales every layer of the wing, so flying() can draw faint copies with the same code.
  const Rgba tint = look.wing.withAlpha(look.wing.a * alpha);
  fillStops(cr, 0, 0, length, 0, {{0, tint.lighter(0.2)}, {1, tint}});
  // Clears whatever path is left before the next shapes are built.
  cairo_new_path(cr);
  // On saddled kinds the patch sits at the tip (x = length) as a dark smudge; on the others it is
  // centred on the root.
  if (look.wingRoot.a > 0) {  // a coloured patch at the root, or dark tips on saddled kinds
    if (look.bands == Bands::kSaddle) {
      ellipse(cr, length, 0, length * 0.28, width * 1.4);
    } else {
      ellipse(cr, 0, 0, length * 0.35, width * 1.3);
    }
    setColour(cr, look.wingRoot.withAlpha(look.wingRoot.a * alpha));
    cairo_fill(cr);
  }
  // Two vein curves: one just inside the leading edge and one towards the trailing edge, ending
  // 1.5 short of the tip.
  cairo_move_to(cr, 0.5, 0.1);
  cairo_curve_to(cr, length * 0.4, width * 0.45, length * 0.7, width * 0.4, length - 0.5,
                 width * 0.1);
  cairo_move_to(cr, 0.5, -0.2);
  cairo_curve_to(cr, length * 0.4, -width * 0.25, length * 0.7, -width * 0.35, length - 1.5,
                 -width * 0.45);
  strokeRound(cr, 0.45, kRim.withAlpha(0.35 * alpha));
  // The leading edge and the pterostigma.
  ellipse(cr, length * 0.86, width * 0.55, 1.1, 0.5);
  // The spot uses the mark colour at full opacity, or stone for the ghost finish, where the mark
  // is pale and see-through.
  setColour(cr, (look.finish == Finish::kGhost ? palette::kStone : look.mark.withAlpha(1))
                    .withAlpha(0.85 * alpha));
  cairo_fill(cr);
  if (look.finish == Finish::kGlass) {
    cairo_move_to(cr, length * 0.15, -width * 0.2);
    cairo_line_to(cr, length * 0.55, width * 0.35);
    strokeRound(cr, 0.7, palette::kWhite.withAlpha(0.8 * alpha));
  }
  cairo_restore(cr);
  // Stroking the veins used up the path, so the outline is rebuilt. This happens before the outer
  // restore so it lands in the wing's rotated frame, and after the clip is gone so the whole
  // stroke width shows.
  wingPath(cr, length, width, broad);
  cairo_restore(cr);
  const Rgba edge = look.finish == Finish::kGhost   ? palette::kStoneDark.withAlpha(0.55)
                    : look.finish == Finish::kGlass ? palette::kGlassDeep.withAlpha(0.9)
                                                    : kRim.withAlpha(0.75);
  outlinePath(cr, 0.6, edge.withAlpha(edge.a * alpha));
}

void abdomenPath(cairo_t* cr, double girth) {
  // A closed spindle. It is 2 × girth wide at its base (x = 6.2) and narrows to about 1.24 × girth
  // near the tip, where a short curve rounds it off. With girth 2.0 that is 4 units at the base
  // and about 2.5 at the tip.
  cairo_move_to(cr, 6.2, -girth);
  cairo_curve_to(cr, 1.0, -girth * 0.9, -8.0, -girth * 0.72, kTailTip + 1.0, -girth * 0.62);
  cairo_curve_to(cr, kTailTip - 0.3, -girth * 0.6, kTailTip - 0.3, girth * 0.6, kTailTip + 1.0,
                 girth * 0.62);
  cairo_curve_to(cr, -8.0, girth * 0.72, 1.0, girth * 0.9, 6.2, girth);
  cairo_close_path(cr);
}

void abdomen(cairo_t* cr, const Look& look) {
  const double g = look.girth;
  abdomenPath(cr, g);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // Keeps the body colour over the first 55 % from x = 6 towards the tip, then blends to `tail`.
  fillStops(cr, 6, 0, kTailTip, 0, {{0, look.body}, {0.55, look.body}, {1, look.tail}});
  cairo_new_path(cr);
  switch (look.bands) {
    case Bands::kTiger:
      // Seven bands, 1.3 wide, at a pitch of 2.9: the first covers x 2.7 to 4.0 and the last x
      // -14.7 to -13.4. They are 6 tall and trimmed to the body by the clip.
      for (int k = 0; k < 7; ++k) {
        const double x = 4.0 - k * 2.9;
        cairo_rectangle(cr, x - 1.3, -3, 1.3, 6);
      }
      setColour(cr, look.mark);
      cairo_fill(cr);
      break;
    case Bands::kDots:
      for (int k = 0; k < 7; ++k) {
        const double x = 4.0 - k * 2.9;
        // Without a new sub-path, each arc would be joined to the previous one by a straight line.
        cairo_new_sub_path(cr);
        // Dot centres run from x = 2.8 to x = -14.6, all on the midline.
        cairo_arc(cr, x - 1.2, 0, 0.6, 0, 2 * kPi);
      }
      setColour(cr, look.mark);
      cairo_fill(cr);
      break;
    case Bands::kSaddle:  // a pale saddle at the base, rings behind it
      // The saddle takes the mark colour, so saddled kinds stroke their rings in a rim tone at 0.6
      // opacity instead.
      ellipse(cr, 3.5, 0, 2.5, 3);
      setColour(cr, look.mark);
      cairo_fill(cr);
      [[fallthrough]];
    case Bands::kRings:
      for (int k = 0; k < 7; ++k) {
        // Ring positions are x = 2.0, -0.6, … , -13.6; the strokes reach past the body and are
        // clipped.
        const double x = 2.0 - k * 2.6;
        cairo_move_to(cr, x, -3);
        cairo_line_to(cr, x, 3);
      }
      strokeRound(cr, 0.55, look.bands == Bands::kSaddle ? kRim.withAlpha(0.6) : look.mark);
      break;
  }
  // Sheen along the top of the abdomen.
  cairo_rectangle(cr, kTailTip, -g, 24, g * 0.7);
  setColour(cr, palette::kWhite.withAlpha(look.finish == Finish::kMetal ? 0.42 : 0.22));
  cairo_fill(cr);
  // Drops the clip before the outline, so the full stroke width shows outside the body.
  cairo_restore(cr);
  abdomenPath(cr, g);
  const Rgba edge = look.finish == Finish::kGhost   ? palette::kStoneDark.withAlpha(0.7)
                    : look.finish == Finish::kGlass ? palette::kGlassDeep
                                                    : kRim;
  outlinePath(cr, 0.85, edge);
  // Claspers at the tip.
  cairo_move_to(cr, kTailTip + 0.5, -0.5);
  cairo_line_to(cr, kTailTip - 1.0, -1.0);
  cairo_move_to(cr, kTailTip + 0.5, 0.5);
  cairo_line_to(cr, kTailTip - 1.0, 1.0);
  strokeRound(cr, 0.6, edge);
}

void thoraxAndHead(cairo_t* cr, const Look& look, bool legsOut) {
  // Chosen by the same rule as in abdomen(), so body parts share one outline tone.
  const Rgba edge = look.finish == Finish::kGhost   ? palette::kStoneDark.withAlpha(0.7)
                    : look.finish == Finish::kGlass ? palette::kGlassDeep
                                                    : kRim;
  // The legs are drawn before the thorax so its fill covers their roots. On each side the roots
  // sit at x = 9.4, 8.1 and 6.8, and the feet at x = 9.8, 7.7 and 5.6, splaying the legs fore and
  // back.
  if (legsOut) {  // perching legs peep out under the thorax
    for (int side = -1; side <= 1; side += 2) {
      for (int i = 0; i < 3; ++i) {
        const double x = kThoraxX + 1.2 - i * 1.3;
        cairo_move_to(cr, x, side * 2.0);
        cairo_line_to(cr, x + 0.4 - i * 0.8, side * 4.3);
      }
    }
    strokeRound(cr, 0.7, edge);
  }
  // The damsel thorax is smaller: 2.6 by 1.8 instead of 3.4 by 3.0.
  const double ry = look.damsel ? 1.8 : 3.0;
  ellipse(cr, kThoraxX, 0, look.damsel ? 2.6 : 3.4, ry);
  // Vertical shading from light at -ry to dark at +ry across the thorax ellipse.
  fillStops(cr, 0, -ry, 0, ry,
            {{0, look.thorax.lighter(0.35)}, {0.5, look.thorax}, {1, look.thorax.darker(0.3)}});
  outlinePath(cr, 0.85, edge);
  if (look.bands == Bands::kTiger) {  // thorax stripes
    cairo_move_to(cr, kThoraxX - 1.5, -2.2);
    cairo_line_to(cr, kThoraxX + 0.5, 2.2);
    cairo_move_to(cr, kThoraxX + 0.8, -2.4);
    cairo_line_to(cr, kThoraxX + 2.4, 1.6);
    strokeRound(cr, 0.8, look.mark);
  }
  if (look.damsel) {  // small eyes wide apart on a narrow head
    ellipse(cr, 11.2, 0, 1.0, 2.6);
    setColour(cr, look.thorax.darker(0.2));
    // The preserved path is reused by outlinePath for the head's edge.
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.7, edge);
    for (int side = -1; side <= 1; side += 2) {
      cairo_arc(cr, 11.4, side * 2.6, 1.3, 0, 2 * kPi);
      fillBall(cr, 11.4, side * 2.6, 1.3, look.eyes, 0.5, 0.3);
      outlinePath(cr, 0.7, edge);
    }
    // Skips the large eyes and gloss below.
    return;
  }
  for (int side = -1; side <= 1; side += 2) {  // big compound eyes meeting on top
    // The eye centres are 3.5 apart with radius 2.15, so the two discs overlap on the midline. The
    // ball shading is centred 0.4 back and 0.6 towards -y from each disc.
    cairo_arc(cr, 12.0, side * 1.75, 2.15, 0, 2 * kPi);
    fillBall(cr, 11.6, side * 1.75 - 0.6, 2.15, look.eyes, 0.55, 0.35);
    outlinePath(cr, 0.8, edge);
  }
  gloss(cr, 11.6, -2.4, 0.9, 0.6, 0.9);
  gloss(cr, 11.6, 1.1, 0.9, 0.6, 0.7);
}

// `twitch` selects the second rest step. Draw order sets what overlaps what, so it differs between
// the two body plans.
void perched(cairo_t* cr, int position, const Look& look, bool twitch) {
  if (look.glow.a > 0) {
    // Drawn first, so the glow sits behind everything else.
    softGlow(cr, 0, 0, 16, look.glow.withAlpha(look.glow.a * 0.4));
  }
  if (look.damsel) {  // wings closed along the abdomen, parting a little on the twitch
    for (int side = -1; side <= 1; side += 2) {
      for (int pair = 0; pair < 2; ++pair) {
        // Angles near kPi point the wings back along the abdomen. At rest they open by 0.07 and
        // 0.13 rad; on the twitch by 0.2 and 0.32. The abdomen is drawn afterwards, so it covers
        // their roots.
        const double angle = kPi + side * (twitch ? 0.2 + pair * 0.12 : 0.07 + pair * 0.06);
        wing(cr, look, kThoraxX - 0.5, side * 0.8, angle, 13.0, 1.5, 1.0, 1.0);
      }
    }
    abdomen(cr, look);
    thoraxAndHead(cr, look, true);
    return;
  }
  // For spread wings, the abdomen goes underneath and the thorax goes on top.
  abdomen(cr, look);
  const double sweep = twitch ? 0.1 : 0;
  const double reach = twitch ? 0.94 : 1.0;
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    // Each wing is laid out on the -y side; scaling y by -1 mirrors the same pair onto the other
    // side.
    cairo_scale(cr, 1, side);
    // The hindwing points about 105° from +x, slightly backwards, and has the broad base. The
    // forewing points about 78°, slightly forward. The twitch pushes them 0.1 rad further apart
    // and shortens them to 94 %: 12.6 becomes about 11.8, and 13.4 becomes about 12.6.
    wing(cr, look, kThoraxX - 1.0, -1.0, -1.83 - sweep, 12.6 * reach, 2.9, 1.5, 1.0);
    wing(cr, look, kThoraxX + 1.0, -1.0, -1.36 + sweep, 13.4 * reach, 2.3, 1.0, 1.0);
    cairo_restore(cr);
  }
  thoraxAndHead(cr, look, true);
  if (look.finish == Finish::kMetal && look.glow.a > 0) {
    // Only metal kinds with a glow twinkle. The seed differs per kind and per step; position 9,
    // for example, uses 518 at rest and 519 on the twitch.
    twinkles(cr, -2, 0, 12, 2, 500 + position * 2 + (twitch ? 1 : 0), look.glow.withAlpha(1));
  }
}

// In flight: tilted up a little, each wing a fan of faint copies through its beat.
void flying(cairo_t* cr, int position, const Look& look) {
  // These transforms stack on paintDragonfly's; its save and restore undo them.
  cairo_translate(cr, -0.8, 0.5);
  cairo_scale(cr, 0.95, 0.95);
  cairo_rotate(cr, -0.22);
  if (look.glow.a > 0) {
    softGlow(cr, 0, 0, 16, look.glow.withAlpha(look.glow.a * 0.4));
  }
  // Speed lines behind.
  for (int k = -1; k <= 1; k += 2) {
    // The lines at y = ±3 lie outside the tail, which is drawn over them.
    cairo_move_to(cr, kTailTip - 0.5, k * 3.0);
    cairo_line_to(cr, kTailTip + 3.5, k * 3.0);
  }
  strokeRound(cr, 0.7, palette::kWhite.withAlpha(0.6));
  abdomen(cr, look);
  const double width = look.damsel ? 0.75 : 1.0;
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, 1, side);
    // The ghost copies (k = 0 and 2, ±0.32 rad, alpha 0.28) are drawn first, so the main wing at k
    // = 1 (alpha 0.8) lands on top.
    for (int k : {0, 2, 1}) {
      const double spread = (k - 1) * 0.32;
      const double alpha = k == 1 ? 0.8 : 0.28;
      wing(cr, look, kThoraxX - 1.0, -1.0, -2.0 + spread, 11.6, 2.8 * width, 1.4, alpha);
      wing(cr, look, kThoraxX + 1.0, -1.0, -1.25 + spread, 12.4, 2.2 * width, 1.0, alpha);
    }
    // The blur of the beat.
    cairo_save(cr);
    cairo_translate(cr, kThoraxX, -1);
    cairo_move_to(cr, 0, 0);
    // A 1.8 rad wedge of radius 12.5 spanning the wing sweep. The path outlives the restore and
    // keeps the translated position.
    cairo_arc(cr, 0, 0, 12.5, -2.55, -0.75);
    cairo_close_path(cr);
    cairo_restore(cr);
    // Transparent at radius 3, peaking at 0.22 opacity at radius 10 (3 + 0.7 × 10), and fading out
    // again at 13. The pattern is fixed to the current, possibly mirrored, frame when it is set.
    cairo_pattern_t* blur = cairo_pattern_create_radial(kThoraxX, -1, 3, kThoraxX, -1, 13);
    cairo_pattern_add_color_stop_rgba(blur, 0, 1, 1, 1, 0.0);
    cairo_pattern_add_color_stop_rgba(blur, 0.7, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(blur, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, blur);
    cairo_fill(cr);
    // The context holds its own reference to the source, so the pattern can be released right
    // after the fill.
    cairo_pattern_destroy(blur);
    cairo_restore(cr);
  }
  // No legs in flight; the thorax and head are drawn over the wing roots.
  thoraxAndHead(cr, look, false);
  if (look.glow.a > 0) {
    // Unlike the rest pose, any kind with a glow twinkles here, whatever its finish.
    twinkles(cr, -3, 0, 12, 2, 600 + position, look.glow.withAlpha(1));
  }
}

}  // namespace

// Builds the kind's look and draws it centred at kMid, shifted 0.3 right and scaled to 92 %. It
// picks one of three poses: rest, twitch or flight. Any other Pose value draws nothing, and the
// context's transform is restored either way.
void paintDragonfly(cairo_t* cr, int position, Pose pose) {
  const Look look = lookOf(position);
  cairo_save(cr);
  cairo_translate(cr, kMid + 0.3, kMid);
  cairo_scale(cr, 0.92, 0.92);
  switch (pose) {
    case Pose::kStepA: perched(cr, position, look, false); break;
    case Pose::kStepB: perched(cr, position, look, true); break;
    case Pose::kSpecial: flying(cr, position, look); break;
  }
  cairo_restore(cr);
}

}  // namespace greenmoot::artgen::bugs
