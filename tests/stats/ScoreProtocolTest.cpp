#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stats/ScoreProtocol.h"

namespace greenmoot {
namespace {

ScoreRecord sampleRecord() {
  ScoreRecord record;
  record.id = 4711;
  record.name = "Ada";
  record.values[0] = kScoreValue;
  for (int i = 1; i < 14; ++i) {
    record.values[static_cast<std::size_t>(i)] = 100 + i;
  }
  return record;
}

TEST(ScoreProtocol, TheDigestIsThirtyTwoCharactersOfTheAlphabetAndFollowsNameAndScore) {
  const std::string digest = scoreDigest("Ada", kScoreValue, 0);
  ASSERT_EQ(digest.size(), 32u);
  for (const char c : digest) {
    EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')) << c;
  }
  EXPECT_EQ(digest, scoreDigest("Ada", kScoreValue, 0));
  EXPECT_NE(digest, scoreDigest("Ada", 887, 0));
  EXPECT_NE(digest, scoreDigest("Adb", kScoreValue, 0));
  // Latin-1 letters count as negative bytes, and still give a full digest.
  EXPECT_EQ(scoreDigest("J\xF6rg", kScoreValue, 0).size(), 32u);
  EXPECT_EQ(scoreDigest("", kScoreValue, 0), "");
  EXPECT_EQ(scoreDigest("Ada", 0, 0), "");
}

TEST(ScoreProtocol, TheQueryNamesEveryFieldInOrderAndEncodesEveryValue) {
  ScoreSubmission submission;
  submission.name = "Tom & Jerry=#1 \xE9t\xE9";
  submission.scoreId = 4'000'000'000u;  // sent unsigned
  for (int i = 0; i < kScoreStatistics; ++i) {
    submission.values[static_cast<std::size_t>(i)] = i + 1;
  }
  submission.gameStartTime = 3600;
  submission.speciesDiscovered = 17;
  const std::string query = scoreQuery(submission);
  EXPECT_EQ(query.substr(0, 42), "game=0&name=Tom%20%26%20Jerry%3D%231%20%E9");
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start < query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    names.push_back(pair.substr(0, pair.find('=')));
    start = end + 1;
  }
  ASSERT_EQ(names.size(), kScoreQueryFields.size());
  for (std::size_t i = 0; i < names.size(); ++i) {
    EXPECT_EQ(names[i], kScoreQueryFields[i]);
  }
  EXPECT_NE(query.find("&score_id=4000000000&score=888&hours_played=1&techpoints_earned=2&"),
            std::string::npos);
  EXPECT_NE(query.find("&triplets_birthed=12&version=10101&digest=" +
                       scoreDigest(submission.name, kScoreValue, 0) +
                       "&game_starttime=3600&puzzles_solved=17"),
            std::string::npos);
}

TEST(ScoreProtocol, AReplyReadsBackAsItsRecord) {
  ScoreReplyReader reader;
  reader.feed(scoreReply(sampleRecord()));
  reader.finish();
  ASSERT_TRUE(reader.succeeded());
  EXPECT_EQ(reader.record()->id, 4711);
  EXPECT_EQ(reader.record()->ranks()[0], 101);
  EXPECT_EQ(reader.record()->ranks()[11], 112);
  EXPECT_EQ(reader.record()->values[13], 113);  // the species count

  ScoreRecord awkward = sampleRecord();
  awkward.name = "a,b\nc";
  ScoreReplyReader again;
  again.feed(scoreReply(awkward));
  again.finish();
  ASSERT_TRUE(again.succeeded());
  EXPECT_EQ(again.record()->id, 4711);
}

struct ReplyCase {
  const char* what;
  std::string body;
  bool success;
  int id;  // of the record taken, 0 for none
};

TEST(ScoreProtocol, TheReaderFollowsTheRulesOfAReply) {
  const std::string full = "Ada,888,1,2,3,4,5,6,7,8,9,10,11,12,13,";
  const std::vector<ReplyCase> cases = {
      {"success and a record", ";success\n;highscores\n" + full + "42\n", true, 42},
      {"the last complete record wins",
       ";success\n;highscores\n" + full + "41\n" + full + "42\nBob,888,1\n", true, 42},
      {"records before the marker are ignored", ";success\n" + full + "42\n", false, 0},
      {"the last status wins", ";success\n;error: busy\n;highscores\n" + full + "42\n", false, 42},
      {"success without a record is a failure", ";success\n;highscores\n", false, 0},
      {"a zero score field is no record", ";success\n;highscores\nAda,0" + full.substr(7) + "42\n",
       false, 0},
      {"a missing field is no record", ";success\n;highscores\nAda,888,1,2\n", false, 0},
      {"zero bytes end lines", std::string(";success\0;highscores\0", 21) + full + "42", true, 42},
      {"carriage returns are tolerated", ";success\r\n;highscores\r\n" + full + "42\r\n", true, 42},
      {"an overlong line starts over",
       ";success\n;highscores\n" + std::string(5000, 'x') + "\n" + full + "42\n", true, 42},
      {"nothing at all", "", false, 0},
  };
  for (const ReplyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreReplyReader reader;
    // In small pieces, as a network hands them over.
    for (std::size_t at = 0; at < c.body.size(); at += 7) {
      reader.feed(std::string_view(c.body).substr(at, 7));
    }
    reader.finish();
    EXPECT_EQ(reader.succeeded(), c.success);
    EXPECT_EQ(reader.record() ? reader.record()->id : 0, c.id);
  }
}

}  // namespace
}  // namespace greenmoot
