// Beetles, seen from above walking right. The two steps swap the tripods of legs; the
// special pose opens the wing cases and spreads the blurred flying wings (the beetles
// that fly off when scared). The Hiding Beetle never flies: its special pose, shown at
// half size while it hides, pulls legs and head in under the shell.
#include <algorithm>
#include <array>
#include <cmath>

#include "BugsKit.h"

namespace greenmoot::artgen::bugs {
namespace {

// Body plan that measuresOf turns into the numbers every path below reads. Several painters also
// branch on it directly: kScarab gets a horn, heavier front legs and fan antennae; kLong gets whip
// antennae, cerci and a pale pronotum rim; kShield gets a one-piece shell when walking or hiding;
// kRound gets white cheeks and patches.
enum class Build { kOval, kRound, kShield, kLong, kScarab };
// Chooses what caseMarkings paints on each wing case. pronotum also checks kStripes, to carry the
// stripes onto the front.
enum class Pattern {
  kNone,
  kRidges,
  kSpots,
  kPunctures,
  kMottle,
  kStripes,
  kRunes,
  kFlames,
  kFlowers
};
// kMetal adds fillMetal over the cases, a diagonal streak on the pronotum and the strongest gloss.
// kGloss and kMatte differ only in the size and alpha of the gloss spot.
enum class Finish { kMatte, kGloss, kMetal };

// Aggregate initialisation fills the fields in declaration order. A list that stops after finish
// leaves glow fully transparent, and walking and flyingOff use glow.a > 0 to decide which looks
// get an aura.
struct Look {
  Build build;
  Rgba shell;
  Rgba front;  // pronotum
  Rgba head;
  Rgba legs;
  Pattern pattern;
  Rgba mark;
  Finish finish;
  Rgba glow = {0, 0, 0, 0};
};

// Body measures along the axis (head at +x): wing cases from caseFront back to caseRear,
// half as wide as `width`; the pronotum reaches to frontEnd; the head to headEnd.
struct Measures {
  double caseFront, caseRear, width, frontEnd, frontWidth, headEnd, headWidth;
};

// Values follow the Measures field order, and kOval takes the default. For kRound, the cases run
// 12 units, from 3.5 back to -8.5. The pronotum runs from 3.1 (frontPath starts 0.4 behind
// caseFront) to 7.0, and the head ends at 9.6.
Measures measuresOf(Build build) {
  switch (build) {
    case Build::kRound: return {3.5, -8.5, 7.8, 7.0, 5.0, 9.6, 2.8};
    case Build::kShield: return {2.5, -10.5, 6.4, 7.5, 7.0, 10.4, 2.4};
    case Build::kLong: return {3.0, -11.5, 5.4, 8.6, 5.0, 10.2, 2.2};
    case Build::kScarab: return {2.5, -9.5, 7.2, 8.0, 6.2, 11.0, 3.0};
    default: return {3.0, -10.5, 6.6, 7.6, 4.8, 10.6, 2.8};
  }
}

// Any position outside 0–10 falls to the golden beetle. Only position 4 is sent to the hiding pose
// by paintBeetle.
Look lookOf(int position) {
  using namespace palette;
  // Both colours are shared. night serves as the ladybug's front, head, legs and spots and as the
  // legs of several others. red also colours the Fire Scarab's shell.
  const Rgba night = kInk.darker(0.6);
  const Rgba red = vivid(mix(kBerry, kClay, 0.55), 0.9);
  switch (position) {
    case 0:  // Green Beetle
      return {Build::kOval,
              vivid(kLeaf, 0.3),
              kLeafDark,
              kLeafDark.darker(0.3),
              kLeafDark.darker(0.45),
              Pattern::kRidges,
              kLeafDark.withAlpha(0.7),
              Finish::kGloss};
    case 1:  // Brown Bug: a shield bug
      return {Build::kShield,
              mix(kWood, kSoilLight, 0.55),
              mix(kWood, kSoilLight, 0.7),
              kSoilLight.darker(0.1),
              kSoil,
              Pattern::kPunctures,
              kCreamDark,
              Finish::kMatte};
    case 2:  // Ladybug: red with black spots, black pronotum with white cheeks
      // The white cheeks and patches come from the kRound checks in head and pronotum, not from
      // this look. Position 4 is kRound too, so it passes the same checks.
      return {Build::kRound, red, night, night, night, Pattern::kSpots, night, Finish::kGloss};
    case 3:  // Shiny Blue Beetle
      return {Build::kOval,
              vivid(mix(kSkyDeep, kPlum, 0.25), 0.7),
              vivid(mix(kSkyDeep, kPlum, 0.4), 0.5).darker(0.2),
              kPlum.darker(0.4),
              night,
              Pattern::kRidges,
              kSky.withAlpha(0.5),
              Finish::kMetal};
    case 4:  // Hiding Beetle: bark-mottled
      return {Build::kRound,
              mix(kStoneDark, kWoodDark, 0.45),
              mix(kStoneDark, kWoodDark, 0.6).darker(0.1),
              kSoil,
              kSoil.darker(0.2),
              Pattern::kMottle,
              kStone,
              Finish::kMatte};
    case 5:  // Zebra Beetle: cream with black stripes
      return {
          Build::kOval, kCream.lighter(0.3), kCream.lighter(0.2), night, night, Pattern::kStripes,
          night,        Finish::kGloss};
    case 6:  // Cockroach: long, flat, glossy russet
      return {Build::kLong,
              mix(kClayDark, kWoodDark, 0.5),
              mix(kClayDark, kWoodDark, 0.6).darker(0.2),
              kSoil.darker(0.2),
              mix(kClayDark, kWoodDark, 0.5).darker(0.3),
              Pattern::kNone,
              kWoodLight,
              Finish::kGloss};
    // From here on each look gives a ninth value, glow. That turns on the aura, and with kMetal
    // the twinkles.
    case 7:  // Mystic Scarab: violet and teal with glowing runes
      return {Build::kScarab,
              vivid(mix(kPlum, kGlassDeep, 0.3), 0.5).darker(0.2),
              kPlum.darker(0.2),
              kPlum.darker(0.45),
              night,
              Pattern::kRunes,
              vivid(kGlass, 0.4),
              Finish::kMetal,
              kGlass.withAlpha(0.6)};
    case 8:  // Ebony Scarab (rare): glossy black, violet-blue sheen, a horn
      return {Build::kScarab,
              mix(night, kPlum, 0.3),
              night.lighter(0.05),
              night,
              night,
              Pattern::kRidges,
              kPlumLight.withAlpha(0.6),
              Finish::kMetal,
              kPlumLight.withAlpha(0.55)};
    case 9:  // Fire Scarab (rare): red-orange with flames
      return {Build::kScarab,
              red,
              vivid(kClayDark, 0.5),
              kClayDark.darker(0.4),
              kClayDark.darker(0.5),
              Pattern::kFlames,
              kHoney.lighter(0.25),
              Finish::kMetal,
              vivid(kClay, 0.6).withAlpha(0.7)};
    case 10:  // Shiny Flower Beetle (rare): metallic green blushing to rose, white flowers
      return {Build::kOval,
              vivid(mix(kLeaf, kGlassDeep, 0.4), 0.6),
              vivid(kBerry, 0.4),
              kLeafDark.darker(0.3),
              kLeafDark.darker(0.45),
              Pattern::kFlowers,
              kWhite,
              Finish::kMetal,
              kBerry.lighter(0.3).withAlpha(0.55)};
    default:  // Golden Beetle (rare)
      return {Build::kOval,
              kHoney,
              kHoney.darker(0.1),
              kWood.darker(0.2),
              kWood.darker(0.35),
              Pattern::kRidges,
              kWood.withAlpha(0.45),
              Finish::kMetal,
              kHoney.lighter(0.3).withAlpha(0.7)};
  }
}

// One wing case on the y < 0 side.
void casePath(cairo_t* cr, const Measures& m) {
  // The outline starts on the seam at the front and goes straight out to 70% of the width. A
  // shoulder reaches full width 2.5 units behind the front, then a long outer curve runs to the
  // rear and back onto the axis at caseRear. Callers mirror it with cairo_scale(cr, 1, side) for
  // the other case.
  const double f = m.caseFront;
  const double r = m.caseRear;
  const double w = m.width;
  cairo_move_to(cr, f, 0);
  cairo_line_to(cr, f, -w * 0.7);
  cairo_curve_to(cr, f, -w * 0.95, f - 1.2, -w, f - 2.5, -w);
  cairo_curve_to(cr, f - 6.5, -w, r + 3.0, -w * 0.95, r + 1.0, -w * 0.45);
  cairo_curve_to(cr, r + 0.3, -w * 0.25, r, -0.1, r, 0);
  cairo_close_path(cr);
}

// The shield bug's body: broad shoulders tapering to a blunt tail.
void shieldPath(cairo_t* cr, const Measures& m) {
  // Unlike casePath, this path encloses both halves, from the shoulders at ±frontWidth back to a
  // blunt tail near caseRear. The shield is therefore filled once and only its markings are
  // mirrored. The -5 control x is fixed, not taken from Measures.
  cairo_move_to(cr, m.caseFront + 0.5, -m.frontWidth);
  cairo_curve_to(cr, m.caseFront - 3, -m.width, -5, -m.width, m.caseRear + 2, -m.width * 0.6);
  cairo_curve_to(cr, m.caseRear, -m.width * 0.35, m.caseRear, m.width * 0.35, m.caseRear + 2,
                 m.width * 0.6);
  cairo_curve_to(cr, -5, m.width, m.caseFront - 3, m.width, m.caseFront + 0.5, m.frontWidth);
  cairo_close_path(cr);
}

void frontPath(cairo_t* cr, const Measures& m) {
  // Starting 0.4 behind the cases' front lets the pronotum, painted after the shell, cover the
  // line where the cases begin.
  const double f = m.caseFront - 0.4;
  const double p = m.frontEnd;
  const double w = m.frontWidth;
  cairo_move_to(cr, f, -w);
  // The sides bulge to 1.05 × frontWidth at 60% of the way forward. The front is then cut straight
  // between ±0.4 × frontWidth, where the head sits.
  cairo_curve_to(cr, f + (p - f) * 0.6, -w * 1.05, p, -w * 0.85, p, -w * 0.4);
  cairo_line_to(cr, p, w * 0.4);
  cairo_curve_to(cr, p, w * 0.85, f + (p - f) * 0.6, w * 1.05, f, w);
  cairo_close_path(cr);
}

// Each side gets three hip–knee–foot limbs. knee and foot are x offsets from the hip, so the front
// leg reaches forward and the hind leg back. kLong stretches only the hind foot, by 1.15.
void legs(cairo_t* cr, const Look& look, const Measures& m, Pose pose) {
  struct Leg {
    double hip, knee, foot;
  };
  const bool scarab = look.build == Build::kScarab;
  const double spread = look.build == Build::kLong ? 1.15 : 1.0;
  const std::array<Leg, 3> base = {Leg{m.caseFront + 2.5, 2.8, 6.0},
                                   Leg{m.caseFront + 0.6, 0.2, -1.2},
                                   Leg{m.caseFront - 1.2, -3.4, -7.2 * spread}};
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      // Tripods: front and hind on one side move with the middle of the other.
      const bool tripodA = (i == 1) == (side > 0);
      // Traced for kStepA: the tripod is the +y middle leg plus the -y front and hind legs.
      // tripodA is true for those three, so they swing +1.7 (foot +1.7, knee +0.85) while the
      // other three swing -1.7. kStepB flips every sign, which swaps the tripods.
      const double swing = (pose == Pose::kStepA) == tripodA ? 1.7 : -1.7;
      const Leg& leg = base[static_cast<std::size_t>(i)];
      // Width is capped at 6.8 so wide bodies don't splay further. For kRound (width 7.8), the
      // middle knee is out at 9.2 and the front and hind knees at 8.4. The feet sit a further 3.4
      // or 2.8 out.
      const double reach = std::min(m.width, 6.8) + (i == 1 ? 2.4 : 1.6);
      // Scarab front legs are stroked 1.5 wide; all other legs use 1.15.
      limb(cr, leg.hip, side * 1.5, leg.hip + leg.knee + swing * 0.5, side * reach,
           leg.hip + leg.foot + swing, side * (reach + (i == 1 ? 3.4 : 2.8)),
           scarab && i == 0 ? 1.5 : 1.15, look.legs.lighter(0.2));
    }
  }
}

// fold scales how far the tips reach forward: 1.0 when walking, 0.8 in flight. For kLong, a
// smaller fold instead pulls the tip back by 6 × (1 − fold); at 0.8 the tip ends 3.2 behind x
// instead of 2.
void antennae(cairo_t* cr, const Look& look, const Measures& m, double fold) {
  const double x = m.headEnd - 0.6;
  for (int side = -1; side <= 1; side += 2) {
    switch (look.build) {
      case Build::kLong:  // long whips sweeping back over the body
        cairo_move_to(cr, x, side * 1.0);
        cairo_curve_to(cr, x + 3, side * 2.5, x + 3 * fold, side * 7, x - 2 - 6 * (1 - fold),
                       side * 9.5);
        strokeRound(cr, 0.6, kRim);
        break;
      case Build::kScarab:  // short, ending in a fan
        cairo_move_to(cr, x, side * 1.6);
        cairo_line_to(cr, x + 1.8 * fold, side * 3.6);
        strokeRound(cr, 0.7, kRim);
        ellipse(cr, x + 2.0 * fold, side * 4.2, 0.9, 0.7);
        setColour(cr, kRim);
        cairo_fill(cr);
        break;
      default:
        cairo_move_to(cr, x, side * 1.2);
        cairo_curve_to(cr, x + 2.0, side * 1.8, x + 3.0 * fold, side * 3.4, x + 3.6 * fold,
                       side * 5.0);
        strokeRound(cr, 0.75, kRim);
        cairo_arc(cr, x + 3.7 * fold, side * 5.1, 0.6, 0, 2 * kPi);
        setColour(cr, kRim);
        cairo_fill(cr);
        break;
    }
  }
}

// pullIn shifts the whole head back along x. Hiding passes 1.8, so most of the head ends up under
// the pronotum painted later. x0 starts 0.6 inside the pronotum, so no gap shows at pullIn 0.
void head(cairo_t* cr, const Look& look, const Measures& m, double pullIn) {
  const double x0 = m.frontEnd - 0.6 - pullIn;
  const double x1 = m.headEnd - pullIn;
  // Horn and mandibles are drawn before the head ellipse, so the ellipse covers their roots.
  if (look.build == Build::kScarab) {  // a curved horn on the head
    cairo_move_to(cr, x1 - 1.5, -1.0);
    cairo_curve_to(cr, x1 + 0.5, -1.2, x1 + 2.2, -0.8, x1 + 2.8, -2.2);
    cairo_curve_to(cr, x1 + 2.6, -0.2, x1 + 1.0, 1.0, x1 - 1.5, 1.0);
    cairo_close_path(cr);
    fillStops(cr, 0, -2, 0, 1, {{0, look.head.lighter(0.45)}, {1, look.head.darker(0.2)}});
    rim(cr, 0.75);
  } else if (look.build != Build::kLong) {  // mandibles
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, x1 - 0.6, side * 1.2);
      cairo_curve_to(cr, x1 + 0.8, side * 1.4, x1 + 1.4, side * 0.8, x1 + 1.2, side * 0.2);
    }
    strokeRound(cr, 0.8, kRim);
  }
  // The radius is 0.5 more than half the span, so the ellipse overhangs x0 and x1 by half a unit
  // each.
  ellipse(cr, (x0 + x1) / 2, 0, (x1 - x0) / 2 + 0.5, m.headWidth);
  fillStops(cr, 0, -m.headWidth, 0, m.headWidth,
            {{0, look.head.lighter(0.4)}, {0.5, look.head}, {1, look.head.darker(0.35)}});
  rim(cr, 0.8);
  for (int side = -1; side <= 1; side += 2) {  // eyes
    ellipse(cr, (x0 + x1) / 2 + 0.4, side * (m.headWidth - 0.6), 0.8, 0.6);
    setColour(cr, kRim);
    cairo_fill(cr);
  }
  if (look.build == Build::kRound) {  // the ladybug's white cheeks
    for (int side = -1; side <= 1; side += 2) {
      ellipse(cr, (x0 + x1) / 2 + 0.2, side * 1.0, 0.7, 0.5);
      setColour(cr, palette::kCream.lighter(0.5));
      cairo_fill(cr);
    }
  }
}

// Markings on one wing case (y < 0), clipped to it.
void caseMarkings(cairo_t* cr, const Look& look, const Measures& m, int position, int side) {
  using namespace palette;
  const double f = m.caseFront;
  const double r = m.caseRear;
  const double w = m.width;
  switch (look.pattern) {
    case Pattern::kRidges:
      // Three grooves at y = -w/4.2, -2w/4.2 and -3w/4.2; for w 6.6 that is about -1.57, -3.14 and
      // -4.71. Each curves in to 35% of its height near the tail.
      for (int k = 1; k <= 3; ++k) {
        const double y = -w * k / 4.2;
        cairo_move_to(cr, f - 1.5, y);
        cairo_curve_to(cr, f - 6, y * 1.05, r + 4, y * 0.9, r + 1.5, y * 0.35);
      }
      strokeRound(cr, 0.55, look.mark);
      break;
    case Pattern::kSpots: {
      // Centres and radii are fixed as (x, y, r), independent of Measures. They fit kRound, the
      // only build given kSpots.
      const std::array<std::array<double, 3>, 3> spots = {
          {{-0.5, -3.6, 1.7}, {-4.2, -5.4, 1.45}, {-5.4, -2.2, 1.55}}};
      for (const auto& s : spots) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, s[0], s[1], s[2], 0, 2 * kPi);
      }
      setColour(cr, look.mark);
      cairo_fill(cr);
      // This spot sits on the seam and is painted once per side. Each pass is clipped to its own
      // case, so the two halves join into one round spot.
      cairo_arc(cr, f + 0.2, 0, 1.7, 0, 2 * kPi);  // the shared spot behind the pronotum
      cairo_fill(cr);
      break;
    }
    case Pattern::kPunctures: {
      // Seeding with side (130 or 132) gives the two cases repeatable but different scatters. Each
      // of the 26 pits falls between 1 unit ahead of the rear and the front, and 0.5 to w from the
      // seam; the clip trims any that land outside.
      Rng rng(131 + side);
      for (int i = 0; i < 26; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, rng.range(r + 1, f), -rng.range(0.5, w), 0.3, 0, 2 * kPi);
      }
      setColour(cr, look.shell.darker(0.4).withAlpha(0.7));
      cairo_fill(cr);
      break;
    }
    case Pattern::kMottle: {
      Rng rng(161 + side);
      // Nine blotches. Every third (i = 0, 3, 6) uses the mark colour and the rest a darkened
      // shell, all at 60% alpha so overlaps deepen.
      for (int i = 0; i < 9; ++i) {
        ellipse(cr, rng.range(r + 1, f), -rng.range(0.5, w), rng.range(0.8, 1.8),
                rng.range(0.6, 1.3));
        setColour(cr, (i % 3 == 0 ? look.mark : look.shell.darker(0.35)).withAlpha(0.6));
        cairo_fill(cr);
      }
      break;
    }
    case Pattern::kStripes:
      for (int k = 0; k < 5; ++k) {
        // Five bands 2.6 apart, starting 1.6 behind the front. Each runs from 0.5 past the seam to
        // 0.5 past the outer edge, so the clip trims both ends and the stripe meets its mirror at
        // the seam.
        const double x = f - 1.6 - k * 2.6;
        cairo_move_to(cr, x + 0.6, 0.5);
        cairo_curve_to(cr, x - 0.8, -w * 0.35, x + 1.0, -w * 0.7, x - 0.4, -w - 0.5);
      }
      strokeRound(cr, 1.3, look.mark);
      break;
    case Pattern::kRunes:
      // The ring is open, with a 0.9-radian gap (it runs from 0.3 to 2π − 0.6), and centred on the
      // case. Two angled strokes go with it. The same shapes are built again after the glow and
      // stroked in the mark colour.
      cairo_arc(cr, (f + r) / 2, -w * 0.48, 2.0, 0.3, 2 * kPi - 0.6);
      cairo_move_to(cr, f - 1.5, -w * 0.25);
      cairo_line_to(cr, f - 3.5, -w * 0.7);
      cairo_line_to(cr, f - 2.0, -w * 0.8);
      cairo_move_to(cr, r + 2.5, -w * 0.2);
      cairo_line_to(cr, r + 4.5, -w * 0.55);
      softGlow(cr, (f + r) / 2, -w * 0.48, 3.5, look.mark.withAlpha(0.25));
      cairo_arc(cr, (f + r) / 2, -w * 0.48, 2.0, 0.3, 2 * kPi - 0.6);
      cairo_move_to(cr, f - 1.5, -w * 0.25);
      cairo_line_to(cr, f - 3.5, -w * 0.7);
      cairo_line_to(cr, f - 2.0, -w * 0.8);
      cairo_move_to(cr, r + 2.5, -w * 0.2);
      cairo_line_to(cr, r + 4.5, -w * 0.55);
      strokeRound(cr, 0.8, look.mark);
      break;
    case Pattern::kFlames:
      for (int k = 0; k < 3; ++k) {
        // Three closed tongues at 20%, 50% and 80% of the width. Each reaches from just behind the
        // rear to a tip 1.5 units shorter than the one before.
        const double y = -w * (0.2 + k * 0.3);
        cairo_move_to(cr, r - 0.5, y + 1.4);
        cairo_curve_to(cr, r + 4, y + 1.5, r + 5, y - 1.0, f - 1.5 - k * 1.5, y - 0.4);
        cairo_curve_to(cr, r + 5, y + 0.3, r + 3, y + 0.2, r - 0.5, y - 1.0);
        cairo_close_path(cr);
      }
      // A single gradient along the body colours all three tongues. It is pale honey at the rear,
      // the mark colour at 60%, and fades to transparent at the front.
      fillStops(cr, r, 0, f, 0,
                {{0, kHoney.lighter(0.5)}, {0.6, look.mark}, {1, look.mark.withAlpha(0)}});
      // Discards any remaining path so the shine below does not pick up the flame outlines.
      cairo_new_path(cr);
      break;
    case Pattern::kFlowers: {
      const std::array<std::array<double, 2>, 3> centres = {
          {{-1.0, -4.0}, {-6.0, -2.5}, {-7.5, -5.2}}};
      for (const auto& c : centres) {
        for (int p = 0; p < 5; ++p) {
          // Adding position turns the five petals, 72° apart, by position radians. That is 10 for
          // the only kFlowers look.
          const double a = p * 2 * kPi / 5 + position;
          cairo_new_sub_path(cr);
          cairo_arc(cr, c[0] + std::cos(a) * 0.9, c[1] + std::sin(a) * 0.9, 0.6, 0, 2 * kPi);
        }
        setColour(cr, look.mark);
        cairo_fill(cr);
        cairo_arc(cr, c[0], c[1], 0.45, 0, 2 * kPi);
        setColour(cr, palette::kHoney);
        cairo_fill(cr);
      }
      break;
    }
    case Pattern::kNone: break;
  }
  // Shine along the top of the case.
  switch (look.finish) {
    case Finish::kMetal:
      // The rectangle spans r − 2 to f + 2 and -w − 2 to 2 around the case. The gloss alphas are
      // 0.8 for metal, 0.7 for gloss and 0.22 for matte, with a larger, rounder spot for matte.
      cairo_rectangle(cr, r - 2, -w - 2, f - r + 4, w + 4);
      gloss(cr, f - 4, -w * 0.6, 3.2, 1.1, 0.8);
      break;
    case Finish::kGloss: gloss(cr, f - 3.5, -w * 0.6, 3.0, 1.1, 0.7); break;
    case Finish::kMatte: gloss(cr, f - 3.5, -w * 0.6, 3.2, 1.4, 0.22); break;
  }
}

// There are two routes. kShield paints one body and mirrors only its markings; every other build
// paints each case separately, mirrored by side. Both wrap the fill in save/restore so the clip
// ends before the rim. cairo_save/restore do not keep the current path, which is why each outline
// is built again before rim.
void shell(cairo_t* cr, const Look& look, const Measures& m, int position) {
  if (look.build == Build::kShield) {
    shieldPath(cr, m);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillStops(cr, 0, -m.width, 0, m.width,
              {{0, look.shell.lighter(0.3)}, {0.5, look.shell}, {1, look.shell.darker(0.35)}});
    cairo_new_path(cr);
    // Markings are mirrored per side inside the single shield clip, so both halves match.
    for (int side = -1; side <= 1; side += 2) {
      cairo_save(cr);
      cairo_scale(cr, 1, side);
      caseMarkings(cr, look, m, position, side);
      cairo_restore(cr);
    }
    // The triangular scutellum between the shoulders, with its pale tip.
    cairo_move_to(cr, m.caseFront, -3.6);
    cairo_line_to(cr, m.caseFront - 8.5, 0);
    cairo_line_to(cr, m.caseFront, 3.6);
    cairo_close_path(cr);
    setColour(cr, look.shell.darker(0.12));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.6, look.shell.darker(0.45));
    cairo_arc(cr, m.caseFront - 7.0, 0, 0.9, 0, 2 * kPi);
    setColour(cr, look.mark);
    cairo_fill(cr);
    // Ends the shield clip before the outline is rebuilt, so rim is not trimmed by it.
    cairo_restore(cr);
    shieldPath(cr, m);
    rim(cr, 0.9);
    return;
  }
  // Side -1 leaves the y < 0 case as drawn; side +1 mirrors it to y > 0.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, 1, side);
    casePath(cr, m);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    // The gradient runs from the outer edge (-width) to the seam (0). It is dark at the edge,
    // brightest 35% in and slightly dark at the seam, which rounds the case.
    fillStops(cr, 0, -m.width, 0, 0,
              {{0, look.shell.darker(0.25)},
               {0.35, look.shell.lighter(0.12)},
               {1, look.shell.darker(0.1)}});
    if (look.finish == Finish::kMetal) {
      fillMetal(cr, m.caseFront, -m.width, m.caseRear, 0, look.shell);
    }
    cairo_new_path(cr);
    caseMarkings(cr, look, m, position, side);
    cairo_restore(cr);
    // The outline is rebuilt while still mirrored, so it lands on the same case. cairo keeps the
    // path where it was built after the restore, and rim then strokes it under the unmirrored
    // transform.
    casePath(cr, m);
    cairo_restore(cr);
    rim(cr, 0.9);
  }
}

// Uses the same fill, clip, rebuild and rim sequence as shell. It is painted after shell, so it
// covers the front of the cases and the rear of the head.
void pronotum(cairo_t* cr, const Look& look, const Measures& m) {
  frontPath(cr, m);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fillStops(cr, 0, -m.frontWidth, 0, m.frontWidth,
            {{0, look.front.lighter(0.35)}, {0.45, look.front}, {1, look.front.darker(0.35)}});
  cairo_new_path(cr);
  // This branch applies to every kRound look, including position 4.
  if (look.build == Build::kRound) {  // the ladybug's white patches
    for (int side = -1; side <= 1; side += 2) {
      ellipse(cr, m.frontEnd - 1.2, side * (m.frontWidth - 1.1), 1.3, 1.1);
      setColour(cr, palette::kCream.lighter(0.5));
      cairo_fill(cr);
    }
  } else if (look.build == Build::kLong) {  // the cockroach's pale rim and dark saddle
    frontPath(cr, m);
    // Stroking the outline 2.2 wide inside the clip leaves a 1.1-wide pale band just inside the
    // edge.
    strokeRound(cr, 2.2, look.mark.withAlpha(0.85));
    ellipse(cr, (m.caseFront + m.frontEnd) / 2, 0, 2.2, 2.4);
    setColour(cr, look.front.darker(0.45));
    cairo_fill(cr);
  } else if (look.pattern == Pattern::kStripes) {
    for (int k = 0; k < 2; ++k) {
      cairo_move_to(cr, m.caseFront + 1.3 + k * 2.2, -m.frontWidth);
      cairo_line_to(cr, m.caseFront + 1.7 + k * 2.2, m.frontWidth);
    }
    strokeRound(cr, 1.1, look.mark);
  }
  if (look.finish == Finish::kMetal) {
    // A diagonal white streak across the clipped pronotum: transparent at both ends, 0.45 alpha at
    // 35% of the way along.
    cairo_rectangle(cr, m.caseFront - 1, -m.frontWidth, m.frontEnd - m.caseFront + 2,
                    2 * m.frontWidth);
    fillStops(cr, m.caseFront, -m.frontWidth, m.frontEnd, m.frontWidth,
              {{0, palette::kWhite.withAlpha(0)},
               {0.35, palette::kWhite.withAlpha(0.45)},
               {0.5, palette::kWhite.withAlpha(0)}});
    cairo_new_path(cr);
  }
  gloss(cr, (m.caseFront + m.frontEnd) / 2 + 0.5, -m.frontWidth * 0.45, 1.8, 0.8,
        look.finish == Finish::kMatte ? 0.2 : 0.6);
  cairo_restore(cr);
  frontPath(cr, m);
  rim(cr, 0.9);
}

// Paint order sets the overlaps. The aura, legs, antennae and cerci come first so the body covers
// their roots. Then come head, shell and pronotum, with the pronotum over both.
void walking(cairo_t* cr, int position, const Look& look, Pose pose) {
  const Measures m = measuresOf(look.build);
  if (look.glow.a > 0) {
    softGlow(cr, -1, 0, 15, look.glow.withAlpha(0.3));
  }
  legs(cr, look, m, pose);
  antennae(cr, look, m, 1.0);
  if (look.build == Build::kLong) {  // cerci at the tail
    for (int side = -1; side <= 1; side += 2) {
      cairo_move_to(cr, m.caseRear + 1.5, side * 1.2);
      cairo_line_to(cr, m.caseRear - 0.8, side * 2.4);
    }
    strokeRound(cr, 0.8, kRim);
  }
  head(cr, look, m, 0);
  shell(cr, look, m, position);
  pronotum(cr, look, m);
  if (look.finish == Finish::kMetal && look.glow.a > 0) {
    // The seed is 40 + 2 × position, plus 1 in kStepB. Each position and step therefore gets its
    // own layout; position 7 in kStepB gets 55.
    twinkles(cr, -2, 0, 10, 2, 40 + position * 2 + (pose == Pose::kStepA ? 0 : 1),
             look.glow.withAlpha(1));
  }
}

// Wing cases lifted and spread, the thin flying wings beating in a blur behind them.
void flyingOff(cairo_t* cr, int position, const Look& look) {
  // The shield's one-piece shell has no separate cases. In flight it borrows kOval measures and
  // opens ordinary cases, still coloured from its own look.
  Measures m = measuresOf(look.build);
  if (look.build == Build::kShield) {
    m = measuresOf(Build::kOval);
  }
  if (look.glow.a > 0) {
    softGlow(cr, -2, 0, 16, look.glow.withAlpha(0.3));
  }
  // The flying wings: a fan of faint copies sweeping through the beat, one held sharp.
  for (int side = -1; side <= 1; side += 2) {
    for (int k = 0; k < 4; ++k) {
      cairo_save(cr);
      // Each copy pivots at the wing root just behind the cases' front, turned by 0.2, 0.45, 0.7
      // and 0.95 radians. k = 1 (0.45) is the sharp copy, and its veins reuse that angle.
      cairo_translate(cr, m.caseFront - 0.5, side * 1.0);
      cairo_rotate(cr, side * (0.2 + k * 0.25));
      ellipse(cr, -1.5, side * 6.6, 2.8, 6.6);
      // The ellipse path keeps its rotated place after the restore, so the fill and outline apply
      // to it under the outer transform.
      cairo_restore(cr);
      const bool sharp = k == 1;
      setColour(cr, palette::kGlassLight.withAlpha(sharp ? 0.6 : 0.2));
      cairo_fill_preserve(cr);
      outlinePath(cr, sharp ? 0.7 : 0.5, kRim.withAlpha(sharp ? 0.7 : 0.2));
      if (sharp) {
        cairo_save(cr);
        cairo_translate(cr, m.caseFront - 0.5, side * 1.0);
        cairo_rotate(cr, side * 0.45);
        cairo_move_to(cr, -0.5, side * 1.0);
        cairo_curve_to(cr, -1.5, side * 5.0, -2.5, side * 8.5, -2.0, side * 12.0);
        cairo_move_to(cr, -1.0, side * 4.0);
        cairo_line_to(cr, -3.5, side * 8.5);
        cairo_restore(cr);
        strokeRound(cr, 0.45, kRim.withAlpha(0.45));
      }
    }
  }
  // Abdomen under the open cases.
  ellipse(cr, (m.caseFront + m.caseRear) / 2, 0, (m.caseFront - m.caseRear) / 2, m.width * 0.62);
  // The abdomen spans exactly caseFront to caseRear and 62% of the width. It is filled in leg
  // colours, not shell colours.
  fillStops(
      cr, 0, -m.width, 0, m.width,
      {{0, look.legs.lighter(0.35)}, {0.5, look.legs.lighter(0.1)}, {1, look.legs.darker(0.2)}});
  rim(cr, 0.8);
  for (int k = 1; k <= 3; ++k) {
    // Segment lines are spaced (caseFront − caseRear) / 4.5 apart. For kOval that is 13.5 / 4.5 =
    // 3, at x = 0, -3 and -6.
    const double x = m.caseFront - k * (m.caseFront - m.caseRear) / 4.5;
    cairo_move_to(cr, x, -m.width * 0.5);
    cairo_curve_to(cr, x - 0.8, 0, x - 0.8, 0, x, m.width * 0.5);
  }
  strokeRound(cr, 0.5, kRim.withAlpha(0.6));
  // Tucked legs.
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      // Hips sit at caseFront + 2.2, +0.4 and -1.4. Each leg folds back 3.5 units and out to 90%
      // of the width.
      const double hip = m.caseFront + 2.2 - i * 1.8;
      limb(cr, hip, side * 1.2, hip - 1.5, side * (m.width * 0.75), hip - 3.5,
           side * (m.width * 0.9), 0.9, look.legs.lighter(0.2));
    }
  }
  // fold 0.8 shortens the antennae, or for kLong sweeps them further back.
  antennae(cr, look, m, 0.8);
  head(cr, look, m, 0);
  // The wing cases, swung open about their front corners.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    // The translate, rotate, translate sequence turns each case 0.62 radians about its front
    // corner at (caseFront, ±width/2). The scale that follows works about the body origin: it
    // shrinks the case to 92% long and 85% wide and mirrors it for side +1.
    cairo_translate(cr, m.caseFront, side * m.width * 0.5);
    cairo_rotate(cr, side * 0.62);
    cairo_translate(cr, -m.caseFront, -side * m.width * 0.5);
    cairo_scale(cr, 0.92, side * 0.85);
    casePath(cr, m);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    fillStops(cr, 0, -m.width, 0, 0,
              {{0, look.shell.darker(0.2)},
               {0.4, look.shell.lighter(0.15)},
               {1, look.shell.darker(0.15)}});
    if (look.finish == Finish::kMetal) {
      fillMetal(cr, m.caseFront, -m.width, m.caseRear, 0, look.shell);
    }
    cairo_new_path(cr);
    // Markings are drawn under the same transform and clip, so they swing open with their case.
    caseMarkings(cr, look, m, position, side);
    cairo_restore(cr);
    casePath(cr, m);
    cairo_restore(cr);
    rim(cr, 0.9);
  }
  // Painted last, so the pronotum hides the cases' hinge corners and the back of the head.
  pronotum(cr, look, m);
  if (look.glow.a > 0) {
    twinkles(cr, -2, 0, 12, 2, 80 + position, look.glow.withAlpha(1));
  }
}

// Hiding: legs and antennae drawn in, head pulled under the pronotum.
void hiding(cairo_t* cr, int position, const Look& look) {
  // Only paintBeetle's position 4 arrives here. There are no legs or antennae, just six stubs
  // reaching 0.9 past the shell edge, and the head is pulled 1.8 back. Shell and pronotum then
  // cover nearly everything else.
  const Measures m = measuresOf(look.build);
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 3; ++i) {
      const double x = m.caseFront + 1.5 - i * 2.5;
      cairo_move_to(cr, x, side * (m.width - 0.5));
      cairo_line_to(cr, x - 1.2, side * (m.width + 0.9));
    }
  }
  strokeRound(cr, 1.6, kRim);
  head(cr, look, m, 1.8);
  shell(cr, look, m, position);
  pronotum(cr, look, m);
}

}  // namespace

void paintBeetle(cairo_t* cr, int position, Pose pose) {
  const Look look = lookOf(position);
  cairo_save(cr);
  // Shifts the sprite centre 1.5 left of kMid and enlarges the whole drawing by 15%.
  cairo_translate(cr, kMid - 1.5, kMid);
  cairo_scale(cr, 1.15, 1.15);
  if (pose == Pose::kSpecial) {
    // In the special pose, position 4 hides and every other position flies off. Neither special
    // painter takes the pose.
    position == 4 ? hiding(cr, position, look) : flyingOff(cr, position, look);
  } else {
    walking(cr, position, look, pose);
  }
  cairo_restore(cr);
}

}  // namespace greenmoot::artgen::bugs
