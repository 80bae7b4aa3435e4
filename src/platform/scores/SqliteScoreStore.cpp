#include "platform/scores/SqliteScoreStore.h"

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <system_error>
#include <unistd.h>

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

constexpr auto kCheckpointEvery = std::chrono::seconds(1);

std::int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// The leaderboard's order: higher first, then the earlier id.
bool ahead(const StoredPlayer& a, const StoredPlayer& b, std::size_t statistic) {
  const std::int32_t va = a.entry.values[statistic];
  const std::int32_t vb = b.entry.values[statistic];
  return va != vb ? va > vb : a.id < b.id;
}

}  // namespace

// A prepared statement borrowed from its connection's cache; reset and unbound when it goes.
class SqliteScoreStore::Statement {
 public:
  Statement(Connection& connection, const std::string& sql)
      : db_(connection.db), statement_(connection.prepared(sql)) {}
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

sqlite3_stmt* SqliteScoreStore::Connection::prepared(const std::string& sql) {
  const auto found = statements.find(sql);
  if (found != statements.end()) {
    return found->second;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                         &statement, nullptr) != SQLITE_OK) {
    throw ScoreStoreError(std::string("sqlite: ") + sqlite3_errmsg(db));
  }
  statements.emplace(sql, statement);
  return statement;
}

void SqliteScoreStore::Connection::execute(const char* sql) {
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    const std::string text = message != nullptr ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    throw ScoreStoreError("sqlite: " + text);
  }
}

void SqliteScoreStore::Connection::close() {
  for (auto& [sql, statement] : statements) {
    sqlite3_finalize(statement);
  }
  statements.clear();
  sqlite3_close(db);
  db = nullptr;
}

void SqliteScoreStore::open(Connection& connection, const std::filesystem::path& file) {
  if (sqlite3_open_v2(file.c_str(), &connection.db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    const std::string message =
        connection.db != nullptr ? sqlite3_errmsg(connection.db) : "out of memory";
    throw ScoreStoreError("sqlite: " + message);
  }
  sqlite3_busy_timeout(connection.db, 5000);
}

SqliteScoreStore::SqliteScoreStore(const std::filesystem::path& file) : file_(file) {
  std::error_code error;
  if (file.has_parent_path()) {
    std::filesystem::create_directories(file.parent_path(), error);
  }
  try {
    ownerLock_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (ownerLock_ < 0) {
      throw ScoreStoreError("cannot create the file");
    }
    if (flock(ownerLock_, LOCK_EX | LOCK_NB) != 0) {
      throw ScoreStoreError("another score server is using it");
    }
    open(writer_, file);
    writer_.execute("PRAGMA journal_mode=WAL");
    // A crash of the machine may lose the last exchanges but never corrupts the file.
    writer_.execute("PRAGMA synchronous=NORMAL");
    writer_.execute("PRAGMA wal_autocheckpoint=0");  // checkpointLoop does it
    // AUTOINCREMENT: an id is never handed out twice, even after the newest player is gone.
    std::string schema =
        "BEGIN;"
        "CREATE TABLE IF NOT EXISTS players ("
        " id INTEGER PRIMARY KEY AUTOINCREMENT,"
        " name TEXT NOT NULL,"
        " name_key TEXT NOT NULL";
    for (const char* column : kStatisticColumns) {
      schema += std::string(", ") + column + " INTEGER NOT NULL";
    }
    schema +=
        ", species INTEGER NOT NULL, game_start_time INTEGER NOT NULL,"
        " created_at INTEGER NOT NULL, updated_at INTEGER NOT NULL);"
        "CREATE INDEX IF NOT EXISTS players_by_name ON players (name_key, id);"
        "COMMIT;";
    writer_.execute(schema.c_str());
    open(reader_, file);
    reader_.execute("PRAGMA query_only=1");
    open(checkpointer_, file);
    rebuildCounts();
  } catch (const ScoreStoreError& e) {
    closeAll();
    throw ScoreStoreError("cannot use " + file.string() + ": " + e.what());
  }
  checkpointThread_ = std::thread([this] { checkpointLoop(); });
}

SqliteScoreStore::~SqliteScoreStore() {
  {
    std::lock_guard lock(checkpointMutex_);
    stopping_ = true;
  }
  checkpointWake_.notify_all();
  checkpointThread_.join();
  // Leave one tidy file behind: everything copied in and the log emptied.
  sqlite3_exec(writer_.db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
  closeAll();
}

void SqliteScoreStore::closeAll() {
  checkpointer_.close();
  reader_.close();
  writer_.close();
  if (ownerLock_ >= 0) {
    ::close(ownerLock_);
    ownerLock_ = -1;
  }
}

void SqliteScoreStore::checkpointLoop() {
  std::unique_lock lock(checkpointMutex_);
  while (!stopping_) {
    checkpointWake_.wait_for(lock, kCheckpointEvery);
    if (stopping_) {
      break;
    }
    lock.unlock();
    // PASSIVE copies what it can without waiting for, or blocking, readers and the writer.
    sqlite3_exec(checkpointer_.db, "PRAGMA wal_checkpoint(PASSIVE)", nullptr, nullptr, nullptr);
    lock.lock();
  }
}

void SqliteScoreStore::rebuildCounts() {
  std::lock_guard lock(writer_.mutex);
  counts_.clear();
  Statement all(writer_, "SELECT " + columnList().substr(2) + " FROM players");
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

std::optional<StoredPlayer> SqliteScoreStore::playerFrom(Connection& connection, PlayerId id) {
  Statement select(connection, "SELECT " + kPlayerColumns + " FROM players WHERE id = ?1");
  select.bind(1, id);
  std::vector<StoredPlayer> found = readPlayers(select);
  if (found.empty()) {
    return std::nullopt;
  }
  return std::move(found.front());
}

PlayerId SqliteScoreStore::insert(const ScoreEntry& entry) {
  std::string sql = "INSERT INTO players (name, name_key" + columnList() +
                    ", species, game_start_time, created_at, updated_at) VALUES (?1, ?2";
  for (std::size_t s = 0; s < kStoredStatistics + 4; ++s) {
    sql += ", ?" + std::to_string(3 + s);
  }
  sql += ")";
  Statement insert(writer_, sql);
  insert.bind(1, entry.name).bind(2, nameKey(entry.name));
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    insert.bind(static_cast<int>(3 + s), entry.values[s]);
  }
  const std::int64_t now = nowSeconds();
  insert.bind(15, entry.species).bind(16, entry.gameStartTime).bind(17, now).bind(18, now);
  insert.step();
  const std::int64_t id = sqlite3_last_insert_rowid(writer_.db);
  if (id <= 0 || id > INT32_MAX) {
    throw ScoreStoreError("sqlite: no more player ids");
  }
  return static_cast<PlayerId>(id);
}

SubmitResult SqliteScoreStore::submit(PlayerId id, const ScoreEntry& entry) {
  std::lock_guard lock(writer_.mutex);
  SubmitResult result;
  std::optional<StoredPlayer> before;
  writer_.execute("BEGIN IMMEDIATE");
  try {
    if (id > 0) {
      before = playerFrom(writer_, id);
    }
    if (before && before->entry.name != entry.name) {
      writer_.execute("ROLLBACK");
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
      Statement update(writer_, sql);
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
      result.id = insert(entry);
    }
    writer_.execute("COMMIT");
  } catch (const ScoreStoreError&) {
    if (sqlite3_get_autocommit(writer_.db) == 0) {
      sqlite3_exec(writer_.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    throw;
  }
  counts_.apply(rank_tree::changes(before ? &before->entry.values : nullptr, entry.values));
  result.ranks = counts_.ranksOf(entry.values);
  return result;
}

std::vector<PlayerId> SqliteScoreStore::addPlayers(std::span<const ScoreEntry> entries) {
  std::lock_guard lock(writer_.mutex);
  std::vector<PlayerId> ids;
  ids.reserve(entries.size());
  writer_.execute("BEGIN IMMEDIATE");
  try {
    for (const ScoreEntry& entry : entries) {
      ids.push_back(insert(entry));
    }
    writer_.execute("COMMIT");
  } catch (const ScoreStoreError&) {
    if (sqlite3_get_autocommit(writer_.db) == 0) {
      sqlite3_exec(writer_.db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    throw;
  }
  for (const ScoreEntry& entry : entries) {
    counts_.add(entry.values);
  }
  return ids;
}

std::optional<StoredPlayer> SqliteScoreStore::player(PlayerId id) {
  std::lock_guard lock(reader_.mutex);
  return playerFrom(reader_, id);
}

ScoreValues SqliteScoreStore::ranksOf(const ScoreValues& values) {
  std::lock_guard lock(writer_.mutex);
  return counts_.ranksOf(values);
}

std::array<std::vector<StoredPlayer>, kStoredStatistics> SqliteScoreStore::leaders(
    std::size_t limit) {
  std::array<std::vector<StoredPlayer>, kStoredStatistics> best;
  if (limit == 0) {
    return best;
  }
  std::lock_guard lock(reader_.mutex);
  // One pass over the table, keeping the best `limit` of each statistic in a heap whose top
  // is the weakest of them.
  Statement all(reader_, "SELECT " + kPlayerColumns + " FROM players");
  while (all.step()) {
    StoredPlayer p;
    p.id = static_cast<PlayerId>(all.integer(0));
    for (std::size_t s = 0; s < kStoredStatistics; ++s) {
      p.entry.values[s] = static_cast<std::int32_t>(all.integer(static_cast<int>(2 + s)));
    }
    bool named = false;
    for (std::size_t s = 0; s < kStoredStatistics; ++s) {
      std::vector<StoredPlayer>& heap = best[s];
      auto weaker = [s](const StoredPlayer& a, const StoredPlayer& b) { return ahead(a, b, s); };
      if (heap.size() == limit && !ahead(p, heap.front(), s)) {
        continue;
      }
      if (!named) {
        p.entry.name = all.text(1);
        p.entry.species = static_cast<std::int32_t>(all.integer(14));
        p.entry.gameStartTime = static_cast<std::int32_t>(all.integer(15));
        named = true;
      }
      if (heap.size() == limit) {
        std::pop_heap(heap.begin(), heap.end(), weaker);
        heap.back() = p;
      } else {
        heap.push_back(p);
      }
      std::push_heap(heap.begin(), heap.end(), weaker);
    }
  }
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    std::sort(best[s].begin(), best[s].end(),
              [s](const StoredPlayer& a, const StoredPlayer& b) { return ahead(a, b, s); });
  }
  return best;
}

std::vector<StoredPlayer> SqliteScoreStore::findByName(std::string_view prefix, std::size_t limit) {
  const std::string key = nameKey(prefix);
  if (key.empty()) {
    return {};
  }
  std::lock_guard lock(reader_.mutex);
  Statement select(reader_, "SELECT " + kPlayerColumns +
                                " FROM players WHERE name_key >= ?1 AND name_key < ?2"
                                " ORDER BY name_key, id LIMIT ?3");
  select.bind(1, key)
      .bind(2, key + std::string(kNameKeyCeiling))
      .bind(3, static_cast<std::int64_t>(limit));
  return readPlayers(select);
}

std::int64_t SqliteScoreStore::playerCount() {
  std::lock_guard lock(reader_.mutex);
  Statement count(reader_, "SELECT COUNT(*) FROM players");
  count.step();
  return count.integer(0);
}

}  // namespace greenmoot
