#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace greenmoot {

// The prices of seeds thrown in the trash (greenhouse or seed storage), shown one after
// another for five seconds each. Eight wait at most: a ninth sale pushes out the oldest, even while
// it shows, so a quick run of sales ends with its last eight.
class SoldSeedNotices final {
 public:
  static constexpr int kCapacity = 8;
  static constexpr int kShowSeconds = 5;

  void add(int value);
  // Once a frame with the clock's seconds: the value on show gets its five seconds from the
  // first frame it shows, and makes way for the next when they are over.
  void update(std::int64_t seconds);
  // The value to show now, if any.
  std::optional<int> current() const;
  int waiting() const { return count_; }

 private:
  std::array<int, kCapacity> values_{};
  int read_ = 0;
  int write_ = 0;
  int count_ = 0;            // read_ == write_ holds both for none and for eight
  std::int64_t expiry_ = 0;  // 0 = the value at read_ has not been shown yet
};

}  // namespace greenmoot
