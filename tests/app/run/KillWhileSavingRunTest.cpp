#include <chrono>
#include <fcntl.h>
#include <random>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "app/run/RunGame.h"
#include "support/ScratchFolder.h"

extern char** environ;

namespace greenmoot::kill_while_saving_run {
namespace {

using test::readFile;
using test::runGameBinary;
using test::Script;

constexpr int kKills = 100;

// Starts the game with `arguments` and returns its process id.
pid_t startGame(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string binary = GREENMOOT_BINARY;
  argv.push_back(binary.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed == 0 ? pid : -1;
}

bool loads(const std::filesystem::path& save) {
  const std::string command =
      std::string("'") + GREENMOOT_BINARY + "' --dump-save '" + save.string() + "' >/dev/null 2>&1";
  const int status = std::system(command.c_str());
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The game saves every frame (each frame jumps the clock past the save interval) and is
// killed at a random moment, a hundred times over: every time, the player's file or its
// backup is left whole and loads, and the next start finds the player.
TEST(KillWhileSavingRun, APlayerFileOrItsBackupAlwaysSurvives) {
  test::ScratchFolder folder;
  const std::string data = (folder / "data").string();
  Script first(folder.path());
  first.at(first.newPlayerWithoutTutorial("Ada") + 5, "quit");
  folder.write("first.txt", first.text());
  ASSERT_EQ(runGameBinary("--headless --seed 1 --clock 1767225600 --script '" +
                              (folder / "first.txt").string() + "' --data-dir '" + data + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");

  std::string saving =
      "0 click 400 300\n1 click 400 300\n2 click 400 300\n3 click 400 300\n"
      "4 until screen 1 within 600\n";
  for (int frame = 5; frame < 3000; ++frame) {
    saving += std::to_string(frame) + " clock +601\n";
  }
  folder.write("saving.txt", saving);

  std::mt19937 random(7);
  for (int kill = 0; kill < kKills; ++kill) {
    const pid_t game = startGame({"--headless", "--seed", "1", "--clock", "1767225600", "--script",
                                  (folder / "saving.txt").string(), "--data-dir", data});
    ASSERT_GT(game, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(100 + random() % 300));
    ::kill(game, SIGKILL);
    int status = 0;
    ::waitpid(game, &status, 0);
    const bool player = loads(folder / "data" / "Greenmoot1.vrk");
    const bool backup = loads(folder / "data" / "Greenmoot21.vrk");
    ASSERT_TRUE(player || backup) << "after kill " << kill;
  }

  // The next start still knows the player: the splash leads to the greenhouse.
  folder.write("last.txt",
               "0 click 400 300\n1 click 400 300\n2 click 400 300\n3 click 400 300\n"
               "4 until screen 1 within 600\n10 quit\n");
  EXPECT_EQ(runGameBinary("--headless --seed 1 --clock 1767225600 --script '" +
                              (folder / "last.txt").string() + "' --data-dir '" + data + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");
}

}  // namespace
}  // namespace greenmoot::kill_while_saving_run
