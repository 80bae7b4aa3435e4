/*
 * Implements the base screen: it owns raw Control pointers, draws and updates only while active,
 * and registers with the InputRouter on activation. Activating a screen also activates every child
 * and then calls onActivate(). Children added later take on the screen's current active state.
 */
#include "ui/Screen.h"

#include <algorithm>

#include "media/Graphics.h"
#include "ui/Control.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"

namespace greenmoot {

// Sizes the area to the display, or to 800x600 when no Graphics instance exists yet.
Screen::Screen() {
  const Graphics* graphics = Graphics::instance();
  area_ = graphics != nullptr ? Rect{0, 0, graphics->width(), graphics->height()}
                              : Rect{0, 0, 800, 600};
}

Screen::~Screen() {
  deleteChildren();
  // The router is left alone if it is already gone, as can happen during shutdown.
  if (active_ && InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
}

Graphics& Screen::display() const { return *Graphics::instance(); }

void Screen::update() {
  if (active_) {
    onUpdate();
  }
}

void Screen::draw() {
  if (!active_) {
    return;
  }
  // Each layer is drawn in sequence: own content, then every child, then own overlay, then every
  // child's overlay. Child overlays therefore sit above all child bodies.
  onDraw();
  for (Control* child : children_) {
    child->draw();
  }
  onDrawOverlay();
  for (Control* child : children_) {
    child->drawOverlay();
  }
}

void Screen::setActive(bool active) {
  active_ = active;
  if (active) {
    InputRouter::instance().add(this, MASK_SCREEN);
  } else {
    InputRouter::instance().remove(this);
  }
  setChildrenActive(active);
  onActivate(active);
}

void Screen::setArea(int left, int top, int right, int bottom) {
  area_ = Rect{left, top, right, bottom};
}

Control* Screen::addChild(std::unique_ptr<Control> control) {
  // The list holds owning raw pointers; deleteChildren() or removeChild() ends that ownership.
  Control* child = control.release();
  children_.insert(children_.begin(), child);
  child->setActive(active_);
  return child;
}

std::unique_ptr<Control> Screen::removeChild(Control* control) {
  const auto found = std::find(children_.begin(), children_.end(), control);
  // An unknown control yields null, and the caller keeps no ownership of it.
  if (found == children_.end()) {
    return nullptr;
  }
  children_.erase(found);
  control->setActive(false);
  return std::unique_ptr<Control>(control);
}

Control* Screen::findChild(int id) const {
  for (Control* child : children_) {
    if (child->id() == id) {
      return child;
    }
  }
  return nullptr;
}

void Screen::setChildrenActive(bool active) {
  // Children may be added from an activation handler, so walk a copy.
  const std::vector<Control*> children = children_;
  for (Control* child : children) {
    child->setActive(active);
  }
}

void Screen::deleteChildren() {
  std::vector<Control*> children;
  // Swapping first leaves children_ empty while destructors run, so nothing reached from them sees
  // half-deleted children.
  children.swap(children_);
  for (Control* child : children) {
    delete child;
  }
}

}  // namespace greenmoot
