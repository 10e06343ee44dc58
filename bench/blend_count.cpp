// Native driver for counting the blend's instructions under callgrind: blends
// the same pixels with the product's BlendRow and with the formula written
// out literally (one division per term), each in a function of its own.
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>

#include <vector>

#include "view/blend.h"

__attribute__((noinline)) void LiteralRow(uint16_t* dest, const uint8_t* src, int32_t count,
                                          uint8_t opacity) {
  uint32_t o = opacity;
  for (int32_t i = 0; i < count; ++i, src += 4) {
    uint32_t a = src[3];
    uint32_t k = 255 - (o * a) / 255;
    uint32_t d = dest[i];
    uint32_t out = d & 0x8000;
    for (int ch = 0; ch < 3; ++ch) {
      uint32_t shift = 5 * ch;
      uint32_t s5 = (src[ch] * 31u) / 255;
      uint32_t s = ((s5 * a) / 255 * o) / 255;
      out |= ((s + (((d >> shift) & 31) * k) / 255) & 31) << shift;
    }
    dest[i] = uint16_t(out);
  }
}

int main(int argc, char** argv) {
  int32_t pixels = argc > 1 ? atoi(argv[1]) : 100000;
  if (pixels <= 0 || pixels > 10000000) return 2;
  // Every alpha value, not skin-like runs of 0 and 255 that the product
  // passes over cheaply.
  std::vector<uint8_t> src(size_t(pixels) * 4);
  uint32_t s = 12345;
  for (uint8_t& b : src) {
    s = s * 1103515245u + 12345u;
    b = uint8_t(s >> 16);
  }
  std::vector<uint16_t> start(pixels);
  for (int32_t i = 0; i < pixels; ++i) start[i] = uint16_t(i * 2654435761u >> 16);
  std::vector<uint16_t> a = start, b = start;
  // The default opacity 255, then a partial one.
  for (uint8_t opacity : {255, 200}) {
    BlendRow(a.data(), src.data(), pixels, opacity);
    LiteralRow(b.data(), src.data(), pixels, opacity);
  }
  if (a != b) {
    fprintf(stderr, "the two blends differ\n");
    return 1;
  }
  return 0;
}
