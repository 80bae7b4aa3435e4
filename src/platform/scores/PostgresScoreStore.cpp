/*
 * Keeps score players and their per-statistic rank counts in PostgreSQL, behind a small pool of
 * connections. A Lease borrows an idle Connection, or opens a new one while under the limit, and
 * returns it when the call ends. Each Connection prepares the whole statement list under the names
 * gm0, gm1 and so on. Writes go through Connection::transaction, which retries on deadlock or
 * serialisation failure. Each write changes score_players and the tree counts in score_rank_nodes
 * together, so any rank is one sum over a handful of node rows.
 */
#include "platform/scores/PostgresScoreStore.h"

#include <algorithm>
#include <libpq-fe.h>
#include <map>
#include <utility>

#include "platform/scores/RankTree.h"

namespace greenmoot {
namespace {

// The statements every connection prepares once, by their index.
enum Sql : std::size_t {
  // Each value is both the index into statements() and the suffix of the prepared name; kTopFirst
  // must stay last, since the statement list is sized kTopFirst plus one per statistic.
  kLockPlayer,
  kSelectPlayer,
  kUpdatePlayer,
  kInsertPlayer,
  kInsertPlayers,
  kApplyNodes,
  kAhead,
  kFindByName,
  kCount,
  kTopFirst,  // one per statistic from here
};

// Puts a comma before every column, e.g. ", a, b" for columns a and b, so the result can follow a
// fixed column list directly.
std::string statisticColumns(const char* prefix = "") {
  std::string list;
  for (const char* column : kStatisticColumns) {
    list += ", ";
    list += prefix;
    list += column;
  }
  return list;
}

// This column order is the one readPlayers reads by position: id, name, each statistic, species,
// then game_start_time.
const std::string kPlayerColumns = "id, name" + statisticColumns() + ", species, game_start_time";

std::vector<std::string> statements() {
  // One slot per fixed statement plus one top-list query per statistic; every slot is filled
  // before prepareAll sends them.
  std::vector<std::string> sql(kTopFirst + kStoredStatistics);
  sql[kLockPlayer] = "SELECT " + kPlayerColumns + " FROM score_players WHERE id = $1 FOR UPDATE";
  sql[kSelectPlayer] = "SELECT " + kPlayerColumns + " FROM score_players WHERE id = $1";
  // Parameter layout: $1 species, $2 game_start_time, $3 id, then statistic s as $(4 + s),
  // matching the order in which submit builds its update parameters.
  sql[kUpdatePlayer] =
      "UPDATE score_players SET species = $1, game_start_time = $2, updated_at = now()";
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    sql[kUpdatePlayer] += std::string(", ") + kStatisticColumns[s] + " = $" + std::to_string(4 + s);
  }
  sql[kUpdatePlayer] += " WHERE id = $3";
  // Placeholders run $1 name, $2 name_key, then one each from $3 for every statistic followed by
  // species and game_start_time, the same order submit pushes them in.
  sql[kInsertPlayer] = "INSERT INTO score_players (name, name_key" + statisticColumns() +
                       ", species, game_start_time) VALUES ($1, $2";
  for (std::size_t i = 0; i < kStoredStatistics + 2; ++i) {
    sql[kInsertPlayer] += ", $" + std::to_string(3 + i);
  }
  sql[kInsertPlayer] += ") RETURNING id";
  // Many players at once: one array per column, in the order of the ids handed out.
  sql[kInsertPlayers] = "INSERT INTO score_players (name, name_key" + statisticColumns() +
                        ", species, game_start_time) SELECT name, name_key";
  // Each column arrives as one array parameter; unnest zips them row by row under the names c0, c1
  // and so on, with the ordinality o kept for ordering.
  std::string arrays = "$1::text[], $2::text[]";
  std::string names = "name, name_key";
  for (std::size_t i = 0; i < kStoredStatistics + 2; ++i) {
    std::string column = "c";
    column += std::to_string(i);
    sql[kInsertPlayers] += ", " + column;
    arrays += ", $" + std::to_string(3 + i) + "::int4[]";
    names += ", " + column;
  }
  sql[kInsertPlayers] +=
      " FROM unnest(" + arrays + ") WITH ORDINALITY AS t(" + names + ", o) ORDER BY o RETURNING id";
  // Sorted, so that two exchanges lock shared nodes in the same order.
  sql[kApplyNodes] =
      "INSERT INTO score_rank_nodes (statistic, node, n)"
      " SELECT s, node, d FROM unnest($1::int4[], $2::int8[], $3::int4[]) AS t(s, node, d)"
      " ORDER BY s, node"
      " ON CONFLICT (statistic, node) DO UPDATE SET n = score_rank_nodes.n + EXCLUDED.n";
  // Sums the counts of the requested nodes per statistic; a statistic none of whose nodes has a
  // row yields no row at all, which ranks() reads as nobody ahead.
  sql[kAhead] =
      "SELECT q.s, sum(r.n) FROM unnest($1::int4[], $2::int8[]) AS q(s, node)"
      " JOIN score_rank_nodes r ON r.statistic = q.s AND r.node = q.node GROUP BY q.s";
  // A half-open range on name_key finds the keys that start with the prefix through the (name_key,
  // id) index; the column's C collation makes the comparison byte-wise.
  sql[kFindByName] = "SELECT " + kPlayerColumns +
                     " FROM score_players WHERE name_key >= $1 AND name_key < $2"
                     " ORDER BY name_key, id LIMIT $3";
  sql[kCount] = "SELECT count(*) FROM score_players";
  // Highest value first, ties going to the lower id, the same order as the per-column index made
  // in schema().
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    sql[kTopFirst + s] = "SELECT " + kPlayerColumns + " FROM score_players ORDER BY " +
                         kStatisticColumns[s] + " DESC, id LIMIT $1";
  }
  return sql;
}

// One multi-statement string run by a single PQexec; every statement says IF NOT EXISTS, so
// running it on an existing database changes nothing.
std::string schema() {
  // GENERATED ALWAYS AS IDENTITY: ids come from a sequence and are never handed out twice.
  std::string sql =
      "CREATE TABLE IF NOT EXISTS score_players ("
      " id integer GENERATED ALWAYS AS IDENTITY PRIMARY KEY,"
      " name text NOT NULL,"
      " name_key text COLLATE \"C\" NOT NULL";
  for (const char* column : kStatisticColumns) {
    sql += std::string(", ") + column + " integer NOT NULL";
  }
  sql +=
      ", species integer NOT NULL, game_start_time integer NOT NULL,"
      " created_at timestamptz NOT NULL DEFAULT now(),"
      " updated_at timestamptz NOT NULL DEFAULT now());"
      "CREATE INDEX IF NOT EXISTS score_players_by_name ON score_players (name_key, id);";
  // Each index matches the ORDER BY of one top-list query, so those reads need no sort.
  for (const char* column : kStatisticColumns) {
    sql += std::string("CREATE INDEX IF NOT EXISTS score_players_by_") + column +
           " ON score_players (" + column + " DESC, id);";
  }
  sql +=
      // Room left in every page lets a count change in place (a HOT update) instead of
      // adding an index entry each time.
      "CREATE TABLE IF NOT EXISTS score_rank_nodes ("
      " statistic integer NOT NULL, node bigint NOT NULL, n integer NOT NULL,"
      " PRIMARY KEY (statistic, node)) WITH (fillfactor = 70);";
  return sql;
}

template <typename Numbers>
std::string arrayLiteral(const Numbers& numbers) {
  // Builds a Postgres array literal such as {3,-1,7}; the size check skips the comma before the
  // first element, and an empty input gives {}.
  std::string text = "{";
  for (const auto& n : numbers) {
    if (text.size() > 1) {
      text += ',';
    }
    text += std::to_string(n);
  }
  return text + '}';
}

// A text[] literal: every element quoted, with quotes and backslashes escaped.
std::string textArrayLiteral(const std::vector<std::string>& texts) {
  // For example Ann and a"b give {"Ann","a\"b"}, so names with commas or braces stay one element.
  std::string literal = "{";
  for (const std::string& text : texts) {
    if (literal.size() > 1) {
      literal += ',';
    }
    literal += '"';
    for (const char c : text) {
      if (c == '"' || c == '\\') {
        literal += '\\';
      }
      literal += c;
    }
    literal += '"';
  }
  return literal + '}';
}

// Lets Result free a PGresult with PQclear when it leaves scope, including when check throws.
struct ResultDeleter {
  void operator()(PGresult* result) const { PQclear(result); }
};
using Result = std::unique_ptr<PGresult, ResultDeleter>;

// A failure that running the transaction again may cure (deadlock, serialisation).
class RetryableError : public ScoreStoreError {
 public:
  using ScoreStoreError::ScoreStoreError;
};

// Reads a column's text form as a number; std::stol throws on text that is not numeric.
std::int32_t intAt(const PGresult* result, int row, int column) {
  return static_cast<std::int32_t>(std::stol(PQgetvalue(result, row, column)));
}

// Fields are taken by position in kPlayerColumns order; species and game start time are read at
// fixed columns 14 and 15, which come right after the statistics only while kStoredStatistics is
// 12.
std::vector<StoredPlayer> readPlayers(const PGresult* result) {
  std::vector<StoredPlayer> players;
  for (int row = 0; row < PQntuples(result); ++row) {
    StoredPlayer p;
    p.id = intAt(result, row, 0);
    p.entry.name = PQgetvalue(result, row, 1);
    for (std::size_t s = 0; s < kStoredStatistics; ++s) {
      p.entry.values[s] = intAt(result, row, static_cast<int>(2 + s));
    }
    p.entry.species = intAt(result, row, 14);
    p.entry.gameStartTime = intAt(result, row, 15);
    players.push_back(std::move(p));
  }
  return players;
}

}  // namespace

class PostgresScoreStore::Connection {
 public:
  // The error text is copied before PQfinish, because it belongs to the connection that PQfinish
  // frees.
  explicit Connection(const std::string& url) : conn_(PQconnectdb(url.c_str())) {
    if (PQstatus(conn_) != CONNECTION_OK) {
      const std::string message = PQerrorMessage(conn_);
      PQfinish(conn_);
      throw ScoreStoreError("postgresql: cannot connect: " + message);
    }
    // Quiet: CREATE ... IF NOT EXISTS says "already exists" at every start.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    // A commit need not wait for its log to reach the disk: a crash of the database machine
    // may forget the last fraction of a second of exchanges (players refresh again), never
    // corrupts or half-applies one, and no exchange waits for an fsync.
    Result(PQexec(conn_, "SET synchronous_commit = off"));
  }
  // Each Connection owns one PGconn, so copying is deleted to keep it from being finished twice.
  ~Connection() { PQfinish(conn_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  // Checked by Lease when a connection comes back, so a dropped server link is not put back in the
  // pool.
  bool broken() const { return PQstatus(conn_) != CONNECTION_OK; }

  // Prepared statements belong to the session, so every new connection must run this before
  // run(statement, ...) can find the gm names; any failure throws.
  void prepareAll() {
    const std::vector<std::string> sql = statements();
    for (std::size_t i = 0; i < sql.size(); ++i) {
      check(Result(PQprepare(conn_, name(i).c_str(), sql[i].c_str(), 0, nullptr)));
    }
  }

  Result run(const char* sql) { return check(Result(PQexec(conn_, sql))); }

  // Parameters go as text with no types, lengths or formats, so Postgres takes each type from the
  // statement; the pointers stay valid because params outlives the call.
  Result run(std::size_t statement, const std::vector<std::string>& params) {
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const std::string& p : params) {
      values.push_back(p.c_str());
    }
    return check(
        Result(PQexecPrepared(conn_, name(statement).c_str(), static_cast<int>(values.size()),
                              values.data(), nullptr, nullptr, 0)));
  }

  // 1 + the players ahead, per statistic: one look-up of at most 31 nodes per statistic.
  ScoreValues ranks(const ScoreValues& values) {
    // Parallel arrays: element i pairs statistic statistics[i] with tree node nodes[i], so one
    // round trip covers every statistic.
    std::vector<std::int32_t> statistics;
    std::vector<std::int64_t> nodes;
    for (std::size_t s = 0; s < kStoredStatistics; ++s) {
      const rank_tree::Path path = rank_tree::aheadNodes(values[s]);
      for (int i = 0; i < path.size; ++i) {
        statistics.push_back(static_cast<std::int32_t>(s));
        nodes.push_back(path.nodes[static_cast<std::size_t>(i)]);
      }
    }
    const Result ahead = run(kAhead, {arrayLiteral(statistics), arrayLiteral(nodes)});
    ScoreValues ranks;
    // A statistic with no row keeps rank 1; otherwise, e.g., a sum of 3 players ahead gives rank
    // 4, capped at INT32_MAX.
    ranks.fill(1);
    for (int row = 0; row < PQntuples(ahead.get()); ++row) {
      const auto s = static_cast<std::size_t>(intAt(ahead.get(), row, 0));
      if (s < kStoredStatistics) {
        ranks[s] = static_cast<std::int32_t>(
            std::min<long long>(1 + std::stoll(PQgetvalue(ahead.get(), row, 1)), INT32_MAX));
      }
    }
    return ranks;
  }

  // Runs `work` inside a transaction, again when it meets a deadlock.
  template <typename Work>
  auto transaction(Work&& work) {
    // Five attempts at most: a retryable failure on attempts 0 to 3 rolls back and goes round
    // again, and on the fifth it is rethrown. Work may run more than once, so it must build its
    // result afresh on each call, as the lambdas in submit and addPlayers do.
    for (int attempt = 0;; ++attempt) {
      try {
        run("BEGIN");
        auto result = work();
        run("COMMIT");
        return result;
      } catch (const RetryableError&) {
        rollback();
        if (attempt >= 4) {
          throw;
        }
      } catch (...) {
        rollback();
        throw;
      }
    }
  }

 private:
  // Statement 0 becomes gm0, so each name follows the enum order.
  static std::string name(std::size_t statement) { return "gm" + std::to_string(statement); }

  // A broken link has no transaction to end; the Lease drops such a connection when it is
  // returned.
  void rollback() {
    if (!broken()) {
      Result(PQexec(conn_, "ROLLBACK"));
    }
  }

  // Command and query success pass the result through; anything else throws, with SQLSTATE 40P01
  // (deadlock detected) and 40001 (serialisation failure) marked retryable.
  Result check(Result result) {
    const ExecStatusType status = PQresultStatus(result.get());
    if (status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK) {
      return result;
    }
    const char* state = PQresultErrorField(result.get(), PG_DIAG_SQLSTATE);
    const std::string code = state != nullptr ? state : "";
    // The message is read from the connection, not from the result.
    const std::string message = "postgresql: " + std::string(PQerrorMessage(conn_));
    if (code == "40P01" || code == "40001") {
      throw RetryableError(message);
    }
    throw ScoreStoreError(message);
  }

  PGconn* conn_;
};

// A connection borrowed from the pool for one call.
class PostgresScoreStore::Lease {
 public:
  // Blocks until an idle connection exists or the pool is below its limit.
  explicit Lease(PostgresScoreStore& store) : store_(store) {
    std::unique_lock lock(store.mutex_);
    store.returned_.wait(
        lock, [&] { return !store.idle_.empty() || store.open_ < store.maxConnections_; });
    if (!store.idle_.empty()) {
      connection_ = std::move(store.idle_.back());
      store.idle_.pop_back();
      return;
    }
    // The slot is counted before unlocking, so other waiters cannot overshoot the limit while this
    // thread connects without the mutex.
    ++store.open_;
    lock.unlock();
    try {
      connection_ = store.connect();
    } catch (...) {
      // Gives the slot back and wakes one waiter, which may then try to connect itself.
      lock.lock();
      --store.open_;
      store.returned_.notify_one();
      throw;
    }
  }
  // Runs only after the constructor succeeded, so connection_ is set here; each return wakes one
  // waiting Lease.
  ~Lease() {
    std::lock_guard lock(store_.mutex_);
    if (connection_->broken()) {
      --store_.open_;  // dropped: the next lease connects afresh
    } else {
      store_.idle_.push_back(std::move(connection_));
    }
    store_.returned_.notify_one();
  }
  Lease(const Lease&) = delete;
  Lease& operator=(const Lease&) = delete;

  Connection* operator->() { return connection_.get(); }

 private:
  PostgresScoreStore& store_;
  std::unique_ptr<Connection> connection_;
};

// A request for zero connections becomes one, since a pool of none would block every Lease
// forever.
PostgresScoreStore::PostgresScoreStore(std::string url, std::size_t connections)
    : url_(std::move(url)), maxConnections_(connections == 0 ? 1 : connections) {
  auto first = std::make_unique<Connection>(url_);
  // Several servers may start together: one creates the tables, the others wait for it.
  first->transaction([&] {
    first->run("SELECT pg_advisory_xact_lock(7310431)");
    first->run(schema().c_str());
    return 0;
  });
  // Preparing comes after the tables exist, because Postgres checks the tables a statement names
  // when it is prepared.
  first->prepareAll();
  idle_.push_back(std::move(first));
  // The constructor's connection counts toward the limit; no lock is taken because the object is
  // not shared yet.
  open_ = 1;
}

PostgresScoreStore::~PostgresScoreStore() = default;

// Called by Lease without the pool mutex held; throws if the server cannot be reached or a
// statement fails to prepare.
std::unique_ptr<PostgresScoreStore::Connection> PostgresScoreStore::connect() {
  auto connection = std::make_unique<Connection>(url_);
  connection->prepareAll();
  return connection;
}

SubmitResult PostgresScoreStore::submit(PlayerId id, const ScoreEntry& entry) {
  Lease db(*this);
  return db->transaction([&] {
    SubmitResult result;
    std::optional<StoredPlayer> before;
    // Ids of zero or less, and ids with no row, fall through to creating a new player. FOR UPDATE
    // holds the row, so two submits for one player run one after the other.
    if (id > 0) {
      const Result locked = db->run(kLockPlayer, {std::to_string(id)});
      std::vector<StoredPlayer> found = readPlayers(locked.get());
      if (!found.empty()) {
        before = std::move(found.front());
      }
    }
    // The stored name must match exactly; a different name under the same id gets NameMismatch and
    // the row is left as it was.
    if (before && before->entry.name != entry.name) {
      result.outcome = SubmitOutcome::NameMismatch;
      result.id = id;
      return result;  // nothing written; the transaction ends empty
    }
    std::vector<std::string> params;
    // Parameter order follows kUpdatePlayer: species, start time, id, then the statistics.
    if (before) {
      params = {std::to_string(entry.species), std::to_string(entry.gameStartTime),
                std::to_string(id)};
      for (const std::int32_t value : entry.values) {
        params.push_back(std::to_string(value));
      }
      db->run(kUpdatePlayer, params);
      result.outcome = SubmitOutcome::Updated;
      result.id = id;
    } else {
      // A new row takes a fresh identity id from RETURNING, whatever id the caller sent.
      params = {entry.name, nameKey(entry.name)};
      for (const std::int32_t value : entry.values) {
        params.push_back(std::to_string(value));
      }
      params.push_back(std::to_string(entry.species));
      params.push_back(std::to_string(entry.gameStartTime));
      const Result inserted = db->run(kInsertPlayer, params);
      result.outcome = SubmitOutcome::Created;
      result.id = intAt(inserted.get(), 0, 0);
    }
    // Passing no previous values counts every statistic of a new player. For an update only the
    // statistics that changed give deltas, so an unchanged resubmission writes no nodes.
    const std::vector<rank_tree::NodeDelta> deltas =
        rank_tree::changes(before ? &before->entry.values : nullptr, entry.values);
    if (!deltas.empty()) {
      std::vector<std::int32_t> statistics;
      std::vector<std::int64_t> nodes;
      std::vector<std::int32_t> counts;
      for (const rank_tree::NodeDelta& d : deltas) {
        statistics.push_back(d.statistic);
        nodes.push_back(d.node);
        counts.push_back(d.delta);
      }
      db->run(kApplyNodes, {arrayLiteral(statistics), arrayLiteral(nodes), arrayLiteral(counts)});
    }
    // Read in the same transaction after the node update; only strictly higher values count as
    // ahead, so the player's own entry never pushes its rank down.
    result.ranks = db->ranks(entry.values);
    return result;
  });
}

// Returns the new ids in the order of entries; an empty span inserts nothing, and the ANALYZE
// after the transaction still runs.
std::vector<PlayerId> PostgresScoreStore::addPlayers(std::span<const ScoreEntry> entries) {
  Lease db(*this);
  // Every chunk and every node count goes in one transaction, so an import is added wholly or not
  // at all.
  std::vector<PlayerId> added = db->transaction([&] {
    std::vector<PlayerId> ids;
    // Counts are summed over all entries first, keyed by (statistic, node); the map's order is
    // also the sorted order that kApplyNodes locks rows in.
    std::map<std::pair<std::int32_t, std::int64_t>, std::int32_t> nodeCounts;
    // Chunks of 5000 bound the size of each array parameter; e.g. 12001 entries make three inserts
    // of 5000, 5000 and 2001 rows.
    constexpr std::size_t kChunk = 5000;
    for (std::size_t start = 0; start < entries.size(); start += kChunk) {
      const std::span<const ScoreEntry> chunk =
          entries.subspan(start, std::min(kChunk, entries.size() - start));
      std::vector<std::string> names;
      std::vector<std::string> keys;
      std::vector<std::vector<std::int32_t>> columns(kStoredStatistics + 2);
      for (const ScoreEntry& entry : chunk) {
        names.push_back(entry.name);
        keys.push_back(nameKey(entry.name));
        for (std::size_t s = 0; s < kStoredStatistics; ++s) {
          columns[s].push_back(entry.values[s]);
          const rank_tree::Path path = rank_tree::countingNodes(entry.values[s]);
          for (int i = 0; i < path.size; ++i) {
            ++nodeCounts[{static_cast<std::int32_t>(s), path.nodes[static_cast<std::size_t>(i)]}];
          }
        }
        columns[kStoredStatistics].push_back(entry.species);
        columns[kStoredStatistics + 1].push_back(entry.gameStartTime);
      }
      std::vector<std::string> params = {textArrayLiteral(names), textArrayLiteral(keys)};
      for (const auto& column : columns) {
        params.push_back(arrayLiteral(column));
      }
      const Result inserted = db->run(kInsertPlayers, params);
      // Only this chunk's new ids are sorted, leaving earlier chunks' ids in place.
      const std::size_t first = ids.size();
      for (int row = 0; row < PQntuples(inserted.get()); ++row) {
        ids.push_back(intAt(inserted.get(), row, 0));
      }
      // The sequence numbers the rows in the order they are inserted, which is the order given.
      std::sort(ids.begin() + static_cast<std::ptrdiff_t>(first), ids.end());
    }
    std::vector<std::int32_t> statistics;
    std::vector<std::int64_t> nodes;
    std::vector<std::int32_t> counts;
    // Sends the collected nodes in batches of 20000 and then the remainder, clearing after each;
    // with nothing collected it sends nothing.
    auto flush = [&] {
      if (!nodes.empty()) {
        db->run(kApplyNodes, {arrayLiteral(statistics), arrayLiteral(nodes), arrayLiteral(counts)});
      }
      statistics.clear();
      nodes.clear();
      counts.clear();
    };
    for (const auto& [key, count] : nodeCounts) {
      statistics.push_back(key.first);
      nodes.push_back(key.second);
      counts.push_back(count);
      if (nodes.size() >= 20000) {
        flush();
      }
    }
    flush();
    return ids;
  });
  // Fresh statistics for the planner after a large import, so the next exchanges are not
  // planned for the empty tables.
  db->run("ANALYZE score_players, score_rank_nodes");
  return added;
}

std::optional<StoredPlayer> PostgresScoreStore::player(PlayerId id) {
  Lease db(*this);
  // One autocommitted SELECT; no row means no such player and gives nullopt.
  std::vector<StoredPlayer> found = readPlayers(db->run(kSelectPlayer, {std::to_string(id)}).get());
  if (found.empty()) {
    return std::nullopt;
  }
  return std::move(found.front());
}

ScoreValues PostgresScoreStore::ranksOf(const ScoreValues& values) {
  Lease db(*this);
  // Reads ranks in a single statement, writing nothing and outside any transaction.
  return db->ranks(values);
}

std::array<std::vector<StoredPlayer>, kStoredStatistics> PostgresScoreStore::leaders(
    std::size_t limit) {
  Lease db(*this);
  std::array<std::vector<StoredPlayer>, kStoredStatistics> leaders;
  // One query per statistic on one connection, each its own statement, so the lists may come from
  // slightly different moments if others write in between.
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    leaders[s] = readPlayers(db->run(kTopFirst + s, {std::to_string(limit)}).get());
  }
  return leaders;
}

std::vector<StoredPlayer> PostgresScoreStore::findByName(std::string_view prefix,
                                                         std::size_t limit) {
  // A prefix whose key is empty returns nothing without borrowing a connection, instead of
  // matching every player.
  const std::string key = nameKey(prefix);
  if (key.empty()) {
    return {};
  }
  Lease db(*this);
  // The exclusive upper bound is the key followed by kNameKeyCeiling.
  return readPlayers(
      db->run(kFindByName, {key, key + std::string(kNameKeyCeiling), std::to_string(limit)}).get());
}

std::int64_t PostgresScoreStore::playerCount() {
  Lease db(*this);
  // count(*) comes back as bigint text, parsed with stoll.
  const Result count = db->run(kCount, {});
  return std::stoll(PQgetvalue(count.get(), 0, 0));
}

}  // namespace greenmoot
