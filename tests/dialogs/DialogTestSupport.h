#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Font.h"
#include "media/Graphics.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "media/WindowHost.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "support/FakeAudio.h"
#include "support/IsolatedFiles.h"
#include "support/ScriptedWindowHost.h"
#include "ui/Control.h"
#include "ui/Dialog.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"
#include "ui/UiClock.h"

namespace greenmoot::test {

// The screen a dialog opens over: a plain fill, or a picture when one is given.
class Backdrop final : public Screen {
 public:
  std::optional<Image> picture;

 protected:
  void onDraw() override {
    if (picture) {
      display().drawImage(*picture, 0, 0);
    } else {
      display().fillRect(Rect{0, 0, 800, 600}, Colour{40, 60, 90, 255});
    }
  }
};

// Solid colours of the stand-in pictures, so a test can tell what was drawn where.
inline constexpr std::uint32_t kRadioBlankColour = 0xFF00FFFFu;
inline constexpr std::uint32_t kRadioSelectedColour = 0xFFFF00FFu;
inline constexpr std::uint32_t kKnobColour = 0xFF804000u;

// Every dialog test: its own save and settings folders, a virtual clock, the main menu as
// the current screen, a window, a sound device that records what plays, and the game font
// (solid white glyphs of the real widths). Pictures are stand-ins of the real sizes in
// solid colours, unless the test asks for the real ones.
class DialogsTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartMillis = 1'700'000'000'000;

  void SetUp() override { start(false); }
  void TearDown() override { stop(); }

  // With real pictures, false when the build tree has none to offer.
  bool start(bool realPictures) {
    InputRouter::shutdown();
    GameState::release();
    Logger::release();
    files_ = std::make_unique<IsolatedFiles>();
    bool ready = true;
    if (realPictures) {
      const std::filesystem::path root = Paths::executableFolder().parent_path();
      ready = std::filesystem::exists(root / "images" / "GreenDlgTileGrid.png");
      Paths::setAssetRootOverride(root);
    } else {
      Paths::setAssetRootOverride(files_->folder());
      writeStandInPictures();
    }
    clock_ = std::make_shared<VirtualClock>(kStartMillis);
    GameState::useClock(clock_);
    UiClock::useClock(clock_);
    GameState::instance().setScreen(SCREEN_MAIN_MENU);
    auto host = std::make_unique<ScriptedWindowHost>();
    host_ = host.get();
    Graphics::create(std::move(host), 800, 600, true);
    font_ = loadSmallFont();
    Graphics::instance()->setDefaultFont(font_.get());
    SoundManager::create(audio_, [] {
      const PlayerBlock& player = GameState::instance().player;
      MusicOptions options;
      options.volume = player.musicVolume;
      for (std::size_t i = 0; i < options.tracks.size(); ++i) {
        options.tracks[i] = player.musicTracks[i] != 0;
      }
      return options;
    });
    return ready;
  }

  void stop() {
    SoundManager::release();
    Graphics::release();
    font_.reset();
    GameState::release();
    GameState::useClock(nullptr);
    UiClock::useClock(nullptr);
    InputRouter::shutdown();
    Logger::release();
    Paths::setAssetRootOverride(std::nullopt);
    files_.reset();
  }

  void writePicture(const std::string& name, int width, int height,
                    const std::function<std::uint32_t(int x, int y)>& colour) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        pixels[static_cast<std::size_t>(y * width + x)] = colour(x, y);
      }
    }
    const std::filesystem::path folder = files_->folder() / "images";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(writePngRgba(folder / name, pixels.data(), width, height)) << name;
  }
  void writeSolid(const std::string& name, int width, int height, std::uint32_t colour) {
    writePicture(name, width, height, [colour](int, int) { return colour; });
  }

  void writeStandInPictures() {
    // Tiles: a dark border one pixel wide around a light centre, so frames are easy to see.
    for (const char* name : {"GreenDlgTileGrid.png", "OrangeDlgTileGrid.png"}) {
      writePicture(name, 576, 64,
                   [](int x, int) { return x % 64 == 0 ? 0xFF204020u : 0xFFF0E8D0u; });
    }
    writeSolid("wideGMButton.png", 450, 40, 0xFF306030u);
    writeSolid("wideGMButton02.png", 390, 34, 0xFF306030u);
    writePicture("CheckboxStrip.png", 64, 30,
                 [](int x, int) { return x < 32 ? 0xFFFFFFFFu : 0xFF00A000u; });
    writeSolid("radioblank.png", 30, 30, kRadioBlankColour);
    writeSolid("radioselected.png", 30, 30, kRadioSelectedColour);
    writeSolid("WideSlider2.png", 270, 32, 0xFF604020u);
    writeSolid("sliderhandle.png", 22, 32, kKnobColour);
    writeSolid("GMfontsmall.png", 1035, 21, 0xFFFFFFFFu);
  }

  // A vrk.ini that the game reads as its settings file.
  void useConfig(const std::string& text) {
    const std::filesystem::path path = files_->folder() / "vrk.ini";
    std::ofstream(path, std::ios::trunc) << text;
    Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{path});
  }

  // Shows a dialog as its run does, without its frame loop: active, in front of
  // everything, and faded in; the test then plays through the input router.
  static void open(Dialog& dialog) {
    dialog.setActive(true);
    InputRouter::instance().setBarrier(&dialog);
    for (int frame = 0; frame < 20 && dialog.alpha() < 1.0f; ++frame) {
      dialog.update();
    }
  }
  // Frames until an answered dialog has faded away; false if it never does.
  static bool finishes(Dialog& dialog) {
    for (int frame = 0; frame < 20 && !dialog.isFinished(); ++frame) {
      dialog.update();
    }
    return dialog.isFinished();
  }

  static void click(int x, int y) {
    InputRouter& router = InputRouter::instance();
    router.mouse(MOUSE_MOVE, x, y);
    router.mouse(MOUSE_PRESS, x, y);
    router.mouse(MOUSE_RELEASE, x, y);
  }
  static void click(const Control& control) {
    const Rect rect = control.getRect();
    click((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
  }
  // A key as the window reports it: pressed, the character it types, released.
  static void press(int code, int character = 0) {
    InputRouter& router = InputRouter::instance();
    router.key(KEY_DOWN, code, 0);
    if (character != 0) {
      router.key(KEY_CHAR, 0, character);
    }
    router.key(KEY_UP, code, 0);
  }
  static void pressEnter() { press(1003, 13); }
  static void pressEscape() { press(1000, 27); }
  static void type(const std::string& text) {
    for (const char character : text) {
      InputRouter::instance().key(KEY_CHAR, 0, static_cast<unsigned char>(character));
    }
  }

  // The next dialog that runs its own loop gets this key once it has faded in.
  void answerWith(int code, int character) {
    questionFrames_ = 0;
    host_->onFrame = [this, code, character](int) {
      if (++questionFrames_ == 12) {
        press(code, character);
      }
    };
  }

  static Colour pixel(int x, int y) { return Graphics::instance()->readPixel(x, y); }
  static Colour colourOf(std::uint32_t argb) {
    return Colour{static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                  static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
  }
  static std::filesystem::path savePath(int slot) { return Paths::savePath(slot); }

  std::unique_ptr<IsolatedFiles> files_;
  std::shared_ptr<VirtualClock> clock_;
  ScriptedWindowHost* host_ = nullptr;
  std::unique_ptr<Font> font_;
  FakeAudio audio_;
  int questionFrames_ = 0;  // frames of the last question asked
};

}  // namespace greenmoot::test
