/*
 * Builds the query the game sends to the score service, reads the reply that comes back, and
 * writes the reply text the service answers with. scoreQuery lays the submission's values out in
 * the order of kScoreQueryFields, adds the digest of the raw name, score and game id, and
 * percent-encodes each value. ScoreReplyReader takes a reply in chunks of any size, cuts it into
 * lines and passes each to readLine. readLine keeps the latest status line and, once the
 * highscores marker has appeared, the latest line that parseScoreRecord accepts. scoreReply and
 * scoreRefusal write exactly the lines that reader expects.
 */
#include "stats/ScoreProtocol.h"

#include <charconv>
#include <cstdio>

namespace greenmoot {
namespace {

// The digest's shared secrets: a table of small numbers and an alphabet in its own order.
// Changing either locks out every game that was built with the old ones.
constexpr std::array<std::int32_t, 31> kDigestTable = {
    7,  13, 29, 3,  41, 17, 11, 23, 5,  37,  19,  2,   31,  43,  47,  53,
    59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127,
};
constexpr std::string_view kDigestAlphabet = "k3m9x2q7v4c8z1w6b5n0jhgfedyturspoila";
// One digest character is made per round; round 0 uses the score and rounds 1 to 31 use the table,
// so the table holds kDigestLength - 1 entries.
constexpr std::size_t kDigestLength = 32;

bool isUnreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_' || c == '~';
}

// Commas, line feeds, carriage returns and zero bytes become spaces and the length is kept, so a
// name can neither add fields to a record nor split it into lines.
std::string withoutSeparators(std::string_view name) {
  std::string clean(name);
  for (char& c : clean) {
    if (c == ',' || c == '\n' || c == '\r' || c == '\0') {
      c = ' ';
    }
  }
  return clean;
}

// Only text that is entirely a decimal int32, with an optional minus sign, gives a value; "",
// "12x" and numbers beyond the int32 range give none.
std::optional<std::int32_t> parseInt(std::string_view text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || text.empty()) {
    return std::nullopt;
  }
  return value;
}

}  // namespace

std::string scoreDigest(std::string_view name, std::int32_t score, std::int32_t gameId) {
  // An empty name would make name[i % name.size()] divide by zero, so an empty name, like a zero
  // score, yields an empty digest.
  if (name.empty() || score == 0) {
    return {};
  }
  std::string digest;
  digest.reserve(kDigestLength);
  for (std::size_t i = 0; i < kDigestLength; ++i) {
    const std::int32_t entry = i == 0 ? score : kDigestTable[i - 1];
    // The name is cycled, so for "Ann" rounds 0, 3 and 6 read 'A', and bytes above 0x7F turn
    // negative through signed char. For a name starting with 'a', score 888 and game id 0, round 0
    // computes 888 × 97 = 86136, and 86136 mod 36 picks alphabet entry 24.
    const auto c = static_cast<std::int32_t>(static_cast<signed char>(name[i % name.size()]));
    // Unsigned arithmetic: the wrap-around is part of the digest, not an accident.
    const std::uint32_t a =
        (static_cast<std::uint32_t>(entry) + static_cast<std::uint32_t>(gameId)) *
        static_cast<std::uint32_t>(c);
    digest.push_back(kDigestAlphabet[a % kDigestAlphabet.size()]);
  }
  return digest;
}

// Letters, digits and "-._~" pass unchanged; any other byte becomes "%" and two uppercase hex
// digits, so a space gives "%20" and the Latin-1 byte 0xE9 gives "%E9".
std::string percentEncode(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(bytes.size());
  for (const char byte : bytes) {
    const auto c = static_cast<unsigned char>(byte);
    if (isUnreserved(c)) {
      out.push_back(byte);
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

std::string scoreQuery(const ScoreSubmission& s) {
  // The values must be pushed in the order of kScoreQueryFields: game, name, score_id, score,
  // twelve statistics, version, digest, game_starttime and puzzles_solved make the twenty values
  // that the loop below indexes.
  std::vector<std::string> values;
  values.push_back(std::to_string(s.gameId));
  values.push_back(s.name);
  values.push_back(std::to_string(s.scoreId));
  values.push_back(std::to_string(s.score));
  for (const std::int32_t value : s.values) {
    values.push_back(std::to_string(value));
  }
  values.push_back(std::to_string(s.version));
  values.push_back(scoreDigest(s.name, s.score, s.gameId));
  values.push_back(std::to_string(s.gameStartTime));
  values.push_back(std::to_string(s.speciesDiscovered));
  std::string query;
  for (std::size_t i = 0; i < kScoreQueryFields.size(); ++i) {
    if (i > 0) {
      query += '&';
    }
    query += kScoreQueryFields[i];
    query += '=';
    query += percentEncode(values[i]);
  }
  return query;
}

// values[0] is the score (field 2), values[1..12] are fields 3 to 14, and values[13] is left out.
ScoreValues ScoreRecord::ranks() const {
  ScoreValues ranks{};
  for (int i = 0; i < kScoreStatistics; ++i) {
    ranks[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(i + 1)];  // fields 3..14
  }
  return ranks;
}

std::string scoreReply(const ScoreRecord& record) {
  std::string reply = ";success\n;highscores\n" + withoutSeparators(record.name);
  for (const std::int32_t value : record.values) {
    reply += ',' + std::to_string(value);
  }
  reply += ',' + std::to_string(record.id) + '\n';
  return reply;
}

std::string scoreRefusal(std::string_view reason) {
  return ";error: " + withoutSeparators(reason) + '\n';
}

std::optional<ScoreRecord> parseScoreRecord(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(line.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) {
      break;
    }
    start = comma + 1;
  }
  if (fields.size() < 16) {
    return std::nullopt;
  }
  ScoreRecord record;
  record.name = std::string(fields[0]);
  for (std::size_t field = 1; field < 16; ++field) {
    const std::optional<std::int32_t> value = parseInt(fields[field]);
    if (!value) {
      return std::nullopt;
    }
    if (field == 15) {
      record.id = *value;
    } else {
      record.values[field - 1] = *value;
    }
  }
  if (record.values[0] == 0) {
    return std::nullopt;
  }
  return record;
}

void ScoreReplyReader::feed(std::string_view bytes) {
  for (const char c : bytes) {
    if (c == '\n' || c == '\0') {
      endLine();
    } else {
      // A partial line stays in line_ between calls. After kMaxLine bytes without a break the
      // buffer is dropped and the line starts over, so only the line's tail is kept.
      if (line_.size() >= kMaxLine) {
        line_.clear();  // an overlong line starts over
      }
      line_.push_back(c);
    }
  }
}

void ScoreReplyReader::finish() { endLine(); }

void ScoreReplyReader::endLine() {
  std::string line;
  // The swap leaves line_ empty for the next line, and dropping one carriage return makes CRLF
  // replies read like LF ones. Empty lines are skipped, such as the one that finish sees after a
  // final line feed.
  line.swap(line_);
  if (!line.empty() && line.back() == '\r') {
    line.pop_back();
  }
  if (!line.empty()) {
    readLine(line);
  }
}

void ScoreReplyReader::readLine(std::string_view line) {
  // endLine never passes an empty line, so front() has a character. A marker line turns on record
  // reading for the rest of the reply; any other ";" line replaces the status.
  if (line.front() == ';') {
    if (line.find("highscores") != std::string_view::npos) {
      inHighscores_ = true;
    } else {
      status_ = std::string(line);
    }
    return;
  }
  if (!inHighscores_) {
    return;
  }
  if (std::optional<ScoreRecord> record = parseScoreRecord(line)) {
    record_ = std::move(record);
  }
}

bool ScoreReplyReader::succeeded() const {
  return status_.find("success") != std::string::npos && record_.has_value();
}

}  // namespace greenmoot
