#pragma once

#include <memory>
#include <vector>

#include "media/Rect.h"
#include "ui/Element.h"

namespace greenmoot {

class Control;
class Graphics;

// A full-screen scene (or, through ModalScreen, a pop-up) with its child controls.
// An inactive screen neither updates, draws nor receives input.
class Screen : public Element {
 public:
  Screen();
  ~Screen() override;
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

  virtual void update();
  virtual void draw();

  void setActive(bool active);
  bool isActive() const { return active_; }

  Rect getArea() const { return area_; }
  void setArea(int left, int top, int right, int bottom);

  // The screen owns its children; the newest is first in the list, drawn first and
  // so beneath the older ones.
  Control* addChild(std::unique_ptr<Control> control);
  // Unlinks a child and deactivates it; ownership goes back to the caller.
  std::unique_ptr<Control> removeChild(Control* control);
  Control* findChild(int id) const;
  void setChildrenActive(bool active);
  void deleteChildren();
  const std::vector<Control*>& children() const { return children_; }

 protected:
  virtual void onDraw() = 0;
  virtual void onDrawOverlay() {}
  virtual void onUpdate() {}
  virtual void onActivate(bool /*active*/) {}

  Graphics& display() const;

  Rect area_;

 private:
  bool active_ = false;
  std::vector<Control*> children_;  // owned; front = most recently added
};

}  // namespace greenmoot
