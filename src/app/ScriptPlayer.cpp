/*
 * Plays back a parsed script one frame at a time. beginFrame first sends the release left over
 * from the last frame's click, then runs every command whose frame plus the accumulated wait delay
 * has arrived. It does this through execute, which turns pointer, key and text commands into
 * injected platform events and hands clock jumps, screenshots, dumps, probes and point lookups to
 * the app and the hooks. An until command holds the script until its probe reads the expected
 * value, pushing later commands back by the frames waited, and a failed wait or point lookup ends
 * the run.
 */
#include "app/ScriptPlayer.h"

#include <cstdio>

#include "app/AppFramework.h"

namespace greenmoot {
namespace {

// Only the kind and position are set; the other fields keep PlatformEvent's defaults.
PlatformEvent pointerEvent(PlatformEvent::Kind kind, int x, int y) {
  PlatformEvent event;
  event.kind = kind;
  event.x = x;
  event.y = y;
  return event;
}

}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands, Hooks hooks)
    : commands_(std::move(commands)), hooks_(std::move(hooks)) {}

void ScriptPlayer::beginFrame(std::uint64_t frame, AppFramework& app) {
  if (pendingRelease_) {
    app.inject(pointerEvent(PlatformEvent::Kind::LeftUp, pendingRelease_->x, pendingRelease_->y));
    pendingRelease_.reset();
  }
  // A command at frame 10 with 5 frames of delay runs at frame 15, and several due commands run in
  // the same frame, in order.
  while (next_ < commands_.size() && commands_[next_].frame + delay_ <= frame) {
    // A false result leaves next_ unchanged, so the same command is tried again next frame.
    if (!execute(commands_[next_], frame, app)) {
      return;
    }
    ++next_;
  }
}

bool ScriptPlayer::conditionHolds(const ScriptCommand& command) const {
  const std::optional<std::int64_t> reading =
      hooks_.probe ? hooks_.probe(command.probe) : std::nullopt;
  return reading && *reading == command.value;
}

bool ScriptPlayer::execute(const ScriptCommand& given, std::uint64_t frame, AppFramework& app) {
  using Verb = ScriptCommand::Verb;
  using Kind = PlatformEvent::Kind;
  ScriptCommand command = given;
  // A named point overrides the command's own x and y with where that point is now.
  if (!command.at.empty()) {
    const auto point = hooks_.locate ? hooks_.locate(command.at) : std::nullopt;
    if (!point) {
      // Pointing at something that is not there makes the rest of the script meaningless.
      std::fprintf(stderr, "greenmoot: script line %d: there is no %s to point at\n", command.line,
                   command.at.c_str());
      succeeded_ = false;
      app.requestQuit();
      // Emptying the list ends beginFrame's loop on this and every later frame.
      commands_.clear();
      return false;
    }
    command.x = point->first;
    command.y = point->second;
  }
  switch (command.verb) {
    case Verb::Mouse: app.inject(pointerEvent(Kind::MouseMove, command.x, command.y)); break;
    case Verb::Press: app.inject(pointerEvent(Kind::LeftDown, command.x, command.y)); break;
    case Verb::Release: app.inject(pointerEvent(Kind::LeftUp, command.x, command.y)); break;
    case Verb::Click:
      app.inject(pointerEvent(Kind::LeftDown, command.x, command.y));
      // The copy keeps the resolved position, so the release lands where the press did.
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
        // The cast keeps bytes above 127 from turning negative.
        event.ch = static_cast<std::uint8_t>(character);
        app.inject(event);
      }
      break;
    case Verb::Clock: app.services().clock->jump(command.seconds); break;
    case Verb::Screenshot:
      if (!hooks_.screenshot || !hooks_.screenshot(command.text)) {
        std::fprintf(stderr, "greenmoot: script line %d: could not write screenshot %s\n",
                     command.line, command.text.c_str());
        succeeded_ = false;
      }
      break;
    case Verb::Dump:
      if (!hooks_.dump || !hooks_.dump(command.text)) {
        std::fprintf(stderr, "greenmoot: script line %d: could not write dump %s\n", command.line,
                     command.text.c_str());
        succeeded_ = false;
      }
      break;
    case Verb::Quit: app.requestQuit(); break;
    case Verb::Until: {
      // The first try at a wait records its frame, and later tries reuse it.
      const std::uint64_t start = waitStart_.value_or(frame);
      if (conditionHolds(command)) {
        delay_ += frame - start;
        waitStart_.reset();
        break;
      }
      // If the condition never holds, the run fails once within frames have passed since the first
      // try.
      if (frame - start >= command.within) {
        std::fprintf(stderr, "greenmoot: script line %d: %s never read %lld within %llu frames\n",
                     command.line, command.probe.c_str(), static_cast<long long>(command.value),
                     static_cast<unsigned long long>(command.within));
        succeeded_ = false;
        app.requestQuit();
        commands_.clear();
        return false;
      }
      waitStart_ = start;
      return false;
    }
  }
  return true;
}

}  // namespace greenmoot
