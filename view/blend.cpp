#include "view/blend.h"

// Every division of the formula has one operand of at most 31 and the other
// of at most 255 (c*31/255 aside), so each is a lookup in one table of
// v*x/255 for v in 0..31 and x in 0..255, computed by the compiler. The only
// wider quotient, o*a/255 (o*a <= 65025), is a multiply and a shift:
// 32897 / 2^23 exceeds 1/255 by 127 / (255 * 2^23), an error below 0.004 at
// 65025, smaller than the 1/255 that separates a fraction from the next
// integer. The native tests compare every (a, o, c, d) with the formula.
namespace {

struct Tables {
  uint8_t to5[256];       // c*31/255
  uint8_t scale[256][32];  // scale[x][v] = v*x/255
};

constexpr Tables Build() {
  Tables t{};
  for (int c = 0; c < 256; ++c) t.to5[c] = uint8_t(c * 31 / 255);
  for (int x = 0; x < 256; ++x)
    for (int v = 0; v < 32; ++v) t.scale[x][v] = uint8_t(v * x / 255);
  return t;
}

constexpr Tables kTables = Build();

inline uint32_t Div255Product(uint32_t product) { return (product * 32897u) >> 23; }

// full: opacity 255, the skins' default, where o*x/255 = x and k = 255 - a.
template <bool full>
void BlendLoop(uint16_t* dest, const uint8_t* src, int32_t count, uint32_t opacity) {
  const uint8_t* to5 = kTables.to5;
  const uint8_t* byOpacity = kTables.scale[opacity];
  for (int32_t i = 0; i < count; ++i, src += 4) {
    uint32_t a = src[3];
    // Alpha 0: k = 255 and the source term is 0, so d*255/255 gives every
    // channel back unchanged.
    if (a == 0) continue;
    uint32_t d = dest[i];
    if (full && a == 255) {  // k = 0: the source alone
      dest[i] = uint16_t((d & 0x8000u) | uint32_t(to5[src[2]]) << 10 |
                         uint32_t(to5[src[1]]) << 5 | to5[src[0]]);
      continue;
    }
    uint32_t k = full ? 255 - a : 255 - Div255Product(opacity * a);
    const uint8_t* byAlpha = kTables.scale[a];
    const uint8_t* byK = kTables.scale[k];
    uint32_t sb = byAlpha[to5[src[0]]], sg = byAlpha[to5[src[1]]], sr = byAlpha[to5[src[2]]];
    if (!full) {
      sb = byOpacity[sb];
      sg = byOpacity[sg];
      sr = byOpacity[sr];
    }
    // The sum never exceeds 31 (the native tests try every case), so keeping
    // its low 5 bits is a no-op here.
    uint32_t b = sb + byK[d & 31];
    uint32_t g = sg + byK[(d >> 5) & 31];
    uint32_t r = sr + byK[(d >> 10) & 31];
    dest[i] = uint16_t((d & 0x8000u) | r << 10 | g << 5 | b);
  }
}

}  // namespace

void BlendRow(uint16_t* dest, const uint8_t* src, int32_t count, uint8_t opacity) {
  // Opacity 0: k = 255 and the source term is 0 for every pixel.
  if (opacity == 0) return;
  if (opacity == 255)
    BlendLoop<true>(dest, src, count, opacity);
  else
    BlendLoop<false>(dest, src, count, opacity);
}

void BlendRows(uint8_t* section, uint32_t sectionStride, const uint8_t* rows, uint32_t stride,
               int32_t rowCount, int32_t srcX, int32_t columns, uint8_t opacity) {
  if (srcX < 0 || columns <= 0) return;
  for (int32_t r = 0; r < rowCount; ++r) {
    const uint8_t* src = rows + uint64_t(stride) * uint32_t(r) + uint64_t(uint32_t(srcX)) * 4;
    uint16_t* dest = reinterpret_cast<uint16_t*>(section + uint64_t(sectionStride) * uint32_t(r));
    BlendRow(dest, src, columns, opacity);
  }
}
