#pragma once

#include <cstdint>

#include "bugs/JarPlaces.h"
#include "media/Rect.h"

namespace greenmoot {

// Where a kind lives in the collection's display cases: the top-left of its jar and of the
// leaf it sits on once collected.

// The place of kind 0..47; the first jar's for a number that is no kind.
JarPlace jarPlace(int kind);

// One bug in its collection jar. It sits at the bottom until the pointer touches it, then
// flutters, walks, flies up or hides for a while by its group, and settles again.
struct JarBug {
  // Values of mode.
  static constexpr int kIdle = 0;
  static constexpr int kWalking = 1;
  static constexpr int kFluttering = 2;
  static constexpr int kFlyingUp = 3;  // the beetles that fly off when scared
  static constexpr int kHiding = 4;    // the Hiding Beetle

  // Inside the jar the bug keeps to 0..kRightEdge across and sits at kBottom.
  static constexpr int kRightEdge = 18;
  static constexpr int kBottom = 43;
  // The pointer wakes an idle bug within this square at its position.
  static constexpr int kTouchSize = 35;
  // A click names the bug anywhere in its jar.
  static constexpr int kJarWidth = 53;
  static constexpr int kJarHeight = 78;

  // A bug resting at the bottom of kind's jar, its idle beat due at once.
  static JarBug inJar(int kind);
  // The one spider that hangs in a web near the top of its jar and never wakes.
  void hang();

  // The square the pointer wakes it in, and the jar a click names it in (edges included).
  Rect touchBox() const;
  Rect jarBox() const;

  // The pointer came near while it was idle: it sets off for a few seconds by its group.
  void wake(std::uint32_t nowMillis);
  // One frame of its animation at millisecond time nowMillis.
  void step(std::uint32_t nowMillis);

  std::int32_t baseX = 0;  // top-left of the jar
  std::int32_t baseY = 0;
  std::int32_t offX = 9;  // the bug's place inside the jar
  std::int32_t offY = kBottom;
  std::int32_t vx = 0;  // pixels per frame
  std::int32_t vy = 0;
  std::int32_t frame = 0;  // within the kind's six frames of small_bugs.png
  std::int32_t kind = 0;
  std::int32_t mode = kIdle;
  std::uint32_t until = 1;  // UiClock milliseconds when the mode or idle beat ends; 0 = none
  bool hanging = false;
  float scale = 1.0f;  // 0.5 at the smallest while hiding

 private:
  void idle(std::uint32_t nowMillis);
  void walk(std::uint32_t nowMillis);
  void flutter(std::uint32_t nowMillis);
  void flyUp(std::uint32_t nowMillis);
  void hide(std::uint32_t nowMillis);
  // A bug that has left its jar across or up and down turns back, or mostly hovers there.
  void turnBackAcross(int speed);
  void turnBackUpDown(int speed);
};

}  // namespace greenmoot
