/*
 * Tests check boxes placed on the test widget area: radio rings linked with setNext, plain
 * toggling, the rule that a click needs both a press and a release inside the box, the picture
 * frame chosen from hover and check state, label layout, destruction of the box while its click is
 * being handled, and sounds. Each case adds boxes through addBox and drives them with the
 * fixture's mouse helper. It then inspects isChecked, the notifications recorded in
 * screen_->notes, a drawn pixel or the names of played sounds. Loops that reuse the fixture end
 * each case with deleteChildren, so the next case starts with no boxes.
 */
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Picture.h"
#include "ui/CheckBox.h"
#include "ui/Events.h"
#include "ui/WidgetTestSupport.h"

namespace greenmoot {
namespace {

using test::Notified;

// Opaque white, cleared onto the display before drawing so that the sampled pixel shows only what
// the box drew.
constexpr Colour kWhite{255, 255, 255, 255};

class CheckBoxTest : public test::WidgetTest {
 protected:
  // Boxes of 20 x 15 (frames 21 columns wide), box k at (10, 20 + 30 k) of the area.
  CheckBox* addBox(int id, int index, const StripImage* picture = nullptr) {
    // The area sits at (100, 50) on the display, as the getRect check below shows, so box 0 covers
    // display x 110..130 and y 70..85. Box 2 is at area y 20 + 60 = 80.
    return add(std::make_unique<CheckBox>(id, picture != nullptr ? picture : &strip_, 10,
                                          20 + 30 * index, screen_.get()));
  }
  // Presses and releases at (15, 25 + 30 index), 5 pixels right of and below the box's corner and
  // so inside its 20 x 15 area. For index 1 that is (15, 55), inside the box spanning area y
  // 50..65.
  static void click(int index) {
    mouse(MOUSE_PRESS, 15, 25 + 30 * index);
    mouse(MOUSE_RELEASE, 15, 25 + 30 * index);
  }

  // Four frames, which the frame test reads as unchecked, unchecked hovered, checked and checked
  // hovered.
  StripImage strip_ = test::makeStrip(4, 21, 15);
};

TEST_F(CheckBoxTest, RadioRingKeepsExactlyTheClickedBoxChecked) {
  struct Case {
    int initial;  // the box checked at first, -1 none
    std::vector<int> clicks;
    std::array<bool, 3> checked;
  };
  // A worked case: box 2 starts checked; clicking 0 checks 0 and clears 2, clicking 2 moves the
  // check back, and clicking 1 leaves only box 1 checked. Every click notifies once, even on the
  // box that is already checked.
  const Case cases[] = {
      {-1, {1}, {false, true, false}},      {0, {2}, {false, false, true}},
      {1, {1}, {false, true, false}},  // clicking the checked box keeps it checked
      {0, {1, 1, 1}, {false, true, false}}, {2, {0, 2, 1}, {false, true, false}},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << "first click " << entry.clicks.front());
    std::array<CheckBox*, 3> boxes{addBox(10, 0), addBox(11, 1), addBox(12, 2)};
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      // The modulo closes the ring, 0 to 1 to 2 to 0, so a click can reach every other box in the
      // ring.
      boxes[k]->setNext(boxes[(k + 1) % boxes.size()]);
      boxes[k]->setChecked(static_cast<int>(k) == entry.initial);
    }
    // Only the notifications from the clicks below are compared.
    screen_->notes.clear();
    std::vector<Notified> expected;
    for (const int index : entry.clicks) {
      click(index);
      // The ids come from addBox(10 + k, k), so clicking box k is expected to report id 10 + k.
      expected.push_back({MSG_CLICKED, 10 + index});
    }
    for (std::size_t k = 0; k < boxes.size(); ++k) {
      EXPECT_EQ(boxes[k]->isChecked(), entry.checked[k]) << "box " << k;
    }
    EXPECT_EQ(screen_->notes, expected);
    // The boxes are removed, so the next case's boxes are alone at the same positions.
    screen_->deleteChildren();
  }
}

// With no setNext ring, each click flips the box and sends one notification. Three clicks give
// checked, unchecked, checked.
TEST_F(CheckBoxTest, PlainBoxTogglesOnEveryClick) {
  CheckBox* box = addBox(5, 0);
  for (const bool checked : {true, false, true}) {
    click(0);
    EXPECT_EQ(box->isChecked(), checked);
  }
  EXPECT_EQ(screen_->notes.size(), 3u);
}

TEST_F(CheckBoxTest, OnlyAPressAndReleaseInsideIsAClick) {
  struct Case {
    const char* name;
    bool pressInside, releaseInside;
    bool releaseHandled;
  };
  const Case cases[] = {
      {"release without a press is taken and ignored", false, true, true},
      {"press inside, release outside", true, false, false},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    CheckBox* box = addBox(5, 0);
    screen_->notes.clear();
    // x = 300 lies far outside the 20-pixel-wide box at area x 10..30.
    mouse(MOUSE_PRESS, entry.pressInside ? 15 : 300, 25);
    // A release with no press before it is still reported as handled. A release outside after a
    // press inside is not handled. Neither case checks the box or notifies.
    EXPECT_EQ(mouse(MOUSE_RELEASE, entry.releaseInside ? 15 : 300, 25), entry.releaseHandled);
    EXPECT_FALSE(box->isChecked());
    EXPECT_TRUE(screen_->notes.empty());
    screen_->deleteChildren();
  }
}

// With four frames, the frame is 2 for checked plus 1 for hovered, and a press adds nothing. With
// the two-frame strip, hover is ignored and the check alone picks frame 0 or 1.
TEST_F(CheckBoxTest, FrameFollowsTheLookAndTheCheck) {
  const StripImage twoFrames = test::makeStrip(2, 21, 15);
  struct Case {
    const StripImage* picture;
    std::vector<int> events;  // at the inside point
    bool checked;
    int frame;
  };
  const Case cases[] = {
      {&strip_, {}, false, 0},
      {&strip_, {MOUSE_MOVE}, false, 1},
      {&strip_, {MOUSE_MOVE, MOUSE_PRESS}, false, 1},  // no frame of its own for pressed
      {&strip_, {}, true, 2},
      {&strip_, {MOUSE_MOVE}, true, 3},
      {&twoFrames, {MOUSE_MOVE}, false, 0},
      {&twoFrames, {MOUSE_MOVE}, true, 1},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << "frame " << entry.frame);
    CheckBox* box = addBox(5, 0, entry.picture);
    box->setChecked(entry.checked);
    for (const int event : entry.events) {
      mouse(event, 15, 25);
    }
    clearDisplay(kWhite);
    screen_->draw();
    // Display point (110, 70) is the box's top-left corner, and each frame of the test strip has
    // its own colour there.
    EXPECT_EQ(pixel(110, 70), test::kFrameColours[static_cast<std::size_t>(entry.frame)]);
    screen_->deleteChildren();
    // A release at (300, 300), away from every box, ends the press left by the press case before
    // the next case's box is added.
    mouse(MOUSE_RELEASE, 300, 300);
  }
}

TEST_F(CheckBoxTest, LabelStandsHalfABoxToTheRightAndWidensTheBox) {
  const Colour colour{10, 20, 30, 255};
  CheckBox* labelled =
      add(std::make_unique<CheckBox>(5, &strip_, 10, 20, screen_.get(), "A", colour));
  CheckBox* bare = addBox(6, 2);
  // Half a box is 20 / 2 = 10, and the label "A" takes the remaining 14 pixels.
  EXPECT_EQ(labelled->width(), 20 + 14 + 10);  // box, label, half a box
  EXPECT_EQ(labelled->height(), 15);
  EXPECT_EQ(bare->width(), 20);
  // Box at area (10, 20) plus the area's (100, 50) offset, 20 + 14 + 10 = 44 wide and 15 high.
  EXPECT_EQ(labelled->getRect(), (Rect{110, 70, 130, 85}));
  clearDisplay(kWhite);
  screen_->draw();
  // x = right + width / 2; the 21-pixel line is centred on the 15-pixel box.
  EXPECT_EQ(firstPixel(colour), std::make_pair(140, 67));
}

TEST_F(CheckBoxTest, ParentMayDestroyTheBoxWhileHandlingItsClick) {
  addBox(5, 0)->setSounds(31, 14);
  // The handler deletes the box from inside its own click notification. The test passes only if
  // the click then returns without using the destroyed box.
  screen_->whenNotified = [this](const Notified&) { screen_->deleteChildren(); };
  click(0);
  EXPECT_TRUE(screen_->children().empty());
}

TEST_F(CheckBoxTest, HoverSoundOnEntryAndClickSoundOnAClick) {
  CheckBox* box = addBox(5, 0);
  box->setSounds(31, 14);
  // Two moves inside the box: the rollover sound plays on entering only, not again on the second
  // move, and the click then adds a single click sound.
  mouse(MOUSE_MOVE, 15, 25);
  mouse(MOUSE_MOVE, 16, 25);
  click(0);
  EXPECT_EQ(played(), (std::vector<std::string>{"rollover_3.ogg", "click_1.ogg"}));
}

}  // namespace
}  // namespace greenmoot
