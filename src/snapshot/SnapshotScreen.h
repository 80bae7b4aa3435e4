#pragma once

#include <array>
#include <filesystem>

#include "ui/Screen.h"

namespace greenmoot {

class GameState;
class ImageBank;
class SoundManager;
class TextService;

// Screen 13: the player drags every plant of the greenhouse freely over one of three
// painted backgrounds and saves the picture as a PNG on the desktop. Where each plant
// stands is kept in its record (snapshotX, snapshotY), so it is saved with the game.
class SnapshotScreen final : public Screen {
 public:
  // Button ids, which are also the commands they give.
  static constexpr int kMainCommand = 1;
  static constexpr int kSnapshotCommand = 2;
  static constexpr int kSceneCommand = 3;
  static constexpr int kMaxPlants = 15;
  // The picture's name in the desktop folder.
  static constexpr const char* kFileName = "Greenmoot_Snapshot.png";
  // Shown in the place of the "sent" picture when the picture could not be written.
  static constexpr const char* kFailedText = "The snapshot could not be saved.";

  SnapshotScreen();
  ~SnapshotScreen() override;

  bool onMouse(int type, int x, int y) override;
  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;

  // What a tester sees.
  int background() const { return background_; }
  int count() const { return count_; }
  int orderAt(int position) const { return order_[static_cast<std::size_t>(position)]; }
  bool isDragging() const { return dragging_; }
  bool messageShown() const { return messageUntil_ != 0; }
  bool lastSaveFailed() const { return saveFailed_; }

 protected:
  void onDraw() override;
  void onDrawOverlay() override;
  void onActivate(bool active) override;

 private:
  void rebuildOrder();
  void drawPlant(int index);
  void drawMessage();
  void takeSnapshot();
  // Writes the back buffer over the previous snapshot without ever losing it: a temporary
  // file in the same folder is renamed over it. False when the picture was not written.
  bool savePicture();

  GameState& state_;
  ImageBank& images_;
  SoundManager& sound_;
  TextService& texts_;
  float messageOpacity_ = 1.0f;
  int background_ = 0;                   // 0..2
  std::array<int, kMaxPlants> order_{};  // display indexes (shelf * 5 + pot), drawing order
  int count_ = 0;
  bool dragging_ = false;
  int dragged_ = 0;
  int grabX_ = 0;  // from the pointer to the plant's position
  int grabY_ = 0;
  int messageUntil_ = 0;     // clock second; 0 = no message
  bool saveFailed_ = false;  // the message is the failure text, not the "sent" picture
};

}  // namespace greenmoot
