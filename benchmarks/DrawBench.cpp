// One game frame's worth of drawing: a full-screen background and a crowd of sprites.
#include <benchmark/benchmark.h>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "media/Graphics.h"
#include "media/OffscreenWindow.h"
#include "media/Picture.h"
#include "media/Surface.h"

namespace greenmoot {
namespace {

// Sprites drawn per frame by both sprite benchmarks.
constexpr int kSprites = 200;

// Built once per Scene; the sum is multiplied with 32-bit unsigned wraparound so the colour
// changes from pixel to pixel, and the top byte is forced to 0xFF so the background is opaque.
Picture background() {
  Surface surface(800, 600, false);
  for (int y = 0; y < 600; ++y) {
    for (int x = 0; x < 800; ++x) {
      surface.at(x, y) = 0xFF000000u | static_cast<std::uint32_t>(x * 7 + y * 13) * 2654435761u;
    }
  }
  return Picture(std::move(surface));
}

// A round sprite with a soft edge and a transparent surround, like most of the game's.
Picture sprite(int size) {
  Surface surface(size, size, true, 0);
  const int centre = size / 2;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Squared distance is compared with the squared radius, so no square root is needed; for
      // size 64, centre is 32 and r is 1024, so pixels with d below 768 get full alpha, those
      // below 1024 get half, and the rest are transparent.
      const int d = (x - centre) * (x - centre) + (y - centre) * (y - centre);
      const int r = centre * centre;
      const std::uint32_t alpha = d < r * 3 / 4 ? 255u : d < r ? 128u : 0u;
      // The colour is masked to 24 bits so it cannot spill into the alpha byte.
      surface.at(x, y) = (alpha << 24) | (static_cast<std::uint32_t>(x * 31 + y * 17) & 0xFFFFFFu);
    }
  }
  return Picture(std::move(surface));
}

// Creates Graphics on construction and releases it on destruction, so each benchmark run has its
// own offscreen display; `graphics` is declared first and so is bound before `back` is built.
struct Scene {
  Scene() : graphics(Graphics::create(std::make_unique<OffscreenWindow>(), 800, 600, true)) {}
  ~Scene() { Graphics::release(); }
  Graphics& graphics;
  Picture back = background();
};

// Background plus 200 sprites of the given size, each with opacity and scale.
void frameWithScaledSprites(benchmark::State& state) {
  Scene scene;
  const Picture face = sprite(static_cast<int>(state.range(0)));
  const int scale = static_cast<int>(state.range(1));
  for (auto _ : state) {
    scene.graphics.drawImage(scene.back, 0, 0);
    for (int i = 0; i < kSprites; ++i) {
      // Positions run from -20 to 739 across and from -20 to 539 down, so some sprites hang over
      // the left and top edges; i=0 lands at (-20,-20) and i=1 at (77,41).
      const int x = (i * 97) % 760 - 20;
      const int y = (i * 61) % 560 - 20;
      // Opacity cycles 0.5, 0.6, 0.7, 0.8, 0.9 as i goes round modulo 5.
      const float opacity = 0.5f + static_cast<float>(i % 5) * 0.1f;
      scene.graphics.drawScaled(face, x, y, scale, opacity);
    }
    // Keeps the back buffer observable so the compiler cannot drop the drawing as unused.
    benchmark::DoNotOptimize(scene.graphics.backBuffer().pixels.data());
    benchmark::ClobberMemory();
  }
}
// Every pair of the two lists runs: three sprite sizes times three scales gives nine runs.
BENCHMARK(frameWithScaledSprites)
    ->ArgsProduct({{32, 64, 96}, {60, 120, 150}})
    ->Unit(benchmark::kMillisecond);

// The same with unscaled sprites at full opacity (their own alpha only).
void frameWithPlainSprites(benchmark::State& state) {
  Scene scene;
  const Picture face = sprite(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    scene.graphics.drawImage(scene.back, 0, 0);
    for (int i = 0; i < kSprites; ++i) {
      scene.graphics.drawImage(face, (i * 97) % 760 - 20, (i * 61) % 560 - 20);
    }
    benchmark::DoNotOptimize(scene.graphics.backBuffer().pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(frameWithPlainSprites)->Arg(64)->Unit(benchmark::kMillisecond);

// Times the full-screen blit alone, which both sprite benchmarks also include in each frame.
void backgroundOnly(benchmark::State& state) {
  Scene scene;
  for (auto _ : state) {
    scene.graphics.drawImage(scene.back, 0, 0);
    benchmark::DoNotOptimize(scene.graphics.backBuffer().pixels.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(backgroundOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace greenmoot

BENCHMARK_MAIN();
