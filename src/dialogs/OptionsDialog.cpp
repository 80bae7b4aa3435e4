/*
 * Shows the options on a fixed pixel grid and turns presses, drags and clicks into writes on the
 * game state's player and settings. Presses on the radios and slider knobs are hit-tested here
 * against rectangles relative to the frame. The four music-track boxes and the close button are
 * child controls that report through onNotify. The knob positions are cached in soundPosition_ and
 * musicPosition_. Everything else is read back from the game state at each draw, so the radios
 * always show the stored values.
 */
#include "dialogs/OptionsDialog.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

#include "dialogs/DialogLook.h"
#include "media/Graphics.h"
#include "media/SoundManager.h"
#include "platform/ConfigFile.h"
#include "records/GameSpeed.h"
#include "state/GameState.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ControlSound.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/TextService.h"

namespace greenmoot {
namespace {

// Texts.
constexpr int kTitleText = 9;
constexpr int kSoundsText = 44;
constexpr int kMusicText = 45;
constexpr int kTracksText = 46;
constexpr int kFullScreenText = 58;
constexpr int kOnText = 59;
constexpr int kOffText = 60;
constexpr int kDifficultyText = 49;
constexpr int kSpeedText = 53;

// Rows (tops) and columns of the layout.
constexpr int kTitleTop = 20;
constexpr int kLabelLeft = 50;
constexpr int kSoundRow = 60;
constexpr int kMusicRow = 120;
constexpr int kTracksRow = 174;
constexpr int kDigitsRow = 204;
constexpr int kFullScreenRow = 239;
constexpr int kFullScreenLabelsRow = 269;
constexpr int kDifficultyRow = 304;
constexpr int kDifficultyLabelsRow = 334;
constexpr int kSpeedRow = 369;
constexpr int kSpeedLabelsRow = 399;
constexpr int kFirstColumn = 200;
constexpr int kColumnStep = 116;
constexpr int kDigitOffset = 16;  // a track's digit, right of its box's left edge

constexpr int kSliderLeft = 200;
constexpr int kKnobLeft = 204;  // plus the position
constexpr int kKnobWidth = 22;  // the knob's hit box
constexpr int kKnobHeight = 32;
constexpr int kDragOffset = 214;  // pointer x minus this is the position: the knob's middle
// drag turns a knob position into a volume with kVolumePerPixel; positionOf turns a volume back
// into a position with kPixelsPerVolume.
constexpr float kVolumePerPixel = 0.004237288f;
constexpr float kPixelsPerVolume = 236.0f;
constexpr int kRadioSize = 32;  // hit box

// A radio group: its choices from left to right.
struct Choice {
  int value;
  int textId;
  int labelLeft;
};
// Each entry holds the stored value, its label's text id and its label's x; the radio itself sits
// at column(index).
constexpr std::array<Choice, 3> kDifficulties{{{0, 50, 197}, {1, 55, 303}, {2, 52, 429}}};
constexpr int kStopTime = -1;  // the speed choice that stops time
// Entry 0 is the stop-time choice, which selectedSpeed and press recognise through isTimeStopped
// rather than by value.
constexpr std::array<Choice, 4> kSpeeds{
    {{kStopTime, 54, 177}, {kSlowSpeed, 56, 312}, {kNormalSpeed, 55, 419}, {kFastSpeed, 57, 545}}};

// Column 0 is at x 200 and each next one 116 further right, so index 2 gives 432.
int column(std::size_t index) { return kFirstColumn + kColumnStep * static_cast<int>(index); }

Rect radioBox(int x, int y) { return Rect{x, y, x + kRadioSize, y + kRadioSize}; }

// The knob's hit box starts 204 + position pixels from the frame's left: position 100 covers x
// 304..326 and 32 rows down from the slider's row.
Rect knobBox(int position, int row) {
  return Rect{kKnobLeft + position, row, kKnobLeft + kKnobWidth + position, row + kKnobHeight};
}

// Truncates, so a volume that lands just under a whole pixel gives the pixel below.
int positionOf(float volume) { return static_cast<int>(volume * kPixelsPerVolume); }

// The speed radio that shows the stored speed, or none (-1) for a speed the game never sets.
int selectedSpeed(std::int32_t speed) {
  // A stopped time selects the first radio whatever running speed is kept underneath it.
  if (isTimeStopped(speed)) {
    return 0;
  }
  // Starts at 1 because entry 0 was handled above.
  for (std::size_t i = 1; i < kSpeeds.size(); ++i) {
    if (kSpeeds[i].value == speed) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string_view text(int id) { return TextService::instance().text(id); }

}  // namespace

// The knob positions come from the player's stored volumes, so reopening the dialog puts each knob
// where it was left.
OptionsDialog::OptionsDialog(std::string_view closeCaption, bool green)
    : Dialog(false),
      tiles_(loadDialogTiles(green)),
      radioBlank_("radioblank.png"),
      radioSelected_("radioselected.png"),
      sliderTrack_("WideSlider2.png"),
      sliderKnob_("sliderhandle.png"),
      checkStrip_("CheckboxStrip.png", 2) {
  setFrame(*tiles_, kWidth, kHeight);
  const GameState& state = GameState::instance();
  const PlayerBlock& player = state.player;
  soundPosition_ = positionOf(player.soundVolume);
  musicPosition_ = positionOf(player.musicVolume);
  // The full-screen radios are only shown and hit-tested when neither config key forces a display
  // mode.
  fullScreenRow_ =
      readConfigInt("ForceFullScreen", 0) == 0 && readConfigInt("ForceWindowed", 0) == 0;

  // Box i gets id kFirstTrackId + i and starts checked when the player's flag for that track is
  // nonzero.
  for (std::size_t i = 0; i < trackBoxes_.size(); ++i) {
    auto box = std::make_unique<CheckBox>(kFirstTrackId + static_cast<int>(i), &checkStrip_,
                                          column(i), kTracksRow, this);
    box->setChecked(player.musicTracks[i] != 0);
    trackBoxes_[i] = static_cast<CheckBox*>(addChild(std::move(box)));
  }
  close_ = static_cast<Button*>(
      addChild(makeDialogButton(this, kCloseId, kDialogSmallButtonPicture, closeCaption)));
  close_->setSounds(kNoSound, kNoSound);  // closing plays the sound instead
  const Rect frame = frameArea();
  // Centred across the frame, with its top two button heights plus 14 pixels above the frame's
  // bottom.
  close_->moveTo((frame.width() - close_->width()) / 2, frame.height() - 2 * close_->height() + 14);
}

OptionsDialog::~OptionsDialog() = default;

const CheckBox& OptionsDialog::trackBox(int track) const {
  // Out-of-range tracks are clamped, so 0 gives track 1's box and 9 gives track 4's.
  return *trackBoxes_[static_cast<std::size_t>(std::clamp(track, 1, 4) - 1)];
}

// Pointer coordinates are made frame-relative before press or drag. Moves and releases return
// false even while dragging.
bool OptionsDialog::onMouse(int type, int x, int y) {
  const Rect frame = frameArea();
  switch (type) {
    case MOUSE_PRESS: return press(x - frame.left, y - frame.top);
    case MOUSE_MOVE:
      if (dragging_ != Slider::kNone && !InputRouter::instance().isPressed()) {
        // The release went to a control on the way: the drag is over all the same.
        dragging_ = Slider::kNone;
      }
      if (dragging_ != Slider::kNone) {
        drag(x - frame.left);
      }
      return false;
    case MOUSE_RELEASE: {
      // Read before dragging_ is cleared, so only a sound-slider drag ends with a sample at the
      // new volume.
      const bool soundDragged = dragging_ == Slider::kSound;
      dragging_ = Slider::kNone;
      if (soundDragged) {
        SoundManager::instance().play(kDialogHoverSound);  // the new effects volume
      }
      return false;
    }
    default: return false;
  }
}

// The checks run in order and the first hit wins: full-screen radios, then the music knob, then
// the sound knob, then the speed radios, then the difficulty radios.
bool OptionsDialog::press(int x, int y) {
  const auto hit = [x, y](const Rect& box) { return box.contains(x, y); };
  if (fullScreenRow_) {
    if (hit(radioBox(column(0), kFullScreenRow))) {
      chooseFullScreen(true);
      return true;
    }
    if (hit(radioBox(column(1), kFullScreenRow))) {
      chooseFullScreen(false);
      return true;
    }
  }
  if (hit(knobBox(musicPosition_, kMusicRow))) {
    dragging_ = Slider::kMusic;
    return true;
  }
  if (hit(knobBox(soundPosition_, kSoundRow))) {
    dragging_ = Slider::kSound;
    return true;
  }
  // These writes go straight into the player, and drawContent reads them back on the next frame.
  PlayerBlock& player = GameState::instance().player;
  for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
    if (!hit(radioBox(column(i), kSpeedRow))) {
      continue;
    }
    if (kSpeeds[i].value != kStopTime) {
      player.gameSpeed = kSpeeds[i].value;  // also lets time run again
    } else if (!isTimeStopped(player.gameSpeed)) {
      // Adding the offset only when time is running keeps a second press on "stop" from adding it
      // twice.
      player.gameSpeed += kTimeStoppedOffset;  // the running speed is kept for later
    }
    return true;
  }
  for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
    if (hit(radioBox(column(i), kDifficultyRow))) {
      player.difficulty = kDifficulties[i].value;
      return true;
    }
  }
  return false;
}

// Only called while a slider is being dragged, so the else branch always means the music slider.
void OptionsDialog::drag(int x) {
  PlayerBlock& player = GameState::instance().player;
  SoundManager& sound = SoundManager::instance();
  // A pointer at x 314 gives position 100; anything left of 214 gives 0 and anything past 454
  // gives kSliderRange.
  const int position = std::clamp(x - kDragOffset, 0, kSliderRange);
  const float volume = static_cast<float>(position) * kVolumePerPixel;
  if (dragging_ == Slider::kSound) {
    player.soundVolume = volume;
    sound.setEffectsVolume(volume);
    // Recomputed from the stored volume rather than taken from position, so the knob sits where
    // positionOf would place it on the next open.
    soundPosition_ = positionOf(volume);
  } else {
    player.musicVolume = volume;
    sound.setMusicVolume(volume);
    musicPosition_ = positionOf(volume);
  }
}

// Read from the setting at every draw: Alt+Enter changes it while the dialog is open.
bool OptionsDialog::fullScreenChoice() const {
  return GameState::instance().settings.fullScreen != 0;
}

// The setting is stored even without a Graphics instance.
void OptionsDialog::chooseFullScreen(bool on) {
  GameState::instance().settings.fullScreen = on ? 1 : 0;
  Graphics* graphics = Graphics::instance();
  if (graphics == nullptr) {
    return;
  }
  // The mode is only switched when the window is not already in the chosen mode.
  if (on && graphics->isWindowed()) {
    graphics->goFullScreen();
  } else if (!on && !graphics->isWindowed()) {
    graphics->goWindowed();
  }
}

bool OptionsDialog::onNotify(int code, int argument) {
  if (code != MSG_CLICKED) {
    return false;
  }
  if (argument == kCloseId) {
    SoundManager::instance().play(kDialogHoverSound);
    close();
    return true;
  }
  // Ids 4..7 are the four track boxes.
  if (argument >= kFirstTrackId && argument < kFirstTrackId + 4) {
    trackClicked(argument);
    return true;
  }
  return false;
}

// All four boxes go into the flags first, so the sound manager sees the whole choice.
void OptionsDialog::trackClicked(int id) {
  auto& tracks = GameState::instance().player.musicTracks;
  for (std::size_t i = 0; i < trackBoxes_.size(); ++i) {
    tracks[i] = trackBoxes_[i]->isChecked() ? 1 : 0;
  }
  // Id 6, for example, is track 3. That track is selected if its box is now checked, and 0 is
  // passed when it was just unchecked.
  const int track = id - kFirstTrackId + 1;
  SoundManager::instance().selectTrack(tracks[static_cast<std::size_t>(track - 1)] != 0 ? track
                                                                                        : 0);
}

// x and y are frame-relative, like the hit boxes in press.
void OptionsDialog::drawRadio(int x, int y, bool selected) {
  const Rect frame = frameArea();
  display().drawImage(selected ? radioSelected_ : radioBlank_, frame.left + x, frame.top + y);
}

// Draws title, sliders, track digits, the optional full-screen row, difficulty and speed, all
// offset by the frame's top-left corner.
void OptionsDialog::drawContent() {
  Graphics& graphics = display();
  const Rect frame = frameArea();
  const auto label = [&](int id, int x, int y) {
    graphics.drawText(text(id), frame.left + x, frame.top + y, kDialogTextColour);
  };
  const PlayerBlock& player = GameState::instance().player;

  graphics.drawTextCentred(text(kTitleText), frame.left + frame.width() / 2, frame.top + kTitleTop,
                           kDialogTextColour);

  label(kSoundsText, kLabelLeft, kSoundRow);
  label(kMusicText, kLabelLeft, kMusicRow);
  // The track image and the knob are drawn for both sliders, the knob shifted by its cached
  // position.
  for (const auto& [row, position] :
       {std::pair{kSoundRow, soundPosition_}, std::pair{kMusicRow, musicPosition_}}) {
    graphics.drawImage(sliderTrack_, frame.left + kSliderLeft, frame.top + row);
    graphics.drawImage(sliderKnob_, frame.left + kKnobLeft + position, frame.top + row);
  }

  label(kTracksText, kLabelLeft, kTracksRow);
  // Digits 1..4 are drawn under the check boxes, which draw themselves as child controls.
  for (std::size_t i = 0; i < trackBoxes_.size(); ++i) {
    graphics.drawText(std::to_string(i + 1), frame.left + column(i) + kDigitOffset,
                      frame.top + kDigitsRow, kDialogTextColour);
  }

  if (fullScreenRow_) {
    label(kFullScreenText, kLabelLeft, kFullScreenRow);
    drawRadio(column(0), kFullScreenRow, fullScreenChoice());
    drawRadio(column(1), kFullScreenRow, !fullScreenChoice());
    label(kOnText, column(0), kFullScreenLabelsRow);
    label(kOffText, column(1), kFullScreenLabelsRow);
  }

  label(kDifficultyText, kLabelLeft, kDifficultyRow);
  // For a difficulty outside 0..2 no radio is drawn at all, though the labels still are.
  const bool knownDifficulty = player.difficulty >= 0 && player.difficulty <= 2;
  for (std::size_t i = 0; i < kDifficulties.size(); ++i) {
    if (knownDifficulty) {
      drawRadio(column(i), kDifficultyRow, kDifficulties[i].value == player.difficulty);
    }
    label(kDifficulties[i].textId, kDifficulties[i].labelLeft, kDifficultyLabelsRow);
  }

  label(kSpeedText, kLabelLeft, kSpeedRow);
  // When selectedSpeed returns -1 the speed radios are left out and only their labels show.
  const int speed = selectedSpeed(player.gameSpeed);
  for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
    if (speed >= 0) {
      drawRadio(column(i), kSpeedRow, static_cast<int>(i) == speed);
    }
    label(kSpeeds[i].textId, kSpeeds[i].labelLeft, kSpeedLabelsRow);
  }
}

}  // namespace greenmoot
