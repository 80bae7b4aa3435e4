/*
 * Holds, edits and draws one line of text. TextBox forwards its calls to an embedded TextCore,
 * which keeps the text, the rectangle relative to the parent, the colours and the editing state.
 * The core registers with InputRouter only while it is both active and editable, so setActive and
 * setEditable each add or remove it only when the other flag allows. A mouse release inside the
 * rectangle toggles editing. Beginning to edit broadcasts MSG_EDIT_BEGIN so that every other
 * registered core ends its editing; ending sends MSG_EDIT_END to the parent. draw fills the
 * background, trims text that overflows an editable box, then draws the text and caret and
 * advances the blink timer.
 */
#include "ui/TextBox.h"

#include <algorithm>
#include <cstring>

#include <climits>

#include "media/Font.h"
#include "media/Graphics.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/Screen.h"
#include "ui/UiClock.h"

namespace greenmoot {
namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kReturn = 13;

bool isDigit(int character) { return character >= '0' && character <= '9'; }

}  // namespace

TextCore::TextCore(TextBox& owner, int id, Screen* parent, const Font* font,
                   TextAlignment alignment)
    : owner_(owner), id_(id), parent_(parent), font_(font), alignment_(alignment) {}

// Removes only in the state where the core was registered; the exists check lets a box outlive the
// router.
TextCore::~TextCore() {
  if (active_ && editable_ && InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
}

const Font* TextCore::face() const {
  if (font_ != nullptr) {
    return font_;
  }
  const Graphics* graphics = Graphics::instance();
  return graphics != nullptr ? graphics->defaultFont() : nullptr;
}

// Editable boxes always take notifications too, so that they hear another box begin.
void TextCore::registerInput() { InputRouter::instance().add(this, MASK_SCREEN); }

void TextCore::setActive(bool active) {
  active_ = active;
  if (editable_) {
    if (active) {
      registerInput();
    } else if (InputRouter::exists()) {
      InputRouter::instance().remove(this);
    }
  }
  if (!active) {
    owner_.hideTooltip();
    pressed_ = false;
  }
}

void TextCore::setEditable(bool editable, int maxLength) {
  // Out-of-range limits are clamped, so -5 gives 0 and blocks all typing; the limit stops typing
  // only and does not shorten text already held.
  maxLength_ = std::clamp(maxLength, 0, kMaxLength);
  // Editing ends before the flag changes, so a box made read-only never stays in the editing
  // state.
  if (!editable) {
    endEditing();
  }
  const bool was = editable_;
  editable_ = editable;
  // Registration changes only when the box is active and the flag really flips, so the core is
  // never added twice.
  if (!active_ || was == editable) {
    return;
  }
  if (editable) {
    registerInput();
  } else if (InputRouter::exists()) {
    InputRouter::instance().remove(this);
  }
}

void TextCore::setText(std::string_view text) {
  text_ = text.substr(0, static_cast<std::size_t>(kMaxLength));
}

void TextCore::beginEditing() {
  // A repeated begin sends no second notification and keeps the blink timer running.
  if (!editable_ || editing_) {
    return;
  }
  editing_ = true;
  caretVisible_ = true;
  blinkAt_ = UiClock::now() + kBlink;
  // The router also delivers this to the sender, whose onNotify ignores its own id.
  InputRouter::instance().notify(MSG_EDIT_BEGIN, id_);
}

void TextCore::endEditing() {
  if (!editing_) {
    return;
  }
  editing_ = false;
  caretVisible_ = false;
  if (parent_ != nullptr) {
    parent_->onNotify(MSG_EDIT_END, id_);
  }
}

bool TextCore::onMouse(int type, int x, int y) {
  if (!editable_) {
    return false;
  }
  const PixelPoint corner = owner_.origin();
  // Events come in display coordinates and rect_ is relative to the parent, so the owner's origin
  // is subtracted first.
  if (!rect_.contains(x - corner.x, y - corner.y)) {
    owner_.hideTooltip();
    // A release outside the box still clears the pressed state.
    if (type == MOUSE_RELEASE) {
      pressed_ = false;
    }
    return false;
  }
  switch (type) {
    case MOUSE_MOVE:
      if (!editing_) {
        owner_.showTooltip(x, y);
      }
      return false;
    case MOUSE_PRESS:
      owner_.hideTooltip();
      pressed_ = true;
      return true;
    case MOUSE_RELEASE:
      pressed_ = false;
      // Either call may lead the parent to destroy this box: nothing may follow it.
      if (editing_) {
        endEditing();
      } else {
        beginEditing();
      }
      return true;
    default: return false;
  }
}

bool TextCore::onKey(int type, int, int character) {
  // While editing, every character is claimed, even one that is rejected; other key event types
  // are left to other handlers.
  if (!editing_ || type != KEY_CHAR) {
    return false;
  }
  if (character == kBackspace) {
    if (!text_.empty()) {
      text_.pop_back();
    }
  } else if (character == kTab || character == kReturn) {
    endEditing();
  } else if (static_cast<int>(text_.size()) < maxLength_) {
    // Text boxes take codes 32 to 255, and controls other than 8, 9 and 13 are dropped; numeric
    // boxes take only digits, so a sign cannot be typed.
    const bool accepted = numeric_ ? isDigit(character) : character >= 32 && character <= 255;
    if (accepted) {
      text_.push_back(static_cast<char>(character));
    }
  }
  return true;
}

bool TextCore::onNotify(int code, int argument) {
  if (code == MSG_EDIT_BEGIN && argument != id_) {
    endEditing();
  }
  return false;
}

// Centred example: area left 100, width 200, text 50 gives 100 + 75 = 175.
int TextCore::textX(const Rect& area, int textWidth) const {
  switch (alignment_) {
    case TextAlignment::kCentred: return area.left + (area.width() - textWidth) / 2;
    case TextAlignment::kRight: return area.right - textWidth;
    case TextAlignment::kLeft: break;
  }
  return area.left;
}

void TextCore::draw() {
  Graphics* graphics = Graphics::instance();
  if (!active_ || graphics == nullptr) {
    return;
  }
  const Rect area = owner_.toDisplay(rect_);
  if (backgroundColour_.alpha != 0) {
    graphics->fillRect(area, backgroundColour_);
  }
  if (const Font* font = face()) {
    int width = font->textWidth(text_);
    int x = textX(area, width);
    // What was typed beyond the box is dropped; right-aligned text grows to the left, so
    // for it the left edge is the one that must not be passed.
    while (editable_ && !text_.empty() && (x + width > area.right || x < area.left)) {
      text_.pop_back();
      width = font->textWidth(text_);
      x = textX(area, width);
    }
    graphics->drawText(text_, x, area.top, textColour_, font);
    if (editing_ && caretVisible_) {
      // The caret sits 2 pixels right of the end of the text.
      const int caretX = x + width + 2;
      if (caretText_.empty()) {
        graphics->drawLine(caretX, area.top, caretX, area.top + font->lineHeight(), caretColour_);
      } else {
        graphics->drawText(caretText_, caretX, area.top, caretColour_, font);
      }
    }
  }
  if (editing_) {
    const std::uint32_t now = UiClock::now();
    if (UiClock::reached(now, blinkAt_)) {
      // The next blink is timed from now, so missed frames cause one toggle rather than a run of
      // catch-up toggles.
      blinkAt_ = now + kBlink;
      caretVisible_ = !caretVisible_;
    }
  }
}

TextBox::TextBox(Screen* parent, int x, int y, std::string_view text, TextAlignment alignment,
                 const Font* font)
    : HotSpot(-1, parent), core_(*this, -1, parent, font, alignment) {
  // A zero-size rectangle at (x, y) is what remains if layout returns early for an empty text or a
  // missing font.
  core_.rect_ = Rect{x, y, x, y};
  core_.setText(text);
  layout(x, y, 0, 0);
}

TextBox::TextBox(Screen* parent, int id, int x, int y, std::string_view text, const Font* font,
                 TextAlignment alignment, bool editable)
    : HotSpot(id, parent), core_(*this, id, parent, font, alignment) {
  core_.rect_ = Rect{x, y, x, y};
  core_.setText(text);
  layout(x, y, 0, 0);
  // The box is not yet active, so this does not register it; setActive(true) does.
  core_.setEditable(editable, kMaxLength);
}

void TextBox::setColours(const Colour& textColour, const Colour& backgroundColour) {
  core_.textColour_ = textColour;
  core_.backgroundColour_ = backgroundColour;
}

void TextBox::setCaret(std::string_view caretText, const Colour& caretColour) {
  core_.caretText_ = caretText.substr(0, 3);
  core_.caretColour_ = caretColour;
}

void TextBox::layout(int x, int y, int padX, int padY) {
  const Font* font = core_.face();
  if (core_.text_.empty() || font == nullptr) {
    return;
  }
  // Example: text width 60 and padX 4 give 68; centred at x = 200 this spans 166 to 234.
  const int width = font->textWidth(core_.text_) + 2 * padX;
  int left = x;
  if (core_.alignment_ == TextAlignment::kCentred) {
    left = x - width / 2;
  } else if (core_.alignment_ == TextAlignment::kRight) {
    left = x - width;
  }
  core_.rect_ = Rect{left, y, left + width, y + font->textHeight(core_.text_) + 2 * padY};
}

void TextBox::setNumeric(bool numeric, int value) {
  core_.numeric_ = numeric;
  if (numeric) {
    core_.setText(std::to_string(value));
  }
}

// Leading spaces and tabs and one sign are skipped, and digits are read up to the first other
// character, so "12ab" gives 12 and an empty text gives 0.
int TextBox::number() const {
  if (!core_.numeric_) {
    return 0;
  }
  const std::string& text = core_.text_;
  std::size_t at = 0;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) {
    ++at;
  }
  bool negative = false;
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
    negative = text[at] == '-';
    ++at;
  }
  // Hundreds of typed digits must not overflow: stop at the int range.
  long long value = 0;
  for (; at < text.size() && isDigit(text[at]); ++at) {
    // The cap is INT_MAX + 1 so that a negative number can reach INT_MIN: "-99999999999" gives
    // -2147483648.
    value = std::min(value * 10 + (text[at] - '0'), static_cast<long long>(INT_MAX) + 1);
  }
  if (negative) {
    return static_cast<int>(-value);
  }
  return static_cast<int>(std::min(value, static_cast<long long>(INT_MAX)));
}

void TextBox::getText(char* buffer, std::size_t size) const {
  if (buffer == nullptr || size == 0) {
    return;
  }
  // One byte is kept for the terminating zero, so a buffer of size 1 receives an empty string.
  const std::size_t count = std::min(size - 1, core_.text_.size());
  std::memcpy(buffer, core_.text_.data(), count);
  buffer[count] = '\0';
}

void TextBox::moveTo(int x, int y) {
  const Rect& rect = core_.rect_;
  // Only the position changes; width and height are kept.
  core_.rect_ = Rect{x, y, x + rect.width(), y + rect.height()};
}

}  // namespace greenmoot
