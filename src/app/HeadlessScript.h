#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "platform/Key.h"

namespace greenmoot {

// One line of a headless script: at the start of `frame`, do the verb.
struct ScriptCommand {
  enum class Verb { Mouse, Press, Release, Click, Key, Text, Clock, Screenshot, Dump, Quit };

  std::uint64_t frame = 0;
  Verb verb = Verb::Quit;
  int x = 0;
  int y = 0;
  Key key = Key::Other;
  std::string text;          // typed characters (ISO 8859-1) or a file name
  std::int64_t seconds = 0;  // clock jump
  int line = 0;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses "FRAME VERB ARGS" lines; '#' starts a comment (except inside `text`).
// Commands come back ordered by frame, keeping file order within a frame.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::istream& input);
std::variant<std::vector<ScriptCommand>, ScriptError> loadScript(
    const std::filesystem::path& path);

}  // namespace greenmoot
