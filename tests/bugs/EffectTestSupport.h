#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/EffectPool.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "state/GameState.h"
#include "support/FakeWindowHost.h"
#include "support/IsolatedFiles.h"

namespace greenmoot::test {

// A fresh effects pool over a fresh game record, drawing into a real back buffer; pictures
// come from this test's own images folder, so tests paint the few they need.
class EffectPoolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EffectPool::release();
    GameState::release();
    ImageBank::shutdown();
    Logger::release();
    files_ = std::make_unique<IsolatedFiles>();
    std::filesystem::create_directories(files_->folder() / "images");
    Paths::setAssetRootOverride(files_->folder());
    clock_ = std::make_shared<VirtualClock>(1'700'000'000'000);
    GameState::useClock(clock_);
    graphics_ = &Graphics::create(std::make_unique<FakeWindowHost>(), 800, 600, true);
    std::ranges::fill(graphics_->backBuffer().pixels, kBlack);
    std::srand(7);
  }
  void TearDown() override {
    EffectPool::release();
    Graphics::release();
    ImageBank::shutdown();
    GameState::release();
    GameState::useClock(nullptr);
    Logger::release();
    Paths::setAssetRootOverride(std::nullopt);
    files_.reset();
  }

  static EffectPool& pool() { return EffectPool::instance(); }
  static const Effect& slot(int index) { return pool().effect(index); }
  static void frames(int count) {
    for (int i = 0; i < count; ++i) {
      pool().drawAndUpdate();
    }
  }
  // Drawn frames until slot `index` is free, up to `limit`.
  static int lifetime(int index, int limit = 10'000) {
    int count = 0;
    while (slot(index).active && count < limit) {
      pool().drawAndUpdate();
      ++count;
    }
    return count;
  }

  // A picture of `frames` cells side by side, each `cell` pixels square and filled with
  // colour `firstColour + frame`.
  void paintFrames(const char* name, int frames, int cell, std::uint32_t firstColour) {
    const int width = frames * cell;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width * cell));
    for (int y = 0; y < cell; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels[static_cast<std::size_t>(y * width + x)] =
            firstColour + static_cast<std::uint32_t>(x / cell);
      }
    }
    ASSERT_TRUE(writePngRgba(files_->folder() / "images" / name, pixels.data(), width, cell));
  }
  std::uint32_t pixel(int x, int y) const { return graphics_->backBuffer().at(x, y); }
  long count(std::uint32_t value) const {
    return std::ranges::count(graphics_->backBuffer().pixels, value);
  }

  static constexpr std::uint32_t kBlack = 0xFF000000u;
  std::unique_ptr<IsolatedFiles> files_;
  std::shared_ptr<VirtualClock> clock_;  // the game clock; a frame wait moves it 1/30 s
  Graphics* graphics_ = nullptr;
};

}  // namespace greenmoot::test
