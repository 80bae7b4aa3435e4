/*
 * Counts a flight down over kFrames frames and eases the drawn position from start to target. The
 * owner calls start, then step once per frame until it returns true, or finish to land it early.
 */
#include "greenhouse/Flight.h"

namespace greenmoot {

void Flight::start(int code, PixelPoint from, PixelPoint to, int pot, int picture) {
  code_ = code;
  pot_ = pot;
  picture_ = picture;
  from_ = from;
  to_ = to;
  framesLeft_ = kFrames;
}

bool Flight::step() {
  if (framesLeft_ == 0) {
    return false;
  }
  --framesLeft_;
  return framesLeft_ == 0;
}

bool Flight::finish() {
  const bool flying = active();
  framesLeft_ = 0;
  return flying;
}

PixelPoint Flight::position() const {
  // Eases out: quick at first, gentle on arrival.
  const float t = 1.0f - static_cast<float>(framesLeft_) / kFrames;
  const float eased = 1.0f - (1.0f - t) * (1.0f - t);
  return PixelPoint{from_.x + static_cast<int>(static_cast<float>(to_.x - from_.x) * eased),
                    from_.y + static_cast<int>(static_cast<float>(to_.y - from_.y) * eased)};
}

}  // namespace greenmoot
