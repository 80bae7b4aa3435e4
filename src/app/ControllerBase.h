#pragma once

#include "ui/Element.h"

namespace greenmoot {

class GameWindow;
struct PlatformServices;

// The frame loop's skeleton: brings up the window and the drawing interface on
// construction, releases them on destruction, and runs update/draw/end-of-frame until
// quitting is requested.
class ControllerBase : public Element {
 public:
  explicit ControllerBase(PlatformServices& services);
  ~ControllerBase() override;
  ControllerBase(const ControllerBase&) = delete;
  ControllerBase& operator=(const ControllerBase&) = delete;

  virtual bool init() = 0;
  virtual void shutdown() = 0;
  // Returns true when it ended because quitting was requested; false without a display.
  virtual bool run();
  virtual void update() = 0;
  virtual void draw() = 0;

  GameWindow& window() const { return *window_; }
  PlatformServices& services() const { return services_; }

 private:
  PlatformServices& services_;
  GameWindow* window_;  // owned by Graphics
};

}  // namespace greenmoot
