/*
 * Keeps up to eight prices in a ring read from read_; update gives the front value five seconds
 * from its first shown frame and then drops it, and add drops the oldest value when the ring is
 * full.
 */
#include "shop/SoldSeedNotices.h"

#include <cstddef>

namespace greenmoot {

void SoldSeedNotices::add(int value) {
  if (count_ == kCapacity) {
    read_ = (read_ + 1) % kCapacity;
    // The next value then gets its own five seconds.
    expiry_ = 0;
    --count_;
  }
  values_[static_cast<std::size_t>(write_)] = value;
  write_ = (write_ + 1) % kCapacity;
  ++count_;
}

void SoldSeedNotices::update(std::int64_t seconds) {
  if (count_ > 0 && expiry_ != 0 && seconds >= expiry_) {
    expiry_ = 0;
    read_ = (read_ + 1) % kCapacity;
    --count_;
  }
  if (count_ > 0 && expiry_ == 0) {
    expiry_ = seconds + kShowSeconds;
  }
}

std::optional<int> SoldSeedNotices::current() const {
  if (count_ == 0) {
    return std::nullopt;
  }
  return values_[static_cast<std::size_t>(read_)];
}

}  // namespace greenmoot
