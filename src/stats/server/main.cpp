// greenmoot-scores: the score service the game sends its statistics to.

#include <atomic>
#include <chrono>
#include <iostream>
#include <mutex>
#include <thread>

#include <CLI/CLI.hpp>

#include "GreenmootVersion.h"
#include "platform/Signals.h"
#include "platform/scores/ScoreStore.h"
#include "stats/ScoreProtocol.h"
#include "stats/server/ScoreServer.h"

int main(int argc, char** argv) {
  using namespace greenmoot;
  CLI::App app{
      "Greenmoot score service: stores the statistics players send from the game, "
      "answers their ranks and shows the leaderboard.",
      "greenmoot-scores"};
  app.set_version_flag("--version", std::string("greenmoot-scores ") + kGreenmootVersion,
                       "Print the version and exit");
  std::string database;
  ScoreServerOptions options;
  // Without --db on the command line, GREENMOOT_SCORES_DB is read. When both are absent, the
  // default is filled in after parsing.
  app.add_option("--db", database,
                 "SQLite file, or a postgresql:// URL (keep a password out of the command "
                 "line: use the environment variable or ~/.pgpass) [default: " +
                     defaultScoreDatabase() + "]")
      ->envname("GREENMOOT_SCORES_DB");
  app.add_option("--bind", options.bind, "Address to listen on")->capture_default_str();
  // The range excludes 0, so the any-free-port mode is not reachable here, and the startup line
  // can print options.port as the real port.
  app.add_option("--port", options.port, "Port to listen on")
      ->capture_default_str()
      ->check(CLI::Range(1, 65535));
  app.add_option("--rate-limit", options.ratePerMinute,
                 "Requests per minute from one address (0: no limit)")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  app.add_option("--burst", options.burst, "Requests one address may send at once")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--max-request-bytes", options.maxTargetBytes, "Longest path and query accepted")
      ->capture_default_str()
      ->check(CLI::Range(std::size_t{256}, std::size_t{8000}));
  app.add_option("--threads", options.threads, "Requests served at once")
      ->capture_default_str()
      ->check(CLI::Range(std::size_t{1}, std::size_t{256}));
  app.add_flag("--behind-proxy", options.behindProxy,
               "Requests come through a reverse proxy on this machine: limit and log the "
               "client it names last in X-Forwarded-For");
  // Returns from main with CLI11's exit code on --help, --version or a bad option.
  CLI11_PARSE(app, argc, argv);
  if (database.empty()) {
    database = defaultScoreDatabase();
  }

  // Worker threads log concurrently. The mutex keeps each line whole on stderr.
  std::mutex logMutex;
  auto log = [&logMutex](const std::string& line) {
    std::lock_guard lock(logMutex);
    std::cerr << line << '\n';
  };

  // A store that cannot open ends the program with status 1 before any socket is bound.
  std::unique_ptr<ScoreStore> store;
  try {
    store = openScoreStore(database);
  } catch (const ScoreStoreError& e) {
    std::cerr << "greenmoot-scores: " << e.what() << '\n';
    return 1;
  }
  // The server keeps a reference to the store. Declaring store first means it is destroyed after
  // server.
  ScoreServer server(*store, options, log);
  if (server.bind() < 0) {
    std::cerr << "greenmoot-scores: cannot listen on " << options.bind << ':' << options.port
              << '\n';
    return 1;
  }
  log("greenmoot-scores: serving http://" + options.bind + ':' + std::to_string(options.port) +
      kScorePath + " and the leaderboard at /, players in " + redactedLocation(database));

  installQuitSignals();
  std::atomic<bool> stopped = false;
  // run() blocks this thread, so a second thread polls every 100 ms for a quit signal and then
  // calls stop(). The stopped flag lets it leave, and the join finish, when run returns on its
  // own.
  std::thread watcher([&] {
    while (!quitSignalled() && !stopped) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    server.stop();
  });
  server.run();
  stopped = true;
  watcher.join();
  log("greenmoot-scores: stopped");
  return 0;
}
