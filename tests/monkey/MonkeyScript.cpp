#include "MonkeyScript.h"

#include <array>
#include <sstream>
#include <string_view>

namespace greenmoot::monkey {
namespace {

// The main menu's Quit button: a press there would end the run early.
bool onQuitButton(int x, int y) { return x >= 295 && x <= 505 && y >= 510 && y <= 600; }

constexpr std::array<const char*, 28> kKeys = {
    "Escape", "Return",   "Tab",  "Left", "Right",     "Up",        "Down",
    "PageUp", "PageDown", "Home", "End",  "Delete",    "F1",        "F3",
    "F10",    "1",        "2",    "3",    "4",         "5",         "m",
    "s",      "p",        "c",    "n",    "Backspace", "LeftShift", "F2"};

// Characters for typed text, Latin-1 letters and punctuation included.
constexpr std::string_view kTyped = "abcdefghijklmnopqrstuvwxyz ABCXYZ0123456789 &=#%+-_.,;:!?'\"";

class Generator {
 public:
  Generator(std::uint32_t seed, int frames) : random_(seed), frames_(frames) {}

  std::string script(bool richSave) {
    preamble(richSave);
    while (frame_ < frames_) {
      frame_ += 1 + below(6);
      action();
    }
    line(frames_, "quit");
    return out_.str();
  }

 private:
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint32_t>(n)); }
  void line(int frame, const std::string& text) { out_ << frame << ' ' << text << '\n'; }
  void at(const std::string& text) { line(frame_, text); }

  // Past the splash; a new player also names itself and declines the story's tutorial.
  void preamble(bool richSave) {
    for (int f = 0; f < 4; ++f) {
      line(f, "click 400 300");
    }
    if (richSave) {
      line(5, "until screen 1 within 600");
      frame_ = 10;
      return;
    }
    line(5, "until screen 2 within 600");
    line(6, "click 480 350");
    line(20, "text Monkey");
    line(25, "click 311 387");
    line(26, "until screen 6 within 600");
    line(30, "click 400 300");
    line(31, "until screen 7 within 600");
    line(91, "click 490 575");  // no tutorial, once the question has faded in
    line(92, "until screen 1 within 600");
    frame_ = 100;
  }

  std::pair<int, int> point() {
    int x = 0;
    int y = 0;
    do {
      // Mostly on the display, now and then a little off it.
      x = below(880) - 40;
      y = below(680) - 40;
    } while (onQuitButton(x, y));
    return {x, y};
  }
  std::string at(const char* verb, std::pair<int, int> p) {
    return std::string(verb) + ' ' + std::to_string(p.first) + ' ' + std::to_string(p.second);
  }

  void action() {
    const int roll = below(100);
    if (roll < 30) {
      at(at("click", point()));
    } else if (roll < 45) {
      drag();
    } else if (roll < 65) {
      at(at("mouse", point()));
    } else if (roll < 85) {
      at(std::string("key ") + kKeys[static_cast<std::size_t>(below(kKeys.size()))]);
    } else if (roll < 92) {
      // Starts with a letter: a line of spaces alone would type nothing.
      std::string text = "text x";
      for (int n = below(12); n > 0; --n) {
        const int pick = below(70);
        if (pick < 60) {
          text += kTyped[static_cast<std::size_t>(pick) % kTyped.size()];
        } else {  // a Latin-1 letter, written in UTF-8 as scripts are
          text += static_cast<char>(0xC3);
          text += static_cast<char>(0x80 + below(64));
        }
      }
      at(text);
    } else {
      clockJump();
    }
  }

  void drag() {
    const std::pair<int, int> from = point();
    at(at("mouse", from));
    at(at("press", from));
    for (int steps = 1 + below(4); steps > 0; --steps) {
      frame_ += 1;
      at(at("mouse", point()));
    }
    frame_ += 1;
    at(at("release", point()));
  }

  // Seconds, hours, days, and now and then years, forward and back.
  void clockJump() {
    const int kind = below(20);
    long long seconds = 1 + below(120);
    if (kind >= 8) {
      seconds = 3600LL * (1 + below(48));
    }
    if (kind >= 16) {
      seconds = 86'400LL * (1 + below(400));
    }
    if (kind == 19) {
      seconds = 365LL * 86'400 * (1 + below(30));
    }
    const bool back = below(4) == 0;
    at(std::string("clock ") + (back ? "-" : "+") + std::to_string(seconds));
  }

  std::mt19937 random_;
  int frames_;
  int frame_ = 0;
  std::ostringstream out_;
};

}  // namespace

std::string monkeyScript(std::uint32_t seed, int frames, bool richSave) {
  return Generator(seed, frames).script(richSave);
}

}  // namespace greenmoot::monkey
