#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/LoadingScreen.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "state/GameState.h"
#include "support/FakeAudio.h"
#include "support/FakeWindowHost.h"
#include "support/IsolatedFiles.h"
#include "support/ScratchFolder.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"
#include "ui/TextService.h"

namespace greenmoot {

// Colours in failure messages as "(r, g, b)".
inline void PrintTo(const Colour& colour, std::ostream* out) {
  *out << '(' << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ')';
}

}  // namespace greenmoot

namespace greenmoot::test {

// The splash and loading screens over a picture folder of the test's own, a virtual
// clock that steps 1/30 s per tick, a display that shows nothing and a recording sound
// device.
class StartScreenTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartMillis = 1'767'225'600'000;  // a whole second

  void SetUp() override { start(kStartMillis); }

  void start(std::int64_t epochMillis) {
    std::filesystem::create_directories(root_ / "images");
    Paths::setAssetRootOverride(root_.path());
    clock_ = std::make_shared<VirtualClock>(epochMillis);
    GameState::useClock(clock_);
    GameState::instance();
    Graphics::create(std::make_unique<FakeWindowHost>(), 800, 600, true);
    SoundManager::create(audio_);
  }

  void TearDown() override {
    screen_.reset();
    SoundManager::release();
    if (Graphics::instance() != nullptr) {
      Graphics::instance()->setDefaultFont(nullptr);
    }
    font_.reset();
    ProgressMeterDrawer::release();
    TextService::shutdown();
    ImageBank::shutdown();
    Graphics::release();
    GameState::release();
    GameState::useClock(nullptr);
    InputRouter::shutdown();
    Logger::release();
    Paths::setAssetRootOverride(std::nullopt);
  }

  // A picture of one colour (0xRRGGBB) in the picture folder; the format is told by the
  // file's first bytes, so the name's extension does not matter.
  void writeSolid(const std::string& name, int width, int height, std::uint32_t rgb) {
    const std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height,
                                            0xFF000000u | rgb);
    ASSERT_TRUE(writePngRgba(root_ / "images" / name, pixels.data(), width, height)) << name;
  }
  void writePixels(const std::string& name, int width, int height,
                   const std::vector<std::uint32_t>& pixels) {
    ASSERT_TRUE(writePngRgba(root_ / "images" / name, pixels.data(), width, height)) << name;
  }

  // The small face as the default font, from an all-white glyph picture: every glyph
  // then draws as a solid white box of its width.
  void useWhiteFont() {
    writeSolid("GMfontsmall.png", 1035, 21, 0xFFFFFF);
    font_ = loadSmallFont();
    Graphics::instance()->setDefaultFont(font_.get());
  }

  template <typename ScreenType>
  ScreenType& show(int id) {
    auto screen = std::make_unique<ScreenType>();
    ScreenType& shown = *screen;
    screen_ = std::move(screen);
    GameState::instance().setScreen(id);
    screen_->setActive(true);
    return shown;
  }

  // One frame as the controller runs it, after the frame's 1/30 s has passed.
  void tick() {
    screen_->update();
    Graphics::instance()->fillRect(Rect{0, 0, 800, 600}, 0.0f, 0.0f, 0.0f, 1.0f);
    screen_->draw();
    clock_->waitForFrame();
  }

  static Colour pixel(int x, int y) { return Graphics::instance()->readPixel(x, y); }
  static int currentScreen() { return GameState::instance().currentScreen(); }

  const ScratchFolder root_;  // the picture folder
  IsolatedFiles files_;       // saves and the log
  std::shared_ptr<VirtualClock> clock_;
  FakeAudio audio_;
  std::unique_ptr<Font> font_;
  std::unique_ptr<Screen> screen_;
};

inline constexpr Colour kBlack{0, 0, 0, 255};
inline constexpr Colour kWhite{255, 255, 255, 255};

}  // namespace greenmoot::test
