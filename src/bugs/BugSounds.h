#pragma once

#include "bugs/BugKinds.h"
#include "media/SoundManager.h"

namespace greenmoot {

// The bug's sound effects by number.
inline constexpr int kSoundBeetleFlies = 9;  // "ladybug_flies.ogg"
inline constexpr int kSoundCoin = 35;        // a duplicate sold
inline constexpr int kSoundNewKind = 36;     // "cross_breed_chime_1.ogg"
inline constexpr int kSoundBugMove = 43;     // a beetle or spider turns up
inline constexpr int kSoundButterfly = 46;
inline constexpr int kSoundBuzz = 50;  // "insect_buzz.ogg", dragonflies

// A butterfly or dragonfly coming in or flying off.
inline void playFlightSound(int kind) {
  if (bugGroup(kind) == BugGroup::kDragonfly) {
    SoundManager::instance().play(kSoundBuzz, 0.2f);
  } else {
    SoundManager::instance().play(kSoundButterfly, 0.3f);
  }
}

}  // namespace greenmoot
