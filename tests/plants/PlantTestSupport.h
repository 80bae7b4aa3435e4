#pragma once

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "media/Logger.h"
#include "plants/Plant.h"
#include "plants/PlantManager.h"
#include "plants/types/PlantTypes.h"
#include "platform/VirtualClock.h"
#include "state/GameState.h"
#include "support/IsolatedFiles.h"

namespace greenmoot::test {

// A fresh game record: normal speed, easy, the basic tools, no tutorial notices pending.
class PlantTest : public ::testing::Test {
 protected:
  void SetUp() override {
    PlantManager::release();
    GameState::release();
    Logger::release();  // so the log opens in this test's own folder
    clock_ = std::make_shared<VirtualClock>(1'700'000'000'000);
    GameState::useClock(clock_);
    PlayerBlock& player = state().player;
    player.gameSpeed = 10;
    player.difficulty = 0;
    for (int kind = 0; kind < 5; ++kind) {
      player.catalogue[static_cast<std::size_t>(kind)].owned = 1;
    }
  }
  void TearDown() override {
    PlantManager::release();
    GameState::release();
    GameState::useClock(nullptr);
    Logger::release();
  }

  static GameState& state() { return GameState::instance(); }
  static PlayerBlock& player() { return GameState::instance().player; }

  // A plant of `kind` planted with seed `seed` for its tree.
  static std::unique_ptr<Plant> plantOf(PlantRecord& record, int kind, unsigned seed = 1) {
    record = PlantRecord{};
    record.foliageKind = kind;
    record.flowerKind = kind;
    record.health = 90;
    record.water = 500;
    record.planted = 1;
    std::srand(seed);
    return createPlant(record);
  }

  static int sectionCount(const PlantRecord& record) {
    int count = 0;
    while (count < 60 && record.sections[static_cast<std::size_t>(count)].state != 0) {
      ++count;
    }
    return count;
  }

  IsolatedFiles files_;
  std::shared_ptr<VirtualClock> clock_;
};

// A plant over a hand-made part table, for the flowering and pruning rules.
class TablePlant final : public Plant {
 public:
  TablePlant(PlantRecord& record, const PartTable& table) : Plant(record) { setPartTable(table); }
  float initialScale() const override { return 0.5f; }
  void pointAt(int section, int blossom) {
    hoverSection_ = section;
    hoverBlossom_ = blossom;
  }

 private:
  void buildTree() override {}
};

}  // namespace greenmoot::test
