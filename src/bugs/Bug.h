#pragma once

#include <cstdint>

namespace greenmoot {

class GameState;

// Where a caught bug flies: the collection button or the cash display.
struct BugPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;

  friend bool operator==(const BugPoint&, const BugPoint&) = default;
};

// The one bug that now and then visits the greenhouse: a butterfly, moth or dragonfly flies
// in and settles on a plant, a beetle or spider walks about on a pot. It shies from the
// pointer and is caught with the net for the collection, or sold when the kind is already
// there. It lives only while the greenhouse runs it and is never saved.
class Bug final {
 public:
  // Values of state().
  static constexpr int kWalking = 0;   // beetles, spiders
  static constexpr int kFlyingIn = 1;  // on its way to a plant
  static constexpr int kLeaving = 2;   // flies off the top; beetles fly off; spiders run
  static constexpr int kResting = 4;   // on a plant
  static constexpr int kHiding = 5;    // the Hiding Beetle, for ten seconds
  static constexpr int kDropping = 6;  // a spider lowering itself on its thread

  // Created on first use, over the game state.
  static Bug& instance();
  static bool exists();
  static void release();

  Bug(const Bug&) = delete;
  Bug& operator=(const Bug&) = delete;

  // Every two seconds from the greenhouse: maybe a bug comes. Nothing while one is present
  // or time is stopped.
  void spawnCheck();
  // Every frame from the greenhouse.
  void update();
  // Layer 0 right after the background, layer 1 after the plants.
  void draw(int layer);
  // A swing of the net at (x, y); true when it caught the bug.
  bool tryCatch(int x, int y);
  // The pointer (or the falling water) at (x, y): may scare the bug.
  void pointerNear(int x, int y);
  // Any bug goes and butterfly position p (1-12) comes, as a chosen kind does.
  void forceSpawn(int butterflyPosition);
  int collectedCount() const;
  void remove();

  bool present() const { return present_; }
  int kind() const { return kind_; }
  int x() const { return x_; }
  int y() const { return y_; }
  int state() const { return state_; }
  bool caught() const { return caught_; }

  // The rest of the bug, for tests and state dumps.
  int destX() const { return destX_; }
  int destY() const { return destY_; }
  int dx() const { return dx_; }
  int dy() const { return dy_; }
  std::uint32_t timer() const { return timer_; }
  int wingFrame() const { return wingFrame_; }
  int stepCounter() const { return stepCounter_; }
  bool facingLeft() const { return facingLeft_; }
  int walked() const { return walked_; }
  int opacity() const { return opacity_; }
  BugPoint flyTo() const { return flyTo_; }

 private:
  explicit Bug(GameState& game);

  // Bug.cpp: coming and going, catching.
  int chooseKind();
  void spawn(int kind);
  void spawnFlying();
  void spawnWalking();
  void sell();
  void addToCollection();
  void sparkleBurst();
  // BugMotion.cpp: moving each frame and reacting to the pointer.
  void aim(int targetX, int targetY);
  void updateFlying();
  void updateBeetle();
  void updateSpider();
  void updateCaught();
  void maybePause();
  void scare();
  bool timerPassed() const;

  bool present_ = false;
  std::int32_t x_ = 0;  // where the sprite is drawn
  std::int32_t y_ = 0;
  std::int32_t destX_ = 0;  // a flying bug's plant, or its exit above the screen
  std::int32_t destY_ = 0;
  std::int32_t dx_ = 0;  // pixels per frame
  std::int32_t dy_ = 0;
  std::uint32_t timer_ = 0;  // game clock second of the next change; 0 = none
  std::int32_t kind_ = 0;
  std::int32_t wingFrame_ = 0;    // 0 or 1
  std::int32_t stepCounter_ = 0;  // frames since the last animation or walking step
  bool facingLeft_ = false;
  std::int32_t walked_ = 0;  // pixels walked or dropped; the bug leaves past 90
  std::int32_t state_ = kWalking;
  bool caught_ = false;
  std::int32_t opacity_ = 100;  // percent, 70..99 from the spawn on
  // The image bank, effects pool, sound manager and status line are reached through their
  // instances when used: they may be released before the bug.
  GameState& game_;
  BugPoint flyTo_;
};

}  // namespace greenmoot
