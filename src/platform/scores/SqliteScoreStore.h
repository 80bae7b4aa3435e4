#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "platform/scores/RankTree.h"
#include "platform/scores/ScoreStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace greenmoot {

// Players in one SQLite file (write-ahead log). One server owns the file (a lock on it
// refuses a second one), which lets it keep the rank counts in memory: they are rebuilt
// from the players at start and changed only after a transaction committed.
//
// Exchanges are what must be fast, so a write touches as few pages as possible: no index
// per statistic (the leaderboard reads the table once instead, on its own connection, which
// never holds up a writer), and the write-ahead log is copied back into the file by a
// background thread rather than by whichever exchange happens to fill it.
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
  std::array<std::vector<StoredPlayer>, kStoredStatistics> leaders(std::size_t limit) override;
  std::vector<StoredPlayer> findByName(std::string_view prefix, std::size_t limit) override;
  std::int64_t playerCount() override;

 private:
  // One connection with its prepared statements; used under its own mutex.
  struct Connection {
    sqlite3* db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements;  // prepared once, reused
    std::mutex mutex;

    sqlite3_stmt* prepared(const std::string& sql);
    void execute(const char* sql);
    void close();
  };
  class Statement;

  static void open(Connection& connection, const std::filesystem::path& file);
  void rebuildCounts();
  void checkpointLoop();
  std::optional<StoredPlayer> playerFrom(Connection& connection, PlayerId id);
  PlayerId insert(const ScoreEntry& entry);
  static std::vector<StoredPlayer> readPlayers(Statement& statement);
  void closeAll();

  std::filesystem::path file_;
  int ownerLock_ = -1;  // flock on the file: one server per file
  Connection writer_;   // exchanges and imports; its mutex also guards counts_
  Connection reader_;   // the page and look-ups
  Connection checkpointer_;
  RankCounts counts_;

  std::mutex checkpointMutex_;
  std::condition_variable checkpointWake_;
  bool stopping_ = false;
  std::thread checkpointThread_;
};

}  // namespace greenmoot
