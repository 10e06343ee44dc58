#include "view/blend.h"

// Two exact designs of the same arithmetic, chosen by the build's word size.
// On 64 bits the three channels of a pixel share one word, one multiply per
// term (blend_lanes.h); on 32 bits, the handheld's cores, those 64-bit
// multiplies cost several instructions each and per-alpha byte tables win
// (blend_tables.h). The native tests prove each against the formula: they
// pick one with BLEND_WORD_BITS.
#ifndef BLEND_WORD_BITS
#if UINTPTR_MAX > 0xFFFFFFFFu
#define BLEND_WORD_BITS 64
#else
#define BLEND_WORD_BITS 32
#endif
#endif

#if BLEND_WORD_BITS == 64
#include "view/blend_lanes.h"
#elif BLEND_WORD_BITS == 32
#include "view/blend_tables.h"
#else
#error "BLEND_WORD_BITS is 32 or 64"
#endif

void BlendRow(uint16_t* dest, const uint8_t* src, int32_t count, uint8_t opacity) {
  // Opacity 0: k = 255 and the source term is 0 for every pixel.
  if (opacity == 0) return;
  Blender(opacity).Row(dest, src, count);
}

void BlendRows(uint8_t* section, uint32_t sectionStride, const uint8_t* rows, uint32_t stride,
               int32_t rowCount, int32_t srcX, int32_t columns, uint8_t opacity) {
  if (srcX < 0 || columns <= 0 || opacity == 0) return;
  const Blender blender(opacity);
  for (int32_t r = 0; r < rowCount; ++r) {
    const uint8_t* src = rows + uint64_t(stride) * uint32_t(r) + uint64_t(uint32_t(srcX)) * 4;
    uint16_t* dest = reinterpret_cast<uint16_t*>(section + uint64_t(sectionStride) * uint32_t(r));
    blender.Row(dest, src, columns);
  }
}
