/*
 * Renders the score service's public HTML page. It has a header with the grower count and a search
 * form, an optional section for growers matching a searched name, and one board per stored
 * statistic; the fixed style sheet the page links is also here. render cleans the search text
 * before it is echoed back or looked up, and every name and the query pass through htmlEscape.
 * boards() builds the board section from the store's leaders and keeps the result under a mutex.
 * It rebuilds the section only when it is missing or older than kBoardsLifetime, so most requests
 * reuse the cached text.
 */
#include "stats/server/LeaderboardPage.h"

#include <vector>

#include "records/RecordJson.h"
#include "stats/server/ScoreService.h"

namespace greenmoot {

// Indexed by statistic in the order of the stored values; both the boards and the search results
// take their headings from it.
const std::array<const char*, kStoredStatistics> kStatisticTitles = {
    "Hours Played", "Money Earned",  "Plants Sold",       "Average Price",
    "Plants Cured", "Seeds Planted", "Liters Water Used", "Branches Pruned",
    "Net Swung",    "Bugs Caught",   "Nursery Visitors",  "Magic Plants Found",
};

namespace {

// What each board's number column counts.
constexpr std::array<const char*, kStoredStatistics> kValueHeadings = {
    "Hours",  "Dollars",  "Plants", "Price", "Plants",   "Seeds",
    "Liters", "Branches", "Swings", "Bugs",  "Visitors", "Found",
};

// Positions of money earned and average price in that order; these are the two values printed with
// a dollar sign.
constexpr std::size_t kMoneyEarned = 1;
constexpr std::size_t kAveragePrice = 3;

// 1234567 -> "1,234,567"; money gets a dollar sign.
std::string formatValue(std::size_t statistic, std::int32_t value) {
  // A comma goes before each digit whose remaining count, itself included, is a multiple of three.
  // For "1234567" that is before '2' and '5', giving "1,234,567", and money earned of 1500 prints
  // "$1,500".
  std::string digits = std::to_string(value);
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) {
      grouped += ',';
    }
    grouped += digits[i];
  }
  return (statistic == kMoneyEarned || statistic == kAveragePrice) ? "$" + grouped : grouped;
}

std::string rankCell(std::int32_t rank) {
  // Places 1 to 3 add a medal class, which the style sheet marks with a coloured dot; every other
  // place gets the plain rank class.
  const char* medal = rank == 1 ? " gold" : rank == 2 ? " silver" : rank == 3 ? " bronze" : "";
  return "<td class=\"rank" + std::string(medal) + "\">" + std::to_string(rank) + "</td>";
}

void appendBoard(std::string& html, std::size_t statistic,
                 const std::vector<StoredPlayer>& players) {
  html += "<article class=\"board\"><h2>";
  html += kStatisticTitles[statistic];
  html += "</h2>";
  // A statistic with no players gets a note instead of a table.
  if (players.empty()) {
    html += "<p class=\"empty\">No growers yet.</p></article>";
    return;
  }
  html +=
      "<div class=\"scroll\"><table><thead><tr><th class=\"rank\">#</th><th>Grower</th>"
      "<th class=\"value\">";
  html += kValueHeadings[statistic];
  html += "</th></tr></thead><tbody>";
  // Players are sorted highest first, so everyone ahead of a player is above it in the list.
  std::int32_t rank = 0;
  for (std::size_t i = 0; i < players.size(); ++i) {
    const std::int32_t value = players[i].entry.values[statistic];
    // Tied values share a place and the next value skips ahead, so values 50, 50 and 40 get ranks
    // 1, 1 and 3.
    if (i == 0 || value != players[i - 1].entry.values[statistic]) {
      rank = static_cast<std::int32_t>(i) + 1;
    }
    // Names are escaped before they enter the markup, and values pass through formatValue.
    html += "<tr>" + rankCell(rank) + "<td class=\"name\">" + htmlEscape(players[i].entry.name) +
            "</td><td class=\"value\">" + formatValue(statistic, value) + "</td></tr>";
  }
  html += "</tbody></table></div></article>";
}

}  // namespace

// Replaces the five characters that could end a text run or a quoted attribute, and copies every
// other byte unchanged, including those above 0x7F. The result can therefore go both between tags
// and inside value="...".
std::string htmlEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

// Checks one sequence at a time. ASCII bytes stand alone, lead bytes C2 to DF, E0 to EF and F0 to
// F4 start two-, three- and four-byte sequences, and any other lead byte fails, including a stray
// continuation byte. Starting at C2 rules out overlong two-byte forms.
bool isValidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    std::uint32_t code = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      extra = 1;
      code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      extra = 2;
      code = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      extra = 3;
      code = lead & 0x07u;
    } else {
      return false;
    }
    // The sequence's last byte sits at i + extra and must lie inside the text; for a two-byte text
    // starting with E2, 0 + 2 >= 2 fails.
    if (i + static_cast<std::size_t>(extra) >= text.size()) {
      return false;
    }
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      if ((next & 0xC0) != 0x80) {
        return false;
      }
      // Each continuation byte adds six bits, so C3 A9 gives (0x03 << 6) | 0x29 = 0xE9.
      code = (code << 6) | (next & 0x3Fu);
    }
    const bool overlong = (extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000);
    // Refuses overlong three- and four-byte forms, values past 0x10FFFF and the surrogates D800 to
    // DFFF.
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

std::string LeaderboardPage::render(std::string_view search) {
  // Only the first kMaxSearch bytes are read. Text that is not valid UTF-8 is taken as Latin-1,
  // and converting half as many bytes keeps the result within kMaxSearch, since a Latin-1 byte
  // takes at most two UTF-8 bytes.
  std::string query(search.substr(0, kMaxSearch));
  if (!isValidUtf8(query)) {
    query = utf8FromLatin1(search.substr(0, kMaxSearch / 2));
  }
  // Only spaces are trimmed, from both ends; a query of spaces alone ends up empty, and then no
  // search section is written.
  while (!query.empty() && query.back() == ' ') {
    query.pop_back();
  }
  while (!query.empty() && query.front() == ' ') {
    query.erase(query.begin());
  }

  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
      "<title>Greenmoot Leaderboard</title>"
      "<link rel=\"stylesheet\" href=\"/leaderboard.css\"></head><body>"
      "<header class=\"sign\"><div class=\"plank\"><h1>Greenmoot Growers</h1><p>";
  const std::int64_t growers = store_.playerCount();
  // Exactly 1 reads "grower has"; every other count, 0 included, uses the plural.
  html += std::to_string(growers) + (growers == 1 ? " grower has" : " growers have");
  html +=
      " shared their greenhouse</p></div>"
      "<form class=\"search\" method=\"get\" action=\"/\" accept-charset=\"utf-8\">"
      "<label for=\"name\">Find a grower</label>"
      "<input id=\"name\" name=\"name\" type=\"search\" maxlength=\"32\" "
      "placeholder=\"Name or its beginning\" value=\"";
  // The cleaned query, not the raw one, is echoed back into the field, escaped.
  html += htmlEscape(query);
  html += "\"><button type=\"submit\">Search</button></form></header><main>";

  if (!query.empty()) {
    // At most kSearchResults matches are shown, and the heading prints the query followed by an
    // ellipsis.
    const std::vector<StoredPlayer> found = store_.findByName(query, kSearchResults);
    html += "<section class=\"found\"><h2>Growers named &ldquo;" + htmlEscape(query) +
            "&hellip;&rdquo;</h2>";
    if (found.empty()) {
      html += "<p class=\"empty\">Nobody by that name yet.</p>";
    }
    for (const StoredPlayer& p : found) {
      // Each match's places are worked out from its own values, one per statistic, and printed
      // after each value as "#n".
      const ScoreValues ranks = store_.ranksOf(p.entry.values);
      html += "<article class=\"grower\"><h3>" + htmlEscape(p.entry.name) +
              "</h3><p class=\"species\">" + std::to_string(p.entry.species) +
              " species discovered</p><dl>";
      for (std::size_t s = 0; s < kStoredStatistics; ++s) {
        html += "<div><dt>";
        html += kStatisticTitles[s];
        html += "</dt><dd>" + formatValue(s, p.entry.values[s]) + " <span class=\"place\">#" +
                std::to_string(ranks[s]) + "</span></dd></div>";
      }
      html += "</dl></article>";
    }
    html += "<p class=\"back\"><a href=\"/\">All leaderboards</a></p></section>";
  }

  // boards() opens the boards section and leaves it open; the "</section>" that begins the next
  // string closes it, so the two must change together.
  html += boards();
  html +=
      "</section></main><footer>Ranks are shared: growers with the same total share a place. "
      "Send your own from the game's statistics with Refresh.</footer></body></html>\n";
  return html;
}

std::string LeaderboardPage::boards() {
  // The lock is held through the rebuild, so concurrent renders wait for a single rebuild instead
  // of each reading the store; the returned copy is also made under the lock.
  std::lock_guard lock(boardsMutex_);
  const auto now = std::chrono::steady_clock::now();
  // steady_clock is used, so changes to the wall clock cannot expire the boards early or keep them
  // indefinitely.
  if (boards_.empty() || now - boardsRead_ >= kBoardsLifetime) {
    // leaders[s] is asked for up to kTopPlayers players for statistic s, highest first, which is
    // the order appendBoard's ranking depends on.
    const auto leaders = store_.leaders(kTopPlayers);
    std::string html = "<section class=\"boards\">";
    for (std::size_t s = 0; s < kStoredStatistics; ++s) {
      appendBoard(html, s, leaders[s]);
    }
    boards_ = std::move(html);
    boardsRead_ = now;
  }
  return boards_;
}

std::string_view LeaderboardPage::styleSheet() {
  // The raw literal has static storage, so the returned view stays valid for the whole run; the
  // page links it as /leaderboard.css.
  return R"css(:root {
  --leaf: #3f6b2f;
  --leaf-dark: #2c4d20;
  --moss: #7fa05a;
  --sprout: #e6efd5;
  --cream: #fbf6e6;
  --paper: #fffdf5;
  --wood: #8a5a31;
  --wood-dark: #5e3b1d;
  --ink: #3a2e20;
}
* { box-sizing: border-box; }
body {
  margin: 0;
  color: var(--ink);
  font: 15px/1.4 "DejaVu Sans", "Open Sans", sans-serif;
  background:
    radial-gradient(circle at 10% 0%, rgba(127, 160, 90, 0.25), transparent 40%),
    radial-gradient(circle at 90% 10%, rgba(127, 160, 90, 0.2), transparent 35%),
    var(--cream);
}
.sign {
  display: flex;
  flex-wrap: wrap;
  align-items: center;
  justify-content: space-between;
  gap: 16px;
  margin: 0 0 8px;
  padding: 18px 32px;
  color: var(--cream);
  background:
    repeating-linear-gradient(180deg, transparent 0 26px, rgba(0, 0, 0, 0.12) 26px 28px),
    linear-gradient(180deg, var(--wood), var(--wood-dark));
  border-bottom: 6px solid var(--leaf);
  box-shadow: 0 3px 10px rgba(60, 40, 20, 0.35);
}
.sign h1 {
  margin: 0;
  font: bold 34px/1.1 Georgia, "DejaVu Serif", serif;
  letter-spacing: 0.5px;
  text-shadow: 0 2px 0 rgba(0, 0, 0, 0.35);
}
.sign h1::before { content: "\2767\00a0"; color: #b9d68c; }
.sign p { margin: 4px 0 0; color: #f1e4c3; }
.search {
  display: flex;
  align-items: center;
  gap: 8px;
  padding: 10px 14px;
  background: rgba(251, 246, 230, 0.12);
  border: 1px solid rgba(251, 246, 230, 0.35);
  border-radius: 10px;
}
.search label { font-weight: bold; }
.search input {
  width: 220px;
  padding: 7px 10px;
  font: inherit;
  color: var(--ink);
  background: var(--paper);
  border: 2px solid var(--moss);
  border-radius: 6px;
}
.search button {
  padding: 7px 16px;
  font: bold 15px Georgia, "DejaVu Serif", serif;
  color: var(--paper);
  background: var(--leaf);
  border: 2px solid var(--leaf-dark);
  border-radius: 6px;
  cursor: pointer;
}
.search button:hover { background: var(--leaf-dark); }
main { padding: 12px 24px 8px; }
.boards {
  display: grid;
  grid-template-columns: repeat(auto-fill, minmax(340px, 1fr));
  gap: 18px;
}
.board, .found, .grower {
  background: var(--paper);
  border: 2px solid #d9c7a0;
  border-radius: 12px;
  box-shadow: 0 2px 6px rgba(94, 59, 29, 0.18);
  overflow: hidden;
}
.board h2, .found > h2 {
  margin: 0;
  padding: 8px 14px;
  font: bold 19px Georgia, "DejaVu Serif", serif;
  color: var(--paper);
  background: linear-gradient(180deg, var(--moss), var(--leaf));
  border-bottom: 3px solid var(--leaf-dark);
}
.scroll { max-height: 318px; overflow-y: auto; }
table { width: 100%; border-collapse: collapse; }
th {
  position: sticky;
  top: 0;
  padding: 5px 10px;
  font-size: 12px;
  text-align: left;
  text-transform: uppercase;
  letter-spacing: 0.6px;
  color: var(--wood-dark);
  background: #f3ead2;
  border-bottom: 1px solid #d9c7a0;
}
td { padding: 5px 10px; border-bottom: 1px solid #efe6cc; }
tbody tr:nth-child(even) { background: var(--sprout); }
td.name { overflow-wrap: anywhere; }
.value { text-align: right; font-variant-numeric: tabular-nums; white-space: nowrap; }
td.rank { width: 44px; text-align: center; font-weight: bold; color: var(--wood); }
td.rank.gold, td.rank.silver, td.rank.bronze { padding: 3px 8px; }
td.gold::before, td.silver::before, td.bronze::before { content: "\25CF\00a0"; }
td.gold::before { color: #d4a017; }
td.silver::before { color: #9ea7ad; }
td.bronze::before { color: #b06a2c; }
.empty { margin: 0; padding: 14px; color: #7a6a50; font-style: italic; }
.found { margin-bottom: 18px; }
.found .grower { margin: 12px; box-shadow: none; }
.grower h3 {
  margin: 0;
  padding: 8px 14px 2px;
  font: bold 18px Georgia, "DejaVu Serif", serif;
  color: var(--leaf-dark);
  overflow-wrap: anywhere;
}
.grower .species { margin: 0; padding: 0 14px; color: var(--wood); }
.grower dl {
  display: grid;
  grid-template-columns: repeat(auto-fill, minmax(250px, 1fr));
  gap: 6px 22px;
  margin: 0;
  padding: 10px 14px 14px;
}
.grower dl div {
  display: flex;
  justify-content: space-between;
  align-items: baseline;
  gap: 10px;
  border-bottom: 1px dotted #d9c7a0;
}
.grower dt { color: #6b5a40; }
.grower dd { margin: 0; font-weight: bold; white-space: nowrap; }
.place { color: var(--leaf); font-weight: normal; }
.back { margin: 0; padding: 0 14px 12px; }
a { color: var(--leaf); }
footer { padding: 14px 24px 24px; color: #7a6a50; font-size: 13px; text-align: center; }
)css";
}

}  // namespace greenmoot
