#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace greenmoot {

// What the game and the score service agree on: the query the game sends, its digest and
// the reply it reads. Both sides compile this one file, so they can never disagree.

// The twelve ranked statistics, in the order of the player's `onlineRanks` and of the
// query's fields after `score`.
inline constexpr int kScoreStatistics = 12;
using ScoreValues = std::array<std::int32_t, kScoreStatistics>;

// The query's fields in the order they are sent. The service's field names are its own and
// do not match the statistics they carry (techpoints_earned is the money earned, and so on).
inline constexpr std::array<const char*, 20> kScoreQueryFields = {
    "game",
    "name",
    "score_id",
    "score",
    "hours_played",
    "techpoints_earned",
    "babies_made",
    "food_gathered",
    "people_cured",
    "crabs_found",
    "peak_population",
    "deaths",
    "oldest_villager",
    "number_events",
    "twins_birthed",
    "triplets_birthed",
    "version",
    "digest",
    "game_starttime",
    "puzzles_solved",
};
inline constexpr int kFirstStatisticField = 4;  // hours_played
inline constexpr std::int32_t kScoreValue = 888;
inline constexpr std::int32_t kScoreVersion = 10101;
inline constexpr std::size_t kMaxScoreName = 32;  // characters (bytes) of a player's name
inline constexpr const char* kScorePath = "/scoresGM.php";

// One submission: the player's name as the game keeps it (Latin-1 bytes), the service's id
// for the player (0 before the first exchange) and the statistics.
struct ScoreSubmission {
  std::int32_t gameId = 0;
  std::string name;
  std::uint32_t scoreId = 0;
  std::int32_t score = kScoreValue;
  ScoreValues values{};
  std::int32_t version = kScoreVersion;
  std::int32_t gameStartTime = 0;
  std::int32_t speciesDiscovered = 0;  // sent as puzzles_solved
};

// The 32-character digest of a name and score: entry i of the shared table (entry 0 being
// the score) plus the game id, times the signed byte name[i mod length], picks a character
// of the shared alphabet. Empty for an empty name or a zero score.
std::string scoreDigest(std::string_view name, std::int32_t score, std::int32_t gameId);

// Percent-encodes every byte that is not a letter, digit or one of "-._~", so that a name
// with "&", "=", "#", spaces or Latin-1 letters arrives as it was.
std::string percentEncode(std::string_view bytes);

// "game=0&name=...&...&puzzles_solved=n", every value percent-encoded, the digest computed.
std::string scoreQuery(const ScoreSubmission& submission);

// One record of a reply: the name, fourteen numbers (fields 2 to 15) and the player's id
// (field 16). Field 2 is the score and is never 0; fields 3 to 14 are the ranks of the
// twelve statistics; field 15 is the number of species the player has discovered.
struct ScoreRecord {
  std::int32_t id = 0;
  std::string name;
  std::array<std::int32_t, 14> values{};  // fields 2..15

  ScoreValues ranks() const;
};

// The reply's text: a status line ";success", the ";highscores" marker and the player's
// record. A name is written without commas or line breaks so the record stays one line.
std::string scoreReply(const ScoreRecord& record);
// A refusal the game reads as failure: ";error: <reason>" and no record.
std::string scoreRefusal(std::string_view reason);

// Reads a reply as the game does: lines split at line feeds and zero bytes, status lines
// starting with ";" (the last wins), records after the ";highscores" marker (the last
// complete one wins; one with a missing field or a zero second field is no record).
class ScoreReplyReader {
 public:
  static constexpr std::size_t kMaxLine = 4094;

  void feed(std::string_view bytes);
  // Ends the reply: a last line without a line feed counts too.
  void finish();

  const std::string& status() const { return status_; }
  const std::optional<ScoreRecord>& record() const { return record_; }
  // The exchange worked: a status containing "success" and a complete record.
  bool succeeded() const;

 private:
  void endLine();
  void readLine(std::string_view line);

  std::string line_;
  std::string status_;
  bool inHighscores_ = false;
  std::optional<ScoreRecord> record_;
};

// Parses one record line; none when a field is missing, not a number, or field 2 is 0.
std::optional<ScoreRecord> parseScoreRecord(std::string_view line);

}  // namespace greenmoot
