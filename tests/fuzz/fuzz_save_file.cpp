// A save file as the game meets it at start-up: the input is put in place of both the
// settings file and the first player's file, the slots are scanned (which loads whichever
// block the input's size fits), the plant objects are made again from the loaded pots, and
// every pot is grown through a day of the game clock and drawn a few times offscreen.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "FuzzFiles.h"
#include "media/Font.h"
#include "media/Graphics.h"
#include "media/OffscreenWindow.h"
#include "plants/PlantManager.h"
#include "plants/Species.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "shop/NewGameRules.h"
#include "state/GameState.h"
#include "state/StateJson.h"

using namespace greenmoot;

namespace {

constexpr std::int64_t kStartMillis = 1'767'225'600'000;

struct Scene {
  Scene() : clock(std::make_shared<VirtualClock>(kStartMillis)) {
    Paths::setDataFolderOverride(fuzz::scratch().path());
    Paths::setConfigFilesOverride(std::vector<std::filesystem::path>{});
    GameState::useClock(clock);
    Graphics::create(std::make_unique<OffscreenWindow>(), 800, 600, true);
    font = loadSmallFont();
    Graphics::instance()->setDefaultFont(font.get());
    GameState& state = GameState::instance();
    state.setNewGameRules(newGameRules());
    state.setPlantRebuild([] {
      if (PlantManager::exists()) {
        PlantManager::instance().afterLoad();
      }
    });
    buildSpeciesNames(state.speciesNames);
    PlantManager::instance();
  }
  std::shared_ptr<VirtualClock> clock;
  std::unique_ptr<Font> font;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scene scene;
  GameState& state = GameState::instance();
  fuzz::writeInput(Paths::savePath(0), data, size);
  fuzz::writeInput(Paths::savePath(1), data, size);
  state.scanSlots();
  for (int slot = 1; slot <= 5; ++slot) {
    state.slotName(slot);
  }
  state.playerName();
  dumpSaveFile(Paths::savePath(1)).json.dump();

  // The pots as the player file left them, whether or not the scan kept that player.
  if (state.load(1)) {
    PlantManager& plants = PlantManager::instance();
    const auto now = static_cast<std::uint32_t>(state.clockSeconds());
    for (int step = 0; step < 3; ++step) {
      plants.updateAll(now + static_cast<std::uint32_t>(step) * 28'800);
      for (int shelf = 0; shelf < PlantManager::kShelves; ++shelf) {
        for (int pot = 0; pot < PlantManager::kPotsPerShelf; ++pot) {
          plants.drawPot(shelf, pot, PlantManager::potAnchorX(pot), PlantManager::potAnchorY(shelf),
                         step == 1);
          if (Plant* plant = plants.plantAt(shelf, pot)) {
            plant->isHeavilyPruned();
            plant->hasWitheredLeaves();
            plant->liveBlossomCount();
          }
        }
      }
      plants.isReadyForSale(step, step);
      plants.randomBlossomPoint(step * 5);
    }
  }
  return 0;
}
