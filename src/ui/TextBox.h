#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "media/Colour.h"
#include "media/Rect.h"
#include "ui/Element.h"
#include "ui/HotSpot.h"

namespace greenmoot {

class Font;
class Screen;
class TextBox;

// Where a text box puts its text: from the left edge, centred, or against the right edge.
enum class TextAlignment { kLeft = 0, kCentred = 1, kRight = 2 };

// The part of a text box that holds and draws the text and, while the box is editable,
// takes clicks and typed characters.
class TextCore final : public Element {
 public:
  static constexpr int kMaxLength = 1200;       // characters a box can hold
  static constexpr std::uint32_t kBlink = 250;  // milliseconds between caret blinks

  TextCore(TextBox& owner, int id, Screen* parent, const Font* font, TextAlignment alignment);
  ~TextCore() override;
  TextCore(const TextCore&) = delete;
  TextCore& operator=(const TextCore&) = delete;

  bool onMouse(int type, int x, int y) override;
  bool onKey(int type, int code, int character) override;
  bool onNotify(int code, int argument) override;

  void setActive(bool active);
  void setEditable(bool editable, int maxLength);
  void setText(std::string_view text);
  void beginEditing();
  void endEditing();
  // Draws the box; an editable box first drops the characters that pass its edge.
  void draw();

 private:
  friend class TextBox;

  const Font* face() const;
  void registerInput();
  // Where the text starts on the display for a text of this width.
  int textX(const Rect& area, int textWidth) const;

  TextBox& owner_;
  int id_;
  Rect rect_;  // relative to the parent's area
  Screen* parent_;
  std::uint32_t blinkAt_ = 0;  // UiClock time of the next caret blink
  bool editable_ = false;
  bool editing_ = false;
  bool caretVisible_ = false;
  int maxLength_ = kMaxLength;
  bool active_ = false;
  bool numeric_ = false;
  bool pressed_ = false;
  std::string text_;       // ISO 8859-1, at most kMaxLength characters
  std::string caretText_;  // up to 3 characters; empty draws a line
  const Font* font_;
  TextAlignment alignment_;
  Colour textColour_{0, 0, 0, 0};        // opacity 0 draws in the default text colour (white)
  Colour backgroundColour_{0, 0, 0, 0};  // filled only when not fully transparent
  Colour caretColour_{255, 255, 255, 255};
};

// A line of text: a label, or, when editable, a field the player clicks to type into.
// Beginning to edit sends notification 10 through the router (other boxes stop editing);
// ending sends 11 to the parent.
class TextBox final : public HotSpot {
 public:
  static constexpr int kMaxLength = TextCore::kMaxLength;

  // A label (id -1) sized to its text, its top at y and its x given by the alignment.
  TextBox(Screen* parent, int x, int y, std::string_view text, TextAlignment alignment,
          const Font* font = nullptr);
  TextBox(Screen* parent, int id, int x, int y, std::string_view text, const Font* font,
          TextAlignment alignment, bool editable);

  // Keeps at most kMaxLength characters.
  void setText(std::string_view text) { core_.setText(text); }
  void setColours(const Colour& textColour, const Colour& backgroundColour);
  // What the caret looks like: up to 3 characters (none draws a line) in this colour.
  void setCaret(std::string_view caretText, const Colour& caretColour);
  void setArea(const Rect& rect) { core_.rect_ = rect; }
  // Sizes the box to its text plus the pads: its top at y, x by the alignment (left edge,
  // centre or right edge). Does nothing for an empty text or without a font.
  void layout(int x, int y, int padX, int padY);
  void setEditable(bool editable, int maxLength = kMaxLength) {
    core_.setEditable(editable, maxLength);
  }
  // A numeric box takes only digits; turning it on writes `value` as its text.
  void setNumeric(bool numeric, int value);
  // The text as a decimal number in a numeric box (beyond the int range: the nearest
  // end of it); 0 otherwise.
  int number() const;
  int textLength() const { return static_cast<int>(core_.text_.size()); }
  // Copies at most size - 1 characters and always ends the buffer with a zero.
  void getText(char* buffer, std::size_t size) const;
  const std::string& text() const { return core_.text_; }
  void beginEditing() { core_.beginEditing(); }
  void endEditing() { core_.endEditing(); }

  bool isEditable() const { return core_.editable_; }
  bool isEditing() const { return core_.editing_; }
  bool isNumeric() const { return core_.numeric_; }
  bool isCaretVisible() const { return core_.caretVisible_; }
  int maxLength() const { return core_.maxLength_; }
  TextAlignment alignment() const { return core_.alignment_; }
  // Relative to the parent's area.
  const Rect& area() const { return core_.rect_; }
  TextCore& core() { return core_; }

  void moveTo(int x, int y) override;
  Rect getRect() const override { return toDisplay(core_.rect_); }
  int width() const override { return core_.rect_.width(); }
  int height() const override { return core_.rect_.height(); }
  void setActive(bool active) override { core_.setActive(active); }
  void draw() override { core_.draw(); }

 private:
  friend class TextCore;

  TextCore core_;
};

}  // namespace greenmoot
