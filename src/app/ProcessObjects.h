#pragma once

#include <memory>

namespace greenmoot {

class Audio;
class Clock;
class SoundManager;

// Every process-wide object of the game in one place: what exists, what it is wired to,
// and the one order in which shutdown releases it. The objects keep their own instance()
// access; this class decides their lifetime.
class ProcessObjects final {
 public:
  // Shutdown releases in three stages, each in its written order: the play objects when
  // the controller shuts down, the display when the controller goes away, the core last.
  enum class Stage { PlayObjects, Display, Core };

  // Hands the clock to everything that reads time (the game clock, the log, the widgets'
  // timers), creates the game record with its hooks into the plants, and connects the
  // toolkit to the record (the screen dialogs belong to) and to the sound (pause news).
  explicit ProcessObjects(std::shared_ptr<Clock> clock);
  // Releases whatever is still alive, stage by stage, and undoes the wiring.
  ~ProcessObjects();
  ProcessObjects(const ProcessObjects&) = delete;
  ProcessObjects& operator=(const ProcessObjects&) = delete;

  // The sound manager over the platform's audio, reading the loaded player's music options.
  static SoundManager& createSound(Audio& audio);
  static void release(Stage stage);
};

}  // namespace greenmoot
