#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "media/Graphics.h"
#include "media/Picture.h"
#include "media/Surface.h"
#include "support/FakeWindowHost.h"
#include "support/IsolatedFiles.h"
#include "ui/Control.h"
#include "ui/Element.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"

namespace greenmoot::test {

using Journal = std::vector<std::string>;

// "m2", "c1", ...: a journal word followed by a number.
inline std::string tagged(const char* word, int value) {
  std::string text(word);
  text += std::to_string(value);
  return text;
}

// Every ui test starts from a fresh router and display.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InputRouter::shutdown();
    auto host = std::make_unique<FakeWindowHost>();
    host_ = host.get();
    Graphics::create(std::move(host), 800, 600, true);
  }
  void TearDown() override {
    Graphics::release();
    InputRouter::shutdown();
  }

  static InputRouter& router() { return InputRouter::instance(); }

  IsolatedFiles files_;  // no test reads or writes a developer's own files
  FakeWindowHost* host_ = nullptr;
  Journal journal_;
};

// An element that writes each event it gets as "<name>:<kind><value>" and answers as told.
class Probe final : public Element {
 public:
  Probe(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

  bool onMouse(int type, int, int) override { return note("m", type); }
  bool onKey(int type, int, int) override { return note("k", type); }
  bool onNotify(int code, int) override { return note("n", code); }

  bool answer = false;
  std::function<void()> whenCalled;

 private:
  bool note(const char* kind, int value) {
    journal_.push_back(name_ + ":" + kind + std::to_string(value));
    if (whenCalled) {
      whenCalled();
    }
    return answer;
  }

  std::string name_;
  Journal& journal_;
};

// A control whose input part (mouse only) is registered while the control is active.
class TestControl final : public Control {
 public:
  TestControl(int id, Journal& journal, int* destroyed = nullptr)
      : Control(id), journal_(journal), destroyed_(destroyed), part_(*this) {}
  ~TestControl() override {
    if (active_ && InputRouter::exists()) {
      InputRouter::instance().remove(&part_);
    }
    if (destroyed_ != nullptr) {
      ++*destroyed_;
    }
  }

  void moveTo(int x, int y) override { rect_ = Rect{x, y, x + width(), y + height()}; }
  Rect getRect() const override { return rect_; }
  int width() const override { return 10; }
  int height() const override { return 10; }
  void setActive(bool active) override {
    active_ = active;
    note(active ? "on" : "off");
    if (active) {
      InputRouter::instance().add(&part_, MASK_MOUSE);
    } else {
      InputRouter::instance().remove(&part_);
    }
  }
  void draw() override { note("draw"); }
  void drawOverlay() override { note("overlay"); }

  bool isActive() const { return active_; }
  // What a press does; the part answers true (handled) when this is set.
  std::function<void()> onPress;
  int mouseEvents = 0;

 private:
  struct Part final : Element {
    explicit Part(TestControl& owner) : owner_(owner) {}
    bool onMouse(int type, int, int) override {
      ++owner_.mouseEvents;
      owner_.note(tagged("m", type));
      if (type == MOUSE_PRESS && owner_.onPress) {
        owner_.onPress();
        return true;
      }
      return false;
    }
    TestControl& owner_;
  };

  void note(const std::string& what) { journal_.push_back(tagged("c", id()) + ":" + what); }

  Journal& journal_;
  int* destroyed_;
  Part part_;
  Rect rect_;
  bool active_ = false;
};

// A screen that journals its hooks and its mouse events, and never handles input.
class TestScreen : public Screen {
 public:
  TestScreen(std::string name, Journal& journal) : name_(std::move(name)), journal_(journal) {}

  bool onMouse(int type, int, int) override { return note(tagged("m", type)); }
  bool onKey(int type, int, int) override { return note(tagged("k", type)); }
  bool onNotify(int code, int) override { return note(tagged("n", code)); }

 protected:
  void onDraw() override { note("draw"); }
  void onDrawOverlay() override { note("overlay"); }
  void onUpdate() override { note("update"); }
  void onActivate(bool active) override { note(active ? "activate1" : "activate0"); }

  bool note(const std::string& what) {
    journal_.push_back(name_ + ":" + what);
    return false;
  }

 private:
  std::string name_;
  Journal& journal_;
};

// The nine frame colours of the tile picture built by makeTiles.
inline constexpr std::array<std::uint32_t, 9> kTileColours{0xFF110000u, 0xFF220000u, 0xFF330000u,
                                                           0xFF440000u, 0xFF550000u, 0xFF660000u,
                                                           0xFF770000u, 0xFF880000u, 0xFF990000u};

// A nine-frame tile picture, one solid colour per frame, cut 9 across and 1 down.
inline GridImage makeTiles(int tileWidth, int tileHeight) {
  Surface surface(tileWidth * 9, tileHeight, false);
  for (int y = 0; y < tileHeight; ++y) {
    for (int x = 0; x < surface.width; ++x) {
      surface.at(x, y) = kTileColours[static_cast<std::size_t>(x / tileWidth)];
    }
  }
  return GridImage(Picture(std::move(surface)), 9, 1);
}

}  // namespace greenmoot::test
