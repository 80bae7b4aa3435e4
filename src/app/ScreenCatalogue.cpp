#include "app/ScreenCatalogue.h"

#include "ui/Screen.h"

namespace greenmoot {

std::unique_ptr<Screen> makeScreen(ScreenId id) {
  switch (id) {
    default:
      // Each screen joins here as it is built.
      return nullptr;
  }
}

}  // namespace greenmoot
