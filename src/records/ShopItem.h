#pragma once

#include <array>
#include <cstdint>

#include "records/RecordLayout.h"

namespace greenmoot {

// One entry of the shop catalogue: price, ownership and the texts the shop shows. Saved as is.
struct ShopItem {
  std::int32_t price = 0;  // whole dollars
  std::uint8_t owned = 0;  // 1 = the player owns it (a byte, so any file value is safe)
  std::array<std::uint8_t, 3> unused{};
  std::int32_t groupBase = 0;      // catalogue number of the group's first entry: 10, 27 or 37
  std::int32_t descriptionId = 0;  // string id of the description
  std::int32_t nameId = 0;         // string id of the display name
  std::int32_t doses = 0;          // doses one purchase adds (chemicals)
  std::int32_t messageY = 0;       // purchase dialog's status line, dialog pixels from the top
  std::int32_t reserved = 0;
};

#define GREENMOOT_SHOP_ITEM_FIELDS(X) \
  X(price, 0, Value)                  \
  X(owned, 4, Value)                  \
  X(unused, 5, Reserved)              \
  X(groupBase, 8, Value)              \
  X(descriptionId, 12, Value)         \
  X(nameId, 16, Value)                \
  X(doses, 20, Value)                 \
  X(messageY, 24, Value)              \
  X(reserved, 28, Reserved)

GREENMOOT_CHECK_LAYOUT(ShopItem, 32, GREENMOOT_SHOP_ITEM_FIELDS)

}  // namespace greenmoot
