/*
 * Reads a headless script, one command per line in the form "FRAME VERB ARGS", into ScriptCommand
 * values that the script player runs at the start of their frames. parseLine checks a single line,
 * word by word, using nextWord and parseNumber, and gives back an error message or an empty
 * string. parseScript skips blank and comment lines and stops at the first bad line, which it
 * reports with that line's number. The commands that pass are then stably sorted by frame.
 */
#include "app/HeadlessScript.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/Clock.h"
#include "platform/Latin1.h"
#include "ui/KeyTable.h"

namespace greenmoot {
namespace {

// Beyond these a script asks for nothing the game could show: points far off the display,
// jumps past either end of the calendar.
constexpr int kFarthestPoint = 100'000;
// kLatestEpochMillis is in milliseconds; dividing by 1000 turns it into the greatest clock jump in
// seconds.
constexpr std::int64_t kLongestJump = kLatestEpochMillis / 1000;

using Verb = ScriptCommand::Verb;

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) {
    return {};
  }
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Splits off the next whitespace-separated word; what follows it keeps its spaces.
std::string_view nextWord(std::string_view& rest) {
  // A rest that holds only blanks becomes empty: npos is clamped to the size.
  rest.remove_prefix(std::min(rest.find_first_not_of(" \t\r"), rest.size()));
  const auto end = rest.find_first_of(" \t");
  const std::string_view word = rest.substr(0, end);
  // The separator before the remaining text stays in rest, which lets text skip exactly one of
  // them.
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
  return word;
}

template <typename Number>
bool parseNumber(std::string_view word, Number& value) {
  // from_chars rejects a leading '+', so it is dropped first: "+3600" reads as 3600.
  if (!word.empty() && word.front() == '+') {
    word.remove_prefix(1);
  }
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be used up, so "12x" fails, and so does an empty word.
  return error == std::errc() && end == word.data() + word.size() && !word.empty();
}

std::string_view stripComment(std::string_view text) {
  const auto hash = text.find('#');
  return hash == std::string_view::npos ? text : text.substr(0, hash);
}

struct VerbName {
  std::string_view name;
  Verb verb;
};

constexpr VerbName kVerbs[] = {
    {"mouse", Verb::Mouse},     {"press", Verb::Press},
    {"release", Verb::Release}, {"click", Verb::Click},
    {"key", Verb::Key},         {"text", Verb::Text},
    {"clock", Verb::Clock},     {"screenshot", Verb::Screenshot},
    {"dump", Verb::Dump},       {"quit", Verb::Quit},
    {"until", Verb::Until},
};

// Parses one non-empty line; an empty message means success.
std::string parseLine(std::string_view line, ScriptCommand& command) {
  std::string_view rest = line;
  const std::string_view frameWord = nextWord(rest);
  // Frames are absolute, so a '+' is refused here even though parseNumber accepts it. The unsigned
  // parse already rejects a '-'.
  if (!parseNumber(frameWord, command.frame) || frameWord.front() == '+') {
    return "expected a frame number, found \"" + std::string(frameWord) + "\"";
  }
  const std::string_view verbWord = nextWord(rest);
  const auto* found = std::find_if(std::begin(kVerbs), std::end(kVerbs),
                                   [&](const VerbName& v) { return v.name == verbWord; });
  if (found == std::end(kVerbs)) {
    return verbWord.empty() ? "missing verb" : "unknown verb \"" + std::string(verbWord) + "\"";
  }
  command.verb = found->verb;
  if (command.verb == Verb::Text) {
    // Everything after one separator is typed as it stands, '#' included.
    if (!rest.empty()) {
      // Only one separator goes: in "10 text  hi" the body is " hi", with its leading space.
      rest.remove_prefix(1);
    }
    // Only carriage returns are cut from the end; a body made only of '\r' gives npos + 1, which
    // is 0, and so an empty body.
    const std::string_view body = rest.substr(0, rest.find_last_not_of("\r") + 1);
    command.text = latin1FromUtf8(body);
    return command.text.empty() ? "text needs characters to type" : "";
  }
  rest = stripComment(rest);
  switch (command.verb) {
    case Verb::Mouse:
    case Verb::Press:
    case Verb::Release:
    case Verb::Click: {
      const std::string_view xWord = nextWord(rest);
      // A named point such as "bug" stands in for the coordinates; its position is worked out when
      // the line runs.
      const bool named = std::any_of(std::begin(kScriptPoints), std::end(kScriptPoints),
                                     [&](const char* name) { return xWord == name; });
      if (named) {
        command.at = std::string(xWord);
        break;
      }
      const std::string_view yWord = nextWord(rest);
      if (!parseNumber(xWord, command.x) || !parseNumber(yWord, command.y)) {
        return std::string(verbWord) + " needs two whole numbers X Y, or bug";
      }
      // Both coordinates must lie within ±kFarthestPoint.
      const auto far = [](int v) { return v > kFarthestPoint || v < -kFarthestPoint; };
      if (far(command.x) || far(command.y)) {
        return std::string(verbWord) + " takes points within " + std::to_string(kFarthestPoint) +
               " pixels of the display";
      }
      break;
    }
    case Verb::Key: {
      const std::string_view name = nextWord(rest);
      // Named keys are pressed; a word that maps to exactly one character, such as "a", becomes a
      // Text command that types it.
      if (const auto key = keyByName(name)) {
        command.key = *key;
      } else {
        // A single character is typed instead of pressed.
        command.text = latin1FromUtf8(name);
        if (command.text.size() != 1) {
          return "unknown key \"" + std::string(name) + "\"";
        }
        command.verb = Verb::Text;
      }
      break;
    }
    case Verb::Clock:
      if (!parseNumber(nextWord(rest), command.seconds)) {
        return "clock needs a number of seconds, like +3600";
      }
      // The jump may go either way, up to kLongestJump seconds.
      if (command.seconds > kLongestJump || command.seconds < -kLongestJump) {
        return "clock jumps at most " + std::to_string(kLongestJump) +
               " seconds (the whole calendar up to the year 9999)";
      }
      break;
    case Verb::Screenshot:
    case Verb::Dump:
      command.text = std::string(nextWord(rest));
      if (command.text.empty()) {
        return std::string(verbWord) + " needs a file name";
      }
      break;
    case Verb::Until: {
      command.probe = std::string(nextWord(rest));
      const bool known = std::any_of(std::begin(kScriptProbes), std::end(kScriptProbes),
                                     [&](const char* name) { return command.probe == name; });
      if (!known) {
        return "until needs something to watch, like \"until screen 2\"";
      }
      if (!parseNumber(nextWord(rest), command.value)) {
        return "until needs the value to wait for";
      }
      // "within N" is optional, and N must not be 0; without it, within keeps kDefaultWaitFrames.
      if (std::string_view word = nextWord(rest); word == "within") {
        if (!parseNumber(nextWord(rest), command.within) || command.within == 0) {
          return "within needs a number of frames";
        }
      } else if (!word.empty()) {
        return "unexpected \"" + std::string(word) + "\" after until";
      }
      break;
    }
    case Verb::Quit:
    case Verb::Text: break;
  }
  // Words left after a verb's arguments make the line fail, so "quit now" is an error.
  if (!trim(rest).empty()) {
    return "unexpected \"" + std::string(trim(rest)) + "\" after " + std::string(verbWord);
  }
  return "";
}

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> parseScript(std::istream& input) {
  std::vector<ScriptCommand> commands;
  std::string raw;
  int lineNumber = 0;
  while (std::getline(input, raw)) {
    ++lineNumber;
    // Blank lines and lines whose first non-blank character is '#' are skipped, though they are
    // still counted for line numbers.
    if (const std::string_view trimmed = trim(raw); trimmed.empty() || trimmed.front() == '#') {
      continue;
    }
    // Trailing spaces stay: `text` types them. Every other verb reads whole words.
    std::string_view line = raw;
    // The trimmed text is not empty, so a non-blank character exists and this never removes npos
    // characters.
    line.remove_prefix(line.find_first_not_of(" \t"));
    line = line.substr(0, line.find_last_not_of('\r') + 1);
    ScriptCommand command;
    command.line = lineNumber;
    if (std::string message = parseLine(line, command); !message.empty()) {
      return ScriptError{lineNumber, std::move(message)};
    }
    commands.push_back(std::move(command));
  }
  // The stable sort keeps file order among commands of the same frame.
  std::stable_sort(
      commands.begin(), commands.end(),
      [](const ScriptCommand& a, const ScriptCommand& b) { return a.frame < b.frame; });
  return commands;
}

std::variant<std::vector<ScriptCommand>, ScriptError> loadScript(
    const std::filesystem::path& path) {
  std::ifstream file(path);
  if (!file) {
    return ScriptError{0, "cannot read the script file"};
  }
  return parseScript(file);
}

}  // namespace greenmoot
