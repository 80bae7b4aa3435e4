#pragma once

#include <bit>
#include <cstddef>
#include <limits>

// Saved records are plain structs whose layout is the file format. Each record has one
// field list, LIST(X) with entries X(name, offset, style), that names every byte range of
// the record in order, reserved ones included. The list is expanded here into the layout
// checks and in StateJson.cpp into the JSON dump, so a field is described only once.
//
// Styles: Value (numbers, nested records and arrays of them), Text (NUL-terminated
// 8-bit strings), IdSet (flag bytes, dumped as the ids that are set), UntilEmpty (plant
// sections, dumped up to the first empty one), Reserved (checked, never dumped).

namespace greenmoot {

// The records are copied to and from the files byte for byte.
static_assert(std::endian::native == std::endian::little, "save files are little-endian");
static_assert(std::numeric_limits<float>::is_iec559, "save files hold IEEE floats");

// Where one field lies in its record.
struct FieldSpan {
  std::size_t offset;    // where the struct puts it
  std::size_t size;      // bytes it takes
  std::size_t expected;  // where the file format wants it
};

// True when every field sits at its expected offset and the fields follow each other
// without gap or overlap up to the record's size, so the struct has no hidden padding.
template <std::size_t N>
constexpr bool fieldsTileRecord(const FieldSpan (&fields)[N], std::size_t recordSize) {
  std::size_t next = 0;
  for (const FieldSpan& field : fields) {
    if (field.offset != field.expected || field.offset != next) {
      return false;
    }
    next += field.size;
  }
  return next == recordSize;
}

}  // namespace greenmoot

#define GREENMOOT_LAYOUT_SPAN(name, offset, style) \
  ::greenmoot::FieldSpan{offsetof(Checked, name), sizeof(Checked::name), (offset)},
#define GREENMOOT_LAYOUT_FIELD(name, offset, style) \
  static_assert(offsetof(Checked, name) == (offset), "field " #name " is not at offset " #offset);

// Checks a record against its field list at compile time. Use at namespace scope, after the
// record and its list.
#define GREENMOOT_CHECK_LAYOUT(Record, recordSize, LIST)                                    \
  namespace layout_check_##Record {                                                         \
    using Checked = Record;                                                                 \
    static_assert(sizeof(Record) == (recordSize), #Record " is not " #recordSize " bytes"); \
    LIST(GREENMOOT_LAYOUT_FIELD)                                                            \
    inline constexpr ::greenmoot::FieldSpan kFields[] = {LIST(GREENMOOT_LAYOUT_SPAN)};      \
    static_assert(::greenmoot::fieldsTileRecord(kFields, (recordSize)),                     \
                  #Record ": its fields leave a gap or overlap");                           \
  }
