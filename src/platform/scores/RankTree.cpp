/*
 * Counts players per statistic in a Fenwick tree indexed from the top value down, so the number of
 * players strictly ahead of a value is a prefix sum over a few nodes. countingNodes lists the
 * nodes one player adds to, aheadNodes the nodes to sum, and changes turns old and new values into
 * per-node deltas that RankCounts or a database table applies.
 */
#include "platform/scores/RankTree.h"

#include <algorithm>
#include <map>

namespace greenmoot {
namespace rank_tree {
namespace {

// Higher values map to lower indices, so a prefix of indices covers the better values; all values
// below zero share index kSize.
std::int64_t indexOf(std::int32_t value) { return kSize - std::max<std::int32_t>(value, 0); }

}  // namespace

Path countingNodes(std::int32_t value) {
  Path path;
  // Climbs by the lowest set bit; e.g. index 6 touches 6, 8, 16 and so on up to kSize.
  for (std::int64_t i = indexOf(value); i <= kSize; i += i & -i) {
    path.nodes[static_cast<std::size_t>(path.size++)] = i;
  }
  return path;
}

Path aheadNodes(std::int32_t value) {
  Path path;
  // Starts one below the value's own index, so equal values are not counted as ahead; e.g. index
  // 12 sums nodes 11, 10 and 8.
  for (std::int64_t i = indexOf(value) - 1; i > 0; i -= i & -i) {
    path.nodes[static_cast<std::size_t>(path.size++)] = i;
  }
  return path;
}

std::vector<NodeDelta> changes(const ScoreValues* before, const ScoreValues& after) {
  std::vector<NodeDelta> deltas;
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    if (before != nullptr && (*before)[s] == after[s]) {
      continue;
    }
    std::map<std::int64_t, std::int32_t> sum;
    const Path added = countingNodes(after[s]);
    for (int i = 0; i < added.size; ++i) {
      ++sum[added.nodes[static_cast<std::size_t>(i)]];
    }
    if (before != nullptr) {
      const Path removed = countingNodes((*before)[s]);
      for (int i = 0; i < removed.size; ++i) {
        --sum[removed.nodes[static_cast<std::size_t>(i)]];
      }
    }
    // Nodes shared by the old and new paths cancel out and are left out.
    for (const auto& [node, delta] : sum) {
      if (delta != 0) {
        deltas.push_back({static_cast<std::int32_t>(s), node, delta});
      }
    }
  }
  return deltas;
}

}  // namespace rank_tree

void RankCounts::add(const ScoreValues& values) {
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    const rank_tree::Path path = rank_tree::countingNodes(values[s]);
    for (int i = 0; i < path.size; ++i) {
      ++nodes_[s][path.nodes[static_cast<std::size_t>(i)]];
    }
  }
}

void RankCounts::apply(const std::vector<rank_tree::NodeDelta>& deltas) {
  for (const rank_tree::NodeDelta& d : deltas) {
    auto& counts = nodes_[static_cast<std::size_t>(d.statistic)];
    const auto found = counts.find(d.node);
    if (found == counts.end()) {
      counts.emplace(d.node, d.delta);
    } else if ((found->second += d.delta) == 0) {
      counts.erase(found);
    }
  }
}

ScoreValues RankCounts::ranksOf(const ScoreValues& values) const {
  ScoreValues ranks{};
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    std::int64_t ahead = 0;
    const rank_tree::Path path = rank_tree::aheadNodes(values[s]);
    for (int i = 0; i < path.size; ++i) {
      const auto found = nodes_[s].find(path.nodes[static_cast<std::size_t>(i)]);
      if (found != nodes_[s].end()) {
        ahead += found->second;
      }
    }
    ranks[s] = static_cast<std::int32_t>(std::min<std::int64_t>(ahead + 1, INT32_MAX));
  }
  return ranks;
}

void RankCounts::clear() {
  for (auto& counts : nodes_) {
    counts.clear();
  }
}

}  // namespace greenmoot
