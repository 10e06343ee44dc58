// Proves the production blend equal to the formula written out literally, for
// every alpha, opacity, source byte and destination channel (256 x 256 x 256
// x 32 per channel), with the other channels and bit 15 varied alongside.
#include <stdint.h>
#include <stdio.h>

#include <algorithm>
#include <thread>
#include <vector>

#include "view/blend.h"

namespace {

uint32_t Channel(uint32_t c, uint32_t d, uint32_t a, uint32_t o) {
  uint32_t k = 255 - (o * a) / 255;
  uint32_t s5 = (c * 31) / 255;
  uint32_t s = ((s5 * a) / 255 * o) / 255;
  return (s + (d * k) / 255) & 31;
}

}  // namespace

int main() {
  // Pixels 2j and 2j + 1 carry source byte j / 32 and destination value
  // j % 32, in a different arrangement for each channel so channels cannot
  // stand in for one another. Each pixel comes twice, as skins repeat their
  // pixels, so the result kept for a repeated pixel is checked as well as
  // the one computed.
  const int kPixels = 256 * 32 * 2;
  std::vector<uint8_t> src(kPixels * 4);
  std::vector<uint16_t> start(kPixels), dest(kPixels);
  for (int i = 0; i < kPixels; ++i) {
    uint32_t c = i / 2 / 32, d = i / 2 % 32;
    src[i * 4 + 0] = uint8_t(c);
    src[i * 4 + 1] = uint8_t(255 - c);
    src[i * 4 + 2] = uint8_t(c * 7 + 3);
    start[i] = uint16_t((i / 2 & 1) << 15 | ((d * 13 + 5) & 31) << 10 | (31 - d) << 5 | d);
  }
  // Opacities are shared out between threads; each checks its own.
  const unsigned kThreads = std::max(1u, std::min(16u, std::thread::hardware_concurrency()));
  std::vector<long long> failed(kThreads, 0);
  std::vector<std::thread> threads;
  for (unsigned t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      std::vector<uint8_t> mine = src;
      std::vector<uint16_t> out(kPixels);
      for (uint32_t o = t; o < 256; o += kThreads) {
        for (uint32_t a = 0; a < 256; ++a) {
          for (int i = 0; i < kPixels; ++i) mine[i * 4 + 3] = uint8_t(a);
          out = start;
          BlendRow(out.data(), mine.data(), kPixels, uint8_t(o));
          for (int i = 0; i < kPixels; ++i) {
            uint32_t p = start[i];
            uint32_t b = Channel(mine[i * 4 + 0], p & 31, a, o);
            uint32_t g = Channel(mine[i * 4 + 1], (p >> 5) & 31, a, o);
            uint32_t r = Channel(mine[i * 4 + 2], (p >> 10) & 31, a, o);
            uint32_t want = (p & 0x8000) | r << 10 | g << 5 | b;
            if (out[i] != want && failed[t]++ < 3)
              fprintf(stderr, "blend differs: a=%u o=%u pixel %d: %04x, formula %04x\n", a, o,
                      i, out[i], want);
          }
        }
      }
    });
  }
  for (std::thread& t : threads) t.join();
  long long failures = 0;
  for (long long f : failed) failures += f;
  const long long checked = 256LL * 256 * kPixels;
  // A count of 0 or less touches nothing.
  dest = start;
  BlendRow(dest.data(), src.data(), 0, 255);
  BlendRow(dest.data(), src.data(), -5, 255);
  if (dest != start) {
    fprintf(stderr, "blend wrote pixels for an empty row\n");
    ++failures;
  }
  printf("blend: %lld pixels (every a, o, c, d per channel) checked, %lld differ\n", checked,
         failures);
  return failures == 0 ? 0 : 1;
}
