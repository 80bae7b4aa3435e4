#pragma once

// Where things are in the greenhouse, as "x y" for a script's click.
namespace greenmoot::test::spot {
constexpr const char* kWelcomeOk = "398 418";
constexpr const char* kSoilBag = "40 158";
constexpr const char* kWateringCan = "85 158";
constexpr const char* kTraySeed0 = "42 47";
constexpr const char* kTraySeed1 = "85 47";
constexpr const char* kTraySlot4 = "42 81";
constexpr const char* kSeedArea = "70 311";
constexpr const char* kPollenArea = "158 305";
constexpr const char* kTrash = "200 560";
constexpr const char* kSell = "71 424";
constexpr const char* kPrice = "71 386";
// Pots by shelf and place: the top shelf's first two hold starter plants, the middle
// shelf's first two are empty.
constexpr const char* kTop0 = "323 117";
constexpr const char* kTop1 = "416 117";
constexpr const char* kMiddle0 = "323 261";
constexpr const char* kMiddle1 = "416 261";
}  // namespace greenmoot::test::spot
