/*
 * Keeps one lazily created status line in a file-level singleton whose text id, colour and expiry
 * second are shared by every caller. show and renew set them, and draw both paints and updates
 * them: lapsed text is cleared, or replaced by "Time Paused" in renewed three-second spells while
 * time is stopped.
 */
#include "dialogs/StatusLine.h"

#include <memory>

#include "records/GameSpeed.h"
#include "state/GameState.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr std::int64_t kShowSeconds = 4;
constexpr std::int64_t kPausedSeconds = 3;

std::unique_ptr<StatusLine> gStatusLine;

}  // namespace

StatusLine& StatusLine::instance() {
  if (!gStatusLine) {
    gStatusLine.reset(new StatusLine());
  }
  return *gStatusLine;
}

void StatusLine::release() { gStatusLine.reset(); }

void StatusLine::show(int id, int style) {
  // Showing the same id again, for example on every frame, keeps its first expiry, so it still
  // lapses four seconds after it first appeared.
  if (id == id_) {
    return;
  }
  id_ = id;
  style_ = style;
  until_ = GameState::instance().wallSeconds() + kShowSeconds;
}

void StatusLine::renew(int id, int style) {
  // Clearing the id gets past show's same-id check, so the four seconds restart from now.
  id_ = 0;
  show(id, style);
}

int StatusLine::currentId() const {
  const GameState& state = GameState::instance();
  if (id_ != 0 && state.wallSeconds() <= until_) {
    return id_;
  }
  return isTimeStopped(state.player.gameSpeed) ? kTimePaused : 0;
}

void StatusLine::draw() {
  GameState& state = GameState::instance();
  const std::int64_t now = state.wallSeconds();
  // draw changes state: lapsed text is cleared, or "Time Paused" is renewed three seconds at a
  // time.
  if (id_ == 0 || now > until_) {
    if (!isTimeStopped(state.player.gameSpeed)) {
      id_ = 0;
      return;
    }
    id_ = kTimePaused;
    style_ = kWhite;
    until_ = now + kPausedSeconds;
  }
  TextService::instance().drawStatus(id_, style_);
}

}  // namespace greenmoot
