#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include <cairo.h>

namespace greenmoot {
struct ImageFile;
}

namespace greenmoot::artgen {

// A colour with components 0..1.
struct Rgba {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  Rgba withAlpha(double alpha) const { return {r, g, b, alpha}; }
  Rgba lighter(double amount) const;  // towards white by amount 0..1
  Rgba darker(double amount) const;   // towards black by amount 0..1
};
Rgba hex(std::uint32_t rgb, double alpha = 1.0);
Rgba mix(const Rgba& a, const Rgba& b, double t);

// The shared palette (see STYLE.md): every painter takes its colours from here.
namespace palette {
inline const Rgba kInk = hex(0x3B2A1E);          // outlines: warm dark brown, never black
inline const Rgba kLeafDark = hex(0x2F6B2A);
inline const Rgba kLeaf = hex(0x4E9A3A);
inline const Rgba kLeafLight = hex(0x8CC65A);
inline const Rgba kMoss = hex(0x6E8B3D);
inline const Rgba kClay = hex(0xC8663B);         // terracotta
inline const Rgba kClayDark = hex(0x8E4027);
inline const Rgba kClayLight = hex(0xE89A6A);
inline const Rgba kWood = hex(0xC98F4E);         // honey wood
inline const Rgba kWoodDark = hex(0x8A5A2B);
inline const Rgba kWoodLight = hex(0xE7BB7A);
inline const Rgba kGlass = hex(0x9FD3C7);        // greenhouse glass, blue-green
inline const Rgba kGlassDeep = hex(0x4F9C95);
inline const Rgba kGlassLight = hex(0xDDF2EC);
inline const Rgba kCream = hex(0xF6ECD2);        // paper
inline const Rgba kCreamDark = hex(0xE2D1A8);
inline const Rgba kSky = hex(0xBFE3F2);
inline const Rgba kSkyDeep = hex(0x6FB3D9);
inline const Rgba kSoil = hex(0x5A3B24);
inline const Rgba kSoilLight = hex(0x7E5636);
inline const Rgba kStone = hex(0xB9B2A3);
inline const Rgba kStoneDark = hex(0x7E776A);
inline const Rgba kHoney = hex(0xF2B33D);        // gold highlights
inline const Rgba kBerry = hex(0xB8406A);
inline const Rgba kPlum = hex(0x5B3A6E);         // deep plates for light captions
inline const Rgba kPlumLight = hex(0x8D68A3);
inline const Rgba kWhite = hex(0xFFFFFF);
}  // namespace palette

// Deterministic randomness: the same seed gives the same picture on every run.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed ^ 0x9E3779B97F4A7C15ull) {}
  explicit Rng(const std::string& name);
  std::uint64_t next();
  double uniform();                        // [0, 1)
  double range(double low, double high);   // [low, high)
  int below(int n);                        // 0 .. n-1

 private:
  std::uint64_t state_;
};

void setColour(cairo_t* cr, const Rgba& colour);
// Paths.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
// A pointed leaf along `angle` (radians) from its base at (x, y).
void leafPath(cairo_t* cr, double x, double y, double length, double width, double angle);
// Fills.
cairo_pattern_t* verticalGradient(double y0, double y1, const Rgba& top, const Rgba& bottom);
void fillVertical(cairo_t* cr, double y0, double y1, const Rgba& top, const Rgba& bottom);
// Fills the current path with a top-lit gradient of `base` and outlines it in ink.
void fillLit(cairo_t* cr, const Rgba& base, double top, double bottom, double outline = 1.5);
void outlinePath(cairo_t* cr, double width = 1.5, const Rgba& colour = palette::kInk);
// A soft shadow of whatever `shape` paints, offset down-right (light from the top left).
void dropShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& shape,
                double dx = 3, double dy = 4, int blur = 4, double opacity = 0.35);
// Paints `paint` into a width x height layer and lays it onto `cr` over its own soft
// shadow cast down-right, so the shadow follows the real outline, transforms included.
void withShadow(cairo_t* cr, int width, int height, const std::function<void(cairo_t*)>& paint,
                double dx = 1.5, double dy = 2.0, int blur = 1, double opacity = 0.32);
// Radial fill of the current path: a light spot up-left, a darker rim (kept).
void fillBall(cairo_t* cr, double cx, double cy, double r, const Rgba& base, double light = 0.45,
              double dark = 0.3);
// A blurred copy of an image surface (box blur, three passes).
void blurSurface(cairo_surface_t* surface, int radius);
void softGlow(cairo_t* cr, double cx, double cy, double radius, const Rgba& colour);
// Textures.
void woodPlanks(cairo_t* cr, double x, double y, double w, double h, double plank, bool horizontal,
                Rng& rng);
void speckle(cairo_t* cr, double x, double y, double w, double h, const Rgba& colour, int count,
             double size, Rng& rng);
void glassPane(cairo_t* cr, double x, double y, double w, double h);
// A picture read back from disk as a cairo surface (the caller destroys it), for the
// review sheets that show what was really written.
cairo_surface_t* loadedPictureSurface(const ImageFile& image);
// Lettering for logos and titles (never for captions, which the game draws).
void titleText(cairo_t* cr, const std::string& text, const std::string& font, double size,
               double centreX, double baselineY, const Rgba& fill, const Rgba& outline,
               double outlineWidth);

}  // namespace greenmoot::artgen
