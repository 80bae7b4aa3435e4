#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Picture.h"
#include "ui/CurrentScreen.h"
#include "ui/Dialog.h"
#include "ui/Events.h"
#include "ui/UiTestSupport.h"

namespace greenmoot {
namespace {

constexpr int kGreenhouse = 1;
constexpr int kShop = 12;

using test::TestControl;

// A dialog with one button that closes it; a hook runs after every update.
class TestDialog final : public Dialog {
 public:
  TestDialog(bool animated, test::Journal& journal) : Dialog(animated) {
    button = static_cast<TestControl*>(addChild(std::make_unique<TestControl>(1, journal)));
    button->onPress = [this] {
      answer = 7;
      close();
    };
  }

  int result() const override { return answer; }

  std::function<void(TestDialog&)> afterUpdate;
  std::vector<float> contentAlphas;  // alpha at each drawContent call
  TestControl* button = nullptr;
  int answer = 0;

 protected:
  void onUpdate() override {
    Dialog::onUpdate();
    if (afterUpdate) {
      afterUpdate(*this);
    }
  }
  void drawContent() override { contentAlphas.push_back(alpha()); }
};

// What one frame of a dialog's run looked like just after its update.
struct FrameState {
  float alpha;
  bool fadingIn;
  bool fadingOut;
  bool buttonActive;
};

class DialogTest : public test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    CurrentScreen::setSource([this] { return screen_; });
  }
  void TearDown() override {
    CurrentScreen::setSource({});
    UiTest::TearDown();
  }

  int screen_ = kGreenhouse;

  // Records each frame and clicks the button once per frame, as an impatient player would.
  static void recordAndClick(TestDialog& dialog, std::vector<FrameState>& frames) {
    frames.push_back(
        {dialog.alpha(), dialog.isFadingIn(), dialog.isFadingOut(), dialog.button->isActive()});
    InputRouter::instance().mouse(MOUSE_PRESS, 400, 300);
    InputRouter::instance().mouse(MOUSE_RELEASE, 400, 300);
  }

  GridImage tiles_ = test::makeTiles(64, 64);
};

TEST_F(DialogTest, FrameIsRoundedToTilesAndCentred) {
  for (const bool animated : {false, true}) {
    TestDialog dialog(animated, journal_);
    EXPECT_EQ(dialog.ownerScreen(), kGreenhouse);
    dialog.setFrame(tiles_, 455, 400);  // 8 x 7 tiles of 64
    EXPECT_EQ(dialog.frameArea(), (Rect{144, 76, 656, 524}));
    EXPECT_EQ(dialog.getArea(), dialog.frameArea());
    EXPECT_EQ(dialog.alpha(), animated ? 0.0f : 1.0f);
    EXPECT_EQ(dialog.isFadingIn(), animated);
  }
}

class AnimatedDialogTest : public DialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AnimatedDialogTest, FadesInTakesTheClickThenFadesOut) {
  const bool late = GetParam();
  host_->late = late;
  const float step = late ? 0.2f : 0.1f;
  const std::size_t fadeInFrames = late ? 5 : 10;

  TestDialog dialog(true, journal_);
  dialog.setFrame(tiles_, 300, 200);
  std::vector<FrameState> frames;
  dialog.afterUpdate = [&frames](TestDialog& self) { recordAndClick(self, frames); };

  EXPECT_EQ(dialog.run(nullptr, false), 7);
  ASSERT_GT(frames.size(), fadeInFrames);
  EXPECT_EQ(static_cast<std::size_t>(host_->frames), frames.size());

  // Fading in: the button stays asleep, so the clicks of these frames go nowhere.
  for (std::size_t i = 0; i + 1 < fadeInFrames; ++i) {
    EXPECT_TRUE(frames[i].fadingIn) << "frame " << i;
    EXPECT_FALSE(frames[i].buttonActive) << "frame " << i;
    EXPECT_NEAR(frames[i].alpha, step * static_cast<float>(i + 1), 1e-5f) << "frame " << i;
  }
  const FrameState& shown = frames[fadeInFrames - 1];
  EXPECT_EQ(shown.alpha, 1.0f);
  EXPECT_FALSE(shown.fadingIn);
  EXPECT_TRUE(shown.buttonActive);
  EXPECT_EQ(dialog.button->mouseEvents, 2);  // the press and release of that frame

  // The click closed it: the button goes to sleep at once and the dialog fades away.
  for (std::size_t i = fadeInFrames; i < frames.size(); ++i) {
    EXPECT_TRUE(frames[i].fadingOut) << "frame " << i;
    EXPECT_FALSE(frames[i].buttonActive) << "frame " << i;
    const float expected = std::max(frames[i - 1].alpha - step, 0.0f);
    EXPECT_NEAR(frames[i].alpha, expected, 1e-5f) << "frame " << i;
  }
  EXPECT_EQ(frames.back().alpha, 0.0f);
  EXPECT_GT(frames[frames.size() - 2].alpha, 0.0f);
  if (!late) {
    EXPECT_EQ(frames.size(), 20u);
  }

  // Content shows only on the one frame the dialog was fully opaque.
  EXPECT_EQ(dialog.contentAlphas, (std::vector<float>{1.0f}));
  EXPECT_FALSE(dialog.isActive());
  EXPECT_FALSE(InputRouter::instance().isRegistered(&dialog));
}

INSTANTIATE_TEST_SUITE_P(FrameTiming, AnimatedDialogTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& param) {
                           return param.param ? std::string("Late") : std::string("OnTime");
                         });

TEST_F(DialogTest, PlainDialogTakesClicksAtOnceAndClosesAtOnce) {
  TestDialog dialog(false, journal_);
  dialog.setFrame(tiles_, 300, 200);
  std::vector<FrameState> frames;
  dialog.afterUpdate = [&frames](TestDialog& self) { recordAndClick(self, frames); };

  EXPECT_EQ(dialog.run(nullptr, false), 7);
  EXPECT_EQ(host_->frames, 1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_TRUE(frames[0].buttonActive);
  EXPECT_TRUE(dialog.isFinished());
  EXPECT_EQ(dialog.contentAlphas, (std::vector<float>{1.0f}));
}

// When the game moves to another screen underneath, the dialog is over at the next update.
TEST_F(DialogTest, SwitchingTheGameScreenEndsIt) {
  for (const int switchAt : {3, 12}) {
    TestDialog dialog(true, journal_);
    dialog.setFrame(tiles_, 300, 200);
    int updates = 0;
    bool buttonActiveWhenSwitched = false;
    dialog.afterUpdate = [&](TestDialog& self) {
      if (++updates == switchAt) {
        buttonActiveWhenSwitched = self.button->isActive();
        screen_ = kShop;
      }
    };
    const int startFrames = host_->frames;

    EXPECT_EQ(dialog.run(nullptr, false), 0);
    EXPECT_EQ(host_->frames - startFrames, switchAt + 1) << "switch at " << switchAt;
    EXPECT_EQ(buttonActiveWhenSwitched, switchAt > 10);
    EXPECT_FALSE(dialog.button->isActive());
    EXPECT_FALSE(dialog.isFadingOut());
    screen_ = kGreenhouse;
  }
}

}  // namespace
}  // namespace greenmoot
