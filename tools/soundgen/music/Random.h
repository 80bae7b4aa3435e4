#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace greenmoot::soundgen::music {

// A small seeded generator (splitmix64): a piece composed from the same seed is always the
// same piece, on every machine and every run.
class Random final {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  // FNV-1a of a text, so a track's name can be its seed.
  static std::uint64_t seedFrom(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) {
      hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    }
    return hash;
  }

  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // Uniform in [0, 1).
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }
  double range(double low, double high) { return low + (high - low) * uniform(); }
  // Uniform integer 0 .. n - 1 (0 when n is 0 or less).
  int below(int n) { return n > 0 ? static_cast<int>(next() % static_cast<std::uint64_t>(n)) : 0; }
  bool chance(double probability) { return uniform() < probability; }
  // Roughly bell-shaped in [-1, 1]: humanising wants small deviations more often than big ones.
  double bell() { return (uniform() + uniform() + uniform()) / 1.5 - 1.0; }

  template <typename T>
  const T& pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(below(static_cast<int>(items.size())))];
  }

 private:
  std::uint64_t state_;
};

}  // namespace greenmoot::soundgen::music
