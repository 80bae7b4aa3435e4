#pragma once

#include "records/PlayerBlock.h"
#include "records/ShopItem.h"
#include "records/ToolTiers.h"

namespace greenmoot {

// Catalogue numbers name everything the shop sells: imported-seed offers 0..8 (3 x row +
// column), tool upgrades 10..24 (10 + 5 x tier + kind), chemicals 27..35 (27 + 3 x row +
// column) and nursery items 37..51 (37 + 5 x row + column). 9, 25, 26 and 36 are unused.
// Entries: tool upgrades 0..14 (5 x tier + kind), chemicals 15..23, nursery items 24..38.
inline constexpr int kCatalogueEntries = 39;
inline constexpr int kSeedOfferCount = 9;
inline constexpr int kFirstToolNumber = 10;
inline constexpr int kFirstChemicalNumber = 27;
inline constexpr int kFirstNurseryNumber = 37;

bool isSeedOfferNumber(int catalogueNumber);
bool isToolUpgradeNumber(int catalogueNumber);
bool isChemicalNumber(int catalogueNumber);
bool isNurseryItemNumber(int catalogueNumber);

// The catalogue entry (0..38) a number names; -1 for seed offers and unused numbers.
int catalogueEntryOf(int catalogueNumber);
// The catalogue number of entry 0..38; -1 outside.
int catalogueNumberOf(int entry);
int toolUpgradeNumber(int tier, ToolKind kind);

// New game: every entry gets its group's defaults and then its own price, texts, doses and
// status-line position; only the five tier-0 tools are owned, and they cost nothing.
void initCatalogue(PlayerBlock& player);

// The entry a number names, or null for seed offers and unused numbers.
ShopItem* catalogueItem(PlayerBlock& player, int catalogueNumber);
const ShopItem* catalogueItem(const PlayerBlock& player, int catalogueNumber);

// Entry access for the shop. A number without an entry reads as nothing to sell: price 0,
// not owned, text ids 0, no doses, status line at 180. A price or dose count below zero in
// a damaged save reads as 0, so a purchase can never pay the player or take doses away.
int itemPrice(const PlayerBlock& player, int catalogueNumber);
bool itemOwned(const PlayerBlock& player, int catalogueNumber);
int itemNameId(const PlayerBlock& player, int catalogueNumber);
int itemDescriptionId(const PlayerBlock& player, int catalogueNumber);
int itemDoses(const PlayerBlock& player, int catalogueNumber);
int itemMessageY(const PlayerBlock& player, int catalogueNumber);
// A purchase of a tool upgrade or nursery item; chemicals and other numbers are never owned
// (false, nothing changes).
bool markOwned(PlayerBlock& player, int catalogueNumber);

// Chemicals_Grid.png holds two frames per chemical; -1 for a number that is no chemical.
int chemicalFrame(int catalogueNumber);
// The short name tray tooltips show ("Plant Food"...); 0 for a number that is no chemical.
int chemicalShortNameId(int catalogueNumber);

}  // namespace greenmoot
