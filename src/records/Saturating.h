#pragma once

#include <cstdint>
#include <limits>

namespace greenmoot {

// Adds to a saved number without running past the ends of its type: a damaged save may
// hold any value, and the sum must stay a number the game can go on with.
constexpr std::int32_t saturatingAdd(std::int32_t value, std::int32_t delta) {
  std::int32_t sum = 0;
  if (!__builtin_add_overflow(value, delta, &sum)) {
    return sum;
  }
  return delta > 0 ? std::numeric_limits<std::int32_t>::max()
                   : std::numeric_limits<std::int32_t>::min();
}

// The same, in place.
constexpr void addTo(std::int32_t& value, std::int32_t delta) {
  value = saturatingAdd(value, delta);
}

}  // namespace greenmoot
