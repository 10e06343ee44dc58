// The one bounded copy of a text into a fixed-width field.
#include "engine/bounded_text.h"

#include <gtest/gtest.h>
#include <wchar.h>

TEST(BoundedText, CopiesWithinBothWidthsAndAlwaysTerminates) {
  const struct {
    const wchar_t* text;
    // Widths count units, and width includes the terminator: 4 leaves room for abc out of abcdef.
    size_t textWidth, width;
    const wchar_t* want;
    // The expected return value leaves out the terminator: 5 for small.
    size_t units;
    const char* why;
  } cases[] = {
      {L"small", 24, 24, L"small", 5, "fits"},
      {L"abcdef", 24, 4, L"abc", 3, "cut to the field's width less its terminator"},
      {L"abcdef", 2, 24, L"ab", 2, "a source without terminator is read to its width only"},
      {L"ab\0cd", 5, 24, L"ab", 2, "ends at the first terminator"},
      {L"", 24, 24, L"", 0, "empty"},
      {L"abc", 24, 1, L"", 0, "a field of one unit holds the terminator only"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    wchar_t field[32];
    // The fill makes a missing terminator or a write past the width show. The largest width, 24,
    // keeps field[c.width] inside the 32 units.
    wmemset(field, L'#', 32);
    EXPECT_EQ(c.units, CopyBoundedText(field, c.width, c.text, c.textWidth));
    EXPECT_STREQ(c.want, field);
    EXPECT_EQ(L'#', field[c.width]) << "nothing written past the field";
  }
  wchar_t untouched[2] = {L'#', L'#'};
  // Width 0 has no room even for the terminator.
  EXPECT_EQ(0u, CopyBoundedText(untouched, 0, L"abc", 3));
  EXPECT_EQ(L'#', untouched[0]) << "a field of no units is not written";
}
