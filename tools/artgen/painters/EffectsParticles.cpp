// Particle strips of the effects pool: falling soil, plant food and water, the glowing
// dust mote, the swarm of flies, the five coloured chemical sprays and the pollen clump.
// Every strip is one continuous motion sampled frame by frame (the game steps about 15
// frames a second), with particles fading in and out rather than popping.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "ArtKit.h"
#include "ItemsKit.h"
#include "Registry.h"

namespace greenmoot::artgen {
namespace {

using items::envelope;
using items::kPi;
using palette::kInk;

constexpr int kCell = 44;  // every centred effect is drawn at (x − 22, y − 22)

double progress(int frame, int frames) { return frames > 1 ? frame / (frames - 1.0) : 0.0; }

// An irregular crumb of soil, lit from the top left.
void crumb(cairo_t* cr, double x, double y, double size, double angle, const Rgba& soil,
           double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_move_to(cr, -size, -size * 0.3);
  cairo_line_to(cr, -size * 0.2, -size * 0.95);
  cairo_line_to(cr, size * 0.8, -size * 0.5);
  cairo_line_to(cr, size, size * 0.4);
  cairo_line_to(cr, size * 0.1, size * 0.9);
  cairo_line_to(cr, -size * 0.7, size * 0.6);
  cairo_close_path(cr);
  cairo_restore(cr);
  fillVertical(cr, y - size, y + size, soil.lighter(0.25).withAlpha(alpha),
               soil.darker(0.25).withAlpha(alpha));
  outlinePath(cr, 0.6, soil.darker(0.55).withAlpha(alpha * 0.8));
}

// --- Falling soil: a handful of crumbs tumbling down and fading.
void paintFallingDirt(Canvas& canvas) {
  struct Crumb {
    double x, y, vx, vy, size, spin, turn;
    Rgba tone;
  };
  Rng rng("fallingdirt");
  std::vector<Crumb> crumbs;
  for (int i = 0; i < 8; ++i) {
    const Rgba tone = mix(palette::kSoil, palette::kSoilLight, rng.range(0, 0.8));
    const double x = 22 + (i - 3.5) * 1.7 + rng.range(-1.5, 1.5);
    crumbs.push_back({x, 2 + rng.range(0, 10), (x - 22) * 0.18 + rng.range(-0.3, 0.3),
                      rng.range(1.0, 2.0), rng.range(1.0, 2.1), rng.range(0, kPi),
                      rng.range(-0.5, 0.5), tone});
  }
  const int frames = canvas.spec().layout.frames();
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const double f = frame;
    for (const Crumb& c : crumbs) {
      const double x = c.x + c.vx * f;
      const double y = c.y + c.vy * f + 0.22 * f * f;
      const double alpha = envelope(progress(frame, frames), -0.1, 0.0, 0.55, 1.04);
      if (alpha <= 0.01 || y > kCell + 3) {
        continue;
      }
      // A faint streak above each crumb as it gathers speed.
      const double speed = c.vy + 0.44 * f;
      if (speed > 1.5) {
        cairo_move_to(cr, x - c.vx * 0.8, y - speed * 0.9);
        cairo_line_to(cr, x, y - c.size * 0.5);
        outlinePath(cr, c.size * 0.8, c.tone.withAlpha(0.2 * alpha));
      }
      crumb(cr, x, y, c.size, c.spin + c.turn * f, c.tone, alpha);
    }
    // A little dust cloud where the soil leaves the bag.
    const double puff = envelope(progress(frame, frames), 0, 0.05, 0.1, 0.4);
    if (puff > 0) {
      softGlow(cr, 22, 11 + f, 6 + 3 * f, palette::kSoilLight.lighter(0.3).withAlpha(0.3 * puff));
    }
  });
}

// --- Plant food: granules sprinkling down onto the plant and settling on the soil (the
// cell's y 57 is the soil line of the selected pot).
void paintFallingFood(Canvas& canvas) {
  struct Granule {
    double x, startFrame, landY, drift, size;
    Rgba tone;
  };
  Rng rng("fallingfood");
  std::vector<Granule> granules;
  const std::array<Rgba, 3> tones = {palette::kSkyDeep.lighter(0.25), palette::kWhite,
                                     palette::kLeafLight};
  for (int i = 0; i < 26; ++i) {
    granules.push_back({rng.range(14, 62), rng.range(0, 6.5), rng.range(52, 62),
                        rng.range(-0.4, 0.4), rng.range(1.5, 2.2),
                        tones[static_cast<std::size_t>(i % 3)]});
  }
  const double fall = 6.0;  // frames from the top to the soil
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    for (const Granule& g : granules) {
      const double age = frame - g.startFrame;
      if (age < 0) {
        continue;
      }
      const double u = std::min(1.0, age / fall);
      const double y = 3 + (g.landY - 3) * u * u;
      const double x = g.x + g.drift * std::min(age, fall);
      // Fades in at the top; after landing it rests a moment and melts into the soil.
      const double alpha =
          std::min(1.0, 0.35 + age) * (age <= fall ? 1.0 : std::max(0.0, 1 - (age - fall) / 3.5));
      if (alpha <= 0.01) {
        continue;
      }
      if (u < 1 && u > 0.3) {
        cairo_move_to(cr, x, y - 2 - 5 * u);
        cairo_line_to(cr, x, y - g.size);
        outlinePath(cr, g.size, g.tone.withAlpha(0.25 * alpha));
      }
      cairo_arc(cr, x, y, g.size, 0, 2 * kPi);
      fillBall(cr, x, y, g.size, g.tone.withAlpha(alpha), 0.45, 0.3);
      outlinePath(cr, 0.6, palette::kSkyDeep.darker(0.45).withAlpha(0.75 * alpha));
      if (age > fall && age < fall + 1.2) {  // a tiny glint as it lands
        items::twinkle(cr, x, y - 1, 2.4, palette::kWhite, 0.8 * (fall + 1.2 - age));
      }
    }
  });
}

// --- Dust mote: a soft warm light that swells, twinkles and fades (sunbeam dust, magic
// dust and the wheelbarrow's petals all use it).
void paintDust(Canvas& canvas) {
  const int frames = canvas.spec().layout.frames();
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const double t = progress(frame, frames);
    const double alpha = envelope(t, -0.05, 0.2, 0.7, 1.08);
    const double swell = 0.8 + 0.35 * std::sin(t * kPi);
    const double pulse = 0.85 + 0.15 * std::cos(frame * 1.9);
    softGlow(cr, 22, 22, 13 * swell, palette::kHoney.lighter(0.4).withAlpha(0.4 * alpha));
    softGlow(cr, 22, 22, 6.5 * swell, palette::kHoney.lighter(0.7).withAlpha(0.7 * alpha * pulse));
    cairo_arc(cr, 22, 22, 1.7 * swell, 0, 2 * kPi);
    setColour(cr, palette::kWhite.withAlpha(0.95 * alpha));
    cairo_fill(cr);
    // A faint cross glints while the mote is brightest.
    const double glint = envelope(t, 0.2, 0.4, 0.55, 0.75);
    if (glint > 0) {
      items::starPath(cr, 22, 22, 7 * swell, 0.9, 4, frame * 0.2);
      setColour(cr, palette::kWhite.withAlpha(0.55 * glint * alpha));
      cairo_fill(cr);
    }
  });
}

// --- Water drops: three drops falling at staggered phases. The strip loops seamlessly
// (the fountain's jets repeat it) and each drop fades in and out, so one pass from the
// watering can reads as a short shower.
void paintFallingWater(Canvas& canvas) {
  struct Drop {
    double x, phase, size, drift;
  };
  const std::array<Drop, 3> drops = {Drop{21, 0.0, 2.2, -1.5}, Drop{25, 0.4, 1.8, 1.0},
                                     Drop{18.5, 0.72, 1.6, -0.6}};
  const int frames = canvas.spec().layout.frames();
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    for (const Drop& d : drops) {
      const double u = std::fmod(frame / static_cast<double>(frames) + d.phase, 1.0);
      const double y = 6 + 32 * std::pow(u, 1.4);
      const double x = d.x + d.drift * u;
      const double alpha = envelope(u, 0.0, 0.18, 0.78, 1.0);
      const double stretch = 1 + 0.8 * u;
      // Teardrop pointing up, stretching as it speeds up.
      const double r = d.size;
      cairo_move_to(cr, x, y - r * 2.4 * stretch);
      cairo_curve_to(cr, x + r * 0.35, y - r * 1.2 * stretch, x + r, y - r * 0.4, x + r, y);
      cairo_arc(cr, x, y, r, 0, kPi);
      cairo_curve_to(cr, x - r, y - r * 0.4, x - r * 0.35, y - r * 1.2 * stretch, x,
                     y - r * 2.4 * stretch);
      cairo_close_path(cr);
      fillVertical(cr, y - r * 2.4 * stretch, y + r,
                   palette::kSky.lighter(0.4).withAlpha(0.85 * alpha),
                   palette::kSkyDeep.withAlpha(0.95 * alpha));
      outlinePath(cr, 0.6, palette::kSkyDeep.darker(0.35).withAlpha(0.7 * alpha));
      cairo_arc(cr, x - r * 0.35, y - r * 0.2, r * 0.32, 0, 2 * kPi);
      setColour(cr, palette::kWhite.withAlpha(0.9 * alpha));
      cairo_fill(cr);
    }
  });
}

// --- Flies: four small dark insects buzzing round closed loops, wings flickering.
void paintFlies(Canvas& canvas) {
  struct Fly {
    double ax, ay, kx, ky, px, py;
  };
  // Loops that close over the strip; negative factors fly the other way round.
  const std::array<Fly, 4> flies = {Fly{11, 7, 1, 2, 0.0, 0.3}, Fly{8, 10, -2, 1, 1.7, 2.2},
                                    Fly{12, 6, 1, -1, 3.4, 0.9}, Fly{6, 11, -1, 2, 4.6, 5.0}};
  const int frames = canvas.spec().layout.frames();
  const Rgba body = kInk.darker(0.35);
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const double alpha = envelope(progress(frame, frames), -0.08, 0.12, 0.86, 1.05);
    const auto at = [&](const Fly& f, double step) {
      const double a = 2 * kPi * step / frames;
      return std::pair{20 + f.ax * std::cos(f.kx * a + f.px),
                       20 + f.ay * std::sin(f.ky * a + f.py)};
    };
    for (std::size_t i = 0; i < flies.size(); ++i) {
      const Fly& f = flies[i];
      const auto [x, y] = at(f, frame);
      const auto [bx, by] = at(f, frame - 0.6);
      // Motion trail.
      cairo_move_to(cr, bx, by);
      cairo_line_to(cr, x, y);
      outlinePath(cr, 1.0, body.withAlpha(0.18 * alpha));
      const double heading = std::atan2(y - by, x - bx);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, heading);
      // Wings: up on even frames, down on odd, each fly in its own beat.
      const bool up = (frame + static_cast<int>(i)) % 2 == 0;
      for (int side = -1; side <= 1; side += 2) {
        ellipse(cr, -0.6, side * (up ? 1.6 : 1.1), 1.6, up ? 1.1 : 0.7);
        setColour(cr, palette::kGlassLight.withAlpha(0.6 * alpha));
        cairo_fill_preserve(cr);
        outlinePath(cr, 0.4, palette::kStoneDark.withAlpha(0.5 * alpha));
      }
      ellipse(cr, -0.3, 0, 1.8, 1.05);
      setColour(cr, body.withAlpha(alpha));
      cairo_fill(cr);
      cairo_arc(cr, 1.5, 0, 0.8, 0, 2 * kPi);
      cairo_fill(cr);
      cairo_restore(cr);
    }
  });
}

// --- Chemical spray: a fine mist that bursts from the centre, billows outwards as a loose
// cloud of droplets, thins and settles. The same motion in five colours.
void paintSpray(Canvas& canvas, const Rgba& tint) {
  struct Blob {
    double angle, reach, size;
  };
  struct Droplet {
    double angle, speed, size;
  };
  Rng rng("spray");
  std::vector<Blob> blobs;
  for (int i = 0; i < 13; ++i) {
    blobs.push_back(
        {i * 2 * kPi / 13 + rng.range(-0.35, 0.35), rng.range(4, 15), rng.range(0.6, 1.15)});
  }
  std::vector<Droplet> droplets;
  for (int i = 0; i < 26; ++i) {
    droplets.push_back({rng.range(0, 2 * kPi), rng.range(7, 19), rng.range(0.45, 0.9)});
  }
  const int frames = canvas.spec().layout.frames();
  canvas.eachFrame([&](int frame) {
    cairo_t* cr = canvas.cr();
    const double t = (frame + 0.5) / frames;
    const double spread = std::pow(t, 0.55);
    const double alpha = envelope(t, -0.05, 0.1, 0.45, 1.02);
    const double sink = 3.5 * t * t;
    // The jet's bright core, only at the start.
    const double core = envelope(t, -0.1, 0.0, 0.1, 0.45);
    if (core > 0) {
      softGlow(cr, 22, 22, 4 + 6 * spread, tint.lighter(0.6).withAlpha(0.8 * core));
    }
    for (const Blob& b : blobs) {
      const double d = b.reach * spread;
      const double x = 22 + std::cos(b.angle) * d;
      const double y = 22 + std::sin(b.angle) * d * 0.8 + sink;
      const double r = (2.5 + 6.5 * spread) * b.size;
      softGlow(cr, x, y, r, tint.withAlpha(0.42 * alpha));
      softGlow(cr, x - r * 0.3, y - r * 0.3, r * 0.5, tint.lighter(0.6).withAlpha(0.3 * alpha));
    }
    for (const Droplet& d : droplets) {
      const double dist = 2 + d.speed * spread;
      const double x = 22 + std::cos(d.angle) * dist;
      const double y = 22 + std::sin(d.angle) * dist * 0.85 + sink * 1.5;
      const double a = envelope(t, -0.1, 0.05, 0.35, 0.95);
      if (a <= 0.01) {
        continue;
      }
      cairo_arc(cr, x, y, d.size, 0, 2 * kPi);
      setColour(cr, tint.darker(0.2).withAlpha(0.9 * a));
      cairo_fill(cr);
      cairo_arc(cr, x - d.size * 0.3, y - d.size * 0.3, d.size * 0.45, 0, 2 * kPi);
      setColour(cr, palette::kWhite.withAlpha(0.85 * a));
      cairo_fill(cr);
    }
  });
}

// --- Pollen clump: a fluffy ball of golden grains with a few glints around it.
void paintPollen(Canvas& canvas) {
  cairo_t* cr = canvas.cr();
  Rng rng("pollen");
  softGlow(cr, 22, 22, 22, palette::kHoney.lighter(0.3).withAlpha(0.5));
  struct Grain {
    double x, y, r;
  };
  std::vector<Grain> grains;
  for (int i = 0; i < 30; ++i) {
    const double a = rng.range(0, 2 * kPi);
    const double d = std::sqrt(rng.uniform()) * 11;
    grains.push_back({22 + std::cos(a) * d, 22 + std::sin(a) * d * 0.85, rng.range(2.4, 3.8)});
  }
  // Back grains first, so the clump looks round.
  std::sort(grains.begin(), grains.end(), [](const Grain& a, const Grain& b) { return a.y < b.y; });
  for (const Grain& g : grains) {
    const Rgba tone = mix(palette::kHoney, palette::kHoney.lighter(0.35), (22 - g.y) / 20 + 0.5);
    cairo_arc(cr, g.x, g.y, g.r, 0, 2 * kPi);
    fillBall(cr, g.x, g.y, g.r, tone, 0.5, 0.3);
    outlinePath(cr, 0.6, palette::kHoney.darker(0.45).withAlpha(0.7));
    // Tiny spines give the grains their fuzz.
    for (int k = 0; k < 6; ++k) {
      const double a = k * kPi / 3 + g.x;
      cairo_move_to(cr, g.x + std::cos(a) * g.r, g.y + std::sin(a) * g.r);
      cairo_line_to(cr, g.x + std::cos(a) * (g.r + 0.8), g.y + std::sin(a) * (g.r + 0.8));
    }
    outlinePath(cr, 0.5, palette::kHoney.darker(0.2).withAlpha(0.8));
  }
  items::twinkle(cr, 10, 10, 5, palette::kWhite);
  items::twinkle(cr, 35, 13, 3.4, palette::kHoney);
  items::twinkle(cr, 33, 35, 2.8, palette::kWhite);
  items::twinkle(cr, 7, 33, 2.2, palette::kHoney);
  items::twinkle(cr, 22, 20, 2.4, palette::kWhite);
}

const RegisterPainters kRegistered{
    {{"fallingdirt_grid.png", 10 * kCell, kCell, Layout::grid(10, 1)}, paintFallingDirt},
    {{"fallingfood_grid.png", 15 * 76, 80, Layout::grid(15, 1)}, paintFallingFood},
    {{"duststrip.png", 11 * kCell, kCell, Layout::grid(11, 1)}, paintDust},
    {{"fallingwater_grid.png", 6 * kCell, kCell, Layout::grid(6, 1)}, paintFallingWater},
    {{"flies_grid.png", 14 * 40, 40, Layout::grid(14, 1)}, paintFlies},
    {{"spray_grid.png", 11 * kCell, kCell, Layout::grid(11, 1)},
     [](Canvas& canvas) { paintSpray(canvas, palette::kGlassLight); }},
    {{"spray_grid_red.png", 11 * kCell, kCell, Layout::grid(11, 1)},
     [](Canvas& canvas) { paintSpray(canvas, mix(palette::kBerry, palette::kClay, 0.4)); }},
    {{"spray_grid_yellow.png", 11 * kCell, kCell, Layout::grid(11, 1)},
     [](Canvas& canvas) { paintSpray(canvas, palette::kHoney); }},
    {{"spray_grid_blue.png", 11 * kCell, kCell, Layout::grid(11, 1)},
     [](Canvas& canvas) { paintSpray(canvas, palette::kSkyDeep); }},
    {{"spray_grid_purple.png", 11 * kCell, kCell, Layout::grid(11, 1)},
     [](Canvas& canvas) { paintSpray(canvas, palette::kPlumLight); }},
    {{"pollen_clump.png", kCell, kCell, Layout::grid(1, 1)}, paintPollen},
};

}  // namespace
}  // namespace greenmoot::artgen
