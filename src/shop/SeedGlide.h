#pragma once

#include "media/Rect.h"
#include "platform/PlatformEvent.h"

namespace greenmoot {

// A seed sliding into a slot of the seed storage screen after a swap or a drop that went
// nowhere: each frame it covers a fifth of the way left to a 4 x 4 box at the slot, so it
// starts quickly and settles gently. Only one seed glides at a time.
class SeedGlide final {
 public:
  static constexpr int kNoKey = -1;

  // `key` names the slot whose seed is drawn at position() meanwhile (tray slot k is k, a
  // storage slot is 100 + 10 row + column); `slot` is that slot's top-left corner.
  void start(int key, PixelPoint from, PixelPoint slot);
  // One frame on; the glide ends once the position is inside the target box.
  void step();
  bool active() const { return key_ != kNoKey; }
  int key() const { return key_; }
  PixelPoint position() const { return position_; }

 private:
  int key_ = kNoKey;
  PixelPoint position_{};
  Rect target_{};
};

}  // namespace greenmoot
