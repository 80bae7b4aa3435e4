/*
 * Every draw is built on next(), which steps the state by a fixed constant and scrambles the sum,
 * so one seed and one call order always give the same numbers. Names become seeds through FNV-1a.
 */
#include "SynthRandom.h"

namespace greenmoot::soundgen {

std::uint64_t Rng::seedFrom(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) {
    hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  }
  return hash;
}

std::uint64_t Rng::next() {
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Keeps the top 53 bits, which a double holds exactly, so the result is never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }

double Rng::range(double low, double high) { return low + (high - low) * uniform(); }

int Rng::below(int count) {
  return count <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(count));
}

Rng Rng::fork(std::uint64_t salt) { return Rng(next() ^ (salt * 0xD6E8FEB86659FD93ull)); }

}  // namespace greenmoot::soundgen
