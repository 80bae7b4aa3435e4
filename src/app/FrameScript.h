#pragma once

#include <cstdint>

namespace greenmoot {

class AppFramework;

// Something that acts at the start of each frame: the headless script player.
class FrameScript {
 public:
  virtual ~FrameScript() = default;
  virtual void beginFrame(std::uint64_t frame, AppFramework& app) = 0;
};

}  // namespace greenmoot
