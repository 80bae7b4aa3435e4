/*
 * Refills each address's bucket lazily on its next request, by the seconds elapsed times the
 * per-second rate, capped at the burst. Each request spends one token or is refused. Once more
 * than 10,000 addresses are tracked, a sweep runs at most once a second.
 */
#include "stats/server/RateLimiter.h"

#include <algorithm>

namespace greenmoot {

bool RateLimiter::allow(const std::string& address, Clock::time_point now) {
  if (perSecond_ <= 0) {
    return true;
  }
  std::lock_guard lock(mutex_);
  if (buckets_.size() > 10'000 && now - lastSweep_ > std::chrono::seconds(1)) {
    forgetFullBuckets(now);
  }
  // A new address starts full. At 120 a minute (2 a second), a bucket at 0 tokens holds 1 token
  // again after half a second.
  const auto [it, added] = buckets_.try_emplace(address, Bucket{burst_, now});
  Bucket& bucket = it->second;
  if (!added) {
    const double seconds = std::chrono::duration<double>(now - bucket.last).count();
    // A clock reading earlier than the last one adds nothing rather than taking tokens away.
    bucket.tokens = std::min(burst_, bucket.tokens + std::max(0.0, seconds) * perSecond_);
    bucket.last = now;
  }
  if (bucket.tokens < 1.0) {
    return false;
  }
  bucket.tokens -= 1.0;
  return true;
}

std::size_t RateLimiter::trackedAddresses() {
  std::lock_guard lock(mutex_);
  return buckets_.size();
}

void RateLimiter::forgetFullBuckets(Clock::time_point now) {
  lastSweep_ = now;
  std::erase_if(buckets_, [&](const auto& entry) {
    const double seconds = std::chrono::duration<double>(now - entry.second.last).count();
    // Drops buckets that would already be full again, since a fresh bucket would start the same
    // way.
    return entry.second.tokens + seconds * perSecond_ >= burst_;
  });
}

}  // namespace greenmoot
