#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "records/PlayerBlock.h"
#include "records/SettingsBlock.h"
#include "state/NewGame.h"
#include "state/ScreenId.h"

namespace greenmoot {

class Clock;

// A one-time notice waiting for its screen; screenId 0 marks a free entry.
struct Notice {
  std::int32_t messageId = 0;
  std::int32_t screenId = 0;
};

// The game's one process-wide record: the current player's game and the shared settings,
// both saved byte for byte, and a runtime tail that is never saved. Also keeps the save
// files, the player slots and the game clock.
class GameState final {
 public:
  static constexpr int kNoticeSlots = 10;
  static constexpr int kSaveInterval = 600;     // wall-clock seconds between periodic saves
  static constexpr int kBackupSlotOffset = 20;  // slot k's backup copy is slot k + 20

  static GameState& instance();
  static bool exists();
  static void release();
  // The clock the game clock and the save timer read; takes effect for the next instance()
  // that creates the record (and for the current one). A SystemClock when never called.
  static void useClock(std::shared_ptr<Clock> clock);
  // The name unused player slots show ("New Player" until told otherwise); set it before
  // the record is created, which names the empty slots.
  static void setEmptySlotName(std::string name);

  GameState(const GameState&) = delete;
  GameState& operator=(const GameState&) = delete;

  std::string title() const { return "Greenmoot"; }
  std::string filePrefix() const { return "Greenmoot"; }
  int displayWidth() const { return 800; }
  int displayHeight() const { return 600; }
  int bitsPerPixel() const { return 32; }
  int frameRate() const { return 30; }

  int currentScreen() const { return screenId; }
  void setScreen(int id) { screenId = id; }
  bool isWindowed() const { return settings.fullScreen == 0; }

  std::filesystem::path imagePath(const std::string& name) const;
  std::filesystem::path soundPath(const std::string& name) const;
  std::filesystem::path savePath(int slot) const;

  // Game clock: seconds since the reference time that every save file carries. When the
  // system clock was set back before the reference, the reference moves to now.
  std::int32_t clockSeconds() const;
  std::int64_t referenceTime() const { return referenceTime_; }
  // Whole hours since the game began (from clock time 0 when none has).
  std::uint32_t hoursPlayed() const;
  // Wall-clock calendar seconds, for the timers that only matter within one run.
  std::int64_t wallSeconds() const;

  // Queues a one-time notice for a screen; false when all ten entries are taken.
  bool postNotice(int messageId, int screenId);
  // The one-time notices: posted only while the message's tutorialPending flag is set,
  // which this clears. False when the flag was clear (or the queue was full).
  bool postOneTimeNotice(int messageId, int screenId);

  // Save files. Slot 0 is the settings block, 1..5 the player block of that slot (21..25
  // their backups, written by save only).
  bool load(int slot);
  bool save(int slot);
  bool saveAll();
  void periodicSave();

  // Player slots.
  void scanSlots();
  bool selectPlayer();  // true when no player exists
  void createPlayer(int slot, const std::string& name);
  void switchPlayer(int slot);
  void deletePlayer(int slot);
  void startOver();

  void newGame();
  void setDefaultOptions();
  void setDefaultSettings();

  // Slot k (1..5) in the settings block.
  std::string slotName(int slot) const;
  void setSlotName(int slot, const std::string& name);
  bool slotIsUsed(int slot) const;

  std::string playerName() const;
  void setPlayerName(const std::string& name);

  // Called whenever the pots' records were replaced (a player loaded, a new game), so the
  // plant objects can be rebuilt from them.
  void setPlantRebuild(std::function<void()> rebuild) { plantRebuild_ = std::move(rebuild); }
  // The parts of a new game that the shop and the plants code own.
  void setNewGameRules(NewGameRules rules) { newGameRules_ = std::move(rules); }

  PlayerBlock player{};
  SettingsBlock settings{};

  // Runtime tail, never saved.
  std::int32_t screenId = SCREEN_SPLASH;
  std::array<Notice, kNoticeSlots> notices{};
  std::array<std::array<std::array<char, 96>, 26>, 26> speciesNames{};  // [foliage][flower]
  std::int64_t nextPlantUpdateTime = 0;  // greenhouse: wall-clock seconds of the next update
  std::uint32_t greenhouseTimer = 0;     // greenhouse: millisecond timer
  std::int32_t selectedPot = 0;          // shelf * 5 + pot
  bool tutorialBusy = false;             // a tutorial message is showing
  std::int64_t nextSaveTime = 0;         // wall-clock seconds of the next periodic save

 private:
  explicit GameState(std::shared_ptr<Clock> clock);

  bool writeBlock(int slot, std::span<const std::uint8_t> block);
  void repairFromBackups();
  void rebuildPlants();

  std::shared_ptr<Clock> clock_;
  mutable std::int64_t referenceTime_ = 0;
  // Player files that could not be read and were loaded from their backups: they are
  // written again at the next full save.
  std::array<bool, kPlayerSlots + 1> restoredFromBackup_{};
  std::function<void()> plantRebuild_;
  NewGameRules newGameRules_;
};

}  // namespace greenmoot
