/*
 * Shows the greenhouse's queued notices and prepares the pots that a tutorial step talks about.
 * tick calls takeQueuedNotice. When the queue is empty, it shows the replay button if tutorial 194
 * or 192 is pending. Otherwise it hides that button, lets runNoticeHooks select or change pots,
 * shows the notice and sets when tick is next due.
 */
#include "bugs/Bug.h"
#include "dialogs/Tutorial.h"
#include "greenhouse/GreenhouseLayout.h"
#include "greenhouse/GreenhouseScreen.h"
#include "media/SoundManager.h"
#include "plants/MagicPlants.h"
#include "state/GameState.h"
#include "ui/Button.h"

namespace greenmoot {
namespace {

constexpr int kBellSound = 42;
// Ids 162 to 209 are tutorial steps and ring the bell.
constexpr int kFirstTutorial = 162;
constexpr int kLastTutorial = 209;
constexpr int kMatureHours = 24;
constexpr int kTutorialButterfly = 3;  // the Fern Butterfly's place among the butterflies

bool isTutorial(int id) { return id >= kFirstTutorial && id <= kLastTutorial; }

// Prompts up to 187 leave the player to act at once; confirmations and the later prompts
// get a longer pause before the next message.
int pauseAfter(int id) {
  // For example, 165 is an odd early prompt and gives 3 seconds, 164 gives 4, 189 gives 4 and a
  // non-tutorial 100 gives 3.
  const bool earlyPrompt = id % 2 == 1 && id >= 163 && id <= 187;
  return isTutorial(id) && !earlyPrompt ? 4 : 3;
}

bool holdsPlant(const PlantRecord& record) {
  return record.planted != 0 && record.foliageKind != 0;
}

}  // namespace

void GreenhouseScreen::takeQueuedNotice() {
  // Nothing is taken while a tutorial is busy. The notice stays queued for a later tick.
  if (state_.tutorialBusy) {
    return;
  }
  const int id = takeNotice(state_, SCREEN_GREENHOUSE);
  // Zero means no notice is queued for this screen.
  if (id == 0) {
    const PlayerBlock& player = state_.player;
    if (!replayButtonShown() &&
        (player.tutorialPending[194] != 0 || player.tutorialPending[192] != 0)) {
      // Moving the stored button into the children shows it. The store is refilled when the button
      // is taken back out below.
      addChild(std::move(replayButtonStore_));
    }
    return;
  }
  if (replayButtonShown()) {
    replayButtonStore_.reset(static_cast<Button*>(removeChild(replayButton_).release()));
  }
  runNoticeHooks(id);
  const bool shown = showNotice(id, *this);
  // The tick comes back after the player has had a moment; a refused notice is retried
  // on the next frame.
  tickDue_ = shown ? state_.wallSeconds() + pauseAfter(id) : 0;
}

void GreenhouseScreen::runNoticeHooks(int id) {
  if (isTutorial(id)) {
    sound_.play(kBellSound, 0.2f);
  }
  PlayerBlock& player = state_.player;
  switch (id) {
    case 177:
    // Selects the first planted pot that is infested. If none is, it infests the first planted pot
    // so the step has something to show.
    case 179: {
      bool found = false;
      for (int index = 0; index < greenhouse::kPotCount && !found; ++index) {
        const PlantRecord& record = player.pots[static_cast<std::size_t>(index)];
        if (holdsPlant(record) && record.infested != 0) {
          selectPot(index / greenhouse::kPotsPerShelf, index % greenhouse::kPotsPerShelf);
          found = true;
        }
      }
      for (int index = 0; index < greenhouse::kPotCount && !found; ++index) {
        PlantRecord& record = player.pots[static_cast<std::size_t>(index)];
        if (holdsPlant(record)) {
          record.infested = 1;
          selectPot(index / greenhouse::kPotsPerShelf, index % greenhouse::kPotsPerShelf);
          found = true;
        }
      }
      break;
    }
    case 181:
      for (int index = 0; index < greenhouse::kPotCount; ++index) {
        PlantRecord& record = player.pots[static_cast<std::size_t>(index)];
        // Makes sure the first mature plant with a cross seed has ripe seeds to harvest. Two are
        // given when none are left, and seedsTaken is reset.
        if (holdsPlant(record) && record.crossSeed.occupied != 0 && record.age >= kMatureHours) {
          if (record.ripeSeeds <= 0) {
            record.ripeSeeds = 2;
            record.seedsTaken = 0;
          }
          selectPot(index / greenhouse::kPotsPerShelf, index % greenhouse::kPotsPerShelf);
          break;
        }
      }
      break;
    case 174:
    case 175:
      for (int index = 0; index < greenhouse::kPotCount; ++index) {
        const PlantRecord& record = player.pots[static_cast<std::size_t>(index)];
        if (holdsPlant(record) && record.age >= kMatureHours) {
          selectPot(index / greenhouse::kPotsPerShelf, index % greenhouse::kPotsPerShelf);
          break;
        }
      }
      break;
    case 187: bug_.forceSpawn(kTutorialButterfly); break;
    default:
      // Notices 200 to 205 end the game once all magic plants are found. The screen switches to
      // the ending and this screen goes inactive.
      if (id >= 200 && id <= 205 && allMagicPlantsFound(player)) {
        state_.setScreen(SCREEN_ENDING);
        setActive(false);
      }
      break;
  }
}

}  // namespace greenmoot
