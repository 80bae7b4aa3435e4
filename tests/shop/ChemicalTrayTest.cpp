/*
 * Tests the four-slot chemical tray that ChemicalTray keeps inside the current game record's
 * player block. The add, use, remove, clear and read calls go through ChemicalTray::instance(),
 * while the slots are set up and checked directly in GameState::instance().player.chemicalTray.
 * The cases cover filling and topping up slots, emptying a slot at its last dose, refusing numbers
 * outside the chemical range, reading damaged save values, mapping screen points to slots, and
 * drawing one picture frame per held slot. Because the tray reads the record on each call, every
 * fixture first releases the singletons and installs a fixed virtual clock before the first record
 * is created.
 */
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <tuple>
#include <vector>

#include <climits>
#include <gtest/gtest.h>

#include "media/Graphics.h"
#include "media/ImageBank.h"
#include "media/Logger.h"
#include "platform/ImageFile.h"
#include "platform/Paths.h"
#include "platform/VirtualClock.h"
#include "shop/ChemicalTray.h"
#include "state/GameState.h"
#include "support/FakeWindowHost.h"
#include "support/IsolatedFiles.h"

namespace greenmoot {
namespace {

using Slots = std::array<ChemicalSlot, 4>;
using Content = std::tuple<int, int, int>;  // occupied, catalogue number, doses
using Contents = std::array<Content, 4>;

// A value-initialised slot with every field zero, which the tray treats as free.
constexpr ChemicalSlot kFree{};
// Builds an occupied slot; the empty braces leave the second member value-initialised, and the
// catalogue number and doses follow in the order that content() reads them back.
constexpr ChemicalSlot held(int number, int doses) { return ChemicalSlot{1, {}, number, doses}; }
// What content() reports for a slot the tray has freed: the tray zeroes all three fields rather
// than only the occupied flag.
constexpr Content kNone{0, 0, 0};

// A fresh tray over a fresh game record.
class ChemicalTrayTest : public ::testing::Test {
 protected:
  // The tray is released before the record it reads, and the clock is installed before slots()
  // creates the new record through GameState::instance(); filling with kFree makes every test
  // start from an empty tray.
  void SetUp() override {
    ChemicalTray::release();
    GameState::release();
    Logger::release();
    files_ = std::make_unique<test::IsolatedFiles>();
    GameState::useClock(std::make_shared<VirtualClock>(1'700'000'000'000));
    slots().fill(kFree);
  }
  // Graphics and ImageBank are released here as well, for the drawing fixture, and the temporary
  // files go last, after everything that might still use them.
  void TearDown() override {
    ChemicalTray::release();
    Graphics::release();
    ImageBank::shutdown();
    GameState::release();
    GameState::useClock(nullptr);
    Logger::release();
    Paths::setAssetRootOverride(std::nullopt);
    files_.reset();
  }

  // Both helpers look up the singletons on every call, so after GameState::release they reach the
  // new record.
  static ChemicalTray& tray() { return ChemicalTray::instance(); }
  static Slots& slots() { return GameState::instance().player.chemicalTray; }
  // Reads the raw record and bypasses the tray's checks, so damaged values show exactly as they
  // are stored.
  static Content content(int slot) {
    const ChemicalSlot& record = slots()[static_cast<std::size_t>(slot)];
    return {record.occupied, record.catalogueNumber, record.doses};
  }
  static Contents contents() { return {content(0), content(1), content(2), content(3)}; }

  std::unique_ptr<test::IsolatedFiles> files_;
};

// Trace: 30 with 25 doses takes slot 0, 27 takes slot 1, and the second 30 finds slot 0 and adds
// to it (25 + 25 = 50). A free slot reads as number -1 with 0 doses.
TEST_F(ChemicalTrayTest, AddFillsTheLowestFreeSlotOrTopsUpTheSameChemical) {
  EXPECT_TRUE(tray().add(30, 25));
  EXPECT_TRUE(tray().add(27, 15));
  EXPECT_TRUE(tray().add(30, 25));
  EXPECT_EQ(contents(), (Contents{{{1, 30, 50}, {1, 27, 15}, kNone, kNone}}));
  EXPECT_EQ(tray().catalogueNumberAt(0), 30);
  EXPECT_EQ(tray().dosesAt(0), 50);
  EXPECT_EQ(tray().catalogueNumberAt(2), -1);
  EXPECT_EQ(tray().dosesAt(2), 0);
}

// Every slot is taken, yet 29 already sits in slot 2, so its 5 doses become 10; 31 has no slot of
// its own and no free slot, so it is refused and the record is left unchanged.
TEST_F(ChemicalTrayTest, AFullTrayStillTakesMoreOfAChemicalItHolds) {
  slots() = {held(27, 1), held(28, 3), held(29, 5), held(30, 2)};
  EXPECT_TRUE(tray().hasRoomFor(29));
  EXPECT_TRUE(tray().add(29, 5));
  EXPECT_EQ(tray().dosesAt(2), 10);

  const Contents before = contents();
  EXPECT_FALSE(tray().hasRoomFor(31));
  EXPECT_FALSE(tray().add(31, 1));
  EXPECT_EQ(contents(), before);
}

// Slot 2 goes from 2 doses to 1, and then is cleared completely, so a third use finds nothing; the
// next new chemical reuses slot 2 because it is now the lowest free slot.
TEST_F(ChemicalTrayTest, TheLastDoseFreesTheSlotForTheNextChemical) {
  slots() = {held(27, 1), held(28, 3), held(29, 2), held(30, 2)};
  EXPECT_TRUE(tray().useDose(29));
  EXPECT_EQ(tray().dosesAt(2), 1);
  EXPECT_TRUE(tray().useDose(29));
  EXPECT_EQ(content(2), kNone);
  EXPECT_FALSE(tray().useDose(29));
  EXPECT_TRUE(tray().add(35, 2));
  EXPECT_EQ(content(2), Content(1, 35, 2));
}

// Removing 28 frees only slot 1 and the other slots are not moved together, so 30 stays in slot 3;
// removing it again, or removing a chemical that was never held, returns false.
TEST_F(ChemicalTrayTest, RemoveAndClearAll) {
  slots() = {held(27, 1), held(28, 3), kFree, held(30, 2)};
  EXPECT_TRUE(tray().remove(28));
  EXPECT_FALSE(tray().remove(28));
  EXPECT_FALSE(tray().remove(31));
  EXPECT_EQ(contents(), (Contents{{{1, 27, 1}, kNone, kNone, {1, 30, 2}}}));
  tray().clearAll();
  EXPECT_EQ(contents(), (Contents{kNone, kNone, kNone, kNone}));
}

// The numbers sit on both sides of the chemical range, and each of the four calls refuses them;
// add also refuses zero or negative doses, and nothing is written to the tray.
TEST_F(ChemicalTrayTest, RefusesWhatIsNoChemicalOrNoDose) {
  for (const int number : {-1, 0, 10, 26, 36, 37}) {
    EXPECT_FALSE(tray().add(number, 5)) << number;
    EXPECT_FALSE(tray().hasRoomFor(number)) << number;
    EXPECT_FALSE(tray().useDose(number)) << number;
    EXPECT_FALSE(tray().remove(number)) << number;
  }
  EXPECT_FALSE(tray().add(27, 0));
  EXPECT_FALSE(tray().add(27, -4));
  EXPECT_EQ(contents(), (Contents{kNone, kNone, kNone, kNone}));
}

// What a damaged or hand-edited save may hold.
TEST_F(ChemicalTrayTest, DamagedSlotsAreHandledSafely) {
  slots() = {
      held(27, 0),                  // no doses: refuses useDose, keeps its place
      ChemicalSlot{1, {}, 99, 4},   // no chemical: counts as free
      ChemicalSlot{7, {}, 31, -6},  // any non-zero occupied byte holds
      ChemicalSlot{0, {}, 33, 5},   // not occupied: free whatever it names
  };
  // A slot with no doses left cannot be used, but it is not freed either, so it still reads as 27.
  EXPECT_FALSE(tray().useDose(27));
  EXPECT_EQ(content(0), Content(1, 27, 0));
  EXPECT_EQ(tray().catalogueNumberAt(0), 27);
  EXPECT_EQ(tray().dosesAt(0), 0);

  // An occupied slot naming 99, which is no chemical, reads as empty.
  EXPECT_EQ(tray().catalogueNumberAt(1), -1);
  EXPECT_EQ(tray().dosesAt(1), 0);
  // The occupied byte 7 counts as held, so 31 is reported, but its negative dose count reads as 0
  // and useDose refuses it.
  EXPECT_EQ(tray().catalogueNumberAt(2), 31);
  EXPECT_EQ(tray().dosesAt(2), 0);
  EXPECT_FALSE(tray().useDose(31));
  // 33 lies in a slot whose occupied flag is 0, so the tray does not find it.
  EXPECT_FALSE(tray().useDose(33));
  EXPECT_EQ(tray().catalogueNumberAt(3), -1);

  // Slot 0 still holds 27, so the lowest free slot is slot 1, the one that named 99.
  EXPECT_TRUE(tray().add(34, 3));  // takes the slot that named no chemical
  EXPECT_EQ(content(1), Content(1, 34, 3));
  EXPECT_TRUE(tray().add(31, 4));  // a negative count starts again from nothing
  EXPECT_EQ(tray().dosesAt(2), 4);

  // INT_MAX - 1 plus 15 would overflow; the count stops at INT_MAX instead of wrapping to a
  // negative number.
  slots()[0] = held(27, INT_MAX - 1);
  EXPECT_TRUE(tray().add(27, 15));
  EXPECT_EQ(tray().dosesAt(0), INT_MAX);

  // Slot indices outside 0..3, including the int extremes, read as a free slot and are never used
  // to index the array.
  for (const int slot : {-1, 4, INT_MIN, INT_MAX}) {
    EXPECT_EQ(tray().catalogueNumberAt(slot), -1) << slot;
    EXPECT_EQ(tray().dosesAt(slot), 0) << slot;
  }
}

// The cases fit rectangles 28 pixels wide (x from 20 + 45 × slot to 47 + 45 × slot) and y from 173
// to 253, with 17-pixel gaps between them. slotAt needs no record, while occupiedSlotAt returns
// the slot only when it is held, so slots 1 and 3 give -1 there.
TEST_F(ChemicalTrayTest, SlotRectangles) {
  slots() = {held(27, 1), kFree, held(29, 1), kFree};
  struct Case {
    int x, y, slot, occupied;
  };
  // Each slot is probed at opposite corners, and the points just outside are probed too (x 19 and
  // 48, y 172 and 254); (2, 173), where the drawing test finds slot 0's picture, lies outside
  // every rectangle.
  const Case cases[] = {
      {20, 173, 0, 0},   {47, 253, 0, 0},   {19, 200, -1, -1},  {48, 200, -1, -1},
      {65, 200, 1, -1},  {92, 173, 1, -1},  {110, 253, 2, 2},   {137, 200, 2, 2},
      {155, 173, 3, -1}, {182, 253, 3, -1}, {183, 200, -1, -1}, {30, 172, -1, -1},
      {30, 254, -1, -1}, {2, 173, -1, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChemicalTray::slotAt(c.x, c.y), c.slot) << c.x << "," << c.y;
    EXPECT_EQ(tray().occupiedSlotAt(c.x, c.y), c.occupied) << c.x << "," << c.y;
  }
}

// The tray keeps no copy of the slots: after the record is replaced it sees the new, empty slots
// without being released itself.
TEST_F(ChemicalTrayTest, ReadsTheCurrentGameRecord) {
  tray().add(27, 15);
  GameState::release();
  slots().fill(kFree);  // a new record
  EXPECT_EQ(tray().catalogueNumberAt(0), -1);
  EXPECT_TRUE(tray().add(33, 5));
  EXPECT_EQ(content(0), Content(1, 33, 5));
}

// Draws Chemicals_Grid.png frame 2 x (number - 27) per held slot, into a real back buffer.
class ChemicalTrayDrawingTest : public ChemicalTrayTest {
 protected:
  // Each frame of the test sheet is a 2 × 2 block, so a drawn frame paints exactly four pixels.
  static constexpr int kCell = 2;
  static constexpr std::uint32_t kBlack = 0xFF000000u;
  // The cell at row r, column c gets this colour plus 2r + c, so a sampled pixel minus
  // kFrameColour gives back the frame number; for example, frame 12 (chemical 33) is row 6, column
  // 0.
  static constexpr std::uint32_t kFrameColour = 0xFF203000u;  // + frame number

  // The picture sheet is written into the isolated folder, and the asset root is pointed there
  // before Graphics is created.
  void SetUp() override {
    ChemicalTrayTest::SetUp();
    std::filesystem::create_directories(files_->folder() / "images");
    Paths::setAssetRootOverride(files_->folder());
    // 2 columns x 9 rows of cells, each filled with its own colour.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(2 * kCell * 9 * kCell));
    // Pixel (x, y) belongs to cell (x / kCell, y / kCell); for example, pixel (3, 13) is row 6,
    // column 1, which gives frame 13.
    for (int y = 0; y < 9 * kCell; ++y) {
      for (int x = 0; x < 2 * kCell; ++x) {
        pixels[static_cast<std::size_t>(y * 2 * kCell + x)] =
            kFrameColour + static_cast<std::uint32_t>(2 * (y / kCell) + x / kCell);
      }
    }
    ASSERT_TRUE(writePngRgba(files_->folder() / "images" / "Chemicals_Grid.png", pixels.data(),
                             2 * kCell, 9 * kCell));
    graphics_ = &Graphics::create(std::make_unique<test::FakeWindowHost>(), 800, 600, true);
  }

  // The frame drawn at slot i's place, or -1 when nothing was drawn there.
  std::vector<int> drawnFrames(int skipSlot) {
    // Clearing the back buffer to black first means that any other colour can only come from this
    // draw call.
    std::ranges::fill(graphics_->backBuffer().pixels, kBlack);
    tray().draw(skipSlot);
    std::vector<int> frames;
    for (int i = 0; i < 4; ++i) {
      // Samples the top-left pixel of the place where slot i's picture goes, 45 pixels apart from
      // one slot to the next.
      const std::uint32_t colour = graphics_->backBuffer().at(2 + 45 * i, 173);
      frames.push_back(colour == kBlack ? -1 : static_cast<int>(colour - kFrameColour));
    }
    // Counting every non-black pixel against four per sampled frame shows that each frame was
    // drawn whole and that nothing was drawn anywhere else.
    const long painted = static_cast<long>(
        std::ranges::count_if(graphics_->backBuffer().pixels, [](auto p) { return p != kBlack; }));
    const long expected =
        kCell * kCell * std::ranges::count_if(frames, [](int f) { return f >= 0; });
    EXPECT_EQ(painted, expected);  // nothing anywhere else
    return frames;
  }

  Graphics* graphics_ = nullptr;
};

// Chemicals 33, 27 and 35 give frames 12, 0 and 16. In these cases heldObject 5 hides slot 0 and 7
// hides slot 2, while 4, 8 and INT_MIN hide nothing; skipSlot hides its own slot in addition.
TEST_F(ChemicalTrayDrawingTest, DrawsHeldChemicalsExceptTheSkippedAndTheCarriedSlot) {
  slots() = {held(33, 5), held(27, 15), held(35, 2), kFree};
  struct Case {
    int heldObject;
    int skipSlot;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {0, -1, {12, 0, 16, -1}}, {0, 1, {12, -1, 16, -1}},       {5, -1, {-1, 0, 16, -1}},
      {7, -1, {12, 0, -1, -1}}, {7, 0, {-1, 0, -1, -1}},        {8, -1, {12, 0, 16, -1}},
      {4, -1, {12, 0, 16, -1}}, {INT_MIN, -1, {12, 0, 16, -1}},
  };
  for (const Case& c : cases) {
    GameState::instance().player.heldObject = c.heldObject;
    EXPECT_EQ(drawnFrames(c.skipSlot), c.frames) << c.heldObject << " " << c.skipSlot;
  }
}

// Numbers just outside the range, an unoccupied slot and a large negative number all draw nothing,
// so no frame index is ever taken from a bad number.
TEST_F(ChemicalTrayDrawingTest, DamagedSlotsDrawNothing) {
  slots() = {ChemicalSlot{1, {}, 26, 5}, ChemicalSlot{1, {}, 36, 5}, ChemicalSlot{0, {}, 30, 5},
             ChemicalSlot{1, {}, -1000, 5}};
  EXPECT_EQ(drawnFrames(-1), (std::vector<int>{-1, -1, -1, -1}));
}

}  // namespace
}  // namespace greenmoot
