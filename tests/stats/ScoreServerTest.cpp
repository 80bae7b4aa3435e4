#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <httplib.h>
#include <mutex>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scores/ScoreStore.h"
#include "stats/ScoreProtocol.h"
#include "stats/server/LeaderboardPage.h"
#include "stats/server/ScoreServer.h"
#include "support/FreePort.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

// The real server on 127.0.0.1 at a free port, over a scratch SQLite file, for one test.
class RunningServer final {
 public:
  explicit RunningServer(ScoreServerOptions options = unlimited()) {
    store_ = openScoreStore((folder_ / "scores.db").string());
    options.bind = "127.0.0.1";
    options.port = 0;
    server_ = std::make_unique<ScoreServer>(*store_, options, [this](const std::string& line) {
      std::lock_guard lock(logMutex_);
      log_.push_back(line);
    });
    port_ = server_->bind();
    thread_ = std::thread([this] { server_->run(); });
  }
  ~RunningServer() {
    server_->stop();
    thread_.join();
  }
  RunningServer(const RunningServer&) = delete;
  RunningServer& operator=(const RunningServer&) = delete;

  static ScoreServerOptions unlimited() {
    ScoreServerOptions options;
    options.ratePerMinute = 0;
    return options;
  }

  int port() const { return port_; }
  ScoreStore& store() { return *store_; }
  // The log once it has `lines` lines: the server writes a line just after the answer went
  // out, so the client may be a moment ahead of it.
  std::vector<std::string> log(std::size_t lines) {
    for (int waited = 0; waited < 200; ++waited) {
      {
        std::lock_guard lock(logMutex_);
        if (log_.size() >= lines) {
          return log_;
        }
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard lock(logMutex_);
    return log_;
  }

  // One request as the test writes it: the target goes out byte for byte.
  httplib::Result request(const std::string& method, const std::string& target,
                          const std::string& body = "") {
    httplib::Client client("127.0.0.1", port_);
    client.set_url_encode(false);
    client.set_connection_timeout(5);
    client.set_read_timeout(5);
    if (method == "GET") {
      return client.Get(target);
    }
    if (method == "POST") {
      return client.Post(target, body, "application/x-www-form-urlencoded");
    }
    if (method == "HEAD") {
      return client.Head(target);
    }
    if (method == "PUT") {
      return client.Put(target, body, "text/plain");
    }
    return client.Delete(target);
  }

 private:
  test::ScratchFolder folder_;
  std::unique_ptr<ScoreStore> store_;
  std::unique_ptr<ScoreServer> server_;
  int port_ = -1;
  std::thread thread_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

ScoreSubmission submissionOf(const std::string& name, std::int32_t first, std::uint32_t id = 0) {
  ScoreSubmission s;
  s.name = name;
  s.scoreId = id;
  s.values.fill(0);
  s.values[0] = first;
  s.gameStartTime = 5000;
  s.speciesDiscovered = 12;
  return s;
}

struct Exchange {
  int status = 0;
  ScoreReplyReader reply;
};

Exchange exchange(RunningServer& server, const ScoreSubmission& submission) {
  Exchange result;
  const httplib::Result response =
      server.request("GET", std::string(kScorePath) + "?" + scoreQuery(submission));
  if (!response) {
    ADD_FAILURE() << "no response: " << httplib::to_string(response.error());
    return result;
  }
  result.status = response->status;
  result.reply.feed(response->body);
  result.reply.finish();
  return result;
}

std::size_t occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

TEST(ScoreServer, ANewPlayerGetsAnIdAndItsRanks) {
  RunningServer server;
  const Exchange first = exchange(server, submissionOf("Ada", 40));
  EXPECT_EQ(first.status, 200);
  ASSERT_TRUE(first.reply.succeeded()) << first.reply.status();
  EXPECT_GT(first.reply.record()->id, 0);
  EXPECT_EQ(first.reply.record()->name, "Ada");
  EXPECT_EQ(first.reply.record()->values[0], kScoreValue);
  EXPECT_EQ(first.reply.record()->values[13], 12);  // the species count comes back
  for (const std::int32_t rank : first.reply.record()->ranks()) {
    EXPECT_EQ(rank, 1);
  }
  EXPECT_EQ(server.store().playerCount(), 1);
}

TEST(ScoreServer, RefreshingTwiceKeepsTheIdAndUpdatesTheRanks) {
  RunningServer server;
  const Exchange ada = exchange(server, submissionOf("Ada", 10));
  const Exchange bob = exchange(server, submissionOf("Bob", 20));
  ASSERT_TRUE(ada.reply.succeeded() && bob.reply.succeeded());
  const auto adaId = static_cast<std::uint32_t>(ada.reply.record()->id);
  EXPECT_NE(ada.reply.record()->id, bob.reply.record()->id);

  const Exchange again = exchange(server, submissionOf("Ada", 15, adaId));
  ASSERT_TRUE(again.reply.succeeded());
  EXPECT_EQ(again.reply.record()->id, ada.reply.record()->id);
  EXPECT_EQ(again.reply.record()->ranks()[0], 2);

  const Exchange ahead = exchange(server, submissionOf("Ada", 30, adaId));
  ASSERT_TRUE(ahead.reply.succeeded());
  EXPECT_EQ(ahead.reply.record()->id, ada.reply.record()->id);
  EXPECT_EQ(ahead.reply.record()->ranks()[0], 1);
  EXPECT_EQ(server.store().playerCount(), 2);
  EXPECT_EQ(server.store().player(ada.reply.record()->id)->entry.values[0], 30);
}

TEST(ScoreServer, RanksAreExactAndTiesSharePlaces) {
  RunningServer server;
  struct Grower {
    const char* name;
    std::int32_t hours;
    std::int32_t money;
    std::int32_t expectedHours;
    std::int32_t expectedMoney;
  };
  const std::vector<Grower> growers = {
      {"Ann", 5, 100, 4, 2}, {"Ben", 9, 100, 1, 2}, {"Cat", 9, 300, 1, 1},
      {"Dan", 3, 0, 5, 5},   {"Eve", 9, 50, 1, 4},  {"Fay", 0, 0, 6, 5},
  };
  std::vector<std::uint32_t> ids;
  for (const Grower& g : growers) {
    ScoreSubmission s = submissionOf(g.name, g.hours);
    s.values[1] = g.money;
    s.values[11] = 1;  // everybody found one magic plant
    const Exchange e = exchange(server, s);
    ASSERT_TRUE(e.reply.succeeded()) << g.name;
    ids.push_back(static_cast<std::uint32_t>(e.reply.record()->id));
  }
  for (std::size_t i = 0; i < growers.size(); ++i) {
    const Grower& g = growers[i];
    ScoreSubmission s = submissionOf(g.name, g.hours, ids[i]);
    s.values[1] = g.money;
    s.values[11] = 1;
    const Exchange e = exchange(server, s);
    ASSERT_TRUE(e.reply.succeeded()) << g.name;
    const ScoreValues ranks = e.reply.record()->ranks();
    EXPECT_EQ(ranks[0], g.expectedHours) << g.name;
    EXPECT_EQ(ranks[1], g.expectedMoney) << g.name;
    EXPECT_EQ(ranks[2], 1) << g.name << ": all tie at 0";
    EXPECT_EQ(ranks[11], 1) << g.name << ": all tie at 1";
  }
}

TEST(ScoreServer, NamesArriveByteForByteAndAreStoredAsUtf8) {
  RunningServer server;
  const std::string latin1 = "Tom & Jerry=#1 +50% \xE9t\xE9";
  const Exchange e = exchange(server, submissionOf(latin1, 1));
  ASSERT_TRUE(e.reply.succeeded()) << e.reply.status();
  EXPECT_EQ(e.reply.record()->name, latin1);
  EXPECT_EQ(server.store().player(e.reply.record()->id)->entry.name,
            "Tom & Jerry=#1 +50% \xC3\xA9t\xC3\xA9");
  // The same name refreshes its own record.
  const Exchange again =
      exchange(server, submissionOf(latin1, 2, static_cast<std::uint32_t>(e.reply.record()->id)));
  ASSERT_TRUE(again.reply.succeeded());
  EXPECT_EQ(again.reply.record()->id, e.reply.record()->id);
}

TEST(ScoreServer, AnIdSentWithAnotherNameIsRefusedAndNothingIsStored) {
  RunningServer server;
  const Exchange ada = exchange(server, submissionOf("Ada", 10));
  ASSERT_TRUE(ada.reply.succeeded());
  const auto adaId = static_cast<std::uint32_t>(ada.reply.record()->id);
  for (const char* other : {"Eve", "ada", "Ada "}) {
    const Exchange stolen = exchange(server, submissionOf(other, 999, adaId));
    EXPECT_EQ(stolen.status, 409) << other;
    EXPECT_FALSE(stolen.reply.succeeded()) << other;
    EXPECT_NE(stolen.reply.status().find(";error"), std::string::npos);
  }
  EXPECT_EQ(server.store().playerCount(), 1);
  EXPECT_EQ(server.store().player(ada.reply.record()->id)->entry.values[0], 10);
}

TEST(ScoreServer, AnUnknownIdIsANewPlayerWithAFreshId) {
  RunningServer server;
  for (const std::uint32_t unknown : {77u, 3'000'000'000u}) {
    const Exchange e = exchange(server, submissionOf("Newcomer", 1, unknown));
    ASSERT_TRUE(e.reply.succeeded()) << unknown;
    EXPECT_GT(e.reply.record()->id, 0);
    EXPECT_NE(static_cast<std::uint32_t>(e.reply.record()->id), unknown);
  }
  EXPECT_EQ(server.store().playerCount(), 2);
}

// The query of a valid submission as name/value pairs (values still percent-encoded), to be
// spoilt one way or another.
using Fields = std::vector<std::pair<std::string, std::string>>;

Fields validFields(const std::string& name = "Ada") {
  const std::string query = scoreQuery(submissionOf(name, 10));
  Fields fields;
  std::size_t start = 0;
  while (start < query.size()) {
    const std::size_t end = std::min(query.find('&', start), query.size());
    const std::string pair = query.substr(start, end - start);
    const std::size_t equals = pair.find('=');
    fields.emplace_back(pair.substr(0, equals), pair.substr(equals + 1));
    start = end + 1;
  }
  return fields;
}

std::string targetOf(const Fields& fields, const std::string& path = kScorePath) {
  std::string target = path + "?";
  for (std::size_t i = 0; i < fields.size(); ++i) {
    target += (i > 0 ? "&" : "") + fields[i].first + "=" + fields[i].second;
  }
  return target;
}

std::string with(const std::string& field, const std::string& value) {
  Fields fields = validFields();
  for (auto& [name, v] : fields) {
    if (name == field) {
      v = value;
    }
  }
  return targetOf(fields);
}

// A name that passes every check but the one under test: its digest is right.
std::string withName(const std::string& latin1) {
  Fields fields = validFields();
  for (auto& [name, v] : fields) {
    if (name == "name") {
      v = percentEncode(latin1);
    } else if (name == "digest") {
      v = scoreDigest(latin1, kScoreValue, 0);
    }
  }
  return targetOf(fields);
}

struct BadRequest {
  std::string what;
  std::string method;
  std::string target;
  int status;
  std::string body = {};
};

std::vector<BadRequest> badRequests() {
  std::vector<BadRequest> cases;
  for (const char* field : kScoreQueryFields) {
    Fields missing = validFields();
    std::erase_if(missing, [&](const auto& pair) { return pair.first == field; });
    cases.push_back({std::string("missing ") + field, "GET", targetOf(missing), 400});
    Fields repeated = validFields();
    const auto original =
        std::find_if(repeated.begin(), repeated.end(), [&](auto& p) { return p.first == field; });
    repeated.emplace_back(field, original->second);
    cases.push_back({std::string("repeated ") + field, "GET", targetOf(repeated), 400});
  }
  for (const char* value : {"abc", "12abc", "+5", "%205", "", "0x10", "1e3", "1.5", "%00"}) {
    cases.push_back({std::string("non-numeric hours_played=") + value, "GET",
                     with("hours_played", value), 400});
  }
  for (const char* field : {"hours_played", "triplets_birthed", "score_id", "game_starttime",
                            "puzzles_solved", "game", "version"}) {
    cases.push_back({std::string("negative ") + field, "GET", with(field, "-1"), 400});
  }
  cases.push_back({"overflowing statistic", "GET", with("deaths", "2147483648"), 400});
  cases.push_back({"overflowing statistic, long", "GET",
                   with("techpoints_earned", "99999999999999999999999"), 400});
  cases.push_back({"overflowing id", "GET", with("score_id", "4294967296"), 400});
  cases.push_back({"overflowing start time", "GET", with("game_starttime", "2147483648"), 400});
  cases.push_back({"empty name", "GET", withName(""), 400});
  cases.push_back({"name of 33 bytes", "GET", withName(std::string(33, 'a')), 400});
  cases.push_back({"name with a control character", "GET", withName("a\x01z"), 400});
  cases.push_back({"name with a line break", "GET", withName("a\nz"), 400});
  cases.push_back({"another game", "GET", with("game", "1"), 400});
  cases.push_back({"another version", "GET", with("version", "10100"), 400});
  cases.push_back({"another score", "GET", with("score", "887"), 400});
  cases.push_back({"a zero score", "GET", with("score", "0"), 400});
  cases.push_back({"more species than exist", "GET", with("puzzles_solved", "530"), 400});
  const std::string digest = scoreDigest("Ada", kScoreValue, 0);
  std::string flipped = digest;
  flipped[5] = flipped[5] == 'a' ? 'b' : 'a';
  cases.push_back({"wrong digest", "GET", with("digest", flipped), 403});
  cases.push_back(
      {"digest of another name", "GET", with("digest", scoreDigest("Eve", kScoreValue, 0)), 403});
  cases.push_back({"short digest", "GET", with("digest", digest.substr(0, 31)), 403});
  cases.push_back({"empty digest", "GET", with("digest", ""), 403});
  cases.push_back({"unknown path", "GET", targetOf(validFields(), "/scores.php"), 404});
  cases.push_back(
      {"path below the exchange", "GET", targetOf(validFields(), "/scoresGM.php/x"), 404});
  cases.push_back({"no query at all", "GET", kScorePath, 400});
  cases.push_back({"broken escape", "GET", with("name", "Ad%4"), 400});
  cases.push_back({"escape that is no hex", "GET", with("name", "%ZZa"), 400});
  cases.push_back({"POST", "POST", targetOf(validFields()), 405, "a=1"});
  cases.push_back({"PUT", "PUT", targetOf(validFields()), 405, "a=1"});
  cases.push_back({"DELETE", "DELETE", targetOf(validFields()), 405});
  cases.push_back({"HEAD, which would store", "HEAD", targetOf(validFields()), 405});
  cases.push_back({"POST with a large body", "POST", kScorePath, 405, std::string(20000, 'x')});
  cases.push_back(
      {"overlong query", "GET", targetOf(validFields()) + "&pad=" + std::string(3000, 'x'), 414});
  cases.push_back({"query beyond any limit", "GET",
                   targetOf(validFields()) + "&pad=" + std::string(9000, 'x'), 414});
  return cases;
}

TEST(ScoreServer, RefusesEveryBadRequestWithAFailureTheGameReadsAndStoresNothing) {
  RunningServer server;
  // The valid request they all start from works.
  const httplib::Result valid = server.request("GET", targetOf(validFields()));
  ASSERT_TRUE(valid);
  ASSERT_EQ(valid->status, 200);
  ASSERT_EQ(server.store().playerCount(), 1);

  for (const BadRequest& c : badRequests()) {
    SCOPED_TRACE(c.what);
    const httplib::Result response = server.request(c.method, c.target, c.body);
    ASSERT_TRUE(response) << httplib::to_string(response.error());
    EXPECT_EQ(response->status, c.status);
    if (c.method != "HEAD") {  // a HEAD answer has no body
      ScoreReplyReader reader;
      reader.feed(response->body);
      reader.finish();
      EXPECT_FALSE(reader.succeeded());
      EXPECT_EQ(reader.status().rfind(";error: ", 0), 0u) << response->body;
    }
    EXPECT_EQ(server.store().playerCount(), 1);
  }
  EXPECT_EQ(server.store().player(1)->entry.values[0], 10);
}

TEST(ScoreServer, AnAddressThatAsksTooOftenIsToldToWait) {
  ScoreServerOptions options;
  options.ratePerMinute = 1;
  options.burst = 3;
  RunningServer server(options);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(exchange(server, submissionOf("Ada", i)).status, 200) << i;
  }
  const Exchange refused = exchange(server, submissionOf("Bob", 1));
  EXPECT_EQ(refused.status, 429);
  EXPECT_FALSE(refused.reply.succeeded());
  EXPECT_EQ(server.store().playerCount(), 3);
  const httplib::Result page = server.request("GET", "/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 429);
}

TEST(ScoreServer, BehindAProxyEachForwardedClientHasItsOwnLimit) {
  ScoreServerOptions options;
  options.ratePerMinute = 1;
  options.burst = 2;
  options.behindProxy = true;
  RunningServer server(options);
  auto page = [&](const std::string& client) {
    httplib::Client http("127.0.0.1", server.port());
    const httplib::Result answer = http.Get("/", {{"X-Forwarded-For", "198.51.100.7, " + client}});
    return answer ? answer->status : 0;
  };
  EXPECT_EQ(page("192.0.2.1"), 200);
  EXPECT_EQ(page("192.0.2.1"), 200);
  EXPECT_EQ(page("192.0.2.1"), 429);
  EXPECT_EQ(page("192.0.2.2"), 200) << "another client behind the same proxy";
  const std::vector<std::string> log = server.log(4);
  ASSERT_EQ(log.size(), 4u);
  EXPECT_EQ(std::count_if(log.begin(), log.end(),
                          [](const std::string& line) {
                            return line.find(" 192.0.2.2 GET / 200 ") != std::string::npos;
                          }),
            1);
}

TEST(ScoreServer, TheLeaderboardShowsTheBestAndEscapesEveryName) {
  RunningServer server;
  const std::string tricky = "<b>Tom & \"Jerry\"</b>";
  ScoreSubmission s = submissionOf(tricky, 1'000'000);
  s.values[11] = 6;
  ASSERT_TRUE(exchange(server, s).reply.succeeded());
  ASSERT_TRUE(exchange(server, submissionOf("J\xF6rg", 500)).reply.succeeded());
  std::vector<ScoreEntry> crowd;
  for (int i = 0; i < 60; ++i) {
    ScoreEntry entry;
    entry.name = "Grower " + std::to_string(i);
    entry.values.fill(i);
    crowd.push_back(entry);
  }
  server.store().addPlayers(crowd);

  const httplib::Result page = server.request("GET", "/");
  ASSERT_TRUE(page);
  EXPECT_EQ(page->status, 200);
  EXPECT_EQ(page->get_header_value("Content-Type"), "text/html; charset=utf-8");
  EXPECT_NE(page->get_header_value("Content-Security-Policy").find("default-src 'none'"),
            std::string::npos);
  const std::string& html = page->body;
  EXPECT_NE(html.find("&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;"), std::string::npos);
  EXPECT_EQ(html.find("<b>Tom"), std::string::npos);
  EXPECT_NE(html.find("J\xC3\xB6rg"), std::string::npos);  // Jörg, as UTF-8
  for (const char* title : kStatisticTitles) {
    EXPECT_NE(html.find(std::string("<h2>") + title + "</h2>"), std::string::npos) << title;
  }
  EXPECT_EQ(occurrences(html, "<td class=\"name\">"), kStatisticTitles.size() * 50);
  EXPECT_NE(html.find("62 growers have"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"name\">&lt;b&gt;Tom"), std::string::npos);

  const httplib::Result found = server.request("GET", "/?name=%3Cb%3Etom+%26");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->status, 200);
  EXPECT_NE(found->body.find("<h3>&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt;</h3>"),
            std::string::npos);
  EXPECT_NE(found->body.find("value=\"&lt;b&gt;tom &amp;\""), std::string::npos);
  EXPECT_EQ(found->body.find("<b>"), std::string::npos);

  const httplib::Result hostile =
      server.request("GET", "/?name=%22%3E%3Cscript%3Ealert(1)%3C%2Fscript%3E");
  ASSERT_TRUE(hostile);
  EXPECT_EQ(hostile->body.find("<script"), std::string::npos);
  EXPECT_NE(hostile->body.find("Nobody by that name yet."), std::string::npos);

  const httplib::Result style = server.request("GET", "/leaderboard.css");
  ASSERT_TRUE(style);
  EXPECT_EQ(style->status, 200);
  EXPECT_EQ(style->get_header_value("Content-Type"), "text/css; charset=utf-8");
}

TEST(ScoreServer, LogsOneLinePerRequestWithoutTheNameOrDigest) {
  RunningServer server;
  ScoreSubmission secret = submissionOf("Zebulon", 3);
  ASSERT_TRUE(exchange(server, secret).reply.succeeded());
  server.request("GET", "/nowhere");
  const std::vector<std::string> log = server.log(2);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find(" 127.0.0.1 GET /scoresGM.php 200 "), std::string::npos) << log[0];
  EXPECT_EQ(log[0].back(), 's');  // "...0.42ms"
  EXPECT_EQ(log[0].find("Zebulon"), std::string::npos);
  EXPECT_EQ(log[0].find(scoreDigest("Zebulon", kScoreValue, 0)), std::string::npos);
  EXPECT_NE(log[1].find(" GET /nowhere 404 "), std::string::npos) << log[1];
}

#ifdef GREENMOOT_SCORES_BINARY
TEST(ScoreServiceProgram, ServesUntilSigtermAndStopsCleanly) {
  const test::ScratchFolder folder;
  const int port = test::freeLoopbackPort();
  ASSERT_GT(port, 0);
  const std::string errors = (folder / "stderr.txt").string();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    const std::string db = (folder / "deep" / "scores.db").string();
    const std::string portText = std::to_string(port);
    if (freopen(errors.c_str(), "w", stderr) == nullptr) {
      _exit(126);
    }
    execl(GREENMOOT_SCORES_BINARY, "greenmoot-scores", "--db", db.c_str(), "--bind", "127.0.0.1",
          "--port", portText.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int answered = 0;
  for (int attempt = 0; attempt < 100 && answered == 0; ++attempt) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    httplib::Client client("127.0.0.1", port);  // one connection per request, like the game
    client.set_url_encode(false);
    const httplib::Result answer =
        client.Get(std::string(kScorePath) + "?" + scoreQuery(submissionOf("Ada", 1)));
    answered = answer ? answer->status : 0;
  }
  EXPECT_EQ(answered, 200);
  kill(child, SIGTERM);
  int status = 0;
  for (int waited = 0; waited < 100 && waitpid(child, &status, WNOHANG) == 0; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  if (waitpid(child, &status, WNOHANG) == 0 && !WIFEXITED(status)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "did not stop on SIGTERM";
  }
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::ifstream in(errors);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("GET /scoresGM.php 200"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("greenmoot-scores: stopped"), std::string::npos) << text.str();
  EXPECT_TRUE(std::filesystem::exists(folder / "deep" / "scores.db"));
}
#endif

}  // namespace
}  // namespace greenmoot
