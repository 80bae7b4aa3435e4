#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scores/PostgresScoreStore.h"
#include "platform/scores/ScoreStore.h"
#include "platform/scores/SqliteScoreStore.h"
#include "support/PostgresCluster.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

// Where a case's store lives: a new, empty location for every case, which a case may open
// more than once (to see what survives a restart).
using FreshLocation = std::function<std::string()>;

ScoreEntry entryOf(const std::string& name, std::int32_t first, std::int32_t rest = 0) {
  ScoreEntry entry;
  entry.name = name;
  entry.values.fill(rest);
  entry.values[0] = first;
  entry.species = 3;
  entry.gameStartTime = 1000;
  return entry;
}

// "R7": built by appending, which keeps GCC 12's -Wrestrict false alarm quiet.
std::string numbered(const char* prefix, std::size_t i) {
  std::string name = prefix;
  name += std::to_string(i);
  return name;
}

// The ranks by their definition: 1 + players with a strictly higher value.
ScoreValues countedRanks(const std::vector<ScoreValues>& everyone, const ScoreValues& values) {
  ScoreValues ranks{};
  for (std::size_t s = 0; s < kStoredStatistics; ++s) {
    ranks[s] = 1 + static_cast<std::int32_t>(std::count_if(
                       everyone.begin(), everyone.end(),
                       [&](const ScoreValues& other) { return other[s] > values[s]; }));
  }
  return ranks;
}

std::vector<ScoreValues> everyonesValues(ScoreStore& store, const std::vector<PlayerId>& ids) {
  std::vector<ScoreValues> values;
  for (const PlayerId id : ids) {
    values.push_back(store.player(id)->entry.values);
  }
  return values;
}

struct StoreCase {
  const char* name;
  std::function<void(const FreshLocation&)> run;
};

const std::vector<StoreCase> kStoreCases = {
    {"a new player gets a fresh id, kept as sent, and rank 1",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       ScoreEntry entry = entryOf("Ada", 5, 7);
       entry.species = 42;
       entry.gameStartTime = 123456;
       const SubmitResult result = store->submit(0, entry);
       EXPECT_EQ(result.outcome, SubmitOutcome::Created);
       EXPECT_GT(result.id, 0);
       for (const std::int32_t rank : result.ranks) {
         EXPECT_EQ(rank, 1);
       }
       const std::optional<StoredPlayer> stored = store->player(result.id);
       ASSERT_TRUE(stored);
       EXPECT_EQ(stored->entry.name, "Ada");
       EXPECT_EQ(stored->entry.values, entry.values);
       EXPECT_EQ(stored->entry.species, 42);
       EXPECT_EQ(stored->entry.gameStartTime, 123456);
       EXPECT_EQ(store->playerCount(), 1);
       EXPECT_FALSE(store->player(result.id + 1));
     }},
    {"ids are never handed out twice, and an unknown id gets a fresh one",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       const PlayerId a = store->submit(0, entryOf("A", 1)).id;
       const PlayerId b = store->submit(0, entryOf("B", 1)).id;
       EXPECT_GT(b, a);
       const SubmitResult guessed = store->submit(b + 100, entryOf("C", 1));
       EXPECT_EQ(guessed.outcome, SubmitOutcome::Created);
       EXPECT_NE(guessed.id, b + 100);
       EXPECT_GT(guessed.id, b);
       EXPECT_EQ(store->playerCount(), 3);
     }},
    {"a known id with its own name is updated and keeps its id",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       const PlayerId ada = store->submit(0, entryOf("Ada", 10)).id;
       const PlayerId bob = store->submit(0, entryOf("Bob", 20)).id;
       EXPECT_EQ(store->ranksOf(store->player(ada)->entry.values)[0], 2);
       const SubmitResult again = store->submit(ada, entryOf("Ada", 30));
       EXPECT_EQ(again.outcome, SubmitOutcome::Updated);
       EXPECT_EQ(again.id, ada);
       EXPECT_EQ(again.ranks[0], 1);
       EXPECT_EQ(store->ranksOf(store->player(bob)->entry.values)[0], 2);
       EXPECT_EQ(store->player(ada)->entry.values[0], 30);
       EXPECT_EQ(store->playerCount(), 2);
     }},
    {"a known id with another name is refused and changes nothing",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       const PlayerId ada = store->submit(0, entryOf("Ada", 10)).id;
       for (const char* other : {"Eve", "ada", "Ada ", ""}) {
         const SubmitResult result = store->submit(ada, entryOf(other, 99));
         EXPECT_EQ(result.outcome, SubmitOutcome::NameMismatch) << other;
       }
       EXPECT_EQ(store->player(ada)->entry.values[0], 10);
       EXPECT_EQ(store->playerCount(), 1);
       EXPECT_EQ(store->ranksOf(entryOf("x", 10).values)[0], 1);
       EXPECT_EQ(store->ranksOf(entryOf("x", 9).values)[0], 2);
     }},
    {"ranks count the players strictly ahead, so ties share a place",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       const std::vector<std::int32_t> values = {50, 100, 50, 0, 20, 100, 50};
       const std::vector<std::int32_t> expected = {3, 1, 3, 7, 6, 1, 3};
       std::vector<PlayerId> ids;
       for (std::size_t i = 0; i < values.size(); ++i) {
         ids.push_back(
             store->submit(0, entryOf(numbered("P", static_cast<std::size_t>(i)), values[i])).id);
       }
       for (std::size_t i = 0; i < values.size(); ++i) {
         const SubmitResult again =
             store->submit(ids[i], entryOf(numbered("P", static_cast<std::size_t>(i)), values[i]));
         EXPECT_EQ(again.ranks[0], expected[i]) << "value " << values[i];
         EXPECT_EQ(again.ranks[1], 1) << "everyone ties at 0";
       }
       EXPECT_EQ(store->ranksOf(entryOf("x", 101).values)[0], 1);
       EXPECT_EQ(store->ranksOf(entryOf("x", 99).values)[0], 3);
     }},
    {"ranks stay exact through many random changes, extremes included",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       std::mt19937 random(7);
       const std::vector<std::int32_t> extremes = {0, 1, 2, 1023, 1024, INT32_MAX - 1, INT32_MAX};
       auto draw = [&](std::size_t s) {
         switch (random() % 4) {
           case 0: return extremes[random() % extremes.size()];
           case 1: return static_cast<std::int32_t>(random() % 5);  // many ties
           case 2: return static_cast<std::int32_t>(random() % 100000);
           default: return static_cast<std::int32_t>(random() % (1u << (1 + s * 2)));
         }
       };
       auto randomEntry = [&](const std::string& name) {
         ScoreEntry entry = entryOf(name, 0);
         for (std::size_t s = 0; s < kStoredStatistics; ++s) {
           entry.values[s] = draw(s);
         }
         return entry;
       };
       std::vector<PlayerId> ids;
       std::vector<ScoreValues> everyone;
       for (std::size_t i = 0; i < 60; ++i) {
         const ScoreEntry entry = randomEntry(numbered("R", i));
         ids.push_back(store->submit(0, entry).id);
         everyone.push_back(entry.values);
       }
       for (int i = 0; i < 120; ++i) {
         const std::size_t who = random() % ids.size();
         const ScoreEntry entry = randomEntry(numbered("R", who));
         const SubmitResult result = store->submit(ids[who], entry);
         ASSERT_EQ(result.outcome, SubmitOutcome::Updated);
         everyone[who] = entry.values;
         ASSERT_EQ(result.ranks, countedRanks(everyone, everyone[who])) << "change " << i;
       }
       EXPECT_EQ(everyonesValues(*store, ids), everyone);
       for (const ScoreValues& values : everyone) {
         EXPECT_EQ(store->ranksOf(values), countedRanks(everyone, values));
       }
     }},
    {"the leaders are highest first, ties by id, cut at the limit",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       const std::vector<std::int32_t> values = {5, 9, 7, 9, 1};
       std::vector<PlayerId> ids;
       for (std::size_t i = 0; i < values.size(); ++i) {
         ScoreEntry entry = entryOf(numbered("T", static_cast<std::size_t>(i)), 0);
         entry.values[11] = values[i];
         ids.push_back(store->submit(0, entry).id);
       }
       const std::vector<StoredPlayer> top = store->leaders(3)[11];
       ASSERT_EQ(top.size(), 3u);
       EXPECT_EQ(top[0].id, ids[1]);
       EXPECT_EQ(top[1].id, ids[3]);
       EXPECT_EQ(top[2].id, ids[2]);
       EXPECT_EQ(top[0].entry.name, "T1");
       const auto all = store->leaders(50);
       EXPECT_EQ(all[11].size(), 5u);
       EXPECT_EQ(all[0].size(), 5u);
       EXPECT_EQ(all[0][0].id, ids[0]) << "all tie at 0: the earliest first";
       EXPECT_EQ(all[0][4].id, ids[4]);
       EXPECT_TRUE(store->leaders(0)[11].empty());
     }},
    {"names keep every byte and are found by their beginning, in any case",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       const std::vector<std::string> names = {
           "Tom & \"Jerry\"=#1",   "<b>it's</b>", "\xC3\x89lodie",  // Élodie
           "\xC3\xA9lo\xC3\xAFse",                                  // éloïse
           "back\\slash,comma",    "50% _off",    "ELO",           "Bob"};
       std::vector<PlayerId> ids;
       for (const std::string& name : names) {
         ids.push_back(store->submit(0, entryOf(name, 1)).id);
       }
       const std::vector<ScoreEntry> imported = {entryOf("{\"braces\"}", 1),
                                                 entryOf("quote\"back\\", 1)};
       const std::vector<PlayerId> importedIds = store->addPlayers(imported);
       for (std::size_t i = 0; i < names.size(); ++i) {
         EXPECT_EQ(store->player(ids[i])->entry.name, names[i]);
       }
       for (std::size_t i = 0; i < imported.size(); ++i) {
         EXPECT_EQ(store->player(importedIds[i])->entry.name, imported[i].name);
       }
       auto namesFound = [&](std::string_view prefix) {
         std::vector<std::string> found;
         for (const StoredPlayer& p : store->findByName(prefix, 10)) {
           found.push_back(p.entry.name);
         }
         std::sort(found.begin(), found.end());
         return found;
       };
       EXPECT_EQ(namesFound("\xC3\xA9LO"),  // éLO
                 (std::vector<std::string>{"\xC3\x89lodie", "\xC3\xA9lo\xC3\xAFse"}));
       EXPECT_EQ(namesFound("elo"), (std::vector<std::string>{"ELO"}));
       EXPECT_EQ(namesFound("tom & \"J"), (std::vector<std::string>{"Tom & \"Jerry\"=#1"}));
       EXPECT_EQ(namesFound("50%"), (std::vector<std::string>{"50% _off"}));
       EXPECT_TRUE(namesFound("%").empty()) << "no wildcards";
       EXPECT_TRUE(namesFound("_").empty()) << "no wildcards";
       EXPECT_TRUE(namesFound("").empty());
       EXPECT_EQ(store->findByName("b", 1).size(), 1u);
     }},
    {"many players at once get ascending ids and count in the ranks",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       std::vector<ScoreEntry> entries;
       for (int i = 0; i < 300; ++i) {
         entries.push_back(entryOf(numbered("Bulk", static_cast<std::size_t>(i)), i % 7, i));
       }
       const std::vector<PlayerId> ids = store->addPlayers(entries);
       ASSERT_EQ(ids.size(), entries.size());
       EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
       EXPECT_EQ(store->playerCount(), 300);
       const SubmitResult newcomer = store->submit(0, entryOf("New", 6, 150));
       EXPECT_EQ(newcomer.ranks[0], 1);    // nobody above 6
       EXPECT_EQ(newcomer.ranks[1], 150);  // 151..299 are ahead
       EXPECT_EQ(store->player(ids[42])->entry.name, "Bulk42");
     }},
    {"players and ranks survive a restart",
     [](const FreshLocation& fresh) {
       const std::string location = fresh();
       PlayerId ada = 0;
       {
         auto store = openScoreStore(location);
         ada = store->submit(0, entryOf("Ada", 10)).id;
         store->submit(0, entryOf("Bob", 20));
       }
       auto store = openScoreStore(location);
       EXPECT_EQ(store->playerCount(), 2);
       const SubmitResult again = store->submit(ada, entryOf("Ada", 15));
       EXPECT_EQ(again.outcome, SubmitOutcome::Updated);
       EXPECT_EQ(again.ranks[0], 2);
       EXPECT_GT(store->submit(0, entryOf("Cy", 1)).id, ada + 1);
     }},
    {"exchanges from several threads at once keep the counts exact",
     [](const FreshLocation& fresh) {
       auto store = openScoreStore(fresh());
       constexpr int kThreads = 4;
       constexpr int kRounds = 25;
       std::vector<PlayerId> ids(kThreads);
       std::vector<std::thread> threads;
       for (int t = 0; t < kThreads; ++t) {
         threads.emplace_back([&, t] {
           std::mt19937 random(static_cast<unsigned>(t));
           const std::string name = numbered("Thread", static_cast<std::size_t>(t));
           for (int round = 0; round < kRounds; ++round) {
             ScoreEntry entry = entryOf(name, static_cast<std::int32_t>(random() % 50),
                                        static_cast<std::int32_t>(random() % 3));
             ids[static_cast<std::size_t>(t)] =
                 store->submit(ids[static_cast<std::size_t>(t)], entry).id;
           }
         });
       }
       for (std::thread& thread : threads) {
         thread.join();
       }
       EXPECT_EQ(store->playerCount(), kThreads);
       const std::vector<ScoreValues> everyone = everyonesValues(*store, ids);
       for (const ScoreValues& values : everyone) {
         EXPECT_EQ(store->ranksOf(values), countedRanks(everyone, values));
       }
     }},
};

void runEveryCase(const FreshLocation& fresh) {
  for (const StoreCase& c : kStoreCases) {
    SCOPED_TRACE(c.name);
    try {
      c.run(fresh);
    } catch (const ScoreStoreError& e) {
      ADD_FAILURE() << "store failed: " << e.what();
    }
  }
}

TEST(ScoreStores, SqlitePassesEveryCase) {
  const test::ScratchFolder folder;
  int made = 0;
  runEveryCase([&] {
    return (folder / (numbered("case", static_cast<std::size_t>(++made)) + ".db")).string();
  });
}

TEST(ScoreStores, PostgresPassesEveryCase) {
  test::PostgresCluster cluster;
  if (cluster.missing()) {
    GTEST_SKIP() << cluster.problem();
  }
  ASSERT_FALSE(cluster.url().empty()) << cluster.problem();
  runEveryCase([&] {
    const std::string url = cluster.freshDatabase();
    EXPECT_FALSE(url.empty());
    return url;
  });
}

TEST(ScoreStores, SqliteKeepsASecondServerOffItsFile) {
  const test::ScratchFolder folder;
  const std::string file = (folder / "one.db").string();
  SqliteScoreStore first(file);
  first.submit(0, entryOf("Ada", 1));
  EXPECT_THROW(SqliteScoreStore second(file), ScoreStoreError);
  EXPECT_EQ(first.playerCount(), 1);
}

TEST(ScoreStores, FoldedNamesAndRedactedUrls) {
  EXPECT_EQ(nameKey("ABC xyz \xC3\x80\xC3\x9E\xC3\x97\xC3\xA0"),
            "abc xyz \xC3\xA0\xC3\xBE\xC3\x97\xC3\xA0");  // × stays
  EXPECT_EQ(redactedLocation("postgresql://scores:hunter2@db.example:5432/scores"),
            "postgresql://scores:***@db.example:5432/scores");
  EXPECT_EQ(redactedLocation("postgres://db/scores?user=a&password=hunter2"),
            "postgres://db/scores?...");
  EXPECT_EQ(redactedLocation("/var/lib/scores.db"), "/var/lib/scores.db");
}

}  // namespace
}  // namespace greenmoot
