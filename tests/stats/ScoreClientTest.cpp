/*
 * Tests the score client in four parts. It checks how a player's statistics become a submission
 * and how the query reaches a fake score server. It checks which replies count as a success, and
 * that a dead or slow server fails within the time limits without blocking the thread that polls.
 * Each test starts its own FakeScoreServer, so the port and the reply belong to that test alone.
 */
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "records/PlayerBlock.h"
#include "stats/FakeScoreServer.h"
#include "stats/ScoreClient.h"

namespace greenmoot {
namespace {

using namespace std::chrono_literals;

// A complete record line; the tests expect its last field as the record id, 77, and its twelfth
// rank as 12.
const std::string kRecord = "Ada,888,1,2,3,4,5,6,7,8,9,10,11,12,30,77\n";

ScoreSubmission ada() {
  ScoreSubmission submission;
  submission.name = "Ada";
  return submission;
}

TEST(ScoreClient, TheStatisticsGoIntoTheServicesFieldsInOrder) {
  PlayerBlock player;
  std::snprintf(player.playerName.data(), player.playerName.size(), "Ada");
  player.scoreId = 12;
  player.plantSalesMoney = 900;
  player.otherMoneyEarned = 100;
  player.plantsSold = 3;
  player.averagePrice = 300;
  player.plantsCured = 4;
  player.seedsPlanted = 5;
  player.waterUsed = 6;
  player.branchesPruned = 7;
  player.netSwings = 8;
  player.bugsCaught = 9;
  player.nurseryVisitors = 10;
  player.magicPlantsFound = 2;
  player.gameStartTime = 3600;
  // Worked: the first value is the 40 passed in, and the second is plant sales plus other money,
  // 900 + 100 = 1000. The other counts follow in order, and 17 becomes speciesDiscovered.
  const ScoreSubmission submission = submissionOf(player, 40, 17);
  EXPECT_EQ(submission.name, "Ada");
  EXPECT_EQ(submission.scoreId, 12u);
  EXPECT_EQ(submission.values, (ScoreValues{40, 1000, 3, 300, 4, 5, 6, 7, 8, 9, 10, 2}));
  EXPECT_EQ(submission.gameStartTime, 3600);
  EXPECT_EQ(submission.speciesDiscovered, 17);
}

// A name with the characters that would break a query arrives as it was.
TEST(ScoreClient, ANameArrivesIntact) {
  test::FakeScoreServer server;
  server.answer(";success\n;highscores\n" + kRecord);
  // These names hold &, =, #, %, + and non-ASCII bytes, all of which must be escaped in the query.
  for (const std::string name : {"Tom & Jerry", "a=b#c", "J\xF6rg M\xFCller", "100% + more"}) {
    ScoreSubmission submission = ada();
    submission.name = name;
    const ScoreOutcome outcome = exchangeScores(server.address(), submission);
    EXPECT_TRUE(outcome.success) << outcome.error;
    EXPECT_EQ(server.fields()["name"], name);
    // The digest is computed from the name as given, so any change on the way would make the two
    // differ.
    EXPECT_EQ(server.fields()["digest"], scoreDigest(name, kScoreValue, 0));
    // No extra fields appear, as they would if a name with & or = split the query.
    EXPECT_EQ(server.fields().size(), kScoreQueryFields.size());
  }
}

struct OutcomeCase {
  const char* what;
  std::string body;
  int status;
  bool success;
};

TEST(ScoreClient, OnlyASuccessWithACompleteRecordCounts) {
  test::FakeScoreServer server;
  // Success needs all three: status 200, a ";success" first line and a record with every field.
  const std::vector<OutcomeCase> cases = {
      {"success and record", ";success\n;highscores\n" + kRecord, 200, true},
      {"success, no record", ";success\n;highscores\n", 200, false},
      {"success, cut-off record", ";success\n;highscores\nAda,888,1,2,3\n", 200, false},
      {"a refusal", ";error: bad digest\n", 400, false},
      {"an error status with a success text", ";success\n;highscores\n" + kRecord, 500, false},
      {"no status line", kRecord, 200, false},
  };
  for (const OutcomeCase& c : cases) {
    SCOPED_TRACE(c.what);
    server.answer(c.body, c.status);
    const ScoreOutcome outcome = exchangeScores(server.address(), ada());
    EXPECT_EQ(outcome.success, c.success);
    if (c.success) {
      EXPECT_EQ(outcome.record.id, 77);
      EXPECT_EQ(outcome.record.ranks()[11], 12);
    } else {
      // Each failure carries an error text.
      EXPECT_FALSE(outcome.error.empty());
    }
  }
}

TEST(ScoreClient, AnEmptyNameIsNeverSent) {
  test::FakeScoreServer server;
  server.answer(";success\n;highscores\n" + kRecord);
  ScoreSubmission nameless = ada();
  nameless.name.clear();
  EXPECT_FALSE(exchangeScores(server.address(), nameless).success);
  // Zero requests, so the empty name is refused before any connection.
  EXPECT_EQ(server.requests(), 0);
}

// A dead or slow server costs at most the time limit, and the caller's thread is free
// meanwhile.
TEST(ScoreClient, ADeadOrSlowServerFailsWithinTheLimit) {
  HttpLimits limits;
  limits.connectMillis = 500;
  limits.totalMillis = 800;
  std::string deadAddress;
  {
    // The server is destroyed at the end of the block, leaving an address where nothing listens.
    test::FakeScoreServer gone;
    deadAddress = gone.address();
  }
  test::FakeScoreServer slow;
  // The reply waits 1500 ms, longer than the 800 ms total limit.
  slow.answer(";success\n;highscores\n" + kRecord, 200, 1500ms);
  for (const std::string& address : {deadAddress, slow.address()}) {
    SCOPED_TRACE(address);
    const auto start = std::chrono::steady_clock::now();
    ScoreExchange exchange(address, ada(), limits);
    // The exchange runs in the background, so the first poll returns at once with nothing.
    EXPECT_FALSE(exchange.poll().has_value());  // still under way: nothing blocked
    std::optional<ScoreOutcome> outcome;
    while (!(outcome = exchange.poll())) {
      std::this_thread::sleep_for(10ms);
      // A hanging exchange fails the test here instead of looping forever.
      ASSERT_LT(std::chrono::steady_clock::now() - start, 5s);
    }
    EXPECT_FALSE(outcome->success);
    // The bound leaves room above the 800 ms limit for thread start and polling.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s);
  }
}

TEST(ScoreClient, OnlyHttpAddressesAreFetched) {
  // No server runs for this test; a file address has to fail without being read.
  const ScoreOutcome outcome = exchangeScores("file:///etc/passwd", ada());
  EXPECT_FALSE(outcome.success);
}

}  // namespace
}  // namespace greenmoot
