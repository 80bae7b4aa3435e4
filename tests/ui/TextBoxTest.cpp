/*
 * Drives TextBox widgets on the shared widget test screen. The tests cover layout sizes, typed
 * editing through InputRouter, click-to-edit with begin and end notes sent to the parent, caret
 * blinking on the fake clock, drawing by alignment and colour, number parsing, buffer copying,
 * length limits and tooltips. Fields are added with addField and driven with type and mouse in
 * screen-area coordinates. Results are read from the box, from the notes the screen records, and
 * from display pixels offset by kOriginX and kOriginY.
 */
#include <memory>
#include <string>
#include <vector>

#include <climits>
#include <gtest/gtest.h>

#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/TextBox.h"
#include "ui/WidgetTestSupport.h"

namespace greenmoot {
namespace {

using test::Notified;

// Used both to clear the display and as the expected default text colour.
constexpr Colour kWhite{255, 255, 255, 255};
// A field 100 x 21 at (10, 20) of the screen's area: (110, 70)-(210, 91) on the display.
constexpr Rect kField{10, 20, 110, 41};

// Adds field helpers to test::WidgetTest, whose screen_, add, mouse, type, pixel and clock_ the
// tests below rely on.
class TextBoxTest : public test::WidgetTest {
 protected:
  // Builds the box at the area's top-left, then setArea widens it to the whole area, so clicks
  // anywhere inside hit it rather than only over its text. The final constructor argument is true
  // here, while the later-editable test passes false and calls setEditable instead.
  TextBox* addField(int id, const Rect& area = kField, std::string_view text = {},
                    TextAlignment alignment = TextAlignment::kLeft) {
    TextBox* box = add(std::make_unique<TextBox>(screen_.get(), id, area.left, area.top, text,
                                                 nullptr, alignment, true));
    box->setArea(area);
    return box;
  }
  // A click is a full press and release, 2 pixels inside the top-left corner, given in screen-area
  // coordinates as mouse expects.
  static void clickAt(const Rect& area) {
    mouse(MOUSE_PRESS, area.left + 2, area.top + 2);
    mouse(MOUSE_RELEASE, area.left + 2, area.top + 2);
  }
};

TEST_F(TextBoxTest, LayoutSizesTheBoxToItsTextAndPlacesItByAlignment) {
  // "AB" is 25 x 21.
  struct Case {
    TextAlignment alignment;
    int padX, padY;
    Rect rect;
  };
  // With "AB" 25 wide at x 100: left gives 100..125, centred gives 100 - 25 / 2 = 88, right gives
  // 75..100. Padding 3, 2 makes the box 31 x 25, so centred starts at 100 - 15 = 85 and right at
  // 100 - 31 = 69.
  const Case cases[] = {
      {TextAlignment::kLeft, 0, 0, {100, 40, 125, 61}},
      {TextAlignment::kCentred, 0, 0, {88, 40, 113, 61}},
      {TextAlignment::kRight, 0, 0, {75, 40, 100, 61}},
      {TextAlignment::kLeft, 3, 2, {100, 40, 131, 65}},
      {TextAlignment::kCentred, 3, 2, {85, 40, 116, 65}},
      {TextAlignment::kRight, 3, 2, {69, 40, 100, 65}},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(entry.alignment) << " pads " << entry.padX
                                    << ", " << entry.padY);
    TextBox label(screen_.get(), 100, 40, "AB", entry.alignment);
    label.layout(100, 40, entry.padX, entry.padY);
    EXPECT_EQ(label.area(), entry.rect);
    // area is in screen coordinates, while getRect is the same box shifted onto the display by the
    // screen's origin.
    EXPECT_EQ(label.getRect().left, entry.rect.left + kOriginX);
    if (entry.padX == 0) {
      // The constructor alone lays the box out the same as layout with zero padding.
      EXPECT_EQ(TextBox(screen_.get(), 100, 40, "AB", entry.alignment).area(), entry.rect);
    }
  }
}

TEST_F(TextBoxTest, LayoutNeedsATextAndAFont) {
  const TextBox empty(screen_.get(), 100, 40, "", TextAlignment::kCentred);
  // Empty text leaves a zero-size box at the given position.
  EXPECT_EQ(empty.area(), (Rect{100, 40, 100, 40}));
  Graphics::instance()->setDefaultFont(nullptr);
  TextBox fontless(screen_.get(), 100, 40, "AB", TextAlignment::kLeft);
  // Without a default font, layout changes nothing: neither the padding nor the new position 0, 0
  // is applied.
  fontless.layout(0, 0, 5, 5);
  EXPECT_EQ(fontless.area(), (Rect{100, 40, 100, 40}));
}

TEST_F(TextBoxTest, TypingEditsTheText) {
  struct Case {
    const char* name;
    bool numeric;
    int maxLength;
    std::string initial;
    std::string typed;
    std::string text;
  };
  // A numeric box keeps only digits and drops both letters and '-'. Backspace on empty text does
  // nothing, and one backspace at the limit of 3 frees room for 'd'. Bytes below 0x20 are ignored,
  // while bytes at 0x80 and above are stored as typed.
  const Case cases[] = {
      {"append", false, 1200, "", "ab", "ab"},
      {"backspace on empty", false, 1200, "", "\b", ""},
      {"backspace", false, 1200, "abc", "\b\b", "a"},
      {"numeric ignores letters", true, 1200, "12", "3x4-", "1234"},
      {"max length", false, 3, "", "abcde", "abc"},
      {"backspace makes room", false, 3, "abc", "\bd", "abd"},
      {"control characters ignored", false, 1200, "", "\x01\x1f", ""},
      {"Latin-1 characters kept", false, 1200, "", "\xe9\xff \xc4", "\xe9\xff \xc4"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    TextBox* box = addField(3);
    // Limits and the numeric mode are set before the initial text, and keys are taken only after
    // beginEditing.
    box->setEditable(true, entry.maxLength);
    box->setNumeric(entry.numeric, 0);
    box->setText(entry.initial);
    box->beginEditing();
    EXPECT_TRUE(type(entry.typed));
    EXPECT_EQ(box->text(), entry.text);
    EXPECT_EQ(box->textLength(), static_cast<int>(entry.text.size()));
    // Clearing the screen keeps each case's field the only child, so typing reaches the right box.
    screen_->deleteChildren();
  }
}

TEST_F(TextBoxTest, ReturnOrTabEndsEditing) {
  for (const char key : {'\r', '\t'}) {
    SCOPED_TRACE(static_cast<int>(key));
    TextBox* box = addField(3);
    box->beginEditing();
    // Clearing after beginEditing leaves only the notes caused by typing to compare.
    screen_->notes.clear();
    EXPECT_TRUE(type(std::string("a") + key));
    EXPECT_FALSE(box->isEditing());
    // The ending key itself is not inserted, and exactly one end note reaches the parent, naming
    // the field's id.
    EXPECT_EQ(screen_->notes, (std::vector<Notified>{{MSG_EDIT_END, 3}}));
    EXPECT_FALSE(type("b"));  // no longer taken
    EXPECT_EQ(box->text(), "a");
    screen_->deleteChildren();
  }
}

TEST_F(TextBoxTest, OnlyTypedCharactersWhileEditingAreTaken) {
  TextBox* box = addField(3);
  EXPECT_FALSE(type("a"));
  box->beginEditing();
  // A non-character key is not taken even while editing.
  EXPECT_FALSE(InputRouter::instance().key(KEY_DOWN, 1003, 0));
  EXPECT_TRUE(type("a"));
  EXPECT_EQ(box->text(), "a");
}

TEST_F(TextBoxTest, EditableBoxDropsWhatPassesItsEdgeAtTheNextDrawing) {
  // Each "A" is 14 wide and the field 40: two fit whatever the alignment.
  const Rect narrow{10, 20, 50, 41};
  for (const TextAlignment alignment :
       {TextAlignment::kLeft, TextAlignment::kCentred, TextAlignment::kRight}) {
    SCOPED_TRACE(static_cast<int>(alignment));
    TextBox* box = addField(3, narrow, {}, alignment);
    box->beginEditing();
    type("AAAA");
    EXPECT_EQ(box->text(), "AAAA");
    // Typing does not cut the text. Drawing does: four 14-wide As (56) pass the 40-wide field, so
    // two (28) remain whatever the alignment.
    screen_->draw();
    EXPECT_EQ(box->text(), "AA");
    screen_->deleteChildren();
  }
  TextBox* label = add(std::make_unique<TextBox>(screen_.get(), 10, 20, "", TextAlignment::kLeft));
  label->setArea(narrow);
  label->setText("AAAA");
  screen_->draw();
  // A plain label, made without the editable flag, keeps text that overflows.
  EXPECT_EQ(label->text(), "AAAA");  // labels keep their text
}

TEST_F(TextBoxTest, ClickingBeginsAndEndsEditingAndOtherBoxesStop) {
  const Rect second{10, 60, 110, 81};
  TextBox* first = addField(1);
  TextBox* other = addField(2, second);
  // Clicking a field begins editing on it. Clicking a second field first ends the first, then
  // begins the second, in that note order. Clicking the editing field again ends it.
  clickAt(kField);
  EXPECT_TRUE(first->isEditing());
  EXPECT_EQ(screen_->notes, (std::vector<Notified>{{MSG_EDIT_BEGIN, 1}}));

  screen_->notes.clear();
  clickAt(second);
  EXPECT_TRUE(other->isEditing());
  EXPECT_FALSE(first->isEditing());
  EXPECT_EQ(screen_->notes, (std::vector<Notified>{{MSG_EDIT_END, 1}, {MSG_EDIT_BEGIN, 2}}));

  screen_->notes.clear();
  clickAt(second);
  EXPECT_FALSE(other->isEditing());
  EXPECT_EQ(screen_->notes, (std::vector<Notified>{{MSG_EDIT_END, 2}}));
}

TEST_F(TextBoxTest, ParentMayDestroyTheBoxWhenEditingEnds) {
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "return typed" : "clicked again");
    addField(1)->beginEditing();
    // The parent deletes every child from inside the end note, so the box must not be touched
    // after sending it, whether editing ended by return or by a second click.
    screen_->whenNotified = [this](const Notified& note) {
      if (note.code == MSG_EDIT_END) {
        screen_->deleteChildren();
      }
    };
    if (byKey) {
      EXPECT_TRUE(type("\r"));
    } else {
      clickAt(kField);
    }
    EXPECT_TRUE(screen_->children().empty());
    // The callback is cleared so the next round's field is not deleted when it is set up.
    screen_->whenNotified = nullptr;
  }
}

TEST_F(TextBoxTest, ClicksOutsideAndOnLabelsAreNotTaken) {
  TextBox* box = addField(1);
  add(std::make_unique<TextBox>(screen_.get(), 10, 100, "AB", TextAlignment::kLeft));
  // Points outside any field, and clicks on a non-editable label, are not handled and begin no
  // editing. Only the field at 12, 22 takes the press and release.
  EXPECT_FALSE(mouse(MOUSE_PRESS, 200, 200));
  EXPECT_FALSE(mouse(MOUSE_RELEASE, 200, 200));
  EXPECT_FALSE(mouse(MOUSE_PRESS, 12, 102));
  EXPECT_FALSE(mouse(MOUSE_RELEASE, 12, 102));
  EXPECT_FALSE(box->isEditing());
  EXPECT_TRUE(mouse(MOUSE_PRESS, 12, 22));
  EXPECT_TRUE(mouse(MOUSE_RELEASE, 12, 22));
  EXPECT_TRUE(box->isEditing());
}

TEST_F(TextBoxTest, BoxMadeEditableLaterStillHearsOthersBegin) {
  const Rect second{10, 60, 110, 81};
  // Built non-editable and made editable afterwards. It must still be ended when another field
  // begins editing, as well as begin editing itself when clicked.
  TextBox* late = add(std::make_unique<TextBox>(screen_.get(), 1, 10, 20, "", nullptr,
                                                TextAlignment::kLeft, false));
  late->setArea(kField);
  late->setEditable(true);
  TextBox* other = addField(2, second);
  clickAt(kField);
  EXPECT_TRUE(late->isEditing());
  clickAt(second);
  EXPECT_TRUE(other->isEditing());
  EXPECT_FALSE(late->isEditing());
}

TEST_F(TextBoxTest, MakingABoxReadOnlyEndsItsEditing) {
  TextBox* box = addField(4);
  box->beginEditing();
  screen_->notes.clear();
  box->setEditable(false);
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(screen_->notes, (std::vector<Notified>{{MSG_EDIT_END, 4}}));
  // Leaving edit mode through setEditable(false) also sends the end note and removes the box from
  // InputRouter.
  EXPECT_FALSE(InputRouter::instance().isRegistered(&box->core()));
}

// Editing begins at clock time 1000. The caret state toggles during a drawing once 250 ms have
// passed, after the line is painted. So at 1250 the caret is drawn and then hidden. At 1499 it is
// not drawn. At 1500 it is not drawn and then shown. At 1600 it is drawn.
TEST_F(TextBoxTest, CaretBlinksEveryQuarterSecond) {
  TextBox* box = addField(1, kField, "AB");
  box->setCaret("", Colour{1, 2, 3, 255});
  box->beginEditing();  // at 1000: the caret shows until 1250
  struct Step {
    std::uint32_t time;
    bool drawn;    // the caret line was drawn
    bool visible;  // after the drawing
  };
  const Step steps[] = {
      {1249, true, true},  {1250, true, false}, {1499, false, false},
      {1500, false, true}, {1600, true, true},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.time);
    clock_->now = step.time;
    clearDisplay(kWhite);
    screen_->draw();
    // Two pixels after the text (110 + 25), one line high and both ends drawn.
    EXPECT_EQ(pixel(137, 70) == (Colour{1, 2, 3, 255}), step.drawn);
    EXPECT_EQ(pixel(137, 91) == (Colour{1, 2, 3, 255}), step.drawn);
    EXPECT_NE(pixel(137, 92), (Colour{1, 2, 3, 255}));
    EXPECT_EQ(box->isCaretVisible(), step.visible);
  }
}

TEST_F(TextBoxTest, TextIsPlacedByAlignmentOverItsBackground) {
  struct Case {
    TextAlignment alignment;
    int x;
  };
  // Centred starts at 110 + 75 / 2 = 147, and right-aligned at 210 - 25 = 185.
  const Case cases[] = {{TextAlignment::kLeft, 110},
                        {TextAlignment::kCentred, 110 + (100 - 25) / 2},
                        {TextAlignment::kRight, 210 - 25}};
  const Colour text{40, 50, 60, 255};
  const Colour background{1, 2, 3, 255};
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.x);
    TextBox* box = add(std::make_unique<TextBox>(screen_.get(), 0, 0, "AB", entry.alignment));
    box->setArea(kField);
    box->setColours(text, background);
    clearDisplay(kWhite);
    screen_->draw();
    EXPECT_EQ(firstPixel(text), std::make_pair(entry.x, 70));
    // When the text starts at the field's left edge, it covers row 70 from 110 to 134, so the
    // first background pixel found is at 135. Otherwise the background shows first at 110.
    EXPECT_EQ(firstPixel(background), std::make_pair(entry.x == 110 ? 135 : 110, 70));
    screen_->deleteChildren();
  }
}

TEST_F(TextBoxTest, DefaultColoursAreWhiteTextWithoutBackground) {
  add(std::make_unique<TextBox>(screen_.get(), 10, 20, "AB", TextAlignment::kLeft));
  clearDisplay(Colour{9, 9, 9, 255});
  screen_->draw();
  EXPECT_EQ(pixel(110, 70), kWhite);
  // Pixel 136 lies past the 25-wide text and keeps the cleared colour, so no background is filled
  // by default.
  EXPECT_EQ(pixel(136, 70), (Colour{9, 9, 9, 255}));
}

TEST_F(TextBoxTest, NumberReadsTheTextOfANumericBox) {
  struct Case {
    bool numeric;
    std::string text;
    int number;
  };
  // number parses a leading integer. "12ab" gives 12 and empty text gives 0, while overflow clamps
  // to INT_MAX or INT_MIN. A box that is not numeric always gives 0.
  const Case cases[] = {
      {true, "42", 42},
      {true, "-7", -7},
      {true, "", 0},
      {true, "12ab", 12},
      {true, "99999999999999999999", INT_MAX},
      {true, "-99999999999999999999", INT_MIN},
      {false, "42", 0},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.text);
    TextBox box(screen_.get(), 1, 0, 0, "", nullptr, TextAlignment::kLeft, true);
    box.setNumeric(entry.numeric, 0);
    box.setText(entry.text);
    EXPECT_EQ(box.number(), entry.number);
  }
  TextBox box(screen_.get(), 1, 0, 0, "x", nullptr, TextAlignment::kLeft, true);
  // Turning numeric mode on with a value replaces the text "x" with that value written out.
  box.setNumeric(true, -315);
  EXPECT_EQ(box.text(), "-315");
}

TEST_F(TextBoxTest, GetTextAlwaysEndsTheBuffer) {
  const TextBox box(screen_.get(), 0, 0, "abcdef", TextAlignment::kLeft);
  struct Case {
    std::size_t size;
    std::string text;
  };
  // At most size - 1 characters are copied and a terminator always follows. Size 1 gives "", size
  // 4 gives "abc", and size 7 fits all six characters.
  const Case cases[] = {{1, ""}, {4, "abc"}, {7, "abcdef"}, {20, "abcdef"}};
  for (const Case& entry : cases) {
    std::vector<char> buffer(entry.size, 'x');
    box.getText(buffer.data(), buffer.size());
    EXPECT_EQ(std::string(buffer.data()), entry.text) << entry.size;
  }
}

TEST_F(TextBoxTest, TextAndLengthLimitsStopAt1200) {
  TextBox box(screen_.get(), 1, 0, 0, "", nullptr, TextAlignment::kLeft, true);
  // Text is cut to 1200 characters, and an editable box's limit starts at 1200. setEditable clamps
  // the limit into 0..1200, so 5000 becomes 1200 and -3 becomes 0.
  box.setText(std::string(1300, 'a'));
  EXPECT_EQ(box.textLength(), 1200);
  EXPECT_EQ(box.maxLength(), 1200);
  box.setEditable(true, 5000);
  EXPECT_EQ(box.maxLength(), 1200);
  box.setEditable(true, -3);
  EXPECT_EQ(box.maxLength(), 0);
}

TEST_F(TextBoxTest, TooltipShowsOnlyWhileNotEditing) {
  TextBox* box = addField(1);
  box->setTooltip("AB");
  // Hovering shows the tooltip. Clicking into editing hides it, and moving while editing does not
  // show it again.
  mouse(MOUSE_MOVE, 12, 22);
  EXPECT_TRUE(box->tooltip().isShowing());
  clickAt(kField);
  EXPECT_FALSE(box->tooltip().isShowing());
  mouse(MOUSE_MOVE, 13, 22);
  EXPECT_FALSE(box->tooltip().isShowing());
}

}  // namespace
}  // namespace greenmoot
