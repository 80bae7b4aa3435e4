/*
 * Generates the nine imported-seed offers and times their daily renewal. offerRow supplies each
 * row's price and texts, and offerKind supplies the row's rule for drawing kinds.
 */
#include "shop/SeedOffers.h"

#include <array>
#include <cstddef>

#include "plants/Species.h"
#include "shop/ItemCatalogue.h"
#include "state/NewGame.h"
#include "state/Random.h"

namespace greenmoot {
namespace {

constexpr int kOfferColumns = 3;

constexpr std::array<OfferRow, 3> kOfferRows{{
    {50, 280, 281},    // "Common Seeds"
    {200, 282, 283},   // "Endangered Seeds"
    {2000, 284, 285},  // "Extinct Seeds"
}};

// A kind drawn by the rule of an offer row.
int offerKind(int row) {
  switch (row) {
    case 0: return 4 * randomBelow(5) + 1;  // 1, 5, 9, 13, 17
    case 1: return 4 * randomBelow(4) + 3;  // 3, 7, 11, 15
    default:
      // 85 in 100 an even kind 2..16, else one of the rare kinds 18..23.
      if (randomBelow(100) > 14) {
        return 2 * randomBelow(8) + 2;
      }
      return randomBelow(6) + 18;
  }
}

}  // namespace

const OfferRow& offerRow(int catalogueNumber) {
  // A number outside 0..8 falls back to row 0, which keeps the array index in range.
  const int row = isSeedOfferNumber(catalogueNumber) ? catalogueNumber / kOfferColumns : 0;
  return kOfferRows[static_cast<std::size_t>(row)];
}

void refreshSeedOffers(PlayerBlock& player) {
  for (int number = 0; number < kSeedOfferCount; ++number) {
    SeedRecord& offer = player.seedOffers[static_cast<std::size_t>(number)];
    const int row = number / kOfferColumns;
    // Foliage and flower are drawn separately by the same rule, so one seed can mix two kinds; the
    // value follows the flower alone.
    offer.foliageKind = offerKind(row);
    offer.flowerKind = offerKind(row);
    offer.picture = seedPicture(offer.foliageKind, offer.flowerKind);
    offer.value = seedValue(offer.flowerKind);
    offer.occupied = 1;
  }
}

bool refreshSeedOffersWhenDue(PlayerBlock& player, std::int32_t clockSeconds) {
  if (clockSeconds <= player.nextOfferRefresh) {
    return false;
  }
  // The next refresh counts from the current clock, so a long gap gives one refresh, not one per
  // missed day. With nextOfferRefresh at 1000, clock 1000 waits and clock 1001 refreshes.
  player.nextOfferRefresh = clockSeconds + kOfferRefreshSeconds;
  refreshSeedOffers(player);
  return true;
}

}  // namespace greenmoot
