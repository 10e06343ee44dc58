// Proves the production blend equal to the formula written out literally, for
// every alpha, opacity, source byte and destination channel (256 x 256 x 256
// x 32 per channel), with the other channels and bit 15 varied alongside.
// Built once per design (BLEND_WORD_BITS 64 and 32), each proven alike.
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "tests/native/blend_formula.h"
#include "view/blend.h"

#ifndef BLEND_WORD_BITS
#error "built with -DBLEND_WORD_BITS=64 or 32, the design it proves"
#endif

namespace {

// Source byte c over destination value d, in a different arrangement for
// each channel so channels cannot stand in for one another.
void Put(uint8_t* src, uint16_t* dest, uint32_t c, uint32_t d) {
  src[0] = uint8_t(c);
  src[1] = uint8_t(255 - c);
  src[2] = uint8_t(c * 7 + 3);
  *dest = uint16_t(((c ^ d) & 1) << 15 | ((d * 13 + 5) & 31) << 10 | (31 - d) << 5 | d);
}

long long g_failures = 0;

void Fail(const char* what, uint32_t a, uint32_t o, int i, uint16_t got, uint16_t want) {
  if (g_failures++ < 3)
    fprintf(stderr, "blend differs (%s): a=%u o=%u pixel %d: %04x, formula %04x\n", what, a, o,
            i, got, want);
}

// Rows of every length at every start of four, over pixels that differ,
// fours that repeat the four before them and pixels that repeat the one
// before them (source and destination, or the source alone): the pixels at
// either end of a row are blended apart from the rest, and nothing outside
// the row changes.
void RowEnds() {
  // Per four pixels: n new; s the same as the four before, o only their
  // source; R the same as the pixel before, r only its source.
  const char kFours[] = "nnssosnossnnsossrrRRnRrsRs";
  const int kSpan = 4 * (sizeof(kFours) - 1);
  uint8_t src[kSpan * 4];
  uint16_t start[kSpan], dest[kSpan];
  for (uint32_t seed = 1; seed < 40; ++seed) {
    uint32_t x = seed * 2654435761u;
    for (int i = 0; i < kSpan; ++i) {
      char kind = kFours[i / 4];
      x = x * 1103515245u + 12345u;
      int back = kind == 'r' || kind == 'R' ? 1 : 4;
      for (int b = 0; b < 4; ++b)
        src[i * 4 + b] = kind == 'n' ? uint8_t(x >> (8 * b)) : src[(i - back) * 4 + b];
      x = x * 1103515245u + 12345u;
      start[i] = kind == 's' || kind == 'R' ? start[i - back] : uint16_t(x >> 16);
    }
    for (uint32_t o : {255u, 200u, 1u})
      for (int first = 0; first < 4; ++first)
        for (int count = 0; first + count <= kSpan; ++count) {
          std::copy(start, start + kSpan, dest);
          BlendRow(dest + first, src + first * 4, count, uint8_t(o));
          for (int i = 0; i < kSpan; ++i) {
            bool inside = i >= first && i < first + count;
            uint16_t want = inside ? FormulaPixel(src + i * 4, start[i], o) : start[i];
            if (dest[i] != want) Fail("row ends", src[i * 4 + 3], o, i, dest[i], want);
          }
        }
  }
}

}  // namespace

int main() {
  // Combination j is c = j % 256 over d = j / 256. Each two, x and y, are
  // laid out as  x x y y | x' x' y' y' | x' x' y' y'  where x' and y' have
  // the same sources over d + 16. Rows are blended in fours that may repeat
  // the four before them: the 64-bit design blends the first four, blends
  // the second (its source repeats, what lies under it does not) and copies
  // the third; every pixel comes twice, and the 32-bit design keeps the
  // result of the second. Consecutive blocks differ in their source.
  const int kBlocks = 256 * 32 / 2, kPixels = kBlocks * 12;
  std::vector<uint8_t> src(kPixels * 4);
  std::vector<uint16_t> start(kPixels), dest(kPixels);
  for (int m = 0; m < kBlocks; ++m) {
    for (int i = 0; i < 12; ++i) {
      uint32_t j = uint32_t(m) * 2 + uint32_t(i % 4) / 2;
      uint32_t c = j % 256, d = (j / 256 + (i >= 4 ? 16 : 0)) % 32;
      int at = m * 12 + i;
      Put(&src[at * 4], &start[at], c, d);
    }
  }
  // Opacities are shared out between threads; each checks its own.
  const unsigned kThreads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<long long> failed(kThreads, 0);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<uint8_t> mine = src;
      std::vector<uint16_t> out(kPixels);
      std::vector<uint8_t> channel(256 * 32);
      for (uint32_t o = t; o < 256; o += kThreads) {
        for (uint32_t a = 0; a < 256; ++a) {
          // The formula once per (c, d) at this a and o, looked up per channel.
          for (uint32_t c = 0; c < 256; ++c)
            for (uint32_t d = 0; d < 32; ++d)
              channel[c * 32 + d] = uint8_t(FormulaChannel(c, d, a, o));
          for (int i = 0; i < kPixels; ++i) mine[i * 4 + 3] = uint8_t(a);
          out = start;
          BlendRow(out.data(), mine.data(), kPixels, uint8_t(o));
          for (int i = 0; i < kPixels; ++i) {
            const uint8_t* s = &mine[i * 4];
            uint32_t p = start[i];
            uint16_t want = uint16_t((p & 0x8000) | channel[s[2] * 32 + ((p >> 10) & 31)] << 10 |
                                     channel[s[1] * 32 + ((p >> 5) & 31)] << 5 |
                                     channel[s[0] * 32 + (p & 31)]);
            if (out[i] != want && failed[t]++ < 3)
              fprintf(stderr, "blend differs: a=%u o=%u pixel %d: %04x, formula %04x\n", a, o,
                      i, out[i], want);
          }
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  for (long long f : failed) g_failures += f;
  const long long checked = 256LL * 256 * kPixels;
  RowEnds();
  // A count of 0 or less touches nothing.
  dest = start;
  BlendRow(dest.data(), src.data(), 0, 255);
  BlendRow(dest.data(), src.data(), -5, 255);
  BlendRow(dest.data(), src.data(), -5, 200);
  if (dest != start) {
    fprintf(stderr, "blend wrote pixels for an empty row\n");
    ++g_failures;
  }
  printf("blend (%d-bit design): %lld pixels (every a, o, c, d per channel) and rows of every "
         "length checked, %lld differ\n",
         BLEND_WORD_BITS, checked, g_failures);
  return g_failures == 0 ? 0 : 1;
}
