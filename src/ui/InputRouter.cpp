#include "ui/InputRouter.h"

#include <algorithm>

#include "ui/Element.h"
#include "ui/Events.h"

namespace greenmoot {
namespace {

InputRouter*& current() {
  static InputRouter* router = nullptr;
  return router;
}

}  // namespace

InputRouter& InputRouter::instance() {
  if (current() == nullptr) {
    current() = new InputRouter();
  }
  return *current();
}

bool InputRouter::exists() { return current() != nullptr; }

void InputRouter::shutdown() {
  delete current();
  current() = nullptr;
}

void InputRouter::add(Element* element, unsigned mask) {
  remove(element);
  entries_.insert(entries_.begin(), Entry{element, mask, false});
}

void InputRouter::remove(Element* element) {
  std::erase_if(entries_, [element](const Entry& entry) { return entry.element == element; });
}

void InputRouter::setBarrier(Element* element) {
  for (auto& entry : entries_) {
    if (entry.element == element) {
      entry.barrier = true;
    }
  }
}

bool InputRouter::isRegistered(const Element* element) const { return find(element) != nullptr; }

const InputRouter::Entry* InputRouter::find(const Element* element) const {
  for (const auto& entry : entries_) {
    if (entry.element == element) {
      return &entry;
    }
  }
  return nullptr;
}

// Handlers may register and unregister elements (a click can open a dialog that runs a
// whole nested frame loop), so the walk goes over a copy of the order and checks that
// each element is still registered before calling it.
template <typename Deliver>
bool InputRouter::deliver(unsigned maskBit, bool passBarriers, Deliver deliverTo) {
  std::vector<Element*> order;
  order.reserve(entries_.size());
  for (const auto& entry : entries_) {
    order.push_back(entry.element);
  }
  for (Element* element : order) {
    const Entry* entry = find(element);
    if (entry == nullptr) {
      continue;
    }
    const bool barrier = entry->barrier;
    if ((entry->mask & maskBit) != 0 && deliverTo(*element)) {
      return true;
    }
    if (barrier && !passBarriers) {
      return false;
    }
  }
  return false;
}

bool InputRouter::mouse(int type, int x, int y) {
  // Nothing of the game lies far off the display, and screens do sums on the point: keep
  // it within reach whatever a script or a driver hands in.
  x = std::clamp(x, -kFarOff, kFarOff);
  y = std::clamp(y, -kFarOff, kFarOff);
  if (type == MOUSE_PRESS) {
    pressed_ = true;
  } else if (type == MOUSE_RELEASE) {
    pressed_ = false;
  } else if (type == MOUSE_MOVE && pressed_ && buttonDown_ && !buttonDown_()) {
    // The button went up outside the window: end the drag here.
    pressed_ = false;
    type = MOUSE_RELEASE;
  }
  return deliver(MASK_MOUSE, false,
                 [&](Element& element) { return element.onMouse(type, x, y); });
}

bool InputRouter::key(int type, int code, int character) {
  return deliver(MASK_KEYBOARD, false,
                 [&](Element& element) { return element.onKey(type, code, character); });
}

bool InputRouter::notify(int code, int argument) {
  return deliver(MASK_NOTIFY, (code & MSG_BROADCAST_BIT) != 0,
                 [&](Element& element) { return element.onNotify(code, argument); });
}

}  // namespace greenmoot
