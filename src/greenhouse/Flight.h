#pragma once

#include "platform/PlatformEvent.h"

namespace greenmoot {

// Something the hand let go of, flying back to where it belongs: a straight glide over a
// few frames. What arriving means is up to the owner, which learns of it from step/finish.
class Flight final {
 public:
  static constexpr int kFrames = 8;  // a quarter of a second

  // `code` says what flies (a held-thing code or a pot index); `pot` is the pot it belongs
  // to, when that matters on arrival; `picture` the seed picture of a flying seed.
  void start(int code, PixelPoint from, PixelPoint to, int pot = -1, int picture = -1);
  bool active() const { return framesLeft_ > 0; }
  // One frame on; true on the frame it arrives.
  bool step();
  // Arrives at once; true when it was still flying.
  bool finish();
  PixelPoint position() const;
  int code() const { return code_; }
  int pot() const { return pot_; }
  int picture() const { return picture_; }

 private:
  int code_ = 0;
  int pot_ = -1;
  int picture_ = -1;
  PixelPoint from_{};
  PixelPoint to_{};
  int framesLeft_ = 0;
};

}  // namespace greenmoot
