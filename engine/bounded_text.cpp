/*
 * Measures first, capped by both widths, then copies, so the terminator has a unit left.
 */
#include "bounded_text.h"

#include <wchar.h>

size_t CopyBoundedText(wchar_t* field, size_t width, const wchar_t* text, size_t textWidth) {
  if (width == 0) return 0;
  size_t units = wcsnlen(text, textWidth < width - 1 ? textWidth : width - 1);
  wmemcpy(field, text, units);
  field[units] = 0;
  return units;
}
