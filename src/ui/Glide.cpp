#include "ui/Glide.h"

namespace greenmoot {
namespace {

constexpr int kTargetSize = 4;
constexpr int kShare = 5;  // the part of the remaining way covered in one frame is 1 / kShare

}  // namespace

void Glide::start(int key, PixelPoint from, PixelPoint slot) {
  key_ = key;
  position_ = from;
  target_ = Rect{slot.x, slot.y, slot.x + kTargetSize - 1, slot.y + kTargetSize - 1};
}

void Glide::step() {
  if (!active()) {
    return;
  }
  const int centreX = target_.left + kTargetSize / 2;
  const int centreY = target_.top + kTargetSize / 2;
  const int stepX = (centreX - position_.x) / kShare;
  const int stepY = (centreY - position_.y) / kShare;
  if (stepX == 0 && stepY == 0) {
    // The last few pixels would never be covered in fifths.
    position_ = PixelPoint{centreX, centreY};
  } else {
    position_.x += stepX;
    position_.y += stepY;
  }
  if (target_.contains(position_.x, position_.y)) {
    key_ = kNoKey;
  }
}

}  // namespace greenmoot
