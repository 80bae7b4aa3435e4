#pragma once

#include <cstdint>

#include "records/PlayerBlock.h"

namespace greenmoot {

// One row of the shop's imported seeds: common, endangered or extinct. Seed prices are the
// shop's own, not catalogue entries.
struct OfferRow {
  int price;  // dollars
  int nameId;
  int descriptionId;
};

// The row an offer's catalogue number (0..8, 3 x row + column) belongs to; the common row
// for any other number.
const OfferRow& offerRow(int catalogueNumber);

// Nine new offers, row by row: both kinds of each seed are drawn by its row's rule, its
// picture and trash value follow from the flower kind, and it is for sale again. The parent
// fields stay as they are, so a bought seed shows unknown parents.
void refreshSeedOffers(PlayerBlock& player);

// The daily change: once the game clock has passed nextOfferRefresh, the next change is set
// one day on and the offers are refreshed. True when they were.
bool refreshSeedOffersWhenDue(PlayerBlock& player, std::int32_t clockSeconds);

}  // namespace greenmoot
