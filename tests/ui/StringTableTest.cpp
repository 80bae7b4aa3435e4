/*
 * Checks the numbered text table that the rest of the interface draws from. Rows must come in
 * strictly rising id order and stay within kLastStringId. Lookups return the stored text, or
 * kUnknownString for gaps and for numbers out of range. A second language falls back to the first.
 * Every character in the table must also be drawable with the small font.
 */
#include <set>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "media/Font.h"
#include "media/Picture.h"
#include "media/Surface.h"
#include "ui/StringTable.h"

namespace greenmoot {
namespace {

TEST(StringTableTest, RowsAreUniqueAndInRange) {
  const auto rows = StringTable::entries();
  // The whole table is expected to hold exactly 391 rows, far fewer than the ids up to 432, so
  // many numbers in range are gaps.
  EXPECT_EQ(rows.size(), 391u);
  // Starting at 0 means the first id must be at least 1, and the strict comparison below rejects
  // duplicates as well as rows out of order.
  int previous = 0;
  for (const StringEntry& row : rows) {
    EXPECT_GT(row.id, previous) << "rows out of order at " << row.id;
    EXPECT_LE(row.id, kLastStringId);
    previous = row.id;
  }
}

TEST(StringTableTest, LooksTextsUpByNumber) {
  struct Case {
    int id;
    std::string_view text;
  };
  // Id 148 holds an empty text, which is not the same as a gap: a gap such as 13, 65 or 83 returns
  // kUnknownString. Ids 0, 433 and -1 lie outside the table.
  const Case cases[] = {
      {1, "TIME STOPPED"},
      {6, "New Player"},
      {64, "Price: $"},
      {85, " of "},
      {148, ""},
      {195,
       "Welcome to Greenmoot!\n\nStarting with just a few seeds and seedlings, your\n"
       "challenge is to breed and nurture new plant species  \nwhile you search for the six "
       "Magic Plants of Vellora. \nYou will sell your creations along the way to fund\n"
       "your experiments and research. Have fun!\n"},
      {285,
       "These seeds come from extraordinary\nand exotic plants that were believed \n"
       "to be extinct on Vellora."},
      {372, "  Price: $"},
      {399, "Main"},
      {432, "Take Snapshot"},
      // Numbers the table lacks, in range and out of it.
      {0, kUnknownString},
      {13, kUnknownString},
      {65, kUnknownString},
      {83, kUnknownString},
      {162, kUnknownString},
      {433, kUnknownString},
      {-1, kUnknownString},
  };
  const StringTable table;
  for (const Case& entry : cases) {
    EXPECT_EQ(table.text(entry.id), entry.text) << "text " << entry.id;
  }
  EXPECT_EQ(kUnknownString, "Unknown String Id!!!!");
  EXPECT_EQ(stringText(6), "New Player");
  EXPECT_FALSE(table.text(137).empty());
}

TEST(StringTableTest, SecondLanguageFallsBackToTheFirst) {
  StringTable table;
  // Language 1 still answers id 17 with the first language's "OK", and still gives kUnknownString
  // for 500.
  table.language = 1;
  EXPECT_EQ(table.text(17), "OK");
  EXPECT_EQ(table.text(500), kUnknownString);
}

// Every character of every text must be in the small face; '#' appears only in a text the
// game never shows.
TEST(StringTableTest, EveryCharacterIsInTheSmallFont) {
  Font font;
  // The surface is blank, so only the glyph table from smallFontGlyphs decides which characters
  // have an index.
  font.load(Picture(Surface(1035, 21, true, 0)), smallFontGlyphs(), kSmallFontSpacing);
  std::set<char> missing;
  for (const StringEntry& row : StringTable::entries()) {
    for (const char c : row.text) {
      // A glyph index of 0 counts as missing. Newlines and 'A' are not checked here, and the '#'
      // in text 268 is the one allowed exception.
      if (c != '\n' && c != 'A' && font.glyphIndex(c) == 0 && !(row.id == 268 && c == '#')) {
        missing.insert(c);
      }
    }
  }
  EXPECT_TRUE(missing.empty()) << "missing: " << std::string(missing.begin(), missing.end());
}

}  // namespace
}  // namespace greenmoot
