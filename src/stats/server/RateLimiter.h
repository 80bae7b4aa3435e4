#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace greenmoot {

// A bucket of tokens per client address: `burst` requests at once, then `perMinute` a
// minute. Addresses that have been quiet long enough to be full again are forgotten, so the
// table stays small.
class RateLimiter final {
 public:
  using Clock = std::chrono::steady_clock;

  // perMinute 0 lets everything through.
  RateLimiter(double perMinute, double burst) : perSecond_(perMinute / 60.0), burst_(burst) {}

  bool allow(const std::string& address, Clock::time_point now = Clock::now());
  std::size_t trackedAddresses();

 private:
  struct Bucket {
    double tokens = 0;
    Clock::time_point last;
  };

  void forgetFullBuckets(Clock::time_point now);

  double perSecond_;
  double burst_;
  std::mutex mutex_;
  std::unordered_map<std::string, Bucket> buckets_;
  Clock::time_point lastSweep_{};
};

}  // namespace greenmoot
