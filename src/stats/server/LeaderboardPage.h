#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>

#include "platform/scores/ScoreStore.h"

namespace greenmoot {

// The public page at "/": the best growers of every statistic and a search by name. Plain
// HTML with one style sheet and no script; every name is escaped.
class LeaderboardPage final {
 public:
  static constexpr std::size_t kTopPlayers = 50;
  static constexpr std::size_t kSearchResults = 20;
  static constexpr std::size_t kMaxSearch = 64;  // bytes of a search; longer ones are cut

  // The boards are read at most this often; a crowd of visitors costs one read.
  static constexpr std::chrono::seconds kBoardsLifetime{10};

  explicit LeaderboardPage(ScoreStore& store) : store_(store) {}

  // The whole page; `search` is what the form sent (UTF-8, or Latin-1 from an old client).
  std::string render(std::string_view search);
  static std::string_view styleSheet();

 private:
  std::string boards();

  ScoreStore& store_;
  std::mutex boardsMutex_;
  std::string boards_;  // the twelve boards' HTML as last read
  std::chrono::steady_clock::time_point boardsRead_{};
};

// The statistics as the page names them, in the order the game sends them.
extern const std::array<const char*, kStoredStatistics> kStatisticTitles;

// Text made safe inside HTML elements and quoted attributes.
std::string htmlEscape(std::string_view text);
bool isValidUtf8(std::string_view text);

}  // namespace greenmoot
