#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/scores/ScoreStore.h"

namespace greenmoot {

// Players in PostgreSQL, which several server processes may share. The rank counts live in
// a table (score_rank_nodes) that each exchange changes in the same transaction as its
// player, so every process sees the same exact ranks. A small pool of connections lets
// requests run side by side; rows are locked in one order and a transaction that still
// meets a deadlock is run again.
class PostgresScoreStore final : public ScoreStore {
 public:
  // `url` is a libpq connection URI (postgresql://user@host:port/db); never logged.
  // Connects once and creates the tables when missing; throws ScoreStoreError.
  explicit PostgresScoreStore(std::string url, std::size_t connections = 8);
  ~PostgresScoreStore() override;
  PostgresScoreStore(const PostgresScoreStore&) = delete;
  PostgresScoreStore& operator=(const PostgresScoreStore&) = delete;

  SubmitResult submit(PlayerId id, const ScoreEntry& entry) override;
  std::vector<PlayerId> addPlayers(std::span<const ScoreEntry> entries) override;
  std::optional<StoredPlayer> player(PlayerId id) override;
  ScoreValues ranksOf(const ScoreValues& values) override;
  std::array<std::vector<StoredPlayer>, kStoredStatistics> leaders(std::size_t limit) override;
  std::vector<StoredPlayer> findByName(std::string_view prefix, std::size_t limit) override;
  std::int64_t playerCount() override;

  class Connection;

 private:
  class Lease;

  std::unique_ptr<Connection> connect();

  std::string url_;
  std::size_t maxConnections_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<Connection>> idle_;
  std::size_t open_ = 0;
};

}  // namespace greenmoot
