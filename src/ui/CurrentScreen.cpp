/*
 * Holds the current-screen source and the availability test as function-local statics that the
 * setters replace. While neither is set, id() returns 0 and isAvailable accepts every screen.
 */
#include "ui/CurrentScreen.h"

#include <utility>

namespace greenmoot {
namespace {

std::function<int()>& source() {
  static std::function<int()> current;
  return current;
}

std::function<bool(int)>& availability() {
  static std::function<bool(int)> current;
  return current;
}

}  // namespace

bool CurrentScreen::isAvailable(int screenId) {
  return !availability() || availability()(screenId);
}

void CurrentScreen::setAvailability(std::function<bool(int)> from) {
  availability() = std::move(from);
}

int CurrentScreen::id() { return source() ? source()() : 0; }

void CurrentScreen::setSource(std::function<int()> from) { source() = std::move(from); }

}  // namespace greenmoot
