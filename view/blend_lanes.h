// The blend's 64-bit design, included by blend.cpp only. The three 5-bit
// channels of a pixel travel in lanes of one word, 21 bits apart (blue at
// bit 0, green at 21, red at 42), so each term of the formula is one
// multiply for all three channels.
//
// Division: for x <= 31 and m <= 255, x*m/255 = (x*Mul(m)) >> 16, where
// Mul(m) = ceil(m*2^16/255) made odd. Mul(m) exceeds m*2^16/255 by less than
// 2, so the product overshoots x*m/255 by less than 62/2^16: below the
// 1/255 that separates a fraction from the next integer. The product stays
// below 2^21, inside its lane, and one mask keeps the three quotients
// (bits 16 to 20 of each lane). Both facts are checked at compile time
// below; the native tests compare every (a, o, c, d) with the formula.
//
// The destination's bit 15 rides along at bit 63: the spread puts it there,
// an odd multiplier keeps it (2^63 times an odd number is 2^63 modulo
// 2^64), and the gather brings it back to bit 15.
#pragma once
#include <stdint.h>

namespace {

// d * kSpread copies a 16-bit value to bits 0, 16, 32 and 48; the copies
// cannot overlap, so nothing carries.
constexpr uint64_t kSpread = 1 | 1ull << 16 | 1ull << 32 | 1ull << 48;
constexpr uint64_t kLanes = 31 | 31ull << 21 | 31ull << 42;
constexpr uint64_t kTop = 1ull << 63;
constexpr uint64_t kQuotients = kLanes << 16 | kTop;

constexpr uint64_t Mul(uint32_t m) { return ((uint64_t(m) << 16) + 254) / 255 | 1; }

constexpr bool MulDividesExactly() {
  for (uint32_t m = 0; m < 256; ++m)
    for (uint64_t x = 0; x < 32; ++x)
      if ((x * Mul(m)) >> 16 != x * m / 255 || x * Mul(m) >= 1u << 21) return false;
  return true;
}
static_assert(MulDividesExactly(), "x*m/255 as a multiply and a shift, inside a 21-bit lane");

struct LaneTables {
  uint64_t s5[3][256];  // c*31/255 for the source byte c, in its channel's lane
  uint64_t byA[256];    // Mul(a)
  uint64_t byK[256];    // Mul(255 - a): k at opacity 255
};

constexpr LaneTables BuildLanes() {
  LaneTables t{};
  for (int c = 0; c < 256; ++c)
    for (int ch = 0; ch < 3; ++ch) t.s5[ch][c] = uint64_t(c * 31 / 255) << (21 * ch);
  for (uint32_t a = 0; a < 256; ++a) {
    t.byA[a] = Mul(a);
    t.byK[a] = Mul(255 - a);
  }
  return t;
}

constexpr LaneTables kLaneTables = BuildLanes();

inline uint64_t Load64(const void* p) {
  uint64_t w;
  __builtin_memcpy(&w, p, 8);
  return w;
}
inline void Store64(void* p, uint64_t w) { __builtin_memcpy(p, &w, 8); }

// The four source pixels at src repeat the four before them.
inline bool SameAsFourBefore(const uint8_t* src) {
  return Load64(src + 8) == Load64(src - 8) && Load64(src) == Load64(src - 16);
}

class Blender {
 public:
  // The opacity's multipliers are worked out once per image: k per alpha
  // at opacities other than 255.
  explicit Blender(uint8_t opacity) : opacity_(opacity), byO_(Mul(opacity)) {
    byK_ = kLaneTables.byK;
    if (opacity != 255) {
      for (uint32_t a = 0; a < 256; ++a) ownK_[a] = Mul(255 - opacity * a / 255);
      byK_ = ownK_;
    }
  }

  void Row(uint16_t* dest, const uint8_t* src, int32_t count) const {
    if (opacity_ == 255)
      Walk<true>(dest, src, count);
    else
      Walk<false>(dest, src, count);
  }

 private:
  // full: opacity 255, the skins' default, where o*x/255 = x.
  // The opacity's factors come in as arguments, held in registers across
  // the row.
  template <bool full>
  __attribute__((always_inline)) static uint16_t Pixel(const uint8_t* s, uint32_t d,
                                                       const uint64_t* byK, uint64_t byO) {
    uint32_t a = s[3];
    const LaneTables& t = kLaneTables;
    uint64_t source = (t.s5[0][s[0]] | t.s5[1][s[1]] | t.s5[2][s[2]]) * t.byA[a] & kQuotients;
    if (!full) source = (source >> 16) * byO & kQuotients;
    uint64_t rest = ((d * kSpread) & (kLanes | kTop)) * byK[a] & kQuotients;
    // Each lane's sum never exceeds 31 (the native tests try every case),
    // so keeping its low 5 bits is a no-op. The multiply gathers the lanes'
    // quotients and bit 63 into bits 48 to 63.
    return uint16_t(((source + rest) * kSpread) >> 48);
  }

  template <bool full>
  __attribute__((always_inline)) static void Four(uint16_t* dest, const uint8_t* src,
                                                  const uint64_t* byK, uint64_t byO) {
    for (int j = 0; j < 4; ++j) dest[j] = Pixel<full>(src + 4 * j, dest[j], byK, byO);
  }

  template <bool full>
  void Walk(uint16_t* dest, const uint8_t* src, int32_t count) const {
    if (count <= 0) return;
    const uint64_t* const byK = full ? kLaneTables.byK : byK_;
    const uint64_t byO = byO_;
    // The first four pixels have no four before them.
    int32_t head = count < 4 ? count : 4;
    for (int32_t i = 0; i < head; ++i) dest[i] = Pixel<full>(src + 4 * i, dest[i], byK, byO);
    dest += head;
    src += 4 * head;
    count -= head;
    // The result is a function of the source and the destination pixel
    // alone. Skins repeat their pixels along a row far more often than not,
    // over a screen that changes slowly, so four pixels that repeat the
    // four before them, source and destination alike, take their results;
    // other pixels pay one compare per four. The halves of the source are
    // tested apart, each with its own blend, so that the common path loads
    // the bytes it blends directly instead of taking them apart from the
    // word it compared.
    uint16_t* const groupsEnd = dest + (count & ~3);
    while (dest < groupsEnd) {
      if (Load64(src + 8) != Load64(src - 8)) {
        Four<full>(dest, src, byK, byO);
        dest += 4;
        src += 16;
        continue;
      }
      if (Load64(src) != Load64(src - 16)) {
        Four<full>(dest, src, byK, byO);
        dest += 4;
        src += 16;
        continue;
      }
      // The source repeats: blend, then copy while the destination does.
      uint64_t under = Load64(dest);
      Four<full>(dest, src, byK, byO);
      dest += 4;
      src += 16;
      while (dest < groupsEnd && Load64(dest) == under && SameAsFourBefore(src)) {
        Store64(dest, Load64(dest - 4));
        dest += 4;
        src += 16;
      }
    }
    for (int32_t i = 0; i < (count & 3); ++i) dest[i] = Pixel<full>(src + 4 * i, dest[i], byK, byO);
  }

  uint32_t opacity_;
  uint64_t byO_;
  const uint64_t* byK_;
  uint64_t ownK_[256];
};

}  // namespace
