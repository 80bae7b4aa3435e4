/*
 * Tests the InputRouter singleton, which holds registered elements, each with a mask of event
 * kinds. It walks them newest first for mouse, key and notify events until one reports the event
 * handled. The probes a_, b_ and c_ journal each call as name, kind letter and code, and a probe's
 * answer decides whether it handles the event. Fixtures shut the router down before and after each
 * test so registrations do not carry over. Cases cover masks, barriers, re-registration, clamping
 * of far-off coordinates, tracking of the pressed button, and registrations changed by a handler
 * during a walk.
 */
#include <limits>
#include <optional>

#include <gtest/gtest.h>

#include "ui/Element.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/UiTestSupport.h"

namespace greenmoot {
namespace {

using test::Journal;
using test::Probe;

class InputRouterTest : public ::testing::Test {
 protected:
  void SetUp() override { InputRouter::shutdown(); }
  void TearDown() override { InputRouter::shutdown(); }

  // Static, because the router is one shared instance rather than a fixture member.
  static InputRouter& router() { return InputRouter::instance(); }

  Journal journal_;
  Probe a_{"a", journal_};
  Probe b_{"b", journal_};
  Probe c_{"c", journal_};
};

TEST_F(InputRouterTest, NewestFirstUntilOneHandlesIt) {
  // Mask 7 lets a probe receive mouse, key and notify events alike, as the journals below show.
  router().add(&a_, 7);
  router().add(&b_, 7);
  router().add(&c_, 7);

  // Added a, b, c, so the walk visits c first. No probe handles the move, so all three are called
  // and mouse returns false.
  EXPECT_FALSE(router().mouse(MOUSE_MOVE, 0, 0));
  EXPECT_EQ(journal_, (Journal{"c:m1", "b:m1", "a:m1"}));

  journal_.clear();
  b_.answer = true;
  // b handles the key, so the walk stops there, a is never called, and key returns true.
  EXPECT_TRUE(router().key(KEY_DOWN, 1000, 27));
  EXPECT_EQ(journal_, (Journal{"c:k6", "b:k6"}));
}

TEST_F(InputRouterTest, FarOffPointsAreBroughtWithinReach) {
  struct Where : Element {
    int x = 0;
    int y = 0;
    bool onMouse(int, int px, int py) override {
      x = px;
      y = py;
      return false;
    }
  } where;
  router().add(&where, 1);
  // The extreme int values arrive clamped to plus or minus kFarOff rather than as they were
  // passed.
  router().mouse(MOUSE_MOVE, std::numeric_limits<int>::max(), std::numeric_limits<int>::min());
  EXPECT_EQ(where.x, InputRouter::kFarOff);
  EXPECT_EQ(where.y, -InputRouter::kFarOff);
  router().mouse(MOUSE_MOVE, 799, -3);  // points on and near the display pass as they are
  EXPECT_EQ(where.x, 799);
  EXPECT_EQ(where.y, -3);
  // where is a local, so it is removed before it goes out of scope while still registered.
  router().remove(&where);
}

TEST_F(InputRouterTest, MaskChoosesWhichKindsAnEntryGets) {
  router().add(&a_, MASK_MOUSE);
  router().add(&b_, MASK_KEYBOARD);
  router().add(&c_, MASK_NOTIFY);

  router().mouse(MOUSE_PRESS, 0, 0);
  router().key(KEY_UP, 1003, 0);
  router().notify(MSG_CLICKED, 4);
  // Each probe sees only the kind its mask names, so each of the three events reaches exactly one
  // probe.
  EXPECT_EQ(journal_, (Journal{"a:m2", "b:k7", "c:n8"}));
}

TEST_F(InputRouterTest, ReRegisteringMovesToTheFrontAndClearsTheBarrier) {
  router().add(&c_, 7);
  router().add(&b_, 7);
  router().add(&a_, 7);
  // The barrier at a, the newest entry, ends every walk after a, so b and c are not reached.
  router().setBarrier(&a_);
  router().mouse(MOUSE_MOVE, 0, 0);
  EXPECT_EQ(journal_, (Journal{"a:m1"}));

  journal_.clear();
  // Adding an element that is already registered moves it to the front, here ahead of the barrier
  // at a, so b is asked before the walk stops at a.
  router().add(&b_, 7);  // order b, a (barrier), c
  router().mouse(MOUSE_MOVE, 0, 0);
  EXPECT_EQ(journal_, (Journal{"b:m1", "a:m1"}));

  journal_.clear();
  // Re-registering the barrier entry itself removes the barrier, and the walk reaches all three
  // again.
  router().add(&a_, 7);  // order a, b, c with no barrier left
  router().mouse(MOUSE_MOVE, 0, 0);
  EXPECT_EQ(journal_, (Journal{"a:m1", "b:m1", "c:m1"}));
}

// A barrier ends the walk even when the barrier entry does not take that kind of event;
// only notifications with the broadcast bit go on to the entries beneath it.
TEST_F(InputRouterTest, BarrierStopsEverythingButBroadcasts) {
  router().add(&c_, 7);
  router().add(&b_, MASK_KEYBOARD);
  router().setBarrier(&b_);
  // Order from the front: a with all kinds, then b, which is the barrier but takes only keys, then
  // c with all kinds.
  router().add(&a_, 7);

  struct Case {
    int kind;  // 0 mouse, 1 key, 2 notify
    int value;
    Journal expected;
  };
  // A mouse press and a plain notification reach only a, because b does not take them but still
  // stops the walk. A key reaches a and then b. MSG_ACTIVE and MSG_PAUSE are the broadcasts: they
  // skip b, whose mask lacks notify, and go on to c.
  const Case cases[] = {
      {0, MOUSE_PRESS, {"a:m2"}},
      {1, KEY_DOWN, {"a:k6", "b:k6"}},
      {2, MSG_CLICKED, {"a:n8"}},
      {2, MSG_EDIT_END, {"a:n11"}},
      {2, MSG_ACTIVE, {"a:n32769", "c:n32769"}},
      {2, MSG_PAUSE, {"a:n32770", "c:n32770"}},
  };
  for (const Case& entry : cases) {
    journal_.clear();
    if (entry.kind == 0) {
      router().mouse(entry.value, 0, 0);
    } else if (entry.kind == 1) {
      router().key(entry.value, 1000, 0);
    } else {
      router().notify(entry.value, 0);
    }
    EXPECT_EQ(journal_, entry.expected) << "kind " << entry.kind << " value " << entry.value;
  }
}

// The router tracks whether the button is down. Once a button query is installed, a move while
// pressed that finds the button up is delivered as a release and clears the pressed state.
TEST_F(InputRouterTest, PressStateAndReleaseOutsideTheWindow) {
  router().add(&a_, MASK_MOUSE);
  struct Step {
    int type;
    std::optional<bool> buttonDown;
    int delivered;
    bool pressedAfter;
  };
  const Step steps[] = {
      // No query installed yet.
      {MOUSE_PRESS, std::nullopt, MOUSE_PRESS, true},
      {MOUSE_MOVE, std::nullopt, MOUSE_MOVE, true},  // no way to ask: the drag goes on
      {MOUSE_MOVE, true, MOUSE_MOVE, true},
      {MOUSE_MOVE, false, MOUSE_RELEASE, false},  // let go outside the window
      {MOUSE_MOVE, false, MOUSE_MOVE, false},
      {MOUSE_PRESS, true, MOUSE_PRESS, true},
      {MOUSE_RELEASE, true, MOUSE_RELEASE, false},
      {MOUSE_MOVE, false, MOUSE_MOVE, false},
  };
  int index = 0;
  for (const Step& step : steps) {
    if (step.buttonDown) {
      const bool down = *step.buttonDown;
      // Each step with a value installs a query that returns that fixed answer. Steps without one
      // keep the previous query, or none at first.
      router().setButtonQuery([down] { return down; });
    }
    journal_.clear();
    router().mouse(step.type, 5, 5);
    // tagged joins "a:m" and the delivered code, e.g. "a:m2" for a press.
    EXPECT_EQ(journal_, (Journal{test::tagged("a:m", step.delivered)})) << "step " << index;
    EXPECT_EQ(router().isPressed(), step.pressedAfter) << "step " << index;
    ++index;
  }
}

// During a's call, a removes b and itself and adds late. The same walk then skips b, does not
// visit late, and still reaches c. The next walk starts with late, the newest entry.
TEST_F(InputRouterTest, HandlersMayChangeTheRegistrationsMidWalk) {
  Probe late{"late", journal_};
  router().add(&c_, 7);
  router().add(&b_, 7);
  router().add(&a_, 7);
  // a unregisters b and itself and registers a newcomer; the walk still reaches c.
  a_.whenCalled = [&] {
    router().remove(&b_);
    router().remove(&a_);
    router().add(&late, 7);
  };

  router().notify(MSG_CLICKED, 1);
  EXPECT_EQ(journal_, (Journal{"a:n8", "c:n8"}));
  EXPECT_FALSE(router().isRegistered(&b_));

  journal_.clear();
  a_.whenCalled = nullptr;
  router().notify(MSG_CLICKED, 1);
  EXPECT_EQ(journal_, (Journal{"late:n8", "c:n8"}));
}

}  // namespace
}  // namespace greenmoot
