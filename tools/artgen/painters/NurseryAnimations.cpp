// The nursery's little animations, all drawn with each frame's top-left at the point the
// nursery starts them: the fountain's cascade and foam (looping, so frame 7 leads back into
// frame 0), the unused spray, the songbird leaving its house and the turtle's squirt.
#include <cmath>

#include "ArtKit.h"
#include "NurseryKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using namespace nursery;

Rgba waterLight() { return palette::kSkyDeep.lighter(0.45); }

// Fountain cascade at (378, 187): a sheet of water spilling over the top cup's lip
// (row 0) into the middle bowl (row 42), streaks running down it; 8 frames, seamless.
constexpr int kFallW = 24;
constexpr int kFallH = 44;

void paintCascade(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  const double axis = kFountainAxis - 378;  // 10
  const double lip = kCupY + 3 - 187;       // 2
  const double pool = kBowlY - 187;         // 42
  canvas.eachFrame([&](int frame) {
    const double phase = frame / 8.0;
    const auto sheet = [&] {
      cairo_move_to(cr, axis - 7, lip);
      cairo_curve_to(cr, axis - 9, lip + 8, axis - 9, pool - 16, axis - 8, pool - 1);
      cairo_line_to(cr, axis + 8, pool - 1);
      cairo_curve_to(cr, axis + 9, pool - 16, axis + 9, lip + 8, axis + 7, lip);
      cairo_close_path(cr);
    };
    sheet();
    fillDown(cr, lip, pool, waterLight().withAlpha(0.75), palette::kSkyDeep.withAlpha(0.5));
    cairo_save(cr);
    sheet();
    cairo_clip(cr);
    // Streaks: each travels one period of 16 px per loop, so frame 8 would equal frame 0.
    for (int lane = 0; lane < 5; ++lane) {
      const double x = axis - 6 + lane * 3 + (lane % 2) * 0.5;
      for (int k = -1; k < 4; ++k) {
        const double y = lip + k * 16 + std::fmod(phase * 16 + lane * 5.3, 16.0);
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y + 6);
      }
      cairo_set_line_width(cr, 1.2);
      setColour(cr, palette::kWhite.withAlpha(0.75));
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    // Churn where it lands, swelling and easing in step with the loop.
    const double swell = 0.5 + 0.5 * std::sin(phase * 2 * kPi);
    for (int i = 0; i < 5; ++i) {
      const double a = i * 2 * kPi / 5 + phase * 2 * kPi;
      ellipse(cr, axis + std::cos(a) * 7, pool - 1 + std::sin(a) * 1.5, 2.4 + swell * 0.6,
              1.4 + swell * 0.4);
      setColour(cr, palette::kWhite.withAlpha(0.8));
      cairo_fill(cr);
    }
    // Glassy lip highlight.
    cairo_move_to(cr, axis - 6, lip + 0.5);
    cairo_line_to(cr, axis + 6, lip + 0.5);
    outlinePath(cr, 1, palette::kWhite.withAlpha(0.9));
  });
}

// Foam at eleven points on the water: rings spreading from the cell's centre with bubbles;
// two rings half a loop apart, so the cycle has no seam.
constexpr int kFoamW = 24;
constexpr int kFoamH = 16;

void paintFoam(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  canvas.eachFrame([&](int frame) {
    for (int ring = 0; ring < 2; ++ring) {
      const double t = std::fmod(frame / 8.0 + ring * 0.5, 1.0);
      const double r = 2 + t * 9;
      ellipse(cr, 12, 8, r, r * 0.42);
      cairo_set_line_width(cr, 1.4 - t * 0.6);
      setColour(cr, palette::kWhite.withAlpha(0.85 * (1 - t)));
      cairo_stroke(cr);
    }
    Rng rng(static_cast<std::uint64_t>(frame % 4));
    for (int i = 0; i < 6; ++i) {
      const double a = rng.range(0, 2 * kPi);
      const double d = rng.range(1, 5);
      ellipse(cr, 12 + std::cos(a) * d * 1.6, 8 + std::sin(a) * d * 0.6, 1.1, 0.8);
      setColour(cr, palette::kWhite.withAlpha(0.8));
      cairo_fill(cr);
    }
  });
}

// Spray (no screen starts it): a fan of droplets thrown up and falling back, 12 frames.
constexpr int kSprayCell = 32;

void paintSpray(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  canvas.eachFrame([&](int frame) {
    Rng rng(static_cast<std::uint64_t>(77));
    const double t = frame / 12.0;
    for (int i = 0; i < 14; ++i) {
      const double vx = rng.range(-9, 9);
      const double vy = rng.range(-26, -16);
      const double start = rng.range(0, 1);
      const double u = std::fmod(t + start, 1.0);
      const double x = 16 + vx * u;
      const double y = 30 + vy * u + 28 * u * u;
      ellipse(cr, x, y, 1.3, 1.7);
      setColour(cr, waterLight().withAlpha(0.9 * (1 - u * 0.5)));
      cairo_fill(cr);
    }
  });
}

// The songbird leaving the bird house: the effect's frames start at (51, 322); the house's
// hole is at about (14, 25) in the frame. It peeks out, hops onto the perch, then flies
// off to the right and a little up, fading out in the last frame.
constexpr int kBirdW = 90;
constexpr int kBirdH = 44;

void bird(cairo_t* cr, double x, double y, double wing, double scale, double alpha) {
  const Rgba blue = palette::kSkyDeep;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, scale, scale);
  cairo_push_group(cr);
  // Wings: up (wing = 1) or down (wing = -1).
  for (int side = 0; side < 2; ++side) {
    const double lift = wing * (side == 0 ? 6 : 4.5);
    cairo_move_to(cr, -1, -1);
    cairo_curve_to(cr, -3, -1 - lift, 1 - side * 2, -2 - lift * 1.2, 3, -1.5 - lift);
    cairo_curve_to(cr, 3, -1, 2, 0, 1, 0);
    cairo_close_path(cr);
    setColour(cr, side == 0 ? blue.darker(0.15) : blue.lighter(0.1));
    cairo_fill_preserve(cr);
    items::inkLine(cr, blue, 0.6);
  }
  ellipse(cr, 0, 0, 4, 2.8);  // body
  fillBall(cr, 0, 0, 4, blue);
  items::inkLine(cr, blue, 0.7);
  ellipse(cr, 0.5, 1, 2.4, 1.4);
  setColour(cr, palette::kClayLight);
  cairo_fill(cr);
  cairo_arc(cr, 3.6, -1.6, 2.1, 0, 2 * kPi);  // head
  fillBall(cr, 3.6, -1.6, 2.1, blue);
  items::inkLine(cr, blue, 0.6);
  cairo_move_to(cr, 5.5, -1.9);
  cairo_line_to(cr, 7.3, -1.3);
  cairo_line_to(cr, 5.5, -0.9);
  setColour(cr, palette::kHoney);
  cairo_fill(cr);
  cairo_arc(cr, 4.2, -2.1, 0.5, 0, 2 * kPi);
  setColour(cr, palette::kInk);
  cairo_fill(cr);
  cairo_move_to(cr, -3.6, -0.5);  // tail
  cairo_line_to(cr, -7, -2.2);
  cairo_line_to(cr, -6.6, 0.6);
  cairo_close_path(cr);
  setColour(cr, blue.darker(0.25));
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_restore(cr);
}

void paintBirdStrip(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  // Frame: position, wing, scale, opacity.
  struct Step {
    double x, y, wing, scale, alpha;
  };
  constexpr Step kSteps[10] = {{16, 15, 0, 0.9, 1},  {19, 19, 0, 1.15, 1},  {22, 20, 0.6, 1.25, 1},
                               {28, 15, 1, 1.25, 1}, {35, 12, -1, 1.25, 1}, {44, 10, 1, 1.25, 1},
                               {53, 9, -1, 1.2, 1},  {63, 8, 1, 1.15, 1},   {73, 7, -1, 1.1, 0.8},
                               {81, 6, 1, 1.05, 0.4}};
  canvas.eachFrame([&](int frame) {
    const Step& s = kSteps[frame];
    if (frame <= 1) {
      // Still half inside: only the part outside the hole shows.
      cairo_save(cr);
      cairo_rectangle(cr, 10, 0, kBirdW, kBirdH);
      cairo_clip(cr);
      bird(cr, s.x, s.y, s.wing, s.scale, s.alpha);
      cairo_restore(cr);
    } else {
      bird(cr, s.x, s.y, s.wing, s.scale, s.alpha);
    }
    if (frame >= 3 && frame <= 5) {  // a little tune
      for (int n = 0; n < 2; ++n) {
        const double nx = s.x - 8 - n * 6;
        const double ny = s.y - 6 + n * 3;
        ellipse(cr, nx, ny, 1.4, 1.1);
        setColour(cr, palette::kInk.withAlpha(0.7));
        cairo_fill(cr);
        cairo_move_to(cr, nx + 1.3, ny);
        cairo_line_to(cr, nx + 1.3, ny - 4);
        outlinePath(cr, 0.7, palette::kInk.withAlpha(0.7));
      }
    }
  });
}

// The turtle's squirt: its frames start at (184, 470) and the mouth is at about (5, 28) in
// the frame. The jet shoots out, arcs and lands on the ground at about (35, 44), then
// breaks up into drops and a splash. Played three at once at different speeds.
constexpr int kSquirtW = 48;
constexpr int kSquirtH = 48;

void jetPoint(double u, double& x, double& y) {
  x = 5 + u * 30;
  y = 28 - 40 * u + 56 * u * u;
}

void paintSquirt(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  canvas.eachFrame([&](int frame) {
    // How far the jet's head has travelled and where its tail is.
    const double head = std::min(1.0, (frame + 1) / 3.0);
    const double tail = frame < 4 ? 0 : (frame - 3) / 3.5;
    if (frame < 6) {
      cairo_new_path(cr);
      for (int i = 0; i <= 16; ++i) {
        const double u = tail + (head - tail) * i / 16.0;
        double x = 0;
        double y = 0;
        jetPoint(u, x, y);
        if (i == 0) {
          cairo_move_to(cr, x, y);
        } else {
          cairo_line_to(cr, x, y);
        }
      }
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_width(cr, 3);
      setColour(cr, waterLight().withAlpha(0.8));
      cairo_stroke_preserve(cr);
      cairo_set_line_width(cr, 1.1);
      setColour(cr, palette::kWhite.withAlpha(0.9));
      cairo_stroke(cr);
    }
    // Drops flying off the jet.
    Rng rng(static_cast<std::uint64_t>(frame + 11));
    for (int i = 0; i < 4 + frame; ++i) {
      const double u = rng.range(tail, head);
      double x = 0;
      double y = 0;
      jetPoint(u, x, y);
      ellipse(cr, x + rng.range(-3, 3), y + rng.range(-3, 3), 1, 1.3);
      setColour(cr, waterLight().withAlpha(frame < 6 ? 0.85 : 0.5));
      cairo_fill(cr);
    }
    // The splash where it lands.
    if (head >= 1) {
      const double t = (frame - 2) / 4.0;
      ellipse(cr, 35, 45, 3 + t * 7, 1.2 + t * 2.2);
      cairo_set_line_width(cr, 1.2);
      setColour(cr, palette::kWhite.withAlpha(0.85 * (1 - t * 0.7)));
      cairo_stroke(cr);
      for (int k = -1; k <= 1; ++k) {
        ellipse(cr, 35 + k * (3 + t * 4), 43 - std::sin((t + 0.2) * kPi) * 4, 1, 1.3);
        setColour(cr, waterLight().withAlpha(0.85 * (1 - t * 0.6)));
        cairo_fill(cr);
      }
    }
  });
}

const RegisterPainters kRegistered{
    {{"waterfallanimb.png", kFallW * 4, kFallH * 2, Layout::grid(4, 2)}, paintCascade},
    {{"foam.png", kFoamW * 4, kFoamH * 2, Layout::grid(4, 2)}, paintFoam},
    {{"waterspray.png", kSprayCell * 12, kSprayCell, Layout::grid(12, 1)}, paintSpray},
    {{"birdhStrip1.png", kBirdW * 10, kBirdH, Layout::grid(10, 1)}, paintBirdStrip},
    {{"turtleSquirtStrip.png", kSquirtW * 7, kSquirtH, Layout::grid(7, 1)}, paintSquirt},
};

}  // namespace
}  // namespace greenmoot::artgen
