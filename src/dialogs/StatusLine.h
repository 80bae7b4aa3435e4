#pragma once

#include <cstdint>

namespace greenmoot {

// The one line of coloured text under the greenhouse that reports the outcome of the
// player's last action for four seconds, and says "Time Paused" while time is stopped.
class StatusLine final {
 public:
  // Colours of the line: good news, notice, neutral, refusal.
  static constexpr int kGreen = 1;
  static constexpr int kYellow = 2;
  static constexpr int kWhite = 3;
  static constexpr int kRed = 4;
  static constexpr int kTimePaused = 390;
  static constexpr int kUnpaused = 391;

  static StatusLine& instance();
  static void release();

  // Shows text `id` for four seconds; the text already shown keeps its time.
  void show(int id, int style);
  // Shows text `id` for four seconds from now, even when it is showing already: for a text
  // that must stay while something goes on.
  void renew(int id, int style);
  // Draws the current text, or "Time Paused" while time is stopped.
  void draw();

  int shownId() const { return id_; }
  // The text on the line now (0 for none): the last shown one until its time is up, then
  // "Time Paused" while time is stopped.
  int currentId() const;
  int style() const { return style_; }

 private:
  StatusLine() = default;

  int id_ = 0;  // 0 = none
  int style_ = 0;
  std::int64_t until_ = 0;  // wall-clock second up to which it shows
};

}  // namespace greenmoot
