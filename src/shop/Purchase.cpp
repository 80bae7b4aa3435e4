/*
 * Decides and carries out shop purchases. quotePurchase sorts a catalogue number into seed offer,
 * tool upgrade, nursery item or chemical, fills in price, texts and grid position, then lets that
 * kind's checks set buyable or a refusal. buy asks for a fresh quote and only then delivers and
 * charges, so the dialog and the purchase apply the same rules.
 */
#include "shop/Purchase.h"

#include <cstddef>

#include "shop/ChemicalTray.h"
#include "shop/ItemCatalogue.h"
#include "shop/SeedOffers.h"

namespace greenmoot {
namespace {

constexpr int kTraySlots = 8;
constexpr int kOfferColumns = 3;
constexpr int kToolColumns = 5;
constexpr int kChemicalColumns = 3;
constexpr int kNurseryColumns = 5;
constexpr int kOfferRefusalY = 180;

// Lowest empty slot of the eight, or -1 when all are full. The tray-full refusal and the delivery
// in buy both use it, so the seed lands in the slot the check found.
int freeTraySlot(const PlayerBlock& player) {
  for (int slot = 0; slot < kTraySlots; ++slot) {
    if (player.seeds[static_cast<std::size_t>(slot)].occupied == 0) {
      return slot;
    }
  }
  return -1;
}

void refuse(PurchaseQuote& quote, int refusalId) {
  quote.refusalId = refusalId;
  quote.buyable = false;
}

// Offers are priced by row, not by catalogue entry: number 7 gives row 2, column 1 and the third
// row's price. A sold offer stays unbuyable with no refusal.
void quoteOffer(const PlayerBlock& player, PurchaseQuote& quote) {
  const int number = quote.catalogueNumber;
  const OfferRow& row = offerRow(number);
  quote.kind = GoodKind::kSeedOffer;
  quote.row = number / kOfferColumns;
  quote.column = number % kOfferColumns;
  quote.price = row.price;
  quote.nameId = row.nameId;
  quote.descriptionId = row.descriptionId;
  quote.refusalY = kOfferRefusalY;
  if (player.seedOffers[static_cast<std::size_t>(number)].occupied == 0) {
    return;  // sold until the next refresh
  }
  if (freeTraySlot(player) < 0) {
    refuse(quote, kSeedTrayFull);  // wins over money
  } else if (player.money < quote.price) {
    refuse(quote, kCannotAfford);
  } else {
    quote.buyable = true;
  }
}

// The grid row is the tier and the column the tool kind. Number 17 is index 7, so tier 1, kind 2,
// and it needs kind 2's tier-0 upgrade (number 12) owned. Tier 0 has no predecessor to check.
void quoteToolUpgrade(const PlayerBlock& player, PurchaseQuote& quote) {
  const int tier = quote.row;
  const bool afford = player.money >= quote.price;
  if (itemOwned(player, quote.catalogueNumber)) {
    refuse(quote, kAlreadyOwned);
  } else if (!afford) {
    refuse(quote, kCannotAfford);
  } else if (tier > 0 &&
             !itemOwned(player, toolUpgradeNumber(tier - 1, static_cast<ToolKind>(quote.column)))) {
    refuse(quote, kPreviousUpgrade);
  } else {
    quote.buyable = true;
  }
}

void quoteNurseryItem(const PlayerBlock& player, PurchaseQuote& quote) {
  if (itemOwned(player, quote.catalogueNumber)) {
    refuse(quote, kAlreadyOwned);
  } else if (player.money < quote.price) {
    refuse(quote, kCannotAfford);
  } else {
    quote.buyable = true;
  }
}

void quoteChemical(const PlayerBlock& player, bool chemicalRoom, PurchaseQuote& quote) {
  if (!chemicalRoom) {
    refuse(quote, kNoChemicalRoom);
  } else if (player.money < quote.price) {
    refuse(quote, kCannotAfford);
  } else {
    quote.buyable = true;
  }
}

}  // namespace

PurchaseQuote quotePurchase(const PlayerBlock& player, int catalogueNumber, bool chemicalRoom) {
  PurchaseQuote quote;
  quote.catalogueNumber = catalogueNumber;
  if (isSeedOfferNumber(catalogueNumber)) {
    quoteOffer(player, quote);
    return quote;
  }
  // Checked after the offer branch because offers have no entry. An unused number leaves the quote
  // at kNone, unbuyable.
  if (catalogueItem(player, catalogueNumber) == nullptr) {
    return quote;  // names nothing for sale
  }
  quote.price = itemPrice(player, catalogueNumber);
  quote.nameId = itemNameId(player, catalogueNumber);
  quote.descriptionId = itemDescriptionId(player, catalogueNumber);
  quote.refusalY = itemMessageY(player, catalogueNumber);
  if (isToolUpgradeNumber(catalogueNumber)) {
    const int index = catalogueNumber - kFirstToolNumber;
    quote.kind = GoodKind::kToolUpgrade;
    quote.row = index / kToolColumns;
    quote.column = index % kToolColumns;
    quoteToolUpgrade(player, quote);
  } else if (isNurseryItemNumber(catalogueNumber)) {
    const int index = catalogueNumber - kFirstNurseryNumber;
    quote.kind = GoodKind::kNurseryItem;
    quote.row = index / kNurseryColumns;
    quote.column = index % kNurseryColumns;
    quoteNurseryItem(player, quote);
  } else {
    // Anything with an entry that is neither a tool nor a nursery item is a chemical. Number 31
    // gives index 4, so row 1, column 1.
    const int index = catalogueNumber - kFirstChemicalNumber;
    quote.kind = GoodKind::kChemical;
    quote.row = index / kChemicalColumns;
    quote.column = index % kChemicalColumns;
    quoteChemical(player, chemicalRoom, quote);
  }
  return quote;
}

bool buy(PlayerBlock& player, ChemicalTray& tray, int catalogueNumber) {
  // Quotes again from the live state, so money, tray room or ownership that changed since the
  // dialog opened still block the purchase.
  const PurchaseQuote quote =
      quotePurchase(player, catalogueNumber, tray.hasRoomFor(catalogueNumber));
  if (!quote.buyable) {
    return false;
  }
  switch (quote.kind) {
    case GoodKind::kSeedOffer: {
      SeedRecord& offer = player.seedOffers[static_cast<std::size_t>(catalogueNumber)];
      player.seeds[static_cast<std::size_t>(freeTraySlot(player))] = offer;
      offer.occupied = 0;
      break;
    }
    case GoodKind::kToolUpgrade:
    case GoodKind::kNurseryItem: markOwned(player, catalogueNumber); break;
    case GoodKind::kChemical:
      if (!tray.add(catalogueNumber, itemDoses(player, catalogueNumber))) {
        return false;  // a chemical without doses delivers nothing, so costs nothing
      }
      break;
    case GoodKind::kNone: return false;
  }
  // Money is taken only after delivery succeeded, and the quote already compared money with price.
  player.money -= quote.price;
  return true;
}

}  // namespace greenmoot
