#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace greenmoot {

// Where the score service keeps its players. The service decides what is valid; a store only
// keeps players and counts who is ahead of whom.

// The twelve ranked statistics of a player, in the order the game sends them. The same type
// as the protocol's ScoreValues (the service checks that the sizes agree).
using ScoreValues = std::array<std::int32_t, 12>;
inline constexpr std::size_t kStoredStatistics = std::tuple_size_v<ScoreValues>;

// The statistics' columns in both stores, named for what they count.
inline constexpr std::array<const char*, kStoredStatistics> kStatisticColumns = {
    "hours_played", "money_earned",  "plants_sold",      "average_price",
    "plants_cured", "seeds_planted", "water_used",       "branches_pruned",
    "net_swings",   "bugs_caught",   "nursery_visitors", "magic_plants_found",
};

using PlayerId = std::int32_t;  // > 0; handed out once and never again

// What a player sends: a UTF-8 name, the statistics (each >= 0) and two numbers that are
// kept but not ranked.
struct ScoreEntry {
  std::string name;
  ScoreValues values{};
  std::int32_t species = 0;  // species discovered
  std::int32_t gameStartTime = 0;
};

struct StoredPlayer {
  PlayerId id = 0;
  ScoreEntry entry;
};

enum class SubmitOutcome {
  Created,       // a new player with a fresh id
  Updated,       // the player with the asked-for id and the same name
  NameMismatch,  // the id belongs to someone else: nothing was stored
};

struct SubmitResult {
  SubmitOutcome outcome = SubmitOutcome::Created;
  PlayerId id = 0;
  ScoreValues ranks{};  // 1 + players with a strictly higher value, per statistic
};

// A store that cannot do its work (a lost database, a full disk) throws this; the service
// answers "try later" instead of crashing.
class ScoreStoreError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Every call is safe from several threads at once.
class ScoreStore {
 public:
  virtual ~ScoreStore() = default;

  // Stores a player and returns the ranks, all in one transaction. An id of 0, or one that no
  // player has, creates a new player with a fresh id; a known id is updated only when its
  // stored name is exactly `entry.name`.
  virtual SubmitResult submit(PlayerId id, const ScoreEntry& entry) = 0;
  // Adds many new players in one transaction (imports, benchmarks); returns their ids.
  virtual std::vector<PlayerId> addPlayers(std::span<const ScoreEntry> entries) = 0;

  virtual std::optional<StoredPlayer> player(PlayerId id) = 0;
  // The ranks these values would have now.
  virtual ScoreValues ranksOf(const ScoreValues& values) = 0;
  // The best `limit` players of every statistic, highest first (ties: the earlier id first).
  virtual std::array<std::vector<StoredPlayer>, kStoredStatistics> leaders(std::size_t limit) = 0;
  // Players whose folded name (nameKey) starts with the folded `prefix`, by name.
  virtual std::vector<StoredPlayer> findByName(std::string_view prefix, std::size_t limit) = 0;
  virtual std::int64_t playerCount() = 0;
};

// The search key of a name: ASCII and Latin-1 capitals folded to small letters, everything
// else as it is, so "ÉLODIE" finds "élodie".
std::string nameKey(std::string_view utf8);
// The highest code point: key + this sorts after every name key that starts with key.
inline constexpr std::string_view kNameKeyCeiling = "\xF4\x8F\xBF\xBF";

// "postgresql://..." or "postgres://..." opens PostgreSQL; anything else is an SQLite file.
std::unique_ptr<ScoreStore> openScoreStore(const std::string& location);
// The SQLite file used when none is given: scores.db in the per-user data folder
// ($XDG_DATA_HOME/VRK/Greenmoot, else ~/.local/share/VRK/Greenmoot).
std::string defaultScoreDatabase();
// A location fit for a log line: a PostgreSQL URL loses its password.
std::string redactedLocation(const std::string& location);

}  // namespace greenmoot
