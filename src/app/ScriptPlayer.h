#pragma once

#include <functional>
#include <optional>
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
  struct Writers {
    FileWriter dump;
    FileWriter screenshot;
  };

  ScriptPlayer(std::vector<ScriptCommand> commands, Writers writers);

  void beginFrame(std::uint64_t frame, AppFramework& app) override;

  // False once a screenshot or dump could not be written.
  bool allWritten() const { return allWritten_; }

 private:
  void execute(const ScriptCommand& command, AppFramework& app);

  std::vector<ScriptCommand> commands_;
  std::size_t next_ = 0;
  Writers writers_;
  // The release half of a click, due on the next frame.
  std::optional<ScriptCommand> pendingRelease_;
  bool allWritten_ = true;
};

}  // namespace greenmoot
