// The score service's side of an exchange: the raw query string as the HTTP front hands it
// over, parsed, checked and stored in a database that lives for the whole run.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "FuzzFiles.h"
#include "platform/scores/SqliteScoreStore.h"
#include "stats/server/ScoreService.h"

using namespace greenmoot;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static SqliteScoreStore store(fuzz::scratch() / "scores.db");
  static ScoreService service(store);
  const auto fields = parseQuery(std::string_view(reinterpret_cast<const char*>(data), size));
  if (fields) {
    service.exchange(*fields);
  }
  return 0;
}
