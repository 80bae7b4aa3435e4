/*
 * Tests ModalScreen through TestModal, which journals its update, draw and every event with a
 * "modal:" prefix and returns false from each handler, so events it sees may go on to entries
 * below. run advances frames on the test host until the modal is finished or the host quits, then
 * returns result() and leaves the modal inactive and unregistered. Cases cover centring on the 800
 * x 600 display, the frame loop, quitting, the order of parent and modal update and draw, the
 * backdrop drawn beneath, and which events the parent and a notify listener still receive.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "media/Graphics.h"
#include "ui/Events.h"
#include "ui/ModalScreen.h"
#include "ui/UiTestSupport.h"

namespace greenmoot {
namespace {

using test::Journal;
using test::Probe;
using test::TestScreen;

// A modal box that journals its update and draw and runs a hook on every update.
class TestModal final : public ModalScreen {
 public:
  // The journal is held by reference, so it must outlive the modal.
  explicit TestModal(Journal& journal) : journal_(journal) {}

  bool isFinished() const override { return finished; }
  int result() const override { return answer; }
  bool onMouse(int type, int, int) override { return note(test::tagged("m", type)); }
  bool onKey(int type, int, int) override { return note(test::tagged("k", type)); }
  bool onNotify(int code, int) override { return note(test::tagged("n", code)); }

  // run checks isFinished after each update, so finishing inside an update ends the loop on that
  // frame.
  void finish(int value) {
    finished = true;
    answer = value;
  }

  std::function<void(TestModal&)> everyUpdate;
  int updates = 0;
  bool finished = false;
  int answer = 0;

 protected:
  void onUpdate() override {
    ++updates;
    note("update");
    if (everyUpdate) {
      everyUpdate(*this);
    }
  }
  void onDraw() override { note("draw"); }

 private:
  bool note(const std::string& what) {
    journal_.push_back("modal:" + what);
    return false;
  }

  Journal& journal_;
};

class ModalScreenTest : public test::UiTest {
 protected:
  Graphics& display() { return *Graphics::instance(); }
  // Keeps the low 24 bits of the back-buffer value, so the comparisons ignore the top byte.
  std::uint32_t pixel(int x, int y) { return display().backBuffer().at(x, y) & 0xFFFFFFu; }
};

TEST_F(ModalScreenTest, CentresABoxOnTheDisplay) {
  struct Case {
    int width, height, left, top;
  };
  // left = (800 - width) / 2 and top = (600 - height) / 2, rounding down: 201 wide gives 599 / 2 =
  // 299, and 101 high gives 499 / 2 = 249.
  const Case cases[] = {
      {200, 100, 300, 250}, {201, 101, 299, 249}, {512, 448, 144, 76}, {800, 600, 0, 0}};
  TestModal modal(journal_);
  for (const Case& entry : cases) {
    modal.centre(entry.width, entry.height);
    EXPECT_EQ(modal.getArea(),
              (Rect{entry.left, entry.top, entry.left + entry.width, entry.top + entry.height}))
        << entry.width << "x" << entry.height;
  }
  // moveTo keeps the last size, 800 x 600, and sets only the top-left corner.
  modal.moveTo(10, 20);
  EXPECT_EQ(modal.getArea(), (Rect{10, 20, 810, 620}));
}

TEST_F(ModalScreenTest, RunsFramesUntilFinishedAndReturnsTheResult) {
  TestModal modal(journal_);
  modal.everyUpdate = [&](TestModal& self) {
    EXPECT_TRUE(self.isActive());
    // Inside an update, the host has counted one frame fewer than the updates so far, so a frame
    // is counted after its update.
    EXPECT_EQ(host_->frames, self.updates - 1);
    if (self.updates == 3) {
      self.finish(42);
    }
  };
  EXPECT_EQ(modal.run(nullptr, false), 42);
  EXPECT_EQ(host_->frames, 3);
  EXPECT_EQ(modal.updates, 3);
  EXPECT_FALSE(modal.isActive());
  EXPECT_FALSE(router().isRegistered(&modal));
}

TEST_F(ModalScreenTest, QuittingEndsTheLoop) {
  // The host quits after four frames. run then ends unfinished and still returns the answer
  // already set.
  host_->quitAfterFrames = 4;
  TestModal modal(journal_);
  modal.answer = 7;
  EXPECT_EQ(modal.run(nullptr, false), 7);
  EXPECT_EQ(host_->frames, 4);
  EXPECT_FALSE(modal.isFinished());
  EXPECT_FALSE(modal.isActive());
}

// The parent always draws beneath the box, but keeps updating only when passed through.
TEST_F(ModalScreenTest, ParentUpdatesFirstOnlyWhenPassedThrough) {
  for (const bool passThrough : {false, true}) {
    journal_.clear();
    TestScreen parent("parent", journal_);
    parent.setActive(true);
    TestModal modal(journal_);
    modal.everyUpdate = [](TestModal& self) { self.finish(0); };
    // Cleared again after the parent is activated and the modal is built, so only the frames of
    // run are compared.
    journal_.clear();

    modal.run(&parent, passThrough);
    const Journal expected =
        passThrough ? Journal{"parent:update", "modal:update", "parent:draw", "parent:overlay",
                              "modal:draw"}
                    : Journal{"modal:update", "parent:draw", "parent:overlay", "modal:draw"};
    EXPECT_EQ(journal_, expected) << "pass through " << passThrough;
  }
}

TEST_F(ModalScreenTest, DarkensWhatLiesBeneathUnlessPassedThrough) {
  struct Case {
    bool withParent;
    bool passThrough;
    std::uint32_t expected;
  };
  // The display is first filled white and then sampled at two corners and the centre. White
  // becomes black with no parent, 0xC0C0C0 under a veil over the parent, and stays white when
  // passed through.
  const Case cases[] = {
      {false, false, 0x000000u},  // nothing beneath: a black backdrop
      {true, false, 0xC0C0C0u},   // a quarter-dark veil over the parent
      {true, true, 0xFFFFFFu},
  };
  for (const Case& entry : cases) {
    display().fillRect(Rect{0, 0, 800, 600}, 1.0f, 1.0f, 1.0f, 1.0f);
    TestScreen parent("parent", journal_);
    parent.setActive(true);
    TestModal modal(journal_);
    modal.everyUpdate = [](TestModal& self) { self.finish(0); };
    modal.run(entry.withParent ? &parent : nullptr, entry.passThrough);
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{400, 300}, std::pair{799, 599}}) {
      EXPECT_EQ(pixel(x, y), entry.expected)
          << "parent " << entry.withParent << " pass through " << entry.passThrough;
    }
  }
}

TEST_F(ModalScreenTest, BlocksInputBeneathButLetsBroadcastsThrough) {
  for (const bool passThrough : {false, true}) {
    journal_.clear();
    Probe listener("listener", journal_);
    router().add(&listener, MASK_NOTIFY);
    TestScreen parent("parent", journal_);
    parent.setActive(true);
    TestModal modal(journal_);
    Journal seen;
    modal.everyUpdate = [&](TestModal& self) {
      // Cleared inside the update, so the modal's own update entry is left out of seen.
      journal_.clear();
      router().mouse(MOUSE_PRESS, 5, 5);
      router().key(KEY_DOWN, 1000, 27);
      router().notify(MSG_CLICKED, 1);
      router().notify(MSG_ACTIVE, 0);
      seen = journal_;
      self.finish(0);
    };
    modal.run(&parent, passThrough);

    // Passed through, the modal's false answers let the mouse, key and click notification reach
    // the parent and, for notifications, the listener. Otherwise only the MSG_ACTIVE broadcast
    // gets past the modal.
    const Journal expected =
        passThrough ? Journal{"modal:m2",      "parent:m2",      "modal:k6",    "parent:k6",
                              "modal:n8",      "parent:n8",      "listener:n8", "modal:n32769",
                              "parent:n32769", "listener:n32769"}
                    : Journal{"modal:m2",     "modal:k6",      "modal:n8",
                              "modal:n32769", "parent:n32769", "listener:n32769"};
    EXPECT_EQ(seen, expected) << "pass through " << passThrough;

    // Once the box is gone, the screen beneath gets the mouse again.
    journal_.clear();
    // After run the modal is unregistered, so the parent beneath is asked first again.
    router().mouse(MOUSE_PRESS, 5, 5);
    EXPECT_EQ(journal_, (Journal{"parent:m2"}));
    // The listener is a local of this iteration, so it is removed before it is destroyed.
    router().remove(&listener);
  }
}

}  // namespace
}  // namespace greenmoot
