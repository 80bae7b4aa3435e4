/*
 * A ring buffer of eight amounts: read_ is the oldest and count_ the number waiting. current gives
 * the oldest one five seconds, counted from its first call, before moving on.
 */
#include "greenhouse/SeedSalePopup.h"

namespace greenmoot {

void SeedSalePopup::add(int amount) {
  if (count_ == kCapacity) {
    read_ = (read_ + 1) % kCapacity;
    showUntil_ = 0;
    --count_;
  }
  amounts_[static_cast<std::size_t>((read_ + count_) % kCapacity)] = amount;
  ++count_;
}

bool SeedSalePopup::current(std::int64_t now, int& amount) {
  while (count_ > 0) {
    if (showUntil_ == 0) {
      showUntil_ = now + kShowSeconds;
    }
    if (now < showUntil_) {
      amount = amounts_[static_cast<std::size_t>(read_)];
      return true;
    }
    read_ = (read_ + 1) % kCapacity;
    showUntil_ = 0;
    --count_;
  }
  return false;
}

void SeedSalePopup::clear() {
  read_ = count_ = 0;
  showUntil_ = 0;
}

}  // namespace greenmoot
