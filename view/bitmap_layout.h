// What a bitmap's info or core header says about its pixel rows, checked
// against the bytes really held. Pure logic: no Windows headers, so it builds
// and is fuzzed natively.
#pragma once
#include <stdint.h>

struct BitmapLayout {
  uint32_t headerBytes;  // 40 (info header), 12 (core header) or 0 (unknown)
  int32_t width;
  int32_t storedHeight;  // sign as stored: negative means top-down rows
  int32_t height;        // made positive
  uint16_t bitCount;
  uint32_t compression;  // a core header counts as uncompressed
  uint32_t rowsOffset;   // first byte of the rows, from the start of the header
  uint32_t stride;       // bytes per row, a multiple of 4
};

// The little-endian 32-bit field at p, as bitmap files store their sizes.
uint32_t Read32(const uint8_t* p);

// Fills *out from the block that starts with the header; 1 when the image is
// described, 0 when not. An image is described only when the header size is
// 40 or 12, width and height are representable (width not negative, height
// not INT32_MIN) and the header, masks, colour table and, for uncompressed
// images, every row lie inside the block. Compressed data has no fixed row
// size and is never read, so only its start has to lie inside. An image that
// announces more than the block holds is not described: out is then all 0,
// like an unknown header. Nothing outside [buffer, buffer + bytes) is read.
int DescribeBitmap(const uint8_t* buffer, uint32_t bytes, BitmapLayout* out);

// Bit counts a skin image takes: 1, 2, 4, 8, 16, 24, 32; 0 only with
// compression 4 or 5 (JPEG, PNG).
int IsAcceptedBitCount(const BitmapLayout& layout);

// Whether |height| rows of the layout's stride, starting at offset, end
// within bytes.
int RowsFit(const BitmapLayout& layout, uint64_t offset, uint32_t bytes);

// Only 32-bit uncompressed images (blue, green, red, alpha) are drawn.
int IsDrawable(const BitmapLayout& layout);

// Columns BlendOnto draws when it leaves out the first srcX: width - srcX, or
// 0 when the image is not drawable or srcX is negative (no such columns) or
// not less than the width.
int32_t BlendColumns(const BitmapLayout& layout, int32_t srcX);
