#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/HttpClient.h"
#include "stats/ScoreProtocol.h"

namespace greenmoot {

struct PlayerBlock;

// The score service the game talks to unless "ScoreServer" in vrk.ini names another
// (http:// or https://, with the path).
inline constexpr const char* kDefaultScoreServer = "http://127.0.0.1:8088/scoresGM.php";
std::string scoreServiceAddress();

// The player's statistics as the service wants them; `hoursPlayed` comes from the game
// clock, `species` is the number of species discovered (sent as puzzles_solved).
ScoreSubmission submissionOf(const PlayerBlock& player, std::int32_t hoursPlayed, int species);

// How one exchange ended: the player's record on success, else why not.
struct ScoreOutcome {
  bool success = false;
  ScoreRecord record;
  std::string error;
};

// One exchange, blocking for at most the limits: a GET of the address with the query,
// then the reply read as the game reads it. A reply that says success without a complete
// record, any HTTP status but 200, and an unreachable server are failures; an empty name
// is never sent.
ScoreOutcome exchangeScores(const std::string& address, const ScoreSubmission& submission,
                            const HttpLimits& limits = {});

// An exchange on a worker thread, so the window keeps drawing while it waits. Whoever
// started it polls; one that is dropped unfinished ends on its own within the limits.
class ScoreExchange {
 public:
  ScoreExchange(std::string address, ScoreSubmission submission, HttpLimits limits = {});
  ~ScoreExchange();
  ScoreExchange(const ScoreExchange&) = delete;
  ScoreExchange& operator=(const ScoreExchange&) = delete;

  // The outcome once the exchange has ended, else none.
  std::optional<ScoreOutcome> poll();

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
};

}  // namespace greenmoot
