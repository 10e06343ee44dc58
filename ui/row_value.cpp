/*
 * Turns a row's value into display text and typed text back into a number, both by switching on
 * the row's kind. Formatting sends texts through CopyBounded and numbers through Print, and a
 * choice row first looks up its value with MatchingChoice. Parsing covers just the four numeric
 * kinds and writes straight into the caller's value, so the same storage serves both directions.
 */
#include "property_row.h"

#include <stdarg.h>
#include <wchar.h>

#include "engine/bounded_text.h"

namespace {

// units must be at least 1, because a cut text gets its terminator at out[units - 1];
// FormatRowValue returns on 0 before coming here.
void Print(wchar_t* out, size_t units, const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  int n = vswprintf(out, units, format, args);
  va_end(args);
  // Some runtimes leave a cut text unterminated.
  if (n < 0 || static_cast<size_t>(n) >= units) out[units - 1] = 0;
}

// At most limit - 1 units of a text that may lack its terminator: a
// buffer of limit units keeps its last for the terminator.
void CopyBounded(wchar_t* out, size_t units, const wchar_t* text, size_t limit) {
  if (!text || limit == 0) {
    out[0] = 0;
    return;
  }
  CopyBoundedText(out, units, text, limit - 1);
}

// A negative width becomes 0, which CopyBounded shows as an empty text; cast directly, -1 would
// turn into a huge limit.
size_t TextWidth(const PropertyRow& row) {
  if (row.kind == KindFont) return kFontFaceWidth;
  return row.width > 0 ? static_cast<size_t>(row.width) : 0;
}

}  // namespace

// A choiceCount of 0 or less skips the loop and also gives -1.
int MatchingChoice(const PropertyRow& row) {
  if (!row.value || !row.choiceValues) return -1;
  int32_t current = *static_cast<const int32_t*>(row.value);
  for (int i = 0; i < row.choiceCount; ++i)
    if (row.choiceValues[i] == current) return i;
  return -1;
}

void FormatRowValue(const PropertyRow& row, wchar_t* out, size_t units) {
  if (!out || units == 0) return;
  // Emptied first, so a null value, an unknown kind or a choice without a match leaves an empty
  // text.
  out[0] = 0;
  if (!row.value) return;
  const int32_t* ints = static_cast<const int32_t*>(row.value);
  const uint32_t* words = static_cast<const uint32_t*>(row.value);
  switch (row.kind) {
    case KindText:
    case KindFilePath:
    case KindFont:
      CopyBounded(out, units, static_cast<const wchar_t*>(row.value), TextWidth(row));
      return;
    case KindReal:
      Print(out, units, L"%g", static_cast<double>(*static_cast<const float*>(row.value)));
      return;
    case KindInteger:
      Print(out, units, L"%d", static_cast<int>(ints[0]));
      return;
    case KindUnsigned:
      Print(out, units, L"%lu", static_cast<unsigned long>(words[0]));
      return;
    case KindHex:
      Print(out, units, L"0x%lX", static_cast<unsigned long>(words[0]));
      return;
    case KindChoice: {
      if (!row.choiceValues) {
        CopyBounded(out, units, static_cast<const wchar_t*>(row.value), TextWidth(row));
        return;
      }
      int choice = MatchingChoice(row);
      if (choice >= 0 && row.choiceTexts)
        CopyBounded(out, units, row.choiceTexts[choice], units);
      return;
    }
    case KindColor:
      // The lowest byte comes first: 0x00204080 prints as 128,64,32.
      Print(out, units, L"%d,%d,%d", static_cast<int>(words[0] & 0xFF),
            static_cast<int>((words[0] >> 8) & 0xFF), static_cast<int>((words[0] >> 16) & 0xFF));
      return;
    case KindPoint:
      Print(out, units, L"%ld,%ld", static_cast<long>(ints[0]), static_cast<long>(ints[1]));
      return;
    case KindRect:
      Print(out, units, L"%ld,%ld,%ld,%ld", static_cast<long>(ints[0]), static_cast<long>(ints[1]),
            static_cast<long>(ints[2]), static_cast<long>(ints[3]));
      return;
  }
}

bool ParseRowNumber(const PropertyRow& row, const wchar_t* text) {
  if (!row.value || !text) return false;
  // Parsed into locals of the format's own type, stored at the value's
  // 32-bit width: a long may be wider than the value.
  switch (row.kind) {
    case KindReal: {
      float f = 0;
      if (swscanf(text, L"%f", &f) != 1) return false;
      *static_cast<float*>(row.value) = f;
      return true;
    }
    case KindInteger: {
      int i = 0;
      // Scanning stops at the first character that does not fit, so "12abc" stores 12.
      if (swscanf(text, L"%d", &i) != 1) return false;
      *static_cast<int32_t*>(row.value) = static_cast<int32_t>(i);
      return true;
    }
    case KindUnsigned:
    case KindHex: {
      unsigned long u = 0;
      // The hex conversion accepts an optional 0x, so the text FormatRowValue shows, such as 0x1F,
      // reads back as 31.
      if (swscanf(text, row.kind == KindHex ? L"%lX" : L"%lu", &u) != 1) return false;
      *static_cast<uint32_t*>(row.value) = static_cast<uint32_t>(u);
      return true;
    }
  }
  return false;
}
