#pragma once

namespace greenmoot {

// Anything that receives input: screens, dialogs, the inner parts of controls, the
// game controller. Handlers answer true when they handled the event, which ends its delivery.
class Element {
 public:
  virtual ~Element() = default;
  virtual bool onMouse(int /*type*/, int /*x*/, int /*y*/) { return false; }
  virtual bool onKey(int /*type*/, int /*code*/, int /*character*/) { return false; }
  virtual bool onNotify(int /*code*/, int /*argument*/) { return false; }
};

}  // namespace greenmoot
