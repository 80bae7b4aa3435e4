#pragma once

#include <vector>

namespace greenmoot {

class Bug;

inline constexpr int kBugSheetImage = 158;   // small_bugs.png: six frames a kind from 6 k
inline constexpr int kBugShadowImage = 175;  // shadowsmall.png

// One picture the bug puts on the screen.
struct BugSprite {
  int image = 0;
  int frame = 0;
  int x = 0;
  int y = 0;
  float opacity = 1.0f;
  int scalePercent = 100;

  friend bool operator==(const BugSprite&, const BugSprite&) = default;
};

// What the bug shows on a layer (0 behind the pots and plants, 1 in front), in drawing
// order; nothing when no bug is present. Walking bugs are on the back layer with their
// shadow, flying ones in front.
std::vector<BugSprite> bugSprites(const Bug& bug, int layer);

}  // namespace greenmoot
