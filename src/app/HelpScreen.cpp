/*
 * Shows seven full-screen pictures, six help pages and the credits, with Menu and Credits buttons
 * and left and right arrows. Clicks come in through onNotify, which changes page_ and hides or
 * shows the Credits button at once. onUpdate then shows or hides the arrows to match page_, one
 * arrow per tick. A hidden control is taken out of the child list and held in its Toggled entry
 * until it is shown again, so each button always has exactly one owner.
 */
#include "app/HelpScreen.h"

#include <algorithm>
#include <string>

#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/KeyTable.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

constexpr Colour kCaptionColour{255, 255, 255, 255};
constexpr int kMenuCaption = 380;     // "Menu"
constexpr int kCreditsCaption = 412;  // "Credits"

std::array<Image, 7> loadPages() {
  std::array<Image, 7> pages;
  for (std::size_t i = 0; i < pages.size(); ++i) {
    // kPageNames and pages_ both have 7 entries, which page_ indexes from 0 to kCreditsPage.
    pages[i] = Image(std::string(HelpScreen::kPageNames[i]));
  }
  return pages;
}

}  // namespace

HelpScreen::HelpScreen()
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      pages_(loadPages()) {
  TextService& texts = TextService::instance();
  // Menu and Credits draw from the same bank strip; the arrows load their own pictures.
  const StripImage* plate = images_.strip(kButtonPicture);
  auto menu = std::make_unique<Button>(kMenuId, plate, 28, 553, this);
  menu->setCaption(texts.text(kMenuCaption), kCaptionColour, kCaptionColour, kCaptionColour);
  addChild(std::move(menu));
  auto credits = std::make_unique<Button>(kCreditsId, plate, 610, 553, this);
  credits->setCaption(texts.text(kCreditsCaption), kCaptionColour, kCaptionColour, kCaptionColour);
  // control keeps a plain pointer to the child, while the screen owns the button; hidden stays
  // null while it is shown.
  credits_.control = static_cast<Button*>(addChild(std::move(credits)));
  left_.control = static_cast<Button*>(
      addChild(std::make_unique<Button>(kLeftId, "leftarrow.png", 345, 541, this)));
  right_.control = static_cast<Button*>(
      addChild(std::make_unique<Button>(kRightId, "rightarrow.png", 428, 541, this)));
}

HelpScreen::~HelpScreen() {
  // The buttons draw from the bank's strip, so they go first.
  deleteChildren();
  // The hidden buttons are not children, so deleteChildren does not free them.
  left_.hidden.reset();
  right_.hidden.reset();
  credits_.hidden.reset();
  // The strip is given back only if the bank still exists.
  if (ImageBank::exists()) {
    images_.release(kButtonPicture, false);
  }
}

void HelpScreen::show(Toggled& toggled) {
  if (toggled.hidden) {
    addChild(std::move(toggled.hidden));
  }
}

// Kept, not destroyed: the control may be the very one whose click is being handled.
void HelpScreen::hide(Toggled& toggled) {
  if (!toggled.hidden) {
    // removeChild hands the button back, and hidden takes it, so control stays valid.
    toggled.hidden.reset(static_cast<Button*>(removeChild(toggled.control).release()));
  }
}

// One arrow changes per tick at most, the left one first.
void HelpScreen::onUpdate() {
  // At first all three buttons are shown; on page 0 the first tick hides the left arrow. On the
  // credits page (6), the tick hides the right arrow, because page_ is at least kLastHelpPage.
  if (page_ > 0 && left_.hidden) {
    show(left_);
  } else if (page_ >= kLastHelpPage && !right_.hidden) {
    hide(right_);
  } else if (page_ <= 0 && !left_.hidden) {
    hide(left_);
  } else if (page_ < kLastHelpPage && right_.hidden) {
    show(right_);
  }
}

// page_ stays between 0 and kCreditsPage, through the clamps and the credits branch in onNotify.
void HelpScreen::onDraw() { display().drawImage(pages_[static_cast<std::size_t>(page_)], 0, 0); }

void HelpScreen::backToMenu() {
  // The screen deactivates itself before it names the menu, so the controller activates the menu
  // on its next tick.
  setActive(false);
  state_.setScreen(SCREEN_MAIN_MENU);
}

bool HelpScreen::onKey(int type, int code, int /*character*/) {
  if (type != KEY_DOWN || code != kKeyEscape) {
    return false;
  }
  backToMenu();
  return true;
}

bool HelpScreen::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  switch (argument) {
    case kMenuId:
      sound_.play(kButtonSound);
      backToMenu();
      return true;
    case kCreditsId:
      sound_.play(kButtonSound);
      // returnPage_ remembers the help page, so the left arrow can lead back to it from the
      // credits.
      returnPage_ = page_;
      page_ = kCreditsPage;
      hide(credits_);
      return true;
    case kRightId:
      sound_.play(kButtonSound);
      // The arrow is still up for the one tick before it is hidden on the credits page;
      // turning from there would leave the Credits button hidden for good.
      if (page_ != kCreditsPage) {
        // For example, on page 5 the arrow leaves page_ at 5.
        page_ = std::min(page_ + 1, kLastHelpPage);
      }
      return true;
    case kLeftId:
      sound_.play(kButtonSound);
      // From the credits, the left arrow goes back to the remembered page and brings back the
      // Credits button.
      if (page_ == kCreditsPage) {
        page_ = returnPage_;
        show(credits_);
      } else {
        page_ = std::max(page_ - 1, 0);
      }
      return true;
    default: return false;
  }
}

}  // namespace greenmoot
