#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/scores/ScoreStore.h"

namespace greenmoot {

// Ranks must stay fast however many players there are, so no store counts rows with
// "value > x" (an index scan as long as the players ahead). Each statistic has a Fenwick
// tree over every value it can take, 0 .. 2^31-1, in which value v sits at index 2^31 - v:
// "players with a value above x" is then the prefix sum up to 2^31 - 1 - x. A rank reads at
// most 31 node counts and a change of value writes at most 2 x 31, whether there are a
// hundred players or ten million. Only nodes that count somebody exist, so the tree costs
// at most 32 small rows per player and statistic, and usually far fewer: players share the
// nodes near the top.
//
// The arithmetic lives here; SqliteScoreStore keeps the counts in memory (it is the only
// process on its file and rebuilds them at start), PostgresScoreStore in a table that every
// server process shares and changes in the same transaction as the player.
namespace rank_tree {

inline constexpr std::int64_t kSize = std::int64_t{1} << 31;

struct Path {
  std::array<std::int64_t, 32> nodes{};
  int size = 0;
};

// The nodes that count a player with this value (what adding or removing one changes).
Path countingNodes(std::int32_t value);
// The nodes whose sum is the number of players with a value above this one.
Path aheadNodes(std::int32_t value);

struct NodeDelta {
  std::int32_t statistic = 0;
  std::int64_t node = 0;
  std::int32_t delta = 0;
};

// What the counts need when a player's values go from `before` (none for a new player) to
// `after`: the nodes both paths share cancel out, so an unchanged value costs nothing.
// Sorted by statistic and node, so concurrent writers lock rows in the same order.
std::vector<NodeDelta> changes(const ScoreValues* before, const ScoreValues& after);

}  // namespace rank_tree

// The counts of all twelve trees in memory.
class RankCounts final {
 public:
  void add(const ScoreValues& values);
  void apply(const std::vector<rank_tree::NodeDelta>& deltas);
  ScoreValues ranksOf(const ScoreValues& values) const;
  void clear();

 private:
  std::array<std::unordered_map<std::int64_t, std::int32_t>, kStoredStatistics> nodes_;
};

}  // namespace greenmoot
