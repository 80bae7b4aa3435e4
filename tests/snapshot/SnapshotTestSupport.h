#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "snapshot/SnapshotScreen.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "support/FakeAudio.h"
#include "support/IsolatedFiles.h"
#include "support/ScratchFolder.h"
#include "support/ScriptedWindowHost.h"
#include "ui/Button.h"
#include "ui/CurrentScreen.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/TextService.h"
#include "ui/UiClock.h"

namespace greenmoot::test {

// The snapshot screen over an empty greenhouse in its own save and desktop folders, with
// the real pictures and font, a virtual clock moving 1/30 s a frame and a recording sound
// device. Tests put plants in pots, enter the screen and act through the input router.
class SnapshotTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartMillis = 1'700'000'000'000;

  void SetUp() override {
    InputRouter::shutdown();
    GameState::release();
    Logger::release();
    files_ = std::make_unique<IsolatedFiles>();
    Paths::setDesktopFolderOverride(desktop_.path() / "Desktop");
    const std::filesystem::path root = Paths::executableFolder().parent_path();
    ASSERT_TRUE(std::filesystem::exists(root / "images" / "arrangementBG01.jpg"))
        << "the painted pictures are missing under " << root;
    Paths::setAssetRootOverride(root);

    clock_ = std::make_shared<VirtualClock>(kStartMillis);
    GameState::useClock(clock_);
    UiClock::useClock(clock_);
    Logger::useClock(clock_);
    CurrentScreen::setSource([] { return GameState::instance().currentScreen(); });
    Graphics::create(std::make_unique<ScriptedWindowHost>(), 800, 600, true);
    font_ = loadSmallFont();
    Graphics::instance()->setDefaultFont(font_.get());
    TextService::instance().createFont();
    SoundManager::create(audio_, [] { return MusicOptions{}; });
    buildSpeciesNames(GameState::instance().speciesNames);
    screen_ = std::make_unique<SnapshotScreen>();
  }

  static void TearDownTestSuite() { ImageBank::shutdown(); }

  void TearDown() override {
    screen_.reset();
    TextService::shutdown();
    PlantManager::release();
    Graphics::release();
    font_.reset();
    InputRouter::shutdown();
    Logger::release();
    SoundManager::release();
    GameState::release();
    InputRouter::shutdown();
    CurrentScreen::setSource({});
    GameState::useClock(nullptr);
    UiClock::useClock(nullptr);
    Logger::useClock(nullptr);
    Paths::setAssetRootOverride(std::nullopt);
    Paths::setDesktopFolderOverride(std::nullopt);
    files_.reset();
  }

  static GameState& state() { return GameState::instance(); }
  static PlantRecord& pot(int index) {
    return state().player.pots[static_cast<std::size_t>(index)];
  }
  // A grown plant in pot `index` (shelf * 5 + pot).
  static PlantRecord& plantIn(int index) {
    PlantRecord& record = pot(index);
    record.hasSoil = 1;
    record.water = 500;
    SeedRecord seed;
    seed.parentAFoliage = seed.parentAFlower = seed.parentBFoliage = seed.parentBFlower = -1;
    seed.foliageKind = 1;
    seed.flowerKind = 1;
    seed.occupied = 1;
    seed.picture = seedPicture(1, 1);
    seed.value = 1;
    PlantManager::instance().plantSeed(seed, index / 5, index % 5);
    record.age = record.steppedAge = record.targetAge = 30.0f;
    record.lastUpdate = static_cast<std::uint32_t>(state().clockSeconds());
    return record;
  }

  // The controller shows the snapshot screen and runs a frame.
  void enter() {
    state().setScreen(SCREEN_SNAPSHOT);
    screen_->setActive(true);
    frame();
  }
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      screen_->update();
      screen_->draw();
      Graphics::instance()->endFrame();
      clock_->waitForFrame();  // 1/30 s passes
    }
  }

  static void move(int x, int y) { InputRouter::instance().mouse(MOUSE_MOVE, x, y); }
  static void press(int x, int y) { InputRouter::instance().mouse(MOUSE_PRESS, x, y); }
  static void release(int x, int y) { InputRouter::instance().mouse(MOUSE_RELEASE, x, y); }
  void drag(int fromX, int fromY, int toX, int toY) {
    move(fromX, fromY);
    press(fromX, fromY);
    frame();
    move(toX, toY);
    frame();
    release(toX, toY);
    frame();
  }
  Rect buttonRect(int id) const {
    const Control* control = screen_->findChild(id);
    EXPECT_NE(control, nullptr) << "button " << id;
    return static_cast<const Button*>(control)->getRect();
  }
  void click(int id) {
    const Rect rect = buttonRect(id);
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    move(x, y);
    press(x, y);
    frame();
    release(x, y);
    frame();
  }
  static void escape() {
    InputRouter::instance().key(KEY_DOWN, 1000, 0);
    InputRouter::instance().key(KEY_UP, 1000, 0);
  }

  std::filesystem::path snapshotFile() const {
    return desktop_.path() / "Desktop" / SnapshotScreen::kFileName;
  }

  ScratchFolder desktop_;
  std::unique_ptr<IsolatedFiles> files_;
  std::shared_ptr<VirtualClock> clock_;
  std::unique_ptr<Font> font_;
  FakeAudio audio_;
  std::unique_ptr<SnapshotScreen> screen_;
};

}  // namespace greenmoot::test
