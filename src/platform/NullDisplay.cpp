#include "platform/NullDisplay.h"

#include <cstdio>

#include "platform/Signals.h"

namespace greenmoot {

// A quit signal stands in for closing the window.
bool NullDisplay::pollEvent(PlatformEvent& event) {
  if (!quitSignalled()) {
    return false;
  }
  event = PlatformEvent{};
  event.kind = PlatformEvent::Kind::Quit;
  return true;
}

// With no screen to show a box on, the error goes to standard error.
void NullDisplay::showErrorBox(const std::string& caption, const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

}  // namespace greenmoot
