#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/scores/ScoreStore.h"

namespace greenmoot {

struct ScoreServerOptions {
  std::string bind = "127.0.0.1";
  int port = 8088;                    // 0: any free port (tests)
  double ratePerMinute = 120;         // requests per client address; 0: no limit
  double burst = 30;                  // requests an address may send at once
  std::size_t maxTargetBytes = 2048;  // path and query; the game sends about 500
  std::size_t maxBodyBytes = 1024;    // the game sends none
  std::size_t threads = 8;
  // Behind a reverse proxy on this machine: a client is the last X-Forwarded-For address.
  bool behindProxy = false;
};

// One line per request for the operator: time, address, method, path (never the query, so
// no name or digest), status and milliseconds.
using RequestLog = std::function<void(const std::string& line)>;

// The HTTP front of the score service: the exchange at /scoresGM.php, the leaderboard at
// "/" and its style sheet. Refusals carry a body the game reads as failure.
class ScoreServer final {
 public:
  ScoreServer(ScoreStore& store, ScoreServerOptions options, RequestLog log);
  ~ScoreServer();
  ScoreServer(const ScoreServer&) = delete;
  ScoreServer& operator=(const ScoreServer&) = delete;

  // Opens the listening socket; the port it got (the asked-for one, or any free one for
  // port 0), or -1 when it cannot bind.
  int bind();
  // Serves until stop(); requests in flight are finished before it returns.
  void run();
  void stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace greenmoot
