#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "media/Colour.h"
#include "media/Font.h"
#include "media/FontGlyphs.h"
#include "media/Graphics.h"
#include "media/Picture.h"
#include "media/SoundManager.h"
#include "media/Surface.h"
#include "platform/Clock.h"
#include "platform/Paths.h"
#include "support/FakeAudio.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"
#include "ui/Tooltip.h"
#include "ui/UiClock.h"
#include "ui/UiTestSupport.h"

namespace greenmoot {

inline void PrintTo(const Colour& colour, std::ostream* out) {
  *out << "(" << int{colour.red} << ", " << int{colour.green} << ", " << int{colour.blue} << ", "
       << int{colour.alpha} << ")";
}

}  // namespace greenmoot

namespace greenmoot::test {

// A clock whose millisecond ticks a test sets.
class ManualClock final : public Clock {
 public:
  std::int64_t epochMillis() const override { return 0; }
  std::uint32_t ticks() const override { return now; }
  void jump(std::int64_t) override {}

  std::uint32_t now = 1000;
};

// One notification a screen received.
struct Notified {
  int code;
  int argument;
  friend bool operator==(const Notified&, const Notified&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const Notified& notified) {
  return out << "{" << notified.code << ", " << notified.argument << "}";
}

// A screen that keeps every notification it receives and answers them as told.
class NotedScreen final : public Screen {
 public:
  bool onNotify(int code, int argument) override {
    notes.push_back(Notified{code, argument});
    if (whenNotified) {
      whenNotified(notes.back());
    }
    return answer;
  }

  std::vector<Notified> notes;
  bool answer = false;
  std::function<void(const Notified&)> whenNotified;

 protected:
  void onDraw() override {}
};

// Distinct opaque colours for the frames of the strips built by makeStrip.
inline constexpr std::array<Colour, 4> kFrameColours{Colour{200, 0, 0, 255}, Colour{0, 200, 0, 255},
                                                     Colour{0, 0, 200, 255},
                                                     Colour{200, 200, 0, 255}};

// A strip of `frames` frames, each frameWidth x height in its own colour. Its frame
// rectangles are one column narrower than frameWidth.
inline StripImage makeStrip(int frames, int frameWidth, int height) {
  Surface surface(frames * frameWidth, height, false);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      const Colour& colour = kFrameColours[static_cast<std::size_t>(x / frameWidth)];
      surface.at(x, y) = 0xFF000000u | (std::uint32_t{colour.red} << 16) |
                         (std::uint32_t{colour.green} << 8) | colour.blue;
    }
  }
  return StripImage(Picture(std::move(surface)), frames);
}

// Every widget test: the small face with solid glyphs as the default font (so text shows
// as blocks of its colour), a screen whose area starts at (100, 50), a clock the test
// turns, and a sound device that records what plays.
class WidgetTest : public UiTest {
 protected:
  static constexpr int kOriginX = 100;
  static constexpr int kOriginY = 50;

  void SetUp() override {
    UiTest::SetUp();
    clock_ = std::make_shared<ManualClock>();
    UiClock::useClock(clock_);
    font_.load(Picture(Surface(1035, 21, true, 0xFFFFFFFFu)), smallFontGlyphs(), 0);
    Graphics::instance()->setDefaultFont(&font_);
    SoundManager::create(audio_);
    screen_ = std::make_unique<NotedScreen>();
    screen_->setArea(kOriginX, kOriginY, kOriginX + 400, kOriginY + 300);
    screen_->setActive(true);
  }
  void TearDown() override {
    screen_.reset();
    SoundManager::release();
    Tooltip::setDefaultOffset(34, 0);
    UiClock::useClock(nullptr);
    Paths::setAssetRootOverride(std::nullopt);  // for tests that write pictures
    UiTest::TearDown();
  }

  template <typename T>
  T* add(std::unique_ptr<T> control) {
    return static_cast<T*>(screen_->addChild(std::move(control)));
  }

  // Files of the effects played so far, in order.
  std::vector<std::string> played() const {
    std::vector<std::string> files;
    for (const auto& voice : audio_.voices) {
      files.push_back(voice.file);
    }
    return files;
  }

  // A display point given relative to the screen's area.
  static bool mouse(int type, int x, int y) {
    return InputRouter::instance().mouse(type, kOriginX + x, kOriginY + y);
  }
  static bool type(const std::string& text) {
    bool handled = true;
    for (const char character : text) {
      handled = InputRouter::instance().key(KEY_CHAR, 0, static_cast<unsigned char>(character)) &&
                handled;
    }
    return handled;
  }

  static Colour pixel(int x, int y) { return Graphics::instance()->readPixel(x, y); }
  static void clearDisplay(const Colour& colour) {
    Graphics::instance()->fillRect(Rect{0, 0, 800, 600}, colour);
  }
  // The top-left-most pixel of exactly this colour, scanning row by row; (-1, -1) if none.
  static std::pair<int, int> firstPixel(const Colour& colour) {
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) {
        if (pixel(x, y) == colour) {
          return {x, y};
        }
      }
    }
    return {-1, -1};
  }

  std::shared_ptr<ManualClock> clock_;
  Font font_;
  FakeAudio audio_;
  std::unique_ptr<NotedScreen> screen_;
};

}  // namespace greenmoot::test
