#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "bugs/BugKinds.h"
#include "bugs/JarBug.h"
#include "ui/Screen.h"

namespace greenmoot {

class GameState;
class ImageBank;
class SoundManager;
class TextService;

// Screen 5: the display cases of the bug collection. Every collected kind sits on its leaf
// in its jar and comes alive when the pointer passes; a click names it and its rarity.
class BugCollectionScreen final : public Screen {
 public:
  // Button ids, which are also the commands they give.
  static constexpr int kStatsCommand = 2;
  static constexpr int kMainCommand = 3;
  static constexpr int kShopCommand = 4;
  static constexpr int kNurseryCommand = 5;
  static constexpr int kSeedStorageCommand = 6;

  // How long a bug's name stays up after a click, in game clock seconds.
  static constexpr int kInfoSeconds = 2;
  // The web hangs in a new jar every six hours of the game clock (read when built).
  static constexpr int kHangingSpiderSeconds = 21'600;

  // The statistics live above this screen: whoever builds it hands in how to show them,
  // modally over the screen given. Without one the Stats button only clicks.
  using StatisticsOpener = std::function<void(Screen& over)>;
  explicit BugCollectionScreen(StatisticsOpener openStatistics = {});
  ~BugCollectionScreen() override;

  bool onMouse(int type, int x, int y) override;
  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;

  // The spider kind that hangs in its web for a game clock reading.
  static int hangingSpiderAt(std::int32_t clockSeconds);

  // What a tester or the headless dump sees.
  const std::string& infoText() const { return info_; }
  std::int32_t infoExpiry() const { return infoExpiry_; }  // game clock second; 0 = none
  const JarBug& jar(int kind) const { return jars_[static_cast<std::size_t>(kind)]; }
  int collectedCount() const;
  // "Collected: n out of 48", as the bottom left shows it.
  std::string counterText() const;
  bool customCursorFlag() const { return customCursor_; }

 protected:
  void onDraw() override;
  void onUpdate() override;
  void onActivate(bool active) override;

 private:
  void command(int id);
  // Leaves for another screen; one the game does not have is logged and the player stays.
  void leaveFor(int screenId, bool click);
  void showName(int kind);
  void clearInfo();
  void toggleCustomCursor();
  bool collected(int kind) const;
  // BugCollectionDrawing.cpp.
  void drawLeaves();
  void drawBugs();

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  TextService& texts_;
  StatisticsOpener openStatistics_;
  std::array<JarBug, kBugKindCount> jars_;
  std::string info_;             // centred under the cases
  std::int32_t infoExpiry_ = 0;  // when info_ is cleared
  bool customCursor_ = false;    // what F3 last asked for
};

}  // namespace greenmoot
