#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/Paths.h"
#include "snapshot/SnapshotScreen.h"
#include "support/PlayScreenTest.h"
#include "support/ScratchFolder.h"

namespace greenmoot::test {

// The snapshot screen over an empty greenhouse, with its own desktop folder. Tests put
// plants in pots, enter the screen and act through the input router.
class SnapshotTest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    Paths::setDesktopFolderOverride(desktop_.path() / "Desktop");
    ASSERT_TRUE(std::filesystem::exists(Paths::executableFolder().parent_path() / "images" /
                                        "arrangementBG01.jpg"))
        << "the scenes are not painted";
    screen_ = build<SnapshotScreen>(SCREEN_SNAPSHOT);
  }

  void TearDown() override {
    PlayScreenTest::TearDown();
    Paths::setDesktopFolderOverride(std::nullopt);
  }

  static PlantRecord& pot(int index) {
    return state().player.pots[static_cast<std::size_t>(index)];
  }
  // A grown plant in pot `index` (shelf * 5 + pot).
  static PlantRecord& plantIn(int index) {
    PlantRecord& record = pot(index);
    record.hasSoil = 1;
    record.water = 500;
    PlantManager::instance().plantSeed(seedOf(1, 1), index / 5, index % 5);
    record.age = record.steppedAge = record.targetAge = 30.0f;
    record.lastUpdate = static_cast<std::uint32_t>(state().clockSeconds());
    return record;
  }

  void drag(int fromX, int fromY, int toX, int toY) {
    PlayScreenTest::drag(PixelPoint{fromX, fromY}, PixelPoint{toX, toY});
    frame();
  }
  // Clicks the button `id` and lets a frame pass.
  void click(int id) {
    PlayScreenTest::click(buttonCentre(id));
    frame();
  }
  void escape() { key(1000); }

  std::filesystem::path snapshotFile() const {
    return desktop_.path() / "Desktop" / SnapshotScreen::kFileName;
  }

  ScratchFolder desktop_;
  SnapshotScreen* screen_ = nullptr;
};

}  // namespace greenmoot::test
