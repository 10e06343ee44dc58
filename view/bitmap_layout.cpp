/*
 * Turns raw header bytes into sizes that are checked against the block before anyone uses them.
 * DescribeBitmap gathers the fields in a local layout and copies it out only after RowsFit agrees,
 * so a refusal leaves the caller a zeroed one. IsDrawable, and BlendColumns through it, read a
 * zero headerBytes as nothing to draw. SkinFileFits stands apart: it applies the size limits and
 * needs no layout.
 */
#include "view/bitmap_layout.h"

namespace {

const uint32_t kInfoHeader = 40;
const uint32_t kCoreHeader = 12;
const uint32_t kBitFields = 3;

uint32_t Read16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }

// Two's complement reinterpretation without relying on the conversion of an
// out-of-range unsigned value.
int32_t Signed(uint32_t v) {
  // For v = 0xFFFFFFFE, ~v is 1 and the result is -1 - 1 = -2; 0x80000000 gives INT32_MIN without
  // overflow.
  return v <= 0x7FFFFFFFu ? int32_t(v) : -int32_t(~v) - 1;
}

int Refuse(BitmapLayout* out) {
  *out = BitmapLayout();
  return 0;
}

}  // namespace

uint32_t Read32(const uint8_t* p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

int IsAcceptedBitCount(const BitmapLayout& layout) {
  switch (layout.bitCount) {
    case 1: case 2: case 4: case 8: case 16: case 24: case 32:
      return 1;
    case 0:
      return layout.compression == 4 || layout.compression == 5;
    default:
      return 0;
  }
}

int RowsFit(const BitmapLayout& layout, uint64_t offset, uint32_t bytes) {
  // Must come first: the unsigned subtraction below would wrap for an offset past the end.
  if (offset > bytes) return 0;
  bool rowsShaped = layout.compression == 0 || layout.compression == kBitFields;
  if (!rowsShaped || layout.stride == 0) return 1;
  // Divide rather than multiply: stride x height may not fit 64 bits' worth
  // of sense, the quotient always does.
  return (uint64_t(bytes) - offset) / layout.stride >= uint64_t(layout.height);
}

int IsDrawable(const BitmapLayout& layout) {
  return layout.headerBytes != 0 && layout.bitCount == 32 && layout.compression == 0;
}

int32_t BlendColumns(const BitmapLayout& layout, int32_t srcX) {
  if (!IsDrawable(layout) || srcX < 0 || srcX >= layout.width) return 0;
  return layout.width - srcX;
}

int DescribeBitmap(const uint8_t* buffer, uint32_t bytes, BitmapLayout* out) {
  *out = BitmapLayout();
  if (buffer == nullptr || bytes < 4) return 0;
  uint32_t headerBytes = Read32(buffer);
  // The length check covers the fixed-offset reads below: the info branch reads up to byte 35 of
  // 40, the core branch up to byte 11 of 12.
  if ((headerBytes != kInfoHeader && headerBytes != kCoreHeader) || headerBytes > bytes)
    return Refuse(out);

  BitmapLayout l = BitmapLayout();
  l.headerBytes = headerBytes;
  uint64_t tableBytes = 0;
  uint64_t masks = 0;
  if (headerBytes == kInfoHeader) {
    l.width = Signed(Read32(buffer + 4));
    l.storedHeight = Signed(Read32(buffer + 8));
    l.bitCount = uint16_t(Read16(buffer + 14));
    l.compression = Read32(buffer + 16);
    uint64_t colours = Read32(buffer + 32);
    // A stored 0 stands for the full table: 8 bits give 256 entries, 1024 bytes. The 64-bit count
    // keeps a huge stored value from wrapping when multiplied by 4.
    if (colours == 0 && l.bitCount <= 8) colours = uint64_t(1) << l.bitCount;
    tableBytes = colours * 4;
    if (l.compression == kBitFields) masks = 12;
  } else {
    l.width = int32_t(Read16(buffer + 4));
    l.storedHeight = int32_t(Read16(buffer + 6));
    l.bitCount = uint16_t(Read16(buffer + 10));
    l.compression = 0;
    if (l.bitCount <= 8) tableBytes = (uint64_t(1) << l.bitCount) * 3;
  }
  // A negative width has no rows; INT32_MIN rows cannot be made positive.
  if (l.width < 0 || l.storedHeight == INT32_MIN) return Refuse(out);
  l.height = l.storedHeight < 0 ? -l.storedHeight : l.storedHeight;

  // Rounds the row's bits up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) /
  // 32 = 3 words, 12 bytes.
  uint64_t stride = (uint64_t(l.width) * l.bitCount + 31) / 32 * 4;
  if (stride > 0xFFFFFFFFu) return Refuse(out);
  l.stride = uint32_t(stride);

  uint64_t rowsOffset = headerBytes + masks + tableBytes;
  if (rowsOffset > bytes) return Refuse(out);
  l.rowsOffset = uint32_t(rowsOffset);
  if (!RowsFit(l, rowsOffset, bytes)) return Refuse(out);
  *out = l;
  return 1;
}

int SkinFileFits(const uint8_t* header, uint32_t bytes, uint32_t storedSize) {
  if (storedSize > kMaxSkinFileBytes) return 0;
  if (header == nullptr || bytes < 4) return 1;
  uint32_t headerBytes = Read32(header);
  int64_t width = 0, height = 0;
  // Nothing past the height is read here, so 12 bytes are enough even for a 40-byte header.
  if (headerBytes == kInfoHeader && bytes >= 12) {
    width = Signed(Read32(header + 4));
    height = Signed(Read32(header + 8));
  } else if (headerBytes == kCoreHeader && bytes >= 8) {
    width = Read16(header + 4);
    height = Read16(header + 6);
  }
  // 64 bits: the magnitude of INT32_MIN does not fit 32.
  if (width < 0) width = -width;
  if (height < 0) height = -height;
  return width <= kMaxSkinSide && height <= kMaxSkinSide;
}
