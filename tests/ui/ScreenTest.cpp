/*
 * Tests Screen using a TestScreen journaled as "s:" and TestControl children journaled as "c" plus
 * their id. Activation registers the screen with the router before its children, so the children
 * are asked before the screen, and deactivation or destruction takes the registrations away again.
 * Cases cover inactivity, event order, draw order, newest-first child lists, activity passed to
 * added children, removal handing back ownership, lookup by id and deleting every child.
 */
#include <memory>

#include <gtest/gtest.h>

#include "ui/Events.h"
#include "ui/Screen.h"
#include "ui/UiTestSupport.h"

namespace greenmoot {
namespace {

using test::Journal;
using test::Probe;
using test::TestControl;
using test::TestScreen;

class ScreenTest : public test::UiTest {
 protected:
  // addChild takes ownership and returns the raw pointer. When given, the counter is raised as the
  // control is destroyed, as the later cases show.
  TestControl* addControl(Screen& screen, int id, int* destroyed = nullptr) {
    return static_cast<TestControl*>(
        screen.addChild(std::make_unique<TestControl>(id, journal_, destroyed)));
  }
};

// An inactive screen does nothing on update or draw and is not registered, so no event reaches it.
TEST_F(ScreenTest, InactiveScreenNeitherUpdatesDrawsNorListens) {
  TestScreen screen("s", journal_);
  EXPECT_FALSE(screen.isActive());
  screen.update();
  screen.draw();
  router().mouse(MOUSE_PRESS, 1, 1);
  router().key(KEY_DOWN, 1000, 27);
  router().notify(MSG_ACTIVE, 1);
  EXPECT_TRUE(journal_.empty());
  EXPECT_FALSE(router().isRegistered(&screen));
}

TEST_F(ScreenTest, ActivationRegistersScreenThenChildrenThenTellsTheScreen) {
  TestScreen screen("s", journal_);
  addControl(screen, 1);
  addControl(screen, 2);
  journal_.clear();

  screen.setActive(true);
  EXPECT_EQ(journal_, (Journal{"c2:on", "c1:on", "s:activate1"}));

  // Registered for every kind of event and behind its children, which registered after
  // it in list order (so the last one activated is asked first).
  journal_.clear();
  router().mouse(MOUSE_PRESS, 1, 1);
  router().key(KEY_DOWN, 1000, 27);
  router().notify(MSG_CLICKED, 3);
  // The controls have no press hook, so both pass the press on to the screen. Key and notify
  // events reach only the screen.
  EXPECT_EQ(journal_, (Journal{"c1:m2", "c2:m2", "s:m2", "s:k6", "s:n8"}));

  journal_.clear();
  screen.setActive(false);
  EXPECT_EQ(journal_, (Journal{"c2:off", "c1:off", "s:activate0"}));
  journal_.clear();
  router().mouse(MOUSE_PRESS, 1, 1);
  EXPECT_TRUE(journal_.empty());
}

TEST_F(ScreenTest, ChildThatHandlesThePressHidesItFromTheScreen) {
  TestScreen screen("s", journal_);
  TestControl* button = addControl(screen, 1);
  int presses = 0;
  button->onPress = [&] { ++presses; };
  screen.setActive(true);
  journal_.clear();

  // A control with onPress handles the press, so mouse returns true and the walk stops at c1.
  EXPECT_TRUE(router().mouse(MOUSE_PRESS, 1, 1));
  EXPECT_EQ(presses, 1);
  EXPECT_EQ(journal_, (Journal{"c1:m2"}));
}

TEST_F(ScreenTest, DrawsContentChildrenOverlayThenChildOverlays) {
  TestScreen screen("s", journal_);
  addControl(screen, 1);
  addControl(screen, 2);
  screen.setActive(true);
  journal_.clear();

  screen.update();
  screen.draw();
  // The screen's content is drawn first, then the children newest first, then the screen's
  // overlay, then each child's overlay in the same order.
  EXPECT_EQ(journal_, (Journal{"s:update", "s:draw", "c2:draw", "c1:draw", "s:overlay",
                               "c2:overlay", "c1:overlay"}));
}

TEST_F(ScreenTest, AddedChildGoesFirstAndTakesTheScreensActivity) {
  for (const bool active : {false, true}) {
    TestScreen screen("s", journal_);
    screen.setActive(active);
    TestControl* older = addControl(screen, 1);
    TestControl* newer = addControl(screen, 2);
    // children() lists the newest first. A child added to an active screen is activated, and one
    // added to an inactive screen stays inactive.
    EXPECT_EQ(screen.children(), (std::vector<Control*>{newer, older}));
    EXPECT_EQ(older->isActive(), active);
    EXPECT_EQ(newer->isActive(), active);
  }
}

TEST_F(ScreenTest, RemovedChildIsUnlinkedDeactivatedAndHandedBack) {
  int destroyed = 0;
  TestScreen screen("s", journal_);
  screen.setActive(true);
  TestControl* kept = addControl(screen, 1, &destroyed);
  TestControl* taken = addControl(screen, 2, &destroyed);

  std::unique_ptr<Control> owned = screen.removeChild(taken);
  EXPECT_EQ(owned.get(), taken);
  EXPECT_FALSE(taken->isActive());
  EXPECT_EQ(screen.children(), (std::vector<Control*>{kept}));
  EXPECT_EQ(screen.findChild(2), nullptr);
  // The child is already unlinked, so a second removal finds nothing and returns nullptr.
  EXPECT_EQ(screen.removeChild(taken), nullptr);
  // Removal hands back ownership without destroying, and the control dies only when the returned
  // pointer is reset.
  EXPECT_EQ(destroyed, 0);

  owned.reset();
  EXPECT_EQ(destroyed, 1);
}

TEST_F(ScreenTest, FindChildReturnsTheNewestWithThatId) {
  TestScreen screen("s", journal_);
  addControl(screen, 1);
  addControl(screen, 2);
  TestControl* newest = addControl(screen, 1);
  // With two children of id 1, the newer one is returned.
  EXPECT_EQ(screen.findChild(1), newest);
  EXPECT_EQ(screen.findChild(2)->id(), 2);
  EXPECT_EQ(screen.findChild(9), nullptr);
}

TEST_F(ScreenTest, DeleteChildrenDestroysThemAll) {
  int destroyed = 0;
  TestScreen screen("s", journal_);
  screen.setActive(true);
  for (int id = 1; id <= 3; ++id) {
    addControl(screen, id, &destroyed);
  }
  screen.deleteChildren();
  EXPECT_EQ(destroyed, 3);
  EXPECT_TRUE(screen.children().empty());
}

TEST_F(ScreenTest, DestroyingAnActiveScreenUnregistersIt) {
  Probe beneath("beneath", journal_);
  router().add(&beneath, MASK_MOUSE);
  int destroyed = 0;
  auto screen = std::make_unique<TestScreen>("s", journal_);
  addControl(*screen, 1, &destroyed);
  screen->setActive(true);
  const Element* gone = screen.get();

  // Destroying the screen also destroys its child and takes the screen off the router, so only the
  // probe registered earlier, beneath it, gets the next press.
  screen.reset();
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(router().isRegistered(gone));
  journal_.clear();
  router().mouse(MOUSE_PRESS, 1, 1);
  EXPECT_EQ(journal_, (Journal{"beneath:m2"}));
}

}  // namespace
}  // namespace greenmoot
