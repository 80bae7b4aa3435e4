#include "state/GameState.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <span>
#include <system_error>

#include "platform/AtomicFile.h"
#include "platform/Clock.h"
#include "platform/ConfigFile.h"
#include "platform/Paths.h"
#include "platform/SystemClock.h"
#include "records/GameSpeed.h"
#include "state/Random.h"
#include "state/SaveFile.h"
#include "state/SaveRepair.h"

namespace greenmoot {
namespace {

// The name an empty slot shows.
// What an unused player slot is called; the app hands in the string table's text.
std::string& emptySlotName() {
  static std::string name = "New Player";
  return name;
}

std::string newPlayerName() { return emptySlotName(); }

constexpr const char* kDefaultBusinessName = "VRK Games";
constexpr std::size_t kMaxNameLength = 32;

GameState*& current() {
  static GameState* state = nullptr;
  return state;
}

std::shared_ptr<Clock>& chosenClock() {
  static std::shared_ptr<Clock> clock;
  return clock;
}

bool isPlayerSlot(int slot) { return slot >= 1 && slot <= kPlayerSlots; }

template <typename Block>
std::span<const std::uint8_t> bytesOf(const Block& block) {
  return {reinterpret_cast<const std::uint8_t*>(&block), sizeof(Block)};
}

template <typename Block>
void copyInto(Block& block, const std::vector<std::uint8_t>& bytes) {
  std::memcpy(static_cast<void*>(&block), bytes.data(), sizeof(Block));
}

template <std::size_t N>
std::string textOf(const std::array<char, N>& buffer) {
  const auto end = std::find(buffer.begin(), buffer.end(), '\0');
  return std::string(buffer.begin(), end);
}

// Stores at most `limit` characters and clears the rest of the buffer.
template <std::size_t N>
void putText(std::array<char, N>& buffer, const std::string& text, std::size_t limit = N - 1) {
  buffer.fill('\0');
  const std::size_t length = std::min({text.size(), limit, N - 1});
  std::copy_n(text.begin(), length, buffer.begin());
}

std::int32_t formatVersionOf(const std::vector<std::uint8_t>& block) {
  std::int32_t version = 0;
  std::memcpy(&version, block.data() + offsetof(PlayerBlock, formatVersion), sizeof version);
  return version;
}

// A save file of this slot whose block has `size` bytes (and, for a player, our format).
std::optional<SaveFileContents> readUsable(int slot, std::size_t size) {
  const std::size_t accepted[] = {size};
  auto result = readSaveFile(Paths::savePath(slot), accepted);
  auto* contents = std::get_if<SaveFileContents>(&result);
  if (contents == nullptr ||
      (size == sizeof(PlayerBlock) && formatVersionOf(contents->data) != kFormatVersion)) {
    return std::nullopt;
  }
  return std::move(*contents);
}

// The forced display mode wins over the saved choice.
void applyForcedDisplayMode(SettingsBlock& settings) {
  if (readConfigInt("ForceFullScreen", 0) != 0) {
    settings.fullScreen = 1;
  } else if (readConfigInt("ForceWindowed", 0) != 0) {
    settings.fullScreen = 0;
  }
}

}  // namespace

GameState& GameState::instance() {
  if (current() == nullptr) {
    if (!chosenClock()) {
      chosenClock() = std::make_shared<SystemClock>();
    }
    current() = new GameState(chosenClock());
  }
  return *current();
}

bool GameState::exists() { return current() != nullptr; }

void GameState::release() {
  delete current();
  current() = nullptr;
}

void GameState::setEmptySlotName(std::string name) { emptySlotName() = std::move(name); }

void GameState::useClock(std::shared_ptr<Clock> clock) {
  chosenClock() = clock;
  if (current() != nullptr && clock) {
    current()->clock_ = std::move(clock);
  }
}

GameState::GameState(std::shared_ptr<Clock> clock) : clock_(std::move(clock)) {
  referenceTime_ = wallSeconds();
  settings.fullScreen = 0;
  player.gameStartTime = 0;
  nextSaveTime = wallSeconds() + kSaveInterval;
  putText(player.businessName, kDefaultBusinessName);
  player.businessNameLength = static_cast<std::int32_t>(std::strlen(kDefaultBusinessName));
  setDefaultOptions();
  if (!load(0)) {
    setDefaultSettings();
  }
}

std::filesystem::path GameState::imagePath(const std::string& name) const {
  return Paths::imagePath(name);
}

std::filesystem::path GameState::soundPath(const std::string& name) const {
  return Paths::soundPath(name);
}

std::filesystem::path GameState::savePath(int slot) const { return Paths::savePath(slot); }

std::int64_t GameState::wallSeconds() const { return clock_->epochSeconds(); }

std::int32_t GameState::clockSeconds() const {
  const std::int64_t now = wallSeconds();
  if (now < referenceTime_) {
    referenceTime_ = now;  // the system clock was set back
  }
  // Game code adds days and weeks to clock times: the game clock stops well short of the
  // 32-bit limit (some 67 years after the game's reference time) so those sums stay exact.
  constexpr std::int64_t kLatest = std::numeric_limits<std::int32_t>::max() - (1 << 24);
  if (referenceTime_ < now - kLatest) {  // also a damaged save's reference far in the past
    return static_cast<std::int32_t>(kLatest);
  }
  return static_cast<std::int32_t>(now - referenceTime_);
}

std::uint32_t GameState::hoursPlayed() const {
  const std::uint32_t elapsed =
      static_cast<std::uint32_t>(clockSeconds()) - static_cast<std::uint32_t>(player.gameStartTime);
  return elapsed / 3600;
}

bool GameState::postOneTimeNotice(int messageId, int screen) {
  if (messageId < 0 || static_cast<std::size_t>(messageId) >= player.tutorialPending.size()) {
    return false;
  }
  auto& pending = player.tutorialPending[static_cast<std::size_t>(messageId)];
  if (pending == 0) {
    return false;
  }
  pending = 0;
  return postNotice(messageId, screen);
}

bool GameState::postNotice(int messageId, int screen) {
  if (screen == 0) {
    return false;  // would mark the entry free again
  }
  for (Notice& notice : notices) {
    if (notice.screenId == 0) {
      notice = Notice{messageId, screen};
      return true;
    }
  }
  return false;
}

bool GameState::load(int slot) {
  if (slot == 0) {
    auto file = readUsable(0, sizeof(SettingsBlock));
    if (!file) {
      return false;
    }
    referenceTime_ = file->header.referenceTime;
    copyInto(settings, file->data);
    repairSettings(settings);
    applyForcedDisplayMode(settings);
    return true;
  }
  if (!isPlayerSlot(slot)) {
    return false;
  }
  // A player file that cannot be used falls back to the copy written beside it, so one
  // damaged file does not lose the player's game.
  bool fromBackup = false;
  auto file = readUsable(slot, sizeof(PlayerBlock));
  if (!file) {
    file = readUsable(slot + kBackupSlotOffset, sizeof(PlayerBlock));
    fromBackup = true;
  }
  if (!file) {
    return false;
  }
  referenceTime_ = file->header.referenceTime;
  copyInto(player, file->data);
  repairPlayer(player);
  restoredFromBackup_[static_cast<std::size_t>(slot)] = fromBackup;
  rebuildPlants();
  return true;
}

bool GameState::writeBlock(int slot, std::span<const std::uint8_t> block) {
  Paths::ensureDataFolder();
  return writeFileAtomically(Paths::savePath(slot), encodeSaveFile(referenceTime_, block));
}

bool GameState::save(int slot) {
  if (slot == 0) {
    return writeBlock(0, bytesOf(settings));
  }
  if (isPlayerSlot(slot)) {
    const bool written = writeBlock(slot, bytesOf(player));
    if (written) {
      restoredFromBackup_[static_cast<std::size_t>(slot)] = false;
    }
    return written;
  }
  if (isPlayerSlot(slot - kBackupSlotOffset)) {
    return writeBlock(slot, bytesOf(player));
  }
  return false;
}

bool GameState::saveAll() {
  bool saved = save(0);
  const int slot = settings.currentSlot;
  if (slot != 0) {
    saved = save(slot) && saved;
    save(slot + kBackupSlotOffset);
  }
  repairFromBackups();
  return saved;
}

// Player files of other slots that were read from their backups get the backup's bytes.
void GameState::repairFromBackups() {
  for (int slot = 1; slot <= kPlayerSlots; ++slot) {
    bool& restored = restoredFromBackup_[static_cast<std::size_t>(slot)];
    if (!restored || slot == settings.currentSlot) {
      continue;
    }
    const auto backup = readUsable(slot + kBackupSlotOffset, sizeof(PlayerBlock));
    if (backup && writeFileAtomically(Paths::savePath(slot),
                                      encodeSaveFile(backup->header.referenceTime, backup->data))) {
      restored = false;
    }
  }
}

void GameState::periodicSave() {
  const std::int64_t now = wallSeconds();
  if (now > nextSaveTime) {
    nextSaveTime = now + kSaveInterval;
    saveAll();
  }
}

void GameState::scanSlots() {
  newGame();
  if (!load(0)) {
    setDefaultSettings();
    save(0);
  }
  for (int slot = 1; slot <= kPlayerSlots; ++slot) {
    const bool loaded = load(slot);
    setSlotName(slot, loaded ? playerName() : newPlayerName());
    settings.slotUsed[static_cast<std::size_t>(slot - 1)] = loaded ? 1 : 0;
  }
  selectPlayer();
}

bool GameState::selectPlayer() {
  settings.noPlayer = 0;
  if (settings.currentSlot != 0 && load(settings.currentSlot)) {
    return false;
  }
  // A used slot whose file has become unreadable since the scan is given up, rather than
  // letting the slot take over whichever player's data the block still holds.
  for (int slot = 1; slot <= kPlayerSlots; ++slot) {
    if (!slotIsUsed(slot)) {
      continue;
    }
    if (load(slot)) {
      settings.currentSlot = slot;
      return false;
    }
    setSlotName(slot, newPlayerName());
    settings.slotUsed[static_cast<std::size_t>(slot - 1)] = 0;
  }
  newGame();
  setDefaultOptions();
  settings.currentSlot = 0;
  settings.noPlayer = 1;
  return true;
}

void GameState::createPlayer(int slot, const std::string& name) {
  if (name.empty() || !isPlayerSlot(slot)) {
    return;
  }
  if (isTimeStopped(player.gameSpeed)) {
    player.gameSpeed = kNormalSpeed;
  }
  newGame();
  settings.currentSlot = slot;
  settings.slotUsed[static_cast<std::size_t>(slot - 1)] = 1;
  setSlotName(slot, name);
  setPlayerName(name);
  saveAll();
}

void GameState::switchPlayer(int slot) {
  if (!isPlayerSlot(slot)) {
    return;
  }
  saveAll();
  settings.previousSlot = settings.currentSlot;
  settings.currentSlot = slot;
  if (slot != settings.previousSlot) {
    selectPlayer();
  }
}

void GameState::deletePlayer(int slot) {
  if (!isPlayerSlot(slot)) {
    return;
  }
  setSlotName(slot, newPlayerName());
  settings.slotUsed[static_cast<std::size_t>(slot - 1)] = 0;
  // The backup goes too: it is read when the player file is missing, so keeping it would
  // bring the deleted player back at the next start.
  std::error_code ignored;
  std::filesystem::remove(Paths::savePath(slot), ignored);
  std::filesystem::remove(Paths::savePath(slot + kBackupSlotOffset), ignored);
  restoredFromBackup_[static_cast<std::size_t>(slot)] = false;
  if (slot == settings.currentSlot) {
    selectPlayer();
  }
  save(0);
}

void GameState::startOver() {
  const std::string name = playerName();
  newGame();
  setPlayerName(name);
  saveAll();
}

// Resets the player block to a fresh game; the options and the business name stay. The whole
// block is cleared first, so the reserved areas and the online ranks start from their new-game
// values and the prices of step 6 are never drawn with a finished game's magic flags.
void GameState::newGame() {
  const std::int32_t difficulty = player.difficulty;
  const float musicVolume = player.musicVolume;
  const auto musicTracks = player.musicTracks;
  const float soundVolume = player.soundVolume;
  const std::int32_t gameSpeed = player.gameSpeed;
  const auto businessName = player.businessName;
  const std::int32_t businessNameLength = player.businessNameLength;
  const std::uint8_t keptReserved = player.reserved1373[5];

  std::memset(static_cast<void*>(&player), 0, sizeof player);
  player.difficulty = difficulty;
  player.musicVolume = musicVolume;
  player.musicTracks = musicTracks;
  player.soundVolume = soundVolume;
  player.gameSpeed = gameSpeed;
  player.businessName = businessName;
  player.businessNameLength = businessNameLength;
  player.reserved1373 = {0, 0, 0, 0, 1, keptReserved, 1};
  player.reserved1404[5] = 10;

  // The steps keep their order: the random draws are species prices, offers, pot styles and
  // then the starter seeds, so a seeded game can be replayed.
  // 1. The shop's catalogue.
  if (newGameRules_.catalogue) {
    newGameRules_.catalogue(player);
  }
  // 2..5. Identity, collection, species tables and chemical tray cleared.
  player.playerName.fill('\0');
  player.scoreId = 0;
  player.formatVersion = kFormatVersion;
  tutorialBusy = false;
  player.bugCollected.fill(0);
  for (auto& row : player.speciesBaseValue) {
    row.fill(0);
  }
  for (auto& row : player.speciesPrice) {
    row.fill(0);
  }
  clearChemicalTray(player);
  // 6. Every species' worth and asking price.
  if (newGameRules_.speciesTables) {
    newGameRules_.speciesTables(player);
  }
  // 7, 8. No tutorial waiting; a day's imported seeds.
  player.pendingTutorial = -1;
  player.nextOfferRefresh = clockSeconds() + kOfferRefreshSeconds;
  if (newGameRules_.seedOffers) {
    newGameRules_.seedOffers(player);
  }
  // 9..14. Money, hand and tool trays, statistics, discoveries, magic plants, notices.
  player.money = kStartingMoney;
  player.heldObject = 0;
  player.toolFlags = {1, 1};
  player.gameStartTime = 0;
  for (std::int32_t* counter :
       {&player.plantSalesMoney, &player.plantsSold, &player.averagePrice, &player.plantsCured,
        &player.seedsPlanted, &player.waterUsed, &player.branchesPruned, &player.netSwings,
        &player.bugsCaught, &player.nurseryVisitors, &player.magicPlantsFound,
        &player.otherMoneyEarned}) {
    *counter = 0;
  }
  for (auto& row : player.speciesDiscovered) {
    row.fill(0);
  }
  player.magicPlantRestored.fill(0);
  player.tutorialPending.fill(0);
  // 15. Empty pots, their plant objects rebuilt, and a random pot picture each, row by row.
  for (PlantRecord& pot : player.pots) {
    std::memset(static_cast<void*>(&pot), 0, sizeof pot);
  }
  rebuildPlants();
  for (PlantRecord& pot : player.pots) {
    pot.potStyle = randomBelow(6);
  }
  // 16..18. Seeds and chemicals to begin with.
  clearSeeds(player);
  placeStarterSeeds(player);
  fillStarterChemicals(player);
}

void GameState::setDefaultOptions() {
  player.difficulty = 1;
  player.musicVolume = 0.5f;
  player.musicTracks = {1, 1, 1, 1};
  player.soundVolume = 0.5f;
  player.gameSpeed = kNormalSpeed;
}

void GameState::setDefaultSettings() {
  std::memset(static_cast<void*>(&settings), 0, sizeof settings);
  settings.reserved8 = 1;
  settings.fullScreen =
      readConfigInt("FullScreen", 0) != 0 || readConfigInt("ForceFullScreen", 0) != 0 ? 1 : 0;
  applyForcedDisplayMode(settings);
  for (int slot = 1; slot <= kPlayerSlots; ++slot) {
    setSlotName(slot, newPlayerName());
  }
}

std::string GameState::slotName(int slot) const {
  return isPlayerSlot(slot) ? textOf(settings.slotNames[static_cast<std::size_t>(slot - 1)])
                            : std::string();
}

void GameState::setSlotName(int slot, const std::string& name) {
  if (isPlayerSlot(slot)) {
    putText(settings.slotNames[static_cast<std::size_t>(slot - 1)], name, kMaxNameLength);
  }
}

bool GameState::slotIsUsed(int slot) const {
  return isPlayerSlot(slot) && settings.slotUsed[static_cast<std::size_t>(slot - 1)] != 0;
}

std::string GameState::playerName() const { return textOf(player.playerName); }

void GameState::setPlayerName(const std::string& name) {
  putText(player.playerName, name, kMaxNameLength);
}

void GameState::rebuildPlants() {
  if (plantRebuild_) {
    plantRebuild_();
  }
}

}  // namespace greenmoot
