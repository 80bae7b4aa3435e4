#include "platform/scores/SqliteScoreStore.h"

#include <chrono>
#include <sqlite3.h>
#include <system_error>

namespace greenmoot {
namespace {

std::string columnList() {
  std::string list;
  for (const char* column : kStatisticColumns) {
    list += ", ";
    list += column;
  }
  return list;
}

// "id, name, <twelve statistics>, species, game_start_time": what readPlayers reads.
const std::string kPlayerColumns = "id, name" + columnList() + ", species, game_start_time";

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

// A prepared statement borrowed from the cache; reset and unbound when it goes.
class SqliteScoreStore::Statement {
 public:
  Statement(SqliteScoreStore& store, const std::string& sql)
      : db_(store.db_), statement_(store.prepared(sql)) {}
  ~Statement() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  Statement& bind(int index, std::int64_t value) {
    check(sqlite3_bind_int64(statement_, index, value));
    return *this;
  }
  Statement& bind(int index, std::string_view text) {
    check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                            SQLITE_TRANSIENT));
    return *this;
  }
  // True while there is a row to read.
  bool step() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) {
      return true;
    }
    if (result != SQLITE_DONE) {
      throw ScoreStoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    return false;
  }
  std::int64_t integer(int column) const { return sqlite3_column_int64(statement_, column); }
  std::string text(int column) const {
    const auto* bytes = sqlite3_column_text(statement_, column);
    return bytes == nullptr
               ? std::string()
               : std::string(reinterpret_cast<const char*>(bytes),
                             static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
  }

 private:
  void check(int result) const {
    if (result != SQLITE_OK) {
      throw ScoreStoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
  }

  sqlite3* db_;
  sqlite3_stmt* statement_;
};

SqliteScoreStore::SqliteScoreStore(const std::filesystem::path& file) {
  std::error_code error;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), error);
  }
  if (sqlite3_open_v2(file.c_str(), &db_,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string message = db_ != nullptr ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw ScoreStoreError("cannot open " + file.string() + ": " + message);
  }
  try {
    sqlite3_busy_timeout(db_, 250);  // only a second server ever waits
    execute("PRAGMA journal_mode=WAL");
    // A crash of the machine may lose the last exchanges but never corrupts the file.
    execute("PRAGMA synchronous=NORMAL");
    execute("PRAGMA locking_mode=EXCLUSIVE");
    // Takes the exclusive lock now, so a second server on the same file stops at start.
    execute("BEGIN IMMEDIATE");
    createSchema();
    execute("COMMIT");
    rebuildCounts();
  } catch (const ScoreStoreError& e) {
    for (auto& [sql, statement] : statements_) {
      sqlite3_finalize(statement);
    }
    sqlite3_close(db_);
    throw ScoreStoreError("cannot use " + file.string() + ": " + e.what());
  }
}

SqliteScoreStore::~SqliteScoreStore() {
  for (auto& [sql, statement] : statements_) {
    sqlite3_finalize(statement);
  }
  sqlite3_close(db_);
}

sqlite3_stmt* SqliteScoreStore::prepared(const std::string& sql) {
  const auto found = statements_.find(sql);
  if (found != statements_.end()) {
    return found->second;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db_, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement, nullptr) != SQLITE_OK) {
    throw ScoreStoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
  }
  statements_.emplace(sql, statement);
  return statement;
}

void SqliteScoreStore::execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message != nullptr ? message : sqlite3_errmsg(db_);
    sqlite3_free(message);
    throw ScoreStoreError("sqlite: " + text);
  }
}

void SqliteScoreStore::createSchema() {
  // AUTOINCREMENT: an id is never handed out twice, even after the newest player is gone.
  std::string sql =
      "CREATE TABLE IF NOT EXISTS players ("
      " id INTEGER PRIMARY KEY AUTOINCREMENT,"
      " name TEXT NOT NULL,"
      " name_key TEXT NOT NULL";
  for (const char* column : kStatisticColumns) {
    sql += std::string(", ") + column + " INTEGER NOT NULL";
  }
  sql +=
      ", species INTEGER NOT NULL, game_start_time INTEGER NOT NULL,"
      " created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL);"
      "CREATE INDEX IF NOT EXISTS players_by_name ON players (name_key, id);";
  for (const char* column : kStatisticColumns) {
    sql += std::string("CREATE INDEX IF NOT EXISTS players_by_") + column + " ON players (" +
           column + " DESC, id);";
  }
  execute(sql.c_str());
}

void SqliteScoreStore::rebuildCounts() {
  counts_.clear();
  Statement all(*this, "SELECT " + columnList().substr(2) + " FROM players");
  while (all.step()) {
    ScoreValues values{};
    for (std::size_t s = 0; s < kStoredStatistics; ++s) {
      values[s] = static_cast<std::int32_t>(all.integer(static_cast<int>(s)));
    }
    counts_.add(values);
  }
}

std::vector<StoredPlayer> SqliteScoreStore::readPlayers(Statement& statement) {
  std::vector<StoredPlayer> players;
  while (statement.step()) {
    StoredPlayer p;
    p.id = static_cast<PlayerId>(statement.integer(0));
    p.entry.name = statement.text(1);
    for (std::size_t s = 0; s < kStoredStatistics; ++s) {
      p.entry.values[s] = static_cast<std::int32_t>(statement.integer(static_cast<int>(2 + s)));
    }
    p.entry.species = static_cast<std::int32_t>(statement.integer(14));
    p.entry.gameStartTime = static_cast<std::int32_t>(statement.integer(15));
    players.push_back(std::move(p));
  }
  return players;
}

std::optional<StoredPlayer> SqliteScoreStore::playerLocked(PlayerId id) {
  Statement select(*this, "SELECT " + kPlayerColumns + " FROM players WHERE id = ?1");
  select.bind(1, id);
  std::vector<StoredPlayer> found = readPlayers(select);
  if (found.empty()) {
    return std::nullopt;
  }
  return std::move(found.front());
}

PlayerId SqliteScoreStore::insertLocked(const ScoreEntry& entry) {
  std::string sql = "INSERT INTO players (name, name_key" + columnList() +
                    ", species, game_start_time, created_at, updated_at) VALUES (?1, ?2";
  for (std::size_t s = 0; s < kStoredStatistics + 4; ++s) {
    sql += ", ?" + std::to_string(3 + s);
  }
  sql += ")";
  Statement insert(*this, sql);
  insert.bind(1, entry.name).bind(2, nameKey(entry.name));
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    insert.bind(static_cast<int>(3 + s), entry.values[s]);
  }
  const std::int64_t now = nowSeconds();
  insert.bind(15, entry.species).bind(16, entry.gameStartTime).bind(17, now).bind(18, now);
  insert.step();
  const std::int64_t id = sqlite3_last_insert_rowid(db_);
  if (id <= 0 || id > INT32_MAX) {
    throw ScoreStoreError("sqlite: no more player ids");
  }
  return static_cast<PlayerId>(id);
}

SubmitResult SqliteScoreStore::submit(PlayerId id, const ScoreEntry& entry) {
  std::lock_guard lock(mutex_);
  SubmitResult result;
  std::optional<StoredPlayer> before;
  execute("BEGIN IMMEDIATE");
  try {
    if (id > 0) {
      before = playerLocked(id);
    }
    if (before && before->entry.name != entry.name) {
      execute("ROLLBACK");
      result.outcome = SubmitOutcome::NameMismatch;
      result.id = id;
      return result;
    }
    if (before) {
      std::string sql = "UPDATE players SET species = ?1, game_start_time = ?2, updated_at = ?3";
      for (std::size_t s = 0; s < kStoredStatistics; ++s) {
        sql += std::string(", ") + kStatisticColumns[s] + " = ?" + std::to_string(4 + s);
      }
      sql += " WHERE id = ?16";
      Statement update(*this, sql);
      update.bind(1, entry.species).bind(2, entry.gameStartTime).bind(3, nowSeconds());
      for (std::size_t s = 0; s < kStoredStatistics; ++s) {
        update.bind(static_cast<int>(4 + s), entry.values[s]);
      }
      update.bind(16, id);
      update.step();
      result.outcome = SubmitOutcome::Updated;
      result.id = id;
    } else {
      result.outcome = SubmitOutcome::Created;
      result.id = insertLocked(entry);
    }
    execute("COMMIT");
  } catch (const ScoreStoreError&) {
    if (sqlite3_get_autocommit(db_) == 0) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    throw;
  }
  counts_.apply(rank_tree::changes(before ? &before->entry.values : nullptr, entry.values));
  result.ranks = counts_.ranksOf(entry.values);
  return result;
}

std::vector<PlayerId> SqliteScoreStore::addPlayers(std::span<const ScoreEntry> entries) {
  std::lock_guard lock(mutex_);
  std::vector<PlayerId> ids;
  ids.reserve(entries.size());
  execute("BEGIN IMMEDIATE");
  try {
    for (const ScoreEntry& entry : entries) {
      ids.push_back(insertLocked(entry));
    }
    execute("COMMIT");
  } catch (const ScoreStoreError&) {
    if (sqlite3_get_autocommit(db_) == 0) {
      sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    throw;
  }
  for (const ScoreEntry& entry : entries) {
    counts_.add(entry.values);
  }
  return ids;
}

std::optional<StoredPlayer> SqliteScoreStore::player(PlayerId id) {
  std::lock_guard lock(mutex_);
  return playerLocked(id);
}

ScoreValues SqliteScoreStore::ranksOf(const ScoreValues& values) {
  std::lock_guard lock(mutex_);
  return counts_.ranksOf(values);
}

std::vector<StoredPlayer> SqliteScoreStore::top(std::size_t statistic, std::size_t limit) {
  if (statistic >= kStoredStatistics) {
    return {};
  }
  std::lock_guard lock(mutex_);
  const std::string column = kStatisticColumns[statistic];
  Statement select(*this, "SELECT " + kPlayerColumns + " FROM players ORDER BY " + column +
                              " DESC, id LIMIT ?1");
  select.bind(1, static_cast<std::int64_t>(limit));
  return readPlayers(select);
}

std::vector<StoredPlayer> SqliteScoreStore::findByName(std::string_view prefix, std::size_t limit) {
  const std::string key = nameKey(prefix);
  if (key.empty()) {
    return {};
  }
  std::lock_guard lock(mutex_);
  Statement select(*this, "SELECT " + kPlayerColumns +
                              " FROM players WHERE name_key >= ?1 AND name_key < ?2"
                              " ORDER BY name_key, id LIMIT ?3");
  select.bind(1, key)
      .bind(2, key + std::string(kNameKeyCeiling))
      .bind(3, static_cast<std::int64_t>(limit));
  return readPlayers(select);
}

std::int64_t SqliteScoreStore::playerCount() {
  std::lock_guard lock(mutex_);
  Statement count(*this, "SELECT COUNT(*) FROM players");
  count.step();
  return count.integer(0);
}

}  // namespace greenmoot
