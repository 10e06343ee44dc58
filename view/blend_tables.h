// The blend's 32-bit design, included by blend.cpp only.
//
// Every division of the formula has one operand of at most 31 and the other
// of at most 255 (c*31/255 aside), so each is a lookup in tables computed by
// the compiler: v*x/255 for v in 0..31 and x in 0..255, and per alpha the
// source term of every source byte and the destination term of every
// 5-bit value at opacity 255 (82 KB in all, read-only). The only
// wider quotient, o*a/255 (o*a <= 65025), is a multiply and a shift:
// 32897 / 2^23 exceeds 1/255 by 127 / (255 * 2^23), an error below 0.004 at
// 65025, smaller than the 1/255 that separates a fraction from the next
// integer. The native tests compare every (a, o, c, d) with the formula.
#pragma once
#include <stdint.h>

namespace {

struct Tables {
  uint8_t scale[256][32];  // scale[x][v] = v*x/255
  // Per alpha a, everything an opacity-255 blend needs, side by side:
  struct Alpha {
    uint8_t source[256];  // (c*31/255)*a/255 for the source byte c
    uint8_t rest[32];     // d*(255-a)/255 for the 5-bit destination d
  } alpha[256];
};

constexpr Tables Build() {
  Tables t{};
  for (int x = 0; x < 256; ++x)
    for (int v = 0; v < 32; ++v) t.scale[x][v] = uint8_t(v * x / 255);
  for (int a = 0; a < 256; ++a) {
    for (int c = 0; c < 256; ++c) t.alpha[a].source[c] = t.scale[a][c * 31 / 255];
    for (int d = 0; d < 32; ++d) t.alpha[a].rest[d] = t.scale[255 - a][d];
  }
  return t;
}

constexpr Tables kTables = Build();

inline uint32_t Div255Product(uint32_t product) { return (product * 32897u) >> 23; }

// The pixel as one word, only ever compared whole (byte order does not
// matter): one load.
inline uint32_t Word(const uint8_t* p) {
  uint32_t w;
  __builtin_memcpy(&w, p, 4);
  return w;
}

// full: opacity 255, the skins' default, where o*x/255 = x and k = 255 - a.
template <bool full>
void BlendLoop(uint16_t* dest, const uint8_t* src, int32_t count, uint32_t opacity) {
  const uint8_t* byOpacity = kTables.scale[opacity];
  // The result is a function of the source and the destination pixel alone.
  // Skins repeat a pixel along a row far more often than not, over a screen
  // that changes slowly, so at their opacity the last result is kept for
  // the next pixel (at others the comparison would cost more than it
  // saves). lastD starts beyond every 16-bit value: nothing matches before
  // a pixel was blended.
  uint32_t lastP = 0, lastD = 0x10000, lastOut = 0;
  for (int32_t i = 0; i < count; ++i, src += 4) {
    uint32_t a = src[3];
    // Alpha 0: k = 255 and the source term is 0, so d*255/255 gives every
    // channel back unchanged.
    if (a == 0) continue;
    uint32_t d = dest[i];
    uint32_t p = full ? Word(src) : 0;
    if (!full || p != lastP || d != lastD) {
      uint32_t b, g, r;
      // Each sum never exceeds 31 (the native tests try every case), so
      // keeping its low 5 bits is a no-op here.
      if (full) {
        const Tables::Alpha& t = kTables.alpha[a];
        b = t.source[src[0]] + t.rest[d & 31];
        g = t.source[src[1]] + t.rest[(d >> 5) & 31];
        r = t.source[src[2]] + t.rest[(d >> 10) & 31];
      } else {
        const uint8_t* byAlpha = kTables.alpha[a].source;
        const uint8_t* byK = kTables.scale[255 - Div255Product(opacity * a)];
        b = byOpacity[byAlpha[src[0]]] + byK[d & 31];
        g = byOpacity[byAlpha[src[1]]] + byK[(d >> 5) & 31];
        r = byOpacity[byAlpha[src[2]]] + byK[(d >> 10) & 31];
      }
      lastOut = (d & 0x8000u) | r << 10 | g << 5 | b;
      lastP = p;
      lastD = d;
    }
    dest[i] = uint16_t(lastOut);
  }
}

class Blender {
 public:
  explicit Blender(uint8_t opacity) : opacity_(opacity) {}

  void Row(uint16_t* dest, const uint8_t* src, int32_t count) const {
    if (opacity_ == 255)
      BlendLoop<true>(dest, src, count, opacity_);
    else
      BlendLoop<false>(dest, src, count, opacity_);
  }

 private:
  uint32_t opacity_;
};

}  // namespace
