#pragma once

#include <cstdlib>

namespace greenmoot {

// The game's one way of drawing a random number: uniform 0..n-1 from the C library generator
// (seeded once at start-up), 0 when n is 0 or less. Draws happen in a fixed order per rule, so
// a seeded run can be replayed.
inline int randomBelow(int n) { return n <= 0 ? 0 : std::rand() % n; }

}  // namespace greenmoot
