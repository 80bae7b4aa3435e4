#pragma once

#include <functional>

namespace greenmoot {

// The id of the screen the game shows. A dialog notes it when it opens and ends when it
// changes underneath; the game record is the source, handed in at start-up (0 without one).
// The controller also tells which screens exist, so a screen never switches to one that
// the game does not have.
class CurrentScreen final {
 public:
  static int id();
  static void setSource(std::function<int()> source);
  // True for a screen the game can show; every screen counts until a source is given.
  static bool isAvailable(int id);
  static void setAvailability(std::function<bool(int)> source);
};

}  // namespace greenmoot
