/*
 * The main menu screen builds its buttons and labels once, sends each button click through
 * onNotify to the play, player, options and help handlers, and quits through the graphics object.
 * The name plate's Change button and name label move between the screen's children and owned
 * members as a player becomes current or not, and nameLabel_ points at the label in both places.
 * Mouse moves track the hover areas for the hover sound and feed the mouse's last movement into
 * the wind of the magic dust, which onUpdate spawns each tick and onDraw draws after the pictures.
 */
#include "app/MainMenuScreen.h"

#include <memory>
#include <utility>

#include "bugs/Effect.h"
#include "bugs/EffectPool.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/NameDialog.h"
#include "dialogs/OptionsDialog.h"
#include "dialogs/PlayerDialog.h"
#include "media/Colour.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/SoundManager.h"
#include "state/GameState.h"
#include "state/Random.h"
#include "state/ScreenId.h"
#include "ui/Button.h"
#include "ui/Events.h"
#include "ui/TextBox.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

// Image bank pictures of the menu.
constexpr int kBackground = 12;  // "Menu_BG.jpg"
constexpr int kLogo = 7;         // "logo1.png"
constexpr int kNamePlate = 20;   // "playername_button.png"

constexpr Colour kCaptionColour{186, 185, 215, 255};
constexpr Colour kCaptionLitColour{255, 255, 255, 255};  // pointed at or pressed
constexpr Colour kVersionColour{204, 204, 204, 255};
constexpr Colour kClear{0, 0, 0, 0};

struct ButtonLayout {
  int id;
  int caption;  // string id
  int picture;  // image bank strip
  int x;
  int y;
};

// Options wears the quit picture and Quit the options picture: the captions say what each
// button does. Pictures: 24 "play_button.png", 23 "startover_button.png", 22 "quit_button.png",
// 26 "help_button.png", 25 "options_button.png", 21 "change_button.png".
constexpr ButtonLayout kPlay{MainMenuScreen::kPlayId, 7, 24, 433, 337};
constexpr ButtonLayout kStartOver{MainMenuScreen::kStartOverId, 8, 23, 210, 259};
constexpr ButtonLayout kOptions{MainMenuScreen::kOptionsId, 9, 22, 513, 44};
constexpr ButtonLayout kHelp{MainMenuScreen::kHelpId, 10, 26, 199, 414};
constexpr ButtonLayout kQuit{MainMenuScreen::kQuitId, 11, 25, 304, 521};
constexpr ButtonLayout kChange{MainMenuScreen::kChangeId, 5, 21, 614, 479};

constexpr int kNameCentreX = 670;
constexpr int kNameTop = 440;
constexpr int kVersionText = 14;  // "Version 1.01"
constexpr int kRestartQuestion = 61;
constexpr int kDoneCaption = 400;

constexpr int kDustTicksPerFrame = 13;
constexpr int kDustSpread = 10;  // puffs start 20..29 pixels right of and below the mouse
constexpr int kDustOffset = 20;
constexpr int kPuffsWhileHeld = 3;
constexpr int kPuffChance = 20;  // per cent a tick while the button is up
constexpr int kMaxWind = 10;

}  // namespace

MainMenuScreen::MainMenuScreen()
    : state_(GameState::instance()),
      images_(ImageBank::instance()),
      sound_(SoundManager::instance()),
      texts_(TextService::instance()),
      effects_(EffectPool::instance()) {
  // Fetching the pictures here loads them into the bank up front; the destructor releases each of
  // these ids again.
  images_.image(kBackground);
  images_.image(kLogo);
  images_.strip(kNamePlate);

  // Every button gets the same caption colours, and the lit colour fills both of the last two
  // caption states.
  auto makeButton = [this](const ButtonLayout& layout) {
    auto button = std::make_unique<Button>(layout.id, images_.strip(layout.picture), layout.x,
                                           layout.y, this);
    button->setCaption(texts_.text(layout.caption), kCaptionColour, kCaptionLitColour,
                       kCaptionLitColour);
    return button;
  };
  // Change is not among these children: refreshNamePlate adds it only while a player is current.
  for (const ButtonLayout& layout : {kPlay, kStartOver, kOptions, kHelp, kQuit}) {
    addChild(makeButton(layout));
  }
  changeButton_ = makeButton(kChange);

  // The label starts empty and outside the children, owned by nameLabelStore_; refreshNamePlate
  // fills in the name and adds it.
  nameLabelStore_ = std::make_unique<TextBox>(this, kNameLabelId, kNameCentreX, kNameTop, "",
                                              nullptr, TextAlignment::kCentred, false);
  nameLabel_ = nameLabelStore_.get();

  auto version =
      std::make_unique<TextBox>(this, 5, 580, texts_.text(kVersionText), TextAlignment::kLeft);
  version->setColours(kVersionColour, kClear);
  versionLabel_ = version.get();
  addChild(std::move(version));
}

MainMenuScreen::~MainMenuScreen() {
  // The children go first: the buttons draw from the bank's strips.
  deleteChildren();
  // Whichever plate controls are not children at this point are destroyed here, also before the
  // pictures are released.
  changeButton_.reset();
  nameLabelStore_.reset();
  // Without an existing bank there is nothing to release into, so the loop is skipped.
  if (ImageBank::exists()) {
    for (int id : {kBackground, kLogo, kNamePlate, kPlay.picture, kStartOver.picture,
                   kOptions.picture, kHelp.picture, kQuit.picture, kChange.picture}) {
      images_.release(id, false);
    }
  }
}

// The label is a child exactly while the plate is shown, so its presence answers the question.
bool MainMenuScreen::showsNamePlate() const { return findChild(kNameLabelId) != nullptr; }

void MainMenuScreen::refreshNamePlate() {
  // Slot 0 means no player is current; any other slot shows the plate.
  if (state_.settings.currentSlot != 0) {
    nameLabel_->setText(state_.playerName());
    // The label is laid out again after every text change, so its centring on kNameCentreX follows
    // the new name's width.
    nameLabel_->layout(kNameCentreX, kNameTop, 0, 0);
    // Each store is checked first, so a second refresh with a player current only updates the text
    // and adds nothing twice.
    if (changeButton_) {
      change_ = static_cast<Button*>(addChild(std::move(changeButton_)));
    }
    if (nameLabelStore_) {
      addChild(std::move(nameLabelStore_));
    }
  } else {
    // Kept, not destroyed: the Change button may be the very control whose click led here.
    if (change_ != nullptr && findChild(kChangeId) != nullptr) {
      changeButton_.reset(static_cast<Button*>(removeChild(change_).release()));
    }
    if (findChild(kNameLabelId) != nullptr) {
      nameLabelStore_.reset(static_cast<TextBox*>(removeChild(nameLabel_).release()));
    }
  }
}

void MainMenuScreen::onActivate(bool active) {
  if (active) {
    // Effects another screen left running (the greenhouse's flies) do not belong here.
    effects_.clearAll();
    refreshNamePlate();
  }
}

bool MainMenuScreen::onMouse(int type, int x, int y) {
  switch (type) {
    case MOUSE_MOVE: {
      previousMouse_ = mouse_;
      mouse_ = PixelPoint{x, y};
      int hovered = 0;
      // Areas are tested in order and the first hit wins; hovered is its index plus one, or 0 when
      // none is hit.
      for (std::size_t i = 0; i < kHoverAreas.size(); ++i) {
        if (kHoverAreas[i].contains(x, y)) {
          hovered = static_cast<int>(i) + 1;
          break;
        }
      }
      // The sound plays on entering an area from outside it or from another area, but not on
      // leaving one for empty space or on moving within the same area.
      if (hovered != hovered_ && hovered != 0) {
        sound_.play(kHoverSound);
      }
      hovered_ = hovered;
      break;
    }
    case MOUSE_PRESS: held_ = true; break;
    case MOUSE_RELEASE: held_ = false; break;
    default: break;
  }
  // Every mouse event returns false, whatever its type.
  return false;
}

int MainMenuScreen::calmWind(int value) {
  // Integer halving truncates toward zero, so 45 becomes 22, 11 and then 5, and -25 becomes -12
  // and then -6; values already within -10..10 come back unchanged.
  while (value < -kMaxWind || value > kMaxWind) {
    value /= 2;
  }
  return value;
}

void MainMenuScreen::startPuff() {
  // The wind follows the mouse's last movement, so a fast sweep blows puffs along it, plus a
  // jitter of randomBelow(7) - 3.
  const int windX = calmWind(mouse_.x - previousMouse_.x + randomBelow(7) - 3);
  const int windY = calmWind(mouse_.y - previousMouse_.y + randomBelow(7) - 3);
  const int x = mouse_.x + randomBelow(kDustSpread) + kDustOffset;
  const int y = mouse_.y + randomBelow(kDustSpread) + kDustOffset;
  effects_.startWithWind(kEffectMagicDust, x, y, kDustTicksPerFrame, false, EffectMotion::kWind,
                         windX, windY);
}

void MainMenuScreen::onUpdate() {
  sound_.updateMusic(true, false);
  if (held_) {
    for (int i = 0; i < kPuffsWhileHeld; ++i) {
      startPuff();
    }
  } else if (randomBelow(100) < kPuffChance) {
    startPuff();
  }
}

void MainMenuScreen::onDraw() {
  images_.draw(kBackground);
  images_.drawAt(kLogo, 16, 17, 1.0f, 100);
  images_.drawFrameAt(kNamePlate, 0, 587, 430, 1.0f, 100);
  // The effects are drawn last of the four, so the dust lies over the background, logo and plate.
  effects_.drawAndUpdate();
}

bool MainMenuScreen::onNotify(int code, int argument) {
  // Only clicks are handled, and argument carries the clicked button's id.
  if (code != MSG_CLICKED) {
    return false;
  }
  switch (argument) {
    case kQuitId:
      // Quit still counts as handled when no graphics object exists.
      if (Graphics* graphics = Graphics::instance()) {
        graphics->requestQuit();
      }
      return true;
    case kPlayId: play(false); return true;
    case kStartOverId: play(true); return true;
    case kChangeId: changePlayer(); return true;
    case kOptionsId: openOptions(); return true;
    case kHelpId: openHelp(); return true;
    default: return false;
  }
}

void MainMenuScreen::play(bool startOver) {
  sound_.play(kButtonSound);
  if (startOver) {
    // Declining the question leaves the game as it was and stays on the menu.
    if (!ConfirmDialog::ask(this, kRestartQuestion, true, true)) {
      return;
    }
    state_.startOver();
  }
  int target = SCREEN_GREENHOUSE;
  // A game whose start time is 0 has not begun, so it goes to the first story page instead of the
  // greenhouse; with no current player the name dialog comes first, and any result but 0 stays on
  // the menu.
  if (state_.player.gameStartTime == 0) {
    if (state_.settings.currentSlot == 0) {
      NameDialog names(true);
      if (names.run(this, false) != 0) {
        return;
      }
    }
    target = SCREEN_INTRO_1;
  }
  state_.setScreen(target);
  setActive(false);
}

void MainMenuScreen::changePlayer() {
  sound_.play(kButtonSound);
  bool changed = false;
  {
    PlayerDialog players(true);
    players.run(this, false);
    changed = players.changedGame();
  }
  // Whoever is current now, the plate shows it, even if Play below stops at the name dialog.
  refreshNamePlate();
  // A change that loaded another game goes straight on as if Play had been clicked.
  if (changed) {
    play(false);
  }
}

void MainMenuScreen::openOptions() {
  sound_.play(kButtonSound);
  OptionsDialog options(texts_.text(kDoneCaption), true);
  options.run(this, false);
}

void MainMenuScreen::openHelp() {
  sound_.play(kButtonSound);
  // Help deactivates the screen before switching, where play switches first and deactivates after.
  setActive(false);
  state_.setScreen(SCREEN_HELP);
}

}  // namespace greenmoot
