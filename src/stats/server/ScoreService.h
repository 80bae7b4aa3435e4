#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/scores/ScoreStore.h"

namespace greenmoot {

// The query's fields after percent-decoding: raw bytes, a name possibly more than once.
using QueryFields = std::multimap<std::string, std::string>;

// What one request gets back: an HTTP status and the body the game reads.
struct ServiceReply {
  int status = 200;
  std::string body;
  std::string logNote;  // for the operator's log only (a store failure), never sent
};

// One exchange with the game: checks every field and the digest, stores the player and
// answers with the twelve ranks. Anything wrong is refused with a 4xx status and a body the
// game reads as failure, and nothing is stored.
//
// A known id is only updated when its stored name is the name sent, so nobody overwrites
// another player by guessing ids (409). An id that no player has (the database was reset,
// or the player comes from another server) is treated as a new player: it gets a fresh id,
// never the one it asked for, so ids cannot be claimed in advance.
class ScoreService final {
 public:
  static constexpr std::int32_t kSpeciesCount = 529;  // the most a player can discover

  explicit ScoreService(ScoreStore& store) : store_(store) {}

  ServiceReply exchange(const QueryFields& fields);

 private:
  ScoreStore& store_;
};

// Splits a raw query ("a=1&b=%41") into its fields and decodes every %XX into its byte; a
// "+" stays a "+". Every pair is kept, repeated ones too, so they can be refused. None for
// a broken escape.
std::optional<QueryFields> parseQuery(std::string_view query);

}  // namespace greenmoot
