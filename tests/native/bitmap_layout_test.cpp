// Header parse of skin images against hostile sizes: every case must be
// refused or described within the bytes held, without overflow.
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include <vector>

#include "view/bitmap_layout.h"

namespace {

// Writes the low 16 bits of v, low byte first, whatever the byte order of the machine. Nothing
// checks the range, so b must already hold at + 2 bytes, and higher bits of v are dropped.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
// Negative sizes come through here in two's complement: uint32_t(-2) is stored as FE FF FF FF,
// which marks a top-down image two rows high.
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// An info header followed by extra bytes (all zero).
std::vector<uint8_t> Info(uint32_t width, uint32_t height, uint32_t bits, uint32_t compression,
                          uint32_t colours, size_t extra) {
  // The size of this vector is what DescribeBitmap is told it may read, so extra alone decides
  // whether the rows fit: 3x2 at 32 bits needs 24 bytes, and 23 must be refused.
  std::vector<uint8_t> b(40 + extra);
  Put32(b, 0, 40);
  Put32(b, 4, width);
  Put32(b, 8, height);
  Put16(b, 12, 1);
  Put16(b, 14, bits);
  Put32(b, 16, compression);
  Put32(b, 32, colours);
  return b;
}

// The 12-byte header holds its sizes in 16 bits, so Put16 would cut a width of 65536 to 0. It has
// no compression or colour count.
std::vector<uint8_t> Core(uint32_t width, uint32_t height, uint32_t bits, size_t extra) {
  std::vector<uint8_t> b(12 + extra);
  Put32(b, 0, 12);
  Put16(b, 4, width);
  Put16(b, 6, height);
  Put16(b, 8, 1);
  Put16(b, 10, bits);
  return b;
}

// The offset of the rows counts from the start of the block, not of a file. A refused case lists
// zeros, because main compares the fields whatever the answer was.
struct Case {
  const char* name;
  std::vector<uint8_t> block;
  int described;
  int32_t width, height;
  uint32_t rowsOffset, stride;
};

}  // namespace

int main() {
  // Rows are padded to four bytes: 5 pixels of 24 bits take 15 bytes, so the stride is 16. An
  // 8-bit image with no colour count implies 256 entries, 1024 bytes after an info header but 768
  // after a core header. Two colours with 32-bit pixels move the rows to 40 + 8 = 48, and three
  // masks move them to 52. The widest 32-bit row is 0x3FFFFFFF x 4 = 0xFFFFFFFC bytes, the last
  // stride that fits.
  const Case cases[] = {
      {"32-bit 3x2", Info(3, 2, 32, 0, 0, 24), 1, 3, 2, 40, 12},
      {"32-bit one byte short", Info(3, 2, 32, 0, 0, 23), 0, 0, 0, 0, 0},
      {"top-down", Info(3, uint32_t(-2), 32, 0, 0, 24), 1, 3, 2, 40, 12},
      {"height INT32_MIN", Info(1, 0x80000000u, 32, 0, 0, 64), 0, 0, 0, 0, 0},
      {"negative width", Info(uint32_t(-4), 1, 32, 0, 0, 64), 0, 0, 0, 0, 0},
      {"width INT32_MAX", Info(0x7FFFFFFF, 1, 32, 0, 0, 64), 0, 0, 0, 0, 0},
      {"widest 32-bit rows, none held", Info(0x3FFFFFFF, 0, 32, 0, 0, 0), 1, 0x3FFFFFFF, 0, 40,
       0xFFFFFFFCu},
      {"stride beyond 32 bits", Info(0x7FFFFFFF, 0, 0xFFFF, 0, 0, 0), 0, 0, 0, 0, 0},
      {"stride x height beyond 64 bits", Info(0x7FFFFFFF, 0x7FFFFFFF, 0xFFFF, 0, 0, 64), 0, 0, 0,
       0, 0},
      {"rows past 4 GB", Info(0x40000000, 0x7FFFFFFF, 32, 0, 0, 64), 0, 0, 0, 0, 0},
      {"odd 24-bit width pads rows", Info(5, 2, 24, 0, 0, 32), 1, 5, 2, 40, 16},
      {"8-bit colour table implied", Info(4, 1, 8, 0, 0, 1024 + 4), 1, 4, 1, 40 + 1024, 4},
      {"8-bit colour table cut short", Info(4, 1, 8, 0, 0, 1024 + 3), 0, 0, 0, 0, 0},
      {"colours used beyond 32 bits of bytes", Info(1, 1, 32, 0, 0xFFFFFFFFu, 64), 0, 0, 0, 0, 0},
      {"colours used with 32-bit pixels", Info(1, 1, 32, 0, 2, 12), 1, 1, 1, 48, 4},
      {"bit-field masks", Info(2, 1, 32, 3, 0, 12 + 8), 1, 2, 1, 52, 8},
      {"bit-field masks missing", Info(2, 1, 32, 3, 0, 8), 0, 0, 0, 0, 0},
      {"RLE data only has to start inside", Info(100, 100, 8, 1, 0, 1024), 1, 100, 100, 40 + 1024,
       100},
      {"core 32-bit", Core(2, 2, 32, 16), 1, 2, 2, 12, 8},
      {"core 8-bit with 3-byte table", Core(2, 1, 8, 768 + 4), 1, 2, 1, 12 + 768, 4},
      {"core table cut short", Core(2, 1, 8, 768 + 3), 0, 0, 0, 0, 0},
      {"core header cut short", std::vector<uint8_t>{12, 0, 0, 0, 5, 0}, 0, 0, 0, 0, 0},
      {"124-byte header", std::vector<uint8_t>(200, 0), 0, 0, 0, 0, 0},
      {"three bytes", std::vector<uint8_t>{40, 0, 0}, 0, 0, 0, 0, 0},
  };
  std::vector<uint8_t> v5(200, 0);
  int failures = 0;
  for (const Case& c : cases) {
    std::vector<uint8_t> block = c.block;
    // The table holds only zeros for this case, so the header size is set here. The match is by
    // name: a renamed case would quietly test a header size of 0 instead.
    if (strcmp(c.name, "124-byte header") == 0) block[0] = 124;
    BitmapLayout l;
    int got = DescribeBitmap(block.data(), uint32_t(block.size()), &l);
    if (got != c.described || l.width != c.width || l.height != c.height ||
        l.rowsOffset != c.rowsOffset || l.stride != c.stride) {
      fprintf(stderr, "%s: described %d width %d height %d rows at %u stride %u\n", c.name, got,
              l.width, l.height, l.rowsOffset, l.stride);
      ++failures;
    }
  }
  // A null block or one too short for the size field.
  BitmapLayout l;
  // A count of 100 would be enough for a header, so only the null pointer can cause the refusal.
  if (DescribeBitmap(nullptr, 100, &l) != 0) ++failures;

  // Columns drawn: only 32-bit uncompressed, srcX inside the width.
  BitmapLayout d;
  std::vector<uint8_t> img = Info(5, 1, 32, 0, 0, 20);
  DescribeBitmap(img.data(), uint32_t(img.size()), &d);
  // What remains is the width less srcX: 4 of 5 leaves one column. 5 is just past the last pixel,
  // and 6 and -1 must give 0, not a negative or wider count.
  const int32_t srcXs[] = {0, 4, 5, 6, -1};
  const int32_t columns[] = {5, 1, 0, 0, 0};
  for (int i = 0; i < 5; ++i) {
    if (BlendColumns(d, srcXs[i]) != columns[i]) {
      fprintf(stderr, "srcX %d: %d columns\n", srcXs[i], BlendColumns(d, srcXs[i]));
      ++failures;
    }
  }
  // A 24-bit image has an accepted bit count and still offers no columns to blend.
  std::vector<uint8_t> img24 = Info(5, 1, 24, 0, 0, 16);
  DescribeBitmap(img24.data(), uint32_t(img24.size()), &d);
  if (BlendColumns(d, 0) != 0 || !IsAcceptedBitCount(d)) ++failures;

  // What a skin file may announce before it is read: sizes up to the
  // bound, in a file no larger than such an image takes.
  const uint32_t side = uint32_t(kMaxSkinSide);
  // Here stored is the announced file size, separate from the few header bytes at hand. A fit is
  // no promise that the image can be described: headers that cannot be judged pass on file size
  // alone, while a side beyond the bound fails even at 100 bytes. 16384 square is 2^30 bytes of
  // pixels plus 54 of headers.
  const struct {
    const char* name;
    std::vector<uint8_t> header;
    uint32_t stored;
    int fits;
  } files[] = {
      {"largest", Info(side, side, 32, 0, 0, 0), kMaxSkinFileBytes, 1},
      {"a column too wide", Info(side + 1, 1, 32, 0, 0, 0), 100, 0},
      {"a row too tall", Info(1, side + 1, 32, 0, 0, 0), 100, 0},
      {"top-down too tall", Info(1, uint32_t(-int32_t(side) - 1), 32, 0, 0, 0), 100, 0},
      {"top-down largest", Info(1, uint32_t(-int32_t(side)), 32, 0, 0, 0), 100, 1},
      {"height INT32_MIN", Info(1, 0x80000000u, 32, 0, 0, 0), 100, 0},
      {"negative width", Info(uint32_t(-4), 1, 32, 0, 0, 0), 100, 1},  // described by none
      {"16384 square", Info(16384, 16384, 32, 0, 0, 0), 54 + (1u << 30), 0},
      {"core too wide", Core(side + 1, 1, 32, 0), 100, 0},
      {"core largest", Core(side, side, 32, 0), 100, 1},
      {"small image, file too large", Info(3, 2, 32, 0, 0, 0), kMaxSkinFileBytes + 1, 0},
      {"unknown header", std::vector<uint8_t>(40, 0), 100, 1},
      {"unknown header, file too large", std::vector<uint8_t>(40, 0), 0xFFFFFFFFu, 0},
      {"three bytes", std::vector<uint8_t>{40, 0, 0}, 20, 1},
      {"info header cut before the height", std::vector<uint8_t>{40, 0, 0, 0, 1, 0, 0, 0}, 20, 1},
  };
  for (const auto& f : files) {
    int got = SkinFileFits(f.header.data(), uint32_t(f.header.size()), f.stored);
    if (got != f.fits) {
      fprintf(stderr, "%s: fits %d\n", f.name, got);
      ++failures;
    }
  }
  // With no header at all, the file size alone decides, and one byte over the bound is refused.
  if (SkinFileFits(nullptr, 0, 100) != 1 || SkinFileFits(nullptr, 0, kMaxSkinFileBytes + 1) != 0)
    ++failures;
  printf("bitmap layout: %d failures\n", failures);
  return failures == 0 ? 0 : 1;
}
