#include "ui/CurrentScreen.h"

#include <utility>

namespace greenmoot {
namespace {

std::function<int()>& source() {
  static std::function<int()> current;
  return current;
}

}  // namespace

int CurrentScreen::id() { return source() ? source()() : 0; }

void CurrentScreen::setSource(std::function<int()> from) { source() = std::move(from); }

}  // namespace greenmoot
