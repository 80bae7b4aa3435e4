/*
 * Turns the saved records into nlohmann JSON objects by expanding each record's field list with a
 * macro that calls put in the list's style, so the list that drives the layout checks also drives
 * the dump. Value fields recurse through the toJson overloads and the array template. Text fields
 * become UTF-8 strings cut at their first NUL, IdSet fields become lists of set indices,
 * UntilEmpty fields stop at the first empty plant section, and Reserved fields produce nothing.
 * Only the three public converters and utf8FromLatin1 are visible outside.
 */
#include "records/RecordJson.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <type_traits>

#include "records/ChemicalSlot.h"
#include "records/PlantRecord.h"
#include "records/PlayerBlock.h"
#include "records/SeedRecord.h"
#include "records/SettingsBlock.h"
#include "records/ShopItem.h"

namespace greenmoot {
namespace {

using nlohmann::json;

enum class FieldStyle { Value, Text, IdSet, UntilEmpty, Reserved };

// Declared ahead so the array template and every record overload can call any other, whatever
// order the definitions follow.
json toJson(const SeedRecord& record);
json toJson(const Blossom& record);
json toJson(const SectionChild& record);
json toJson(const PlantSection& record);
json toJson(const PlantRecord& record);
json toJson(const ShopItem& record);
json toJson(const ChemicalSlot& record);

template <typename T>
requires std::is_arithmetic_v<T> json toJson(T value) { return value; }

template <typename T, std::size_t N>
json toJson(const std::array<T, N>& values) {
  json out = json::array();
  for (const T& value : values) {
    out.push_back(toJson(value));
  }
  return out;
}

template <std::size_t N>
json textJson(const std::array<char, N>& buffer) {
  // Without a NUL the whole buffer is taken, so a name that fills all 36 bytes still ends at the
  // array's end.
  const auto end = std::find(buffer.begin(), buffer.end(), '\0');
  return utf8FromLatin1(
      std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.begin())));
}

template <std::size_t N, std::size_t M>
json textJson(const std::array<std::array<char, M>, N>& buffers) {
  json out = json::array();
  for (const auto& buffer : buffers) {
    out.push_back(textJson(buffer));
  }
  return out;
}

template <std::size_t N>
json idSetJson(const std::array<std::uint8_t, N>& flags) {
  json out = json::array();
  // Flags {0, 1, 0, 2} give [1, 3]: any nonzero byte counts, and its value is not kept.
  for (std::size_t id = 0; id < N; ++id) {
    if (flags[id] != 0) {
      out.push_back(id);
    }
  }
  return out;
}

template <std::size_t N>
json sectionsJson(const std::array<PlantSection, N>& sections) {
  json out = json::array();
  for (const PlantSection& section : sections) {
    // A section with state 0 ends the list; sections after it are not dumped even if they hold
    // data.
    if (section.state == 0) {
      break;
    }
    out.push_back(toJson(section));
  }
  return out;
}

template <FieldStyle Style, typename T>
void put(json& out, const char* name, const T& value) {
  if constexpr (Style == FieldStyle::Value) {
    out[name] = toJson(value);
  } else if constexpr (Style == FieldStyle::Text) {
    out[name] = textJson(value);
  } else if constexpr (Style == FieldStyle::IdSet) {
    out[name] = idSetJson(value);
  } else if constexpr (Style == FieldStyle::UntilEmpty) {
    out[name] = sectionsJson(value);
  }
}

// The offset is unused here; #name makes the struct member's name the JSON key.
#define GREENMOOT_PUT_FIELD(name, offset, style) put<FieldStyle::style>(out, #name, record.name);

json toJson(const SeedRecord& record) {
  json out = json::object();
  GREENMOOT_SEED_RECORD_FIELDS(GREENMOOT_PUT_FIELD)
  return out;
}

json toJson(const Blossom& record) {
  json out = json::object();
  GREENMOOT_BLOSSOM_FIELDS(GREENMOOT_PUT_FIELD)
  return out;
}

json toJson(const SectionChild& record) {
  json out = json::object();
  GREENMOOT_SECTION_CHILD_FIELDS(GREENMOOT_PUT_FIELD)
  return out;
}

// Only the children and blossoms the counts say are in use.
json toJson(const PlantSection& record) {
  json out = json::object();
  GREENMOOT_PLANT_SECTION_FIELDS(GREENMOOT_PUT_FIELD)
  const auto keep = [&](const char* name, std::int32_t count) {
    json& list = out[name];
    // The count is clamped to what the list holds: 3 of 8 keeps 3, -2 keeps none, 20 keeps all 8.
    const auto kept = static_cast<std::size_t>(
        std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(list.size())));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
  };
  keep("children", record.childCount);
  keep("blossoms", record.blossomCount);
  return out;
}

json toJson(const PlantRecord& record) {
  json out = json::object();
  GREENMOOT_PLANT_RECORD_FIELDS(GREENMOOT_PUT_FIELD)
  return out;
}

json toJson(const ShopItem& record) {
  json out = json::object();
  GREENMOOT_SHOP_ITEM_FIELDS(GREENMOOT_PUT_FIELD)
  return out;
}

json toJson(const ChemicalSlot& record) {
  json out = json::object();
  GREENMOOT_CHEMICAL_SLOT_FIELDS(GREENMOOT_PUT_FIELD)
  return out;
}

}  // namespace

std::string utf8FromLatin1(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else {
      // Each byte from 0x80 becomes two UTF-8 bytes: 0xE9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29
      // = 0xA9.
      out += static_cast<char>(0xC0 | (byte >> 6));
      out += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return out;
}

json settingsToJson(const SettingsBlock& record) {
  json out = json::object();
  GREENMOOT_SETTINGS_BLOCK_FIELDS(GREENMOOT_PUT_FIELD)
  return out;
}

json seedToJson(const SeedRecord& seed) { return toJson(seed); }

json playerToJson(const PlayerBlock& record) {
  json out = json::object();
  GREENMOOT_PLAYER_BLOCK_FIELDS(GREENMOOT_PUT_FIELD)
  return out;
}

}  // namespace greenmoot
