#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace greenmoot {

// One text of the game, addressed by its number. Texts are ISO 8859-1 bytes; a line
// break inside a text is the character 10.
struct StringEntry {
  std::int32_t id;
  std::string_view text;
  std::string_view second = {};  // a second language; empty means "same as the first"
};

inline constexpr int kLastStringId = 432;
inline constexpr std::string_view kUnknownString = "Unknown String Id!!!!";

// Every text the player reads, compiled into the program and looked up by number.
class StringTable final {
 public:
  // The text of `id`; ids outside 0..432 and ids without a row give kUnknownString.
  std::string_view text(int id) const;

  static std::span<const StringEntry> entries();

  int language = 0;  // 1 selects the second column; the game never changes it
};

// The first-column text of `id`, for code that has no text service at hand.
std::string_view stringText(int id);

}  // namespace greenmoot
