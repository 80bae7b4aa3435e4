#include "platform/scores/ScoreStore.h"

#include "platform/Paths.h"
#include "platform/scores/PostgresScoreStore.h"
#include "platform/scores/SqliteScoreStore.h"

namespace greenmoot {

std::string nameKey(std::string_view utf8) {
  std::string key(utf8);
  for (std::size_t i = 0; i < key.size(); ++i) {
    const auto c = static_cast<unsigned char>(key[i]);
    if (c >= 'A' && c <= 'Z') {
      key[i] = static_cast<char>(c + 32);
    } else if (c == 0xC3 && i + 1 < key.size()) {
      // U+00C0..U+00DE are C3 80..C3 9E; their small letters are 0x20 further (not U+00D7, x).
      const auto next = static_cast<unsigned char>(key[i + 1]);
      if (next >= 0x80 && next <= 0x9E && next != 0x97) {
        key[i + 1] = static_cast<char>(next + 0x20);
      }
      ++i;
    }
  }
  return key;
}

namespace {

bool isPostgres(const std::string& location) {
  return location.starts_with("postgresql://") || location.starts_with("postgres://");
}

}  // namespace

std::unique_ptr<ScoreStore> openScoreStore(const std::string& location) {
  if (isPostgres(location)) {
    return std::make_unique<PostgresScoreStore>(location);
  }
  return std::make_unique<SqliteScoreStore>(location);
}

std::string defaultScoreDatabase() { return (Paths::dataFolder() / "scores.db").string(); }

std::string redactedLocation(const std::string& location) {
  if (!isPostgres(location)) {
    return location;
  }
  // postgresql://user:secret@host/db -> postgresql://user:***@host/db
  const std::size_t scheme = location.find("://") + 3;
  const std::size_t at = location.find('@', scheme);
  const std::size_t query = location.find('?', scheme);
  std::string shown = location;
  if (at != std::string::npos && (query == std::string::npos || at < query)) {
    const std::size_t colon = location.find(':', scheme);
    if (colon != std::string::npos && colon < at) {
      shown = location.substr(0, colon + 1) + "***" + location.substr(at);
    }
  }
  // A password can also ride in the query (?password=...): drop the whole query.
  const std::size_t shownQuery = shown.find('?', scheme);
  if (shownQuery != std::string::npos) {
    shown = shown.substr(0, shownQuery) + "?...";
  }
  return shown;
}

}  // namespace greenmoot
