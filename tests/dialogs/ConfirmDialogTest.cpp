#include <algorithm>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/ConfirmDialog.h"
#include "dialogs/DialogTestSupport.h"
#include "ui/Button.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

class ConfirmDialogTest : public test::DialogsTest {
 protected:
  static constexpr int kButtonWidth = 149;  // a frame of "wideGMButton.png", less its last column
  static constexpr int kButtonHeight = 40;

  int textWidth(std::string_view text) const { return font_->textWidth(text); }
};

struct KeyCase {
  const char* name;
  int code;
  int character;
  bool withCancel;
  int result;
};

void PrintTo(const KeyCase& key, std::ostream* out) { *out << key.name; }

class ConfirmKeysTest : public ConfirmDialogTest, public ::testing::WithParamInterface<KeyCase> {};

// Enter agrees and Escape refuses, even when the dialog shows only "OK".
TEST_P(ConfirmKeysTest, AKeyAnswers) {
  const KeyCase& key = GetParam();
  ConfirmDialog dialog(61, true, key.withCancel);
  answerWith(key.code, key.character);
  EXPECT_EQ(dialog.run(nullptr, false), key.result);
  EXPECT_TRUE(dialog.isFinished());
  EXPECT_LT(host_->frames, 40);  // twelve frames to answer, then the fade-out
}

INSTANTIATE_TEST_SUITE_P(Keys, ConfirmKeysTest,
                         ::testing::Values(KeyCase{"EnterWithCancel", 1003, 13, true, 0},
                                           KeyCase{"EscapeWithCancel", 1000, 27, true, -1},
                                           KeyCase{"EnterOkOnly", 1003, 13, false, 0},
                                           KeyCase{"EscapeOkOnly", 1000, 27, false, -1}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConfirmDialogTest, ButtonsAnswerOnceFadedInAndTheFirstAnswerCounts) {
  for (const bool ok : {true, false}) {
    ConfirmDialog dialog(265, false, true);
    const Button& button = ok ? dialog.okButton() : *dialog.cancelButton();
    int frames = 0;
    host_->onFrame = [&](int) {
      ++frames;
      if (frames == 3) {
        click(button);  // still fading in: the buttons sleep
      }
      if (frames == 9) {
        EXPECT_FALSE(dialog.isFadingOut());
      }
      if (frames == 12) {
        click(button);
        press(ok ? 1000 : 1003, 0);  // a later answer changes nothing
      }
    };
    EXPECT_EQ(dialog.run(nullptr, false), ok ? 0 : -1) << (ok ? "OK" : "Cancel");
  }
}

TEST_F(ConfirmDialogTest, AskTellsYes) {
  answerWith(1003, 13);
  EXPECT_TRUE(ConfirmDialog::ask(nullptr, 61, true));
  answerWith(1000, 27);
  EXPECT_FALSE(ConfirmDialog::ask(nullptr, "Your own question?", false, false));
}

// A dialog cut short by the game moving to another screen must not read as a yes.
TEST_F(ConfirmDialogTest, LeavingTheScreenRefuses) {
  ConfirmDialog dialog(265, false, true);
  host_->onFrame = [](int frame) {
    if (frame == 12) {
      GameState::instance().setScreen(SCREEN_GREENHOUSE);
    }
  };
  EXPECT_EQ(dialog.run(nullptr, false), -1);
}

struct LayoutCase {
  const char* name;
  std::string text;
  bool withCancel;
};

void PrintTo(const LayoutCase& layout, std::ostream* out) { *out << layout.name; }

class ConfirmLayoutTest : public ConfirmDialogTest,
                          public ::testing::WithParamInterface<LayoutCase> {};

// The dialog is as wide as the wider of the message and the buttons plus 60, and the
// message, then the buttons, sit in it 20 pixels from its top and bottom.
TEST_P(ConfirmLayoutTest, SizeFollowsTheMessageAndTheButtons) {
  const LayoutCase& layout = GetParam();
  ConfirmDialog dialog(layout.text, true, layout.withCancel);
  const int lines = 1 + static_cast<int>(std::count(layout.text.begin(), layout.text.end(), '\n'));
  const int tw = textWidth(layout.text);
  const int th = 21 * lines;
  const int buttonsWidth = layout.withCancel ? 5 * kButtonWidth / 2 : kButtonWidth;
  const int width = std::max(tw + 60, buttonsWidth + 60);
  const int height = th + kButtonHeight + 60;
  EXPECT_EQ(dialog.layoutWidth(), width);
  EXPECT_EQ(dialog.layoutHeight(), height);

  // The frame is rounded up to whole 64-pixel tiles and centred; the layout sits in its middle.
  const Rect frame = dialog.frameArea();
  EXPECT_EQ(frame.width(), (width + 63) / 64 * 64);
  EXPECT_EQ(frame.height(), std::max(2, (height + 63) / 64) * 64);
  EXPECT_EQ(frame.left, (800 - frame.width()) / 2);
  const int left = frame.left + (frame.width() - width) / 2;
  const int top = frame.top + (frame.height() - height) / 2;

  EXPECT_EQ(dialog.message().getRect(),
            (Rect{left + (width - tw) / 2, top + 20, left + (width - tw) / 2 + tw, top + 20 + th}));
  const int buttonTop = top + height - kButtonHeight - 20;
  const int okLeft = left + (width - buttonsWidth) / 2;
  EXPECT_EQ(dialog.okButton().getRect(),
            (Rect{okLeft, buttonTop, okLeft + kButtonWidth, buttonTop + kButtonHeight}));
  ASSERT_EQ(dialog.cancelButton() != nullptr, layout.withCancel);
  if (layout.withCancel) {
    EXPECT_EQ(dialog.cancelButton()->getRect().left, okLeft + 3 * kButtonWidth / 2);
    EXPECT_EQ(dialog.cancelButton()->getRect().top, buttonTop);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ConfirmLayoutTest,
    ::testing::Values(
        LayoutCase{"ShortQuestion", "Delete this plant?", true},
        LayoutCase{"ShortNotice", "Your seed box is already full!", false},
        LayoutCase{"LongQuestionWidensIt",
                   "Are you sure you want to restart the current game and lose every plant "
                   "you have grown so far?",
                   true},
        LayoutCase{"SeveralLines", "One line\nand a second, longer line\nand a third", false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConfirmDialogTest, TheRestartQuestionIsTheGamesOwnText) {
  ConfirmDialog dialog(61, true, true);
  EXPECT_EQ(dialog.message().text(), "Are you sure you want to restart the current game?");
  EXPECT_EQ(dialog.okButton().caption(), "OK");
  EXPECT_EQ(dialog.cancelButton()->caption(), "Cancel");
  // The question is wider than the two buttons: it sets the width.
  EXPECT_EQ(dialog.layoutWidth(), textWidth(dialog.message().text()) + 60);
  EXPECT_GT(dialog.layoutWidth(), 5 * kButtonWidth / 2 + 60);
}

}  // namespace
}  // namespace greenmoot
