#pragma once

#include "media/Rect.h"
#include "platform/PlatformEvent.h"

namespace greenmoot {

// Something dropped sliding home (a seed into its storage slot, a plant back to its table):
// each frame it covers a fifth of the way left to a 4 x 4 box at the place, so it starts
// quickly and settles gently.
class Glide final {
 public:
  static constexpr int kNoKey = -1;

  // `key` names what is drawn at position() meanwhile (the caller's own numbering); `slot`
  // is the corner of the place it slides to.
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
