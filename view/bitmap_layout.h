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

// The largest image any bar can use. A bar lies on its screen, across it,
// and the largest screens of Windows Mobile handhelds are 480 x 800 (WVGA;
// the large layout is made for 480 x 640): no bar, in either orientation,
// shows more than 800 columns or 800 rows of a skin image. A larger image
// is of no use to it, so it is refused before anything of it is allocated
// or read, and each image costs its host (the Today screen hosts every
// item) at most a screen's worth: 800 x 800 pixels of 4 bytes, 2.5 MB.
const int32_t kMaxSkinSide = 800;
// The most a skin file of such an image holds: file and info header, the
// bit-field masks, a colour table of 256 entries and 800 rows of 800 32-bit
// pixels.
const uint32_t kMaxSkinFileBytes =
    14 + 40 + 12 + 256 * 4 + uint32_t(kMaxSkinSide) * uint32_t(kMaxSkinSide) * 4;

// Whether a skin file can be read: its stored size (the file header's size
// field) is at most kMaxSkinFileBytes and the header that follows the file
// header (the first `bytes` of it at `header`) announces at most
// kMaxSkinSide columns and rows. A header too short or of unknown size
// announces nothing and is judged by the stored size alone.
int SkinFileFits(const uint8_t* header, uint32_t bytes, uint32_t storedSize);
