// A row's value line and the parsing of its edit box, kind by kind.
#include <gtest/gtest.h>

#include <string>

#include "ui/property_row.h"

namespace {

// Checks both directions between a row's value and its text: FormatRowValue turns the value into
// the line shown, and ParseRowNumber writes typed text back into the value. Tests build their rows
// over local variables with RowOf, which leaves the choice fields and extra empty, so a test that
// needs them sets them afterwards. A row holds just a pointer to its value, so the variable must
// outlive the row, and a change to it shows in the next call without rebuilding the row.
PropertyRow RowOf(int kind, void* value, int width = 0) {
  return PropertyRow{value, width, kind, nullptr, 0, nullptr, nullptr, 0};
}

// The array starts uninitialised and the string is built up to the first zero, so even an expected
// empty line needs FormatRowValue to write a terminator. Units must not exceed the 260 of the
// array.
std::wstring Line(const PropertyRow& row, size_t units = 260) {
  wchar_t text[260];
  FormatRowValue(row, text, units);
  return text;
}

TEST(RowValue, ValueLinesOfEveryKind) {
  float real = 2.5f;
  int32_t integer = -17, point[2] = {-3, 40}, rect[4] = {-100, 0, 1000, 7};
  // The colour's lowest byte comes first in the line: 0x99 is 153, 0x66 is 102 and 0x33 is 51. The
  // largest unsigned value would read -1 if it were formatted as signed.
  uint32_t word = 26, big = 4294967295u, color = 0x00336699;
  wchar_t text[8] = L"abc", face[kFontFaceWidth] = L"Tahoma";
  unsigned char style[4] = {9, 1, 0, 1};
  PropertyRow font = RowOf(KindFont, face, 31);
  font.extra = style;
  const struct {
    const char* what;
    PropertyRow row;
    const wchar_t* line;
  } cases[] = {
      {"text", RowOf(KindText, text, 8), L"abc"},
      {"file path", RowOf(KindFilePath, text, 8), L"abc"},
      {"real", RowOf(KindReal, &real), L"2.5"},
      {"integer", RowOf(KindInteger, &integer), L"-17"},
      {"unsigned", RowOf(KindUnsigned, &big), L"4294967295"},
      {"hex 26", RowOf(KindHex, &word), L"0x1A"},
      {"hex max", RowOf(KindHex, &big), L"0xFFFFFFFF"},
      {"colour: red, green, blue bytes", RowOf(KindColor, &color), L"153,102,51"},
      {"font: the face name", font, L"Tahoma"},
      {"caption only", RowOf(KindCaptionOnly, &integer), L""},
      {"point", RowOf(KindPoint, point), L"-3,40"},
      {"rectangle", RowOf(KindRect, rect), L"-100,0,1000,7"},
      {"kind 13", RowOf(13, &integer), L""},
      {"kind 0", RowOf(0, &integer), L""},
      {"kind -1", RowOf(-1, &integer), L""},
      {"no value", RowOf(KindInteger, nullptr), L""},
  };
  for (const auto& c : cases) EXPECT_EQ(Line(c.row), c.line) << c.what;
}

// The value 20 stands at index 1 and again at index 2, so the expected index 1 shows that the
// search stops at the first match.
TEST(RowValue, ChoiceShowsTheFirstMatchingTextOrNothing) {
  const int32_t values[] = {10, 20, 20, 30};
  const wchar_t* const texts[] = {L"ten", L"twenty", L"twenty again", L"thirty"};
  int32_t value = 20;
  PropertyRow row = RowOf(KindChoice, &value);
  row.choiceValues = values;
  row.choiceTexts = texts;
  row.choiceCount = 4;
  EXPECT_EQ(Line(row), L"twenty");
  EXPECT_EQ(MatchingChoice(row), 1);
  value = 99;
  EXPECT_EQ(Line(row), L"");
  EXPECT_EQ(MatchingChoice(row), -1);
  // Choices without texts, or fewer counted than given: nothing past them.
  value = 30;
  // The value 30 stands at index 3, and a count of 3 covers indexes 0 to 2, so the match must not
  // be found.
  row.choiceCount = 3;
  EXPECT_EQ(Line(row), L"");
  // The full count is restored so that the missing texts alone explain the next empty line.
  row.choiceCount = 4;
  row.choiceTexts = nullptr;
  EXPECT_EQ(Line(row), L"");
  // Without values the value is the text itself.
  wchar_t chosen[8] = L"Beta";
  PropertyRow textChoice = RowOf(KindChoice, chosen, 8);
  textChoice.choiceTexts = texts;
  textChoice.choiceCount = 4;
  EXPECT_EQ(Line(textChoice), L"Beta");
}

TEST(RowValue, TextLinesStayInsideTheirBufferAndTheOutput) {
  // A buffer without terminator shows width - 1 units, never what follows.
  struct {
    // The two arrays lie next to each other in one struct, so a read past the fourth unit would
    // show up as X, Y, Z in the line.
    wchar_t text[4];
    wchar_t after[4];
  } unterminated = {{L'a', L'b', L'c', L'd'}, {L'X', L'Y', L'Z', 0}};
  EXPECT_EQ(Line(RowOf(KindText, unterminated.text, 4)), L"abc");
  wchar_t face[kFontFaceWidth + 4];
  for (wchar_t& c : face) c = L'f';
  face[kFontFaceWidth + 3] = 0;
  // The row claims 99 units, yet a face name is cut at kFontFaceWidth, with one unit of it kept
  // for the terminator.
  EXPECT_EQ(Line(RowOf(KindFont, face, 99)).size(), static_cast<size_t>(kFontFaceWidth - 1));
  wchar_t text[8] = L"abc";
  EXPECT_EQ(Line(RowOf(KindText, text, 0)), L"");  // no room given, nothing read
  int32_t rect[4] = {-1000000, -1000000, -1000000, -1000000};
  wchar_t small[6];
  // Six units leave five characters and the terminator, so the first number is cut in its middle.
  FormatRowValue(RowOf(KindRect, rect), small, 6);
  EXPECT_EQ(std::wstring(small), L"-1000");
}

TEST(RowValue, NumbersParseByKindAndTextWithoutNumberChangesNothing) {
  const struct {
    const char* what;
    int kind;
    const wchar_t* text;
    bool stored;
    uint32_t word;  // the value's 32 bits afterwards
  } cases[] = {
      {"hex without prefix", KindHex, L"ff", true, 255},
      {"hex with prefix", KindHex, L"0xff", true, 255},
      {"hex capitals", KindHex, L"0X1A", true, 26},
      {"hex not a number", KindHex, L"zz", false, 7},
      {"unsigned", KindUnsigned, L"999", true, 999},
      {"unsigned beyond 32 bits keeps 32", KindUnsigned, L"4294967295", true, 4294967295u},
      {"integer", KindInteger, L"-12", true, static_cast<uint32_t>(-12)},
      {"integer from words", KindInteger, L"abc", false, 7},
      {"integer empty", KindInteger, L"", false, 7},
      {"integer blank", KindInteger, L"   ", false, 7},
      {"integer leading number", KindInteger, L"12abc", true, 12},
      {"text kind parses nothing", KindText, L"12", false, 7},
  };
  // Each value starts as 7, so a refused text must leave exactly 7 behind.
  for (const auto& c : cases) {
    // A guard word after the value: parsing never writes past 32 bits.
    uint32_t words[2] = {7, 0xA5A5A5A5};
    PropertyRow row = RowOf(c.kind, words);
    EXPECT_EQ(ParseRowNumber(row, c.text), c.stored) << c.what;
    EXPECT_EQ(words[0], c.word) << c.what;
    EXPECT_EQ(words[1], 0xA5A5A5A5u) << c.what;
  }
  float real = 1;
  PropertyRow realRow = RowOf(KindReal, &real);
  EXPECT_TRUE(ParseRowNumber(realRow, L"3.25"));
  EXPECT_EQ(real, 3.25f);
  // A refused text must keep the 3.25 stored before, not reset it to 0.
  EXPECT_FALSE(ParseRowNumber(realRow, L"x"));
  EXPECT_EQ(real, 3.25f);
  EXPECT_FALSE(ParseRowNumber(RowOf(KindHex, nullptr), L"ff"));
}

}  // namespace
