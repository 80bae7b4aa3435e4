/*
 * Sends a player's statistics to a score service over HTTP and reads back the reply. submissionOf
 * gathers the values from the player block. exchangeScores makes one blocking request and puts
 * every failure into ScoreOutcome.error. ScoreExchange runs that request on a detached thread and
 * passes the outcome back through a mutex-guarded Shared object that poll reads.
 */
#include "stats/ScoreClient.h"

#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/ConfigFile.h"
#include "records/PlayerBlock.h"
#include "records/Saturating.h"

namespace greenmoot {

// Both the ScoreExchange and its thread hold this object through a shared_ptr, so the thread can
// still store its outcome after the exchange object is destroyed.
struct ScoreExchange::Shared {
  std::mutex mutex;
  std::optional<ScoreOutcome> outcome;
};

std::string scoreServiceAddress() { return readConfigText("ScoreServer", kDefaultScoreServer); }

ScoreSubmission submissionOf(const PlayerBlock& player, std::int32_t hoursPlayed, int species) {
  ScoreSubmission submission;
  // strnlen stops at the first terminator or at the array's end, so a name without a terminator is
  // not read past its array.
  submission.name.assign(player.playerName.data(),
                         strnlen(player.playerName.data(), player.playerName.size()));
  submission.scoreId = static_cast<std::uint32_t>(player.scoreId);
  submission.values = {hoursPlayed,
                       saturatingAdd(player.plantSalesMoney, player.otherMoneyEarned),
                       player.plantsSold,
                       player.averagePrice,
                       player.plantsCured,
                       player.seedsPlanted,
                       player.waterUsed,
                       player.branchesPruned,
                       player.netSwings,
                       player.bugsCaught,
                       player.nurseryVisitors,
                       player.magicPlantsFound};
  submission.gameStartTime = player.gameStartTime;
  submission.speciesDiscovered = species;
  return submission;
}

ScoreOutcome exchangeScores(const std::string& address, const ScoreSubmission& submission,
                            const HttpLimits& limits) {
  ScoreOutcome outcome;
  // When the name is empty, no request is made.
  if (submission.name.empty()) {
    outcome.error = "no player name";
    return outcome;
  }
  const HttpReply reply = httpGet(address + "?" + scoreQuery(submission), limits);
  if (!reply.ok) {
    outcome.error = reply.error;
    return outcome;
  }
  ScoreReplyReader reader;
  reader.feed(reply.body);
  reader.finish();
  // Both an HTTP 200 and a successful parse are required; for example, a 500 with no status gives
  // "the service answered 500: no status".
  if (reply.status != 200 || !reader.succeeded()) {
    outcome.error = "the service answered " + std::to_string(reply.status) + ": " +
                    (reader.status().empty() ? std::string("no status") : reader.status());
    return outcome;
  }
  outcome.success = true;
  outcome.record = *reader.record();
  return outcome;
}

ScoreExchange::ScoreExchange(std::string address, ScoreSubmission submission, HttpLimits limits)
    : shared_(std::make_shared<Shared>()) {
  // The thread gets its own copies of the address, submission and limits. Because it is detached,
  // neither the constructor nor the destructor waits for it.
  std::thread([shared = shared_, address = std::move(address), submission = std::move(submission),
               limits] {
    ScoreOutcome outcome = exchangeScores(address, submission, limits);
    const std::lock_guard lock(shared->mutex);
    shared->outcome = std::move(outcome);
  }).detach();
}

ScoreExchange::~ScoreExchange() = default;

std::optional<ScoreOutcome> ScoreExchange::poll() {
  const std::lock_guard lock(shared_->mutex);
  // The result is empty until the thread has finished. Each call returns a copy, so poll can be
  // called again after a result arrives.
  return shared_->outcome;
}

}  // namespace greenmoot
