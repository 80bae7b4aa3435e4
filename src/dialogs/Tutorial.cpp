#include "dialogs/Tutorial.h"

#include <cstddef>

#include "dialogs/MessageWindow.h"
#include "media/SoundManager.h"
#include "records/PlayerBlock.h"
#include "state/GameState.h"
#include "ui/Screen.h"

namespace greenmoot {
namespace {

constexpr int kFirstPrompt = 163;        // tutorial prompts are odd, 163..195
constexpr int kLastPrompt = 195;         // the welcome
constexpr int kFirstConfirmation = 164;  // confirmations are even, 164..194
constexpr int kLastConfirmation = 194;   // entering the nursery ends the chain
constexpr int kTutorialScreen = 1;       // where chained prompts show: the greenhouse
constexpr int kBellSound = 42;           // "buddhist_bell.ogg"
constexpr float kBellVolume = 0.2f;
constexpr int kFirstBellNotice = 162;
constexpr int kLastBellNotice = 209;
constexpr int kLastFlaggedNotice = 208;  // the last id the replay scan reads
constexpr int kLateSteps = 188;          // from here on an odd id may also mark the step under way
constexpr int kSaleConfirmation = 192;

struct StepArrow {
  int id;
  NoticeArrow arrow;
};

// Kinds: 1 up, 2 down, 3 left, 4 right; the point is the arrow's tip on the screen.
constexpr StepArrow kStepArrows[] = {
    {163, {3, 620, 105}},  // a plant
    {164, {2, 80, 280}},   // the selected plant's details
    {165, {3, 50, 160}},   // the soil bag
    {167, {3, 80, 160}},   // the watering can
    {169, {3, 170, 50}},   // the seed tray
    {171, {3, 40, 200}},   // the growth hormone
    {174, {3, 200, 480}},  // the plant's status
    {175, {1, 140, 320}},  // the pollen area
    {177, {2, 520, 570}},  // Supplies
    {178, {1, 750, 90}},   // the insect poison in the shop
    {179, {3, 110, 200}},  // the insect poison in the tool tray
    {181, {1, 70, 340}},   // the seed area
    {183, {2, 400, 570}},  // Seeds
    {185, {3, 120, 160}},  // the shears
    {187, {3, 170, 160}},  // the net
    {189, {2, 630, 570}},  // Collect
    {191, {1, 100, 400}},  // Price and Sell
    {193, {2, 750, 570}},  // Nursery
};

bool isPrompt(int id) { return id % 2 != 0 && id >= kFirstPrompt && id <= kLastPrompt; }
bool isConfirmation(int id) {
  return id % 2 == 0 && id >= kFirstConfirmation && id <= kLastConfirmation;
}

// Flags are read from a save, so ids outside the table read as shown and are never written.
bool isPending(const PlayerBlock& player, int id) {
  return id >= 0 && id < kTutorialMessages &&
         player.tutorialPending[static_cast<std::size_t>(id)] != 0;
}
void markShown(PlayerBlock& player, int id) {
  if (id >= 0 && id < kTutorialMessages) {
    player.tutorialPending[static_cast<std::size_t>(id)] = 0;
  }
}

// A confirmation retires its own prompt and asks for the first step still to be done.
void chainNextPrompt(GameState& state, int confirmation) {
  markShown(state.player, confirmation - 1);
  for (int step = kFirstConfirmation; step <= kLastConfirmation; step += 2) {
    if (isPending(state.player, step)) {
      state.postNotice(step - 1, kTutorialScreen);
      markShown(state.player, step - 1);
      return;
    }
  }
}

// Clears the busy mark however the window ends.
class BusyMark final {
 public:
  explicit BusyMark(GameState& state) : state_(state) { state_.tutorialBusy = true; }
  ~BusyMark() { state_.tutorialBusy = false; }
  BusyMark(const BusyMark&) = delete;
  BusyMark& operator=(const BusyMark&) = delete;

 private:
  GameState& state_;
};

}  // namespace

NoticeArrow noticeArrow(int id) {
  for (const StepArrow& step : kStepArrows) {
    if (step.id == id) {
      return step.arrow;
    }
  }
  return NoticeArrow{};
}

int takeNotice(GameState& state, int screenId) {
  if (state.tutorialBusy || screenId == 0) {
    return 0;
  }
  for (Notice& notice : state.notices) {
    if (notice.screenId != screenId) {
      continue;
    }
    const int id = notice.messageId;
    notice = Notice{};
    if (id != 0) {
      return id;
    }
  }
  return 0;
}

void ringNoticeBell(int id) {
  if (id >= kFirstBellNotice && id <= kLastBellNotice) {
    SoundManager::instance().play(kBellSound, kBellVolume);
  }
}

bool showQueuedNotice(int screenId, Screen& over) {
  const int id = takeNotice(GameState::instance(), screenId);
  if (id == 0) {
    return false;
  }
  ringNoticeBell(id);
  return showNotice(id, over);
}

bool showNotice(int id, Screen& over) {
  GameState& state = GameState::instance();
  if (state.tutorialBusy) {
    return false;
  }
  {
    const BusyMark busy(state);
    NoticeArrow arrow;
    if (isPrompt(id)) {
      arrow = noticeArrow(id);
    } else if (isConfirmation(id)) {
      chainNextPrompt(state, id);
      arrow = noticeArrow(id);
    }
    MessageWindow window(id, arrow.kind, arrow.x, arrow.y);
    window.run(&over, false);
    state.player.pendingTutorial = nextPendingTutorial(state.player);
  }
  return true;
}

int nextPendingTutorial(const PlayerBlock& player) {
  if (!isPending(player, kLastConfirmation) && !isPending(player, kSaleConfirmation)) {
    return -1;
  }
  for (int id = kFirstPrompt; id <= kLastFlaggedNotice; ++id) {
    const bool earlyPrompt = id % 2 != 0 && id < kLateSteps;
    if (isPending(player, id) && !earlyPrompt && !isPending(player, id - 1)) {
      return id - 1;
    }
  }
  return -1;
}

}  // namespace greenmoot
