/*
 * Checks the key table in both directions. Each named key has its own code from 1000 to 1027 and a
 * control character, which is nonzero for only four keys. Each name is found again whether written
 * as given, all lower case or all upper case. Key::Other has no code and character 0, "Enter" also
 * names Return, and near-miss names are rejected.
 */
#include <algorithm>
#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "ui/KeyTable.h"

namespace greenmoot {
namespace {

TEST(KeyTableTest, CodesNamesAndTypedCharacters) {
  struct Case {
    Key key;
    int code;
    const char* name;
    int character;
  };
  // Codes rise by one along this list from Escape at 1000. Only Escape, Backspace, Tab and Return
  // type a character, their ASCII control codes 27, 8, 9 and 13.
  const Case cases[] = {
      {Key::Escape, 1000, "Escape", 27},
      {Key::Backspace, 1001, "Backspace", 8},
      {Key::Tab, 1002, "Tab", 9},
      {Key::Return, 1003, "Return", 13},
      {Key::Left, 1004, "Left", 0},
      {Key::Right, 1005, "Right", 0},
      {Key::Up, 1006, "Up", 0},
      {Key::Down, 1007, "Down", 0},
      {Key::PageUp, 1008, "PageUp", 0},
      {Key::PageDown, 1009, "PageDown", 0},
      {Key::Home, 1010, "Home", 0},
      {Key::End, 1011, "End", 0},
      {Key::Insert, 1012, "Insert", 0},
      {Key::Delete, 1013, "Delete", 0},
      {Key::LeftShift, 1014, "LeftShift", 0},
      {Key::RightShift, 1015, "RightShift", 0},
      {Key::LeftCtrl, 1016, "LeftCtrl", 0},
      {Key::RightCtrl, 1017, "RightCtrl", 0},
      {Key::F1, 1018, "F1", 0},
      {Key::F2, 1019, "F2", 0},
      {Key::F3, 1020, "F3", 0},
      {Key::F4, 1021, "F4", 0},
      {Key::F5, 1022, "F5", 0},
      {Key::F6, 1023, "F6", 0},
      {Key::F7, 1024, "F7", 0},
      {Key::F8, 1025, "F8", 0},
      {Key::F9, 1026, "F9", 0},
      {Key::F10, 1027, "F10", 0},
  };
  for (const Case& entry : cases) {
    std::string lower = entry.name;
    std::string upper = entry.name;
    // The lambdas take unsigned char because tolower and toupper are undefined for negative char
    // values other than EOF.
    std::ranges::transform(lower, lower.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::ranges::transform(upper, upper.begin(),
                           [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    EXPECT_EQ(keyCode(entry.key), entry.code) << entry.name;
    EXPECT_EQ(keyControlCharacter(entry.key), entry.character) << entry.name;
    // Each name is looked up in its given, lower-case and upper-case spellings, so the lookup
    // ignores case.
    for (const std::string& name : {std::string(entry.name), lower, upper}) {
      EXPECT_EQ(keyByName(name), entry.key) << name;
    }
  }

  EXPECT_EQ(keyCode(Key::Other), std::nullopt);
  EXPECT_EQ(keyControlCharacter(Key::Other), 0);
  for (const char* name : {"Enter", "enter", "ENTER"}) {
    EXPECT_EQ(keyByName(name), Key::Return) << name;
  }
  // The empty name, an abbreviation, F keys outside 1..10, the name of Key::Other, a trailing
  // space and an inner space all give nullopt, so names are neither trimmed nor shortened.
  for (const char* name : {"", "Esc", "F11", "F0", "Other", "Escape ", "Page Up"}) {
    EXPECT_EQ(keyByName(name), std::nullopt) << '"' << name << '"';
  }
}

}  // namespace
}  // namespace greenmoot
