/*
 * Tests the snapshot screen through SnapshotTest: plants are put in pots, the screen is entered,
 * and input goes through the router. On entry, planted pots with no place get a default one from
 * their index, and plants are ordered by y and then by x. The tests also cover dragging, cycling
 * through scenes, and saving the picture to the fixture's desktop folder, which a second save
 * replaces. Last, a save that fails must leave the earlier file untouched and show a message that
 * fades.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ImageFile.h"
#include "snapshot/SnapshotTestSupport.h"

namespace greenmoot::test {
namespace {

// The column comes from the pot index % 5 and the row from index / 5; pot 13 gets (kDefaultX[3],
// kDefaultY[2]) = (602, 405).
constexpr int kDefaultX[] = {323, 416, 509, 602, 695};
constexpr int kDefaultY[] = {117, 261, 405};

// Returns pot indices in the screen's order; only shown plants are counted.
std::vector<int> orderOf(const SnapshotScreen& screen) {
  std::vector<int> order;
  for (int position = 0; position < screen.count(); ++position) {
    order.push_back(screen.orderAt(position));
  }
  return order;
}

std::string bytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // Reads the whole file; the result is empty if the file cannot be opened.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

int filesIn(const std::filesystem::path& folder) {
  int count = 0;
  // Every entry is counted, folders included, so a temporary file left over would show up.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++count;
  }
  return count;
}

std::uint32_t rgb(const ImageFile& image, int x, int y) {
  // Pixels are stored row by row; the mask drops the top byte so only colour is compared.
  return image.pixels[static_cast<std::size_t>(y * image.width + x)] & 0xFF'FFFFu;
}

TEST_F(SnapshotTest, UnplacedPlantsGetTheirGreenhousePlacesAndAreOrderedByYThenX) {
  for (int index : {13, 7, 3, 1}) {
    plantIn(index);
  }
  enter();
  for (int index : {13, 7, 3, 1}) {
    EXPECT_EQ(pot(index).snapshotX, kDefaultX[index % 5]) << "pot " << index;
    EXPECT_EQ(pot(index).snapshotY, kDefaultY[index / 5]) << "pot " << index;
  }
  // Pots 1 and 3 share y 117 and sort by x (416 before 602), then pot 7 at y 261 and pot 13 at y
  // 405.
  EXPECT_EQ(orderOf(*screen_), (std::vector<int>{1, 3, 7, 13}));
}

TEST_F(SnapshotTest, PlantsOnOneLineAreDrawnLeftToRight) {
  struct Place {
    int index, x, y;
  };
  const Place places[] = {{0, 500, 200}, {1, 300, 200}, {2, 400, 100}, {3, 100, 300}};
  for (const Place& place : places) {
    plantIn(place.index);
    pot(place.index).snapshotX = place.x;
    pot(place.index).snapshotY = place.y;
  }
  enter();
  // Pot 2 has the smallest y, 100; pots 1 and 0 share y 200 and sort by x; pot 3 comes last.
  EXPECT_EQ(orderOf(*screen_), (std::vector<int>{2, 1, 0, 3}));
}

TEST_F(SnapshotTest, EmptyPotIsNotShownAndKeepsItsPosition) {
  plantIn(0);
  pot(4).snapshotX = 400;
  pot(4).snapshotY = 300;
  enter();
  EXPECT_EQ(orderOf(*screen_), (std::vector<int>{0}));
  EXPECT_EQ(pot(4).snapshotX, 400);
  EXPECT_EQ(pot(4).snapshotY, 300);
  // Pot 5 was never planted, so it gets no default place.
  EXPECT_EQ(pot(5).snapshotX, 0);
  EXPECT_EQ(pot(5).snapshotY, 0);
}

TEST_F(SnapshotTest, DroppedPlantIsKeptOnTheScene) {
  plantIn(0);
  plantIn(1);
  enter();
  // Pot 0 sits at its default (323, 117), so pressing at (330, 130) grabs it by an offset of (7,
  // 13).
  move(330, 130);
  press(330, 130);
  frame();
  EXPECT_TRUE(screen_->isDragging());
  move(17, 613);  // the plant follows at the offset it was grabbed by
  frame();
  EXPECT_EQ(pot(0).snapshotX, 10);
  EXPECT_EQ(pot(0).snapshotY, 600);
  release(17, 613);
  frame();
  EXPECT_FALSE(screen_->isDragging());
  // After the drop the plant is at (60, 540), not at (10, 600) where the drag left it; with y 540
  // it now follows pot 1 at y 117.
  EXPECT_EQ(pot(0).snapshotX, 60);
  EXPECT_EQ(pot(0).snapshotY, 540);
  EXPECT_EQ(orderOf(*screen_), (std::vector<int>{1, 0}));
}

TEST_F(SnapshotTest, ChangeSceneThreeTimesComesBackToTheFirstBackground) {
  enter();
  const int expected[] = {1, 2, 0};
  for (int background : expected) {
    // Each click moves to the next background, and after three clicks the first one is back.
    click(SnapshotScreen::kSceneCommand);
    EXPECT_EQ(screen_->background(), background);
  }
}

TEST_F(SnapshotTest, EscapeGoesBackToTheGreenhouse) {
  enter();
  escape();
  EXPECT_EQ(state().currentScreen(), SCREEN_GREENHOUSE);
  EXPECT_FALSE(screen_->isActive());
}

TEST_F(SnapshotTest, SnapshotHoldsBackgroundAndPlantsButNoButtons) {
  plantIn(0);
  enter();
  click(SnapshotScreen::kSnapshotCommand);
  ASSERT_TRUE(std::filesystem::exists(snapshotFile()));
  EXPECT_FALSE(screen_->lastSaveFailed());
  EXPECT_TRUE(screen_->messageShown());
  const ImageFile picture = loadImageFile(snapshotFile());
  ASSERT_EQ(picture.status, ImageFileStatus::kLoaded);
  EXPECT_EQ(picture.width, 800);
  EXPECT_EQ(picture.height, 600);

  const ImageFile background = loadImageFile(Paths::imagePath("arrangementBG01.jpg"));
  ASSERT_EQ(background.status, ImageFileStatus::kLoaded);
  const Rect main = button(SnapshotScreen::kMainCommand).getRect();
  const int x = (main.left + main.right) / 2;
  const int y = (main.top + main.bottom) / 2;
  // At the middle of the Main button, the picture equals the bare background, so the buttons were
  // left out.
  EXPECT_EQ(rgb(picture, x, y), rgb(background, x, y)) << "a button is in the picture";
  EXPECT_EQ(rgb(picture, 250, 40), rgb(background, 250, 40)) << "the sent picture is in it";
}

TEST_F(SnapshotTest, SecondSnapshotReplacesTheFirst) {
  enter();
  click(SnapshotScreen::kSnapshotCommand);
  click(SnapshotScreen::kSceneCommand);
  click(SnapshotScreen::kSnapshotCommand);
  // The folder holds a single file, so the new picture replaced the old one under the same name.
  EXPECT_EQ(filesIn(snapshotFile().parent_path()), 1);
  const ImageFile picture = loadImageFile(snapshotFile());
  const ImageFile second = loadImageFile(Paths::imagePath("arrangementBG02.jpg"));
  ASSERT_EQ(picture.status, ImageFileStatus::kLoaded);
  ASSERT_EQ(second.status, ImageFileStatus::kLoaded);
  EXPECT_EQ(rgb(picture, 400, 300), rgb(second, 400, 300));
}

TEST_F(SnapshotTest, FailedSaveKeepsThePreviousPictureAndSaysSo) {
  enter();
  click(SnapshotScreen::kSnapshotCommand);
  const std::string before = bytesOf(snapshotFile());
  ASSERT_FALSE(before.empty());
  // Something in the way of the temporary file: the new picture cannot be written.
  std::filesystem::path blocker = snapshotFile();
  blocker += ".tmp";
  // A non-empty folder at the temporary path cannot be replaced by a file, so writing the new
  // picture fails.
  std::filesystem::create_directories(blocker / "in-the-way");
  click(SnapshotScreen::kSceneCommand);
  click(SnapshotScreen::kSnapshotCommand);
  EXPECT_TRUE(screen_->lastSaveFailed());
  EXPECT_TRUE(screen_->messageShown());
  EXPECT_EQ(bytesOf(snapshotFile()), before);

  int frames = 0;
  // The message must disappear within 150 frames.
  while (screen_->messageShown() && frames < 150) {
    frame();
    ++frames;
  }
  EXPECT_FALSE(screen_->messageShown()) << "the message fades out";
}

}  // namespace
}  // namespace greenmoot::test
