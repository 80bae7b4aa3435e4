#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "records/RecordJson.h"
#include "stats/server/LeaderboardPage.h"
#include "stats/server/RateLimiter.h"
#include "stats/server/ScoreService.h"

namespace greenmoot {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

TEST(ScoreService, ReadsARawQueryKeepingRepeatsAndRefusingBrokenEscapes) {
  struct Case {
    const char* query;
    std::optional<Pairs> fields;
  };
  const std::vector<Case> cases = {
      {"a=1&b=%41%62", {{{"a", "1"}, {"b", "Ab"}}}},
      {"name=Tom%20%26%20Jerry%3D%231", {{{"name", "Tom & Jerry=#1"}}}},
      {"name=a+b", {{{"name", "a+b"}}}},  // a plus is a plus
      {"name=J%F6rg", {{{"name", "J\xF6rg"}}}},
      {"a=1&a=1", {{{"a", "1"}, {"a", "1"}}}},
      {"a=&b", {{{"a", ""}, {"b", ""}}}},
      {"&&a=1&", {{{"a", "1"}}}},
      {"", {{}}},
      {"a=%4", std::nullopt},
      {"a=%", std::nullopt},
      {"a=%G1", std::nullopt},
      {"%zz=1", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.query);
    const std::optional<QueryFields> parsed = parseQuery(c.query);
    ASSERT_EQ(parsed.has_value(), c.fields.has_value());
    if (parsed) {
      EXPECT_EQ(Pairs(parsed->begin(), parsed->end()), *c.fields);
    }
  }
}

TEST(ScoreService, TurnsLatin1IntoUtf8AndEscapesHtml) {
  EXPECT_EQ(utf8FromLatin1("J\xF6rg \xC9t\xE9 \xFF"), "J\xC3\xB6rg \xC3\x89t\xC3\xA9 \xC3\xBF");
  EXPECT_EQ(utf8FromLatin1("plain"), "plain");
  EXPECT_EQ(htmlEscape("<b>Tom & \"Jerry\"</b> 'x'"),
            "&lt;b&gt;Tom &amp; &quot;Jerry&quot;&lt;/b&gt; &#39;x&#39;");
  EXPECT_TRUE(isValidUtf8("J\xC3\xB6rg \xE2\x82\xAC \xF0\x9F\x8C\xB1"));
  for (const char* bad : {"J\xF6rg", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF5\x80\x80\x80"}) {
    EXPECT_FALSE(isValidUtf8(bad)) << bad;
  }
}

TEST(ScoreService, TheRateLimiterLetsABurstThroughThenRefills) {
  RateLimiter limiter(60, 3);  // one a second after a burst of three
  const auto start = RateLimiter::Clock::time_point{} + std::chrono::hours(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(limiter.allow("a", start)) << i;
  }
  EXPECT_FALSE(limiter.allow("a", start));
  EXPECT_TRUE(limiter.allow("b", start)) << "another address has its own bucket";
  EXPECT_FALSE(limiter.allow("a", start + std::chrono::milliseconds(500)));
  EXPECT_TRUE(limiter.allow("a", start + std::chrono::milliseconds(1600)));
  EXPECT_FALSE(limiter.allow("a", start + std::chrono::milliseconds(1700)));
  RateLimiter unlimited(0, 1);
  for (int i = 0; i < 100; ++i) {
    EXPECT_TRUE(unlimited.allow("a", start));
  }
}

}  // namespace
}  // namespace greenmoot
