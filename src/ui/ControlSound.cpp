/*
 * Plays a control's sound through the sound manager, skipping kNoSound.
 */
#include "ui/ControlSound.h"

#include "media/SoundManager.h"

namespace greenmoot {

void playControlSound(int sound) {
  if (sound != kNoSound) {
    SoundManager::instance().play(sound);
  }
}

}  // namespace greenmoot
