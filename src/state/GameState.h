#pragma once

#include <cstdint>
#include <string>

namespace greenmoot {

// The game's one process-wide record. This holds what the frame loop and the screen
// framework read; the saved player and settings blocks join it with the save files.
class GameState final {
 public:
  static GameState& instance();
  static bool exists();
  static void release();

  std::string title() const { return "Greenmoot"; }
  int displayWidth() const { return 800; }
  int displayHeight() const { return 600; }
  int bitsPerPixel() const { return 32; }
  int frameRate() const { return 30; }

  int currentScreen() const { return screenId; }
  void setScreen(int id) { screenId = id; }
  bool isWindowed() const { return fullScreen == 0; }

  // Settings block.
  std::uint8_t fullScreen = 0;  // 1 = full screen, 0 = windowed
  std::int32_t currentSlot = 0;  // player slot 1..5, 0 = no player
  // Player block.
  std::int32_t gameStartTime = 0;  // game-clock time the game began; 0 = not started
  // Runtime tail.
  std::int32_t screenId = 3;  // a new record starts on the splash screen

 private:
  GameState() = default;
};

}  // namespace greenmoot
