/*
 * Exercises the options dialog by sending mouse events at points measured from its frame and
 * reading back player settings, audio state and drawn pixels. The fixture helpers turn layout
 * offsets into display points: a radio cell starts 200 + 116 x column pixels from the frame's
 * left, and a slider row is hit 10 pixels below its top. The tests cover the two volume sliders,
 * the game-speed, difficulty and full-screen radio rows, the four music-track boxes and the close
 * button. Each test opens a fresh dialog, and settings written by one click are read straight from
 * the shared game state.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialogs/DialogTestSupport.h"
#include "dialogs/OptionsDialog.h"
#include "platform/Audio.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"

namespace greenmoot {
namespace {

// Column indexes into the speed row, counted from the left, as clickRadio and radioSelected take
// them.
constexpr int kStopTime = 0;  // speed radios from the left
constexpr int kSlow = 1;
constexpr int kNormal = 2;
constexpr int kFast = 3;
// Row offsets from the frame's top, and each radio helper adds its own small inset to these.
constexpr int kSpeedRow = 369;
constexpr int kDifficultyRow = 304;
constexpr int kFullScreenRow = 239;

class OptionsDialogTest : public test::DialogsTest {
 protected:
  std::unique_ptr<OptionsDialog> openOptions() {
    auto dialog = std::make_unique<OptionsDialog>("Done", true);
    open(*dialog);
    return dialog;
  }
  // A point of the dialog's layout on the display.
  static int atX(const OptionsDialog& dialog, int x) { return dialog.frameArea().left + x; }
  static int atY(const OptionsDialog& dialog, int y) { return dialog.frameArea().top + y; }
  static void clickRadio(const OptionsDialog& dialog, int column, int row) {
    // Clicks 16 pixels into the cell, inside the radio picture rather than on its edge.
    click(atX(dialog, 200 + 116 * column + 16), atY(dialog, row + 16));
  }
  static void drag(const OptionsDialog& dialog, int fromX, int row, int toX) {
    InputRouter& router = InputRouter::instance();
    router.mouse(MOUSE_MOVE, atX(dialog, fromX), atY(dialog, row + 10));
    // The move before the press and the move before the release both matter, since the slider
    // tracks the cursor between press and release.
    router.mouse(MOUSE_PRESS, atX(dialog, fromX), atY(dialog, row + 10));
    router.mouse(MOUSE_MOVE, atX(dialog, toX), atY(dialog, row + 10));
    router.mouse(MOUSE_RELEASE, atX(dialog, toX), atY(dialog, row + 10));
  }
  // Whether a radio (either picture) is drawn at this place of the layout.
  static bool radioDrawn(const OptionsDialog& dialog, int column, int row) {
    // Samples a point 5 pixels into the cell, where either radio picture is painted in its solid
    // test colour.
    const Colour seen = pixel(atX(dialog, 200 + 116 * column + 5), atY(dialog, row + 5));
    return seen == colourOf(test::kRadioBlankColour) ||
           seen == colourOf(test::kRadioSelectedColour);
  }
  static bool radioSelected(const OptionsDialog& dialog, int column, int row) {
    return pixel(atX(dialog, 200 + 116 * column + 5), atY(dialog, row + 5)) ==
           colourOf(test::kRadioSelectedColour);
  }
  std::vector<std::string> effectsPlayed() const {
    std::vector<std::string> files;
    // Each played voice adds one file name, so an empty list means no effect was started.
    for (const auto& voice : audio_.voices) {
      files.push_back(voice.file);
    }
    return files;
  }
  static PlayerBlock& player() { return GameState::instance().player; }
};

TEST_F(OptionsDialogTest, SlidersStartAtTheVolumes) {
  player().soundVolume = 0.5f;
  player().musicVolume = 1.0f;
  auto dialog = openOptions();
  // Positions are volume x 236, so 0.5 gives 118 and 1.0 gives 236.
  EXPECT_EQ(dialog->soundPosition(), 118);
  EXPECT_EQ(dialog->musicPosition(), 236);
}

TEST_F(OptionsDialogTest, DraggingTheSoundKnobPastTheEndStopsAt240) {
  auto dialog = openOptions();
  const int knob = 204 + dialog->soundPosition();
  // The press lands 5 pixels inside the knob, at 204 + position, and the cursor is then carried
  // far past the slider's end.
  drag(*dialog, knob + 5, 60, 214 + 400);
  // The expectations treat the cursor's x less 214 as the slider offset and scale it by
  // 0.004237288, and the offset is clamped at 240.
  EXPECT_EQ(player().soundVolume, 240 * 0.004237288f);
  EXPECT_EQ(SoundManager::instance().effectsVolume(), player().soundVolume);
  EXPECT_EQ(dialog->soundPosition(), 240);
  EXPECT_EQ(dialog->dragging(), OptionsDialog::Slider::kNone);
  // The release lets the player hear the new effects volume.
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"rollover_2.ogg"});

  dialog->draw();
  // The knob is drawn starting exactly at 204 + position, so column 239 is still clear of it.
  EXPECT_EQ(pixel(atX(*dialog, 204 + 240), atY(*dialog, 65)), colourOf(test::kKnobColour));
  EXPECT_NE(pixel(atX(*dialog, 204 + 239), atY(*dialog, 65)), colourOf(test::kKnobColour));

  // Dragging to a negative x clamps the offset to 0, which gives a volume of exactly 0.
  drag(*dialog, 204 + 240 + 5, 60, -50);
  EXPECT_EQ(player().soundVolume, 0.0f);
  EXPECT_EQ(dialog->soundPosition(), 0);
}

TEST_F(OptionsDialogTest, TheMusicKnobSetsThePlayingTracksVolumeAtOnce) {
  SoundManager::instance().updateMusic(true, false);  // the menu music plays
  auto dialog = openOptions();
  const int knob = 204 + dialog->musicPosition();
  InputRouter& router = InputRouter::instance();
  router.mouse(MOUSE_PRESS, atX(*dialog, knob + 10), atY(*dialog, 130));
  EXPECT_EQ(dialog->dragging(), OptionsDialog::Slider::kMusic);
  // Moving the cursor by itself updates the volume while the press lasts, and the cursor is now
  // far from the slider's row.
  router.mouse(MOUSE_MOVE, atX(*dialog, 214 + 100), atY(*dialog, 300));  // rows do not matter
  const float volume = 100 * 0.004237288f;
  EXPECT_EQ(player().musicVolume, volume);
  // 100 x 0.004237288 is about 0.4237, and multiplying by 236 and truncating gives the position
  // 100 again.
  EXPECT_EQ(dialog->musicPosition(), static_cast<int>(volume * 236));
  EXPECT_EQ(audio_.music.at(audio_.playingMusic).volume, Audio::volumeFromFraction(volume));
  router.mouse(MOUSE_RELEASE, atX(*dialog, 214 + 100), atY(*dialog, 300));
  EXPECT_TRUE(effectsPlayed().empty());  // only the effects slider plays its sound
  EXPECT_EQ(player().soundVolume, 0.5f);
}

struct SpeedStep {
  int radio;
  std::int32_t speed;  // afterwards
};

// Stop Time keeps the running speed under the 9999 it adds, and adds it only once.
TEST_F(OptionsDialogTest, GameSpeedRadios) {
  auto dialog = openOptions();
  // Starting from 10, Stop Time gives 10 + 9999 = 10009 and a second click leaves that sum alone.
  // Picking a speed replaces the sum outright, so Slow then Stop gives 10014 and Fast then Stop
  // gives 10001.
  const std::vector<SpeedStep> steps{{kStopTime, 10009}, {kStopTime, 10009}, {kNormal, 10},
                                     {kSlow, 15},        {kStopTime, 10014}, {kFast, 2},
                                     {kStopTime, 10001}, {kSlow, 15},        {kNormal, 10}};
  for (std::size_t i = 0; i < steps.size(); ++i) {
    clickRadio(*dialog, steps[i].radio, kSpeedRow);
    EXPECT_EQ(player().gameSpeed, steps[i].speed) << "step " << i;
    dialog->draw();
    // The click alone must move the selection, since it is read back only from the next draw.
    EXPECT_TRUE(radioSelected(*dialog, steps[i].radio, kSpeedRow)) << "step " << i;
  }
}

TEST_F(OptionsDialogTest, DifficultyRadios) {
  auto dialog = openOptions();
  for (const int choice : {0, 2, 1}) {
    clickRadio(*dialog, choice, kDifficultyRow);
    EXPECT_EQ(player().difficulty, choice);
  }
}

// A stored value the game never sets shows no radio in its row, which still answers clicks.
TEST_F(OptionsDialogTest, UnknownValuesShowNoRadios) {
  // Neither 7 nor 5 matches a radio, so both rows start with nothing drawn.
  player().gameSpeed = 7;
  player().difficulty = 5;
  auto dialog = openOptions();
  dialog->draw();
  for (int column = 0; column < 4; ++column) {
    EXPECT_FALSE(radioDrawn(*dialog, column, kSpeedRow)) << column;
  }
  for (int column = 0; column < 3; ++column) {
    EXPECT_FALSE(radioDrawn(*dialog, column, kDifficultyRow)) << column;
  }
  clickRadio(*dialog, kNormal, kSpeedRow);
  clickRadio(*dialog, 2, kDifficultyRow);
  dialog->draw();
  EXPECT_TRUE(radioSelected(*dialog, kNormal, kSpeedRow));
  EXPECT_TRUE(radioSelected(*dialog, 2, kDifficultyRow));
}

TEST_F(OptionsDialogTest, FullScreenRadiosSwitchTheWindow) {
  auto dialog = openOptions();
  ASSERT_TRUE(dialog->showsFullScreenRow());
  EXPECT_FALSE(dialog->fullScreenChoice());
  clickRadio(*dialog, 0, kFullScreenRow);
  // The host counts mode switches, and this count stays at 1.
  clickRadio(*dialog, 0, kFullScreenRow);  // already full screen: no second switch
  EXPECT_EQ(GameState::instance().settings.fullScreen, 1);
  EXPECT_TRUE(dialog->fullScreenChoice());
  EXPECT_FALSE(Graphics::instance()->isWindowed());
  EXPECT_EQ(host_->modeSwitches, 1);
  dialog->draw();
  EXPECT_TRUE(radioSelected(*dialog, 0, kFullScreenRow));
  EXPECT_FALSE(radioSelected(*dialog, 1, kFullScreenRow));

  // Choosing windowed switches back at once, which makes the second real switch.
  clickRadio(*dialog, 1, kFullScreenRow);
  EXPECT_EQ(GameState::instance().settings.fullScreen, 0);
  EXPECT_TRUE(Graphics::instance()->isWindowed());
  EXPECT_EQ(host_->modeSwitches, 2);
}

struct ConfigCase {
  const char* name;
  std::string config;
  bool rowShown;
};

void PrintTo(const ConfigCase& config, std::ostream* out) { *out << config.name; }

class OptionsConfigTest : public OptionsDialogTest,
                          public ::testing::WithParamInterface<ConfigCase> {};

// A mode forced by the settings file hides the full-screen row: not drawn, not clickable.
TEST_P(OptionsConfigTest, ForcedModesHideTheFullScreenRow) {
  // The text is written as the settings file before the dialog opens, and an empty string stands
  // for no file at all.
  useConfig(GetParam().config);
  auto dialog = openOptions();
  const bool shown = GetParam().rowShown;
  EXPECT_EQ(dialog->showsFullScreenRow(), shown);
  dialog->draw();
  EXPECT_EQ(radioDrawn(*dialog, 0, kFullScreenRow), shown);
  EXPECT_EQ(radioDrawn(*dialog, 1, kFullScreenRow), shown);
  clickRadio(*dialog, 0, kFullScreenRow);
  // With the row hidden the same click hits nothing, so the setting stays 0 and the window stays
  // windowed.
  EXPECT_EQ(GameState::instance().settings.fullScreen, shown ? 1 : 0);
  EXPECT_EQ(Graphics::instance()->isWindowed(), !shown);
}

INSTANTIATE_TEST_SUITE_P(
    Configs, OptionsConfigTest,
    ::testing::Values(ConfigCase{"NoFile", "", true},
                      ConfigCase{"ForceWindowed", "[vrk]\nForceWindowed=1\n", false},
                      ConfigCase{"ForceFullScreen", "[vrk]\nForceFullScreen=1\n", false},
                      ConfigCase{"BothZero", "[vrk]\nForceFullScreen=0\nForceWindowed=0\n", true},
                      ConfigCase{"OnlyTheDefault", "[vrk]\nFullScreen=1\n", true}),
    [](const auto& param) { return std::string(param.param.name); });

// Unticking the playing track stops it and the rotation goes on; ticking a track that is
// not playing starts it.
TEST_F(OptionsDialogTest, TrackBoxesRequestTracks) {
  // Starts the rotation outside the menu, so the first track is the one playing.
  SoundManager::instance().updateMusic(false, false);
  ASSERT_EQ(audio_.playingFile(), "song1.ogg");
  auto dialog = openOptions();
  for (int track = 1; track <= 4; ++track) {
    EXPECT_TRUE(dialog->trackBox(track).isChecked()) << track;
  }

  click(dialog->trackBox(1));
  // Track boxes 1 to 4 map to array indexes 0 to 3.
  EXPECT_EQ(player().musicTracks, (std::array<std::int32_t, 4>{0, 1, 1, 1}));
  EXPECT_EQ(audio_.playingFile(), "song2.ogg");

  click(dialog->trackBox(3));  // not playing: switching it off changes nothing audible
  EXPECT_EQ(player().musicTracks, (std::array<std::int32_t, 4>{0, 1, 0, 1}));
  EXPECT_EQ(audio_.playingFile(), "song2.ogg");

  // Ticking track 1 while song2 plays switches back to song1.
  click(dialog->trackBox(1));
  EXPECT_EQ(player().musicTracks, (std::array<std::int32_t, 4>{1, 1, 0, 1}));
  EXPECT_EQ(audio_.playingFile(), "song1.ogg");
}

TEST_F(OptionsDialogTest, TracksOffStayUncheckedWhenReopened) {
  player().musicTracks = {1, 0, 1, 0};
  auto dialog = openOptions();
  for (int track = 1; track <= 4; ++track) {
    // Tracks 1 and 3 were stored as 1, so only their boxes come up ticked.
    EXPECT_EQ(dialog->trackBox(track).isChecked(), track % 2 == 1) << track;
  }
}

TEST_F(OptionsDialogTest, DoneClosesWithASound) {
  auto dialog = openOptions();
  EXPECT_EQ(dialog->closeButton().caption(), "Done");
  click(dialog->closeButton());
  EXPECT_TRUE(dialog->isFinished());
  EXPECT_EQ(effectsPlayed(), std::vector<std::string>{"rollover_2.ogg"});
}

// The close button is centred, its top twice its height above the frame's bottom, plus 14.
TEST_F(OptionsDialogTest, Layout) {
  auto dialog = openOptions();
  const Rect frame = dialog->frameArea();
  EXPECT_EQ(frame, (Rect{80, 44, 720, 556}));  // 640 x 508 in whole 64-pixel tiles
  const Rect close = dialog->closeButton().getRect();
  // 640 x 508 rounds up to 640 x 512, centred at left 80 and top 44. The button is 129 x 34, so it
  // spans x 335 to 464 and y 44 + 512 - 68 + 14 = 502 to 536.
  EXPECT_EQ(close, (Rect{80 + (640 - 129) / 2, 44 + 512 - 2 * 34 + 14, 80 + (640 - 129) / 2 + 129,
                         44 + 512 - 34 + 14}));
  for (int track = 1; track <= 4; ++track) {
    // Track boxes share the radio columns, 116 pixels apart from 200.
    EXPECT_EQ(dialog->trackBox(track).getRect().left, 80 + 200 + 116 * (track - 1)) << track;
    EXPECT_EQ(dialog->trackBox(track).getRect().top, 44 + 174) << track;
  }
}

}  // namespace
}  // namespace greenmoot
