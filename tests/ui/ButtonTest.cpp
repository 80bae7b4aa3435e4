/*
 * Drives a Button through the WidgetTest fixture: each test adds buttons to the fixture's screen,
 * sends mouse events at points inside or outside them, and checks the button's state, the
 * notifications the screen records in its notes, the sounds played and the pixels drawn.
 * Screen-area points become display points by adding the area's origin, (100, 50) as the rectangle
 * test shows. Loops that reuse the fixture delete the screen's children and send a release outside
 * before the next case, so no press or hover carries over.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "media/Picture.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/WidgetTestSupport.h"

namespace greenmoot {
namespace {

using test::Notified;

// The id every MSG_CLICKED or MSG_DROPPED note from these buttons carries.
constexpr int kId = 7;
// Frames of 61 columns, so the button is 60 x 41; placed at (10, 20) of the screen's area.
constexpr int kX = 10;
constexpr int kY = 20;
// The hit-test cases show the button spans x 10..70 and y 20..61 of the area, so (20, 30) is
// inside and (200, 200) is well outside.
constexpr int kInX = 20;
constexpr int kInY = 30;
constexpr int kOutX = 200;
constexpr int kOutY = 200;

class ButtonTest : public test::WidgetTest {
 protected:
  // Passes the new button to the fixture's add, which takes the unique_ptr and hands back a raw
  // pointer; the default parent is the screen.
  Button* addButton(Screen* parent = nullptr) {
    return add(
        std::make_unique<Button>(kId, &strip_, kX, kY, parent != nullptr ? parent : screen_.get()));
  }

  // Three frames of 61 x 41; the drawing test expects the corner pixel to be
  // test::kFrameColours[state], so the drawn frame follows the state.
  StripImage strip_ = test::makeStrip(3, 61, 41);
};

TEST_F(ButtonTest, RectangleIsTheFrameAtItsPlaceInTheParentArea) {
  Button* button = addButton();
  // 100 + 10 = 110 and 50 + 20 = 70, then 60 wide and 41 high give 170 and 111.
  EXPECT_EQ(button->getRect(), (Rect{110, 70, 170, 111}));
  EXPECT_EQ(button->width(), 60);
  EXPECT_EQ(button->height(), 41);
  // moveTo takes area coordinates: the face moves to (50, 60) while getRect adds the origin to
  // give (150, 110).
  button->moveTo(50, 60);
  EXPECT_EQ(button->face().rect(), (Rect{50, 60, 110, 101}));
  EXPECT_EQ(button->getRect(), (Rect{150, 110, 210, 151}));
}

TEST_F(ButtonTest, HitTestSubtractsTheParentAreaOrigin) {
  struct Case {
    int x, y;  // relative to the screen's area
    bool inside;
  };
  // The edges 10 and 70, 20 and 61 are inside, one past them is not; (-90, -30) plus the origin
  // (100, 50) is the display point (10, 20), which must miss.
  const Case cases[] = {
      {10, 20, true},  {70, 61, true},  {40, 40, true},    {9, 20, false}, {71, 30, false},
      {40, 19, false}, {40, 62, false}, {-90, -30, false},  // display point (10, 20): the button's
                                                            // own coordinates
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << entry.x << ", " << entry.y);
    Button* button = addButton();
    EXPECT_EQ(mouse(MOUSE_PRESS, entry.x, entry.y), entry.inside);
    EXPECT_EQ(button->state(), entry.inside ? ButtonFace::kPressed : ButtonFace::kNormal);
    screen_->deleteChildren();
    mouse(MOUSE_RELEASE, kOutX, kOutY);
  }
}

TEST_F(ButtonTest, PressAndReleaseSendClickDropOrNothing) {
  struct Step {
    int type;
    bool inside;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::vector<Notified> notes;
    // 0 with the pointer away, 1 while pointed at, 2 while held down, as the cases show.
    int state;
  };
  const Case cases[] = {
      {"click", {{MOUSE_PRESS, true}, {MOUSE_RELEASE, true}}, {{MSG_CLICKED, kId}}, 1},
      {"press inside, release outside",
       {{MOUSE_PRESS, true}, {MOUSE_MOVE, false}, {MOUSE_RELEASE, false}},
       {},
       0},
      {"press outside, release inside",
       {{MOUSE_PRESS, false}, {MOUSE_MOVE, true}, {MOUSE_RELEASE, true}},
       {{MSG_DROPPED, kId}},
       1},
      {"out and back in before the release",
       {{MOUSE_PRESS, true}, {MOUSE_MOVE, false}, {MOUSE_MOVE, true}, {MOUSE_RELEASE, true}},
       {{MSG_CLICKED, kId}},
       1},
      {"a release outside forgets the press",
       {{MOUSE_PRESS, true}, {MOUSE_RELEASE, false}, {MOUSE_RELEASE, true}},
       {{MSG_DROPPED, kId}},
       1},
      {"pointing only", {{MOUSE_MOVE, true}}, {}, 1},
      {"pointing and leaving", {{MOUSE_MOVE, true}, {MOUSE_MOVE, false}}, {}, 0},
      {"held down", {{MOUSE_MOVE, true}, {MOUSE_PRESS, true}}, {}, 2},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    Button* button = addButton();
    screen_->notes.clear();
    for (const Step& step : entry.steps) {
      mouse(step.type, step.inside ? kInX : kOutX, step.inside ? kInY : kOutY);
    }
    EXPECT_EQ(screen_->notes, entry.notes);
    EXPECT_EQ(button->state(), entry.state);
    screen_->deleteChildren();
    mouse(MOUSE_RELEASE, kOutX, kOutY);
  }
}

TEST_F(ButtonTest, ClickIsHandledWhileADropAnswersAsTheParentDoes) {
  // The first release follows a press and is a click, which the button handles; the second has no
  // press before it, so it counts as a drop and returns whatever the screen answers.
  for (const bool answer : {false, true}) {
    SCOPED_TRACE(answer);
    addButton();
    screen_->answer = answer;
    mouse(MOUSE_PRESS, kInX, kInY);
    EXPECT_TRUE(mouse(MOUSE_RELEASE, kInX, kInY));        // a click
    EXPECT_EQ(mouse(MOUSE_RELEASE, kInX, kInY), answer);  // a drop
    screen_->deleteChildren();
  }
}

// Both paths are run with sounds set, so the button must cope with being destroyed inside its own
// notification.
TEST_F(ButtonTest, ParentMayDestroyTheButtonWhileHandlingItsNotification) {
  for (const bool click : {true, false}) {
    SCOPED_TRACE(click ? "click" : "drop");
    addButton()->setSounds(12, 13);
    screen_->whenNotified = [this](const Notified&) { screen_->deleteChildren(); };
    if (click) {
      mouse(MOUSE_PRESS, kInX, kInY);
    }
    mouse(MOUSE_RELEASE, kInX, kInY);
    EXPECT_TRUE(screen_->children().empty());
    // Cleared so the next iteration's button is not deleted by this handler.
    screen_->whenNotified = nullptr;
  }
}

TEST_F(ButtonTest, WithoutAParentNothingIsSent) {
  // Placed at display (110, 70) with no parent, so (120, 80) is inside without any origin added.
  Button* button = add(std::make_unique<Button>(kId, &strip_, 110, 70, nullptr));
  EXPECT_TRUE(InputRouter::instance().mouse(MOUSE_PRESS, 120, 80));
  EXPECT_TRUE(InputRouter::instance().mouse(MOUSE_RELEASE, 120, 80));
  // With no press pending and no parent to answer a drop, this release is not taken.
  EXPECT_FALSE(InputRouter::instance().mouse(MOUSE_RELEASE, 120, 80));
  EXPECT_EQ(button->state(), ButtonFace::kPointedAt);
  EXPECT_TRUE(screen_->notes.empty());
}

TEST_F(ButtonTest, HoverSoundPlaysOnceOnEachEntryAndClickSoundOnAClick) {
  Button* button = addButton();
  button->setSounds(12, 13);
  // Three moves inside count as one entry; leaving and returning is a second, hence two hover
  // sounds.
  for (const bool inside : {true, true, true, false, true}) {
    mouse(MOUSE_MOVE, inside ? kInX : kOutX, inside ? kInY : kOutY);
  }
  EXPECT_EQ(played(), (std::vector<std::string>{"rollover_2.ogg", "rollover_2.ogg"}));
  mouse(MOUSE_PRESS, kInX, kInY);
  mouse(MOUSE_RELEASE, kInX, kInY);
  EXPECT_EQ(played(),
            (std::vector<std::string>{"rollover_2.ogg", "rollover_2.ogg", "rollover_1.ogg"}));
}

TEST_F(ButtonTest, SilentButtonPlaysNothing) {
  addButton();
  mouse(MOUSE_MOVE, kInX, kInY);
  mouse(MOUSE_PRESS, kInX, kInY);
  mouse(MOUSE_RELEASE, kInX, kInY);
  EXPECT_TRUE(played().empty());
}

TEST_F(ButtonTest, CaptionIsCentredInTheColourOfTheLookAndShiftedWhilePressed) {
  struct Case {
    int state;
    std::vector<int> events;  // at the inside point
    int x, y;                 // where the caption's top-left pixel lands
  };
  const Colour colours[] = {{10, 20, 30, 255}, {40, 50, 60, 255}, {70, 80, 90, 255}};
  // The button covers (110, 70)-(170, 111); "A" is 14 x 21.
  const Case cases[] = {
      {0, {}, 110 + (60 - 14) / 2, 70 + (41 - 21) / 2},
      {1, {MOUSE_MOVE}, 133, 80},
      {2, {MOUSE_MOVE, MOUSE_PRESS}, 135, 82},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.state);
    Button* button = addButton();
    button->setCaption("A", colours[0], colours[1], colours[2]);
    for (const int event : entry.events) {
      mouse(event, kInX, kInY);
    }
    ASSERT_EQ(button->state(), entry.state);
    clearDisplay(Colour{255, 255, 255, 255});
    screen_->draw();
    EXPECT_EQ(pixel(110, 70), test::kFrameColours[static_cast<std::size_t>(entry.state)]);
    EXPECT_EQ(firstPixel(colours[entry.state]), std::make_pair(entry.x, entry.y));
    // The glyph's last pixel is at +13, +20 and the column at +14 is past it.
    EXPECT_EQ(pixel(entry.x + 13, entry.y + 20), colours[entry.state]);
    EXPECT_NE(pixel(entry.x + 14, entry.y + 20), colours[entry.state]);
    screen_->deleteChildren();
    mouse(MOUSE_RELEASE, kOutX, kOutY);
  }
}

TEST_F(ButtonTest, InactiveButtonNeitherDrawsNorTakesInput) {
  Button* button = addButton();
  screen_->setActive(false);
  EXPECT_FALSE(mouse(MOUSE_PRESS, kInX, kInY));
  clearDisplay(Colour{255, 255, 255, 255});
  button->draw();
  EXPECT_EQ(pixel(110, 70), (Colour{255, 255, 255, 255}));
}

TEST_F(ButtonTest, PictureLoadedByNameBelongsToTheButton) {
  Paths::setAssetRootOverride(files_.folder());
  std::filesystem::create_directories(files_.folder() / "images");
  // 93 columns make three 31-column frames, and the button is 30 wide, one less than a frame as 61
  // gives 60.
  const std::vector<std::uint32_t> pixels(93 * 20, 0xFF336699u);
  ASSERT_TRUE(writePngRgba(files_.folder() / "images" / "face.png", pixels.data(), 93, 20));
  const Button loaded(1, std::string("face.png"), 0, 0, screen_.get());
  EXPECT_TRUE(loaded.face().ownsPicture());
  EXPECT_EQ(loaded.width(), 30);
  EXPECT_EQ(loaded.height(), 20);
  const Button missing(2, std::string("nothing.png"), 5, 6, screen_.get());
  // A file that does not load leaves an empty rectangle at the given place.
  EXPECT_EQ(missing.face().rect(), (Rect{5, 6, 5, 6}));
  const Button given(3, &strip_, 0, 0, screen_.get());
  EXPECT_FALSE(given.face().ownsPicture());
}

}  // namespace
}  // namespace greenmoot
