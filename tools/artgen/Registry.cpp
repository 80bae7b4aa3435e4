/*
 * The list is a function-local static, so registering objects in other files can add to it
 * whatever order their statics initialise in.
 */
#include "Registry.h"

namespace greenmoot::artgen {

std::vector<Painter>& painters() {
  static std::vector<Painter> all;
  return all;
}

RegisterPainters::RegisterPainters(std::initializer_list<Painter> list) {
  for (const Painter& painter : list) {
    painters().push_back(painter);
  }
}

}  // namespace greenmoot::artgen
