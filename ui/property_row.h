// One row of a property list: what it edits and how. Free of Windows headers,
// so the value text and parsing rules build anywhere.
#pragma once
#include <stddef.h>
#include <stdint.h>

// How a row's value is shown and edited; any other number is a caption
// without value.
enum RowKind : int {
  KindText = 1,         // UTF-16 buffer of `width` units
  KindReal = 2,         // 32-bit float
  KindInteger = 3,      // 32-bit signed
  KindUnsigned = 4,     // 32-bit unsigned, digits only
  KindHex = 5,          // 32-bit unsigned shown as 0x...
  KindChoice = 6,       // 32-bit int with choiceValues, else a text buffer
  KindFilePath = 7,     // as Text, with a "..." file button
  KindColor = 8,        // COLORREF
  KindFont = 9,         // face name of 32 units; extra: the FontStyle bytes
  KindCaptionOnly = 10,
  KindPoint = 11,       // two 32-bit signed
  KindRect = 12,        // four 32-bit signed
};

const uint32_t kRowReadOnly = 1;  // bit 0 of flags
const int kFontFaceWidth = 32;    // units of a font row's face-name buffer

struct PropertyRow {
  void* value;  // the caller's; its type follows kind
  int width;    // edit limit; units of a text value, terminator included
  int kind;
  const int32_t* choiceValues;  // kind 6, or null: the value is a text
  int choiceCount;
  const wchar_t* const* choiceTexts;
  void* extra;  // kind 9: the FontStyle bytes
  uint32_t flags;
};

// The text of the row's value line (also what its edit box starts with),
// always terminated within `units`.
void FormatRowValue(const PropertyRow& row, wchar_t* out, size_t units);
// Stores the text of an edit box of kind 2 to 5 into the value; text that
// holds no number leaves it unchanged. True when stored.
bool ParseRowNumber(const PropertyRow& row, const wchar_t* text);
// The first choice holding the current value (kind 6 with values), or -1.
int MatchingChoice(const PropertyRow& row);
