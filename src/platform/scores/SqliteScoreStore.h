#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "platform/scores/RankTree.h"
#include "platform/scores/ScoreStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace greenmoot {

// Players in one SQLite file (write-ahead log). The server owns the file alone (an exclusive
// lock refuses a second one), which lets it keep the rank counts in memory: they are
// rebuilt from the players at start and changed only after a transaction committed.
// Calls are serialised; SQLite writes one transaction at a time anyway.
class SqliteScoreStore final : public ScoreStore {
 public:
  // Creates the file, its folder and the tables when missing; throws ScoreStoreError.
  explicit SqliteScoreStore(const std::filesystem::path& file);
  ~SqliteScoreStore() override;
  SqliteScoreStore(const SqliteScoreStore&) = delete;
  SqliteScoreStore& operator=(const SqliteScoreStore&) = delete;

  SubmitResult submit(PlayerId id, const ScoreEntry& entry) override;
  std::vector<PlayerId> addPlayers(std::span<const ScoreEntry> entries) override;
  std::optional<StoredPlayer> player(PlayerId id) override;
  ScoreValues ranksOf(const ScoreValues& values) override;
  std::vector<StoredPlayer> top(std::size_t statistic, std::size_t limit) override;
  std::vector<StoredPlayer> findByName(std::string_view prefix, std::size_t limit) override;
  std::int64_t playerCount() override;

 private:
  class Statement;

  sqlite3_stmt* prepared(const std::string& sql);
  void execute(const char* sql);
  void createSchema();
  void rebuildCounts();
  std::optional<StoredPlayer> playerLocked(PlayerId id);
  PlayerId insertLocked(const ScoreEntry& entry);
  std::vector<StoredPlayer> readPlayers(Statement& statement);

  std::mutex mutex_;
  sqlite3* db_ = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements_;  // prepared once, reused
  RankCounts counts_;
};

}  // namespace greenmoot
