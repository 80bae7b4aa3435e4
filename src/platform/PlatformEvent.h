#pragma once

#include <cstdint>

#include "platform/Key.h"

namespace greenmoot {

// One input or window happening, in display pixels (800 x 600 space).
struct PlatformEvent {
  enum class Kind {
    Quit,  // the window was closed
    MouseMove,
    LeftDown,
    LeftUp,
    KeyDown,
    KeyUp,
    Text,  // one typed ISO 8859-1 character in `ch`
    FocusGained,
    FocusLost,
    Minimised,         // the window was iconified or hidden
    Restored,          // the window came back from being minimised
    ToggleFullScreen,  // the player asked to swap full screen and window (Alt+Enter)
  };

  Kind kind = Kind::Quit;
  int x = 0;
  int y = 0;
  Key key = Key::Other;
  std::uint8_t ch = 0;
};

struct PixelPoint {
  int x = 0;
  int y = 0;
};

}  // namespace greenmoot
