#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace greenmoot::soundgen {

// Seeded random numbers (splitmix64) for the synthesis: seed it from the sound's name and the
// same file comes out byte for byte on every run. Never seeded from the clock.
class Rng final {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  // Seeds from a name (FNV-1a), usually the sound's file name.
  explicit Rng(std::string_view name) : state_(seedFrom(name)) {}
  static std::uint64_t seedFrom(std::string_view name);

  std::uint64_t next();
  double uniform();                       // 0 <= x < 1
  double range(double low, double high);  // low <= x < high
  double bipolar() { return range(-1.0, 1.0); }
  int below(int count);  // 0 .. count-1, 0 when count <= 0
  bool chance(double probability) { return uniform() < probability; }
  // Roughly bell-shaped in [-1, 1]: humanising wants small deviations more often than big ones.
  double bell() { return (uniform() + uniform() + uniform()) / 1.5 - 1.0; }
  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }
  // An independent generator derived from this one, so adding draws to one layer of a sound
  // does not change the others.
  Rng fork(std::uint64_t salt);

 private:
  std::uint64_t state_;
};

}  // namespace greenmoot::soundgen
