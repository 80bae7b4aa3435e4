#pragma once

#include <array>
#include <cstdint>

#include "records/RecordLayout.h"

namespace greenmoot {

// One of the chemical tray's four slots. Saved as is.
struct ChemicalSlot {
  std::uint8_t occupied = 0;  // 1 = holds a chemical (a byte, so any file value is safe)
  std::array<std::uint8_t, 3> unused{};
  std::int32_t catalogueNumber = 0;  // 27..35
  std::int32_t doses = 0;            // doses left
};

#define GREENMOOT_CHEMICAL_SLOT_FIELDS(X) \
  X(occupied, 0, Value)                   \
  X(unused, 1, Reserved)                  \
  X(catalogueNumber, 4, Value)            \
  X(doses, 8, Value)

GREENMOOT_CHECK_LAYOUT(ChemicalSlot, 12, GREENMOOT_CHEMICAL_SLOT_FIELDS)

}  // namespace greenmoot
