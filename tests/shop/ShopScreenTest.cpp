/*
 * Tests the shop screen through the shared play-screen fixture, with the shop already entered from
 * a new game. Clicking a cell opens a purchase dialog, so shopFor queues an answer before the
 * click; that answer records the dialog's quote, checks which buttons it offers and presses one.
 * The tests then check the player's money, the chemical tray, owned goods, the tooltips, where
 * keys and buttons lead, screens the game lacks, and the first-visit lesson.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "shop/ChemicalTray.h"
#include "shop/ItemCatalogue.h"
#include "shop/Purchase.h"
#include "shop/PurchaseDialog.h"
#include "shop/ShopScreen.h"
#include "support/PlayScreenTest.h"
#include "ui/Tooltip.h"

namespace greenmoot::test {
namespace {

constexpr int kCashRegister = 29;
constexpr int kBell = 42;

// Cells of the shop by counter: (row, column) to the cell number.
constexpr int offerCell(int r, int c) { return 3 * r + c; }
// Each counter's cells follow on from the last counter's; toolCell(1, 3) is 9 + 5 + 3 = 17.
constexpr int toolCell(int r, int c) { return 9 + 5 * r + c; }
constexpr int chemicalCell(int r, int c) { return 24 + 3 * r + c; }
constexpr int nurseryCell(int r, int c) { return 33 + 5 * r + c; }

// The shop entered from a new game, every screen there to go to.
class ShopTest : public PlayScreenTest {
 protected:
  void SetUp() override {
    PlayScreenTest::SetUp();
    screen_ = show<ShopScreen>(SCREEN_SHOP);
  }

  // The middle of a cell's tooltip area serves as the point to click the cell.
  static PixelPoint cellCentre(int cell) {
    const Rect area = ShopScreen::cellTipArea(cell);
    return PixelPoint{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
  }
  static void clickButton(ModalScreen& dialog, int id) {
    const Button* button = static_cast<PurchaseDialog&>(dialog).button(id);
    // ADD_FAILURE does not stop the test, so returning here keeps a missing button from being
    // dereferenced.
    if (button == nullptr) {
      ADD_FAILURE() << "the purchase dialog shows no button " << id;
      return;
    }
    clickControl(*button);
  }
  // Clicks a good; the purchase dialog that opens is answered with button `answer`, after
  // the test has seen what it offers.
  PurchaseQuote shopFor(int cell, int answer) {
    PurchaseQuote seen;
    // The answer must be queued before the click, because the dialog opens while the click and
    // frame run; if no dialog opens, the default quote comes back.
    answerNext([&seen, answer](ModalScreen& dialog) {
      seen = static_cast<PurchaseDialog&>(dialog).quote();
      const auto& purchase = static_cast<PurchaseDialog&>(dialog);
      // A buyable good offers Buy and Cancel, and a refused one offers only Ok.
      EXPECT_EQ(purchase.button(PurchaseDialog::kBuyId) != nullptr, seen.buyable);
      EXPECT_EQ(purchase.button(PurchaseDialog::kCancelId) != nullptr, seen.buyable);
      EXPECT_EQ(purchase.button(PurchaseDialog::kOkId) != nullptr, !seen.buyable);
      clickButton(dialog, answer);
    });
    click(cellCentre(cell));
    frame();
    return seen;
  }

  ShopScreen* screen_ = nullptr;
};

TEST_F(ShopTest, BuyingAChemicalInTheTrayAddsItsDosesAndRingsTheTill) {
  ChemicalTray& tray = ChemicalTray::instance();
  tray.clearAll();
  tray.add(27, 4);  // Plant Food
  player().money = 80;
  const PurchaseQuote quote = shopFor(chemicalCell(0, 0), PurchaseDialog::kBuyId);
  EXPECT_TRUE(quote.buyable);
  EXPECT_EQ(quote.catalogueNumber, 27);
  // The tray held 4 doses, and buying adds 15 more; 80 - 5 shows a price of 75, the same price the
  // Plant Food tooltip names below.
  EXPECT_EQ(tray.dosesAt(0), 4 + 15);
  EXPECT_EQ(player().money, 5);
  EXPECT_EQ(timesPlayed(kCashRegister), 1);
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(dialogs()[0].kind, "purchase");
}

TEST_F(ShopTest, ARefusalShowsOnlyOkAndChangesNothing) {
  player().money = 100;
  const PurchaseQuote quote = shopFor(toolCell(1, 3), PurchaseDialog::kOkId);  // Large net
  // 100 is short of the 1000 the Large Butterfly Net tooltip asks, so the purchase is refused and
  // nothing changes.
  EXPECT_EQ(quote.refusalId, kCannotAfford);
  EXPECT_EQ(player().money, 100);
  EXPECT_EQ(netTier(player()), 0);
  EXPECT_FALSE(played(kCashRegister));
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(dialogs()[0].textId, kCannotAfford);
}

TEST_F(ShopTest, CancelLeavesTheMoneyAndTheGood) {
  player().money = 5000;
  shopFor(nurseryCell(1, 0), PurchaseDialog::kCancelId);  // Country Wheelbarrow
  EXPECT_EQ(player().money, 5000);
  EXPECT_FALSE(itemOwned(player(), 42));
}

// A sold offer cannot be clicked; its tooltip empties on the next visit, and the other
// tooltips keep the prices they had until then.
TEST_F(ShopTest, ABoughtOfferIsGoneFromTheCounter) {
  player().money = 60;
  const std::string before = screen_->cellTip(offerCell(0, 2)).text();
  EXPECT_NE(before.find("Price: $ 50"), std::string::npos) << before;
  shopFor(offerCell(0, 2), PurchaseDialog::kBuyId);
  EXPECT_EQ(player().money, 10);
  // Slot 4 is the first free one after the four tray seeds, so the bought seed lands there.
  EXPECT_EQ(traySeed(4).occupied, 1);  // a new game has four seeds in the tray
  EXPECT_EQ(player().seedOffers[2].occupied, 0);
  // The tooltip keeps its old text until the screen is entered again.
  EXPECT_EQ(screen_->cellTip(offerCell(0, 2)).text(), before);

  click(cellCentre(offerCell(0, 2)));
  frame();
  // The second click opens no new dialog, because the sold cell no longer counts as a cell.
  EXPECT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(screen_->cellClickedAt(cellCentre(offerCell(0, 2)).x, cellCentre(offerCell(0, 2)).y),
            ShopScreen::kNoCell);
  // Deactivating and entering again rebuilds the tooltips, and the sold offer's tip is then empty.
  shown().setActive(false);
  enter();
  EXPECT_EQ(screen_->cellTip(offerCell(0, 2)).text(), "");
}

TEST_F(ShopTest, TooltipsNameTheGoodAndItsPriceUnlessItIsOwned) {
  // The tooltip of an owned good keeps the name and newline but drops the price; the screen is
  // entered again so its tips are rebuilt.
  player().catalogue[static_cast<std::size_t>(catalogueEntryOf(37))].owned = 1;
  shown().setActive(false);
  enter();
  const auto tip = [this](int cell) { return screen_->cellTip(cell).text(); };
  EXPECT_EQ(tip(toolCell(0, 0)), "Common Soil\n");
  EXPECT_EQ(tip(toolCell(1, 3)), "Large Butterfly Net\nPrice: $ 1000");
  EXPECT_EQ(tip(chemicalCell(0, 0)), "Plant Food\nPrice: $ 75");
  EXPECT_EQ(tip(nurseryCell(0, 0)), "Stone Turtle\n");
  EXPECT_EQ(tip(nurseryCell(2, 4)), "Refurbishment\nPrice: $ 2500");
  EXPECT_NE(tip(offerCell(2, 0)).find("Extinct Seeds\nPrice: $ 2000"), std::string::npos);
}

struct KeyCase {
  int character;
  int screen;  // where it leads; the shop itself for keys that do nothing here
};

TEST_F(ShopTest, KeysLeadToTheOtherScreens) {
  const std::vector<KeyCase> cases = {
      {'1', SCREEN_GREENHOUSE},   {'m', SCREEN_GREENHOUSE},     {'2', SCREEN_SEED_STORAGE},
      {'s', SCREEN_SEED_STORAGE}, {'4', SCREEN_BUG_COLLECTION}, {'c', SCREEN_BUG_COLLECTION},
      {'5', SCREEN_NURSERY},      {'n', SCREEN_NURSERY},        {'3', SCREEN_SHOP},
      {'p', SCREEN_SHOP},
  };
  for (const KeyCase& c : cases) {
    SCOPED_TRACE(static_cast<char>(c.character));
    enter();
    forgetSounds();
    key(0, c.character);
    frame();
    EXPECT_EQ(state().screenId, c.screen);
    // Only the shop's own keys, '3' and 'p', leave the shop active and play no sound 12.
    EXPECT_EQ(shown().isActive(), c.screen == SCREEN_SHOP);
    EXPECT_EQ(played(12), c.screen != SCREEN_SHOP);
  }
  enter();
  // Key code 1000 returns to the greenhouse, just as escape() does for the snapshot fixture.
  key(1000);
  EXPECT_EQ(state().screenId, SCREEN_GREENHOUSE);
}

TEST_F(ShopTest, AScreenTheGameDoesNotHaveKeepsThePlayerHere) {
  // Every screen but the nursery stays available, so the later click on seed storage still
  // switches.
  CurrentScreen::setAvailability([](int id) { return id != SCREEN_NURSERY; });
  click(buttonCentre(ShopScreen::kNurseryCommand));
  frame();
  EXPECT_EQ(state().screenId, SCREEN_SHOP);
  EXPECT_NE(logText().find("Screen 11 is not part of this game yet"), std::string::npos);
  click(buttonCentre(ShopScreen::kSeedStorageCommand));
  EXPECT_EQ(state().screenId, SCREEN_SEED_STORAGE);
}

TEST_F(ShopTest, TheShopLessonIsToldOnTheFirstVisit) {
  shown().setActive(false);
  player().tutorialPending[178] = 1;
  player().heldObject = 3;
  // The Ok answer is queued before entering, so the lesson dialog is closed by it; the wait then
  // checks that this happened within 120 frames.
  answerOk();
  enter();
  EXPECT_EQ(held(), 0);
  EXPECT_EQ(player().tutorialPending[178], 0);
  stepUntil([this] { return !dialogs().empty() && dialogs()[0].closedAt != 0; }, 120,
            "the shop lesson");
  ASSERT_EQ(dialogs().size(), 1u);
  EXPECT_EQ(dialogs()[0].textId, 178);
  EXPECT_TRUE(played(kBell));
}

}  // namespace
}  // namespace greenmoot::test
