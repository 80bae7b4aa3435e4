// Whole runs of the real program: how long a headless run of 3000 frames takes (the
// virtual clock never sleeps, so this is the game's own cost plus start-up and shutdown),
// and how quickly a second copy gives way to one already running on the same saves.
#include <benchmark/benchmark.h>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "support/ScratchFolder.h"

namespace greenmoot {
namespace {

// Starts the game binary with `arguments`, its output thrown away; the child's id.
pid_t startGame(const std::vector<std::string>& arguments) {
  std::vector<char*> argv{const_cast<char*>(GREENMOOT_BINARY)};
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    execv(GREENMOOT_BINARY, argv.data());
    _exit(127);
  }
  return child;
}

// The exit status of a finished child, or -1 when it did not exit normally.
int waitForGame(pid_t child) {
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) {
    return -1;
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool lockIsHeld(const std::filesystem::path& lock) {
  const int fd = open(lock.c_str(), O_RDWR);
  if (fd < 0) {
    return false;
  }
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return held;
}

void BM_ThreeThousandHeadlessFrames(benchmark::State& state) {
  for (auto _ : state) {
    const test::ScratchFolder folder;  // a fresh installation each time
    const int status = waitForGame(
        startGame({"--headless", "--frames", "3000", "--data-dir", folder.path().string()}));
    if (status != 0) {
      state.SkipWithError("the headless run did not end normally");
      break;
    }
  }
}
BENCHMARK(BM_ThreeThousandHeadlessFrames)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first copy runs on its real-time clock throughout; only the second is timed.
void BM_SecondCopyGivesWay(benchmark::State& state) {
  const test::ScratchFolder folder;
  const std::string data = (folder / "data").string();
  const pid_t first = startGame({"--headless", "--data-dir", data});
  for (int i = 0; i < 500 && !lockIsHeld(folder / "data" / "greenmoot.lock"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!lockIsHeld(folder / "data" / "greenmoot.lock")) {
    state.SkipWithError("the first copy never took the lock");
  } else {
    for (auto _ : state) {
      if (waitForGame(startGame({"--headless", "--frames", "100000000", "--data-dir", data})) !=
          0) {
        state.SkipWithError("the second copy did not exit with 0");
        break;
      }
    }
  }
  if (first > 0) {
    kill(first, SIGTERM);
    waitForGame(first);
  }
}
BENCHMARK(BM_SecondCopyGivesWay)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace greenmoot

BENCHMARK_MAIN();
