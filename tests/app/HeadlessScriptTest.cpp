/*
 * Tests parseScript on in-memory text. Each line holds a frame, a verb and the verb's arguments;
 * blank lines and '#' comments are skipped. The tests check that commands come back sorted by
 * frame, stable within a frame, that typed text is converted to Latin-1, that trailing spaces
 * survive only for text, and that a malformed line yields a ScriptError with its line number and a
 * message naming the offending word.
 */
#include <sstream>

#include <gtest/gtest.h>

#include "app/HeadlessScript.h"

namespace greenmoot {
namespace {

using Verb = ScriptCommand::Verb;

// The result holds either the sorted commands or the first ScriptError.
std::variant<std::vector<ScriptCommand>, ScriptError> parse(const std::string& text) {
  std::istringstream input(text);
  return parseScript(input);
}

TEST(HeadlessScript, ParsesEveryVerb) {
  const auto result = parse(
      "# a comment line\n"
      "\n"
      "0 mouse 10 20\n"
      "1 press 30 40   # trailing comment\n"
      "2 release 31 41\n"
      "3 click 5 6\n"
      "4 key Escape\n"
      "4 key f1\n"
      "5 key a\n"
      "6 text Hello #1\n"
      "7 clock +3600\n"
      "8 clock -60\n"
      "9 screenshot shot.png\n"
      "10 dump state.json\n"
      "11 quit\n"
      "12 until screen 2\n"
      "13 until screen 8 within 40\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(result));
  const auto& commands = std::get<std::vector<ScriptCommand>>(result);
  ASSERT_EQ(commands.size(), 15u);

  EXPECT_EQ(commands[0].verb, Verb::Mouse);
  EXPECT_EQ(commands[0].x, 10);
  EXPECT_EQ(commands[0].y, 20);
  EXPECT_EQ(commands[1].verb, Verb::Press);
  EXPECT_EQ(commands[1].line, 4);
  EXPECT_EQ(commands[3].verb, Verb::Click);
  EXPECT_EQ(commands[4].key, Key::Escape);
  EXPECT_EQ(commands[5].key, Key::F1);
  // A single character is typed rather than pressed.
  EXPECT_EQ(commands[6].verb, Verb::Text);
  EXPECT_EQ(commands[6].text, "a");
  // Text runs to the end of the line, '#' included.
  EXPECT_EQ(commands[7].text, "Hello #1");
  EXPECT_EQ(commands[8].seconds, 3600);
  EXPECT_EQ(commands[9].seconds, -60);
  EXPECT_EQ(commands[10].text, "shot.png");
  EXPECT_EQ(commands[11].verb, Verb::Dump);
  EXPECT_EQ(commands[12].verb, Verb::Quit);
  EXPECT_EQ(commands[12].frame, 11u);
  EXPECT_EQ(commands[13].verb, Verb::Until);
  EXPECT_EQ(commands[13].probe, "screen");
  EXPECT_EQ(commands[13].value, 2);
  // An until without "within" waits kDefaultWaitFrames.
  EXPECT_EQ(commands[13].within, kDefaultWaitFrames);
  EXPECT_EQ(commands[14].within, 40u);
}

TEST(HeadlessScript, OrdersByFrameKeepingFileOrderWithinAFrame) {
  // The two text lines share frame 2 and keep their file order, "b" before "a", while everything
  // else is sorted by frame.
  const auto result = parse("5 quit\n2 text b\n2 text a\n0 mouse 1 1\n");
  const auto& commands = std::get<std::vector<ScriptCommand>>(result);
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].frame, 0u);
  EXPECT_EQ(commands[1].text, "b");
  EXPECT_EQ(commands[2].text, "a");
  EXPECT_EQ(commands[3].verb, Verb::Quit);
}

TEST(HeadlessScript, TypedTextBecomesLatin1) {
  // é becomes the single byte 0xE9, the euro sign is dropped, and the space and '!' are kept.
  const auto result = parse("0 text caf\xC3\xA9 \xE2\x82\xAC!\n");  // "café €!"
  const auto& commands = std::get<std::vector<ScriptCommand>>(result);
  // The euro sign has no ISO 8859-1 code and is dropped.
  EXPECT_EQ(commands[0].text, "caf\xE9 !");
}

// Only `text` keeps the spaces at the end of its line; other verbs read whole words.
TEST(HeadlessScript, TextKeepsTrailingSpaces) {
  // A trailing \r is dropped even from text, so "1 text  \r" yields one space. Leading spaces
  // before the frame are allowed, and other verbs ignore trailing spaces and tabs.
  const auto result = parse("0 text a b  \n1 text  \r\n  2 mouse 3 4   \n3 key Return \t\n");
  ASSERT_TRUE(std::holds_alternative<std::vector<ScriptCommand>>(result))
      << std::get<ScriptError>(result).line << ": " << std::get<ScriptError>(result).message;
  const auto& commands = std::get<std::vector<ScriptCommand>>(result);
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[0].text, "a b  ");
  EXPECT_EQ(commands[1].text, " ");
  EXPECT_EQ(commands[2].x, 3);
  EXPECT_EQ(commands[2].y, 4);
  EXPECT_EQ(commands[3].key, Key::Return);
}

TEST(HeadlessScript, RejectsMalformedLinesNamingTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* mentions;
  };
  // Each case gives the line the error must name and a word its message must contain. The last
  // five cases push coordinates and clock offsets just past their bounds.
  const Case cases[] = {
      {"0 mouse 1 1\n7 bogus 1\n", 2, "bogus"},
      {"x mouse 1 1\n", 1, "frame"},
      {"-1 quit\n", 1, "frame"},
      {"0\n", 1, "verb"},
      {"0 mouse 1\n", 1, "mouse"},
      {"0 click a b\n", 1, "click"},
      {"0 key NoSuchKey\n", 1, "NoSuchKey"},
      {"0 text\n", 1, "text"},
      {"0 clock soon\n", 1, "clock"},
      {"0 screenshot\n", 1, "screenshot"},
      {"# fine\n0 quit now\n", 2, "now"},
      {"0 until\n", 1, "watch"},
      {"0 until weather 2\n", 1, "watch"},
      {"0 until screen\n", 1, "value"},
      {"0 until screen 2 within\n", 1, "within"},
      {"0 until screen 2 within 0\n", 1, "within"},
      {"0 until screen 2 soon\n", 1, "soon"},
      // Nothing of the game lies that far off, and the calendar ends in the year 9999.
      {"0 mouse 2147483647 1\n", 1, "within"},
      {"0 press 1 -2147483648\n", 1, "within"},
      {"0 click 100001 0\n", 1, "within"},
      {"0 clock +9223372036854775807\n", 1, "at most"},
      {"0 clock -253402300800\n", 1, "at most"},
  };
  for (const Case& c : cases) {
    const auto result = parse(c.text);
    // An ASSERT inside the loop stops the whole test at the first case that parses successfully.
    ASSERT_TRUE(std::holds_alternative<ScriptError>(result)) << c.text;
    const auto& error = std::get<ScriptError>(result);
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_NE(error.message.find(c.mentions), std::string::npos) << error.message;
  }
}

}  // namespace
}  // namespace greenmoot
