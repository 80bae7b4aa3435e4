/*
 * Sets up, around one benchmark, the process-wide state that the game's screens rely on, and
 * releases it all when the benchmark ends. The constructor points Paths at a fresh scratch folder
 * with no config files. It hands one VirtualClock to both GameState and UiClock, opens an 800×600
 * offscreen Graphics and installs the small font as its default. The destructor releases the
 * singletons and clears the clock and path overrides. Copying is deleted because each copy's
 * destructor would release the same global state again.
 */
#pragma once

// What a benchmark of one screen needs around it: its own save folder, a virtual clock, an
// offscreen display with the game's font; and everything released again afterwards.
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "bugs/Bug.h"
#include "bugs/EffectPool.h"
#include "dialogs/StatusLine.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/OffscreenWindow.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "shop/ChemicalTray.h"
#include "state/GameState.h"
#include "support/ScratchFolder.h"
#include "ui/InputRouter.h"
#include "ui/TextService.h"
#include "ui/UiClock.h"

namespace greenmoot::bench {

// The virtual clock's starting reading in milliseconds, shared by every benchmark that builds its
// own clock, so they all start from the same time.
inline constexpr std::int64_t kStartMillis = 1'767'225'600'000;

class BenchScene {
 public:
  // `folder_` is declared after `clock` but is fully built before this body runs, so its path is
  // ready for the override.
  BenchScene() : clock(std::make_shared<VirtualClock>(kStartMillis)) {
    Paths::setDataFolderOverride(folder_.path());
    Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{});
    GameState::useClock(clock);
    UiClock::useClock(clock);
    Graphics::create(std::make_unique<OffscreenWindow>(), 800, 600, true);
    font_ = loadSmallFont();
    Graphics::instance()->setDefaultFont(font_.get());
  }
  // The body clears the default font before Graphics is released; `font_` itself is destroyed only
  // after the body, so Graphics never holds a pointer to a freed font.
  ~BenchScene() {
    Bug::release();
    ChemicalTray::release();
    EffectPool::release();
    StatusLine::release();
    PlantManager::release();
    TextService::shutdown();
    ImageBank::shutdown();
    Graphics::instance()->setDefaultFont(nullptr);
    Graphics::release();
    SoundManager::release();
    GameState::release();
    GameState::useClock(nullptr);
    UiClock::useClock(nullptr);
    InputRouter::shutdown();
    Logger::release();
    Paths::setDataFolderOverride(std::nullopt);
    Paths::setConfigFilesOverride(std::nullopt);
  }
  BenchScene(const BenchScene&) = delete;
  BenchScene& operator=(const BenchScene&) = delete;

  std::shared_ptr<VirtualClock> clock;

 private:
  const test::ScratchFolder folder_;
  std::unique_ptr<Font> font_;
};

}  // namespace greenmoot::bench
