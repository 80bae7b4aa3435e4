#pragma once

#include "ui/Events.h"
#include "ui/HotSpot.h"

namespace greenmoot {

// What a mouse event did to a face that can be pressed (buttons, check boxes).
enum class PressStep {
  kOutside,       // the point lies outside the face
  kInside,        // a move, a press or any other event inside
  kClicked,       // released inside after a press that began inside
  kReleasedHere,  // released inside after a press that began elsewhere
};

// Follows one face's press: the tooltip hides on a press and when the pointer leaves, shows
// while it moves over the face; a release anywhere ends the press.
class PressTracker final {
 public:
  PressStep track(int type, bool inside, HotSpot& owner, int x, int y) {
    if (!inside) {
      owner.hideTooltip();
      if (type == MOUSE_RELEASE) {
        pressed_ = false;
      }
      return PressStep::kOutside;
    }
    switch (type) {
      case MOUSE_MOVE: owner.showTooltip(x, y); break;
      case MOUSE_PRESS:
        owner.hideTooltip();
        pressed_ = true;
        break;
      case MOUSE_RELEASE: {
        const bool wasPressed = pressed_;
        pressed_ = false;
        return wasPressed ? PressStep::kClicked : PressStep::kReleasedHere;
      }
      default: break;
    }
    return PressStep::kInside;
  }
  bool pressed() const { return pressed_; }
  void reset() { pressed_ = false; }

 private:
  bool pressed_ = false;  // a press began inside the face
};

}  // namespace greenmoot
