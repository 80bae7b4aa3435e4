#pragma once

#include <array>
#include <cstdint>

namespace greenmoot {

// "Seed sold! Price: $n" under the greenhouse: each sale's amount is shown for five
// seconds in turn; at most eight wait (a ninth takes the place of the oldest).
class SeedSalePopup final {
 public:
  static constexpr int kCapacity = 8;
  static constexpr int kShowSeconds = 5;

  void add(int amount);
  // The amount to show at wall-clock second `now`, or none; moves on when one has had its
  // five seconds.
  bool current(std::int64_t now, int& amount);
  bool empty() const { return count_ == 0; }
  int waiting() const { return count_; }
  void clear();

 private:
  std::array<int, kCapacity> amounts_{};
  int read_ = 0;
  int count_ = 0;
  std::int64_t showUntil_ = 0;  // 0 = the current amount has not been shown yet
};

}  // namespace greenmoot
