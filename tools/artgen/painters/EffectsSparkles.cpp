// The five sparkle strips: each a single twinkle that springs up from nothing, peaks and
// fades within its ten frames, drawn with its centre in the middle of a 24 x 24 cell
// (the pool draws these at the effect's point as the top-left corner).
#include <algorithm>
#include <cmath>
#include <vector>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::kPi;

constexpr int kCell = 24;
constexpr double kMid = 12;

// Sampled mid-frame, so the first frame already shows a spark and the last a last glimmer.
double progress(int frame) { return (frame + 0.6) / 10.4; }

// Size over time: a quick rise to the peak frame, then a slower fall to nothing.
double pop(double t, double peak) {
  if (t <= peak) {
    return std::sin(t / peak * kPi / 2);
  }
  const double u = (t - peak) / (1 - peak);
  return std::max(0.0, 1 - u * u * (0.6 + 0.4 * u));
}

// Bug-catch sparkle: a cool white four-point star with fine diagonal glints.
void paintBurst(Canvas& canvas, const Rgba& tint, double peak) {
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const double t = progress(frame);
    const double s = pop(t, peak);
    if (s <= 0.01) {
      return;
    }
    const double angle = -kPi / 2 + frame * 0.12;
    softGlow(cr, kMid, kMid, 11 * s, tint.withAlpha(0.45 * s));
    items::starPath(cr, kMid, kMid, 10.5 * s, 1.6 * s, 4, angle);
    setColour(cr, tint.lighter(0.6).withAlpha(0.95));
    cairo_fill(cr);
    items::starPath(cr, kMid, kMid, 5.5 * s, 0.9 * s, 4, angle + kPi / 4);
    setColour(cr, tint.lighter(0.3).withAlpha(0.8));
    cairo_fill(cr);
    cairo_arc(cr, kMid, kMid, 1.8 * s + 0.4, 0, 2 * kPi);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
  });
}

// Yellow twinkle: a golden star with short rays between its arms, pulsing once.
void paintYellow(Canvas& canvas) {
  const Rgba gold = palette::kHoney;
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const double t = progress(frame);
    const double s = pop(t, 0.4);
    if (s <= 0.01) {
      return;
    }
    softGlow(cr, kMid, kMid, 11.5 * s, gold.lighter(0.2).withAlpha(0.55 * s));
    items::starPath(cr, kMid, kMid, 6.5 * s, 1.2 * s, 4, kPi / 4);
    setColour(cr, gold.lighter(0.35).withAlpha(0.9 * s));
    cairo_fill(cr);
    items::starPath(cr, kMid, kMid, 10.5 * s, 1.7 * s, 4, -kPi / 2);
    setColour(cr, gold.lighter(0.55));
    cairo_fill_preserve(cr);
    outlinePath(cr, 0.5, gold.darker(0.15).withAlpha(0.6 * s));
    cairo_arc(cr, kMid, kMid, 2.0 * s + 0.3, 0, 2 * kPi);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
  });
}

// Soft sparkle: an out-of-focus glow with a faint cross, swelling and melting away.
void paintBlurry(Canvas& canvas) {
  const Rgba tint = mix(palette::kPlumLight, palette::kWhite, 0.55);
  canvas.eachFrame([&](int frame) {
    const double t = progress(frame);
    const double s = pop(t, 0.45);
    if (s <= 0.01) {
      return;
    }
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kCell, kCell);
    cairo_t* lcr = cairo_create(layer);
    softGlow(lcr, kMid, kMid, 10 * s, tint.withAlpha(0.8 * s));
    items::starPath(lcr, kMid, kMid, 10 * s, 2.2 * s, 4, -kPi / 2 + frame * 0.05);
    setColour(lcr, palette::kWhite.withAlpha(0.85 * s));
    cairo_fill(lcr);
    cairo_arc(lcr, kMid, kMid, 3 * s, 0, 2 * kPi);
    setColour(lcr, palette::kWhite.withAlpha(s));
    cairo_fill(lcr);
    cairo_destroy(lcr);
    blurSurface(layer, 1);
    cairo_set_source_surface(canvas.cr(), layer, 0, 0);
    cairo_paint(canvas.cr());
    cairo_surface_destroy(layer);
  });
}

// Crisp sparkle: a thin eight-rayed star that flashes, spins and thins out as it fades.
void paintSharp(Canvas& canvas) {
  const Rgba tint = palette::kGlassLight;
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const double t = progress(frame);
    const double s = pop(t, 0.25);
    if (s <= 0.01) {
      return;
    }
    const double angle = -kPi / 2 + frame * 0.18;
    const double reach = 7 + 4.5 * std::min(1.0, t * 2.5);  // rays keep growing as it fades
    softGlow(cr, kMid, kMid, 6 * s, palette::kWhite.withAlpha(0.5 * s));
    items::starPath(cr, kMid, kMid, reach * 0.6, 0.5, 4, angle + kPi / 4);
    setColour(cr, tint.withAlpha(0.85 * s));
    cairo_fill(cr);
    items::starPath(cr, kMid, kMid, reach, 0.6, 4, angle);
    setColour(cr, palette::kWhite.withAlpha(s));
    cairo_fill(cr);
    cairo_arc(cr, kMid, kMid, 1.4 * s + 0.3, 0, 2 * kPi);
    setColour(cr, palette::kWhite);
    cairo_fill(cr);
  });
}

const RegisterPainters kRegistered{
    {{"sparklestrip2.png", 10 * kCell, kCell, Layout::grid(10, 1)},
     [](Canvas& canvas) { paintBurst(canvas, palette::kSky, 0.3); }},
    {{"sparklestrip.png", 10 * kCell, kCell, Layout::grid(10, 1)},
     [](Canvas& canvas) { paintBurst(canvas, palette::kBerry.lighter(0.4), 0.45); }},
    {{"yellow_sparkle.png", 10 * kCell, kCell, Layout::grid(10, 1)}, paintYellow},
    {{"blurry_sparkle.png", 10 * kCell, kCell, Layout::grid(10, 1)}, paintBlurry},
    {{"sharp_sparkle.png", 10 * kCell, kCell, Layout::grid(10, 1)}, paintSharp},
};

}  // namespace
}  // namespace greenmoot::artgen
