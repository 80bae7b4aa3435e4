#include <chrono>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <variant>

#include <gtest/gtest.h>

#include "platform/AtomicFile.h"
#include "state/GameState.h"
#include "state/SaveFile.h"
#include "state/StateTestSupport.h"

namespace greenmoot {
namespace {

using test::readBytes;

class AtomicSaveTest : public test::StateTest {
 protected:
  // Marks the player block at its first, a middle and its last field with `mark`.
  static void mark(GameState& state, int value) {
    state.player.scoreId = value;
    state.player.money = value;
    state.player.pendingTutorial = value;
  }

  // The marks of a save file that must be complete; -1000 when it is not a usable file.
  static int markOf(const std::filesystem::path& path) {
    const std::size_t sizes[] = {sizeof(PlayerBlock)};
    const auto result = readSaveFile(path, sizes);
    const auto* contents = std::get_if<SaveFileContents>(&result);
    if (contents == nullptr) {
      return -1000;
    }
    const int first = test::intAt(contents->data, 36);
    const int middle = test::intAt(contents->data, 8564);
    const int last = test::intAt(contents->data, 343'980);
    return first == middle && middle == last ? first : -2000;
  }

  static std::filesystem::path temporary(int slot) {
    auto path = file(slot);
    path += ".tmp";
    return path;
  }
};

TEST_F(AtomicSaveTest, ReplacesTheFileAndLeavesNoTemporaryBehind) {
  mark(state(), 1);
  ASSERT_TRUE(state().save(1));
  mark(state(), 2);
  ASSERT_TRUE(state().save(1));
  EXPECT_EQ(markOf(file(1)), 2);
  EXPECT_FALSE(std::filesystem::exists(temporary(1)));
}

TEST_F(AtomicSaveTest, AFailedWriteKeepsTheOldFileAndReportsFalse) {
  mark(state(), 1);
  ASSERT_TRUE(state().save(1));
  const auto before = readBytes(file(1));
  mark(state(), 2);

  // The temporary file cannot be created.
  std::filesystem::create_directory(temporary(1));
  EXPECT_FALSE(state().save(1));
  EXPECT_EQ(readBytes(file(1)), before);
  std::filesystem::remove(temporary(1));

  // The disk fills up midway (a file size limit stands in for it), in a child process so
  // the limit does not outlive the case.
  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{100'000, 100'000};
    setrlimit(RLIMIT_FSIZE, &limit);
    _exit(GameState::instance().save(1) ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the save reported success";
  EXPECT_EQ(readBytes(file(1)), before);
  EXPECT_FALSE(std::filesystem::exists(temporary(1)));

  // The folder is missing altogether.
  EXPECT_FALSE(writeFileAtomically(root_ / "nowhere" / "file", before));
}

TEST_F(AtomicSaveTest, AProcessKilledWhileSavingLeavesACompleteOldOrNewFile) {
  mark(state(), 0);
  ASSERT_TRUE(state().save(1));
  std::mt19937 random(12345);
  int last = 0;
  int changes = 0;
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      for (int value = last + 1;; ++value) {
        mark(GameState::instance(), value);
        GameState::instance().save(1);
      }
    }
    std::this_thread::sleep_for(
        std::chrono::milliseconds(std::uniform_int_distribution<int>(2, 40)(random)));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    const int now = markOf(file(1));
    ASSERT_GE(now, last) << "round " << round << ": the file on disk is damaged or went back";
    changes += now != last ? 1 : 0;
    last = now;
  }
  EXPECT_GT(changes, 0) << "the children never completed a save";
}

}  // namespace
}  // namespace greenmoot
