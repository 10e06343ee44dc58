// The four style bytes of a font, in the order the view settings keep them
// (fontSize, fontBold, fontItalic, fontSmoothed), so a caller can point a
// FontStyle at &settings.fontSize.
#pragma once
#include <windows.h>

struct FontStyle {
  BYTE size;      // font height in pixels
  BYTE bold;      // 0 or 1
  BYTE italic;    // 0 or 1
  BYTE smoothed;  // 0 or 1
};
