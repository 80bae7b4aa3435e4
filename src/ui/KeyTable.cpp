/*
 * Maps Key values to fixed numeric codes and to names, and gives the control character a key
 * types. Name lookups ignore case. Every lookup is a linear scan of one table, and a key or name
 * missing from it gives nullopt.
 */
#include "ui/KeyTable.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "platform/TextCase.h"

namespace greenmoot {
namespace {

constexpr std::array<KeyEntry, 28> kKeys{{
    {Key::Escape, 1000, "Escape"},     {Key::Backspace, 1001, "Backspace"},
    {Key::Tab, 1002, "Tab"},           {Key::Return, 1003, "Return"},
    {Key::Left, 1004, "Left"},         {Key::Right, 1005, "Right"},
    {Key::Up, 1006, "Up"},             {Key::Down, 1007, "Down"},
    {Key::PageUp, 1008, "PageUp"},     {Key::PageDown, 1009, "PageDown"},
    {Key::Home, 1010, "Home"},         {Key::End, 1011, "End"},
    {Key::Insert, 1012, "Insert"},     {Key::Delete, 1013, "Delete"},
    {Key::LeftShift, 1014, "LeftShift"}, {Key::RightShift, 1015, "RightShift"},
    {Key::LeftCtrl, 1016, "LeftCtrl"}, {Key::RightCtrl, 1017, "RightCtrl"},
    {Key::F1, 1018, "F1"},             {Key::F2, 1019, "F2"},
    {Key::F3, 1020, "F3"},             {Key::F4, 1021, "F4"},
    {Key::F5, 1022, "F5"},             {Key::F6, 1023, "F6"},
    {Key::F7, 1024, "F7"},             {Key::F8, 1025, "F8"},
    {Key::F9, 1026, "F9"},             {Key::F10, 1027, "F10"},
}};

}  // namespace

// Example: keyCode(Key::F1) gives 1018; a Key with no table entry gives nullopt.
std::optional<int> keyCode(Key key) {
  for (const auto& entry : kKeys) {
    if (entry.key == key) {
      return entry.code;
    }
  }
  return std::nullopt;
}

std::optional<Key> keyByName(std::string_view name) {
  // "Enter" in any case is an alias for Return. It is checked before the table, which lists only
  // "Return".
  if (equalsIgnoringCase(name, "Enter")) {
    return Key::Return;
  }
  for (const auto& entry : kKeys) {
    // The first entry whose name matches wins.
    if (equalsIgnoringCase(entry.name, name)) {
      return entry.key;
    }
  }
  return std::nullopt;
}

// Only Backspace, Tab, Return and Escape type a character. Every other key, arrows and function
// keys included, gives 0; for example, Key::Left gives 0.
int keyControlCharacter(Key key) {
  switch (key) {
    case Key::Backspace: return 8;
    case Key::Tab: return 9;
    case Key::Return: return 13;
    case Key::Escape: return 27;
    default: return 0;
  }
}

}  // namespace greenmoot
