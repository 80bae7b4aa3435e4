#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dialogs/ConfirmDialog.h"
#include "dialogs/DialogTestSupport.h"
#include "dialogs/NameDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/PlayerDialog.h"
#include "ui/Button.h"
#include "ui/TextBox.h"

namespace greenmoot {
namespace {

// Each dialog drawn with the game's own pictures over the main menu's background, as the
// player sees it. Set GREENMOOT_SHOT_DIR to keep the frames as PNG files.
class DialogPicturesTest : public test::DialogsTest {
 protected:
  void SetUp() override {
    if (!start(true)) {
      GTEST_SKIP() << "the build tree has no pictures";
    }
    backdrop_.picture.emplace("Menu_BG.jpg");
    backdrop_.setActive(true);
  }
  void TearDown() override {
    backdrop_.setActive(false);
    DialogsTest::TearDown();
  }

  // The frame as it is now; kept as a file when asked for.
  void shoot(const std::string& name) {
    if (const char* folder = std::getenv("GREENMOOT_SHOT_DIR")) {
      std::filesystem::create_directories(folder);
      EXPECT_TRUE(Graphics::instance()->saveFrameAsPng(std::filesystem::path(folder) / name));
    }
  }

  // Pixels of exactly this colour inside a display rectangle.
  static int count(const Rect& area, const Colour& colour) {
    int found = 0;
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        found += pixel(x, y) == colour ? 1 : 0;
      }
    }
    return found;
  }
  // Black text in the band of a title drawn at `top` of the dialog.
  static int titleInk(const Dialog& dialog, int top) {
    const Rect frame = dialog.frameArea();
    return count(Rect{frame.left, frame.top + top, frame.right, frame.top + top + 21},
                 Colour{0, 0, 0, 255});
  }

  test::Backdrop backdrop_;
};

TEST_F(DialogPicturesTest, Confirmation) {
  for (const bool green : {true, false}) {
    ConfirmDialog dialog(green ? 61 : 118, green, green);
    host_->onFrame = [&](int frame) {
      if (frame == 12) {
        EXPECT_GT(titleInk(dialog, dialog.message().getRect().top - dialog.frameArea().top), 100);
        shoot(green ? "confirm-restart" : "confirm-seedbox");
        pressEnter();
      }
    };
    host_->frames = 0;
    EXPECT_EQ(dialog.run(&backdrop_, false), 0);
  }
}

TEST_F(DialogPicturesTest, Options) {
  GameState::instance().player.gameSpeed = 10 + 9999;
  OptionsDialog dialog("Done", true);
  host_->onFrame = [&](int frame) {
    if (frame == 1) {
      EXPECT_GT(titleInk(dialog, 20), 50);
      shoot("options");
      click(dialog.closeButton());
    }
  };
  dialog.run(&backdrop_, false);
  EXPECT_TRUE(dialog.isFinished());
}

TEST_F(DialogPicturesTest, Players) {
  GameState& state = GameState::instance();
  state.createPlayer(3, "Bob");
  state.createPlayer(1, "Ann");
  PlayerDialog dialog(true);
  host_->onFrame = [&](int frame) {
    if (frame == 12) {
      EXPECT_GT(titleInk(dialog, 20), 50);
      shoot("players");
      click(dialog.field(4));
      type("Cleo");
    } else if (frame == 13) {
      shoot("players-typing");
      click(*dialog.deleteButton(3));  // the question runs its own frames from here
    } else if (frame == 25) {
      shoot("players-delete-question");
      pressEscape();
    } else if (frame == 40) {
      pressEnter();
    }
  };
  EXPECT_EQ(dialog.run(&backdrop_, false), 0);
  EXPECT_EQ(state.slotName(4), "Cleo");
  EXPECT_TRUE(state.slotIsUsed(3));
}

TEST_F(DialogPicturesTest, Name) {
  NameDialog dialog(false);
  host_->onFrame = [&](int frame) {
    if (frame == 1) {
      type("Ann");
    } else if (frame == 2) {
      EXPECT_GT(titleInk(dialog, 50), 50);
      shoot("name");
      pressEscape();
    }
  };
  EXPECT_EQ(dialog.run(&backdrop_, false), -1);
}

}  // namespace
}  // namespace greenmoot
