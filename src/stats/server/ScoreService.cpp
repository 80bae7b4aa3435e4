/*
 * Turns a raw score query into a stored player and a reply. parseQuery percent-decodes the pairs
 * into a multimap. exchange then takes each expected field exactly once, parses the numeric ones,
 * and checks game, version, score, species count, name and digest. Any failed check returns a
 * refusal before the store is called. Otherwise it submits the entry and answers with the stored
 * id and ranks. A store exception becomes a 503 whose message travels only as a log note.
 */
#include "stats/server/ScoreService.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <iterator>
#include <limits>
#include <optional>
#include <type_traits>

#include "records/RecordJson.h"
#include "stats/ScoreProtocol.h"

namespace greenmoot {
namespace {

static_assert(std::is_same_v<greenmoot::ScoreValues, std::array<std::int32_t, kScoreStatistics>>,
              "the store keeps exactly the statistics the game sends");

ServiceReply refuse(int status, std::string_view reason) {
  return {status, scoreRefusal(reason), {}};
}

// A decimal number without sign, spaces or a leading "+", at most `limit`.
std::optional<std::uint64_t> parseCount(std::string_view text, std::uint64_t limit) {
  // Twenty digits is the longest a uint64 can be written. from_chars accepts no sign or leading
  // space, and the end check refuses trailing bytes, so "12a" fails. Overflow fails as an error.
  if (text.empty() || text.size() > 20) {
    return std::nullopt;
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size() || value > limit) {
    return std::nullopt;
  }
  return value;
}

bool isPrintableLatin1(std::string_view name) {
  for (const char c : name) {
    const auto byte = static_cast<unsigned char>(c);
    // Control bytes below 0x20 and the range 0x7F to 0x9F are refused. Every byte from 0xA0 up
    // passes.
    if (byte < 0x20 || (byte >= 0x7F && byte < 0xA0)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<QueryFields> parseQuery(std::string_view query) {
  auto hex = [](char c) -> int {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  };
  auto decode = [&](std::string_view text) -> std::optional<std::string> {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] != '%') {
        bytes.push_back(text[i]);
        continue;
      }
      // An escape needs two more bytes. For "%4" at the end, i + 2 equals the size and the whole
      // query is refused.
      if (i + 2 >= text.size()) {
        return std::nullopt;
      }
      const int high = hex(text[i + 1]);
      const int low = hex(text[i + 2]);
      if (high < 0 || low < 0) {
        return std::nullopt;
      }
      // For "%41", high 4 and low 1 give byte 65.
      bytes.push_back(static_cast<char>(high * 16 + low));
      i += 2;
    }
    return bytes;
  };
  QueryFields fields;
  std::size_t start = 0;
  // Running up to start == size reads a pair that ends the query. An empty pair from "&&" or a
  // trailing "&" is skipped, and an empty query gives no fields.
  while (start <= query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string_view pair = query.substr(start, end - start);
    if (!pair.empty()) {
      const std::size_t equals = pair.find('=');
      std::optional<std::string> name = decode(pair.substr(0, equals));
      // A pair without "=" gets an empty value, so "flag" reads as flag with value "".
      std::optional<std::string> value =
          decode(equals == std::string_view::npos ? std::string_view() : pair.substr(equals + 1));
      if (!name || !value) {
        return std::nullopt;
      }
      fields.emplace(std::move(*name), std::move(*value));
    }
    start = end + 1;
  }
  return fields;
}

ServiceReply ScoreService::exchange(const QueryFields& fields) {
  // Every field exactly once; others are ignored so a newer game can send more.
  std::array<std::string_view, kScoreQueryFields.size()> value;
  for (std::size_t i = 0; i < kScoreQueryFields.size(); ++i) {
    const auto [first, last] = fields.equal_range(kScoreQueryFields[i]);
    if (first == last) {
      return refuse(400, std::string("missing ") + kScoreQueryFields[i]);
    }
    // A repeated field is refused rather than one copy chosen.
    if (std::next(first) != last) {
      return refuse(400, std::string("repeated ") + kScoreQueryFields[i]);
    }
    value[i] = first->second;
  }
  constexpr std::uint64_t kInt32 = std::numeric_limits<std::int32_t>::max();
  std::array<std::uint64_t, kScoreQueryFields.size()> number{};
  for (std::size_t i = 0; i < kScoreQueryFields.size(); ++i) {
    const std::string_view field = kScoreQueryFields[i];
    // These two are text, checked after the numbers.
    if (field == "name" || field == "digest") {
      continue;
    }
    // The id is the only unsigned field; everything else is a non-negative int32.
    const std::uint64_t limit =
        field == "score_id" ? std::numeric_limits<std::uint32_t>::max() : kInt32;
    const std::optional<std::uint64_t> parsed = parseCount(value[i], limit);
    if (!parsed) {
      return refuse(400, "bad " + std::string(field));
    }
    number[i] = *parsed;
  }
  // The statistics start at kFirstStatisticField. Version, digest, start time and species follow
  // them in that order, which the indices below encode.
  enum Field : std::size_t { kGame, kName, kScoreId, kScore };
  const std::size_t kVersion = kFirstStatisticField + kScoreStatistics;
  const std::size_t kDigest = kVersion + 1;
  const std::size_t kStartTime = kVersion + 2;
  const std::size_t kSpecies = kVersion + 3;

  // Only game 0 is accepted.
  if (number[kGame] != 0) {
    return refuse(400, "unknown game");
  }
  if (number[kVersion] != static_cast<std::uint64_t>(kScoreVersion)) {
    return refuse(400, "unsupported version");
  }
  if (number[kScore] != static_cast<std::uint64_t>(kScoreValue)) {
    return refuse(400, "bad score");
  }
  if (number[kSpecies] > static_cast<std::uint64_t>(kSpeciesCount)) {
    return refuse(400, "bad puzzles_solved");
  }
  const std::string_view name = value[kName];
  if (name.empty() || name.size() > kMaxScoreName || !isPrintableLatin1(name)) {
    return refuse(400, "bad name");
  }
  // A mismatch is 403 rather than 400, so a well-formed request with a wrong digest is told apart.
  if (value[kDigest] != scoreDigest(name, kScoreValue, 0)) {
    return refuse(403, "bad digest");
  }

  ScoreEntry entry;
  // The stored name becomes UTF-8, while the reply below echoes the Latin-1 bytes the game sent.
  entry.name = utf8FromLatin1(name);
  for (std::size_t s = 0; s < kScoreStatistics; ++s) {
    entry.values[s] = static_cast<std::int32_t>(number[kFirstStatisticField + s]);
  }
  // Species was checked against kSpeciesCount, and start time and statistics were capped at the
  // int32 maximum by parseCount, so these casts keep their values.
  entry.species = static_cast<std::int32_t>(number[kSpecies]);
  entry.gameStartTime = static_cast<std::int32_t>(number[kStartTime]);
  // An id above the int32 range was never handed out: the same as any unknown id.
  const PlayerId askedFor = number[kScoreId] > kInt32 ? 0 : static_cast<PlayerId>(number[kScoreId]);

  SubmitResult stored;
  try {
    stored = store_.submit(askedFor, entry);
  } catch (const ScoreStoreError& e) {
    ServiceReply reply = refuse(503, "scores are resting, try again later");
    reply.logNote = e.what();
    return reply;
  }
  // Answers 409 without ranks.
  if (stored.outcome == SubmitOutcome::NameMismatch) {
    return refuse(409, "this id belongs to another player");
  }
  ScoreRecord record;
  record.id = stored.id;
  record.name = std::string(name);  // the game's own bytes back
  // Reply slots: 0 holds the fixed score value, the next ones the stored ranks in statistic order,
  // and 13 the species count.
  record.values[0] = kScoreValue;
  for (std::size_t s = 0; s < kScoreStatistics; ++s) {
    record.values[1 + s] = stored.ranks[s];
  }
  record.values[13] = entry.species;
  return {200, scoreReply(record), {}};
}

}  // namespace greenmoot
