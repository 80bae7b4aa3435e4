/*
 * Holds the process-wide sound list; each RegisterSounds constructor appends its specs in list
 * order.
 */
#include "Sound.h"

namespace greenmoot::soundgen {

std::vector<SoundSpec>& sounds() {
  // A function-local static is built on first call, so registrars running as other files' static
  // initialisers can use it whatever their order.
  static std::vector<SoundSpec> all;
  return all;
}

RegisterSounds::RegisterSounds(std::initializer_list<SoundSpec> list) {
  for (const SoundSpec& spec : list) {
    sounds().push_back(spec);
  }
}

}  // namespace greenmoot::soundgen
