#pragma once

namespace greenmoot {

class GameState;
class Screen;
struct PlayerBlock;

// The one-shot notices and the tutorial chain. A notice is posted (GameState::postNotice or
// postOneTimeNotice) where its situation arises; the screen it is meant for takes it with
// takeNotice, rings the bell, runs its own hooks and shows it with showNotice. Showing a
// step's confirmation posts the prompt of the next step still pending, so the tutorial runs
// prompt -> player action -> confirmation -> next prompt.

// Where a tutorial step's arrow points; kind 0 for steps without one.
struct NoticeArrow {
  int kind = 0;
  int x = 0;
  int y = 0;
};

// The arrow that goes with a notice id (prompts and confirmations; none for the rest).
NoticeArrow noticeArrow(int id);

// The first notice queued for `screenId`, whose entry is freed; 0 when there is none or a
// notice is showing (GameState::tutorialBusy).
int takeNotice(GameState& state, int screenId);

// The bell of the tutorial and story notices (162..209), rung by the screen that takes one
// just before it shows it. The nursery rings its own sound instead.
void ringNoticeBell(int id);

// Shows notice `id` in a message window over `over` and waits until it is closed, running
// the chain of the tutorial around it. False, with nothing done, while another notice is
// showing.
bool showNotice(int id, Screen& over);

// What every screen but the greenhouse does each frame: takes the first notice queued for
// `screenId`, rings the bell for it and shows it over `over`. False when there was none.
bool showQueuedNotice(int screenId, Screen& over);

// The tutorial instruction that "Replay Tutorial Instruction" posts again: while the last
// steps (selling, the nursery) are still ahead, the prompt of the first step that was asked
// for and not yet done; -1 otherwise.
int nextPendingTutorial(const PlayerBlock& player);

}  // namespace greenmoot
