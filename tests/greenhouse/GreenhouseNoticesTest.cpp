/*
 * Checks how queued notices reach the greenhouse: postNotice queues a message for a screen, and
 * the greenhouse opens it as a dialog only on its two-second tick. Each test queues its replies
 * with answerNext or answerOk before stepping frames. It then reads the recorded dialogs' text ids
 * and their open and close times, which share units with now(). The cases cover the pause after a
 * notice, the bell, the prompt that infests and selects a plant, and when the replay-tutorial
 * button shows.
 */
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "greenhouse/GreenhouseTestSupport.h"

namespace greenmoot {
namespace {

using test::PlantSpec;

// Sound checked while some notices are open.
constexpr int kBellSound = 42;
// Two seconds in frames; waits allow one frame more so the tick itself is reached.
constexpr int kTwoSeconds = 2 * 30;

class GreenhouseNoticesTest : public test::GreenhouseTest {
 protected:
  // Frames until `count` dialogs have been shown.
  int untilDialogs(std::size_t count, int cap) {
    // Callers assert the result is not negative before reading dialogs().
    return stepUntil([this, count] { return dialogs().size() >= count; }, cap, "the notice");
  }
};

// Notices wait for the greenhouse's two-second tick, which follows the one that ran when
// the greenhouse was entered.
TEST_F(GreenhouseNoticesTest, ANoticeComesWithTheNextTwoSecondTick) {
  const std::int64_t entered = now();
  ASSERT_TRUE(state().postNotice(196, SCREEN_GREENHOUSE));
  ASSERT_TRUE(state().postNotice(197, SCREEN_SHOP));  // another screen's: it stays queued
  answerOk();
  ASSERT_GE(untilDialogs(1, kTwoSeconds + 1), 0);
  EXPECT_EQ(dialogs()[0].kind, "message");
  EXPECT_EQ(dialogs()[0].textId, 196);
  // The first tick after entering comes two time units after now(), the interval the suite treats
  // as two seconds.
  EXPECT_EQ(dialogs()[0].openedAt, entered + 2);
  EXPECT_FALSE(state().tutorialBusy);
  // The shop's notice still sits at index 1 of the queue, and four more ticks open no dialog for
  // it.
  EXPECT_EQ(state().notices[1].messageId, 197);
  frame(4 * kTwoSeconds);
  EXPECT_EQ(dialogs().size(), 1u);
}

struct NoticePauseCase {
  const char* name;
  int id;
  int pauseSeconds;  // until the tick after it
  bool bell;
};

void PrintTo(const NoticePauseCase& c, std::ostream* out) { *out << c.name; }

class NoticePauseTest : public GreenhouseNoticesTest,
                        public ::testing::WithParamInterface<NoticePauseCase> {};

// After a notice the tick waits 3 seconds, or 4 after a tutorial message other than the
// early prompts, before the next notice may come.
TEST_P(NoticePauseTest, TheTickAfterANoticeWaits) {
  const NoticePauseCase& c = GetParam();
  ASSERT_TRUE(state().postNotice(c.id, SCREEN_GREENHOUSE));
  ASSERT_TRUE(state().postNotice(196, SCREEN_GREENHOUSE));
  bool bell = false;
  // The bell is sampled while the first dialog is open, before OK closes it; answerOk then answers
  // the second notice, 196.
  answerNext([this, &bell](ModalScreen& dialog) {
    bell = played(kBellSound);
    clickOk(dialog);
  });
  answerOk();
  // Eight seconds cover the first tick, the pause and the next tick.
  ASSERT_GE(untilDialogs(2, 8 * 30), 0);
  EXPECT_EQ(dialogs()[0].textId, c.id);
  // The gap runs from the first notice being answered to the second opening.
  EXPECT_EQ(dialogs()[1].openedAt - dialogs()[0].closedAt, c.pauseSeconds);
  EXPECT_EQ(bell, c.bell);
}

INSTANTIATE_TEST_SUITE_P(Notices, NoticePauseTest,
                         ::testing::Values(NoticePauseCase{"PlainMessage", 118, 3, false},
                                           NoticePauseCase{"DeadPlantMessage", 196, 4, true},
                                           NoticePauseCase{"EarlyPrompt", 169, 3, true},
                                           NoticePauseCase{"Confirmation", 170, 4, true},
                                           NoticePauseCase{"LatePrompt", 189, 4, true},
                                           NoticePauseCase{"Welcome", 195, 4, true}),
                         [](const auto& param) { return std::string(param.param.name); });

struct InfestationCase {
  const char* name;
  int alreadyInfested;  // -1: none
  int selectedAfter;
};

void PrintTo(const InfestationCase& c, std::ostream* out) { *out << c.name; }

class InfestationHookTest : public GreenhouseNoticesTest,
                            public ::testing::WithParamInterface<InfestationCase> {};

// The prompt about an infested plant makes sure there is one, and selects it.
TEST_P(InfestationHookTest, PromptAboutAnInfestedPlant) {
  const InfestationCase& c = GetParam();
  // Pot 1 holds only soil, so the prompt passes over it. With nothing infested, the lowest planted
  // pot, 4, becomes infested.
  soilIn(1, 500);
  plantIn(4);
  plantIn(9);
  if (c.alreadyInfested >= 0) {
    pot(c.alreadyInfested).infested = 1;
  }
  ASSERT_TRUE(state().postNotice(177, SCREEN_GREENHOUSE));
  int selectedWhileShown = -1;
  // Reading the selection inside the reply shows it was made before the dialog was answered.
  answerNext([&selectedWhileShown](ModalScreen& dialog) {
    selectedWhileShown = selected();
    clickOk(dialog);
  });
  ASSERT_GE(untilDialogs(1, kTwoSeconds + 1), 0);
  EXPECT_EQ(selectedWhileShown, c.selectedAfter);
  EXPECT_EQ(pot(c.selectedAfter).infested, 1);
  // Only the chosen plant ends up infested.
  for (const int other : {4, 9}) {
    if (other != c.selectedAfter) {
      EXPECT_EQ(pot(other).infested, 0) << other;
    }
  }
  EXPECT_TRUE(played(kBellSound));
}

INSTANTIATE_TEST_SUITE_P(Plants, InfestationHookTest,
                         ::testing::Values(InfestationCase{"NoneInfestedInfestsTheFirst", -1, 4},
                                           InfestationCase{"SelectsTheInfestedOne", 9, 9}),
                         [](const auto& param) { return std::string(param.param.name); });

struct ReplayCase {
  const char* name;
  std::vector<int> pending;
  bool shown;
};

void PrintTo(const ReplayCase& c, std::ostream* out) { *out << c.name; }

class ReplayButtonTest : public GreenhouseNoticesTest,
                         public ::testing::WithParamInterface<ReplayCase> {};

// "Replay Tutorial Instruction" is offered while the last tutorial steps are ahead and no
// notice waits.
TEST_P(ReplayButtonTest, OfferedWhileTheLastStepsAreAhead) {
  // Pending flags are indexed by message id; 192 or 194 alone brings the button, while 170 and 190
  // do not.
  for (const int id : GetParam().pending) {
    player().tutorialPending[static_cast<std::size_t>(id)] = 1;
  }
  // Past one tick, when the button's state is set.
  frame(kTwoSeconds + 1);
  EXPECT_EQ(screen_->replayButtonShown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Flags, ReplayButtonTest,
                         ::testing::Values(ReplayCase{"NurseryStepAhead", {194}, true},
                                           ReplayCase{"SaleStepAhead", {192}, true},
                                           ReplayCase{"OtherStepsOnly", {170, 190}, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(GreenhouseNoticesTest, TheReplayButtonMakesWayForAWaitingNotice) {
  player().tutorialPending[194] = 1;
  frame(kTwoSeconds + 1);
  ASSERT_TRUE(screen_->replayButtonShown());

  ASSERT_TRUE(state().postNotice(196, SCREEN_GREENHOUSE));
  bool shownDuringNotice = true;
  // The open notice hides the button. It must return within four seconds plus a frame, the longest
  // pause after a notice.
  answerNext([this, &shownDuringNotice](ModalScreen& dialog) {
    shownDuringNotice = screen_->replayButtonShown();
    clickOk(dialog);
  });
  ASSERT_GE(untilDialogs(1, kTwoSeconds + 1), 0);
  EXPECT_FALSE(shownDuringNotice);
  EXPECT_GE(
      stepUntil([this] { return screen_->replayButtonShown(); }, 4 * 30 + 1, "the replay button"),
      0);
}

}  // namespace
}  // namespace greenmoot
