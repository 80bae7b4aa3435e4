#include "app/ScriptPlayer.h"

#include <cstdio>

#include "app/AppFramework.h"

namespace greenmoot {
namespace {

PlatformEvent pointerEvent(PlatformEvent::Kind kind, int x, int y) {
  PlatformEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  return event;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Writers writers)
    : commands_(std::move(commands)), writers_(std::move(writers)) {}

void ScriptPlayer::beginFrame(std::uint64_t frame, AppFramework& app) {
  if (pendingRelease_) {
    app.inject(pointerEvent(PlatformEvent::Kind::LeftUp, pendingRelease_->x, pendingRelease_->y));
    pendingRelease_.reset();
  }
  while (next_ < commands_.size() && commands_[next_].frame <= frame) {
    execute(commands_[next_], app);
    ++next_;
  }
}

void ScriptPlayer::execute(const ScriptCommand& command, AppFramework& app) {
  using Verb = ScriptCommand::Verb;
  using Kind = PlatformEvent::Kind;
  switch (command.verb) {
    case Verb::Mouse:
      app.inject(pointerEvent(Kind::MouseMove, command.x, command.y));
      break;
    case Verb::Press:
      app.inject(pointerEvent(Kind::LeftDown, command.x, command.y));
      break;
    case Verb::Release:
      app.inject(pointerEvent(Kind::LeftUp, command.x, command.y));
      break;
    case Verb::Click:
      app.inject(pointerEvent(Kind::LeftDown, command.x, command.y));
      pendingRelease_ = command;
      break;
    case Verb::Key: {
      PlatformEvent event;
      event.key = command.key;
      event.kind = Kind::KeyDown;
      app.inject(event);
      event.kind = Kind::KeyUp;
      app.inject(event);
      break;
    }
    case Verb::Text:
      for (char character : command.text) {
        PlatformEvent event;
        event.kind = Kind::Text;
        event.ch = static_cast<std::uint8_t>(character);
        app.inject(event);
      }
      break;
    case Verb::Clock:
      app.services().clock->jump(command.seconds);
      break;
    case Verb::Screenshot:
      if (!writers_.screenshot || !writers_.screenshot(command.text)) {
        std::fprintf(stderr, "greenmoot: script line %d: could not write screenshot %s\n",
                     command.line, command.text.c_str());
        allWritten_ = false;
      }
      break;
    case Verb::Dump:
      if (!writers_.dump || !writers_.dump(command.text)) {
        std::fprintf(stderr, "greenmoot: script line %d: could not write dump %s\n",
                     command.line, command.text.c_str());
        allWritten_ = false;
      }
      break;
    case Verb::Quit:
      app.requestQuit();
      break;
  }
}

}  // namespace greenmoot
