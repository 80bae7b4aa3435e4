#pragma once

#include <functional>

namespace greenmoot {

// The id of the screen the game shows. A dialog notes it when it opens and ends when it
// changes underneath; the game record is the source, handed in at start-up (0 without one).
class CurrentScreen final {
 public:
  static int id();
  static void setSource(std::function<int()> source);
};

}  // namespace greenmoot
