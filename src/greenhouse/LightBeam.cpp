/*
 * Fades the beam up by kStep per update until kFullAlpha, holds it for kHoldSeconds of wall clock,
 * then fades it by kStep per update and switches it off at kOffAlpha.
 */
#include "greenhouse/LightBeam.h"

namespace greenmoot {

void LightBeam::start(int x, int y) {
  on_ = true;
  rising_ = true;
  alpha_ = kStartAlpha;
  x_ = x;
  y_ = y;
  holdUntil_ = 0;
}

void LightBeam::update(std::int64_t now) {
  if (!on_) {
    return;
  }
  if (rising_) {
    alpha_ += kStep;
    if (alpha_ >= kFullAlpha) {
      alpha_ = kFullAlpha;
      rising_ = false;
      holdUntil_ = now + kHoldSeconds;
    }
    return;
  }
  if (now < holdUntil_) {
    return;
  }
  alpha_ -= kStep;
  if (alpha_ <= kOffAlpha) {
    on_ = false;
  }
}

}  // namespace greenmoot
