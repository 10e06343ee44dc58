// The blend's 32-bit design, included by blend.cpp only.
//
// Every division of the formula has one operand of at most 31 and the other
// of at most 255 (c*31/255 aside), so each is a lookup in tables computed by
// the compiler. Per alpha a, one 512-byte row holds the source term of every
// source byte and the destination terms at k = 255 - a, those of green and
// red already shifted into place (red's table also carries bit 15, indexed
// by d >> 10), so a pixel is six lookups and five adds: no channel is
// masked back out of a sum. At another opacity o, the source term is a
// further lookup in o's column of v*o/255, and the destination terms are
// those of the row of alpha o*a/255 (its k is 255 - o*a/255); the Blender
// points each alpha at that row once per image.
//
// The native tests compare every (a, o, c, d) with the formula.
#pragma once
#include <stdint.h>

namespace {

struct Tables {
  uint8_t scale[256][32];  // scale[x][v] = v*x/255
  struct Alpha {
    uint8_t source[256];  // (c*31/255)*a/255 for the source byte c
    uint8_t restB[32];    // d*(255-a)/255 for the 5-bit destination d
    uint16_t restG[32];   // the same, shifted to green's bits
    uint16_t restR[64];   // the same at red's bits, for d >> 10 (bit 15 kept)
    uint8_t pad[32];      // rows of 512 bytes: the row's offset is one shift
  } alpha[256];
};
static_assert(sizeof(Tables::Alpha) == 512, "a row per alpha of 512 bytes");

constexpr Tables Build() {
  Tables t{};
  for (int x = 0; x < 256; ++x)
    for (int v = 0; v < 32; ++v) t.scale[x][v] = uint8_t(v * x / 255);
  for (int a = 0; a < 256; ++a) {
    Tables::Alpha& row = t.alpha[a];
    for (int c = 0; c < 256; ++c) row.source[c] = t.scale[a][c * 31 / 255];
    for (int d = 0; d < 32; ++d) {
      uint32_t rest = t.scale[255 - a][d];
      row.restB[d] = uint8_t(rest);
      row.restG[d] = uint16_t(rest << 5);
      row.restR[d] = uint16_t(rest << 10);
      row.restR[d + 32] = uint16_t(rest << 10 | 0x8000);
    }
  }
  return t;
}

constexpr Tables kTables = Build();

// The pixel as one word, only ever compared whole: one load.
inline uint32_t Word(const uint8_t* p) {
  uint32_t w;
  __builtin_memcpy(&w, p, 4);
  return w;
}

// The destination's terms and its bit 15. Each channel's sum with its
// source term never exceeds 31 (the native tests try every case), so the
// channels add without carrying into one another.
__attribute__((always_inline)) inline uint32_t Rest(const Tables::Alpha& row, uint32_t d) {
  return row.restB[d & 31] + row.restG[(d >> 5) & 31] + row.restR[d >> 10];
}

// Opacity 255, the skins' default, where o*x/255 = x and k = 255 - a.
__attribute__((always_inline)) inline uint32_t FullPixel(const uint8_t* s, uint32_t d) {
  const Tables::Alpha& row = kTables.alpha[s[3]];
  return row.source[s[0]] + (uint32_t(row.source[s[1]]) << 5) +
         (uint32_t(row.source[s[2]]) << 10) + Rest(row, d);
}

// The result is a function of the source and the destination pixel alone.
// Skins repeat a pixel along a row far more often than not, over a screen
// that changes slowly, so a pixel that repeats the one before it, source
// and destination alike, takes its result (at other opacities the
// comparison would cost more than it saves).
void FullRow(uint16_t* dest, const uint8_t* src, int32_t count) {
  uint32_t lastD = dest[0];
  dest[0] = uint16_t(FullPixel(src, lastD));
  for (int32_t i = 1; i < count; ++i) {
    const uint8_t* p = src + 4 * i;
    uint32_t d = dest[i];
    if (Word(p) == Word(p - 4) && d == lastD) {
      dest[i] = dest[i - 1];
      continue;
    }
    lastD = d;
    dest[i] = uint16_t(FullPixel(p, d));
  }
}

// What an opacity other than 255 changes, worked out once per image.
struct Faded {
  const Tables::Alpha* rest[256];  // per alpha a: the row of alpha o*a/255
  uint8_t byO[32];                 // v*o/255
};

void FadedRow(uint16_t* dest, const uint8_t* src, int32_t count, const Faded& f) {
  for (int32_t i = 0; i < count; ++i) {
    const uint8_t* p = src + 4 * i;
    const uint8_t* source = kTables.alpha[p[3]].source;
    uint32_t d = dest[i];
    uint32_t out = f.byO[source[p[0]]] + (uint32_t(f.byO[source[p[1]]]) << 5) +
                   (uint32_t(f.byO[source[p[2]]]) << 10);
    dest[i] = uint16_t(out + Rest(*f.rest[p[3]], d));
  }
}

class Blender {
 public:
  explicit Blender(uint8_t opacity) : opacity_(opacity) {
    if (opacity == 255) return;
    for (uint32_t a = 0; a < 256; ++a) faded_.rest[a] = &kTables.alpha[opacity * a / 255];
    for (uint32_t v = 0; v < 32; ++v) faded_.byO[v] = kTables.scale[opacity][v];
  }

  void Row(uint16_t* dest, const uint8_t* src, int32_t count) const {
    if (count <= 0) return;
    if (opacity_ == 255)
      FullRow(dest, src, count);
    else
      FadedRow(dest, src, count, faded_);
  }

 private:
  uint32_t opacity_;
  Faded faded_;
};

}  // namespace
