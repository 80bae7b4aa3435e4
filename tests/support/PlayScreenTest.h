#pragma once

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "bugs/Bug.h"
#include "bugs/EffectPool.h"
#include "dialogs/ConfirmDialog.h"
#include "dialogs/MessageWindow.h"
#include "dialogs/StatusLine.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "media/SoundManager.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "records/GameSpeed.h"
#include "shop/ChemicalTray.h"
#include "shop/NewGameRules.h"
#include "state/GameState.h"
#include "state/ScreenId.h"
#include "support/FakeAudio.h"
#include "support/IsolatedFiles.h"
#include "support/ScriptedWindowHost.h"
#include "ui/Button.h"
#include "ui/CurrentScreen.h"
#include "ui/Events.h"
#include "ui/InputRouter.h"
#include "ui/ModalScreen.h"
#include "ui/Screen.h"
#include "ui/TextService.h"
#include "ui/UiClock.h"

namespace greenmoot {

inline std::ostream& operator<<(std::ostream& out, const PixelPoint& point) {
  return out << '(' << point.x << ", " << point.y << ')';
}

namespace test {

// A dialog that ran its own loop over the screen: what it was and when (wall-clock
// seconds of its first frame and after its last one).
struct SeenDialog {
  std::string kind;
  int textId = 0;
  std::int64_t openedAt = 0;
  std::int64_t closedAt = 0;
};

// A bought seed of these kinds.
inline SeedRecord seedOf(int foliage, int flower, int value = 1) {
  SeedRecord seed;
  seed.parentAFoliage = seed.parentAFlower = seed.parentBFoliage = seed.parentBFlower = -1;
  seed.foliageKind = foliage;
  seed.flowerKind = flower;
  seed.occupied = 1;
  seed.picture = seedPicture(foliage, flower);
  seed.value = value;
  return seed;
}

// Every play-screen test: a new game in its own save folder, the real pictures and font, a
// virtual clock that moves 1/30 s a frame and a sound device that records what plays. No
// tutorial message is pending unless a test sets one. The derived fixture shows its screen
// with show(); the player acts through the input router; a dialog that runs its own loop is
// answered from the window's per-frame script.
class PlayScreenTest : public ::testing::Test {
 protected:
  static constexpr std::int64_t kStartMillis = 1'700'000'000'000;
  static constexpr int kGameAgeSeconds = 86'400;  // clock time before the game starts
  static constexpr int kAnswerFrame = 12;         // a dialog has faded in by its 12th frame
  static constexpr int kFramesPerSecond = 30;

  void SetUp() override {
    InputRouter::shutdown();
    GameState::release();
    Logger::release();
    std::srand(7);
    files_ = std::make_unique<IsolatedFiles>();
    const std::filesystem::path root = Paths::executableFolder().parent_path();
    ASSERT_TRUE(std::filesystem::exists(root / "images" / "main_bg.png"))
        << "the painted pictures are missing under " << root;
    Paths::setAssetRootOverride(root);

    clock_ = std::make_shared<VirtualClock>(kStartMillis);
    GameState::useClock(clock_);
    UiClock::useClock(clock_);
    Logger::useClock(clock_);
    CurrentScreen::setSource([] { return GameState::instance().currentScreen(); });

    auto host = std::make_unique<ScriptedWindowHost>();
    host_ = host.get();
    host_->onFrame = [this](int) { onWindowFrame(); };
    Graphics::create(std::move(host), 800, 600, true);
    font_ = loadSmallFont();
    Graphics::instance()->setDefaultFont(font_.get());
    TextService::instance().createFont();
    SoundManager::create(audio_, [] { return MusicOptions{}; });

    GameState& game = GameState::instance();
    game.setPlantRebuild([] {
      if (PlantManager::exists()) {
        PlantManager::instance().afterLoad();
      }
    });
    game.setNewGameRules(newGameRules());
    clock_->jump(kGameAgeSeconds);
    game.newGame();
    buildSpeciesNames(game.speciesNames);
    player().tutorialPending.fill(0);
    player().gameSpeed = kNormalSpeed;
  }

  static void TearDownTestSuite() { ImageBank::shutdown(); }

  void TearDown() override {
    answers_.clear();
    watcher_ = nullptr;
    shown_.reset();
    TextService::shutdown();
    // The image bank keeps its decoded pictures until the suite ends (TearDownTestSuite):
    // decoding them again is most of what starting a test costs.
    EffectPool::release();
    StatusLine::release();
    PlantManager::release();
    ChemicalTray::release();
    Bug::release();
    Graphics::release();
    font_.reset();
    InputRouter::shutdown();
    Logger::release();
    SoundManager::release();
    GameState::release();
    InputRouter::shutdown();
    CurrentScreen::setSource({});
    CurrentScreen::setAvailability({});
    GameState::useClock(nullptr);
    UiClock::useClock(nullptr);
    Logger::useClock(nullptr);
    Paths::setAssetRootOverride(std::nullopt);
    files_.reset();
  }

  // Builds the screen from `arguments`, which enter() then shows.
  template <typename ScreenType, typename... Arguments>
  ScreenType* build(int screenId, Arguments&&... arguments) {
    auto screen = std::make_unique<ScreenType>(std::forward<Arguments>(arguments)...);
    ScreenType* built = screen.get();
    shown_ = std::move(screen);
    shownId_ = screenId;
    return built;
  }
  // Builds the screen and shows it as the controller does, with its first frame run.
  template <typename ScreenType, typename... Arguments>
  ScreenType* show(int screenId, Arguments&&... arguments) {
    ScreenType* shown = build<ScreenType>(screenId, std::forward<Arguments>(arguments)...);
    enter();
    return shown;
  }
  // The screen becomes the current one again, as the controller shows it, and runs a frame.
  void enter() {
    state().setScreen(shownId_);
    shown_->setActive(true);
    frame();
  }
  Screen& shown() { return *shown_; }

  static GameState& state() { return GameState::instance(); }
  static PlayerBlock& player() { return GameState::instance().player; }
  static SeedRecord& traySeed(int slot) { return player().seeds[static_cast<std::size_t>(slot)]; }
  static SeedRecord& seedPlace(int place) {
    return player().seeds[static_cast<std::size_t>(place)];
  }
  static int held() { return player().heldObject; }
  static int statusId() { return StatusLine::instance().currentId(); }
  static int statusStyle() { return StatusLine::instance().style(); }
  std::int64_t now() const { return state().wallSeconds(); }

  // One game frame: the screen updates and draws, the frame ends, 1/30 s passes.
  void frame(int count = 1) {
    for (int i = 0; i < count; ++i) {
      shown_->update();
      shown_->draw();
      openDialog_ = nullptr;
      Graphics::instance()->endFrame();
      // The window's frame limit guards the loops of dialogs: it counts from here.
      host_->frames = 0;
      host_->quit = false;
    }
  }
  // Frames until `done` holds; the number it took, or -1 (a failure) after `cap` frames.
  template <typename Done>
  int stepUntil(Done done, int cap, const char* what = "the condition") {
    for (int count = 0; count <= cap; ++count) {
      if (done()) {
        return count;
      }
      frame();
    }
    ADD_FAILURE() << what << " did not come within " << cap << " frames";
    return -1;
  }

  // The mouse, as the window reports it.
  void move(int x, int y) {
    openDialog_ = nullptr;
    InputRouter::instance().mouse(MOUSE_MOVE, x, y);
  }
  void press(int x, int y) {
    openDialog_ = nullptr;
    InputRouter::instance().mouse(MOUSE_PRESS, x, y);
  }
  void release(int x, int y) {
    openDialog_ = nullptr;
    InputRouter::instance().mouse(MOUSE_RELEASE, x, y);
  }
  void move(PixelPoint at) { move(at.x, at.y); }
  void press(PixelPoint at) { press(at.x, at.y); }
  void release(PixelPoint at) { release(at.x, at.y); }
  // Goes there, presses, holds for a frame and lets go.
  void click(PixelPoint at) {
    move(at);
    press(at);
    frame();
    release(at);
  }
  // Picks up at `from`, carries it over a frame to `to` and lets go there.
  void drag(PixelPoint from, PixelPoint to) {
    move(from);
    press(from);
    frame();
    move(to);
    frame();
    release(to);
  }
  // A key as the window reports it: pressed, the character it types, released.
  void key(int code, int character = 0) {
    openDialog_ = nullptr;
    sendKey(code, character);
  }
  static void sendKey(int code, int character) {
    InputRouter& router = InputRouter::instance();
    router.key(KEY_DOWN, code, 0);
    if (character != 0) {
      router.key(KEY_CHAR, 0, character);
    }
    router.key(KEY_UP, code, 0);
  }
  void type(const std::string& text) {
    openDialog_ = nullptr;
    for (const char character : text) {
      InputRouter::instance().key(KEY_CHAR, 0, static_cast<unsigned char>(character));
    }
  }

  PixelPoint buttonCentre(int id) const {
    const Rect rect = button(id).getRect();
    return PixelPoint{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  const Button& button(int id) const {
    const Control* control = shown_->findChild(id);
    EXPECT_NE(control, nullptr) << "button " << id;
    return *static_cast<const Button*>(control);
  }

  static SeedRecord seedOf(int foliage, int flower, int value = 1) {
    return test::seedOf(foliage, flower, value);
  }
  static void fillStorage() {
    for (std::size_t place = 9; place < player().seeds.size(); ++place) {
      player().seeds[place] = seedOf(2, 2);
    }
  }

  // Sounds played since the test began (or since forgetSounds).
  int timesPlayed(int id) const {
    int count = 0;
    for (const FakeAudio::Voice& voice : audio_.voices) {
      count += voice.file == SoundManager::effectFile(id) ? 1 : 0;
    }
    return count;
  }
  bool played(int id) const { return timesPlayed(id) > 0; }
  void forgetSounds() { audio_.voices.clear(); }

  // Answers for the dialogs to come, one each in the order they open, given on the
  // dialog's 12th frame. A dialog without an answer fails the test and is closed.
  void answerNext(std::function<void(ModalScreen&)> answer) {
    answers_.push_back(std::move(answer));
  }
  void answerOk() { answerNext(&clickOk); }
  // Instead of one answer each, `watcher` sees every frame of every dialog with the number
  // of frames it has been open, and acts when it sees fit.
  void watchDialogs(std::function<void(ModalScreen&, int frame)> watcher) {
    watcher_ = std::move(watcher);
  }
  void answerCancel() { answerNext(&clickCancel); }
  static void clickOk(ModalScreen& dialog) {
    if (const auto* message = dynamic_cast<MessageWindow*>(&dialog)) {
      clickControl(message->okButton());
    } else if (const auto* question = dynamic_cast<ConfirmDialog*>(&dialog)) {
      clickControl(question->okButton());
    } else {
      ADD_FAILURE() << "no OK on a " << dialog.describe().kind;
    }
  }
  static void clickCancel(ModalScreen& dialog) {
    const auto* question = dynamic_cast<ConfirmDialog*>(&dialog);
    if (question == nullptr || question->cancelButton() == nullptr) {
      ADD_FAILURE() << "no Cancel on a " << dialog.describe().kind;
      return;
    }
    clickControl(*question->cancelButton());
  }
  static void clickControl(const Control& control) {
    const Rect rect = control.getRect();
    const int x = (rect.left + rect.right) / 2;
    const int y = (rect.top + rect.bottom) / 2;
    InputRouter& router = InputRouter::instance();
    router.mouse(MOUSE_MOVE, x, y);
    router.mouse(MOUSE_PRESS, x, y);
    router.mouse(MOUSE_RELEASE, x, y);
  }
  const std::vector<SeenDialog>& dialogs() const { return dialogs_; }

  // The log file's text so far (the log is closed to read it).
  static std::string logText() {
    Logger::release();
    std::ifstream file(Paths::logFile());
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::unique_ptr<IsolatedFiles> files_;
  std::shared_ptr<VirtualClock> clock_;
  ScriptedWindowHost* host_ = nullptr;
  std::unique_ptr<Font> font_;
  FakeAudio audio_;

 private:
  std::unique_ptr<Screen> shown_;
  int shownId_ = SCREEN_GREENHOUSE;

  // The end of every frame, the game's and every dialog's: note the dialogs, give them
  // their answers, and let 1/30 s pass.
  void onWindowFrame() {
    const ModalScreen* open = ModalScreen::innermost();
    if (open != nullptr) {
      if (open != openDialog_) {
        openDialog_ = open;
        dialogFrames_ = 0;
        const ModalDescription what = open->describe();
        dialogs_.push_back(SeenDialog{what.kind, what.textId, now(), 0});
      }
      ++dialogFrames_;
      if (watcher_) {
        watcher_(const_cast<ModalScreen&>(*open), dialogFrames_);
      } else if (dialogFrames_ == kAnswerFrame) {
        if (answers_.empty()) {
          ADD_FAILURE() << "unexpected " << dialogs_.back().kind << " " << dialogs_.back().textId;
          host_->quit = true;
        } else {
          const auto answer = std::move(answers_.front());
          answers_.pop_front();
          answer(const_cast<ModalScreen&>(*open));
        }
      }
    }
    clock_->waitForFrame();
    if (open != nullptr) {
      dialogs_.back().closedAt = now();
    }
  }

  std::deque<std::function<void(ModalScreen&)>> answers_;
  std::function<void(ModalScreen&, int)> watcher_;
  std::vector<SeenDialog> dialogs_;
  const ModalScreen* openDialog_ = nullptr;
  int dialogFrames_ = 0;
};

}  // namespace test
}  // namespace greenmoot
