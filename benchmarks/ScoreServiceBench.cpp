// build/bin/score_service_bench: the score service with 100,000 stored players, on SQLite
// and on a throwaway PostgreSQL cluster (durable settings, 127.0.0.1, a free port):
//   exchange/<store>  one exchange inside the service (checks, store, twelve ranks) by a
//                     stored player whose statistics grew a little, as between two
//                     refreshes; counters median_ms and p99_ms over every exchange timed.
//   exchange-reshuffle/<store>  the same with every statistic replaced at random, the
//                     most work for the rank counts.
//   load/<store>      8 clients for 20 s against the real server on loopback, a new
//                     connection per exchange as the game makes it; exchanges_per_s,
//                     median_ms, p99_ms, failed.
// --store=sqlite or --store=postgres runs one store only.

#include <algorithm>
#include <atomic>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <httplib.h>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <climits>

#include "platform/scores/ScoreStore.h"
#include "stats/ScoreProtocol.h"
#include "stats/server/ScoreServer.h"
#include "stats/server/ScoreService.h"
#include "support/PostgresCluster.h"
#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

// Players stored in each backend before any benchmark runs; seeding is not timed by the library.
constexpr std::size_t kPlayers = 100'000;
constexpr int kLoadClients = 8;
constexpr auto kLoadTime = std::chrono::seconds(20);
// Shared by all load clients through one atomic counter, so the 20 s run also stops once this many
// exchanges have started in total.
constexpr std::size_t kLoadCap = 2'000'000;  // exchanges, whichever comes first

using Clock = std::chrono::steady_clock;

// Statistics spread like players': most small, a few very large.
std::int32_t drawValue(std::mt19937& random, double largest) {
  // The exponent is uniform and exp minus one is taken, so the values are log-uniform in [0,
  // largest); with largest 5,000, half the draws fall below about 69.
  std::uniform_real_distribution<double> exponent(0.0, std::log(largest + 1.0));
  return static_cast<std::int32_t>(std::exp(exponent(random)) - 1.0);
}

// One upper bound per statistic, in the order of ScoreValues; the last bound of 6 yields only 0 to
// 5 after truncation.
const std::array<double, kScoreStatistics> kLargest = {
    5'000,     20'000'000, 50'000,  2'000,  5'000,   20'000,
    1'000'000, 100'000,    200'000, 20'000, 200'000, 6,
};

// Names depend only on the index, so refreshOf can rebuild a stored player's name from its
// position.
std::string growerName(std::size_t i) {
  std::string name = "Grower ";
  name += std::to_string(i);
  return name;
}

ScoreValues drawValues(std::mt19937& random) {
  ScoreValues values{};
  for (std::size_t s = 0; s < kScoreStatistics; ++s) {
    values[s] = drawValue(random, kLargest[s]);
  }
  return values;
}

struct Population {
  std::vector<PlayerId> ids;
  std::vector<ScoreValues> values;  // as last sent
};

// Seed 1 gives every backend the same players; values are copied before storing, and ids are
// appended batch by batch, so refreshOf indexes both vectors with the same position.
Population seed(ScoreStore& store) {
  std::mt19937 random(1);
  std::vector<ScoreEntry> entries(kPlayers);
  for (std::size_t i = 0; i < kPlayers; ++i) {
    entries[i].name = growerName(i);
    entries[i].values = drawValues(random);
    entries[i].species = static_cast<std::int32_t>(random() % 530);
  }
  Population population;
  for (const ScoreEntry& entry : entries) {
    population.values.push_back(entry.values);
  }
  constexpr std::size_t kBatch = 20'000;
  for (std::size_t start = 0; start < kPlayers; start += kBatch) {
    const std::vector<PlayerId> ids = store.addPlayers(
        std::span<const ScoreEntry>(entries).subspan(start, std::min(kBatch, kPlayers - start)));
    population.ids.insert(population.ids.end(), ids.begin(), ids.end());
  }
  return population;
}

enum class Change {
  Growth,     // a refresh as players make them: every statistic grows by up to 5 %
  Reshuffle,  // every statistic replaced by a new random value: the most rank counts change
};

// A refresh by the stored player `who`.
ScoreSubmission refreshOf(Population& population, std::size_t who, Change change,
                          std::mt19937& random) {
  // A reference, so the change is written back into the population and the next refresh of this
  // player starts from what was last sent.
  ScoreValues& values = population.values[who];
  if (change == Change::Reshuffle) {
    values = drawValues(random);
  } else {
    for (std::int32_t& value : values) {
      // Growth is random from 0 up to value/20: a value of 1,000 grows by 0 to 50, but any value
      // below 20 gets modulo 1 and never grows; the result is clamped to INT32_MAX.
      const std::int64_t grown = value + random() % (1 + value / 20);
      value = static_cast<std::int32_t>(std::min<std::int64_t>(grown, INT32_MAX));
    }
  }
  ScoreSubmission s;
  s.name = growerName(who);
  s.scoreId = static_cast<std::uint32_t>(population.ids[who]);
  s.values = values;
  s.gameStartTime = 1000;
  s.speciesDiscovered = static_cast<std::int32_t>(random() % 530);
  return s;
}

// Takes the samples by value because nth_element reorders them; empty input gives 0, and the index
// truncates, so 1,000 samples at p=0.99 pick index 989.
double percentile(std::vector<double> samples, double p) {
  if (samples.empty()) {
    return 0;
  }
  const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1));
  std::nth_element(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(at),
                   samples.end());
  return samples[at];
}

// Drawing the player and building the query run with timing paused; the timed part covers parsing
// and the exchange, and a separate steady-clock sample is kept for the percentiles.
void exchangeInService(benchmark::State& state, ScoreStore& store, Population& population,
                       Change change) {
  ScoreService service(store);
  // The population belongs to the backend and is shared by all three benchmarks, so growth and
  // reshuffles from one benchmark carry into the next.
  std::mt19937 random(2);
  std::vector<double> ms;
  int failed = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string query =
        scoreQuery(refreshOf(population, random() % population.ids.size(), change, random));
    state.ResumeTiming();
    const auto start = Clock::now();
    const ServiceReply reply = service.exchange(*parseQuery(query));
    ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    failed += reply.status == 200 ? 0 : 1;
  }
  state.counters["median_ms"] = percentile(ms, 0.5);
  state.counters["p99_ms"] = percentile(ms, 0.99);
  state.counters["failed"] = failed;
}

// Port 0 lets bind pick a free port and return it; a negative result skips the benchmark before
// the serving thread is started.
void loadOverLoopback(benchmark::State& state, ScoreStore& store, Population& population) {
  ScoreServerOptions options;
  options.bind = "127.0.0.1";
  options.port = 0;
  options.ratePerMinute = 0;  // every client is 127.0.0.1
  options.threads = kLoadClients;
  ScoreServer server(store, options, nullptr);
  const int port = server.bind();
  if (port < 0) {
    state.SkipWithError("cannot bind 127.0.0.1");
    return;
  }
  std::thread serving([&] { server.run(); });
  for (auto _ : state) {
    std::atomic<std::size_t> sent = 0;
    std::atomic<int> failed = 0;
    std::vector<std::vector<double>> latencies(kLoadClients);
    const auto start = Clock::now();
    const auto deadline = start + kLoadTime;
    std::vector<std::thread> clients;
    for (int c = 0; c < kLoadClients; ++c) {
      clients.emplace_back([&, c] {
        std::mt19937 random(static_cast<unsigned>(100 + c));
        // The time test comes first, so a client past the deadline does not bump the shared
        // counter.
        while (Clock::now() < deadline && sent++ < kLoadCap) {
          // Each client refreshes its own share of the players: every k-th one.
          const std::size_t who =
              (random() % (population.ids.size() / kLoadClients)) * kLoadClients +
              static_cast<std::size_t>(c);
          const std::string target = std::string(kScorePath) + "?" +
                                     scoreQuery(refreshOf(population, who, Change::Growth, random));
          const auto begin = Clock::now();
          // A fresh client for each exchange, so connection setup is part of each measured
          // latency.
          httplib::Client client("127.0.0.1", port);  // a new connection, as the game makes
          // The query is sent exactly as scoreQuery built it, without further URL encoding.
          client.set_url_encode(false);
          const httplib::Result answer = client.Get(target);
          // Each client appends only to its own vector, so no lock is needed; the vectors are
          // merged after the join.
          latencies[static_cast<std::size_t>(c)].push_back(
              std::chrono::duration<double, std::milli>(Clock::now() - begin).count());
          if (!answer || answer->status != 200) {
            ++failed;
          }
        }
      });
    }
    for (std::thread& client : clients) {
      client.join();
    }
    // Measured after every client has joined, so it includes exchanges that finished after the
    // deadline.
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    std::vector<double> all;
    for (const auto& l : latencies) {
      all.insert(all.end(), l.begin(), l.end());
    }
    state.counters["exchanges"] = static_cast<double>(all.size());
    state.counters["exchanges_per_s"] = static_cast<double>(all.size()) / seconds;
    state.counters["median_ms"] = percentile(all, 0.5);
    state.counters["p99_ms"] = percentile(all, 0.99);
    state.counters["failed"] = failed.load();
  }
  // The server must stop before the serving thread can be joined, and both happen before the
  // server object goes out of scope.
  server.stop();
  serving.join();
}

// A store under test: its name labels the benchmarks, and `population` mirrors what has been
// stored and sent for each player.
struct Backend {
  std::string name;
  std::unique_ptr<ScoreStore> store;
  Population population;
};

}  // namespace
}  // namespace greenmoot

int main(int argc, char** argv) {
  using namespace greenmoot;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    // Read before benchmark::Initialize because it is not one of the library's own flags; the last
    // occurrence wins.
    if (std::strncmp(argv[i], "--store=", 8) == 0) {
      only = argv[i] + 8;
    }
  }
  benchmark::Initialize(&argc, argv);

  test::ScratchFolder folder;
  std::unique_ptr<test::PostgresCluster> cluster;
  std::vector<Backend> backends;
  if (only.empty() || only == "sqlite") {
    backends.push_back({"sqlite", openScoreStore((folder / "scores.db").string()), {}});
  }
  if (only.empty() || only == "postgres") {
    cluster = std::make_unique<test::PostgresCluster>(test::PostgresCluster::Durability::Durable);
    // An empty URL means the cluster did not start; its problem is printed and no postgres
    // benchmarks are registered.
    if (cluster->url().empty()) {
      std::fprintf(stderr, "postgres skipped: %s\n", cluster->problem().c_str());
    } else {
      backends.push_back({"postgres", openScoreStore(cluster->url()), {}});
    }
  }
  for (Backend& backend : backends) {
    const auto start = Clock::now();
    // Seeding happens once per backend, before any benchmark runs, and its time goes only to
    // stderr.
    backend.population = seed(*backend.store);
    std::fprintf(stderr, "%s: %zu players stored in %.1f s\n", backend.name.c_str(),
                 static_cast<std::size_t>(backend.store->playerCount()),
                 std::chrono::duration<double>(Clock::now() - start).count());
    // The lambdas capture `backend` by reference into `backends`, which gets no more elements
    // after this loop, so the references stay valid while RunSpecifiedBenchmarks runs; `folder`
    // and `cluster` also live until main returns.
    benchmark::RegisterBenchmark(("exchange/" + backend.name).c_str(),
                                 [&backend](benchmark::State& state) {
                                   exchangeInService(state, *backend.store, backend.population,
                                                     Change::Growth);
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(5.0);
    benchmark::RegisterBenchmark(("exchange-reshuffle/" + backend.name).c_str(),
                                 [&backend](benchmark::State& state) {
                                   exchangeInService(state, *backend.store, backend.population,
                                                     Change::Reshuffle);
                                 })
        ->Unit(benchmark::kMicrosecond)
        ->MinTime(5.0);
    // Runs exactly once and is measured in real time, because its work is spread over client
    // threads.
    benchmark::RegisterBenchmark(("load/" + backend.name).c_str(),
                                 [&backend](benchmark::State& state) {
                                   loadOverLoopback(state, *backend.store, backend.population);
                                 })
        ->Unit(benchmark::kSecond)
        ->Iterations(1)
        ->UseRealTime();
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
