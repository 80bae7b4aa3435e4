#pragma once

#include <cstdint>
#include <filesystem>
#include <istream>
#include <string>
#include <variant>
#include <vector>

#include "platform/Key.h"

namespace greenmoot {

// What `until` can wait for: a number the running game reports each frame.
inline constexpr const char* kScriptProbes[] = {"screen",  "held",    "selected", "dialogs",
                                                "message", "bug",     "bugkind",  "status",
                                                "sold",    "visitors"};
inline constexpr std::uint64_t kDefaultWaitFrames = 900;  // 30 seconds of game
// Points the pointer verbs can name instead of X Y: "bug", where a net catches the bug.
inline constexpr const char* kScriptPoints[] = {"bug"};

// One line of a headless script: at the start of `frame`, do the verb. An `until` holds
// the script until a probe reads a value; every later line then runs that much later.
struct ScriptCommand {
  enum class Verb { Mouse, Press, Release, Click, Key, Text, Clock, Screenshot, Dump, Quit, Until };

  std::uint64_t frame = 0;
  Verb verb = Verb::Quit;
  int x = 0;
  int y = 0;
  std::string at;  // a named point instead of x and y ("bug"), found when the line runs
  Key key = Key::Other;
  std::string text;                           // typed characters (ISO 8859-1) or a file name
  std::int64_t seconds = 0;                   // clock jump
  std::string probe;                          // until: which number to watch
  std::int64_t value = 0;                     // until: the reading that lets the script go on
  std::uint64_t within = kDefaultWaitFrames;  // until: frames to wait before giving up
  int line = 0;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses "FRAME VERB ARGS" lines; '#' starts a comment (except inside `text`).
// Commands come back ordered by frame, keeping file order within a frame.
std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::istream& input);
std::variant<std::vector<ScriptCommand>, ScriptError> loadScript(const std::filesystem::path& path);

}  // namespace greenmoot
