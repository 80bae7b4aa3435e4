#pragma once

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/Bug.h"
#include "bugs/BugDrawing.h"
#include "bugs/BugKinds.h"
#include "bugs/EffectTestSupport.h"
#include "dialogs/StatusLine.h"
#include "media/SoundManager.h"
#include "platform/Audio.h"
#include "records/GameSpeed.h"
#include "records/PlayerBlock.h"
#include "support/FakeAudio.h"

namespace greenmoot {

inline std::ostream& operator<<(std::ostream& out, const BugSprite& s) {
  return out << "{image " << s.image << " frame " << s.frame << " at " << s.x << ',' << s.y
             << " opacity " << s.opacity << " scale " << s.scalePercent << '}';
}

namespace test {

// The greenhouse bug over a fresh game with an empty collection and no plants, time
// running, a recording sound device and the effects pool's back buffer; the game clock
// moves only when a test moves it.
class BugTest : public EffectPoolTest {
 protected:
  void SetUp() override {
    EffectPoolTest::SetUp();
    Bug::release();
    StatusLine::release();
    SoundManager::create(audio_);
    player() = PlayerBlock{};
    player().gameSpeed = kNormalSpeed;
    clock_->jump(1000);
  }
  void TearDown() override {
    Bug::release();
    StatusLine::release();
    SoundManager::release();
    EffectPoolTest::TearDown();
  }

  static Bug& bug() { return Bug::instance(); }
  static PlayerBlock& player() { return GameState::instance().player; }
  static int now() { return GameState::instance().clockSeconds(); }

  // One greenhouse frame: the bug moves, then the clock moves on 1/30 s.
  void frame() {
    bug().update();
    clock_->waitForFrame();
  }
  // Frames until `done` holds, at most `limit`; the number run.
  template <typename Done>
  int framesUntil(Done done, int limit) {
    int count = 0;
    while (!done() && count < limit) {
      frame();
      ++count;
    }
    return count;
  }

  // Pots that draw in plant kind `kind` (by a qualifying gene whose rule yields nothing,
  // when the attracting gene alone does not qualify the pot); all empty for a kind that
  // comes by chance.
  static void attract(int kind) {
    for (PlantRecord& pot : player().pots) {
      pot = PlantRecord{};
    }
    for (int gene = 1; gene <= 23; ++gene) {
      if (foliageAttraction(gene) == kind) {
        setAllPots(gene, 18);  // flower 18 qualifies but draws nothing
        return;
      }
      if (flowerAttraction(gene) == kind) {
        setAllPots(14, gene);  // foliage 14 qualifies but draws nothing
        return;
      }
    }
  }
  static void setAllPots(int foliageKind, int flowerKind, float age = 30.0f) {
    for (PlantRecord& pot : player().pots) {
      pot = PlantRecord{};
      pot.foliageKind = foliageKind;
      pot.flowerKind = flowerKind;
      pot.age = age;
      pot.health = 100;
    }
  }

  // Checks every two seconds, as the greenhouse does, until a bug of `kind` comes; the pots
  // are empty again afterwards and what played while waiting is forgotten.
  void summon(int kind) {
    attract(kind);
    for (int check = 0; check < 1'000'000; ++check) {
      bug().spawnCheck();
      if (bug().present() && bug().kind() == kind) {
        break;
      }
      bug().remove();
    }
    for (PlantRecord& pot : player().pots) {
      pot = PlantRecord{};
    }
    audio_.voices.clear();
    ASSERT_TRUE(bug().present() && bug().kind() == kind) << "kind " << kind;
  }

  // The files played, in order.
  std::vector<std::string> played() const {
    std::vector<std::string> files;
    for (const FakeAudio::Voice& voice : audio_.voices) {
      files.push_back(voice.file);
    }
    return files;
  }
  // The device volume of an effect played at `factor`.
  static int volumeAt(float factor) {
    return Audio::volumeFromFraction(factor * SoundManager::instance().effectsVolume());
  }

  static void giveNet(int tier) {
    for (int t = 0; t <= 2; ++t) {
      player().catalogue[static_cast<std::size_t>(5 * t + 3)].owned = t <= tier ? 1 : 0;
    }
  }

  FakeAudio audio_;
};

}  // namespace test
}  // namespace greenmoot
