#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <initializer_list>

#include "dialogs/DialogTestSupport.h"
#include "dialogs/MessageWindow.h"
#include "dialogs/Tutorial.h"
#include "platform/Audio.h"
#include "ui/Button.h"

namespace greenmoot {
namespace {

constexpr std::uint32_t kArrowColour = 0xFFFF8000u;
using Queue = std::vector<std::pair<int, int>>;

class TutorialTest : public test::DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    writeSolid("arrowglow.png", 40, 60, kArrowColour);
    writeSolid("arrowglowdown.png", 40, 60, kArrowColour);
    writeSolid("arrowleftglow.png", 60, 40, kArrowColour);
    writeSolid("arrowrightglow.png", 60, 40, kArrowColour);
    state().setScreen(SCREEN_GREENHOUSE);
    backdrop_.setActive(true);
  }
  void TearDown() override {
    backdrop_.setActive(false);
    DialogsTest::TearDown();
  }

  static GameState& state() { return GameState::instance(); }
  static bool pending(int id) { return state().player.tutorialPending[id] != 0; }

  // The answers to "Would you like some help?" at the start of a game.
  static void acceptTutorial() {
    state().player.tutorialPending.fill(0);
    for (int id = 162; id <= 208; ++id) {
      state().player.tutorialPending[id] = 1;
    }
  }
  static void declineTutorial() {
    state().player.tutorialPending.fill(0);
    for (const int id : {195, 199, 200, 201, 202, 203, 204, 205}) {
      state().player.tutorialPending[id] = 1;
    }
  }
  static void markShown(std::initializer_list<int> ids) {
    for (const int id : ids) {
      state().player.tutorialPending[id] = 0;
    }
  }
  static void markShown(int first, int last) {
    for (int id = first; id <= last; ++id) {
      state().player.tutorialPending[id] = 0;
    }
  }
  // (message id, screen id) of the queued notices, in queue order.
  static std::vector<std::pair<int, int>> queued() {
    std::vector<std::pair<int, int>> notices;
    for (const Notice& notice : state().notices) {
      if (notice.screenId != 0) {
        notices.emplace_back(notice.messageId, notice.screenId);
      }
    }
    return notices;
  }

  // Shows a notice as its screen does and has the player press "OK" once the window has
  // faded in; `during` runs on that frame, before the click.
  bool showAndClose(int id, const std::function<void()>& during = {}) {
    const NoticeArrow arrow = noticeArrow(id);
    const Rect ok = MessageWindow(id, arrow.kind, arrow.x, arrow.y).okButton().getRect();
    host_->onFrame = [ok, during](int frame) {
      if (frame == 12) {
        if (during) {
          during();
        }
        click((ok.left + ok.right) / 2, (ok.top + ok.bottom) / 2);
      }
    };
    const int before = host_->frames;
    const bool shown = showNotice(id, backdrop_);
    framesShown_ = host_->frames - before;
    host_->onFrame = nullptr;
    return shown;
  }

  test::Backdrop backdrop_;
  int framesShown_ = 0;
};

TEST_F(TutorialTest, ConfirmationRetiresItsPromptAndPostsTheNextOne) {
  acceptTutorial();
  markShown({195, 163});                           // the welcome and the first prompt were shown
  ASSERT_TRUE(state().postOneTimeNotice(164, 1));  // a plant was selected
  const int id = takeNotice(state(), 1);
  EXPECT_EQ(id, 164);
  EXPECT_TRUE(queued().empty());

  bool arrowShown = false;
  EXPECT_TRUE(showAndClose(id, [&arrowShown] {
    // Confirmation 164 points down at the plant's details (80, 280).
    arrowShown = pixel(80, 250) == colourOf(kArrowColour);
  }));
  EXPECT_TRUE(arrowShown);
  EXPECT_LT(framesShown_, 40);
  EXPECT_FALSE(pending(163));
  EXPECT_FALSE(pending(165));  // its prompt is on its way
  EXPECT_EQ(queued(), (Queue{{165, 1}}));
  EXPECT_EQ(state().player.pendingTutorial, 165);
  EXPECT_FALSE(state().tutorialBusy);
}

// The shop's welcome is pending from the start: entering the shop early shows it and asks
// again for the first step not yet done.
TEST_F(TutorialTest, EnteringTheShopEarlyChainsToTheNextPendingPrompt) {
  acceptTutorial();
  markShown({195, 163, 164, 165});  // the player was asked to fill a pot with soil
  ASSERT_TRUE(state().postOneTimeNotice(178, 12));
  EXPECT_EQ(takeNotice(state(), 1), 0);
  const int id = takeNotice(state(), 12);
  ASSERT_EQ(id, 178);
  EXPECT_TRUE(showAndClose(id));
  EXPECT_FALSE(pending(177));
  EXPECT_EQ(queued(), (Queue{{165, 1}}));
  EXPECT_EQ(state().player.pendingTutorial, 165);
}

TEST_F(TutorialTest, DeclinedTutorialShowsNoPrompt) {
  declineTutorial();
  EXPECT_FALSE(state().postOneTimeNotice(188, 1));  // a bug caught: no message
  ASSERT_TRUE(state().postOneTimeNotice(199, 1));   // the collection complete
  EXPECT_EQ(takeNotice(state(), 1), 199);
  EXPECT_TRUE(showAndClose(199));
  EXPECT_TRUE(queued().empty());
  EXPECT_EQ(state().player.pendingTutorial, -1);
}

TEST_F(TutorialTest, LastConfirmationEndsTheChain) {
  acceptTutorial();
  markShown(163, 195);
  state().player.pendingTutorial = 193;
  EXPECT_TRUE(showAndClose(194));
  EXPECT_TRUE(queued().empty());
  EXPECT_EQ(state().player.pendingTutorial, -1);
}

// One notice at a time: while one shows, another is refused and the queue is left alone.
TEST_F(TutorialTest, ShowNoticeDoesNotNest) {
  acceptTutorial();
  state().tutorialBusy = true;
  EXPECT_FALSE(showNotice(196, backdrop_));
  EXPECT_EQ(host_->frames, 0);
  EXPECT_TRUE(state().tutorialBusy);
  state().tutorialBusy = false;

  ASSERT_TRUE(state().postNotice(197, 1));
  bool nested = true;
  int taken = -1;
  EXPECT_TRUE(showAndClose(196, [this, &nested, &taken] {
    nested = showNotice(198, backdrop_);
    taken = takeNotice(state(), 1);
  }));
  EXPECT_FALSE(nested);
  EXPECT_EQ(taken, 0);
  EXPECT_EQ(queued(), (Queue{{197, 1}}));
  EXPECT_FALSE(state().tutorialBusy);
  EXPECT_TRUE(pending(198));
}

TEST_F(TutorialTest, TakeNoticeTakesTheScreensFirstEntry) {
  ASSERT_TRUE(state().postNotice(170, 1));
  ASSERT_TRUE(state().postNotice(178, 12));
  ASSERT_TRUE(state().postNotice(171, 1));
  EXPECT_EQ(takeNotice(state(), 1), 170);
  EXPECT_EQ(takeNotice(state(), 10), 0);
  EXPECT_EQ(takeNotice(state(), 12), 178);
  EXPECT_EQ(takeNotice(state(), 1), 171);
  EXPECT_EQ(takeNotice(state(), 1), 0);
  EXPECT_TRUE(queued().empty());
}

struct PendingCase {
  const char* name;
  std::vector<int> shown;  // after accepting the tutorial
  int pendingTutorial;
};

void PrintTo(const PendingCase& pending, std::ostream* out) { *out << pending.name; }

std::vector<int> range(int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) {
    ids.push_back(id);
  }
  return ids;
}
std::vector<int> join(std::vector<int> ids, std::initializer_list<int> more) {
  ids.insert(ids.end(), more);
  return ids;
}

class PendingTutorialTest : public ::testing::TestWithParam<PendingCase> {};

TEST_P(PendingTutorialTest, ReplayPostsThePromptOfTheStepUnderWay) {
  const auto player = std::make_unique<PlayerBlock>();  // too big for the stack
  for (int id = 162; id <= 208; ++id) {
    player->tutorialPending[id] = 1;
  }
  for (const int id : GetParam().shown) {
    player->tutorialPending[id] = 0;
  }
  EXPECT_EQ(nextPendingTutorial(*player), GetParam().pendingTutorial);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PendingTutorialTest,
    ::testing::Values(PendingCase{"NothingShown", {}, -1}, PendingCase{"Welcome", {195}, 195},
                      PendingCase{"FirstPrompt", {195, 163}, 163},
                      PendingCase{"SoilPrompt", {195, 163, 164, 165}, 165},
                      // An early prompt counts only once it was shown.
                      PendingCase{"EarlyConfirmationWithoutItsPrompt", {195, 164}, 195},
                      PendingCase{"CollectionPrompt", join(range(163, 189), {195}), 189},
                      // From 188 on an odd id waiting behind a shown one counts as well.
                      PendingCase{"LateOddStep", join(range(163, 188), {195}), 188},
                      PendingCase{"NurseryPrompt", join(range(163, 193), {195}), 193},
                      PendingCase{"SaleAndNurseryDone", range(163, 195), -1},
                      PendingCase{"SaleDoneNurseryAhead", join(range(163, 192), {195}), 192}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(TutorialTest, ArrowsOfTheSteps) {
  struct Case {
    int id;
    NoticeArrow arrow;
  };
  for (const Case& step :
       {Case{163, {3, 620, 105}}, Case{164, {2, 80, 280}}, Case{174, {3, 200, 480}},
        Case{175, {1, 140, 320}}, Case{178, {1, 750, 90}}, Case{193, {2, 750, 570}}, Case{166, {}},
        Case{173, {}}, Case{195, {}}, Case{196, {}}, Case{207, {}}, Case{-1, {}},
        Case{100000, {}}}) {
    const NoticeArrow arrow = noticeArrow(step.id);
    EXPECT_EQ(arrow.kind, step.arrow.kind) << step.id;
    EXPECT_EQ(arrow.x, step.arrow.x) << step.id;
    EXPECT_EQ(arrow.y, step.arrow.y) << step.id;
  }
}

TEST_F(TutorialTest, BellRingsForTheTutorialAndStoryNotices) {
  for (const int id : {161, 162, 187, 209, 210, 0}) {
    audio_.voices.clear();
    ringNoticeBell(id);
    const bool rings = id >= 162 && id <= 209;
    ASSERT_EQ(audio_.voices.size(), rings ? 1u : 0u) << id;
    if (rings) {
      EXPECT_EQ(audio_.voices[0].file, "buddhist_bell.ogg");
      EXPECT_EQ(audio_.voices[0].volume,
                Audio::volumeFromFraction(0.2f * SoundManager::instance().effectsVolume()));
    }
  }
}

}  // namespace
}  // namespace greenmoot
