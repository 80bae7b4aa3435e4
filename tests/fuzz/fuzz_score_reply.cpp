// The game's reader of the score service's reply. The first byte splits the rest into two
// pieces, as a reply may arrive in parts.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "stats/ScoreProtocol.h"

using namespace greenmoot;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) {
    return 0;
  }
  const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
  const std::size_t split = data[0] % (text.size() + 1);
  ScoreReplyReader reader;
  reader.feed(text.substr(0, split));
  reader.feed(text.substr(split));
  reader.finish();
  reader.succeeded();
  if (reader.record()) {
    reader.record()->ranks();
  }
  parseScoreRecord(text);
  return 0;
}
