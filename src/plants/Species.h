#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace greenmoot {

inline constexpr int kKindCount = 23;  // foliage and flower kinds are 1..23
inline constexpr std::size_t kSpeciesNameSize = 96;
inline constexpr std::size_t kSpeciesTableSize = 26;  // tables indexed by kind; 0, 24, 25 unused

// Species names by [foliage kind][flower kind], NUL-terminated; built at every start.
using SpeciesNameTable =
    std::array<std::array<std::array<char, kSpeciesNameSize>, kSpeciesTableSize>,
               kSpeciesTableSize>;

// How rare a kind is; a species' hardiness group is the rarest class among its two kinds.
enum class KindClass { Common, Endangered, Extinct, Exotic };

bool isKind(int kind);

// Second word of a species name; empty outside 1..23.
std::string_view foliageName(int foliageKind);
// First word of a species name with its trailing blank(s); empty outside 1..23.
std::string_view flowerPrefix(int flowerKind);

KindClass kindClass(int kind);
KindClass hardinessGroup(int foliageKind, int flowerKind);

// Column of the seed picture sheet's four-frame group, decided by the flower kind alone.
int seedColumn(int flowerKind);
// Dollars a seed brings in the trash: 1, 3, 5 or 10.
int seedValue(int flowerKind);
// Frame of the seed picture sheet (16 columns by 6 rows).
int seedPicture(int foliageKind, int flowerKind);

void buildSpeciesNames(SpeciesNameTable& names);
// The stored name; empty for kinds outside the table.
std::string speciesName(const SpeciesNameTable& names, int foliageKind, int flowerKind);

}  // namespace greenmoot
