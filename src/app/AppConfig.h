#pragma once

#include <string>

namespace greenmoot {

// Display flag bits.
inline constexpr unsigned DISPLAY_BASE = 0x40;
inline constexpr unsigned DISPLAY_FULLSCREEN = 0x10;
inline constexpr unsigned DISPLAY_WINDOWED = 0x20;
inline constexpr unsigned DISPLAY_VSYNC = 0x1000;

// How the application window is set up at start.
struct AppConfig {
  std::string title;
  int frameRate = 30;
  unsigned displayFlags = DISPLAY_BASE | DISPLAY_WINDOWED;
  int displayMode = 1;
  bool runWhileInactive = false;  // keep running frames while minimised
  int width = 800;
  int height = 600;
  unsigned windowStyle = 0;  // 0: a sizing border (resizable, maximisable); else fixed size
};

}  // namespace greenmoot
