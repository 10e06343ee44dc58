// libFuzzer target: the header parse and the row walk of a skin image, fed
// input laid out as [opacity][srcX][the bytes after the file header].
// Under AddressSanitizer any read outside those bytes is a crash.
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

#include <vector>

#include "tests/native/blend_formula.h"
#include "view/bitmap_layout.h"
#include "view/blend.h"

static void Check(bool ok) {
  if (!ok) abort();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size - 2 > 0xFFFFFFFFu) return 0;
  uint8_t opacity = data[0];
  int32_t srcX = int8_t(data[1]);
  uint32_t bytes = uint32_t(size - 2);
  // An allocation of exactly the image's size, so the sanitizer sees its end.
  uint8_t* buffer = static_cast<uint8_t*>(malloc(bytes ? bytes : 1));
  if (bytes) memcpy(buffer, data + 2, bytes);

  BitmapLayout l;
  int described = DescribeBitmap(buffer, bytes, &l);
  // What LoadFile lets through before reading never announces more than a
  // bar can use: a described image that fits is within the bound.
  if (SkinFileFits(buffer, bytes < 40 ? bytes : 40, bytes) && described)
    Check(l.width <= kMaxSkinSide && l.height <= kMaxSkinSide);
  if (!described) {
    Check(l.headerBytes == 0 && l.width == 0 && l.height == 0 && l.rowsOffset == 0);
  } else {
    Check(l.headerBytes == 12 || l.headerBytes == 40);
    Check(l.width >= 0 && l.height >= 0 && l.stride % 4 == 0);
    Check(l.height == (l.storedHeight < 0 ? -l.storedHeight : l.storedHeight));
    Check(l.rowsOffset >= l.headerBytes && l.rowsOffset <= bytes);
    Check(RowsFit(l, l.rowsOffset, bytes));
    int32_t columns = BlendColumns(l, srcX);
    if (columns > 0) {
      Check(IsDrawable(l) && uint64_t(srcX) + uint64_t(columns) <= uint64_t(l.width));
      uint32_t sectionStride = (uint32_t(columns) * 2 + 3) & ~3u;
      std::vector<uint16_t> section(size_t(sectionStride / 2) * size_t(l.height) + 1);
      for (size_t i = 0; i < section.size(); ++i) section[i] = uint16_t((i & 1) << 15 | i);
      // Runs of equal pixels under runs of equal source pixels, as skins
      // lie over a screen that changes slowly, where the input allows.
      for (size_t i = 0; i < section.size(); ++i)
        if (i % 7 < 4 && i >= 4) section[i] = section[i - 4];
      const std::vector<uint16_t> before = section;
      BlendRows(reinterpret_cast<uint8_t*>(section.data()), sectionStride,
                buffer + l.rowsOffset, l.stride, l.height, srcX, columns, opacity);
      // Every blended pixel is the formula's; bit 15 and the pixels beyond
      // the columns stay as they were.
      const size_t rowPixels = sectionStride / 2;
      for (size_t i = 0; i < section.size(); ++i) {
        size_t row = i / rowPixels, column = i % rowPixels;
        if (row < size_t(l.height) && column < size_t(columns)) {
          const uint8_t* s = buffer + l.rowsOffset + uint64_t(l.stride) * row +
                             (uint64_t(srcX) + column) * 4;
          Check(section[i] == FormulaPixel(s, before[i], opacity));
        } else {
          Check(section[i] == before[i]);
        }
        Check((section[i] >> 15) == (before[i] >> 15));
      }
    }
  }
  free(buffer);
  return 0;
}
