// Spiders, seen from above walking right: the two steps swap the alternate legs. The
// special pose hangs head down on its thread, which runs up out of the cell (the web in
// the collection jar and the drop from a pot both hang it from above).
#include <algorithm>
#include <array>
#include <cmath>

#include "BugsKit.h"

namespace greenmoot::artgen::bugs {
namespace {

enum class Build { kRound, kLong, kSpiky, kBumpy };
enum class Mark { kNone, kChevrons, kStripe, kSpots, kPores, kNodes, kFan };
enum class Finish { kMatte, kGloss, kPearl, kMetal };

struct Look {
  Build build;
  Rgba abdomen;
  Rgba cephalo;
  Rgba legs;
  Mark mark;
  Rgba markColour;
  Finish finish;
  double legLength = 1.0;
  bool bandedLegs = false;
  Rgba glow = {0, 0, 0, 0};
};

Look lookOf(int position) {
  using namespace palette;
  const Rgba night = kInk.darker(0.55);
  switch (position) {
    case 0:  // Cactus Spider: green, bristling with pale spines
      return {Build::kSpiky, kMoss.lighter(0.1),        kLeafDark,     kLeafDark.darker(0.2),
              Mark::kStripe, kLeafLight.withAlpha(0.7), Finish::kMatte};
    case 1:  // Yellow Spider: bright yellow with dark chevrons
      return {Build::kRound,
              vivid(kHoney, 0.4).lighter(0.15),
              kHoney.darker(0.25),
              kWoodDark,
              Mark::kChevrons,
              kWoodDark.darker(0.2),
              Finish::kGloss,
              1.0,
              true};
    case 2:  // Brown Spider: hairy brown with a dark stripe
      return {Build::kRound, kWood.darker(0.15), kWoodDark,      kWoodDark.darker(0.15),
              Mark::kStripe, kSoil.darker(0.2),  Finish::kMatte, 1.05,
              true};
    case 3:  // Spotted Spider: cream with dark spots
      return {Build::kRound, kCream.lighter(0.2), mix(kClay, kWood, 0.5), kWoodDark, Mark::kSpots,
              night,         Finish::kGloss};
    case 4:  // Pearly Spider: pearl white with a rainbow sheen
      return {Build::kRound, mix(kCream, kPlumLight, 0.18).lighter(0.35),
              kStone,        kStoneDark,
              Mark::kNone,   kWhite,
              Finish::kPearl};
    case 5:  // Limelike Spider: round lime-green body dimpled like the fruit
      return {Build::kRound, vivid(kLeafLight, 0.5),  kLeaf.darker(0.1), kLeafDark,
              Mark::kPores,  kLeafLight.lighter(0.5), Finish::kGloss};
    case 6:  // Bamboo Spider: long, jointed like a cane
      return {Build::kLong,
              vivid(mix(kLeafLight, kHoney, 0.35), 0.3),
              mix(kLeaf, kHoney, 0.3),
              mix(kLeafDark, kWoodDark, 0.3),
              Mark::kNodes,
              mix(kLeafDark, kWoodDark, 0.3),
              Finish::kGloss,
              1.02};
    case 7:  // Cricket Spider: slim, brown-green, long strong legs
      return {Build::kLong,  mix(kWood, kSoilLight, 0.4), kSoilLight,     kSoil,
              Mark::kStripe, kWoodLight.withAlpha(0.8),   Finish::kMatte, 1.06,
              true};
    case 8:  // Bumpy Spider (rare): orange with violet knobs
      return {Build::kBumpy,  vivid(mix(kClay, kHoney, 0.4), 0.5),
              kClayDark,      kClayDark.darker(0.3),
              Mark::kSpots,   kPlum,
              Finish::kGloss, 1.0,
              true,           vivid(kClay, 0.5).withAlpha(0.6)};
    case 9:  // Jade Spider (rare): translucent jade with an inner glow
      return {Build::kRound,
              vivid(mix(kLeaf, kGlassDeep, 0.5), 0.4),
              mix(kLeafDark, kGlassDeep, 0.5),
              kLeafDark.darker(0.2),
              Mark::kNone,
              kGlass.lighter(0.3),
              Finish::kPearl,
              1.0,
              false,
              kGlass.withAlpha(0.7)};
    case 10:  // Tahitian Spider (rare): a tropical fan of red, gold and blue
      return {Build::kRound,
              vivid(kSkyDeep, 0.5),
              night.lighter(0.1),
              night.lighter(0.15),
              Mark::kFan,
              vivid(mix(kBerry, kClay, 0.5), 0.8),
              Finish::kGloss,
              1.0,
              true,
              kBerry.lighter(0.3).withAlpha(0.6)};
    default:  // Golden Spider (rare)
      return {Build::kRound,
              kHoney,
              kHoney.darker(0.2),
              kWood.darker(0.3),
              Mark::kChevrons,
              kWood.withAlpha(0.6),
              Finish::kMetal,
              1.05,
              true,
              kHoney.lighter(0.3).withAlpha(0.8)};
  }
}

struct Body {
  double abdomenX, abdomenRx, abdomenRy;
};

Body bodyOf(Build build) {
  switch (build) {
    case Build::kLong: return {-6.0, 8.5, 3.2};
    case Build::kSpiky: return {-4.8, 6.4, 5.2};
    case Build::kBumpy: return {-4.8, 6.2, 5.4};
    default: return {-4.6, 6.4, 5.4};
  }
}

constexpr double kCephaloX = 3.8;

// Eight legs, four a side. `gait` (+1 or −1) swings alternate legs forward and back;
// `hang` draws them relaxed and spread, as a spider dangling from its thread holds them.
void legs(cairo_t* cr, const Look& look, double gait, bool hang) {
  // Angle from the body axis of each leg pair's hip, knee and foot, front to back.
  constexpr std::array<double, 4> kAngles = {0.55, 1.2, 1.85, 2.45};
  constexpr std::array<double, 4> kLengths = {1.05, 0.95, 0.9, 1.1};
  for (int side = -1; side <= 1; side += 2) {
    for (int i = 0; i < 4; ++i) {
      const double swing = (i % 2 == 0) == (side > 0) ? gait * 0.18 : -gait * 0.18;
      const double a =
          kAngles[static_cast<std::size_t>(i)] + (hang ? (i < 2 ? -0.15 : 0.2) : swing);
      double length = kLengths[static_cast<std::size_t>(i)] * look.legLength;
      if (look.build == Build::kLong && i == 3) {
        length *= 1.15;  // strong hind legs
      }
      const double hipX = kCephaloX + std::cos(a) * 2.0;
      const double hipY = side * std::sin(a) * 2.4;
      // The knee bends up and out; the foot comes back in towards the line of travel.
      const double kneeX = hipX + std::cos(a - 0.15 * (i < 2 ? 1 : -1)) * 6.5 * length;
      const double kneeY = side * (std::abs(hipY) + std::sin(a) * 6.5 * length + 1.2);
      const double footA = a + (i < 2 ? -0.55 : 0.55);
      const double footX = kneeX + std::cos(footA) * 5.5 * length;
      const double footY = side * (std::abs(kneeY) + std::sin(footA) * 3.5 * length);
      const double width = look.build == Build::kLong && i == 3 ? 1.5 : 1.15;
      limb(cr, hipX, hipY, kneeX, kneeY, footX, footY, width, look.legs.lighter(0.15));
      if (look.bandedLegs) {  // a pale band at each knee
        cairo_arc(cr, kneeX, kneeY, 0.7, 0, 2 * kPi);
        setColour(cr, look.legs.lighter(0.55));
        cairo_fill(cr);
      }
    }
  }
}

void abdomenPath(cairo_t* cr, const Look& look, const Body& b) {
  if (look.build != Build::kBumpy) {
    ellipse(cr, b.abdomenX, 0, b.abdomenRx, b.abdomenRy);
    return;
  }
  // Knobbly outline: a ring of bumps round the oval.
  constexpr int kBumps = 9;
  for (int k = 0; k <= kBumps * 8; ++k) {
    const double t = 2 * kPi * k / (kBumps * 8);
    const double bump = 1 + 0.13 * std::pow(std::abs(std::sin(t * kBumps / 2)), 0.6);
    const double x = b.abdomenX + std::cos(t) * b.abdomenRx * bump;
    const double y = std::sin(t) * b.abdomenRy * bump;
    k == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void abdomenMarks(cairo_t* cr, const Look& look, const Body& b) {
  using namespace palette;
  const double x0 = b.abdomenX;
  switch (look.mark) {
    case Mark::kChevrons:
      for (int k = 0; k < 3; ++k) {
        const double x = x0 + 2.5 - k * 2.6;
        cairo_move_to(cr, x - 1.6, -b.abdomenRy * 0.55);
        cairo_line_to(cr, x, 0);
        cairo_line_to(cr, x - 1.6, b.abdomenRy * 0.55);
      }
      strokeRound(cr, 0.9, look.markColour);
      break;
    case Mark::kStripe:
      ellipse(cr, x0 + 0.5, 0, b.abdomenRx * 0.8, b.abdomenRy * 0.28);
      setColour(cr, look.markColour);
      cairo_fill(cr);
      break;
    case Mark::kSpots: {
      const std::array<std::array<double, 3>, 5> spots = {
          {{2.0, -2.4, 1.2}, {2.0, 2.4, 1.2}, {-1.6, -2.0, 1.1}, {-1.6, 2.0, 1.1}, {-4.2, 0, 1.0}}};
      for (const auto& s : spots) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x0 + s[0], s[1], s[2], 0, 2 * kPi);
      }
      setColour(cr, look.markColour);
      cairo_fill(cr);
      break;
    }
    case Mark::kPores: {
      Rng rng(41);
      for (int i = 0; i < 16; ++i) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x0 + rng.range(-5, 5), rng.range(-4.5, 4.5), 0.35, 0, 2 * kPi);
      }
      setColour(cr, look.abdomen.darker(0.3).withAlpha(0.7));
      cairo_fill(cr);
      ellipse(cr, x0 + 0.5, -0.5, 2.2, 1.8);
      setColour(cr, look.markColour.withAlpha(0.55));
      cairo_fill(cr);
      break;
    }
    case Mark::kNodes:
      for (int k = 0; k < 4; ++k) {
        const double x = x0 + 5.5 - k * 3.6;
        cairo_move_to(cr, x, -b.abdomenRy);
        cairo_line_to(cr, x, b.abdomenRy);
      }
      strokeRound(cr, 0.9, look.markColour);
      for (int k = 0; k < 4; ++k) {
        const double x = x0 + 5.5 - k * 3.6;
        cairo_move_to(cr, x + 0.8, -b.abdomenRy);
        cairo_line_to(cr, x + 0.8, b.abdomenRy);
      }
      strokeRound(cr, 0.5, look.abdomen.lighter(0.45));
      break;
    case Mark::kFan:  // bright tropical arcs across a blue body, edged in gold
      for (int band = 0; band < 3; ++band) {
        const double x = x0 + 3.0 - band * 3.2;
        cairo_move_to(cr, x + 1.6, -b.abdomenRy);
        cairo_curve_to(cr, x - 1.2, -2.0, x - 1.2, 2.0, x + 1.6, b.abdomenRy);
        strokeRound(cr, 1.4, band == 1 ? vivid(kHoney, 0.5) : look.markColour);
      }
      abdomenPath(cr, look, b);
      strokeRound(cr, 1.6, vivid(kHoney, 0.5));
      for (int k = 0; k < 4; ++k) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x0 + 4.2 - k * 3.2, k % 2 == 0 ? -2.6 : 2.6, 0.5, 0, 2 * kPi);
      }
      setColour(cr, kWhite);
      cairo_fill(cr);
      break;
    case Mark::kNone: break;
  }
}

void abdomen(cairo_t* cr, const Look& look, const Body& b) {
  abdomenPath(cr, look, b);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  fillBall(cr, b.abdomenX, 0, std::max(b.abdomenRx, b.abdomenRy), look.abdomen, 0.4, 0.35);
  cairo_new_path(cr);
  abdomenMarks(cr, look, b);
  switch (look.finish) {
    case Finish::kPearl:  // soft rainbow bands under the gloss
      cairo_rectangle(cr, b.abdomenX - 10, -7, 20, 14);
      fillStops(cr, b.abdomenX - 6, -5, b.abdomenX + 6, 5,
                {{0, palette::kBerry.lighter(0.45).withAlpha(0.5)},
                 {0.35, palette::kSky.withAlpha(0.5)},
                 {0.65, palette::kHoney.lighter(0.4).withAlpha(0.45)},
                 {1, palette::kPlumLight.lighter(0.3).withAlpha(0.5)}});
      cairo_new_path(cr);
      gloss(cr, b.abdomenX + 1.5, -b.abdomenRy * 0.45, 2.8, 1.6, 0.95);
      break;
    case Finish::kMetal:
      cairo_rectangle(cr, b.abdomenX - 10, -7, 20, 14);
      fillMetal(cr, b.abdomenX - 6, -6, b.abdomenX + 6, 6, look.abdomen.withAlpha(0.55));
      cairo_new_path(cr);
      gloss(cr, b.abdomenX + 1.5, -b.abdomenRy * 0.45, 2.6, 1.3, 0.9);
      break;
    case Finish::kGloss: gloss(cr, b.abdomenX + 1.5, -b.abdomenRy * 0.45, 2.4, 1.2, 0.75); break;
    case Finish::kMatte: gloss(cr, b.abdomenX + 1.5, -b.abdomenRy * 0.45, 2.4, 1.2, 0.25); break;
  }
  cairo_restore(cr);
  abdomenPath(cr, look, b);
  rim(cr, 0.9);
  if (look.build == Build::kSpiky) {  // spines standing out of the body
    for (int k = 0; k < 10; ++k) {
      const double t = 2 * kPi * k / 10 + 0.3;
      const double x = b.abdomenX + std::cos(t) * b.abdomenRx;
      const double y = std::sin(t) * b.abdomenRy;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(t) * 1.8, y + std::sin(t) * 1.8);
    }
    strokeRound(cr, 0.7, palette::kCream.lighter(0.3));
    for (int k = 0; k < 4; ++k) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, b.abdomenX + 2.5 - k * 2.2, (k % 2 == 0 ? -1.8 : 1.8), 0.45, 0, 2 * kPi);
    }
    setColour(cr, palette::kCream.lighter(0.3));
    cairo_fill(cr);
  }
}

void cephalothorax(cairo_t* cr, const Look& look) {
  // Fangs first, under the head.
  for (int side = -1; side <= 1; side += 2) {
    ellipse(cr, kCephaloX + 3.6, side * 0.9, 1.0, 0.7);
    setColour(cr, look.cephalo.darker(0.35));
    cairo_fill_preserve(cr);
    rim(cr, 0.6);
  }
  ellipse(cr, kCephaloX, 0, 3.8, 3.2);
  fillBall(cr, kCephaloX, 0, 3.6, look.cephalo, 0.45, 0.35);
  rim(cr, 0.9);
  // A cluster of shiny eyes at the front.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCephaloX + 2.4, side * 0.75, 0.6, 0, 2 * kPi);
    cairo_new_sub_path(cr);
    cairo_arc(cr, kCephaloX + 1.5, side * 1.6, 0.45, 0, 2 * kPi);
  }
  setColour(cr, kRim);
  cairo_fill(cr);
  gloss(cr, kCephaloX + 2.3, -0.9, 0.35, 0.3, 1.0);
  gloss(cr, kCephaloX + 2.3, 0.6, 0.35, 0.3, 0.8);
  gloss(cr, kCephaloX - 0.5, -1.2, 1.6, 0.8, look.finish == Finish::kMatte ? 0.3 : 0.6);
}

void spider(cairo_t* cr, int position, const Look& look, double gait, bool hang) {
  const Body b = bodyOf(look.build);
  if (look.glow.a > 0) {
    softGlow(cr, -1, 0, 15, look.glow.withAlpha(look.glow.a * 0.45));
  }
  legs(cr, look, gait, hang);
  abdomen(cr, look, b);
  cephalothorax(cr, look);
  if (look.glow.a > 0) {
    twinkles(cr, b.abdomenX, 0, 9, 2, 700 + position * 3 + (gait > 0 ? 0 : 1) + (hang ? 2 : 0),
             look.glow.withAlpha(1));
  }
}

}  // namespace

void paintSpider(cairo_t* cr, int position, Pose pose) {
  const Look look = lookOf(position);
  cairo_save(cr);
  if (pose == Pose::kSpecial) {
    // The thread first, from the spinnerets up out of the cell.
    const Body b = bodyOf(look.build);
    const double spinnerets = kMid - 1.0 + (b.abdomenX - b.abdomenRx) * 0.86 + 1.0;
    cairo_move_to(cr, kMid, 0);
    cairo_line_to(cr, kMid, spinnerets);
    strokeRound(cr, 1.8, kRim.withAlpha(0.5));
    cairo_move_to(cr, kMid, 0);
    cairo_line_to(cr, kMid, spinnerets);
    strokeRound(cr, 0.8, palette::kGlassLight.withAlpha(0.95));
    cairo_translate(cr, kMid, kMid - 1.0);
    cairo_rotate(cr, kPi / 2);  // head down
    cairo_scale(cr, 0.86, 0.86);
    spider(cr, position, look, 0, true);
  } else {
    cairo_translate(cr, kMid - 1.5, kMid);
    cairo_scale(cr, 0.9, 0.9);
    spider(cr, position, look, pose == Pose::kStepA ? 1 : -1, false);
  }
  cairo_restore(cr);
}

}  // namespace greenmoot::artgen::bugs
