#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "Picture.h"

namespace greenmoot::artgen {

using PaintFunction = std::function<void(Canvas&)>;

// One picture and the code that paints it.
struct Painter {
  PictureSpec spec;
  PaintFunction paint;
};

// Every painter of the game, in registration order; painter files add themselves.
std::vector<Painter>& painters();

// Placed once in each painter file: `const RegisterPainters kRegistered{{...}, {...}};`
struct RegisterPainters {
  RegisterPainters(std::initializer_list<Painter> list);
};

}  // namespace greenmoot::artgen
