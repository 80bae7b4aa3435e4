// Random input for the real game: each run plays a script of random clicks, drags, keys,
// typed text and clock jumps headless, from a new game or from a game well under way. A run
// fails when the game does not end normally (a crash, a sanitizer report, a bad exit) or
// does not end in time, or when a save file it leaves does not load. Failed runs keep their
// folder (script, saves, log, standard error) for a look.
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>

#include "MonkeyScript.h"
#include "RichSave.h"

namespace fs = std::filesystem;

namespace {

// One run's settings: its seed, whether it starts from the prepared save rather than a new player,
// and the folder that holds its script, data folder and output files.
struct Run {
  std::uint32_t seed = 0;
  bool rich = false;
  fs::path folder;
};

// Command-line settings with their defaults. `seeds` counts runs per start, so `--start both`
// makes twice that many runs.
struct Options {
  fs::path binary;
  fs::path out;
  int seeds = 20;
  std::uint32_t firstSeed = 1;
  int frames = 20'000;
  std::string start = "both";
  int timeoutSeconds = 900;
  int jobs = 1;
  bool keep = false;
};

// Wraps a path in single quotes so that spaces in it stay one word when the command goes through
// the shell.
std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

// `std::system` returns a wait status. A normal exit gives the program's own code, and anything
// else, such as death by a signal, is folded into 128.
int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128; }

// Empty when the run passed, else why it failed.
std::string play(const Options& options, const Run& run) {
  const fs::path script = run.folder / "script.txt";
  std::ofstream(script) << greenmoot::monkey::monkeyScript(run.seed, options.frames, run.rich);
  // The game gets 600 frames more than the script, so the script's closing `quit` at frame
  // `frames` comes before the game's own limit. The clock is pinned to the start the prepared save
  // was written with, which is `kStartMillis / 1000`.
  const std::string command =
      "timeout --signal=KILL " + std::to_string(options.timeoutSeconds) + " " +
      quoted(options.binary) + " --headless --seed " + std::to_string(run.seed) +
      " --clock 1767225600 --frames " + std::to_string(options.frames + 600) + " --script " +
      quoted(script) + " --data-dir " + quoted(run.folder / "data") + " >" +
      quoted(run.folder / "stdout.txt") + " 2>" + quoted(run.folder / "stderr.txt");
  const int status = exitStatus(std::system(command.c_str()));
  // `timeout` exits with 124 when the limit passes, and with 128 + 9 = 137 after it sends KILL.
  // Both mean the run took too long.
  if (status == 137 || status == 124) {
    return "did not end within " + std::to_string(options.timeoutSeconds) + " s";
  }
  if (status != 0) {
    return "ended with status " + std::to_string(status) + " (see stderr.txt)";
  }
  // Every `.vrk` file the run left in its data folder is loaded again with `--dump-save`. Its
  // error output is appended to the run's `stderr.txt`, so the first file that fails to load is
  // named as the reason.
  for (const fs::directory_entry& entry : fs::directory_iterator(run.folder / "data")) {
    if (entry.path().extension() != ".vrk") {
      continue;
    }
    const std::string check = quoted(options.binary) + " --dump-save " + quoted(entry.path()) +
                              " >/dev/null 2>>" + quoted(run.folder / "stderr.txt");
    if (exitStatus(std::system(check.c_str())) != 0) {
      return entry.path().filename().string() + " does not load";
    }
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  CLI::App app{"Plays the game headless with random input and checks it survives", "monkey_run"};
  app.add_option("--binary", options.binary, "The game to play")->required();
  app.add_option("--out", options.out, "Keep the runs in DIR (default: a temporary folder)");
  app.add_option("--seeds", options.seeds, "Runs from each start")->check(CLI::Range(1, 10'000));
  app.add_option("--first-seed", options.firstSeed, "Seed of the first run");
  app.add_option("--frames", options.frames, "Frames in each run")
      ->check(CLI::Range(100, 10'000'000));
  app.add_option("--start", options.start, "new, rich or both")
      ->check(CLI::IsMember({"new", "rich", "both"}));
  app.add_option("--timeout", options.timeoutSeconds, "Seconds a run may take")
      ->check(CLI::Range(10, 86'400));
  app.add_option("--jobs", options.jobs, "Runs at a time")->check(CLI::Range(1, 64));
  app.add_flag("--keep", options.keep, "Keep the folders of runs that passed too");
  CLI11_PARSE(app, argc, argv);

  // With no `--out`, the folder name carries the process id, so two runs of this tool at once do
  // not share a folder.
  if (options.out.empty()) {
    options.out = fs::temp_directory_path() / ("greenmoot-monkey-" + std::to_string(::getpid()));
  }
  std::vector<Run> runs;
  // New-player runs are queued before prepared-save runs, and `--start` drops one group. Both
  // groups use the same consecutive seeds from `firstSeed`, for example `new-1` and `rich-1`.
  for (const bool rich : {false, true}) {
    if ((rich && options.start == "new") || (!rich && options.start == "rich")) {
      continue;
    }
    for (int i = 0; i < options.seeds; ++i) {
      Run run;
      run.seed = options.firstSeed + static_cast<std::uint32_t>(i);
      run.rich = rich;
      run.folder = options.out / ((rich ? "rich-" : "new-") + std::to_string(run.seed));
      fs::create_directories(run.folder / "data");
      if (rich) {
        // The prepared save is written here on the main thread, once per run folder, before any
        // worker starts.
        greenmoot::monkey::writeRichSave(run.folder / "data");
      }
      runs.push_back(run);
    }
  }

  std::atomic<std::size_t> next{0};
  std::atomic<int> failures{0};
  std::mutex print;
  const auto worker = [&] {
    // `next` is a shared counter. Each `next++` hands out a distinct index, so every run is played
    // by exactly one worker, and a worker stops at the first index past the end.
    for (std::size_t i = next++; i < runs.size(); i = next++) {
      const std::string failure = play(options, runs[i]);
      // The lock keeps the printed lines of different workers from mixing. It also covers the
      // removal of a passed run's folder.
      const std::lock_guard lock(print);
      if (failure.empty()) {
        std::printf("passed %s\n", runs[i].folder.filename().c_str());
        if (!options.keep) {
          fs::remove_all(runs[i].folder);
        }
      } else {
        ++failures;
        std::printf("FAILED %s: %s (%s)\n", runs[i].folder.filename().c_str(), failure.c_str(),
                    runs[i].folder.c_str());
      }
      std::fflush(stdout);
    }
  };
  std::vector<std::thread> workers;
  for (int j = 0; j < options.jobs; ++j) {
    workers.emplace_back(worker);
  }
  for (std::thread& thread : workers) {
    thread.join();
  }
  std::printf("%zu runs of %d frames, %d failed\n", runs.size(), options.frames, failures.load());
  // The output folder is removed only when every run passed and `--keep` is not set. Otherwise the
  // folders of failed runs stay, while those of passed runs are already gone unless kept.
  if (failures == 0 && !options.keep) {
    fs::remove_all(options.out);
  }
  return failures == 0 ? 0 : 1;
}
