#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "app/FrameScript.h"
#include "app/HeadlessScript.h"

namespace greenmoot {

// Plays a parsed script: at the start of each frame it injects that frame's input
// into the window's message stream and carries out the other commands.
class ScriptPlayer final : public FrameScript {
 public:
  // Writers for the `dump` (game state as JSON) and `screenshot` (last frame as PNG)
  // verbs; each answers false when the file could not be written.
  using FileWriter = std::function<bool(const std::filesystem::path&)>;
  // Reads one of the numbers `until` can watch (kScriptProbes); none for an unknown name.
  using Probe = std::function<std::optional<std::int64_t>(std::string_view name)>;
  // Where a named point (kScriptPoints) is now; none when it is not on the screen.
  using Locator = std::function<std::optional<std::pair<int, int>>(std::string_view name)>;
  struct Hooks {
    FileWriter dump;
    FileWriter screenshot;
    Probe probe;
    Locator locate;
  };

  ScriptPlayer(std::vector<ScriptCommand> commands, Hooks hooks);

  void beginFrame(std::uint64_t frame, AppFramework& app) override;

  // False once a screenshot or dump could not be written or a wait ran out; the run
  // ends at once when a wait runs out.
  bool succeeded() const { return succeeded_; }

 private:
  // False while an `until` holds the script.
  bool execute(const ScriptCommand& command, std::uint64_t frame, AppFramework& app);
  bool conditionHolds(const ScriptCommand& command) const;

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  Hooks hooks_;
  // The release half of a click, due on the next frame.
  std::optional<ScriptCommand> pendingRelease_;
  std::uint64_t delay_ = 0;  // frames the waits so far have added to every later line
  std::optional<std::uint64_t> waitStart_;
  bool succeeded_ = true;
};

}  // namespace greenmoot
