#pragma once

#include <functional>
#include <vector>

namespace greenmoot {

class Element;

// Hands every mouse, keyboard and notification event to the registered elements,
// most recently registered first, until one handles it or a barrier is passed.
class InputRouter final {
 public:
  // Pointer coordinates reach the screens clamped to this many pixels either way.
  static constexpr int kFarOff = 100'000;

  static InputRouter& instance();
  static bool exists();
  static void shutdown();

  // Registers (or re-registers, moving to the front and clearing its barrier) an element.
  void add(Element* element, unsigned mask);
  void remove(Element* element);
  // Events stop after this element; broadcast notifications go on.
  void setBarrier(Element* element);

  bool mouse(int type, int x, int y);
  bool key(int type, int code, int character);
  bool notify(int code, int argument);

  bool isPressed() const { return pressed_; }
  // Where the router learns whether the left button is physically down, to notice a
  // release that happened outside the window.
  void setButtonQuery(std::function<bool()> query) { buttonDown_ = std::move(query); }

  bool isRegistered(const Element* element) const;

 private:
  struct Entry {
    Element* element;
    unsigned mask;
    bool barrier;
  };

  InputRouter() = default;
  const Entry* find(const Element* element) const;
  template <typename Deliver>
  bool deliver(unsigned maskBit, bool passBarriers, Deliver deliverTo);

  std::vector<Entry> entries_;  // front = most recently registered
  bool pressed_ = false;
  std::function<bool()> buttonDown_;
};

}  // namespace greenmoot
