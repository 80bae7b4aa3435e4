#pragma once

#include "records/PlayerBlock.h"

namespace greenmoot {

class ChemicalTray;

// What the shop sells, as the purchase dialog tells them apart.
enum class GoodKind {
  kNone = 0,
  kSeedOffer = 1,
  kToolUpgrade = 2,
  kNurseryItem = 3,
  kChemical = 4
};

// The purchase dialog's verdict on one good: what it is, what it costs and whether the
// player may buy it now, with the refusal to show when not.
struct PurchaseQuote {
  GoodKind kind = GoodKind::kNone;
  int catalogueNumber = -1;
  int row = 0;  // within the good's grid in the shop
  int column = 0;
  int price = 0;
  int nameId = 0;
  int descriptionId = 0;
  int refusalId = 0;   // string id of the refusal; 0 when buyable
  int refusalY = 180;  // where the dialog writes the refusal, clear of the description
  bool buyable = false;
};

// Refusals, in the order they are decided.
inline constexpr int kAlreadyOwned = 121;     // "You already have this item!"
inline constexpr int kCannotAfford = 122;     // "You can't afford to buy this yet!"
inline constexpr int kSeedTrayFull = 127;     // "Your Seed Tray already has 8 seeds!"
inline constexpr int kNoChemicalRoom = 375;   // "There is no room in your Chemical Tray.\n"
inline constexpr int kPreviousUpgrade = 431;  // "You need the previous upgrade first!"

// The verdict for catalogue number `catalogueNumber`; `chemicalRoom` tells whether the
// chemical tray could take it (only asked for chemicals). A sold offer and a number that
// names nothing are not buyable and have no refusal to show.
PurchaseQuote quotePurchase(const PlayerBlock& player, int catalogueNumber, bool chemicalRoom);

// "Buy": takes the price and delivers the good - an offer's seed into the lowest free tray
// slot (the offer is then sold), a tool upgrade or nursery item owned, a chemical's doses
// into the tray. Only money changes hands; no earnings are counted. False, with nothing
// changed, when the quote refuses the purchase, so money can never go below zero.
bool buy(PlayerBlock& player, ChemicalTray& tray, int catalogueNumber);

}  // namespace greenmoot
