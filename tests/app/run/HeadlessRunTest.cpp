/*
 * Runs the built game binary as a child process and checks its exit status, dumped JSON,
 * screenshots and save files. Scripts are lines of "frame command". The tests cover the virtual
 * clock, loading a hand-written save, rejected arguments and scripts (status 2), a wait that times
 * out (status 3), a long plain run, a second copy meeting the data folder's lock, and a real
 * window under xvfb-run.
 */
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/run/RunGame.h"

namespace greenmoot::headless_run {
namespace {

using test::pngSize;
using test::readFile;
using test::runGameBinary;
using test::ScratchFolder;
using test::writeStartedGame;

TEST(HeadlessRun, PlaysAScriptOnTheVirtualClock) {
  ScratchFolder folder;
  folder.write("play.txt", "0 dump " + (folder / "first.json").string() +
                               "\n"
                               "10 clock +600\n"
                               "299 dump " +
                               (folder / "last.json").string() +
                               "\n"
                               "299 screenshot " +
                               (folder / "mid.png").string() + "\n");
  // Three hundred frames, starting the virtual clock at 1000000, with a final screenshot besides
  // the scripted ones.
  const int status = runGameBinary("--headless --frames 300 --clock 1000000 --seed 7 --script '" +
                                       (folder / "play.txt").string() + "' --data-dir '" +
                                       (folder / "data").string() + "' --screenshot '" +
                                       (folder / "end.png").string() + "'",
                                   folder / "errors.txt");
  ASSERT_EQ(status, 0) << readFile(folder / "errors.txt");

  const auto first = nlohmann::json::parse(readFile(folder / "first.json"));
  const auto last = nlohmann::json::parse(readFile(folder / "last.json"));
  EXPECT_EQ(first["frame"], 0);
  EXPECT_EQ(first["screenId"], 3);
  EXPECT_DOUBLE_EQ(first["epochSeconds"].get<double>(), 1000000.0);
  EXPECT_EQ(last["frame"], 299);
  // 299 frames of 1/30 s, plus the scripted jump.
  EXPECT_DOUBLE_EQ(last["epochSeconds"].get<double>(), 1000000.0 + 600 + 9.966);
  EXPECT_EQ(pngSize(folder / "mid.png"), std::make_pair(800, 600));
  EXPECT_EQ(pngSize(folder / "end.png"), std::make_pair(800, 600));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));
}

TEST(HeadlessRun, LoadsAHandBuiltGameAndReportsIt) {
  ScratchFolder folder;
  constexpr std::uint32_t kStart = 1'800'000'000;
  // This writes a started game into the data folder with its clock reference at kStart and 1234 in
  // money.
  writeStartedGame(folder / "data", kStart, 1234);

  // Two clicks and two typed characters skip the four splash pictures, and a started game
  // goes straight to the greenhouse.
  folder.write("look.txt",
               "1 click 400 300\n3 key x\n5 click 400 300\n7 key x\n"
               "8 until screen 1 within 300\n9 dump " +
                   (folder / "live.json").string() + "\n10 quit\n");
  ASSERT_EQ(runGameBinary("--headless --clock " + std::to_string(kStart) + " --script '" +
                              (folder / "look.txt").string() + "' --data-dir '" +
                              (folder / "data").string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");
  const auto live = nlohmann::json::parse(readFile(folder / "live.json"));
  EXPECT_EQ(live["player"]["playerName"], "Ada");
  EXPECT_EQ(live["player"]["money"], 1234);
  EXPECT_EQ(live["settings"]["currentSlot"], 1);
  // The file's reference was adopted: two hours and the frames so far have passed.
  EXPECT_EQ(live["clockSeconds"], 7200 + live["frame"].get<int>() / 30);

  // A separate run reads the save file back as JSON through shell redirection.
  const std::string dumpCommand = "--dump-save '" + (folder / "data" / "Greenmoot1.vrk").string() +
                                  "' > '" + (folder / "saved.json").string() + "'";
  const std::string command = std::string("'") + GREENMOOT_BINARY + "' " + dumpCommand;
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto saved = nlohmann::json::parse(readFile(folder / "saved.json"));
  EXPECT_EQ(saved["header"]["magic"], "vrkg");
  EXPECT_EQ(saved["header"]["dataSize"], 343'984);
  EXPECT_EQ(saved["player"]["money"], 1234);
  // Shutting down saved the game in the same exact size.
  EXPECT_EQ(std::filesystem::file_size(folder / "data" / "Greenmoot1.vrk"), 12u + 343'984u);
  EXPECT_EQ(std::filesystem::file_size(folder / "data" / "Greenmoot0.vrk"), 12u + 192u);
}

TEST(HeadlessRun, BadArgumentsAndScriptsExitWithTwo) {
  ScratchFolder folder;
  folder.write("bad.txt", "0 mouse 1 1\n# fine\n7 wiggle 3\n");
  EXPECT_EQ(runGameBinary("--headless --script '" + (folder / "bad.txt").string() + "'",
                          folder / "errors.txt"),
            2);
  const std::string errors = readFile(folder / "errors.txt");
  EXPECT_NE(errors.find("bad.txt:3"), std::string::npos) << errors;
  EXPECT_NE(errors.find("wiggle"), std::string::npos) << errors;

  EXPECT_EQ(runGameBinary("--headless --frames lots", folder / "errors.txt"), 2);
  // A calendar before 1970 or past the year 9999 is no start for the clock.
  EXPECT_EQ(runGameBinary("--headless --clock 9223372036854775807", folder / "errors.txt"), 2);
  EXPECT_EQ(runGameBinary("--headless --clock -5", folder / "errors.txt"), 2);
  EXPECT_EQ(runGameBinary("--headless --no-such-option", folder / "errors.txt"), 2);
  EXPECT_EQ(runGameBinary("--headless --script '" + (folder / "missing.txt").string() + "'",
                          folder / "errors.txt"),
            2);
  EXPECT_EQ(
      runGameBinary("--dump-save '" + (folder / "bad.txt").string() + "'", folder / "errors.txt"),
      2);
  // A file that is not a save is rejected with a message naming the expected magic.
  EXPECT_NE(readFile(folder / "errors.txt").find("vrkg"), std::string::npos);
}

TEST(HeadlessRun, AWaitForAScreenThatNeverComesEndsTheRunWithThree) {
  ScratchFolder folder;
  folder.write("wait.txt", "0 mouse 1 1\n5 until screen 4 within 30\n6 dump " +
                               (folder / "never.json").string() + "\n");
  EXPECT_EQ(runGameBinary("--headless --script '" + (folder / "wait.txt").string() +
                              "' --data-dir '" + (folder / "data").string() + "'",
                          folder / "errors.txt"),
            3);
  const std::string errors = readFile(folder / "errors.txt");
  EXPECT_NE(errors.find("line 2"), std::string::npos) << errors;
  EXPECT_FALSE(std::filesystem::exists(folder / "never.json"));
}

// How long this takes is measured by headless_run_bench, not here.
TEST(HeadlessRun, ThreeThousandFramesEndNormally) {
  ScratchFolder folder;
  EXPECT_EQ(runGameBinary("--headless --frames 3000 --data-dir '" + folder.path().string() + "'",
                          folder / "errors.txt"),
            0)
      << readFile(folder / "errors.txt");
}

// Any failure to take the exclusive lock without blocking counts as held. A lock file that cannot
// be opened counts as not held, and a lock taken here is released by close.
bool lockIsHeld(const std::filesystem::path& lock) {
  const int fd = open(lock.c_str(), O_RDWR);
  if (fd < 0) {
    return false;
  }
  const bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
  close(fd);
  return held;
}

TEST(HeadlessRun, ASecondCopyLeavesTheFirstRunning) {
  ScratchFolder folder;
  const std::string data = (folder / "data").string();
  // The child execs the binary. _exit(127) on a failed exec keeps it from running the rest of the
  // test process.
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    execl(GREENMOOT_BINARY, GREENMOOT_BINARY, "--headless", "--data-dir", data.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  // This polls for up to 500 x 10 ms, five seconds, until the first copy holds the lock.
  for (int i = 0; i < 500 && !lockIsHeld(folder / "data" / "greenmoot.lock"); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_TRUE(lockIsHeld(folder / "data" / "greenmoot.lock"));

  // The second copy gives way rather than playing its hundred million frames; the generous
  // limit only turns a hang into a failure (124).
  EXPECT_EQ(runGameBinary("--headless --frames 100000000 --data-dir '" + data + "'",
                          folder / "errors.txt", "timeout 300 "),
            0);
  int status = 0;
  // With WNOHANG, 0 means the child has not yet changed state.
  EXPECT_EQ(waitpid(first, &status, WNOHANG), 0) << "the first copy stopped";

  // A termination signal ends the first copy the normal way.
  kill(first, SIGTERM);
  // The blocking wait must reap the child, which then has to show a normal exit with status 0.
  ASSERT_EQ(waitpid(first, &status, 0), first);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST(WindowedRun, OpensTheRealWindowUnderAVirtualDisplay) {
  // The windowed run needs xvfb-run on the PATH.
  ASSERT_EQ(std::system("command -v xvfb-run >/dev/null 2>&1"), 0)
      << "xvfb-run is missing: run scripts/install-deps.sh";
  ScratchFolder folder;
  folder.write("shot.txt", "0 mouse 400 300\n20 screenshot " + (folder / "window.png").string() +
                               "\n21 quit\n");
  const int status = runGameBinary(
      "--script '" + (folder / "shot.txt").string() + "' --data-dir '" +
          (folder / "data").string() + "'",
      folder / "errors.txt",
      std::string(test::kWindowedEnvironment) + "xvfb-run -a -s '-screen 0 1024x768x24' ");
  ASSERT_EQ(status, 0) << readFile(folder / "errors.txt");
  EXPECT_EQ(pngSize(folder / "window.png"), std::make_pair(800, 600));
}

}  // namespace
}  // namespace greenmoot::headless_run
